// Pixel geometry shared by the chart's own plot items: a point or rectangle
// given along the key axis and the value axis, placed for the key axis'
// direction (keys across for a vertical chart, down for a horizontal one).
#pragma once

#include <qcustomplot.h>

namespace ChartKit {

inline QPointF plotPoint(const QCPAxis& keyAxis, double keyPixel, double valuePixel) {
    return keyAxis.orientation() == Qt::Horizontal ? QPointF(keyPixel, valuePixel) : QPointF(valuePixel, keyPixel);
}

inline QRectF plotRect(const QCPAxis& keyAxis, double keyPixelA, double keyPixelB, double valuePixelA,
                       double valuePixelB) {
    return QRectF(plotPoint(keyAxis, keyPixelA, valuePixelA), plotPoint(keyAxis, keyPixelB, valuePixelB))
        .normalized();
}

} // namespace ChartKit
