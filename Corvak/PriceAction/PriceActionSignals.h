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
// Pure functions; they may run on any thread.
#pragma once

#include "MeanReversionCore/market/CandleList.h"
#include "MeanReversionCore/marketdata/PriceHistoryParams.h"
#include "signals/config/StrategyConfig.h"
#include "signals/engines/SignalEngine.h"
#include "signals/market/Candle.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/signal/TradeSignal.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Corvak {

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

// The minute-bar request of the live refresh and the back-test: `days` days of
// bars of the configured timeframe, extended hours included.
MeanReversionCore::PriceHistoryParams minuteBarRequest(const SignalKit::StrategyConfig& config, int days);

// The broker's bars as signal candles, in the answer's order.
std::vector<SignalKit::Candle> signalCandles(const MeanReversionCore::CandleList& list);

} // namespace Corvak
