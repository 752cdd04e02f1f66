// Writes a theme as a stylesheet of "--xjq-" custom properties, the contract
// between the app and its What's New page: colours, corner radii, spacing,
// fonts, shadows, durations and interaction states.
//
// The stylesheet has three blocks: the light theme's values on :root, the
// dark theme's values under the dark colour-scheme media query (unless the
// page forces light with data-scheme="light"), and the dark values again when
// the page forces dark with data-scheme="dark". Each colour is taken in its
// light or dark form, so one adaptive theme passed as both gives both looks.
// Lengths are the theme's points, written as CSS pixels.
#pragma once

#include "PeloxComponents/Theme/Theme.h"

#include <QColor>
#include <QString>

namespace ChangelogStore::ThemeCSSSerializer {

QString css(const PeloxComponents::Theme& light, const PeloxComponents::Theme& dark);

// The declarations of one theme, four spaces in, one per line.
QString variables(const PeloxComponents::Theme& theme, bool dark);

// "#RRGGBB" (opacity ignored).
QString hexColor(const QColor& colour);
// The hex form when opaque, else "rgba(r, g, b, a)".
QString cssColor(const QColor& colour);
// The family (when it names a real one) before the fixed system stack.
QString fontStack(const QString& family, const QString& variant);
// The weight trait (-1 to 1) of a font weight, on the desktop's usual scale
// (regular 0, medium 0.23, bold 0.4, heavy 0.56).
double weightTrait(PeloxComponents::FontWeight weight);
// The CSS weight (100 to 900) of a font weight trait.
int cssWeight(double weightTrait);
QString shadow(const PeloxComponents::ThemeShadow& shadow, bool dark);

} // namespace ChangelogStore::ThemeCSSSerializer
