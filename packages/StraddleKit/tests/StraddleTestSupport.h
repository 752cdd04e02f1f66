// Candle series for the straddle tests: a flat warm-up whose true range is a
// chosen constant, so the ATR at the first possible entry bar is known, then a
// path of closes one day apart.
#pragma once

#include "MeanReversionCore/market/Candle.h"

#include <cstdint>
#include <vector>

namespace StraddleKit::testing {

inline constexpr std::int64_t dayMilliseconds = 86'400'000;
// 2020-01-02 00:00 UTC.
inline constexpr std::int64_t firstBarMilliseconds = 1'577'923'200'000;

// `warmup` bars closing at `entryClose` with high − low = `range` (so the ATR
// is `range` from bar 1 on), followed by one bar per close of `path`.
inline std::vector<MeanReversionCore::Candle> warmupThenPath(double entryClose, double range, std::int64_t warmup,
                                                             const std::vector<double>& path) {
    std::vector<MeanReversionCore::Candle> candles;
    std::int64_t stamp = firstBarMilliseconds;
    for (std::int64_t k = 0; k < warmup; ++k, stamp += dayMilliseconds) {
        candles.push_back(MeanReversionCore::Candle::make(stamp, entryClose, entryClose + range / 2,
                                                          entryClose - range / 2, entryClose));
    }
    for (const double close : path) {
        candles.push_back(MeanReversionCore::Candle::make(stamp, close, close, close, close));
        stamp += dayMilliseconds;
    }
    return candles;
}

inline Clock::Instant dateOfBar(std::int64_t index) {
    return Clock::fromEpochMilliseconds(firstBarMilliseconds + index * dayMilliseconds);
}

} // namespace StraddleKit::testing
