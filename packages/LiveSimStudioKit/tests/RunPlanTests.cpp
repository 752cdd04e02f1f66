/*
 * Checks how the studio's inputs and a list of presets become a run plan, and how that plan feeds
 * sessions, replay requests and the context of a historical run. The first selected id decides the
 * base configuration, and each selected preset that is found adds a snapshot and an override.
 * Hashes are taken from the configurations after the inputs have changed them. The tests pick
 * presets by their place in the built-in list, so reordering it affects them.
 */
#include "LiveSimKit/engine/ConfigHasher.h"
#include "LiveSimStudioKit/PresetCatalog.h"
#include "LiveSimStudioKit/StudioRunPlan.h"

#include <gtest/gtest.h>

using namespace LiveSimStudioKit;

namespace {

std::vector<LiveSimKit::StrategyPreset> catalogue() {
    // A new source on each call, so the presets get the same ids every time.
    SignalKit::SequentialUuidSource ids;
    return builtInPresets(std::nullopt, ids);
}

} // namespace

TEST(RunPlanTests, ThePathClearanceSwitchReachesEveryConfigurationAndItsHash) {
    const auto presets = catalogue();
    StudioInputs inputs;
    // The first of the two, presets[1], supplies the base configuration.
    inputs.selectedPresetIDs = {presets[1].id, presets[4].id};
    inputs.enablePathClearanceStagePatch = true;
    const auto plan = planRun(inputs, presets);
    EXPECT_TRUE(plan.baseConfig.meanReversion.pathClearance.enabled);
    ASSERT_EQ(plan.presetSnapshots.size(), 2u);
    for (const auto& snapshot : plan.presetSnapshots) {
        EXPECT_TRUE(snapshot.config.meanReversion.pathClearance.enabled);
        EXPECT_EQ(snapshot.configHash, LiveSimKit::ConfigHasher::hash(snapshot.config));
    }
    EXPECT_EQ(plan.configHash, LiveSimKit::ConfigHasher::hash(plan.baseConfig));
    // Holds as long as the built-in preset itself has the switch off.
    EXPECT_NE(plan.configHash, LiveSimKit::ConfigHasher::hash(presets[1].config));
    EXPECT_TRUE(plan.presetConfigOverrides.at(presets[4].id.toString()).meanReversion.pathClearance.enabled);

    // Switched off, the stored configuration passes through unchanged.
    inputs.enablePathClearanceStagePatch = false;
    EXPECT_EQ(planRun(inputs, presets).baseConfig, presets[1].config);
}

TEST(RunPlanTests, PresetsMissingFromTheStoreAreCarriedButNotConfigured) {
    const auto presets = catalogue();
    StudioInputs inputs;
    SignalKit::Uuid gone;
    // One byte set is enough for an id that no built-in preset has.
    gone.bytes[0] = 0xAB;
    // The unknown id comes first on purpose, so the base falls back to the default and not to the
    // next preset that is found.
    inputs.selectedPresetIDs = {gone, presets[2].id};
    inputs.startingCapital = 50000;
    const auto plan = planRun(inputs, presets);
    EXPECT_EQ(plan.presetIDs.size(), 2u);
    EXPECT_EQ(plan.baseConfig, SignalKit::StrategyConfig::defaultMVP()); // the first id names no preset
    EXPECT_EQ(plan.presetConfigOverrides.size(), 1u);
    ASSERT_EQ(plan.presetSnapshots.size(), 1u);
    EXPECT_EQ(plan.presetSnapshots[0].name, "V10.3 Volume");

    const auto session = makeSession(LiveSimKit::LiveSimMode::historical, gone, {}, inputs, plan,
                                     makeReplayRequest(LiveSimKit::MarketReplayMode::historical, inputs, {}, {}));
    const auto context = makeHistoricalRunContext(session, inputs, plan, {}, {});
    // Ids are kept for both, names for the one that was found, so the two lists can't be matched
    // by index.
    EXPECT_EQ(context.selectedPresetIDs.size(), 2u);
    EXPECT_EQ(context.selectedPresetNames, (std::vector<std::string>{"V10.3 Volume"}));
    EXPECT_EQ(context.configHash, plan.configHash);
    EXPECT_EQ(session.risk.accountEquity, Coding::Decimal::fromInt64(50000));
}

TEST(RunPlanTests, SessionsAndRequestsByMode) {
    const auto presets = catalogue();
    StudioInputs inputs;
    inputs.selectedPresetIDs = {presets[0].id};
    inputs.maxTrades = 4;
    // A speed of 0 means that the replay advances step by step.
    inputs.replaySpeed = 0;
    const auto plan = planRun(inputs, presets);
    const auto request = makeReplayRequest(LiveSimKit::MarketReplayMode::recorded, inputs, {}, {});
    EXPECT_TRUE(request.stepMode);
    inputs.replaySpeed = 2;
    EXPECT_FALSE(makeReplayRequest(LiveSimKit::MarketReplayMode::historical, inputs, {}, {}).stepMode);

    const auto forward = makeSession(LiveSimKit::LiveSimMode::forward, {}, {}, inputs, plan, std::nullopt);
    EXPECT_FALSE(forward.replayRequest);
    // The plan does have a hash, but a forward session without a replay request leaves it out,
    // along with the data window.
    EXPECT_FALSE(forward.configHash);
    EXPECT_FALSE(forward.dataWindowStart);
    EXPECT_EQ(forward.maxTrades, 4);
    EXPECT_EQ(forward.presetConfigOverrides->size(), 1u);

    StudioInputs none;
    const auto empty = planRun(none, presets);
    // With nothing selected the overrides are absent, not an empty map.
    EXPECT_FALSE(makeSession(LiveSimKit::LiveSimMode::forward, {}, {}, none, empty, std::nullopt).presetConfigOverrides);
}
