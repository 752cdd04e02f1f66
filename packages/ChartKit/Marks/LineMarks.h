// Lines that are not plotted against axes, for small views that scale their
// own points: an open polyline (a sparkline) stroked with round ends and
// joins, and the area between such a line and a baseline filled with a
// vertical gradient.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

#include <span>

class QPainter;

namespace ChartKit {

// Moves to the first point and runs straight to each following one; empty for
// no points, a lone move for one.
QPainterPath polylinePath(std::span<const QPointF> points);

void strokePolyline(QPainter& painter, std::span<const QPointF> points, const QColor& color, double width);

// The region under the polyline down to `baselineY`, filled from `topColor`
// at the top of the area to `bottomColor` at the baseline.
void fillUnderPolyline(QPainter& painter, std::span<const QPointF> points, double baselineY, const QColor& topColor,
                       const QColor& bottomColor);

} // namespace ChartKit
