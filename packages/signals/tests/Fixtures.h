// Builders for hand-checkable market fixtures: candles at given UTC minutes of
// a fixed day, and snapshots over them with chosen indicator values. Tests of
// the engines, the back-test and the benchmarks' checks share them.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "signals/config/StrategyConfig.h"
#include "signals/market/MarketStateSnapshot.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace SignalKitFixtures {

using SignalKit::Candle;
using SignalKit::CandleSeries;
using SignalKit::MarketStateSnapshot;

// 2024-06-12 00:00 UTC, a Wednesday (New York is at UTC-4 that day).
inline const Clock::Instant day0 = Clock::fromEpochMilliseconds(1'718'150'400'000);

// The instant `minutes` after midnight UTC of day0 (plus `days` days).
inline Clock::Instant at(int minutes, int days = 0) {
    return day0 + std::chrono::minutes(minutes) + std::chrono::days(days);
}

inline Candle candle(Clock::Instant time, double open, double high, double low, double close, double volume = 1000) {
    return Candle{time, open, high, low, close, volume};
}

// A flat candle closing at `close`, its range 0.1 around it.
inline Candle flat(Clock::Instant time, double close) {
    return Candle{time, close, close + 0.05, close - 0.05, close, 1000};
}

// A snapshot over the candles, timed at the last candle, with plain
// indicator values that the tests overwrite where they matter.
inline MarketStateSnapshot snapshotOver(std::vector<Candle> candles, double vwap = 100, double atr = 1) {
    MarketStateSnapshot snapshot;
    snapshot.symbol = "SPY";
    snapshot.timestamp = candles.empty() ? day0 : candles.back().timestamp;
    snapshot.timeframe = SignalKit::Timeframe::m1;
    snapshot.candleSeries = CandleSeries(std::move(candles));
    snapshot.vwap = vwap;
    snapshot.atr14 = atr;
    return snapshot;
}

inline std::string encodeText(const auto& value) {
    auto text = Coding::encode(value);
    return text ? *text : "<encode failed: " + text.error().debugDescription + ">";
}

template <typename T>
T decodeOrFail(std::string_view text) {
    auto value = Coding::decode<T>(text);
    if (!value) {
        throw std::runtime_error(value.error().message());
    }
    return *value;
}

} // namespace SignalKitFixtures
