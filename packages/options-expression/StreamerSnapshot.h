// The latest level-one (top-of-book) quotes the broker's streaming service
// delivers: one tick for the underlying and one per option contract, gathered
// in a StreamerSnapshot. The streaming client keeps the current snapshot and
// replaces a symbol's tick on every update; the option picker and the
// features read copies. Every field but the symbol may be absent (the update
// did not carry it). No JSON form and no equality: these are live values.
//
// The option map is ordered by symbol, so every reader visits the contracts
// in the same order.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace OptionsExpressionKit {

struct LevelOneEquityTick {
    std::string symbol;
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> last;
    std::optional<std::int64_t> totalVolume;
    // Milliseconds since the Unix epoch.
    std::optional<std::int64_t> quoteTime;
    std::optional<std::int64_t> tradeTime;
    // The broker marks a quote it holds back (an account without real-time
    // entitlements) as delayed; absent while no item said either way.
    std::optional<bool> delayed;
};

struct LevelOneOptionTick {
    std::string symbol;
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> last;
    std::optional<std::int64_t> volume;
    std::optional<std::int64_t> openInterest;
    std::optional<double> impliedVol;
    std::optional<double> strike;
    std::optional<std::int32_t> dte;
    // Negative for puts.
    std::optional<double> delta;
    std::optional<double> gamma;
    std::optional<double> theta;
    std::optional<double> vega;
    std::optional<double> mark;
    std::optional<double> underlyingPrice;
    // The broker held this quote back (see LevelOneEquityTick::delayed).
    std::optional<bool> delayed;

    // (bid + ask) / 2 when both are present and that is above 0; never the mark.
    std::optional<double> mid() const;
    // (ask - bid) / mid, a fraction, under the same condition.
    std::optional<double> spreadPct() const;
};

struct StreamerSnapshot {
    std::optional<LevelOneEquityTick> underlying;
    // Keyed by option symbol; the key and the tick's symbol are not kept equal
    // here, and readers take the symbol from the tick.
    std::map<std::string, LevelOneOptionTick> options;
};

} // namespace OptionsExpressionKit
