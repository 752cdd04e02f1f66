/*
 * Computes what a sky card paints: gradient colours for an hour, their tint for the weather, and
 * the particles drifting over them. paintedSkyHour settles the hour, skyStops blends the two
 * keyframes around it, and tintedSky shifts the result by the condition that classifySky reads
 * from a symbol name. skyParticles needs just the condition. The results depend on the arguments
 * alone, with no clock or random source read here, so the same input gives the same sky on each
 * repaint.
 */
#include "CardGridKit/Overview/SkyGradient.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace CardGridOverview {

namespace {

// Lets the table below be written as plain braces. A row holds nine colours in three groups of
// three, and the outer two of a group are equal.
std::vector<SkyRGB> skyRow(std::initializer_list<SkyRGB> stops) { return stops; }

const std::vector<SkyRGB>& nightPalette() {
    static const std::vector<SkyRGB> night = skyRow({{0.03, 0.04, 0.10}, {0.04, 0.06, 0.12}, {0.03, 0.04, 0.10},
                                                     {0.05, 0.07, 0.15}, {0.06, 0.09, 0.18}, {0.05, 0.07, 0.15},
                                                     {0.07, 0.10, 0.20}, {0.08, 0.12, 0.22}, {0.07, 0.10, 0.20}});
    return night;
}

// Plain substring search, so a word also matches inside a longer one. The text has to be in lower
// case already.
bool skyContainsAny(const std::string& text, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return text.find(w) != std::string::npos; });
}

// Pulls a channel part of the way to a fixed level; rain and storm then darken the result as well.
// Using one level for red, green and blue brings them closer together and so greys the colour:
// under cloudy, 0.20 becomes 0.312 and 0.88 becomes 0.754.
double skyTintChannel(double c, SkyCondition condition) {
    switch (condition) {
    case SkyCondition::cloudy: return c + (0.52 - c) * 0.35;
    case SkyCondition::rainy: return (c + (0.35 - c) * 0.30) * 0.85;
    case SkyCondition::stormy: return (c + (0.28 - c) * 0.45) * 0.75;
    case SkyCondition::snowy: return c + (0.85 - c) * 0.25;
    case SkyCondition::foggy: return c + (0.65 - c) * 0.45;
    case SkyCondition::clear:
    case SkyCondition::night: break;
    }
    return c;
}

} // namespace

// The hours have to ascend from 0 to 24, since skyStops looks for the pair around an hour. The
// rows need equal lengths, because blendSky cuts to the shorter one. Night stands at 21.5 and
// again at 24, which holds the colours still between them and lets midnight pass without a jump.
const std::vector<SkyKeyframe>& skyKeyframes() {
    static const std::vector<SkyKeyframe> frames = {
        {0, nightPalette()},
        {5, skyRow({{0.06, 0.07, 0.18}, {0.07, 0.08, 0.20}, {0.06, 0.07, 0.18}, {0.15, 0.10, 0.28}, {0.22, 0.12, 0.32},
                    {0.15, 0.10, 0.28}, {0.32, 0.16, 0.25}, {0.42, 0.22, 0.24}, {0.32, 0.16, 0.25}})},
        {6.5, skyRow({{0.14, 0.22, 0.48}, {0.18, 0.25, 0.50}, {0.14, 0.22, 0.48}, {0.42, 0.25, 0.42}, {0.55, 0.30, 0.40},
                      {0.42, 0.25, 0.42}, {0.90, 0.52, 0.22}, {0.96, 0.62, 0.18}, {0.90, 0.52, 0.22}})},
        {8, skyRow({{0.20, 0.52, 0.85}, {0.24, 0.56, 0.88}, {0.20, 0.52, 0.85}, {0.32, 0.64, 0.90}, {0.38, 0.68, 0.92},
                    {0.32, 0.64, 0.90}, {0.62, 0.80, 0.92}, {0.72, 0.85, 0.93}, {0.62, 0.80, 0.92}})},
        {12, skyRow({{0.10, 0.42, 0.78}, {0.12, 0.48, 0.84}, {0.10, 0.42, 0.78}, {0.16, 0.60, 0.94}, {0.20, 0.64, 0.96},
                     {0.16, 0.60, 0.94}, {0.42, 0.74, 0.97}, {0.52, 0.80, 0.98}, {0.42, 0.74, 0.97}})},
        {17.5, skyRow({{0.14, 0.34, 0.65}, {0.18, 0.38, 0.68}, {0.14, 0.34, 0.65}, {0.52, 0.34, 0.40}, {0.65, 0.38, 0.35},
                       {0.52, 0.34, 0.40}, {0.88, 0.52, 0.16}, {0.94, 0.60, 0.14}, {0.88, 0.52, 0.16}})},
        {19.5, skyRow({{0.08, 0.08, 0.22}, {0.10, 0.10, 0.28}, {0.08, 0.08, 0.22}, {0.38, 0.14, 0.28}, {0.50, 0.18, 0.24},
                       {0.38, 0.14, 0.28}, {0.75, 0.28, 0.14}, {0.82, 0.32, 0.12}, {0.75, 0.28, 0.14}})},
        {21.5, nightPalette()},
        {24, nightPalette()},
    };
    return frames;
}

SkyCondition classifySky(std::string_view symbol, std::int64_t hour) {
    std::string lower(symbol);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The order decides names with several words: "cloud.rain" is rainy because rain is tested
    // before cloud.
    if (skyContainsAny(lower, {"snow", "sleet", "ice"})) return SkyCondition::snowy;
    if (skyContainsAny(lower, {"thunderstorm", "tornado", "hurricane"})) return SkyCondition::stormy;
    if (skyContainsAny(lower, {"rain", "drizzle", "shower"})) return SkyCondition::rainy;
    if (skyContainsAny(lower, {"fog", "haze", "smoke"})) return SkyCondition::foggy;
    if (skyContainsAny(lower, {"cloud", "overcast"})) return SkyCondition::cloudy;
    // Reached just when no weather word matched. From 6 to 20 even "moon.stars" is clear; at 23 it
    // is night, while "sun.max" stays clear.
    if (hour >= 6 && hour <= 20) return SkyCondition::clear;
    if (skyContainsAny(lower, {"moon", "star", "clear"})) return SkyCondition::night;
    return SkyCondition::clear;
}

// Linear mix per channel: t = 0 gives a, t = 1 gives b. t is not clamped, so a value outside that
// range extrapolates.
std::vector<SkyRGB> blendSky(std::span<const SkyRGB> a, std::span<const SkyRGB> b, double t) {
    std::vector<SkyRGB> result;
    const std::size_t count = std::min(a.size(), b.size());
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        result.push_back({a[i].r + (b[i].r - a[i].r) * t, a[i].g + (b[i].g - a[i].g) * t,
                          a[i].b + (b[i].b - a[i].b) * t});
    }
    return result;
}

// Hour 5.75 lies halfway between the keyframes at 5 and 6.5, so t is 0.5. Intervals exclude their
// end, which sends 24 itself to the fallback. There both palettes are equal and t has no effect,
// but it has to be finite, as zero times infinity would turn the colours into NaN.
std::vector<SkyRGB> skyStops(double hour) {
    const auto& frames = skyKeyframes();
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        if (hour >= frames[i].hour && hour < frames[i + 1].hour) {
            const double span = frames[i + 1].hour - frames[i].hour;
            const double t = span > 0 ? (hour - frames[i].hour) / span : 0;
            return blendSky(frames[i].stops, frames[i + 1].stops, t);
        }
    }
    // Outside the day (and NaN): the first and last keyframes, both night.
    return blendSky(frames.front().stops, frames.back().stops, std::isfinite(hour) ? hour / 24 : 0);
}

std::vector<SkyRGB> tintedSky(std::span<const SkyRGB> stops, SkyCondition condition) {
    std::vector<SkyRGB> result;
    result.reserve(stops.size());
    for (const SkyRGB& stop : stops) {
        result.push_back(
            {skyTintChannel(stop.r, condition), skyTintChannel(stop.g, condition), skyTintChannel(stop.b, condition)});
    }
    return result;
}

double skyUnit(std::uint64_t index, std::uint64_t salt) {
    const std::uint64_t mixed = index * 2654435761ULL + salt * 40503ULL;
    return static_cast<double>(mixed % (1ULL << 24)) / 16777215.0;
}

std::vector<SkyParticle> skyParticles(SkyCondition condition) {
    std::vector<SkyParticle> particles;
    // Creates count particles with ids from 0 and hands fill a function r, which maps a salt to
    // that particle's own fraction. Two fields sharing a salt would move in step, so the kinds
    // below use separate salt ranges.
    const auto make = [&](int count, auto fill) {
        for (int i = 0; i < count; ++i) {
            const auto r = [i](std::uint64_t n) { return skyUnit(static_cast<std::uint64_t>(i), n); };
            SkyParticle particle;
            particle.id = i;
            fill(particle, r);
            particles.push_back(particle);
        }
    };
    const auto puffs = [](double opacity) {
        // The opacity is captured by value because this lambda outlives the call that made it.
        return [opacity](SkyParticle& p, auto r) {
            // Spans -0.1 to 1.1, so puffs can start beyond either edge; the first one lands at
            // about -0.013.
            p.x = r(30) * 1.2 - 0.1;
            p.y = r(31) * 0.35 + 0.08;
            p.speed = r(32) * 0.015 + 0.012;
            p.size = r(33) * 40 + 50;
            p.opacity = opacity;
            p.phase = r(34);
        };
    };
    // Shared by rain and storm, so the first 30 streaks of a storm are the same as those of rain.
    const auto streaks = [](SkyParticle& p, auto r) {
        p.x = r(10);
        p.y = r(11);
        p.speed = r(12) * 0.35 + 0.4;
        p.size = r(13) + 1;
        p.opacity = r(14) * 0.4 + 0.2;
        p.phase = r(15);
    };
    switch (condition) {
    case SkyCondition::clear: break;
    case SkyCondition::cloudy: make(4, puffs(0.22)); break;
    case SkyCondition::foggy: make(4, puffs(0.35)); break;
    case SkyCondition::rainy: make(30, streaks); break;
    case SkyCondition::stormy: make(50, streaks); break;
    case SkyCondition::snowy:
        make(25, [](SkyParticle& p, auto r) {
            p.x = r(20);
            p.y = r(21);
            p.speed = r(22) * 0.08 + 0.06;
            p.size = r(23) * 3 + 2;
            p.opacity = r(24) * 0.4 + 0.5;
            // A full turn in radians, unlike the 0 to 1 phase of puffs and streaks.
            p.phase = r(25) * 2 * std::numbers::pi;
        });
        break;
    case SkyCondition::night:
        make(30, [](SkyParticle& p, auto r) {
            p.x = r(0);
            // Keeps the stars in the first 65 percent of the y range; their speed of 0 holds them
            // in place.
            p.y = r(1) * 0.65;
            p.speed = 0;
            p.size = r(2) * 2 + 1;
            p.opacity = r(3) * 0.6 + 0.4;
            p.phase = r(4) * 2 * std::numbers::pi;
        });
        break;
    }
    return particles;
}

// A usable reference hour is returned unchanged, not wrapped into a day, so 30 stays 30 and
// skyStops paints it as night.
double paintedSkyHour(double referenceHour, bool hasReference, int clockHour, int clockMinute) {
    // A reference hour that is not a number, or too large to classify by its
    // whole hour, falls back to the clock.
    if (hasReference && std::isfinite(referenceHour) && std::abs(referenceHour) < 1e9) return referenceHour;
    // Dividing by 60.0 keeps the fraction: 6:30 gives 6.5.
    return clockHour + clockMinute / 60.0;
}

} // namespace CardGridOverview
