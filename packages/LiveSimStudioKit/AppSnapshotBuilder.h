// Turns one symbol's candle history into one market snapshot per candle: the
// builder of historical and recorded runs and of the parameter search. The
// candles must be in ascending time order; the builder does not sort them.
//
// Every value of a snapshot comes from its own bar and the bars before it, so
// a replay never sees a later price:
// - the opening range (9:30 to 10:00 New York) holds the range's bars seen so
//   far and is final once the range has ended; before its first bar it is the
//   day's range so far;
// - the previous day's high and low are those of the previous trading day's
//   bars (MarketCalendar), absent when the input has none of them;
// - indicator series run forward only (IndicatorSeries.h).
//
// Each snapshot's candle series ends with its own bar and holds the bars
// before it up to a window of min(max(count, 400), 2000). The windows are
// views of one shared storage (CandleSeries::slice), so the memory of a
// history's snapshots grows with its bars, not with bars times the window.
//
// An immutable value: every call is independent, and one builder may serve
// several threads.
#pragma once

#include "LiveSimKit/engine/SnapshotBuilder.h"
#include "LiveSimStudioKit/MarketCalendar.h"

namespace LiveSimStudioKit {

class AppSnapshotBuilder final : public LiveSimKit::SnapshotBuilder {
public:
    static constexpr int openingRangeMinutes = 30;
    static constexpr std::size_t minimumWindow = 400;
    static constexpr std::size_t maximumWindow = 2000;

    explicit AppSnapshotBuilder(MarketCalendar calendar = MarketCalendar()) : calendar_(calendar) {}

    std::vector<SignalKit::MarketStateSnapshot> buildSnapshot(const std::string& symbol,
                                                              SignalKit::Timeframe timeframe,
                                                              std::vector<SignalKit::Candle> candles,
                                                              const SignalKit::StrategyConfig& config) const override;

    const MarketCalendar& calendar() const { return calendar_; }

    // Whether the two configurations make the same snapshots of the same
    // candles: of a configuration, the builder reads only the breakout
    // volume lookback.
    static bool buildsAlike(const SignalKit::StrategyConfig& a, const SignalKit::StrategyConfig& b) {
        return a.breakoutAcceptance.volumeLookbackMinutes == b.breakoutAcceptance.volumeLookbackMinutes;
    }

private:
    MarketCalendar calendar_;
};

} // namespace LiveSimStudioKit
