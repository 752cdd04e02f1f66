// Small builders shared by the kit's tests: daily candles at midnight UTC,
// index results with chosen values, and a UTC time context on a manual clock.
#pragma once

#include "MeanReversionCore/calendar/TimeContext.h"
#include "MeanReversionCore/index/MeanReversionIndex.h"
#include "MeanReversionCore/market/Candle.h"
#include "platform/Clock/ManualClock.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace KitFixtures {

using MeanReversionCore::Candle;
using MRIResult = MeanReversionCore::MeanReversionIndex::MRIResult;
using Zone = MeanReversionCore::MeanReversionIndex::Zone;

// 2024-01-01 00:00 UTC.
inline constexpr std::int64_t firstDayMilliseconds = 1'704'067'200'000;
inline constexpr std::int64_t dayMilliseconds = 86'400'000;

inline Clock::Instant day(std::int64_t index) {
    return Clock::fromEpochMilliseconds(firstDayMilliseconds + index * dayMilliseconds);
}

inline Candle candleOn(std::int64_t dayIndex, double high, double low, double close) {
    return Candle::make(firstDayMilliseconds + dayIndex * dayMilliseconds, close, high, low, close, 1000);
}

// One candle a day from the closes, with a range of ±1 around each close.
inline std::vector<Candle> candlesFromCloses(const std::vector<double>& closes) {
    std::vector<Candle> candles;
    for (std::size_t i = 0; i < closes.size(); ++i) {
        candles.push_back(candleOn(static_cast<std::int64_t>(i), closes[i] + 1, closes[i] - 1, closes[i]));
    }
    return candles;
}

inline MRIResult result(std::int64_t dayIndex, double close, double mean, double atr, Zone zone, double rsi,
                        std::optional<double> tsi = std::nullopt,
                        const MeanReversionCore::MeanReversionIndex::Configuration& configuration = {}) {
    std::optional<MeanReversionCore::TSI::TSIResult> tsiResult;
    if (tsi) {
        tsiResult = MeanReversionCore::TSI::TSIResult::make(*tsi, 0);
    }
    return MRIResult::make(day(dayIndex), close, mean, atr, zone, configuration, rsi, tsiResult);
}

// A UTC calendar on a manual clock that the fixture owns.
struct UtcContext {
    Clock::ManualClock clock{day(1000)};
    MeanReversionCore::TimeContext context() const {
        return MeanReversionCore::TimeContext{MeanReversionCore::Calendar::utc(), &clock};
    }
};

} // namespace KitFixtures
