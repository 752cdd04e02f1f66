// Exponential moving average. The first value is the simple mean of the first
// `period` inputs (it belongs to input index period − 1); every later input x
// moves it by k × (x − ema) with k = 2 / (period + 1). One pass, sums added
// left to right.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace MeanReversionCore {

struct EMA {
    using Output = double;

    std::int64_t period = 1;

    // n − period + 1 values; empty when n < period.
    std::vector<double> calculate(std::span<const double> values) const;

    // One step of the recurrence from a previous average: previous +
    // (value − previous) × 2 / (period + 1).
    double next(double value, double previous) const {
        return previous + (value - previous) * 2.0 / (static_cast<double>(period) + 1.0);
    }
};

} // namespace MeanReversionCore
