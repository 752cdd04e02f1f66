// Themes for tests, built through the production types: a basic theme whose
// core palette is one colour (so a rendered pixel tells which theme drew it),
// and registration helpers for a library.
#pragma once

#include "PeloxComponents/Theme/BasicTheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"

namespace PeloxComponentsTests {

using namespace PeloxComponents;

// Every core colour `fill` (adaptive when `dark` is given), text in
// `text`, text styles at 13 points.
inline ThemeDefinition oneColorDefinition(const QString& id, const QColor& fill, std::optional<QColor> dark = {},
                                          const QColor& text = QColor(20, 20, 20)) {
    ThemeDefinition definition;
    definition.id = id;
    definition.name = id;
    const ThemeColor color = dark ? ThemeColor::adaptive(fill, *dark) : ThemeColor(fill);
    ThemeColorValues& c = definition.colors;
    for (auto* member : {&c.primaryBackground, &c.secondaryBackground, &c.tertiaryBackground, &c.brandPrimary,
                         &c.brandSecondary, &c.brandAccent, &c.success, &c.error, &c.warning, &c.info,
                         &c.buttonPrimary, &c.buttonSecondary, &c.inputBackground, &c.inputBorder, &c.separator}) {
        *member = color;
    }
    c.primaryText = text;
    c.secondaryText = text;
    c.tertiaryText = text;
    c.chartPalette = {color};
#define PELOX_TEST_TEXT_STYLE(name, style, weight) definition.typography.name = ThemeFont::system(13);
#define PELOX_TEST_OTHER(name, ...)
    PELOX_THEME_TYPOGRAPHY(PELOX_TEST_TEXT_STYLE, PELOX_TEST_OTHER, PELOX_TEST_OTHER, PELOX_TEST_OTHER)
#undef PELOX_TEST_TEXT_STYLE
#undef PELOX_TEST_OTHER
    ThemeLayoutValues layout;
    layout.spacingXS = 4;
    layout.spacingSmall = 8;
    layout.spacingMedium = 12;
    layout.spacingLarge = 16;
    layout.spacingXL = 20;
    layout.spacingXXL = 24;
    layout.containerPadding = EdgeInsets::all(16);
    layout.cardPadding = {12, 16, 12, 16};
    layout.buttonPadding = {8, 12, 8, 12};
    definition.layout = std::make_shared<const ValueThemeLayout>(layout);
    definition.corners = std::make_shared<const ValueThemeCorners>(ThemeCornersValues{4, 8, 12, 20});
    ThemeShadowsValues shadows;
    shadows.small = {QColor(0, 0, 0, 40), 4, {0, 2}};
    shadows.medium = {QColor(0, 0, 0, 50), 8, {0, 4}};
    shadows.large = {QColor(0, 0, 0, 60), 16, {0, 8}};
    definition.shadows = std::make_shared<const ValueThemeShadows>(shadows);
    definition.animations = makeAnimations(0.2, 0.3, 0.5, 0.5, 0.825, 0.5, 0.7, 0.35, 0.9);
    return definition;
}

inline ThemePointer oneColorTheme(const QString& id, const QColor& fill, std::optional<QColor> dark = {}) {
    return BasicTheme::make(oneColorDefinition(id, fill, dark));
}

// A catalogue entry whose factory builds a one-colour theme; `builds` counts
// the factory's calls when given.
inline ThemeLibrary::ThemeEntry oneColorEntry(const QString& id, const QColor& fill,
                                              ThemeLibrary::ThemeCategory category = ThemeLibrary::ThemeCategory::brand,
                                              const QString& name = {}, int* builds = nullptr) {
    return {id,
            name.isEmpty() ? id : name,
            QStringLiteral("Test theme ") + id,
            category,
            {fill, fill, fill, fill},
            [id, fill, builds] {
                if (builds != nullptr) {
                    ++*builds;
                }
                return oneColorTheme(id, fill);
            }};
}

} // namespace PeloxComponentsTests
