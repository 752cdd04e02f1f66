// The one painter of the kit's toast cards, shared by the themed toast view
// and the pattern kit's toast window: the theme core's glass background in
// the card's shape (fill and 1-point outline, or glass, or a shadow), an
// optional contrast border inside the edge, and an optional accent bar
// along the leading edge, clipped to the shape.
#pragma once

#include "PeloxComponents/DesignModifiers/GlassBackground.h"

#include <QColor>
#include <QRectF>

#include <optional>

class QPainter;

namespace PeloxComponents::Kit {

struct ToastSurfaceLook {
    GlassBackground background;
    // A border of `contrastBorderWidth` inside the edge (increased contrast).
    std::optional<QColor> contrastBorder;
    double contrastBorderWidth = 1.5;
    // A bar of `accentBarWidth` along the leading edge, the card's height.
    std::optional<QColor> accentBar;
    double accentBarWidth = 3;
    bool rightToLeft = false;
};

// Paints the card in `frame` (the widget's whole rectangle); the outline
// runs half a point inside it so it stays sharp.
void paintToastSurface(QPainter& painter, const QRectF& frame, const ToastSurfaceLook& look, ColorScheme scheme);

} // namespace PeloxComponents::Kit
