// Relative strength index with Wilder smoothing. The first value averages the
// first `period` gains and losses and belongs to close index `period`; each
// later change smooths both averages by (period − 1) / period.
//
// A window without losses reads 99.00990099009901 (100 − 100 / 101), never
// 100 and, for a flat window, not 50; a window without gains reads 0.
#pragma once

#include "MeanReversionCore/market/Candle.h"

#include <cstdint>
#include <span>
#include <vector>

namespace MeanReversionCore {

struct RSI {
    using Output = double;

    // The reading of a window without losses.
    static constexpr double noLossValue = 100.0 - 100.0 / 101.0;

    std::int64_t period = 14;

    // n − period values; empty when period ≥ n.
    std::vector<double> calculate(std::span<const double> closes) const;
    std::vector<double> calculate(std::span<const Candle> candles) const;
};

} // namespace MeanReversionCore
