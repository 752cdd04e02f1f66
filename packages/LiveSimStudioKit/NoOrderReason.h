// Why a run's signals placed no order, told from the run's events: how many
// signals stayed candidates or were invalidated, and how many confirmed ones
// each entry gate blocked, by the gate's own text ("Regime gate blocked Mean
// Reversion SHORT in trend-up."), or the session's last bar skipped.
//
// The tally takes the events in stream order, each in constant time; the text
// is built from the tally alone, so the status line can say it on every bar.
#pragma once

#include "LiveSimKit/engine/SimEvent.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace LiveSimStudioKit {

struct NoOrderTally {
    std::int64_t signalCount = 0;
    std::int64_t unconfirmed = 0;
    std::int64_t orderCount = 0;
    // What the regime gate blocked ("Mean Reversion SHORT in trend-up"), and
    // how often.
    std::map<std::string, std::int64_t> regimeBlocks;
    std::int64_t openPositionBlocks = 0;
    // The trade limit's text ("Trade limit reached (5 trades)"), and how often.
    std::map<std::string, std::int64_t> tradeLimitBlocks;
    std::int64_t lastBarSkips = 0;

    void apply(const LiveSimKit::SimEvent& event);
    bool operator==(const NoOrderTally&) const = default;
};

NoOrderTally tallyNoOrderReasons(std::span<const LiveSimKit::SimEvent> events);

// "No order: the regime gate blocked all 11 signals (Mean Reversion SHORT in
// trend-up)". Absent when an order was placed or no signal came.
std::optional<std::string> noOrderReasonText(const NoOrderTally& tally);

} // namespace LiveSimStudioKit
