// What a studio run is made of, worked out from the studio's inputs and the
// preset store: the presets in their display order, the run's base
// configuration (the first selected preset's, else the default), the
// per-preset configurations the session carries, the session's risk settings
// and configuration hash, and, for a historical run, the record of what it
// was asked and given.
//
// The path-clearance switch, when on, turns the mean-reversion path-clearance
// stage on in the base configuration, in every preset configuration and in
// every preset snapshot; when off each keeps its own setting. Hashes are
// taken of the configurations as run.
//
// A configuration taken over from the parameter optimizer stands in for its
// preset's stored one, exactly as the search ran it (the path-clearance
// switch was applied before the search, and the combination written over it
// decides the stage), so a run reproduces the search's trades.
#pragma once

#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/MarketReplayRequest.h"
#include "LiveSimKit/engine/StrategyPreset.h"
#include "LiveSimStudioKit/HistoricalRunContext.h"
#include "LiveSimStudioKit/StudioInputs.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

struct StudioRunPlan {
    // The selected ids, in display order, whether the store holds them or not.
    std::vector<SignalKit::Uuid> presetIDs;
    SignalKit::StrategyConfig baseConfig;
    std::string configHash;
    // Keyed by the preset id's upper-case text; only presets the store holds.
    std::map<std::string, SignalKit::StrategyConfig> presetConfigOverrides;
    std::vector<HistoricalRunPresetSnapshot> presetSnapshots;
    SignalKit::RiskConfig risk;
};

// The configuration a search ran for a preset, as the studio took it over,
// and the settings of the combination written over the preset's own
// ("Risk: 1.0% | RR: 1.0/2.0 | ATR: 1.0x | Hold: 1").
struct AppliedConfiguration {
    SignalKit::Uuid presetID;
    SignalKit::StrategyConfig config;
    std::string settings;

    bool operator==(const AppliedConfiguration&) const = default;
};

// How the studio names a preset: its own name, or, while a search's
// combination stands in for its stored configuration, "V12 RECLAIM + applied
// combination", since the run no longer runs the preset as stored.
std::string presetShownName(const LiveSimKit::StrategyPreset& preset,
                            const std::optional<AppliedConfiguration>& applied);
// "Runs V12 RECLAIM with the applied combination: Risk: 1.0% | RR: 1.0/2.0 |
// ATR: 1.0x | Hold: 1"; none unless the combination stands in for it.
std::optional<std::string> appliedConfigurationText(const LiveSimKit::StrategyPreset& preset,
                                                    const std::optional<AppliedConfiguration>& applied);

// The stored preset with an id; none when the list lacks it.
const LiveSimKit::StrategyPreset* findPreset(const std::vector<LiveSimKit::StrategyPreset>& presets,
                                             const SignalKit::Uuid& id);

StudioRunPlan planRun(const StudioInputs& inputs, const std::vector<LiveSimKit::StrategyPreset>& storePresets,
                      const std::optional<AppliedConfiguration>& applied = std::nullopt);

// Next-bar-open fills in and out, 1 basis point of slippage, 0.65 per contract.
LiveSimKit::SimExecutionModel studioExecutionModel();

// The replay request of a historical or recorded run over [start, end]; step
// mode exactly when the replay speed is 0.
LiveSimKit::MarketReplayRequest makeReplayRequest(LiveSimKit::MarketReplayMode mode, const StudioInputs& inputs,
                                                  Clock::Instant start, Clock::Instant end);

// A new idle session of a mode. Replaying modes carry their request, the
// configuration hash and the data window; a forward session none of them.
LiveSimKit::LiveSimSession makeSession(LiveSimKit::LiveSimMode mode, const SignalKit::Uuid& id, Clock::Instant createdAt,
                                       const StudioInputs& inputs, const StudioRunPlan& plan,
                                       const std::optional<LiveSimKit::MarketReplayRequest>& request);

HistoricalRunContext makeHistoricalRunContext(const LiveSimKit::LiveSimSession& session, const StudioInputs& inputs,
                                              const StudioRunPlan& plan, Clock::Instant effectiveStart,
                                              Clock::Instant effectiveEnd);

} // namespace LiveSimStudioKit
