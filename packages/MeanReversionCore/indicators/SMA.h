// Simple moving average. Every window is summed afresh, left to right, with no
// running sum, so each value is exactly the mean of its own window: n × period
// additions.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace MeanReversionCore {

struct SMA {
    using Output = double;

    std::int64_t period = 1;

    // n − period + 1 values; empty when n < period.
    std::vector<double> calculate(std::span<const double> values) const;
};

} // namespace MeanReversionCore
