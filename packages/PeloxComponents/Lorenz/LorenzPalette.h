// The colours of the attractor background: the scene background (also the fog
// colour), the trail's hue and lightness from its first to its 30000th point
// at one saturation, and the accent of the tip and halo. Components run from
// 0 to 1.
#pragma once

#include <array>

namespace PeloxComponents {

struct LorenzPalette {
    std::array<double, 3> backgroundRGB{0, 0, 0};
    double trailHueStart = 0;
    double trailHueEnd = 0;
    double trailLightnessStart = 0;
    double trailLightnessEnd = 0;
    double trailSaturation = 0;
    std::array<double, 3> accentRGB{1, 1, 1};

    static LorenzPalette peloxBlue() { return {{0.008, 0.02, 0.06}, 0.62, 0.54, 0.30, 0.62, 0.85, {1.0, 0.718, 0.118}}; }
    static LorenzPalette monochrome() { return {{0, 0, 0}, 0, 0, 0.20, 0.95, 0, {1, 1, 1}}; }

    bool operator==(const LorenzPalette&) const = default;
};

} // namespace PeloxComponents
