// The lengths and shares the widget blocks draw with, as plain functions so
// tables can check them: fraction clamping, the inner corner radius, the
// segment bar's widths, the column bars' fill heights, how many rows a limit
// lets through and the avatar sizes.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace PeloxDesignSystem {
enum class DesignDensity;
}

namespace PeloxPatternKit {

// A fraction as drawn: below 0 or not a number draws as 0, above 1 as 1.
double clampFraction(double fraction);

// The corner radius of tracks, bars and selection backgrounds inside a
// widget: the widget radius less its inset, at least 4.
double innerCornerRadius(double widgetRadius, double widgetInset);

// Each value (negatives as 0) divided by the largest; all 0 when the largest
// is not above 0.
std::vector<double> normalizedFractions(const std::vector<double>& values);

// How many of `size` items a limit lets through; a negative limit lets none.
std::size_t limitedCount(std::size_t size, int limit);

// The segment bar: only segments with a value above 0 are drawn, sharing the
// width left after a gap of `gap` between neighbours in proportion to their
// values. One entry per segment, none for a segment that is not drawn.
std::vector<std::optional<double>> segmentWidths(const std::vector<double>& values, double width, double gap = 4);

// The column bars: each fill's height as a share of the plot, the value over
// the peak (the largest value, raised to 1). A negative value gives no fill.
std::vector<double> columnFillShares(const std::vector<double>& values);

// An avatar's side when none is given, and whether its initials take the body
// font (sides at least the lead avatar's) rather than the caption font.
double leadAvatarSide(PeloxDesignSystem::DesignDensity density);
double stackAvatarSide(PeloxDesignSystem::DesignDensity density);
bool avatarInitialsUseBody(double side, PeloxDesignSystem::DesignDensity density);
// A stack of `count` avatars of `side`, each overlapping the one before by a
// quarter of its side.
double avatarStackWidth(std::size_t count, double side);

} // namespace PeloxPatternKit
