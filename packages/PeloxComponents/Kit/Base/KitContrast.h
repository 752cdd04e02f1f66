// Readable ink for a kit component: the preferred colour when, laid over the
// fill at its own opacity, it reaches the contrast ratio (the design
// system's WCAG rule, DesignContrast); otherwise whichever of black and white
// contrasts more with the fill. Decided for the light and the dark side of
// the colours separately.
#pragma once

#include "PeloxComponents/Theme/ThemeColor.h"

namespace PeloxComponents::Kit {

inline constexpr double textContrastRatio = 4.5;

double contrastBetween(const QColor& ink, const QColor& fill);
QColor readableInk(const QColor& preferred, const QColor& fill, double minimum = textContrastRatio);
ThemeColor readableInk(const ThemeColor& preferred, const ThemeColor& fill, double minimum = textContrastRatio);
// One colour that, laid over any ground, paints what `tint` laid over `fill`
// laid over that ground paints: a translucent tint on a see-through card.
QColor tintOverFill(const QColor& tint, const QColor& fill);

} // namespace PeloxComponents::Kit
