// The experiment runner over real simulations of a small fixture: run order,
// progress values, cancellation between runs, and the empty cases.
#include "RuntimeFixtures.h"

#include "LiveSimKit/engine/runtime/ExperimentRunner.h"
#include "LiveSimKit/store/InMemorySessionStore.h"
#include "platform/Clock/ManualClock.h"
#include "testing/WaitUntil.h"

#include <gtest/gtest.h>

namespace LiveSimKit {
namespace {

using namespace TestSupport;

class ExperimentRunnerTest : public ::testing::Test {
protected:
    Clock::ManualClock time{newYork(4, 1, 20, 0)};
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    StrategyPreset a{SignalKit::SequentialUuidSource(100).next(), "A", {}};
    StrategyPreset b{SignalKit::SequentialUuidSource(200).next(), "B", {}};
    std::shared_ptr<InMemoryPresetStore> presets;
    std::shared_ptr<LiveSimService> service;
    // (window start, signal interval) of every source the factory made.
    std::vector<std::pair<Clock::Instant, int>> made;
    SimStream<bool> gate;
    std::unique_ptr<ExperimentRunner> runner;

    void SetUp() override {
        a.config.breakoutAcceptance.holdCandlesRequired = 2;
        b.config.breakoutAcceptance.holdCandlesRequired = 7;
        presets = std::make_shared<InMemoryPresetStore>(std::vector{a, b});
        auto bars = minuteBars(newYork(4, 1, 10, 0), 20, 100, {0.5, -0.3});
        const auto day2 = minuteBars(newYork(4, 2, 10, 0), 20, 100, {-0.4, 0.2});
        bars.insert(bars.end(), day2.begin(), day2.end());
        provider->bars["SPY"] = bars;
        service = std::make_shared<LiveSimService>(
            nullptr, LiveSimService::Engines{std::make_shared<EveryNthMinuteEngine>()}, presets,
            std::make_shared<InMemorySessionStore>(), nullptr, nullptr, nullptr, &time);
        DataSourceFactory factory = [this](MarketReplayRequest request,
                                           SignalKit::StrategyConfig config) -> QCoro::Task<std::shared_ptr<MarketDataSource>> {
            made.emplace_back(*request.startDate, config.breakoutAcceptance.holdCandlesRequired);
            if (gate) {
                auto wait = gate;
                const auto opened = co_await wait->next();
                static_cast<void>(opened);
            }
            co_return std::make_shared<HistoricalMarketDataSource>(provider, std::make_shared<TestSnapshotBuilder>(),
                                                                   std::make_shared<InstantReplayClock>(), config);
        };
        runner = std::make_unique<ExperimentRunner>(service, factory, presets, &time);
    }

    ExperimentPlan plan(int windows) {
        ExperimentPlan p;
        p.name = "Plan";
        p.symbols = {"SPY"};
        p.presetIDs = {a.id, b.id};
        p.scoringRule = ExperimentScoringRule::totalPnL;
        for (int day = 1; day <= windows; ++day) {
            p.windows.push_back(ExperimentWindow{SignalKit::SequentialUuidSource(day).next(), "W" + std::to_string(day),
                                                 newYork(4, day, 9, 30), newYork(4, day, 16, 0), false, false});
        }
        return p;
    }
};

TEST_F(ExperimentRunnerTest, RunsWindowsOuterAndPresetsInnerWithOneValueBeforeEachRun) {
    const auto values = drain(runner->runExperiment(plan(2)));
    ASSERT_EQ(values.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(values[i].currentRun, i + 1);
        EXPECT_EQ(values[i].totalRuns, 4);
    }
    EXPECT_EQ(values[2].currentWindowName, "W2");
    EXPECT_EQ(values[3].currentPresetName, "B");
    const std::vector<std::pair<Clock::Instant, int>> expected = {{newYork(4, 1, 9, 30), 2},
                                                                  {newYork(4, 1, 9, 30), 7},
                                                                  {newYork(4, 2, 9, 30), 2},
                                                                  {newYork(4, 2, 9, 30), 7}};
    EXPECT_EQ(made, expected);

    const auto& result = values.back().result;
    EXPECT_EQ(values.back().currentRun, 4);
    EXPECT_TRUE(result.completedAt);
    EXPECT_TRUE(result.isComplete());
    ASSERT_EQ(result.leaderboard.size(), 2u);
    EXPECT_GE(result.leaderboard[0].aggregateScore, result.leaderboard[1].aggregateScore);
    for (const auto& entry : result.leaderboard) {
        ASSERT_EQ(entry.runResults.size(), 2u);
        EXPECT_EQ(entry.aggregateScore, computeAggregateScore(entry.runResults, ExperimentScoringRule::totalPnL));
        EXPECT_EQ(entry.runResults[0].windowName, "W1");
        EXPECT_EQ(entry.runResults[0].configHash.size(), 64u);
        EXPECT_GT(entry.runResults[0].totalTrades, 0);
    }
}

TEST_F(ExperimentRunnerTest, CancelLetsTheRunUnderWayFinishAndEndsWithALastValue) {
    gate = makeSimStream<bool>();
    Collector<ExperimentProgress> reader(runner->runExperiment(plan(2)));
    gate->push(true);
    // A run that outlasts the service's time slice goes on from the event
    // loop, so each step is waited for rather than expected at once.
    ASSERT_TRUE(Testing::waitUntil([&] { return reader.values->size() == 2; }));
    runner->cancel();
    gate->push(true);
    ASSERT_TRUE(Testing::waitUntil([&] { return *reader.finished; }));
    ASSERT_EQ(reader.values->size(), 3u);
    const auto& last = reader.values->back();
    EXPECT_EQ(last.currentRun, 2);
    EXPECT_EQ(last.totalRuns, 4);
    EXPECT_EQ(last.currentWindowName, "W2");
    EXPECT_EQ(last.currentPresetName, "B");
    ASSERT_EQ(last.result.leaderboard.size(), 2u);
    EXPECT_EQ(last.result.leaderboard[0].runResults.size(), 1u);
    EXPECT_EQ(last.result.leaderboard[1].runResults.size(), 1u);
    EXPECT_FALSE(last.result.isComplete());
}

TEST_F(ExperimentRunnerTest, CancelBeforeTheExperimentIsDropped) {
    runner->cancel();
    EXPECT_EQ(drain(runner->runExperiment(plan(1))).size(), 3u);
}

TEST_F(ExperimentRunnerTest, PlanWithoutWindowsGivesOneEmptyLastValue) {
    const auto values = drain(runner->runExperiment(plan(0)));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].currentRun, 0);
    EXPECT_EQ(values[0].totalRuns, 0);
    EXPECT_EQ(values[0].currentWindowName, "");
    EXPECT_EQ(values[0].currentPresetName, "B");
    EXPECT_TRUE(values[0].result.leaderboard.empty());
    EXPECT_TRUE(values[0].result.completedAt);
}

TEST_F(ExperimentRunnerTest, PlanWhosePresetsAreUnknownGivesNoValue) {
    auto p = plan(1);
    p.presetIDs = {SignalKit::RandomUuidSource::shared()->next()};
    EXPECT_TRUE(drain(runner->runExperiment(p)).empty());
}

} // namespace
} // namespace LiveSimKit
