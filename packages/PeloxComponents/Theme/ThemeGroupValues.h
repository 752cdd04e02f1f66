// Value records of every theme group and the implementations that answer from
// them, generated from ThemeTables.h. A record holds each requirement without
// a default as a plain member and each requirement with a default as an
// optional member; the implementation answers an empty optional with the
// interface's default, so default chains still run through the same value.
//
//     ThemeColorValues colors;
//     colors.primaryBackground = QColor("#ffffff");
//     ...
//     auto palette = std::make_shared<const ValueThemeColors>(colors);
//
// Themes written by hand (the application's own theme) and the tests build
// their groups this way; BasicTheme puts such groups together into a theme.
#pragma once

#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QHash>

#include <utility>

namespace PeloxComponents {

#define PELOX_VALUE_FIELD(Type, name) Type name{};
#define PELOX_DEFAULT_FIELD(Type, name, ...) std::optional<Type> name;
#define PELOX_VALUE_GETTER(Type, name)                                                          \
    Type name() const override { return m_values.name; }
#define PELOX_DEFAULT_GETTER(Type, name, ...)                                                   \
    Type name() const override { return m_values.name ? *m_values.name : Interface::name(); }

// A value record `Values` and the implementation `Implementation` of
// `InterfaceType` for a table of VALUE / DEFAULT_VALUE entries.
#define PELOX_VALUE_GROUP(InterfaceType, Values, Implementation, TABLE)                         \
    struct Values {                                                                             \
        TABLE(PELOX_VALUE_FIELD, PELOX_DEFAULT_FIELD)                                           \
    };                                                                                          \
    class Implementation : public InterfaceType {                                               \
    public:                                                                                     \
        using Interface = InterfaceType;                                                        \
        explicit Implementation(Values values) : m_values(std::move(values)) {}                 \
        const Values& values() const { return m_values; }                                       \
        TABLE(PELOX_VALUE_GETTER, PELOX_DEFAULT_GETTER)                                         \
                                                                                                \
    private:                                                                                    \
        Values m_values;                                                                        \
    };

PELOX_VALUE_GROUP(ThemeChartTypography, ThemeChartTypographyValues, ValueThemeChartTypography,
                  PELOX_THEME_CHART_TYPOGRAPHY)
PELOX_VALUE_GROUP(ThemeLayout, ThemeLayoutValues, ValueThemeLayout, PELOX_THEME_LAYOUT)
PELOX_VALUE_GROUP(ThemeButtonSizes, ThemeButtonSizesValues, ValueThemeButtonSizes, PELOX_THEME_BUTTON_SIZES)
PELOX_VALUE_GROUP(ThemeCorners, ThemeCornersValues, ValueThemeCorners, PELOX_THEME_CORNERS)
PELOX_VALUE_GROUP(ThemeShadows, ThemeShadowsValues, ValueThemeShadows, PELOX_THEME_SHADOWS)
PELOX_VALUE_GROUP(ThemeAnimations, ThemeAnimationsValues, ValueThemeAnimations, PELOX_THEME_ANIMATIONS)
PELOX_VALUE_GROUP(ThemeIconography, ThemeIconographyValues, ValueThemeIconography, PELOX_THEME_ICONOGRAPHY)
PELOX_VALUE_GROUP(ThemeStates, ThemeStatesValues, ValueThemeStates, PELOX_THEME_STATES)
PELOX_VALUE_GROUP(ThemeCharts, ThemeChartsValues, ValueThemeCharts, PELOX_THEME_CHARTS)
PELOX_VALUE_GROUP(ThemeCardGradient, ThemeCardGradientValues, ValueThemeCardGradient, PELOX_THEME_CARD_GRADIENT)
PELOX_VALUE_GROUP(ThemeCards, ThemeCardsValues, ValueThemeCards, PELOX_THEME_CARDS)
PELOX_VALUE_GROUP(ThemeMacOSLayout, ThemeMacOSLayoutValues, ValueThemeMacOSLayout, PELOX_THEME_MACOS_LAYOUT)
PELOX_VALUE_GROUP(ThemeMacOSWindow, ThemeMacOSWindowValues, ValueThemeMacOSWindow, PELOX_THEME_MACOS_WINDOW)
PELOX_VALUE_GROUP(ThemeMacOSDynamicFonts, ThemeMacOSDynamicFontsValues, ValueThemeMacOSDynamicFonts,
                  PELOX_THEME_MACOS_DYNAMIC_FONTS)
PELOX_VALUE_GROUP(ThemeMacOSExtras, ThemeMacOSExtrasValues, ValueThemeMacOSExtras, PELOX_THEME_MACOS_EXTRAS)

// Colours: the core palette as plain members, the derived colours optional,
// plus the extra colours answered by custom().
#define PELOX_COLOR_FIELD(name) ThemeColor name;
#define PELOX_DEFAULT_COLOR_FIELD(name, ...) std::optional<ThemeColor> name;
#define PELOX_COLOR_LIST_FIELD(name) QList<ThemeColor> name;
#define PELOX_COLOR_GETTER(name) PELOX_VALUE_GETTER(ThemeColor, name)
#define PELOX_DEFAULT_COLOR_GETTER(name, ...) PELOX_DEFAULT_GETTER(ThemeColor, name)
#define PELOX_COLOR_LIST_GETTER(name) PELOX_VALUE_GETTER(QList<ThemeColor>, name)

struct ThemeColorValues {
    PELOX_THEME_COLORS(PELOX_COLOR_FIELD, PELOX_DEFAULT_COLOR_FIELD, PELOX_COLOR_LIST_FIELD)
    QHash<QString, ThemeColor> custom;
};

class ValueThemeColors : public ThemeColors {
public:
    using Interface = ThemeColors;
    explicit ValueThemeColors(ThemeColorValues values) : m_values(std::move(values)) {}
    const ThemeColorValues& values() const { return m_values; }
    PELOX_THEME_COLORS(PELOX_COLOR_GETTER, PELOX_DEFAULT_COLOR_GETTER, PELOX_COLOR_LIST_GETTER)
    std::optional<ThemeColor> custom(const QString& name) const override {
        const auto found = m_values.custom.constFind(name);
        return found == m_values.custom.constEnd() ? std::nullopt : std::optional(*found);
    }

private:
    ThemeColorValues m_values;
};

// Typography: the twelve text styles as plain members, every other font
// optional, and the chart fonts optional.
#define PELOX_TEXT_STYLE_FIELD(name, style, weight) ThemeFont name;
#define PELOX_ROLE_FONT_FIELD(name, size, weight, style) std::optional<ThemeFont> name;
#define PELOX_COMPONENT_FONT_FIELD(name, size, weight, design) std::optional<ThemeFont> name;
#define PELOX_TEXT_STYLE_GETTER(name, style, weight) PELOX_VALUE_GETTER(ThemeFont, name)
#define PELOX_ROLE_FONT_GETTER(name, size, weight, style) PELOX_DEFAULT_GETTER(ThemeFont, name)
#define PELOX_COMPONENT_FONT_GETTER(name, size, weight, design) PELOX_DEFAULT_GETTER(ThemeFont, name)

struct ThemeTypographyValues {
    PELOX_THEME_TYPOGRAPHY(PELOX_TEXT_STYLE_FIELD, PELOX_ROLE_FONT_FIELD, PELOX_ROLE_FONT_FIELD,
                           PELOX_COMPONENT_FONT_FIELD)
    ChartTypographyPointer chart;
};

class ValueThemeTypography : public ThemeTypography {
public:
    using Interface = ThemeTypography;
    explicit ValueThemeTypography(ThemeTypographyValues values) : m_values(std::move(values)) {}
    const ThemeTypographyValues& values() const { return m_values; }
    PELOX_THEME_TYPOGRAPHY(PELOX_TEXT_STYLE_GETTER, PELOX_ROLE_FONT_GETTER, PELOX_ROLE_FONT_GETTER,
                           PELOX_COMPONENT_FONT_GETTER)
    ChartTypographyPointer chart() const override { return m_values.chart ? m_values.chart : Interface::chart(); }

    // The same fonts with every size (the defaults' included) multiplied by
    // `factor`; the chart fonts stay as they are.
    ThemeTypographyValues scaledValues(double factor) const;

private:
    ThemeTypographyValues m_values;
};

// Desktop colours: the 25 colours plus named colour families.
struct ThemeMacOSColorsValues {
    PELOX_THEME_MACOS_COLORS(PELOX_VALUE_FIELD, PELOX_DEFAULT_FIELD)
    QHash<QString, QHash<QString, ThemeColor>> families;
};

class ValueThemeMacOSColors : public ThemeMacOSColors {
public:
    using Interface = ThemeMacOSColors;
    explicit ValueThemeMacOSColors(ThemeMacOSColorsValues values) : m_values(std::move(values)) {}
    const ThemeMacOSColorsValues& values() const { return m_values; }
    PELOX_THEME_MACOS_COLORS(PELOX_VALUE_GETTER, PELOX_DEFAULT_GETTER)
    std::optional<ThemeColor> familyColor(const QString& family, const QString& variant) const override;

private:
    ThemeMacOSColorsValues m_values;
};

#undef PELOX_VALUE_FIELD
#undef PELOX_DEFAULT_FIELD
#undef PELOX_VALUE_GETTER
#undef PELOX_DEFAULT_GETTER
#undef PELOX_VALUE_GROUP
#undef PELOX_COLOR_FIELD
#undef PELOX_DEFAULT_COLOR_FIELD
#undef PELOX_COLOR_LIST_FIELD
#undef PELOX_COLOR_GETTER
#undef PELOX_DEFAULT_COLOR_GETTER
#undef PELOX_COLOR_LIST_GETTER
#undef PELOX_TEXT_STYLE_FIELD
#undef PELOX_ROLE_FONT_FIELD
#undef PELOX_COMPONENT_FONT_FIELD
#undef PELOX_TEXT_STYLE_GETTER
#undef PELOX_ROLE_FONT_GETTER
#undef PELOX_COMPONENT_FONT_GETTER

} // namespace PeloxComponents
