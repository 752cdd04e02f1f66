// The colour position of a heatmap cell: its amount as a share of the
// largest amount of the series, 0 for an amount of 0 (or less, or not
// finite), 1 for the largest. The plot blends between the series' low and
// high colours by it.
#pragma once

#include <algorithm>
#include <cmath>

namespace ChartKit {

inline double cellScalePosition(double amount, double largest) {
    if (!std::isfinite(amount) || !std::isfinite(largest) || largest <= 0 || amount <= 0) return 0;
    return std::clamp(amount / largest, 0.0, 1.0);
}

} // namespace ChartKit
