// The outcome of one path-clearance A/B evaluation: the studio's historical
// configuration run twice for one preset, with the mean-reversion
// path-clearance stage off ("Baseline") and on ("Treatment"), and the counts
// gathered from each run's events.
#pragma once

#include "platform/Clock/Instant.h"
#include "signals/market/Timeframe.h"

#include <cstdint>
#include <string>

namespace LiveSimStudioKit {

struct PathClearanceABVariantResult {
    std::string label;
    std::string configHash;
    bool pathClearanceEnabled = false;
    std::int64_t totalSignals = 0;
    std::int64_t meanReversionSignals = 0;
    std::int64_t pathClearanceAdjustedSignals = 0;
    std::int64_t meanReversionRegimeBlockedSignals = 0;
    std::int64_t meanReversionOpenPositionBlockedSignals = 0;
    std::int64_t meanReversionOrdersPlaced = 0;
    std::int64_t meanReversionFills = 0;
    std::int64_t pathClearanceAdjustedOrdersPlaced = 0;
    std::int64_t pathClearanceAdjustedFills = 0;
    std::int64_t pathClearanceAdjustedClosedTrades = 0;
    std::int64_t meanReversionClosedTrades = 0;
    std::int64_t totalTrades = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    double winRate = 0;
    double totalPnL = 0;
    double profitFactor = 0;
};

struct PathClearanceABResult {
    Clock::Instant executedAt{};
    std::string presetName;
    std::string symbol;
    SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
    Clock::Instant startDate{};
    Clock::Instant endDate{};
    PathClearanceABVariantResult baseline;
    PathClearanceABVariantResult treatment;
};

} // namespace LiveSimStudioKit
