#pragma once

// The living sky behind the weather cards, as plain functions: nine colour
// stops of a 3×3 mesh that follow the hour of the day through fixed
// keyframes, a tint per weather condition, and the deterministic particles
// (rain streaks, snow flakes, cloud puffs, stars) drawn on top.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace CardGridOverview {

enum class SkyCondition { clear, cloudy, rainy, stormy, snowy, foggy, night };

struct SkyRGB {
    double r = 0, g = 0, b = 0;
    bool operator==(const SkyRGB&) const = default;
};

struct SkyKeyframe {
    double hour = 0;
    std::vector<SkyRGB> stops; // top-left … bottom-right, row by row
};

// The nine keyframes at 0, 5, 6.5, 8, 12, 17.5, 19.5, 21.5 and 24 o'clock.
const std::vector<SkyKeyframe>& skyKeyframes();

// The condition of a symbol name at an hour: snow, storm, rain, fog or cloud
// words first; otherwise clear by day (6…20) and, at night, night for moon,
// star or clear symbols.
SkyCondition classifySky(std::string_view symbol, std::int64_t hour);

// Element-wise a + (b − a)·t, as long as the shorter list.
std::vector<SkyRGB> blendSky(std::span<const SkyRGB> a, std::span<const SkyRGB> b, double t);
// The stops for a fractional hour; an hour outside [0, 24) (or NaN) gives the night palette.
std::vector<SkyRGB> skyStops(double hour);
std::vector<SkyRGB> tintedSky(std::span<const SkyRGB> stops, SkyCondition condition);

struct SkyParticle {
    int id = 0;
    double x = 0, y = 0, speed = 0, size = 0, opacity = 0, phase = 0;
};

// ((i·2654435761 + n·40503) mod 2^24) / 16777215 in wrapping 64-bit arithmetic.
double skyUnit(std::uint64_t index, std::uint64_t salt);
std::vector<SkyParticle> skyParticles(SkyCondition condition);

// The hour the view paints: the reference hour when it is a usable number,
// else the clock's hour and minute.
double paintedSkyHour(double referenceHour, bool hasReference, int clockHour, int clockMinute);

} // namespace CardGridOverview
