/*
 * Turns colours into relative luminance and builds the contrast ratio, the light or dark decision
 * and the opacity search on it. readableForeground and prefersDarkScheme both go through
 * isLightFill, which keeps text colour and scheme consistent.
 */
#include "PeloxDesignSystem/Tokens/DesignContrast.h"

#include <algorithm>
#include <cmath>

namespace PeloxDesignSystem::DesignContrast {

double linearComponent(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double relativeLuminance(Rgb color) {
    return 0.2126 * linearComponent(color.red) + 0.7152 * linearComponent(color.green) +
           0.0722 * linearComponent(color.blue);
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Taking the larger luminance on top makes the argument order irrelevant. White against black
    // gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isLightLuminance(double luminance) {
    return luminance >= luminanceThreshold;
}

bool isLightFill(Rgb fill) {
    return isLightLuminance(relativeLuminance(fill));
}

Foreground readableForeground(Rgb fill) {
    return isLightFill(fill) ? Foreground::black : Foreground::white;
}

Foreground foreground(Rgb preferred, Rgb fill) {
    if (contrastRatio(preferred, fill) >= minimumContrastRatio) {
        return Foreground::preferred;
    }
    return readableForeground(fill);
}

bool prefersDarkScheme(Rgb fill) {
    return !isLightFill(fill);
}

Rgb composite(Rgb over, double opacity, Rgb under) {
    const double a = std::clamp(opacity, 0.0, 1.0);
    return {over.red * a + under.red * (1 - a), over.green * a + under.green * (1 - a),
            over.blue * a + under.blue * (1 - a)};
}

bool fillStandsApart(Rgb fill, double opacity, Rgb surface) {
    return contrastRatio(composite(fill, opacity, surface), surface) >= minimumFillContrast;
}

double distinguishableFillOpacity(Rgb fill, double opacity, Rgb surface) {
    double a = std::clamp(opacity, 0.0, 1.0);
    // Ends at full opacity even if the contrast is never reached, as when fill and surface are the
    // same colour.
    while (a < 1 && !fillStandsApart(fill, a, surface)) {
        a = std::min(1.0, a + 0.02);
    }
    return a;
}

} // namespace PeloxDesignSystem::DesignContrast
