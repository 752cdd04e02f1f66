// A closed interval of finite values on one chart axis, and the few
// operations the chart needs to size its axes: the range of a list of values
// (non-finite ones ignored), the union of two ranges and a range widened by a
// margin. A range is built only from finite values, so an axis never receives
// a not-a-number or infinite bound.
#pragma once

#include <optional>
#include <span>

namespace ChartKit {

struct ValueRange {
    double lower = 0;
    double upper = 0;

    double span() const { return upper - lower; }
    bool contains(double value) const { return value >= lower && value <= upper; }

    bool operator==(const ValueRange&) const = default;
};

// The smallest range holding every finite value; none when there is none.
std::optional<ValueRange> finiteRange(std::span<const double> values);

// The smallest range holding both; either may be missing.
std::optional<ValueRange> unite(const std::optional<ValueRange>& a, const std::optional<ValueRange>& b);

// The range widened at both ends by `fraction` of its span, where the span
// counts as at least `minimumSpan`, so a flat series still gets an axis with
// some height around its value (100...100 with 0.06 and 0.01 gives
// 99.9994...100.0006).
ValueRange padded(const ValueRange& range, double fraction, double minimumSpan);

} // namespace ChartKit
