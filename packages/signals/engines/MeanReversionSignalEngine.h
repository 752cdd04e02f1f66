// Proposes a trade back toward a mean (VWAP, EMA 20 or EMA 50) when the last
// bar has stretched away from it by at least extensionATRMultiplier ATRs,
// optionally only outside the value area, only on a rejection candle, and only
// after a micro-structure break back toward the mean. The first target is the
// mean, the second the far value-area edge (or the mean again); the stop lies
// stopATRMultiplier ATRs beyond the close.
//
// A signal the engine would have given on the previous bar (judged with the
// current bar's indicator values) is withdrawn, same id, state invalidated,
// when the current bar closes beyond the previous bar's extreme in the
// stretched direction. The series is read through views; nothing is copied.
#pragma once

#include "signals/engines/SignalEngine.h"
#include "signals/market/SnapshotView.h"

#include <cstdint>
#include <optional>
#include <span>

namespace SignalKit {

class MeanReversionSignalEngine final : public SignalEngine {
public:
    explicit MeanReversionSignalEngine(std::shared_ptr<UuidSource> ids = nullptr) : SignalEngine(std::move(ids)) {}

    StrategyType strategyType() const override { return StrategyType::meanReversion; }
    std::optional<TradeSignal> evaluate(const MarketStateSnapshot& snapshot,
                                        const StrategyConfig& config) const override;

    std::optional<TradeSignal> evaluateBar(const SnapshotView& bar, const StrategyConfig& config) const;

    // The last candle breaks the highest high (long) or lowest low (short) of
    // the `lookback` candles before it; false for a lookback below 1 or a
    // series shorter than lookback + 1.
    static bool microStructureBreak(std::span<const Candle> candles, TradeSide side, std::int64_t lookback);

private:
    static std::optional<TradeSignal> judgeBar(const SnapshotView& bar, const StrategyConfig& config);
};

} // namespace SignalKit
