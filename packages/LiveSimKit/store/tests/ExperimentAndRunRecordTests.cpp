// Experiments and run results in the "livesim" store: the record conversions
// and their fallbacks, progress that replaces progress, leaderboards with
// infinite scores, and saves that update rather than add.
#include "StoreFixtures.h"

#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "LiveSimKit/store/SimExperimentRecord.h"
#include "LiveSimKit/store/RecordCoding.h"
#include "LiveSimKit/store/SimRunRecord.h"
#include "platform/Clock/ManualClock.h"
#include "platform/ObjectStore/RecordTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace LiveSimKit;
using namespace LiveSimStoreFixtures;

// Builds a plan whose three list lengths are the only thing a test chooses. Window ids start at
// 710 and preset ids at 720, so the two stay apart for up to ten windows. The first symbol is
// "SPY" and later ones are "QQQ", so a count above two gives repeats.
ExperimentPlan plan(std::size_t symbols, std::size_t windows, std::size_t presets) {
    ExperimentPlan value;
    value.id = uuid(700);
    value.name = "Breakout sweep";
    value.description = "Three weeks of June";
    for (std::size_t i = 0; i < symbols; ++i) {
        value.symbols.push_back(i == 0 ? "SPY" : "QQQ");
    }
    value.timeframe = SignalKit::Timeframe::m5;
    // Windows start a week apart (10'080 minutes) and last five days (7'200 minutes): the first
    // runs from minute 0 to 7'200, the second from 10'080 to 17'280.
    for (std::size_t i = 0; i < windows; ++i) {
        value.windows.push_back(ExperimentWindow{uuid(710 + i), "Week " + std::to_string(i + 1),
                                                 minute(static_cast<std::int64_t>(i) * 10'080),
                                                 minute(static_cast<std::int64_t>(i) * 10'080 + 7'200), i == 0, false});
    }
    for (std::size_t i = 0; i < presets; ++i) {
        value.presetIDs.push_back(uuid(720 + i));
    }
    value.scoringRule = ExperimentScoringRule::sharpeRatio;
    // The two times differ on purpose of the comparison below: a plan read back from a record has
    // to show which of them it took.
    value.createdAt = minute(-100);
    value.updatedAt = minute(-10);
    return value;
}

// The figures agree with one another: 5 wins and 2 losses make 7 trades, 1'500 - 249.5 = 1'250.5,
// 1'500 / 5 = 300 and 249.5 / 2 = 124.75. Only profitFactor is free, so a caller can pass
// infinity. The preset and window ids are those of the first preset and window that plan() makes.
RunResult runResult(double profitFactor) {
    RunResult result;
    result.id = uuid(800);
    result.presetID = uuid(720);
    result.windowID = uuid(710);
    result.windowName = "Week 1";
    result.startDate = minute(0);
    result.endDate = minute(7'200);
    result.configHash = "ab12";
    result.totalTrades = 7;
    result.wins = 5;
    result.losses = 2;
    result.winRate = 5.0 / 7.0;
    result.totalPnL = 1'250.5;
    result.grossProfit = 1'500;
    result.grossLoss = 249.5;
    result.profitFactor = profitFactor;
    result.maxDrawdown = 0.04;
    result.sharpeRatio = 1.7;
    result.avgWin = 300;
    result.avgLoss = 124.75;
    result.largestWin = 610;
    result.largestLoss = 200;
    return result;
}

// Makes progress that contradicts its plan where the record must choose a side: the rule is
// totalPnL against the plan's sharpeRatio, and 99 planned runs match no plan used here. A test can
// then tell from the value read back which side won.
ExperimentResult progress(const ExperimentPlan& of, std::optional<Clock::Instant> completedAt) {
    ExperimentResult result;
    result.id = uuid(799);
    result.planID = of.id;
    result.planName = of.name;
    result.scoringRule = ExperimentScoringRule::totalPnL;
    result.startedAt = minute(1);
    result.completedAt = completedAt;
    result.totalRunsCompleted = 3;
    result.totalRunsPlanned = 99;
    PresetLeaderboardEntry entry;
    entry.id = uuid(730);
    entry.presetID = uuid(720);
    entry.presetName = "Tight stops";
    // JSON has no number for infinity or NaN, so the leaderboard's encoding must carry them some
    // other way. One entry holds an infinite score, an infinite profitFactor and a NaN sharpeRatio
    // to cover the nested values too.
    entry.aggregateScore = std::numeric_limits<double>::infinity();
    entry.runResults = {runResult(std::numeric_limits<double>::infinity()), runResult(2.5)};
    entry.runResults[1].sharpeRatio = std::numeric_limits<double>::quiet_NaN();
    result.leaderboard = {entry};
    return result;
}

// Symbols do not multiply the count: 2 symbols, 3 windows and 4 presets give 3 * 4 = 12, not 24.
// With no windows or no presets the product is 0.
TEST(SimExperimentRecord, PlannedRunsAreWindowsTimesPresets) {
    EXPECT_EQ(SimExperimentRecord::fromPlan(plan(2, 3, 4)).totalRunsPlanned, 12);
    EXPECT_EQ(SimExperimentRecord::fromPlan(plan(2, 0, 4)).totalRunsPlanned, 0);
    EXPECT_EQ(SimExperimentRecord::fromPlan(plan(2, 3, 0)).totalRunsPlanned, 0);
}

TEST(SimExperimentRecord, PlanReadsBackOnlyFromSoundColumns) {
    const ExperimentPlan original = plan(2, 3, 4);
    ExperimentPlan expected = original;
    // updatedAt does not survive the conversion. The plan read back has createdAt in both places,
    // minute -100 instead of -10, while the other compared fields must match.
    expected.updatedAt = original.createdAt;
    EXPECT_EQ(SimExperimentRecord::fromPlan(original).toPlan(), expected);
    // An empty list is stored as a readable value, which keeps it distinct from the missing blob
    // in the first case below.
    EXPECT_EQ(SimExperimentRecord::fromPlan(plan(0, 0, 0)).toPlan()->windows.size(), 0u) << "empty lists read back";

    struct Case {
        const char* name;
        // Spoils one column of an otherwise good record, so each case shows that a single bad
        // column is enough to refuse the plan.
        std::function<void(SimExperimentRecord&)> damage;
    };
    // The cases cover a missing value, JSON that is cut off, valid JSON with unusable content, and
    // enum text that matches no known spelling. Letter case counts: "M5" is refused although "m5"
    // is what the plan stores.
    const Case cases[] = {
        {"no windows blob", [](auto& r) { r.windowsData.reset(); }},
        {"symbols not JSON", [](auto& r) { r.symbolsData = ObjectStore::Bytes(std::string("[")); }},
        {"preset id not a UUID", [](auto& r) { r.presetIDsData = ObjectStore::Bytes(std::string("[\"x\"]")); }},
        {"timeframe of another letter case", [](auto& r) { r.timeframe = "M5"; }},
        {"unknown rule", [](auto& r) { r.scoringRule = "calmar"; }},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps one case's damage from hiding the result of the next.
        SimExperimentRecord record = SimExperimentRecord::fromPlan(original);
        c.damage(record);
        EXPECT_FALSE(record.toPlan()) << c.name;
    }
    EXPECT_FALSE(SimExperimentRecord{}.toPlan());
}

TEST(SimExperimentRecord, ResultReplacesProgressAndFallsBackWhereItMust) {
    const ExperimentPlan original = plan(1, 2, 2);
    SimExperimentRecord record = SimExperimentRecord::fromPlan(original);
    // A record without any applied result still yields one. It starts at the plan's createdAt, has
    // an empty leaderboard and uses the plan's id both as its own and as planID.
    const auto fresh = record.toResult();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->startedAt, original.createdAt);
    EXPECT_TRUE(fresh->leaderboard.empty());
    EXPECT_EQ(fresh->id, original.id);
    EXPECT_EQ(fresh->planID, original.id);

    // The second result differs from the first only in having no completion time. If applying
    // merged instead of replacing, minute 50 would remain.
    record.applyResult(progress(original, minute(50)));
    record.applyResult(progress(original, std::nullopt));
    const auto read = record.toResult();
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->completedAt) << "a result without completion clears the earlier one";
    EXPECT_EQ(read->startedAt, minute(1));
    EXPECT_EQ(read->totalRunsCompleted, 3);
    // The progress offered 99 runs and totalPnL. The record keeps 2 windows * 2 presets = 4 and
    // sharpeRatio, both set by fromPlan.
    EXPECT_EQ(read->totalRunsPlanned, 4) << "the plan's count stays";
    EXPECT_EQ(read->scoringRule, ExperimentScoringRule::sharpeRatio) << "the plan's rule stays";
    // Two results with one entry each were applied, so a size of 1 also shows that entries are not
    // appended.
    ASSERT_EQ(read->leaderboard.size(), 1u);
    EXPECT_TRUE(std::isinf(read->leaderboard[0].aggregateScore));
    EXPECT_TRUE(std::isinf(read->leaderboard[0].runResults[0].profitFactor));
    // NaN is unequal to itself, so this value needs isnan and could not be covered by comparing
    // whole results.
    EXPECT_TRUE(std::isnan(read->leaderboard[0].runResults[1].sharpeRatio));

    // Damage is graded: an unreadable leaderboard costs only the entries, while an unreadable rule
    // leaves no result at all.
    record.leaderboardData = ObjectStore::Bytes(std::string("{"));
    EXPECT_TRUE(record.toResult()->leaderboard.empty());
    record.scoringRule = "ProfitFactor";
    EXPECT_FALSE(record.toResult());
}

TEST(LiveSimRecordStoreExperiments, PlanAndProgressPersistAndResavingUpdates) {
    StoreFile file;
    const ExperimentPlan original = plan(2, 3, 4);
    {
        const auto store = file.open();
        // Progress is stored on the plan's record, so without that record there is nothing to
        // update and the save must fail with a message that tells the caller the order.
        const auto early = store->saveExperimentResult(progress(original, std::nullopt));
        ASSERT_FALSE(early);
        EXPECT_NE(early.error().message.find("save its plan first"), std::string::npos) << early.error().message;

        ASSERT_TRUE(store->saveExperiment(original));
        ASSERT_TRUE(store->saveExperimentResult(progress(original, minute(60))));
        // The renamed plan carries no progress of its own. Saving it must rewrite the plan's
        // columns and leave the result columns as they were.
        ExperimentPlan renamed = original;
        renamed.name = "Breakout sweep, wider stops";
        ASSERT_TRUE(store->saveExperiment(renamed));
    }
    // Two plan saves and one result save share a single row. A second row would split the plan
    // from its progress.
    EXPECT_EQ(file.count("SimExperimentRecord"), 1);
    const auto experiments = file.open()->fetchExperiments();
    ASSERT_TRUE(experiments);
    ASSERT_EQ(experiments->size(), 1u);
    const auto& record = experiments->front();
    EXPECT_EQ(record.toPlan()->name, "Breakout sweep, wider stops");
    const auto result = record.toResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->completedAt, minute(60)) << "renaming the plan keeps the progress";
    EXPECT_EQ(result->totalRunsPlanned, 12);
    ASSERT_EQ(result->leaderboard.size(), 1u);
    EXPECT_TRUE(std::isinf(result->leaderboard[0].runResults[0].profitFactor));
}

TEST(SimRunRecord, RoundTripChangesOnlyTheIdAndMissingWindowsGetFreshIds) {
    // fromResult takes no clock, yet completedAt comes out as minute 9'000. The time source
    // therefore acts by existing, so it has to be built before the record even though nothing
    // refers to it afterwards.
    Clock::ManualClock clock(minute(9'000));
    const ObjectStore::RecordTimeSource time(clock);
    const RunResult original = runResult(std::numeric_limits<double>::infinity());
    const SimRunRecord record = SimRunRecord::fromResult(original, uuid(500), uuid(700));
    // The record gets an id of its own instead of the result's. fromStore brings the stored id
    // into the type the result uses.
    EXPECT_NE(LiveSimKit::RecordCoding::fromStore(record.id), original.id);
    EXPECT_EQ(record.completedAt, minute(9'000));
    EXPECT_FALSE(record.configData || record.symbolsData);
    EXPECT_TRUE(record.timeframe.empty());

    RunResult expected = original;
    expected.id = LiveSimKit::RecordCoding::fromStore(record.id);
    RunResult back = record.toRunResult();
    // The infinite profitFactor is checked apart and then set to 0 on both sides, which leaves the
    // whole comparison to cover the remaining fields.
    EXPECT_TRUE(std::isinf(back.profitFactor));
    expected.profitFactor = back.profitFactor = 0;
    EXPECT_EQ(back, expected);

    SimRunRecord bare;
    EXPECT_NE(bare.id, bare.sessionID);
    EXPECT_NE(bare.sessionID, bare.presetID);
    // Without a stored window id, every conversion makes a new one. Code that needs a stable id
    // must convert once and keep the result.
    EXPECT_NE(bare.toRunResult().windowID, bare.toRunResult().windowID);
    EXPECT_EQ(bare.toRunResult().windowName, "");
}

TEST(LiveSimRecordStoreRuns, RunsPersistBySessionAndExperimentAndResavingUpdates) {
    StoreFile file;
    SimRunRecord inExperiment = SimRunRecord::fromResult(runResult(std::numeric_limits<double>::infinity()), uuid(500), uuid(700));
    // No experiment id is given, so this run belongs to the session alone.
    SimRunRecord alone = SimRunRecord::fromResult(runResult(1.5), uuid(500));
    // The second of difference fixes the order of the two runs. The session fetch below expects
    // the earlier completion first.
    alone.completedAt = inExperiment.completedAt + std::chrono::seconds(1);
    {
        const auto store = file.open();
        ASSERT_TRUE(store->saveRun(inExperiment));
        ASSERT_TRUE(store->saveRun(alone));
        // Saving the changed record under the same id must overwrite its row: three saves leave
        // two rows, and the count of trades reads 8 instead of 7.
        inExperiment.totalTrades = 8;
        ASSERT_TRUE(store->saveRun(inExperiment)) << "a retried save";
    }
    EXPECT_EQ(file.count("SimRunRecord"), 2);
    const auto store = file.open();
    const auto ofSession = store->fetchRuns(uuid(500));
    ASSERT_TRUE(ofSession);
    ASSERT_EQ(ofSession->size(), 2u);
    EXPECT_EQ((*ofSession)[0].id, inExperiment.id);
    EXPECT_EQ((*ofSession)[0].totalTrades, 8);
    EXPECT_TRUE(std::isinf((*ofSession)[0].profitFactor));
    // The session holds both runs, but only one carries the experiment id, so this query must
    // return exactly that one.
    const auto ofExperiment = store->fetchExperimentRuns(uuid(700));
    ASSERT_TRUE(ofExperiment);
    ASSERT_EQ(ofExperiment->size(), 1u);
    EXPECT_EQ((*ofExperiment)[0].toRunResult().windowName, "Week 1");
    // An unknown session is a successful fetch with no runs, not an error.
    EXPECT_TRUE(store->fetchRuns(uuid(1))->empty());
}

} // namespace
