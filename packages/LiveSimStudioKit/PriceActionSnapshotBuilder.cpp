/*
 * Adapts the shared snapshot assembly to the SnapshotBuilder interface: buildSnapshot passes its
 * arguments on with the builder's calendar and a fixed profile.
 */
#include "LiveSimStudioKit/PriceActionSnapshotBuilder.h"

#include "LiveSimStudioKit/SnapshotAssembly.h"

namespace LiveSimStudioKit {

const PriceActionSnapshotBuilder& PriceActionSnapshotBuilder::shared() {
    static const PriceActionSnapshotBuilder builder;
    return builder;
}

std::vector<SignalKit::MarketStateSnapshot> PriceActionSnapshotBuilder::buildSnapshot(
    const std::string& symbol, SignalKit::Timeframe timeframe, std::vector<SignalKit::Candle> candles,
    const SignalKit::StrategyConfig& config) const {
    // Equal minimum and maximum pin the window to candleWindow, however many candles come in.
    static constexpr SnapshotProfile profile{false, candleWindow, candleWindow};
    return assembleSnapshots(symbol, timeframe, std::move(candles), config, calendar_, profile);
}

} // namespace LiveSimStudioKit
