// The header of one symbol and bar size in the candle cache: the span from
// its earliest to its latest cached instant, when a store last touched it,
// and how many bars it holds. One per key "<symbol>_<timeframe>" (the key is
// unique). The span only widens; which parts of it are really held is the
// coverage's business (CachedCoverage.h).
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/RecordTime.h"
#include "signals/market/Timeframe.h"

#include <cstdint>
#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace LiveSimKit {

struct CachedSymbolData {
    std::string symbolTimeframeKey;
    std::string symbol;
    std::string timeframe;
    Clock::Instant earliestDate = ObjectStore::recordTime();
    Clock::Instant latestDate = ObjectStore::recordTime();
    Clock::Instant lastUpdated = ObjectStore::recordTime();
    std::int64_t candleCount = 0;

    // "SPY_m5".
    static std::string key(const std::string& symbol, SignalKit::Timeframe timeframe);

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace LiveSimKit
