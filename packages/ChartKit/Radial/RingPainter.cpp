/*
 * Paints a ring, a half ring, a donut and a linear gauge with plain QPainter calls, keeping no
 * state between calls. A paint function first turns the rectangle and its look into geometry,
 * limits the input to what can be drawn, then paints between save() and restore() so the caller's
 * pen, brush and hints come back unchanged. The ring and the donut share ringSquare(); the half
 * ring takes its radius and tick ends from halfRingRadius() and halfRingPoint(), so a caller using
 * those two for its own marks lands on the same arc.
 */
#include "ChartKit/Radial/RingPainter.h"

#include "ChartKit/Math/RingGeometry.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ChartKit {

namespace {

// QPainter's arcs run counter-clockwise from 3 o'clock in sixteenths of a
// degree; ours run clockwise.
int qtArcAngle(double clockwiseDegrees) { return static_cast<int>(std::lround(-clockwiseDegrees * 16)); }

// Centres the square in the rectangle. A negative width or height gives side 0, so callers never
// see an inverted square.
QRectF ringSquare(const QRectF& rect) {
    const double side = std::max(0.0, std::min(rect.width(), rect.height()));
    return QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
}

} // namespace

QRectF paintRing(QPainter& painter, const QRectF& rect, double percent, const RingLook& look) {
    const QRectF square = ringSquare(rect);
    // A stroke wider than half the square would turn the path inside out. In a 200 by 120
    // rectangle the square is 120, so width 18 stays, the path is 102 across and the returned
    // square 84.
    const double width = std::clamp(look.width, 0.0, square.width() / 2);
    const QRectF path = square.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(look.track, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(path);
    const double sweep = ringSweep(percent);
    if (sweep != 0 && !look.arcStops.isEmpty()) {
        // The gradient covers the arc (its last turn when it is a full ring
        // or more), from the arc's start colour to its end colour.
        const double end = look.startAngle + sweep;
        // For 125 percent from -90 the sweep is 450 and the end 360, so the gradient starts at 0
        // and covers only the last turn.
        const double gradientStart = std::abs(sweep) < 360 ? look.startAngle : end - 360;
        QConicalGradient gradient(path.center(), -gradientStart);
        const double span = std::min(std::abs(end - gradientStart), 360.0) / 360;
        const auto count = look.arcStops.size();
        for (qsizetype i = 0; i < count; ++i) {
            // A single stop sits at the start, which also avoids dividing by zero. With two stops
            // and a quarter turn, span is 0.25 and the stops land at 1 and 0.75.
            const double at = count == 1 ? 0 : static_cast<double>(i) / static_cast<double>(count - 1);
            // Conical gradients run counter-clockwise; ours clockwise.
            gradient.setColorAt(std::clamp(1 - at * span, 0.0, 1.0), look.arcStops[i]);
        }
        // Positions 0 and 1 are the same direction. The round cap reaches back past the start into
        // positions just above 0, which would otherwise take the end colour. On a full turn
        // position 0 belongs to the end colour, so it is left alone.
        if (span < 1) gradient.setColorAt(0, look.arcStops.front());
        painter.setPen(QPen(QBrush(gradient), width, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(path, qtArcAngle(look.startAngle), qtArcAngle(std::clamp(sweep, -360.0, 360.0)));
    }
    painter.restore();
    return path.adjusted(width / 2, width / 2, -width / 2, -width / 2);
}

// The 8 pixels leave room for half of the default 16 pixel stroke and for ticks that reach 4 past
// the radius. A 200 by 90 rectangle gives 82; very small ones give 0.
double halfRingRadius(const QRectF& rect) { return std::max(0.0, std::min(2 * rect.height(), rect.width()) / 2 - 8); }

// Position 0 is 180 degrees (left end), 0.5 is 90 (top) and 1 is 0 (right end). The sine is
// subtracted because screen y grows downwards.
QPointF halfRingPoint(const QRectF& rect, double position, double radius) {
    const double theta = (180 - position * 180) * std::numbers::pi / 180;
    return {rect.center().x() + radius * std::cos(theta), rect.bottom() - radius * std::sin(theta)};
}

QRectF paintHalfRing(QPainter& painter, const QRectF& rect, double fraction, std::span<const double> ticks,
                     const HalfRingLook& look) {
    const double radius = halfRingRadius(rect);
    const QPointF centre(rect.center().x(), rect.bottom());
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(look.track, look.width, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(circle, 180 * 16, -180 * 16);
    // std::clamp passes NaN through, so NaN is turned into an empty gauge first.
    const double filled = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
    if (filled > 0) {
        painter.setPen(QPen(look.value, look.width, Qt::SolidLine, Qt::RoundCap));
        // Starts at 9 o'clock; the negative span runs clockwise over the top. A fraction of 0.25
        // gives -720 sixteenths, or 45 degrees.
        painter.drawArc(circle, 180 * 16, static_cast<int>(std::lround(-180 * 16 * filled)));
    }
    painter.setPen(QPen(look.ticks, 2, Qt::SolidLine, Qt::FlatCap));
    for (const double tick : ticks) {
        painter.drawLine(halfRingPoint(rect, tick, radius - 8), halfRingPoint(rect, tick, radius + 4));
    }
    painter.restore();
    const double inner = std::max(0.0, radius - look.width / 2);
    return QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, inner);
}

QRectF paintDonut(QPainter& painter, const QRectF& rect, std::span<const DonutSector> sectors, const DonutLook& look) {
    const QRectF square = ringSquare(rect);
    const double outer = square.width() / 2;
    const double inner = outer * std::clamp(look.innerRatio, 0.0, 0.95);
    std::vector<double> values;
    values.reserve(sectors.size());
    for (const DonutSector& sector : sectors) values.push_back(sector.value);
    // The sweeps are read by the same index as the sectors, so the values must keep one entry per
    // sector, zeros included.
    const auto sweeps = donutSweeps(values);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre = square.center();
    const QRectF innerRect(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        // The gap is a length at the outer edge, taken from both ends.
        const double gapDegrees = outer > 0 ? std::min(look.gap / outer * 180 / std::numbers::pi, sweeps[i].sweep / 2) : 0;
        // With an outer radius of 100 and a gap of 1, about 0.57 degrees go, half from either end.
        // The gap is capped at half the sweep, so a thin sector shrinks but does not vanish.
        const double start = sweeps[i].start + gapDegrees / 2;
        const double sweep = sweeps[i].sweep - gapDegrees;
        if (sweep <= 0) continue;
        QPainterPath path;
        // Out clockwise along the outer edge, back counter-clockwise along the hole; arcTo() draws
        // the first straight side and closeSubpath() the second.
        path.arcMoveTo(square, -start);
        path.arcTo(square, -start, -sweep);
        path.arcTo(innerRect, -(start + sweep), sweep);
        path.closeSubpath();
        painter.setBrush(sectors[i].color);
        painter.drawPath(path);
    }
    painter.restore();
    return innerRect;
}

void paintLinearGauge(QPainter& painter, const QRectF& rect, double fraction, const LinearGaugeLook& look) {
    const double radius = rect.height() / 2;
    const double filled = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.track);
    painter.drawRoundedRect(rect, radius, radius);
    const double fillWidth = rect.width() * filled;
    if (fillWidth > 0) {
        painter.setBrush(look.fill);
        // The horizontal corner radius shrinks with a short fill: at height 10 and fill width 4 it
        // is 2, while the vertical one stays 5.
        painter.drawRoundedRect(QRectF(rect.left(), rect.top(), fillWidth, rect.height()), std::min(radius, fillWidth / 2),
                                radius);
    }
    painter.setBrush(look.indicator);
    painter.drawEllipse(QPointF(rect.left() + fillWidth, rect.center().y()), look.indicatorSize / 2,
                        look.indicatorSize / 2);
    painter.restore();
}

} // namespace ChartKit
