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

// Quiet fills (gauge tracks, capsules, field boxes) need not be readable, but
// they must stand apart from the surface under them: laid over it, at least
// this contrast ratio against it.
inline constexpr double minimumFillContrast = 1.3;
// `over` at `opacity` laid on `under` (sRGB components blended as stored).
Rgb composite(Rgb over, double opacity, Rgb under);
bool fillStandsApart(Rgb fill, double opacity, Rgb surface);
// The opacity to lay `fill` at over `surface`: its own when it stands apart
// already, else the least larger one, in steps of 0.02, that does (at most 1).
double distinguishableFillOpacity(Rgb fill, double opacity, Rgb surface);

} // namespace PeloxDesignSystem::DesignContrast
