// Small theme-independent helpers for effects and motion, offered to users of
// the kit: a radial glow, delayed (staggered) animations, counting animations,
// two spring presets, and painter forms of a glow background and a coloured
// shadow. c[x] below is c with its opacity multiplied by x.
#pragma once

#include "PeloxComponents/Background/GradientSpecs.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"

#include <chrono>
#include <functional>

class QPainter;

namespace PeloxComponents::DesignSystemUtilities {

// c[i], c[0.5 i], c[0] from the centre, radius 0 to 100.
RadialGradientSpec glowGradient(const ThemeColor& color, double intensity);
ThemeColor color(const ThemeColor& color, double opacity);

// Runs `action` at once with the given animation delayed by delay × index
// seconds; the action applies the animation it is handed to its changes.
void withStaggeredAnimation(int index, double delay, const ThemeAnimation& animation,
                            const std::function<void(const ThemeAnimation&)>& action);

// Schedules steps + 1 updates from `from` to `to`: update i carries
// from + trunc(i / steps × (to − from)) and runs delay + i × duration / steps
// seconds from now on the UI thread, with an ease-out animation lasting one
// step. Nothing cancels them. A step count below 1, or a duration or delay
// that is not a finite number, schedules nothing; waits are clamped to between
// zero and about 24 days.
using Scheduler = std::function<void(std::chrono::milliseconds delay, std::function<void()> run)>;
void animateCount(int from, int to, int steps, double duration, double delay,
                  std::function<void(int value, const ThemeAnimation& animation)> update,
                  const Scheduler& scheduler = {});

// Springs: response 0.6, damping 0.8; response 0.3, damping 0.7; blend 0.
ThemeAnimation smoothSpring();
ThemeAnimation quickSpring();

// A circle filled with glowGradient(color, intensity) behind content, centred.
void paintGlow(QPainter& painter, const QRectF& rect, const ThemeColor& color, double intensity, ColorScheme scheme);

} // namespace PeloxComponents::DesignSystemUtilities
