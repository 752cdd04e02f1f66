// Where each bar of a bar chart goes: its centre and width along the key axis
// (a category position or a time) and the two values it spans. Grouped bars
// sit side by side inside their key's band, one slot per series (a series
// without a value at a key leaves its slot empty, so the others never shift);
// stacked bars pile up at their key in series order, positive values upwards
// from zero and negative values downwards from zero, each sign on its own
// pile; overlaid bars all take the full band. A bar with an explicit start
// (a range bar, from low to high) keeps its range in every mode.
//
// Entries with a non-finite key, value or start are skipped and take no part
// in the stacking sums. Keys match for stacking when they are equal.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace ChartKit {

enum class BarMode { grouped, stacked, overlaid };

struct BarSeriesInput {
    std::span<const double> keys;
    // The bar's end value; measured from zero unless `starts` is given.
    std::span<const double> values;
    // Empty, or one start value per key (range bars).
    std::span<const double> starts;
};

struct BarSegment {
    // The entry's position in its series' input.
    std::size_t index = 0;
    double keyCentre = 0;
    double keyWidth = 0;
    double from = 0;
    double to = 0;

    bool operator==(const BarSegment&) const = default;
};

// The bars of each series, in the series' input order. `bandWidth` is the
// key distance one category takes (1 for categories, the bar interval for
// times); `fillFraction` the part of it the bars of one key fill.
std::vector<std::vector<BarSegment>> layoutBars(std::span<const BarSeriesInput> series, BarMode mode,
                                                double bandWidth, double fillFraction);

} // namespace ChartKit
