// What the Price Action section does with a symbol's bars before anything is
// shown: which engines run (StrategySelection), the bars of the broker's price
// history as signal candles, and the signal list of a snapshot series.
//
// Signal evaluation feeds the snapshots in order to fresh engines, so every
// evaluation starts from a clean engine state, and sorts the signals by time
// with a stable sort: signals of one time keep their evaluation order (by
// snapshot, and within one snapshot in engine order, breakout before mean
// reversion). Nothing is merged or dropped.
//
// Sessions are US/Eastern trading days: a signal belongs to the New York day
// of its bar, and the live session at a moment is the trading day it falls on,
// or, on a weekend or holiday, the last trading day before it. A signal of an
// earlier session is history (the Signals tab lists it), never the live one:
// its levels (the prior day's high, the opening range) no longer hold.
//
// Pure functions; they may run on any thread.
#pragma once

#include "MeanReversionCore/market/CandleList.h"
#include "MeanReversionCore/marketdata/PriceHistoryParams.h"
#include "backtest/BacktestSeries.h"
#include "platform/Clock/Instant.h"
#include "signals/config/StrategyConfig.h"
#include "signals/engines/SignalEngine.h"
#include "signals/market/Candle.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/signal/TradeSignal.h"

#include <QString>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Corvak {

// The days of bars a back-test may cover.
inline constexpr int minBacktestDays = 1;
inline constexpr int maxBacktestDays = 10;

enum class StrategySelection { breakoutAcceptance, meanReversion, both };

inline constexpr std::array<StrategySelection, 3> allStrategySelections = {
    StrategySelection::breakoutAcceptance, StrategySelection::meanReversion, StrategySelection::both};

// The raw value stored in saved runs is the case name; an unknown one gives
// no case.
std::string_view rawValue(StrategySelection selection);
std::optional<StrategySelection> strategySelectionFromRaw(std::string_view raw);
// "Breakout", "Mean Reversion", "Both".
QString displayName(StrategySelection selection);

using SignalEngines = std::vector<std::shared_ptr<const SignalKit::SignalEngine>>;

// New engines for a selection, breakout first when both run.
SignalEngines enginesFor(StrategySelection selection);

// Every engine on every snapshot, in order, then a stable sort by time.
std::vector<SignalKit::TradeSignal> evaluateSignals(const std::vector<SignalKit::MarketStateSnapshot>& snapshots,
                                                    const SignalEngines& engines,
                                                    const SignalKit::StrategyConfig& config);

// The last confirmed signal; candidates and invalidated signals never are.
std::optional<SignalKit::TradeSignal> latestConfirmedSignal(const std::vector<SignalKit::TradeSignal>& tradeSignals);

// The trading day (New York) whose session is live at `now`: today when it
// trades, else the last trading day before it.
std::chrono::year_month_day liveSessionDay(Clock::Instant now);
// Whether a signal came in the session live at `now`.
bool isOfLiveSession(const SignalKit::TradeSignal& signal, Clock::Instant now);
// The latest confirmed signal when it is of the session live at `now`;
// nothing when the newest one belongs to an earlier session.
std::optional<SignalKit::TradeSignal> liveSignal(const std::optional<SignalKit::TradeSignal>& latest,
                                                 Clock::Instant now);

// What became of the signals of a back-test replay, counted as the runner
// meets them while it holds no position: for a run without trades that is
// every bar, so the counts say why nothing opened.
struct BacktestSignalCounts {
    std::int64_t bars = 0;
    // Signals that were not (yet) confirmed.
    std::int64_t unconfirmed = 0;
    std::int64_t confirmed = 0;
    // Confirmed, but the regime routing held them back (against the trend).
    std::int64_t heldByRegime = 0;
    // Confirmed and let through on the last bar, with no bar left to enter on.
    std::int64_t onLastBar = 0;

    bool operator==(const BacktestSignalCounts&) const = default;
};

// Replays the series through `engines` (fresh ones: they keep per-level state)
// and the regime gate on every bar, as a run that never opens a position.
BacktestSignalCounts countBacktestSignals(const BacktestKit::BacktestSeries& series, const SignalEngines& engines,
                                          const SignalKit::StrategyConfig& config);

// The minute-bar request of the live refresh and the back-test: `days` days of
// bars of the configured timeframe, extended hours included.
MeanReversionCore::PriceHistoryParams minuteBarRequest(const SignalKit::StrategyConfig& config, int days);

// The broker's bars as signal candles, in the answer's order.
std::vector<SignalKit::Candle> signalCandles(const MeanReversionCore::CandleList& list);

// The high and low of the session (New York trading day) of the latest bar.
struct SessionRange {
    Clock::Instant lastBar{};
    double high = 0;
    double low = 0;
    bool operator==(const SessionRange&) const = default;
};
// The range of the last bar's session; nothing without candles.
std::optional<SessionRange> lastSessionRange(std::span<const SignalKit::Candle> candles);

} // namespace Corvak
