/*
 * Builds, joins and widens axis intervals, with an empty optional standing for no finite value
 * seen.
 */
#include "ChartKit/Math/ValueRange.h"

#include <algorithm>
#include <cmath>

namespace ChartKit {

std::optional<ValueRange> finiteRange(std::span<const double> values) {
    std::optional<ValueRange> range;
    for (const double value : values) {
        if (!std::isfinite(value)) {
            continue;
        }
        if (!range) {
            // The first finite value sets both ends; starting from a default range would pull 0
            // into the result.
            range = ValueRange{value, value};
        } else {
            range->lower = std::min(range->lower, value);
            range->upper = std::max(range->upper, value);
        }
    }
    return range;
}

std::optional<ValueRange> unite(const std::optional<ValueRange>& a, const std::optional<ValueRange>& b) {
    if (!a) {
        return b;
    }
    if (!b) {
        return a;
    }
    return ValueRange{std::min(a->lower, b->lower), std::max(a->upper, b->upper)};
}

ValueRange padded(const ValueRange& range, double fraction, double minimumSpan) {
    // A range of 0 to 200 with a fraction of 0.05 gets a margin of 10 and becomes -10 to 210.
    const double margin = fraction * std::max(range.span(), minimumSpan);
    return {range.lower - margin, range.upper + margin};
}

} // namespace ChartKit
