/*
 * Derives new theme colours by scaling opacity or by mixing in Oklab, treating the light and dark
 * sides separately. A mix decodes sRGB to linear light, converts to Oklab, interpolates there and
 * returns by the inverse steps. Opacity never passes through Oklab.
 */
#include "PeloxComponents/Theme/ThemeColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace PeloxComponents {

namespace {

// The matrices need linear light, so the sRGB curve is undone first: 0.5 becomes about 0.214.
double toLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Clamping comes first because a mix of two valid colours can land slightly outside the sRGB
// range.
double toGamma(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

// sRGB to Oklab and back (Björn Ottosson's matrices).
std::array<double, 3> toOklab(const QColor& color) {
    const double r = toLinear(color.redF());
    const double g = toLinear(color.greenF());
    const double b = toLinear(color.blueF());
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

QColor fromOklab(const std::array<double, 3>& lab, double alpha) {
    // Cubing undoes the cube roots taken in toOklab().
    const double l = std::pow(lab[0] + 0.3963377774 * lab[1] + 0.2158037573 * lab[2], 3);
    const double m = std::pow(lab[0] - 0.1055613458 * lab[1] - 0.0638541728 * lab[2], 3);
    const double s = std::pow(lab[0] - 0.0894841775 * lab[1] - 1.2914855480 * lab[2], 3);
    const double r = 4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s;
    const double g = -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s;
    const double b = -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s;
    return QColor::fromRgbF(static_cast<float>(toGamma(r)), static_cast<float>(toGamma(g)),
                            static_cast<float>(toGamma(b)), static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
}

QColor withOpacity(QColor color, double factor) {
    // Scales the existing alpha: 0.5 with factor 0.5 gives 0.25, and with factor 3 stops at 1.
    color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * factor, 0.0, 1.0)));
    return color;
}

} // namespace

QColor mixInOklab(const QColor& from, const QColor& to, double fraction) {
    const auto a = toOklab(from.toRgb());
    const auto b = toOklab(to.toRgb());
    std::array<double, 3> mixed{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The fraction is not clamped: 0 gives `from`, 1 gives `to`, and values outside
        // extrapolate. Channels are not weighted by alpha, so mixing toward transparent black
        // darkens as well as fades.
        mixed[i] = a[i] + (b[i] - a[i]) * fraction;
    }
    return fromOklab(mixed, from.alphaF() + (to.alphaF() - from.alphaF()) * fraction);
}

ThemeColor ThemeColor::opacity(double factor) const {
    // A NaN would pass through std::clamp, so a non-finite factor leaves the opacity unchanged.
    if (!std::isfinite(factor)) {
        factor = 1.0;
    }
    return ThemeColor(withOpacity(m_light, factor), withOpacity(m_dark, factor));
}

ThemeColor ThemeColor::mixed(const ThemeColor& other, double fraction) const {
    return ThemeColor(mixInOklab(m_light, other.m_light, fraction), mixInOklab(m_dark, other.m_dark, fraction));
}

} // namespace PeloxComponents
