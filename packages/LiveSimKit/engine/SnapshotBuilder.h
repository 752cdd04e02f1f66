// Turns a symbol's bar series into market snapshots, one per bar, for the
// historical replay. Synchronous and infallible; the replay relies only on
// each snapshot's timestamp and session state and assumes no order. A
// builder should make the snapshots' candle series views of one shared
// storage (CandleSeries::prefix), so a replay's memory grows with its bars,
// not with bars times the window.
#pragma once

#include "signals/config/StrategyConfig.h"
#include "signals/market/Candle.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/market/Timeframe.h"

#include <string>
#include <vector>

namespace LiveSimKit {

class SnapshotBuilder {
public:
    virtual ~SnapshotBuilder() = default;
    virtual std::vector<SignalKit::MarketStateSnapshot> buildSnapshot(const std::string& symbol,
                                                                      SignalKit::Timeframe timeframe,
                                                                      std::vector<SignalKit::Candle> candles,
                                                                      const SignalKit::StrategyConfig& config) const = 0;
};

} // namespace LiveSimKit
