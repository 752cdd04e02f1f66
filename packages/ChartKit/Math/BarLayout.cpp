/*
 * Turns the keys and values of several bar series into segments with a centre, a width and two end
 * values. Series are walked in input order, which matters for stacked bars: a map of piles, shared
 * by all series during one call, carries each key's running totals from one series to the next.
 */
#include "ChartKit/Math/BarLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace ChartKit {

namespace {

struct Pile {
    double positiveTop = 0;
    double negativeBottom = 0;
};

} // namespace

std::vector<std::vector<BarSegment>> layoutBars(std::span<const BarSeriesInput> series, BarMode mode,
                                                double bandWidth, double fillFraction) {
    std::vector<std::vector<BarSegment>> result(series.size());
    const double filled = bandWidth * fillFraction;
    const double slotWidth = series.empty() ? filled : filled / static_cast<double>(series.size());
    std::map<double, Pile> piles;

    for (std::size_t seriesIndex = 0; seriesIndex < series.size(); ++seriesIndex) {
        const BarSeriesInput& input = series[seriesIndex];
        const bool ranged = !input.starts.empty();
        // Spans of unequal length are cut to the shortest, so an entry lacking its key, value or
        // start yields no bar.
        std::size_t count = std::min(input.keys.size(), input.values.size());
        if (ranged) {
            count = std::min(count, input.starts.size());
        }
        std::vector<BarSegment>& segments = result[seriesIndex];
        segments.reserve(count);
        for (std::size_t index = 0; index < count; ++index) {
            const double key = input.keys[index];
            const double value = input.values[index];
            const double start = ranged ? input.starts[index] : 0.0;
            if (!std::isfinite(key) || !std::isfinite(value) || !std::isfinite(start)) {
                continue;
            }
            BarSegment segment{index, key, filled, start, value};
            switch (mode) {
            case BarMode::grouped:
                segment.keyWidth = slotWidth;
                // With a band of 1, a fill of 0.8 and two series, slots are 0.4 wide and the bars
                // at key 3 are centred on 2.8 and 3.2.
                segment.keyCentre = key - filled / 2 + (static_cast<double>(seriesIndex) + 0.5) * slotWidth;
                break;
            case BarMode::stacked:
                if (!ranged) {
                    Pile& pile = piles[key];
                    // A reference, so storing the new end moves the pile itself: 3, -2 and 4 at
                    // one key span 0 to 3, 0 to -2 and 3 to 7.
                    double& base = value < 0 ? pile.negativeBottom : pile.positiveTop;
                    segment.from = base;
                    segment.to = base + value;
                    base = segment.to;
                }
                break;
            case BarMode::overlaid:
                break;
            }
            segments.push_back(segment);
        }
    }
    return result;
}

} // namespace ChartKit
