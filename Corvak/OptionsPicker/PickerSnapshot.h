// The options picker's quote snapshots and the texts that explain a scoring:
// a REST chain turned into the snapshot the picker engine reads (with a
// three-line chain summary), streamed quotes merged into it for the next
// scoring, the option symbols to stream nearest expiration first, and the
// diagnostics lines of a pick or of a run where nothing passed the filters.
//
// Only quotes of the analysed underlying are merged: a tick of another
// underlying (left streaming by an earlier symbol or another screen) never
// enters the snapshot, so a pick can never name another underlying.
#pragma once

#include "SchwabKit/SchwabOptionChain.h"
#include "options-expression/OptionRecommendation.h"
#include "options-expression/StreamerSnapshot.h"
#include "signals/config/StrategyConfig.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvak {

struct ChainSnapshot {
    OptionsExpressionKit::StreamerSnapshot snapshot;
    // "Chain: 12 contracts, spot=$500.00\nNil bid/zero bid: 1, nil delta: 0, nil DTE: 0\nSnapshot options: 12"
    std::string summary;
    // Contracts with a symbol, and those of them without a delta.
    long contractCount = 0;
    long nilDeltaCount = 0;
};

// The underlying tick takes the analysed symbol; its last falls back to the
// quote's mark, then to the chain's underlying price. Without a quote, a
// positive underlying price alone makes the tick. Option ticks copy the
// contracts field by field; the put map wins over the call map for a symbol
// listed in both.
ChainSnapshot buildChainSnapshot(const SchwabKit::SchwabOptionChainResponse& chain, std::string_view symbol);

// The chain's contract symbols, calls then puts; ordered by days to
// expiration (stable, a missing day count reads as 999) when asked.
std::vector<std::string> streamingSymbols(const std::optional<SchwabKit::SchwabOptionChainResponse>& chain,
                                          bool orderedByExpiry);

// Whether a broker option symbol belongs to `underlying`: its root is what
// precedes the last fifteen characters (expiry, right and strike), blanks
// trimmed. This is read on every streamed tick, so it compares in place rather
// than parsing the whole symbol.
bool isOptionOf(std::string_view optionSymbol, std::string_view underlying);
// The same, and of `side` when one is given: the right letter ("C" or "P")
// stands before the last eight characters (the strike).
bool isOptionOf(std::string_view optionSymbol, std::string_view underlying,
                std::optional<OptionsExpressionKit::PutCallSide> side);

// Takes a streamed tick's values over into the chain's tick of the same
// contract, by the one rule of OptionsExpressionKit::combineLiveQuote: a
// streamed price or volume, once present, wins, zero included; everything
// else (greeks, strike, days to expiration, open interest) stays the chain's.
void takeLiveValues(OptionsExpressionKit::LevelOneOptionTick& target,
                    const OptionsExpressionKit::LevelOneOptionTick& live);

// The snapshot the scoring loop scores: the chain snapshot with the live
// values of `underlying`'s ticks taken over (by combineLiveQuote), and live
// ticks the chain did not list added as they came. Without a chain snapshot,
// the live ticks of `underlying` alone. With a side, live ticks of the other
// side are left out: the stream is shared by every screen, and another one may
// stream the puts of a symbol whose calls are scored here.
//
// The underlying's live tick is the one streamed for `underlying` itself
// (the connection's equityTick), passed apart: the live snapshot's own
// underlying is whichever equity ticked last on the shared connection, and is
// not read. A tick of another symbol is ignored, and without one the chain's
// underlying stays.
OptionsExpressionKit::StreamerSnapshot mergeLiveQuotes(
    const std::optional<OptionsExpressionKit::StreamerSnapshot>& chainSnapshot,
    const OptionsExpressionKit::StreamerSnapshot& live,
    const std::optional<OptionsExpressionKit::LevelOneEquityTick>& liveUnderlying, std::string_view underlying,
    std::optional<OptionsExpressionKit::PutCallSide> side = std::nullopt);

// What the diagnostics gain from one scoring: "\nBest: <symbol> (score 0.83)",
// or the filters and the first three ticks when nothing passed.
std::string scoringDiagnostics(const OptionsExpressionKit::OptionRecommendation& recommendation,
                               const OptionsExpressionKit::StreamerSnapshot& snapshot,
                               const SignalKit::StrategyConfig& config);

// The log line of a pick: "Best: <symbol> score=0.83, 3 alternates".
std::string bestPickLogLine(const OptionsExpressionKit::OptionRecommendation& recommendation);

} // namespace Corvak
