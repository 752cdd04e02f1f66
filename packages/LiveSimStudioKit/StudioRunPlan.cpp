#include "LiveSimStudioKit/StudioRunPlan.h"

#include "LiveSimKit/engine/ConfigHasher.h"

namespace LiveSimStudioKit {

const LiveSimKit::StrategyPreset* findPreset(const std::vector<LiveSimKit::StrategyPreset>& presets,
                                             const SignalKit::Uuid& id) {
    for (const auto& preset : presets) {
        if (preset.id == id) {
            return &preset;
        }
    }
    return nullptr;
}

std::string presetShownName(const LiveSimKit::StrategyPreset& preset,
                            const std::optional<AppliedConfiguration>& applied) {
    if (applied && applied->presetID == preset.id) {
        return preset.name + " + applied combination";
    }
    return preset.name;
}

std::optional<std::string> appliedConfigurationText(const LiveSimKit::StrategyPreset& preset,
                                                    const std::optional<AppliedConfiguration>& applied) {
    if (!applied || applied->presetID != preset.id) {
        return std::nullopt;
    }
    return "Runs " + preset.name + " with the applied combination: " + applied->settings;
}

StudioRunPlan planRun(const StudioInputs& inputs, const std::vector<LiveSimKit::StrategyPreset>& storePresets,
                      const std::optional<AppliedConfiguration>& applied) {
    StudioRunPlan plan;
    plan.presetIDs = inputs.selectedPresetIDs;
    const auto configOf = [&](const LiveSimKit::StrategyPreset& preset) {
        if (applied && applied->presetID == preset.id) {
            return applied->config;
        }
        return withPathClearanceSwitch(preset.config, inputs.enablePathClearanceStagePatch);
    };
    const LiveSimKit::StrategyPreset* first =
        plan.presetIDs.empty() ? nullptr : findPreset(storePresets, plan.presetIDs.front());
    plan.baseConfig = first ? configOf(*first)
                            : withPathClearanceSwitch(SignalKit::StrategyConfig::defaultMVP(),
                                                      inputs.enablePathClearanceStagePatch);
    plan.configHash = LiveSimKit::ConfigHasher::hash(plan.baseConfig);
    for (const auto& id : plan.presetIDs) {
        const auto* preset = findPreset(storePresets, id);
        if (preset == nullptr) {
            continue;
        }
        auto config = configOf(*preset);
        plan.presetConfigOverrides[id.toString()] = config;
        const auto hash = LiveSimKit::ConfigHasher::hash(config);
        plan.presetSnapshots.push_back(HistoricalRunPresetSnapshot{preset->id, preset->name, std::move(config), hash});
    }
    plan.risk = makeRiskSettings(plan.baseConfig.risk, inputs);
    return plan;
}

LiveSimKit::SimExecutionModel studioExecutionModel() {
    LiveSimKit::SimExecutionModel model;
    model.entryFill = LiveSimKit::EntryFillRule::nextBarOpen;
    model.exitFill = LiveSimKit::ExitFillRule::nextBarOpen;
    model.slippage = LiveSimKit::SlippageModel::bps(1);
    model.commissionPerContract = 0.65;
    return model;
}

LiveSimKit::MarketReplayRequest makeReplayRequest(LiveSimKit::MarketReplayMode mode, const StudioInputs& inputs,
                                                  Clock::Instant start, Clock::Instant end) {
    LiveSimKit::MarketReplayRequest request;
    request.mode = mode;
    request.symbols = {inputs.selectedSymbol};
    request.timeframe = inputs.timeframe;
    request.startDate = start;
    request.endDate = end;
    request.includePremarket = false;
    request.includeAfterHours = false;
    request.speed = inputs.replaySpeed;
    request.stepMode = inputs.replaySpeed == 0;
    return request;
}

LiveSimKit::LiveSimSession makeSession(LiveSimKit::LiveSimMode mode, const SignalKit::Uuid& id, Clock::Instant createdAt,
                                       const StudioInputs& inputs, const StudioRunPlan& plan,
                                       const std::optional<LiveSimKit::MarketReplayRequest>& request) {
    LiveSimKit::LiveSimSession session;
    session.id = id;
    session.createdAt = createdAt;
    session.mode = mode;
    session.status = LiveSimKit::LiveSimStatus::idle;
    session.symbols = {inputs.selectedSymbol};
    session.timeframe = inputs.timeframe;
    session.presetIDs = plan.presetIDs;
    if (!plan.presetConfigOverrides.empty()) {
        session.presetConfigOverrides = plan.presetConfigOverrides;
    }
    session.execution = studioExecutionModel();
    session.risk = plan.risk;
    session.maxTrades = inputs.maxTrades;
    if (request) {
        session.replayRequest = request;
        session.configHash = plan.configHash;
        session.dataWindowStart = request->startDate;
        session.dataWindowEnd = request->endDate;
    }
    return session;
}

HistoricalRunContext makeHistoricalRunContext(const LiveSimKit::LiveSimSession& session, const StudioInputs& inputs,
                                              const StudioRunPlan& plan, Clock::Instant effectiveStart,
                                              Clock::Instant effectiveEnd) {
    HistoricalRunContext context;
    context.sessionID = session.id;
    context.requestedStart = inputs.historicalStartDate;
    context.requestedEnd = inputs.historicalEndDate;
    context.effectiveStart = effectiveStart;
    context.effectiveEnd = effectiveEnd;
    context.symbol = inputs.selectedSymbol;
    context.timeframe = inputs.timeframe;
    context.replaySpeed = inputs.replaySpeed;
    context.startingCapital = inputs.startingCapital;
    context.riskPerTrade = inputs.riskPerTrade;
    context.minContracts = inputs.minContracts;
    context.maxContracts = inputs.maxContracts;
    context.maxTrades = inputs.maxTrades;
    context.selectedPresetIDs = plan.presetIDs;
    for (const auto& snapshot : plan.presetSnapshots) {
        context.selectedPresetNames.push_back(snapshot.name);
    }
    context.tierBOptimizationDepthRawValue = std::string(toString(inputs.tierBOptimizationDepth));
    context.signalVariantRawValue = "breakoutAcceptance,meanReversion";
    context.includePremarket = false;
    context.includeAfterHours = false;
    context.warmupBars = 200;
    context.configHash = session.configHash;
    context.presets = plan.presetSnapshots;
    return context;
}

} // namespace LiveSimStudioKit
