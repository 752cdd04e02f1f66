// The market-regime gate of the regime-routing settings, shared by the bar
// back-test (one tracker per run) and the live simulation (one per symbol).
//
// A bar is classified raw as trend-up (VWAP slope above the threshold, and,
// where required, close above VWAP and EMA 20 above EMA 50), trend-down (the
// mirror image) or range; every comparison is strict, so a not-a-number
// value gives range, and an absent EMA counts as the close. A tracker
// confirms a change once the new class has been seen trendConfirmationBars
// times in a row (at once for 1 or less). The gate then blocks a
// mean-reversion or breakout signal that runs against the confirmed trend,
// unless the settings allow that combination. With the gate disabled every
// bar is range, nothing is blocked and the tracker is not touched.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "signals/config/RegimeRoutingConfig.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/signal/SignalEnumerations.h"

#include <cstdint>
#include <optional>

namespace SignalKit {

enum class MarketRegime { trendUp, trendDown, range };

constexpr auto codingEnumeration(MarketRegime) {
    return Coding::stringEnumeration<MarketRegime>(
        "MarketRegime",
        {{MarketRegime::trendUp, "trendUp"}, {MarketRegime::trendDown, "trendDown"}, {MarketRegime::range, "range"}});
}

// The raw class of one snapshot, from the last candle of its own series.
MarketRegime classifyRegime(const MarketStateSnapshot& snapshot, const RegimeRoutingConfig& config);

// False when the gate blocks a signal of this strategy and side in `regime`.
bool regimeAllows(const RegimeRoutingConfig& config, MarketRegime regime, StrategyType strategy, TradeSide side);

struct RegimeTracker {
    MarketRegime confirmed = MarketRegime::range;
    std::int32_t upStreak = 0;
    std::int32_t downStreak = 0;
    std::int32_t rangeStreak = 0;
    // The timestamp of the last snapshot counted by updateOnce.
    std::optional<Clock::Instant> lastCounted;

    // Counts the snapshot and answers the confirmed regime (range, untouched,
    // when the gate is disabled).
    MarketRegime update(const MarketStateSnapshot& snapshot, const RegimeRoutingConfig& config);

    // As update, but a snapshot with the same timestamp as the last one
    // counted here answers the confirmed regime without counting again (the
    // live simulation may see one bar more than once).
    MarketRegime updateOnce(const MarketStateSnapshot& snapshot, const RegimeRoutingConfig& config);

    bool operator==(const RegimeTracker&) const = default;
};

} // namespace SignalKit
