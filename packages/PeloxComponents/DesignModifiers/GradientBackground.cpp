/*
 * Fills a rectangle with a gradient fitted to it for the colour scheme, multiplying the given
 * opacity into the painter's own and restoring the painter afterwards.
 */
#include "PeloxComponents/DesignModifiers/GradientBackground.h"

#include <QPainter>

namespace PeloxComponents {

void paintGradientBackground(QPainter& painter, const QRectF& rect, const LinearGradientSpec& gradient, double opacity,
                             ColorScheme scheme) {
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.fillRect(rect, gradient.toGradient(rect, scheme));
    painter.restore();
}

} // namespace PeloxComponents
