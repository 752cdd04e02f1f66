// A plain kit theme for benchmarks: light surfaces, one brand colour for
// every accent role, 13-point text and a spacing scale built from one step
// (XS half of it, then 1, 1.5, 2, 2.5 and 3 times).
#pragma once

#include "PeloxComponents/Theme/BasicTheme.h"
#include "PeloxComponents/Theme/ThemeTables.h"

#include <QColor>
#include <QString>

#include <memory>

namespace BenchSupport {

// Fills a ThemeDefinition in place and passes it to BasicTheme::make. The id doubles as the
// theme's name, and brand and spacing are the only other values a caller can vary.
inline PeloxComponents::ThemePointer kitBenchTheme(const QString& id, const QColor& brand, double spacing = 8) {
    using namespace PeloxComponents;
    ThemeDefinition definition;
    definition.id = id;
    definition.name = id;
    ThemeColorValues& c = definition.colors;
    // Walking pointers to the members lets one assignment cover the whole group; a surface colour
    // left out of the list keeps its ThemeColorValues default.
    for (auto* member : {&c.primaryBackground, &c.secondaryBackground, &c.tertiaryBackground, &c.inputBackground,
                         &c.inputBorder, &c.separator}) {
        *member = ThemeColor(QColor(245, 245, 247));
    }
    // Success, error, warning and info take the brand colour too, so a status can't be told from
    // an accent by colour in this theme.
    for (auto* member : {&c.brandPrimary, &c.brandSecondary, &c.brandAccent, &c.buttonPrimary, &c.buttonSecondary,
                         &c.success, &c.error, &c.warning, &c.info}) {
        *member = ThemeColor(brand);
    }
    c.onButtonPrimary = QColor(255, 255, 255);
    c.primaryText = QColor(30, 30, 30);
    c.secondaryText = QColor(90, 90, 90);
    c.tertiaryText = QColor(150, 150, 150);
// Expands to one whole assignment, semicolon included, which is why the table call below ends
// without one. The style and weight arguments are dropped, so every text style gets the same
// 13-point system font.
#define PELOX_BENCH_THEME_TEXT_STYLE(name, style, weight) definition.typography.name = ThemeFont::system(13);
#define PELOX_BENCH_THEME_OTHER(name, ...)
    PELOX_THEME_TYPOGRAPHY(PELOX_BENCH_THEME_TEXT_STYLE, PELOX_BENCH_THEME_OTHER, PELOX_BENCH_THEME_OTHER,
                           PELOX_BENCH_THEME_OTHER)
#undef PELOX_BENCH_THEME_TEXT_STYLE
#undef PELOX_BENCH_THEME_OTHER
    ThemeLayoutValues layout;
    // With the default spacing of 8 the six gaps come to 4, 8, 12, 16, 20 and 24.
    layout.spacingXS = spacing / 2;
    layout.spacingSmall = spacing;
    layout.spacingMedium = spacing * 1.5;
    layout.spacingLarge = spacing * 2;
    layout.spacingXL = spacing * 2.5;
    layout.spacingXXL = spacing * 3;
    layout.buttonPadding = {8, 12, 8, 12};
    definition.layout = std::make_shared<const ValueThemeLayout>(layout);
    definition.corners = std::make_shared<const ValueThemeCorners>(ThemeCornersValues{4, 8, 12, 20});
    definition.shadows = std::make_shared<const ValueThemeShadows>(ThemeShadowsValues{});
    definition.animations = makeAnimations(0.2, 0.3, 0.5, 0.5, 0.8, 0.5, 0.7, 0.35, 0.9);
    return BasicTheme::make(definition);
}

} // namespace BenchSupport
