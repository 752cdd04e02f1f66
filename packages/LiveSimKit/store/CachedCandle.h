// One bar of the local candle cache ("historical-data-cache"): a symbol's
// candle at one bar size. A bar is held once per (symbol, timeframe,
// timestamp): the table's index refuses a second, and storing a bar again
// updates its prices. `id` is the readable name "SPY_m5_2024-06-12T13:30:00Z"
// (UTC, whole seconds), so two bars less than a second apart share an id
// while both are held.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/RecordTime.h"
#include "signals/market/Candle.h"
#include "signals/market/Timeframe.h"

#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace LiveSimKit {

struct CachedCandle {
    std::string id;
    std::string symbol;
    std::string timeframe;
    Clock::Instant timestamp = ObjectStore::recordTime();
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    double volume = 0;

    static CachedCandle make(const std::string& symbol, SignalKit::Timeframe timeframe, const SignalKit::Candle& candle);
    static std::string candleID(const std::string& symbol, SignalKit::Timeframe timeframe, Clock::Instant timestamp);
    SignalKit::Candle toCandle() const { return {timestamp, open, high, low, close, volume}; }

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace LiveSimKit
