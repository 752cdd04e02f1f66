// True range and average true range over candles. A candle's true range is
// the largest of high − low and the distances of high and low from the
// previous close, so the first candle has none. The ATR is the EMA of the true
// ranges (factor 2 / (period + 1), not Wilder's 1 / period); its first value is
// the mean of the first `period` true ranges and belongs to candle `period`.
#pragma once

#include "MeanReversionCore/market/Candle.h"

#include <cstdint>
#include <span>
#include <vector>

namespace MeanReversionCore {

struct ATR {
    using Output = double;

    std::int64_t period = 1;

    // n − 1 values; empty when n < 2.
    static std::vector<double> trueRanges(std::span<const Candle> candles);

    // n − period values; empty when n < 2 or n − 1 < period.
    std::vector<double> calculate(std::span<const Candle> candles) const;
};

} // namespace MeanReversionCore
