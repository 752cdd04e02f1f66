// Turns one symbol's intraday candles into one market snapshot per candle
// for the Price Action section's live refresh and bar back-test, and for the
// live simulation's market-data stream. Candles must be in ascending time
// order without duplicates; the builder does not sort them.
//
// It shares the indicator series and the day levels of AppSnapshotBuilder
// (SnapshotAssembly.h: no snapshot sees a later bar) and differs from it in
// three points:
// - ema9, ema200, mri, tsi, tsiSignal, roc10, volRatio and bodyRatio stay
//   empty;
// - emaStackBull and emaStackBear compare EMA 20 with EMA 50 only (0 or 1);
// - each snapshot's candle series holds at most the last 50 candles, its own
//   one last, as a view of one shared storage.
// No builder fills the value area.
//
// An immutable value: every call is independent, and one builder may serve
// several threads.
#pragma once

#include "LiveSimKit/engine/SnapshotBuilder.h"
#include "LiveSimStudioKit/MarketCalendar.h"

namespace LiveSimStudioKit {

class PriceActionSnapshotBuilder final : public LiveSimKit::SnapshotBuilder {
public:
    static constexpr std::size_t candleWindow = 50;

    explicit PriceActionSnapshotBuilder(MarketCalendar calendar = MarketCalendar()) : calendar_(calendar) {}

    // The process-wide builder; its first use makes it, safely from any
    // thread.
    static const PriceActionSnapshotBuilder& shared();

    std::vector<SignalKit::MarketStateSnapshot> buildSnapshot(const std::string& symbol,
                                                              SignalKit::Timeframe timeframe,
                                                              std::vector<SignalKit::Candle> candles,
                                                              const SignalKit::StrategyConfig& config) const override;

    const MarketCalendar& calendar() const { return calendar_; }

private:
    MarketCalendar calendar_;
};

} // namespace LiveSimStudioKit
