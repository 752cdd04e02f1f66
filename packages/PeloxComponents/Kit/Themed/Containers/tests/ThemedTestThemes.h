// Themes for the themed wrappers' tests: every colour role the wrappers read
// has its own colour and every text style its own size, so a swapped token
// shows; the two spacing scales and corner sets differ between the themes.
#pragma once

#include "PeloxComponents/Theme/BasicTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/tests/TestThemes.h"

#include <QColor>

namespace ThemedWrapperTests {

using namespace PeloxComponents;

// Starts from oneColorDefinition() and overwrites the colours, fonts, layout and corners the tests
// look at; a role not set here keeps what that call gave it. Three spacings are derived from small
// and large, so firstTheme() gets 4, 8, 12, 16, 20, 24 and secondTheme() 1.5, 3, 6, 30, 34, 38.
inline ThemePointer distinctTheme(const QString& id, double small, double medium, double large,
                                  ThemeCornersValues corners, int hueShift = 0, bool glass = false) {
    ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition(id, Qt::white);
    ThemeColorValues& c = definition.colors;
    int hue = hueShift;
    // Each call moves the shared hue 17 degrees on and wraps it below 360, the range fromHsv
    // takes. The 20 colours set here cover 340 degrees, so no hue comes round twice.
    const auto next = [&hue] {
        hue = (hue + 17) % 360;
        return ThemeColor(QColor::fromHsv(hue, 200, 200));
    };
    for (auto* member : {&c.primaryBackground, &c.secondaryBackground, &c.tertiaryBackground, &c.primaryText,
                         &c.secondaryText, &c.tertiaryText, &c.brandPrimary, &c.brandSecondary, &c.brandAccent,
                         &c.success, &c.error, &c.warning, &c.info, &c.buttonPrimary, &c.buttonSecondary,
                         &c.inputBackground, &c.inputBorder, &c.separator}) {
        *member = next();
    }
    // Continues the hue run of the loop: 323 and 340 when hueShift is 0.
    c.groupedBackground = next();
    c.secondaryGroupedBackground = next();
    definition.typography.caption2 = ThemeFont::system(9);
    definition.typography.caption = ThemeFont::system(10);
    definition.typography.footnote = ThemeFont::system(11);
    definition.typography.subheadline = ThemeFont::system(12);
    definition.typography.body = ThemeFont::system(14);
    definition.typography.headline = ThemeFont::system(17);
    definition.typography.title3 = ThemeFont::system(19);
    definition.typography.title2 = ThemeFont::system(21);
    definition.typography.title1 = ThemeFont::system(24);
    ThemeLayoutValues layout;
    layout.spacingXS = small / 2;
    layout.spacingSmall = small;
    layout.spacingMedium = medium;
    layout.spacingLarge = large;
    layout.spacingXL = large + 4;
    layout.spacingXXL = large + 8;
    definition.layout = std::make_shared<const ValueThemeLayout>(layout);
    definition.corners = std::make_shared<const ValueThemeCorners>(corners);
    definition.usesGlassEffect = glass;
    return BasicTheme::make(definition);
}

inline ResolvedTheme firstTheme() {
    return ResolvedTheme(distinctTheme(QStringLiteral("wrappers-first"), 8, 12, 16, {4, 8, 12, 20}), ColorScheme::light);
}

// The shift of 100 makes the first hue 117, and no hue of this theme equals one of firstTheme().
// The fonts and the last corner value, 20, are the same in both.
inline ResolvedTheme secondTheme() {
    return ResolvedTheme(distinctTheme(QStringLiteral("wrappers-second"), 3, 6, 30, {2, 5, 9, 20}, 100),
                         ColorScheme::dark);
}

inline QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

} // namespace ThemedWrapperTests
