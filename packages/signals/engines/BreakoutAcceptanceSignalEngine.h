// Proposes a trade in the direction of price relative to VWAP when price has
// broken a key level of the day (prior-day or opening-range high or low, or a
// low-volume node), has closed beyond it for holdCandlesRequired bars, trades
// on accelerating volume, and has made an orderly pullback whose depth lies in
// the Fibonacci window without closing back across VWAP. Targets are
// multiples of the distance from the close to VWAP; the stop is VWAP.
//
// A signal the engine would have given on the previous bar (judged with the
// current bar's indicator values) is withdrawn, same id, state invalidated and
// "VWAP invalidation" appended, as soon as the current bar closes on the wrong
// side of VWAP. Every step reads the snapshot's series through views; nothing
// is copied.
#pragma once

#include "signals/engines/SignalEngine.h"
#include "signals/market/KeyLevel.h"
#include "signals/market/SnapshotView.h"

#include <cstddef>
#include <optional>
#include <span>

namespace SignalKit {

class BreakoutAcceptanceSignalEngine final : public SignalEngine {
public:
    explicit BreakoutAcceptanceSignalEngine(std::shared_ptr<UuidSource> ids = nullptr)
        : SignalEngine(std::move(ids)) {}

    StrategyType strategyType() const override { return strategyType_; }
    std::optional<TradeSignal> evaluate(const MarketStateSnapshot& snapshot,
                                        const StrategyConfig& config) const override;

    // The steps of one bar's verdict, each a pure function of its arguments.
    std::optional<TradeSignal> evaluateBar(const SnapshotView& bar, const StrategyConfig& config) const;
    static std::optional<KeyLevel> selectKeyLevel(TradeSide side, const SnapshotView& bar, KeyLevelSet allowed);
    static std::optional<double> nearestLVN(TradeSide side, const ValueArea& valueArea, double close);
    static std::optional<std::size_t> lastCrossIndex(std::span<const Candle> candles, TradeSide side, double level);
    static std::optional<double> pullbackRatio(std::span<const Candle> candles, std::size_t breakIndex,
                                               TradeSide side, const std::optional<ValueArea>& valueArea,
                                               bool rejectReturnIntoValue, double level, double vwap,
                                               double pullbackFibMin, double pullbackFibMax);

private:
    // The verdict without an id: the id is drawn only for a signal that is
    // returned, so a discarded previous-bar verdict uses none.
    static std::optional<TradeSignal> judgeBar(const SnapshotView& bar, const StrategyConfig& config);

    StrategyType strategyType_ = StrategyType::breakoutAcceptance;
};

} // namespace SignalKit
