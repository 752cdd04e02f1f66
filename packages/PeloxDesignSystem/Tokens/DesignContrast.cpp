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

} // namespace PeloxDesignSystem::DesignContrast
