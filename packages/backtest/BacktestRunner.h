// Replays a finished intraday bar series through an ordered list of signal
// engines, holding at most one simulated position in the underlying at a
// time, managed by a stop, a first target and a time stop.
//
// On each bar without a position the regime tracker advances and the engines
// are asked in order; the first confirmed signal the regime gate lets through
// opens a position at the next bar's fill (open, or the midpoint of open and
// close), with basis-point slippage against the trade, the signal's stop (its
// price when the signal has one, else derived from its stop model), the first
// target, and a size of equity × risk fraction ÷ the distance from the fill to
// the stop (equity compounds), never more than the equity buys at the fill:
// the account trades its cash, without margin, and a trade sized down to that
// says so. An open position is tested from the bar
// after its entry bar: stop first, then target, then time; the exit fills at
// the next bar (or the last), and a position still open after the last bar
// is valued at the last bar as end of data (it stays open, outside the
// closed-trade figures). Stop and target prices are never used as fills.
//
// Both strategies trade intraday, so a session (a New York trading day) ends
// every position: one still open when the bar before its session's last bar
// has closed leaves at the last bar's fill as a session close. A signal on a
// session's last bar, or whose fill would be that bar, opens nothing: no fill
// is ever taken across the gap to the next session.
//
// Unusable input gives a run without trades: no candles, a snapshot count
// that differs from the candle count, or a candle price that is not a finite
// number (which would otherwise spread not-a-number through equity and every
// metric). runChecked says which, in a sentence, and also refuses candles out
// of time order.
//
// Pure computation on the caller's thread: ids come from the injected source
// and "now" (the dates of a run without candles) from the injected clock.
#pragma once

#include "backtest/BacktestRun.h"
#include "backtest/BacktestSeries.h"
#include "platform/Clock/TimeSource.h"
#include "signals/engines/SignalEngine.h"
#include "signals/regime/RegimeTracker.h"

#include <tl/expected.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BacktestKit {

struct BacktestInputError {
    std::string message;
    bool operator==(const BacktestInputError&) const = default;
};

class BacktestRunner {
public:
    using Engines = std::vector<std::shared_ptr<const SignalKit::SignalEngine>>;
    using Regime = SignalKit::MarketRegime;
    using RegimeTracker = SignalKit::RegimeTracker;

    explicit BacktestRunner(Engines engines, std::shared_ptr<SignalKit::UuidSource> ids = nullptr,
                            const Clock::TimeSource* clock = nullptr);

    const Engines& engines() const { return engines_; }

    BacktestRun run(const BacktestSeries& series, const SignalKit::StrategyConfig& config) const;

    // As run, but unusable input is an error naming the problem.
    tl::expected<BacktestRun, BacktestInputError> runChecked(const BacktestSeries& series,
                                                             const SignalKit::StrategyConfig& config) const;

    // Why the series cannot be replayed; empty when it can.
    static std::optional<BacktestInputError> validate(const BacktestSeries& series);

    // The stop a signal is traded with when its fill's raw price is
    // rawEntry: the signal's own stop price, or (for a signal without one)
    // the price its stop model gives on its snapshot. Nothing for a stop
    // price that is not a finite number.
    static std::optional<double> tradedStopPrice(const SignalKit::TradeSignal& signal,
                                                 const SignalKit::MarketStateSnapshot& snapshot, double rawEntry);

    struct PositionSize {
        double quantity = 0;
        // The risk budget would have bought more than the equity pays for.
        bool cappedByBuyingPower = false;
    };
    // Units to hold: equity × riskFraction ÷ |entryPrice − stopPrice|, at most
    // equity ÷ entryPrice.
    static PositionSize positionSize(double equity, double riskFraction, double entryPrice, double stopPrice);

    static Regime classifyRegime(const SignalKit::MarketStateSnapshot& snapshot,
                                 const SignalKit::RegimeRoutingConfig& config) {
        return SignalKit::classifyRegime(snapshot, config);
    }
    static Regime updateRegime(RegimeTracker& tracker, const SignalKit::MarketStateSnapshot& snapshot,
                               const SignalKit::RegimeRoutingConfig& config) {
        return tracker.update(snapshot, config);
    }

private:
    BacktestRun emptyRun(const BacktestSeries& series, const SignalKit::StrategyConfig& config) const;

    Engines engines_;
    std::shared_ptr<SignalKit::UuidSource> ids_;
    const Clock::TimeSource* clock_;
};

} // namespace BacktestKit
