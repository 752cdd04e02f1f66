// The data of a series drawn by a plot graph (lines, areas, bands, points):
// the screen's keys and values with the non-finite entries dropped and the
// rest in key order, and the points a graph draws for an interpolation.
// Shared by those series so they filter, order and sample the same way.
#pragma once

#include "ChartKit/Math/MonotoneCurve.h"
#include "ChartKit/Math/ValueRange.h"
#include "ChartKit/Series/Interpolation.h"
#include "ChartKit/Series/Series.h"

#include <optional>
#include <span>
#include <vector>

namespace ChartKit {

class GraphFeed {
public:
    // Samples per segment of a monotone curve: smooth at chart sizes while a
    // 2,000-point line stays a few thousand graph points.
    static constexpr int monotoneSamples = 8;

    void assign(std::span<const double> keys, std::span<const double> values);

    const KeptEntries& kept() const { return m_kept; }
    const std::vector<double>& values() const { return m_values; }

    // The points a graph draws: the kept entries, sampled along the curve
    // for a monotone interpolation (steps are the graph's line style).
    SampledCurve points(Interpolation interpolation) const;

    std::optional<ValueRange> keyExtent() const;
    std::optional<ValueRange> valueExtent() const;
    // The value at exactly `key`; none when no kept entry has that key.
    std::optional<double> valueAt(double key) const;

private:
    KeptEntries m_kept;
    std::vector<double> m_values;
};

} // namespace ChartKit
