// Bollinger bands: for every window of `period` closes, the mean and the
// population standard deviation (divided by period, not period − 1), with the
// bands `standardDeviations` deviations either side. Every window is summed
// afresh, as in SMA.
#pragma once

#include "MeanReversionCore/market/Candle.h"

#include <cstdint>
#include <span>
#include <vector>

namespace MeanReversionCore {

struct BollingerBands {
    struct BandResult {
        double upper = 0;
        double middle = 0;
        double lower = 0;
        // (upper − lower) / middle, a fraction; 0 when middle is 0.
        double bandwidth = 0;
        // Where `price` lies between the bands; 0.5 when they coincide.
        double percentB = 0;

        static BandResult make(double upper, double middle, double lower, double price);
    };
    using Output = BandResult;

    std::int64_t period = 20;
    double standardDeviations = 2;

    // n − period + 1 results; empty when n < period.
    std::vector<BandResult> calculate(std::span<const double> closes) const;
    std::vector<BandResult> calculate(std::span<const Candle> candles) const;
};

} // namespace MeanReversionCore
