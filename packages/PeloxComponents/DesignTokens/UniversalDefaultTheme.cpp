#include "PeloxComponents/DesignTokens/UniversalDefaultTheme.h"

#include "PeloxComponents/Theme/BasicTheme.h"
#include "PeloxComponents/Theme/ThemePlatformTypographyBridge.h"

namespace PeloxComponents {

namespace S = SystemColors;

ThemePointer universalDefaultTheme() {
    ThemeDefinition definition;
    definition.name = QStringLiteral("Universal Default");
    definition.id = QStringLiteral("universal-default");

    ThemeColorValues& colors = definition.colors;
    colors.primaryBackground = S::systemBackground();
    colors.secondaryBackground = S::secondarySystemBackground();
    colors.tertiaryBackground = S::tertiarySystemBackground();
    colors.groupedBackground = S::systemGroupedBackground();
    colors.secondaryGroupedBackground = S::secondarySystemGroupedBackground();
    colors.tertiaryGroupedBackground = S::tertiarySystemGroupedBackground();
    colors.primaryText = S::label();
    colors.secondaryText = S::secondaryLabel();
    colors.tertiaryText = S::tertiaryLabel();
    colors.quaternaryText = S::quaternaryLabel();
    colors.placeholderText = S::placeholderText();
    colors.brandPrimary = S::blue();
    colors.brandSecondary = S::indigo();
    colors.brandAccent = S::cyan();
    colors.success = S::green();
    colors.error = S::red();
    colors.warning = S::orange();
    colors.info = S::blue();
    colors.buttonPrimary = S::blue();
    colors.buttonSecondary = S::secondarySystemFill();
    colors.inputBackground = S::tertiarySystemBackground();
    colors.inputBorder = S::separator();
    colors.separator = S::separator();
    colors.opaqueSeparator = S::opaqueSeparator();
    colors.link = S::link();
    colors.chartPalette = {S::blue(), S::green(), S::orange(), S::purple(), S::pink(), S::teal(), S::indigo()};
    colors.brandInk = S::label();
    colors.accentSlate = S::blue();
    colors.accentOlive = S::green();
    colors.accentAmber = S::orange();
    colors.accentTerracotta = S::red();
    colors.tertiaryDeep = S::brown();
    colors.successDeep = S::green();
    colors.surfacePaper = S::systemBackground();
    colors.surfaceCard = S::secondarySystemBackground();
    colors.surfaceShade = S::tertiarySystemBackground();
    for (auto* surface : {&colors.surfaceAccent, &colors.surfaceSlate, &colors.surfaceOlive, &colors.surfaceSuccess,
                          &colors.surfaceWarning, &colors.surfaceDanger}) {
        *surface = S::secondarySystemBackground();
    }
    colors.sidebarBackground = S::tertiarySystemBackground();
    colors.windowChromeBackground = S::systemBackground();
    colors.buttonTertiary = S::blue();
    colors.inputBorderFocus = S::blue();
    colors.divider = S::separator();

    // The text styles at their preferred sizes in the built-in sheet's
    // weights; every other font keeps the contract's default.
#define PELOX_TEXT_STYLE_FONT(name, style, weight)                                                     \
    definition.typography.name =                                                                       \
        ThemeFont::preferred(ThemePlatformTypographyBridge::textStyle(QStringLiteral(style)), FontWeight::weight);
#define PELOX_DEFAULT_FONT(name, ...)
    PELOX_THEME_TYPOGRAPHY(PELOX_TEXT_STYLE_FONT, PELOX_DEFAULT_FONT, PELOX_DEFAULT_FONT, PELOX_DEFAULT_FONT)
#undef PELOX_TEXT_STYLE_FONT
#undef PELOX_DEFAULT_FONT

    ThemeLayoutValues layout;
    layout.spacingXS = 4;
    layout.spacingSmall = 8;
    layout.spacingMedium = 12;
    layout.spacingLarge = 16;
    layout.spacingXL = 20;
    layout.spacingXXL = 24;
    layout.containerPadding = EdgeInsets::all(16);
    layout.cardPadding = {12, 16, 12, 16};
    layout.buttonPadding = {12, 20, 12, 20};
    definition.layout = std::make_shared<const ValueThemeLayout>(layout);

    definition.buttonSizes =
        std::make_shared<const ValueThemeButtonSizes>(ThemeButtonSizesValues{{342, 50}, {163, 48}, 32, 12});
    definition.corners = std::make_shared<const ValueThemeCorners>(ThemeCornersValues{4, 8, 12, 20});

    ThemeShadowsValues shadows;
    shadows.subtle = ThemeShadow{QColor(0, 0, 0, 0x1A), 1, {0, 1}};
    shadows.small = {QColor(0, 0, 0, 0x26), 2, {0, 1}};
    shadows.medium = {QColor(0, 0, 0, 0x33), 8, {0, 4}};
    shadows.large = {QColor(0, 0, 0, 0x4D), 16, {0, 8}};
    definition.shadows = std::make_shared<const ValueThemeShadows>(shadows);

    definition.animations = makeAnimations(0.2, 0.3, 0.5, 0.5, 0.825, 0.5, 0.7, 0.35, 0.9);
    return BasicTheme::make(std::move(definition));
}

} // namespace PeloxComponents
