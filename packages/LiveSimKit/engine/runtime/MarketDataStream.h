// A live stream of market snapshots for a forward simulation: the studio's
// stream over the broker's market data fulfils it.
#pragma once

#include "LiveSimKit/engine/runtime/SimStream.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/market/Timeframe.h"

#include <string>
#include <vector>

namespace LiveSimKit {

class MarketDataStream {
public:
    virtual ~MarketDataStream() = default;
    virtual SimStream<SignalKit::MarketStateSnapshot> snapshots(const std::vector<std::string>& symbols,
                                                                SignalKit::Timeframe timeframe) = 0;
};

} // namespace LiveSimKit
