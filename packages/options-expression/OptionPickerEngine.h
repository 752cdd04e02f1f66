// Picks one option contract to buy for a side from the latest streamed quotes
// of a chain, under a strategy configuration and optional constraints.
//
// A pick: the preferred days to expiry of the as-of date's weekday (from the
// DTE policy, narrowed to the constraints' range); the underlying price (last,
// else bid, else ask of the underlying tick, 0 without one); candidates from
// every option tick that has a dte and strike, a usable effective bid and ask
// (mark filling a missing or zero side), a spread within the cap, volume or
// open interest at its floor, a strike within reach of the underlying, no
// same-day expiry unless allowed, and, with constraints, |delta| and dte in
// range; then a weighted score (liquidity, flow, delta fit, DTE fit, an
// extreme-delta penalty and an in-the-money bonus), ranked by the rule of
// PickTieBreak. The result holds the best, up to three alternates, the best's
// breakdown and a rationale (with a candidate, its last line states the
// ranking rule); with no candidate the best is the "N/A" placeholder. A pick
// never fails.
//
// Weekdays are counted in the engine's zone, New York unless another is given.
// The caller puts only options of the wanted side and expirations into the
// snapshot. Stateless; callable from any thread.
#pragma once

#include "options-expression/OptionRecommendation.h"
#include "options-expression/StreamerSnapshot.h"
#include "platform/Clock/Instant.h"
#include "signals/config/StrategyConfig.h"
#include "signals/time/MarketTimeZone.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace OptionsExpressionKit {

// The preferred days to expiry of a pick: explicit values, or, when a
// constraint range had to stand in for them and holds more values than is
// sensible to list, that whole range.
struct PreferredDTEs {
    std::set<std::int32_t> values;
    std::optional<std::pair<std::int32_t, std::int32_t>> range;

    bool contains(std::int32_t dte) const {
        return values.contains(dte) || (range && range->first <= dte && dte <= range->second);
    }
    bool empty() const { return values.empty() && !range; }
    // "1, 2, 3"; a range as "lower-upper"; empty text for an empty set.
    std::string text() const;
};

// How candidates are ranked, so that a pick holds from one scoring to the
// next instead of flipping between contracts that score alike, and a quote
// that is frozen or delayed never wins over one that streams live on a cent:
// 1. the rank: the exact score in points, plus `liveQuoteLeadPoints` for a
//    quote that streams live now (not delayed), plus `heldPickMarginPoints`
//    for the contract picked last time when its quote streams live; higher
//    first. So a live quote ranks before one that is delayed or not
//    streaming unless that one scores more than the lead above it, and a
//    live pick changes only when another ranks more than the margin above it;
// 2. at an equal rank, a live quote first, then the held pick, then the
//    exact score; then visiting (symbol) order.
// Without a `streams` test every quote counts as live; without a held pick,
// nothing is held. The pick's rationale states the rule.
struct PickTieBreak {
    // Whether a symbol's quote streams live now (streaming, not delayed).
    std::function<bool(const std::string& symbol)> streams;
    std::optional<std::string> heldPick;
};

// The points a live quote leads one that is delayed or does not stream by.
inline constexpr double liveQuoteLeadPoints = 5;
// The points another contract must rank above a live held pick to replace it.
inline constexpr double heldPickMarginPoints = 3;

class OptionPickerEngine {
public:
    explicit OptionPickerEngine(SignalKit::MarketTimeZone zone = SignalKit::MarketTimeZone::newYork())
        : zone_(zone) {}

    OptionRecommendation recommend(PutCallSide side, SignalKit::RiskProfile profile, Clock::Instant asOf,
                                   const StreamerSnapshot& snapshot, const SignalKit::StrategyConfig& config,
                                   const std::optional<OptionPickerConstraints>& constraints = std::nullopt,
                                   const PickTieBreak& tieBreak = {}) const;

    // The default configuration with allow0DTE replaced, no constraints.
    OptionRecommendation recommend(PutCallSide side, SignalKit::RiskProfile profile, bool allow0DTE,
                                   Clock::Instant asOf, const StreamerSnapshot& snapshot) const;

    PreferredDTEs preferredDTEs(Clock::Instant asOf, const SignalKit::StrategyConfig& config,
                                const std::optional<OptionPickerConstraints>& constraints) const;

    const SignalKit::MarketTimeZone& zone() const { return zone_; }

private:
    SignalKit::MarketTimeZone zone_;
};

} // namespace OptionsExpressionKit
