// The inputs of the studio's next simulation, as one value: what the user
// chose (mode, speed, range, sizing, symbol, timeframe, presets, recorded
// session, tier-B depth, path-clearance switch). The state holder keeps them;
// the preferences record saves and restores them; runs read them.
//
// The selected presets are kept in the presets' display order, so "the first
// selected preset" (the sizing defaults, the base configuration of a run and
// its hash, the focus) is the same from run to run and launch to launch.
#pragma once

#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/StrategyPreset.h"
#include "LiveSimStudioKit/TierBOptimizationBundle.h"
#include "options-data/Uuid.h"
#include "signals/config/RiskConfig.h"
#include "signals/market/Timeframe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

struct StudioInputs {
    LiveSimKit::LiveSimMode mode = LiveSimKit::LiveSimMode::forward;
    // 0 is step mode.
    double replaySpeed = 1.0;
    Clock::Instant historicalStartDate{};
    Clock::Instant historicalEndDate{};
    double startingCapital = 100000;
    // Percent of capital: 0.5 is half a per cent.
    double riskPerTrade = 0.5;
    std::int64_t minContracts = 1;
    std::int64_t maxContracts = 10;
    std::optional<std::int64_t> maxTrades;
    std::string selectedSymbol = "SPY";
    SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
    std::vector<SignalKit::Uuid> selectedPresetIDs;
    std::optional<OptionsDataKit::Uuid> selectedRecordedSessionID;
    TierBOptimizationDepth tierBOptimizationDepth = TierBOptimizationDepth::standard;
    bool enablePathClearanceStagePatch = false;

    bool operator==(const StudioInputs&) const = default;
};

// The ids among `ids` that name one of `presets`, in the presets' order,
// each once.
std::vector<SignalKit::Uuid> inDisplayOrder(const std::vector<SignalKit::Uuid>& ids,
                                            const std::vector<LiveSimKit::StrategyPreset>& presets);

// The ids of the presets named by `names`, ignoring letter case, in the order
// of the names; a name without a preset is skipped. Of two presets whose names
// differ only in case the first listed is taken.
std::vector<SignalKit::Uuid> presetIDsMatchingNames(const std::vector<std::string>& names,
                                                    const std::vector<LiveSimKit::StrategyPreset>& presets);

// The risk settings of a new session: equity, risk fraction (percent ÷ 100)
// and both contract limits from the inputs, the reward-to-risk targets from
// the template.
SignalKit::RiskConfig makeRiskSettings(const SignalKit::RiskConfig& templateRisk, const StudioInputs& inputs);

// The sizing a preset brings when it becomes the first selected: equity, risk
// (fraction × 100), the contract limits it sets, and its timeframe.
StudioInputs withPresetDefaults(StudioInputs inputs, const LiveSimKit::StrategyPreset& preset);

// A configuration with the path-clearance switch applied: on turns the
// stage on, off leaves the preset's own setting.
SignalKit::StrategyConfig withPathClearanceSwitch(SignalKit::StrategyConfig config, bool enabled);

} // namespace LiveSimStudioKit
