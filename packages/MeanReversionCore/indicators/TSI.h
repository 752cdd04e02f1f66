// True strength index: momentum (close − previous close) smoothed twice by
// EMAs (long, then short period), divided by its absolute value smoothed the
// same way, times 100; a signal line is the EMA of that line. A result pairs
// each signal value with the TSI value it ends with.
//
// The first result belongs to close index long + short + signal − 2, so the
// periods 25, 13, 7 need 44 closes.
#pragma once

#include "MeanReversionCore/market/Candle.h"

#include <cstdint>
#include <span>
#include <vector>

namespace MeanReversionCore {

struct TSI {
    struct TSIResult {
        double tsi = 0;
        double signal = 0;
        double histogram = 0;

        // histogram = tsi − signal.
        static TSIResult make(double tsi, double signal) { return TSIResult{tsi, signal, tsi - signal}; }
    };
    using Output = TSIResult;

    static constexpr double overboughtLevel = 25;
    static constexpr double oversoldLevel = -25;
    static constexpr double strongOverboughtLevel = 40;
    static constexpr double strongOversoldLevel = -40;

    std::int64_t longPeriod = 25;
    std::int64_t shortPeriod = 13;
    std::int64_t signalPeriod = 7;

    // n − long − short − signal + 2 results; empty when long + short ≥ n or
    // the TSI line is shorter than the signal period.
    std::vector<TSIResult> calculate(std::span<const double> closes) const;
    std::vector<TSIResult> calculate(std::span<const Candle> candles) const;
};

} // namespace MeanReversionCore
