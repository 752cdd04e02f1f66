/*
 * Builds rounded paths with a limited radius and strokes them within their rectangle.
 */
#include "PeloxDesignSystem/StyleShapes.h"

#include <QPainter>

#include <algorithm>

namespace PeloxDesignSystem {

QPainterPath roundedShape(const QRectF& rect, double radius) {
    QPainterPath path;
    // A 100 by 20 rectangle with radius 50 gets 10; a negative radius gives square corners.
    const double r = std::max(0.0, std::min(radius, std::min(rect.width(), rect.height()) / 2));
    path.addRoundedRect(rect, r, r);
    return path;
}

QPainterPath capsuleShape(const QRectF& rect) {
    return roundedShape(rect, std::min(rect.width(), rect.height()) / 2);
}

// Pens straddle their path, so rectangle and radius shrink by half the width: a pen of 2 turns
// radius 8 into 7.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QPen& pen) {
    const double half = pen.widthF() / 2;
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundedShape(rect.adjusted(half, half, -half, -half), std::max(0.0, radius - half)));
    painter.restore();
}

} // namespace PeloxDesignSystem
