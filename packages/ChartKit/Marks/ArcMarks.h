// Round marks that are not plotted against axes: an open arc of a circle (a
// gauge's track and its filled part) and a ring of coloured segments (a
// donut), and a bar cut into coloured parts (a composition). Small views
// paint them into their own rectangle with colours they took from the theme.
//
// Angles are in degrees in widget coordinates (y grows downward), measured
// from the positive x axis and growing clockwise on screen: 0 is three
// o'clock, 90 six o'clock, 180 nine o'clock and 270 twelve o'clock.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <span>

class QPainter;

namespace ChartKit {

// The open arc of the circle around `centre` from `startDegrees` to
// `endDegrees`, drawn in the direction of growing angle.
QPainterPath arcPath(QPointF centre, double radius, double startDegrees, double endDegrees);

// Strokes an arc path with a pen of `width` in `color`, round or flat ends.
void strokeArc(QPainter& painter, const QPainterPath& arc, const QColor& color, double width, bool roundCaps);

struct RingSegment {
    double startDegrees = 0;
    double sweepDegrees = 0;
    // The segment runs from `startColor` at its start to `endColor` at its end.
    QColor startColor;
    QColor endColor;
};

// A ring of `lineWidth` inside `bounds` (its outer edge touching them): the
// full circle in `track`, then each segment over it.
void paintRing(QPainter& painter, const QRectF& bounds, double lineWidth, const QColor& track,
               std::span<const RingSegment> segments, bool roundCaps);

struct BarPart {
    double fraction = 0;
    QColor color;
};

// A horizontal bar in `bounds` with ends rounded by `radius`, filled from the
// left by the parts in order, each `fraction` of the width.
void paintPartsBar(QPainter& painter, const QRectF& bounds, double radius, const QColor& track,
                   std::span<const BarPart> parts);

} // namespace ChartKit
