/*
 * Builds an open polyline as a painter path and paints it either as a stroke or as a gradient fill
 * down to a baseline. Both painting functions take their outline from polylinePath, draw nothing
 * for fewer than two points, and wrap their painter changes in save and restore so the caller's
 * state survives.
 */
#include "ChartKit/Marks/LineMarks.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace ChartKit {

QPainterPath polylinePath(std::span<const QPointF> points) {
    QPainterPath path;
    if (points.empty()) {
        return path;
    }
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.lineTo(points[i]);
    }
    return path;
}

void strokePolyline(QPainter& painter, std::span<const QPointF> points, const QColor& color, double width) {
    if (points.size() < 2) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(polylinePath(points));
    painter.restore();
}

void fillUnderPolyline(QPainter& painter, std::span<const QPointF> points, double baselineY, const QColor& topColor,
                       const QColor& bottomColor) {
    if (points.size() < 2) {
        return;
    }
    QPainterPath area = polylinePath(points);
    // Dropping to the baseline under the last point and running back under the first gives the
    // area vertical sides.
    area.lineTo(points.back().x(), baselineY);
    area.lineTo(points.front().x(), baselineY);
    area.closeSubpath();
    // Pixel y grows downward, so the smallest y is the highest point; points at 20 and 50 over a
    // baseline of 100 fade from 20 to 100.
    const double top = std::min_element(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) {
                           return a.y() < b.y();
                       })->y();
    QLinearGradient gradient(0, std::min(top, baselineY), 0, baselineY);
    gradient.setColorAt(0, topColor);
    gradient.setColorAt(1, bottomColor);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(area, gradient);
    painter.restore();
}

} // namespace ChartKit
