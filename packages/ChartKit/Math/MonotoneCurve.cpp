/*
 * Computes a slope for each point and samples a cubic Hermite curve between the points with them.
 * monotoneCurve yields the samples to draw and calls monotoneTangents on the same keys and values;
 * both cut unequal inputs to the shorter length. Fewer than three points skip the cubic, since two
 * points only make a straight line.
 */
#include "ChartKit/Math/MonotoneCurve.h"

#include <algorithm>
#include <cmath>

namespace ChartKit {

namespace {

// A segment of zero or negative width counts as flat, which keeps a division by zero out of the
// tangents.
double slope(double keyFrom, double keyTo, double valueFrom, double valueTo) {
    const double width = keyTo - keyFrom;
    return width > 0 ? (valueTo - valueFrom) / width : 0.0;
}

int sign(double value) {
    return (value > 0) - (value < 0);
}

} // namespace

std::vector<double> monotoneTangents(std::span<const double> keys, std::span<const double> values) {
    const std::size_t count = std::min(keys.size(), values.size());
    if (count < 2) {
        return {};
    }
    std::vector<double> tangents(count, 0.0);
    if (count == 2) {
        const double secant = slope(keys[0], keys[1], values[0], values[1]);
        tangents[0] = tangents[1] = secant;
        return tangents;
    }
    for (std::size_t index = 1; index + 1 < count; ++index) {
        const double widthBefore = keys[index] - keys[index - 1];
        const double widthAfter = keys[index + 1] - keys[index];
        const double slopeBefore = slope(keys[index - 1], keys[index], values[index - 1], values[index]);
        const double slopeAfter = slope(keys[index], keys[index + 1], values[index], values[index + 1]);
        const double total = widthBefore + widthAfter;
        // The slope at the middle point of the parabola through the three points; each side is
        // weighted by the width of the other, so the shorter segment counts more. Slopes 1 and 3
        // over equal widths give 2, and the tangent becomes 2 * min(1, 3, 1) = 2.
        const double parabola = total > 0 ? (slopeBefore * widthAfter + slopeAfter * widthBefore) / total : 0.0;
        // Opposite signs (a local extremum) or a flat side give a flat
        // tangent; otherwise the smallest of the three keeps the curve
        // inside the range of its neighbours.
        tangents[index] = (sign(slopeBefore) + sign(slopeAfter)) *
                          std::min({std::abs(slopeBefore), std::abs(slopeAfter), 0.5 * std::abs(parabola)});
    }
    // The end tangents bend the end segments into the neighbouring tangent.
    const double firstSlope = slope(keys[0], keys[1], values[0], values[1]);
    // For values 0, 1, 4 at keys 0, 1, 2 the middle tangent is 2, so the ends become (3 - 2) / 2 =
    // 0.5 and (9 - 2) / 2 = 3.5.
    tangents[0] = (3 * firstSlope - tangents[1]) / 2;
    const double lastSlope = slope(keys[count - 2], keys[count - 1], values[count - 2], values[count - 1]);
    tangents[count - 1] = (3 * lastSlope - tangents[count - 2]) / 2;
    return tangents;
}

SampledCurve monotoneCurve(std::span<const double> keys, std::span<const double> values, int samplesPerSegment) {
    const std::size_t count = std::min(keys.size(), values.size());
    SampledCurve curve;
    if (count < 3) {
        curve.keys.assign(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(count));
        curve.values.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count));
        return curve;
    }
    const int samples = std::max(samplesPerSegment, 1);
    const std::vector<double> tangents = monotoneTangents(keys, values);
    curve.keys.reserve((count - 1) * static_cast<std::size_t>(samples) + 1);
    curve.values.reserve(curve.keys.capacity());
    for (std::size_t index = 0; index + 1 < count; ++index) {
        const double width = keys[index + 1] - keys[index];
        // A zero-width segment adds only its start; the next segment or the closing push adds its
        // end at the same key, which makes the jump.
        const int steps = width > 0 ? samples : 1;
        for (int step = 0; step < steps; ++step) {
            // Cubic Hermite basis at u in [0, 1).
            const double u = static_cast<double>(step) / steps;
            const double u2 = u * u;
            const double u3 = u2 * u;
            const double value = (2 * u3 - 3 * u2 + 1) * values[index] + (u3 - 2 * u2 + u) * width * tangents[index] +
                                 (-2 * u3 + 3 * u2) * values[index + 1] + (u3 - u2) * width * tangents[index + 1];
            curve.keys.push_back(keys[index] + u * width);
            curve.values.push_back(value);
        }
    }
    // u never reaches 1, so inner points are emitted once, as the start of their segment, and the
    // last point has to be added here. Three points with 4 samples give 9 entries.
    curve.keys.push_back(keys[count - 1]);
    curve.values.push_back(values[count - 1]);
    return curve;
}

} // namespace ChartKit
