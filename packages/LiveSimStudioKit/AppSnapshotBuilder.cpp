/*
 * Turns a symbol's candles into market state snapshots by passing them to assembleSnapshots with
 * the strategy configuration, the builder's own calendar and a fixed profile of window limits.
 */
#include "LiveSimStudioKit/AppSnapshotBuilder.h"

#include "LiveSimStudioKit/SnapshotAssembly.h"

namespace LiveSimStudioKit {

std::vector<SignalKit::MarketStateSnapshot> AppSnapshotBuilder::buildSnapshot(
    const std::string& symbol, SignalKit::Timeframe timeframe, std::vector<SignalKit::Candle> candles,
    const SignalKit::StrategyConfig& config) const {
    static constexpr SnapshotProfile profile{true, minimumWindow, maximumWindow};
    return assembleSnapshots(symbol, timeframe, std::move(candles), config, calendar_, profile);
}

} // namespace LiveSimStudioKit
