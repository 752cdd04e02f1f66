// Readable text on coloured fills (WCAG 2 relative luminance and contrast
// ratio). One boundary, a relative luminance of 0.179, decides both which of
// black and white reads on a fill and whether a hero surface's content is
// drawn in the light or the dark scheme, so the two never disagree: a fill at
// or above it is light (black text, light scheme), below it dark (white text,
// dark scheme).
#pragma once

namespace PeloxDesignSystem::DesignContrast {

inline constexpr double minimumContrastRatio = 3.0;
inline constexpr double luminanceThreshold = 0.179;

// Gamma-encoded sRGB components, 0 to 1 (opacity is not used).
struct Rgb {
    double red = 0;
    double green = 0;
    double blue = 0;
};

double linearComponent(double encoded);
double relativeLuminance(Rgb color);
double contrastRatio(Rgb a, Rgb b);

// The one boundary: light at 0.179 and above.
bool isLightLuminance(double luminance);
bool isLightFill(Rgb fill);

enum class Foreground { black, white, preferred };
// Black on a light fill, white on a dark one.
Foreground readableForeground(Rgb fill);
// The preferred colour when it contrasts with the fill at least 3:1, else the
// readable black or white.
Foreground foreground(Rgb preferred, Rgb fill);
// A hero surface's scheme: dark on a dark fill.
bool prefersDarkScheme(Rgb fill);

} // namespace PeloxDesignSystem::DesignContrast
