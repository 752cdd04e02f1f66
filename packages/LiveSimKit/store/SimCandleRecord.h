// One candle of a session's shared candles in the "livesim" store: the
// candles that the session's snapshot events looked at, each kept once per
// session and symbol at its place (`position`, 0, 1, 2, ...) in that
// symbol's pool (SessionCandlePool.h). Events refer to stretches of a pool
// instead of carrying their own copies. A place holds one candle: the index
// on (sessionID, symbol, position) refuses a second.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Uuid.h"
#include "signals/market/Candle.h"

#include <cstdint>
#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace LiveSimKit {

struct SimCandleRecord {
    ObjectStore::Uuid sessionID;
    std::string symbol;
    std::int64_t position = 0;
    Clock::Instant timestamp{};
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    double volume = 0;

    SignalKit::Candle toCandle() const { return {timestamp, open, high, low, close, volume}; }

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace LiveSimKit
