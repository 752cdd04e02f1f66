// The theme's card look: the content padded (by the given padding, or the top
// inset of the theme's card padding on all four edges; an explicit 0 pads
// nothing), on a glass background in a rounded rectangle (the given radius or
// the theme's medium corner radius) filled with secondaryBackground, glass as
// the theme asks, with the theme's medium shadow or none.
//
// cardStyle(widget, ...) gives a widget that look and keeps it on theme
// changes: its contents margins carry the padding and the background is drawn
// behind its content.
#pragma once

#include "PeloxComponents/DesignModifiers/GlassBackground.h"

#include <optional>

class QWidget;

namespace PeloxComponents {

class ResolvedTheme;

struct CardStyle {
    double padding = 0;
    double cornerRadius = 0;
    GlassBackground background;

    static CardStyle make(const ResolvedTheme& theme, std::optional<double> padding,
                          std::optional<double> cornerRadius, bool shadow);
};

void cardStyle(QWidget* widget, std::optional<double> padding, std::optional<double> cornerRadius, bool shadow);

} // namespace PeloxComponents
