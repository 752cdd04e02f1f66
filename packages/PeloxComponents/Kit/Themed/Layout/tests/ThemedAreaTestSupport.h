// Test support of the layout, indicator, media and navigation wrappers: a
// theme whose colour roles, spacings, corners and text styles are told apart,
// and a second one with other spacings and brand colour, so a test sees which
// token a choice resolved to and that a theme switch restyles.
#pragma once

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/tests/TestThemes.h"

namespace ThemedAreaTests {

using namespace PeloxComponents;

inline const QColor areaBrand(200, 30, 40);
inline const QColor areaBrandSecondary(20, 160, 60);
inline const QColor areaAccent(230, 180, 20);
inline const QColor areaSuccess(10, 150, 70);
inline const QColor areaWarning(240, 140, 0);
inline const QColor areaError(210, 20, 20);
inline const QColor areaPrimaryBackground(255, 255, 255);
inline const QColor areaSecondaryBackground(235, 235, 240);
inline const QColor areaTertiaryBackground(200, 200, 210);
inline const QColor areaPrimaryText(20, 20, 20);
inline const QColor areaSecondaryText(90, 90, 100);
inline const QColor areaTertiaryText(140, 140, 150);
inline const QColor areaSeparator(180, 180, 190);
inline const QColor areaButtonPrimary(10, 20, 200);
inline const QColor areaButtonSecondary(225, 225, 235);
inline const QColor areaOnButton(250, 250, 240);

// Spacings small/medium/large, corners small/medium/large, distinct text
// style sizes (caption 10, caption2 9, footnote 11, body 14, headline 17,
// title3 19, title2 21, title1 24).
inline ThemePointer areaTheme(const QString& id = QStringLiteral("area-test"), double small = 8, double medium = 12,
                              double large = 16, QColor brand = areaBrand, bool glass = false) {
    ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition(id, QColor(240, 240, 240));
    ThemeColorValues& c = definition.colors;
    c.brandPrimary = brand;
    c.brandSecondary = areaBrandSecondary;
    c.brandAccent = areaAccent;
    c.success = areaSuccess;
    c.warning = areaWarning;
    c.error = areaError;
    c.primaryBackground = areaPrimaryBackground;
    c.secondaryBackground = areaSecondaryBackground;
    c.tertiaryBackground = areaTertiaryBackground;
    c.primaryText = areaPrimaryText;
    c.secondaryText = areaSecondaryText;
    c.tertiaryText = areaTertiaryText;
    c.separator = areaSeparator;
    c.buttonPrimary = areaButtonPrimary;
    c.buttonSecondary = areaButtonSecondary;
    c.onButtonPrimary = areaOnButton;
    ThemeLayoutValues layout;
    layout.spacingXS = 4;
    layout.spacingSmall = small;
    layout.spacingMedium = medium;
    layout.spacingLarge = large;
    layout.spacingXL = 20;
    layout.spacingXXL = 24;
    definition.layout = std::make_shared<const ValueThemeLayout>(layout);
    definition.corners = std::make_shared<const ValueThemeCorners>(ThemeCornersValues{4, 8, 12, 20});
    definition.typography.caption = ThemeFont::system(10);
    definition.typography.caption2 = ThemeFont::system(9);
    definition.typography.footnote = ThemeFont::system(11);
    definition.typography.body = ThemeFont::system(14);
    definition.typography.headline = ThemeFont::system(17);
    definition.typography.title3 = ThemeFont::system(19);
    definition.typography.title2 = ThemeFont::system(21);
    definition.typography.title1 = ThemeFont::system(24);
    definition.usesGlassEffect = glass;
    return BasicTheme::make(definition);
}

inline ResolvedTheme resolvedAreaTheme() { return ResolvedTheme(areaTheme(), ColorScheme::light); }

// The colour the resolved area theme gives `role`. The resolution lifts the
// colours that carry text (the brand, status and secondary texts) until they
// read on the theme's grounds, so a look that takes a role is compared with
// this rather than with the colour the theme was given.
inline QColor areaColor(ColorRole role) { return resolvedAreaTheme().color(role); }

// The same roles with other spacings (3/6/30) and another brand colour.
inline ThemePointer otherAreaTheme() {
    return areaTheme(QStringLiteral("area-other"), 3, 6, 30, QColor(30, 60, 200));
}

inline QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace ThemedAreaTests
