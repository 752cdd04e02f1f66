// Monotone cubic interpolation of a line (Steffen's method, the "monotone"
// curve of common chart libraries): the curve passes through every point,
// never overshoots between two neighbouring points (a rising stretch of data
// stays rising, a flat one flat), and has a flat tangent at every local
// extremum. The chart draws a monotone line as these samples joined by short
// straight segments.
//
// Keys must be ascending and all values finite (drawableOrder() gives that).
// A segment of zero width is drawn as a jump.
#pragma once

#include <span>
#include <vector>

namespace ChartKit {

struct SampledCurve {
    std::vector<double> keys;
    std::vector<double> values;
};

// The slope of the curve at each point. With two points both are the slope
// of the line between them; with fewer there are no slopes.
std::vector<double> monotoneTangents(std::span<const double> keys, std::span<const double> values);

// The curve sampled at `samplesPerSegment` evenly spaced keys per segment
// (at least 1), starting at each segment's first point, plus the last point.
// Fewer than three points come back unchanged.
SampledCurve monotoneCurve(std::span<const double> keys, std::span<const double> values, int samplesPerSegment);

} // namespace ChartKit
