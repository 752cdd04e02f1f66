// The base of the chart's own plot items (candles, bars, rules): items that
// nothing selects and that draw crisp, axis-aligned shapes, so they start
// unselectable and without antialiasing.
#pragma once

#include <qcustomplot.h>

namespace ChartKit {

class PlainPlottable : public QCPAbstractPlottable {
    Q_OBJECT

public:
    PlainPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPAbstractPlottable(keyAxis, valueAxis) {
        setSelectable(QCP::stNone);
        setAntialiased(false);
    }

    // Never hit: the chart's read-out finds entries by key, not by shape.
    double selectTest(const QPointF&, bool, QVariant* = nullptr) const override { return -1; }
};

} // namespace ChartKit
