// The bars the live stream's tests build: a candle at an ISO 8601 instant, and
// the New York zone the stream's bars start in.
#pragma once

#include "Corvak/Schwab/tests/SchwabTestTimes.h"

#include "signals/market/Candle.h"
#include "signals/time/MarketTimeZone.h"

namespace LiveStreamTesting {

using SchwabTesting::iso;
using SignalKit::Candle;

inline const auto newYork = SignalKit::MarketTimeZone::newYork();

inline Candle bar(const char* time, double open, double high, double low, double close, double volume = 1000) {
    Candle candle;
    candle.timestamp = iso(time);
    candle.open = open;
    candle.high = high;
    candle.low = low;
    candle.close = close;
    candle.volume = volume;
    return candle;
}

} // namespace LiveStreamTesting
