/*
 * Paints ring gauges and segmented bars with a QPainter. Angles are in degrees, from three o'clock
 * and growing clockwise on screen. paintRing() strokes the track first and the segments over it in
 * order, taking its geometry from arcPath(). The painting functions restore the painter's state
 * when they finish.
 */
#include "ChartKit/Marks/ArcMarks.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace ChartKit {

QPainterPath arcPath(QPointF centre, double radius, double startDegrees, double endDegrees) {
    QPainterPath path;
    if (radius <= 0) {
        return path;
    }
    const QRectF box(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2);
    constexpr double toRadians = 3.14159265358979323846 / 180;
    // Starts on the arc itself, because arcTo() would otherwise join the path's origin to the arc
    // with a straight line.
    path.moveTo(centre.x() + radius * std::cos(startDegrees * toRadians),
                centre.y() + radius * std::sin(startDegrees * toRadians));
    // Qt's arcs run counter-clockwise on screen for positive sweeps, so the
    // clockwise (growing screen angle) sweep is negative and starts at the
    // mirrored angle.
    path.arcTo(box, -startDegrees, -(endDegrees - startDegrees));
    return path;
}

void strokeArc(QPainter& painter, const QPainterPath& arc, const QColor& color, double width, bool roundCaps) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // With a brush set, drawPath() would also fill the area between the arc and its chord.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width, Qt::SolidLine, roundCaps ? Qt::RoundCap : Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(arc);
    painter.restore();
}

void paintRing(QPainter& painter, const QRectF& bounds, double lineWidth, const QColor& track,
               std::span<const RingSegment> segments, bool roundCaps) {
    const double side = std::min(bounds.width(), bounds.height());
    // The stroke is centred on the radius, so half its width is taken off to stay within bounds:
    // side 100 and width 10 give radius 45 and an outer edge at 50.
    const double radius = (side - lineWidth) / 2;
    if (radius <= 0) {
        return;
    }
    const QPointF centre = bounds.center();
    strokeArc(painter, arcPath(centre, radius, 0, 360), track, lineWidth, false);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const RingSegment& segment : segments) {
        if (segment.sweepDegrees <= 0) {
            continue;
        }
        // A conical gradient runs counter-clockwise from its angle; set its
        // stops so the colour grows along the clockwise segment.
        QConicalGradient gradient(centre, -segment.startDegrees);
        const double span = std::clamp(segment.sweepDegrees / 360, 0.0, 1.0);
        gradient.setColorAt(0, segment.startColor);
        // Clockwise progress runs from position 1 downwards: a 90 degree sweep has span 0.25, so
        // the end colour sits at 0.75. A full circle puts it at 0, replacing the start colour set
        // there.
        gradient.setColorAt(std::max(0.0, 1 - span), segment.endColor);
        gradient.setColorAt(1, segment.startColor);
        painter.setPen(QPen(QBrush(gradient), lineWidth, Qt::SolidLine, roundCaps ? Qt::RoundCap : Qt::FlatCap,
                            Qt::MiterJoin));
        painter.drawPath(arcPath(centre, radius, segment.startDegrees, segment.startDegrees + segment.sweepDegrees));
    }
    painter.restore();
}

void paintPartsBar(QPainter& painter, const QRectF& bounds, double radius, const QColor& track,
                   std::span<const BarPart> parts) {
    if (bounds.width() <= 0 || bounds.height() <= 0) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(bounds, radius, radius);
    painter.fillPath(outline, track);
    painter.setClipPath(outline);
    double x = bounds.left();
    for (const BarPart& part : parts) {
        // Fractions are of the full width and are not normalised: at width 200, 0.25 and 0.5 fill
        // 50 and 100, leaving 50 of track. Negative ones take no room, and any excess is clipped
        // at the outline.
        const double width = bounds.width() * std::max(0.0, part.fraction);
        painter.fillRect(QRectF(x, bounds.top(), width, bounds.height()), part.color);
        x += width;
    }
    painter.restore();
}

} // namespace ChartKit
