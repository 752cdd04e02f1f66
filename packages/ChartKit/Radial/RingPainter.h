// The chart layer's round and linear gauges, painted into any QPainter with
// colours the caller resolved from its theme: a ring with a graded arc from
// 12 o'clock, a half ring with tick marks, donut sectors and a horizontal
// track with a fill and an indicator. Vector operations only, so they draw
// the same on screen and into a PDF. Angles as in RingGeometry.h.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <span>

class QPainter;

namespace ChartKit {

struct RingLook {
    double width = 18;
    QColor track;
    // Stops of the arc's conic gradient from its start to its end (one or more).
    QList<QColor> arcStops;
    double startAngle = -90;
};

// A full-circle track and the arc for `percent` (100 is one turn) in the
// largest square that fits `rect`, the strokes inside its edge. Returns the
// ring's inner square (for the texts it holds).
QRectF paintRing(QPainter& painter, const QRectF& rect, double percent, const RingLook& look);

struct HalfRingLook {
    double width = 16;
    QColor track;
    QColor value;
    QColor ticks;
};

// The upper half ring standing on the bottom edge of `rect` (radius
// min(2h, w)/2 − 8), filled from the left end over the top by `fraction`
// (0…1), with a tick across the arc at each position (0…1). Returns the
// area under the arch.
QRectF paintHalfRing(QPainter& painter, const QRectF& rect, double fraction, std::span<const double> ticks,
                     const HalfRingLook& look);
// The screen point at `position` (0…1) of that arc, at `radius` from its centre.
QPointF halfRingPoint(const QRectF& rect, double position, double radius);
double halfRingRadius(const QRectF& rect);

struct DonutSector {
    double value = 0;
    QColor color;
};

struct DonutLook {
    // Inner radius as a share of the outer one.
    double innerRatio = 0.6;
    // Points left between neighbouring sectors at the outer edge.
    double gap = 1;
};

// The sectors clockwise from 12 o'clock in the largest circle in `rect`.
// Returns the hole's square.
QRectF paintDonut(QPainter& painter, const QRectF& rect, std::span<const DonutSector> sectors, const DonutLook& look);

struct LinearGaugeLook {
    QColor track;
    QColor fill;
    QColor indicator;
    double indicatorSize = 12;
};

// A rounded track across `rect`, its leading `fraction` (0…1) filled, and a
// dot centred on the fill's end.
void paintLinearGauge(QPainter& painter, const QRectF& rect, double fraction, const LinearGaugeLook& look);

} // namespace ChartKit
