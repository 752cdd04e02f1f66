/*
 * Holds the group operations that compute or search: inner card radii, rescaled typography and
 * lookup of named desktop colours.
 */
#include "PeloxComponents/Theme/ThemeGroupValues.h"

#include <cmath>

namespace PeloxComponents {

double ThemeCards::concentricRadius(double inset, std::optional<double> outer) const {
    // Outer 16 with inset 4 gives 12; inset 20 gives -4, which becomes 0, as does NaN.
    const double radius = outer.value_or(cornerRadius()) - inset;
    return std::isfinite(radius) && radius > 0 ? radius : 0;
}

ThemeTypographyValues ValueThemeTypography::scaledValues(double factor) const {
    ThemeTypographyValues scaled;
#define PELOX_SCALE_TEXT_STYLE(name, style, weight) scaled.name = m_values.name.scaled(factor);
// Reads through the getter, so an unset font is filled with its scaled default and the result has
// no empty optionals left.
#define PELOX_SCALE_DEFAULTED(name, ...) scaled.name = ValueThemeTypography::name().scaled(factor);
    PELOX_THEME_TYPOGRAPHY(PELOX_SCALE_TEXT_STYLE, PELOX_SCALE_DEFAULTED, PELOX_SCALE_DEFAULTED,
                           PELOX_SCALE_DEFAULTED)
#undef PELOX_SCALE_TEXT_STYLE
#undef PELOX_SCALE_DEFAULTED
    scaled.chart = m_values.chart;
    return scaled;
}

std::optional<ThemeColor> ValueThemeMacOSColors::familyColor(const QString& family, const QString& variant) const {
    const auto variants = m_values.families.constFind(family);
    if (variants == m_values.families.constEnd()) {
        return std::nullopt;
    }
    // An unknown family and an unknown variant both end as nullopt; constFind() inserts nothing.
    const auto color = variants->constFind(variant);
    return color == variants->constEnd() ? std::nullopt : std::optional(*color);
}

} // namespace PeloxComponents
