// What a historical run was asked for and what it was given, recorded when
// the run starts and kept until the next historical run starts; the export
// of the run reads its settings from here. Plain values.
#pragma once

#include "platform/Clock/Instant.h"
#include "signals/config/StrategyConfig.h"
#include "signals/market/Timeframe.h"
#include "signals/signal/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

// One preset as it stood at the start of the run, with the configuration it
// ran (the path-clearance switch applied) and that configuration's hash.
struct HistoricalRunPresetSnapshot {
    SignalKit::Uuid id;
    std::string name;
    SignalKit::StrategyConfig config;
    std::string configHash;
};

struct HistoricalRunContext {
    SignalKit::Uuid sessionID;
    Clock::Instant requestedStart{};
    Clock::Instant requestedEnd{};
    // The open of the first and the close of the last trading day requested.
    Clock::Instant effectiveStart{};
    Clock::Instant effectiveEnd{};
    std::string symbol;
    SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
    double replaySpeed = 1;
    double startingCapital = 0;
    // Percent of capital: 0.5 is half a per cent.
    double riskPerTrade = 0;
    std::int64_t minContracts = 0;
    std::int64_t maxContracts = 0;
    std::optional<std::int64_t> maxTrades;
    // In the order the run takes them.
    std::vector<SignalKit::Uuid> selectedPresetIDs;
    // The names of `presets`, in their order.
    std::vector<std::string> selectedPresetNames;
    std::string tierBOptimizationDepthRawValue;
    std::string signalVariantRawValue;
    bool includePremarket = false;
    bool includeAfterHours = false;
    std::int64_t warmupBars = 0;
    std::optional<std::string> configHash;
    // One per selected id the preset store knows, in that order.
    std::vector<HistoricalRunPresetSnapshot> presets;
};

} // namespace LiveSimStudioKit
