// The shapes the design system's styles draw: rounded rectangles whose
// radius never exceeds half the shorter side (so a large radius gives a
// capsule), and strokes laid along the inside of such a shape, the way a
// border of the given width sits within the frame it outlines.
#pragma once

#include <QPainterPath>
#include <QPen>
#include <QRectF>

class QPainter;

namespace PeloxDesignSystem {

QPainterPath roundedShape(const QRectF& rect, double radius);
QPainterPath capsuleShape(const QRectF& rect);
// The pen's width inside `rect`, following its rounded shape.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QPen& pen);

} // namespace PeloxDesignSystem
