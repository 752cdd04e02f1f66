// Experiment values: scores, aggregates, the stable leaderboard order,
// fractions, and the stored JSON forms (an infinite profit factor included).
#include "LiveSimKit/engine/ExperimentPlan.h"
#include "LiveSimKit/engine/ExperimentResult.h"
#include "LiveSimKit/engine/OptimizationResult.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

#include <limits>

namespace LiveSimKit {
namespace {

// Covers how experiment and optimizer results are scored, ranked, counted and stored. Higher
// scores rank first throughout, which is why drawdown counts as a negative number, and ties keep
// the order in which results were added. The coding tests encode a value, compare what comes back,
// then spoil one field of the JSON at a time. Infinity runs through several tests because a profit
// factor may be infinite and must survive both averaging and storage.
constexpr double infinity = std::numeric_limits<double>::infinity();

// Sets three figures and leaves the others at their defaults, so a test names just what its
// scoring rule reads.
RunResult runScoring(double profitFactor, double totalPnL = 0, double drawdown = 0) {
    RunResult run;
    run.profitFactor = profitFactor;
    run.totalPnL = totalPnL;
    run.maxDrawdown = drawdown;
    return run;
}

TEST(ExperimentScoringRule, RawStringsAreExactAndListedInOrder) {
    // Neither a capital first letter nor snake case is accepted; the spelling must match the
    // stored one exactly.
    EXPECT_FALSE(Coding::fromString<ExperimentScoringRule>("ProfitFactor"));
    EXPECT_FALSE(Coding::fromString<ExperimentScoringRule>("profit_factor"));
    const auto all = Coding::allCases<ExperimentScoringRule>();
    EXPECT_EQ(all.size(), 5u);
    EXPECT_EQ(all.front(), ExperimentScoringRule::profitFactor);
    EXPECT_EQ(all.back(), ExperimentScoringRule::maxDrawdown);
    EXPECT_EQ(displayName(ExperimentScoringRule::totalPnL), "Total P&L");
}

// Runs and optimizer results score alike: each rule names its own figure.
TEST(ExperimentScoring, EachRuleScoresItsOwnFigureForRunsAndOptimizerResults) {
    RunResult run;
    OptimizationResult optimized;
    run.profitFactor = optimized.profitFactor = 1.5;
    run.sharpeRatio = optimized.sharpeRatio = 0.8;
    run.winRate = optimized.winRate = 0.6;
    run.totalPnL = optimized.totalPnL = 420;
    run.maxDrawdown = optimized.maxDrawdown = 0.25;
    // The rates and amounts pass through unchanged, while a drawdown of 0.25 is expected as -0.25.
    // Five different values make a rule that reads the wrong field show up.
    const std::vector<std::pair<ExperimentScoringRule, double>> cases = {
        {ExperimentScoringRule::profitFactor, 1.5}, {ExperimentScoringRule::sharpeRatio, 0.8},
        {ExperimentScoringRule::winRate, 0.6},      {ExperimentScoringRule::totalPnL, 420},
        {ExperimentScoringRule::maxDrawdown, -0.25}};
    for (const auto& [rule, expected] : cases) {
        EXPECT_EQ(run.score(rule), expected) << displayName(rule);
        EXPECT_EQ(optimized.score(rule), expected) << displayName(rule);
    }
}

TEST(ExperimentScoring, DrawdownScoresNegatedAndAggregatesAreMeans) {
    // Negating lets one "largest wins" comparison serve every rule: a drawdown of 120 scores -120
    // and would rank above one of 200 at -200.
    EXPECT_EQ(runScoring(0, 0, 120).score(ExperimentScoringRule::maxDrawdown), -120);
    const std::vector<RunResult> runs = {runScoring(1.5), runScoring(2.5)};
    EXPECT_EQ(computeAggregateScore(runs, ExperimentScoringRule::profitFactor), 2.0);
    // No runs would mean dividing zero by zero, so the empty case has a defined score of 0.
    EXPECT_EQ(computeAggregateScore({}, ExperimentScoringRule::profitFactor), 0);
    const std::vector<RunResult> withInfinite = {runScoring(1.5), runScoring(infinity)};
    // One infinite run makes the whole mean infinite, whatever the other runs scored.
    EXPECT_EQ(computeAggregateScore(withInfinite, ExperimentScoringRule::profitFactor), infinity);
}

TEST(ExperimentResult, LeaderboardSortIsStableLargestFirst) {
    ExperimentResult result;
    // 3a and 3b tie at 3, and their order in the result shows whether the sort is stable.
    for (const auto& [name, score] : std::vector<std::pair<std::string, double>>{{"1", 1}, {"3a", 3}, {"3b", 3},
                                                                                  {"2", 2}}) {
        PresetLeaderboardEntry entry;
        entry.presetName = name;
        entry.aggregateScore = score;
        result.leaderboard.push_back(entry);
    }
    result.sortLeaderboard();
    std::vector<std::string> names;
    for (const auto& entry : result.leaderboard) {
        names.push_back(entry.presetName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"3a", "3b", "2", "1"}));
}

TEST(ExperimentResult, FractionsAndCompletion) {
    ExperimentResult result;
    EXPECT_EQ(result.fractionComplete(), 0);
    // With nothing planned the fraction is 0, yet the result counts as complete. Use isComplete to
    // detect the end, not a fraction of 1.
    EXPECT_TRUE(result.isComplete());
    result.totalRunsPlanned = 4;
    result.totalRunsCompleted = 3;
    EXPECT_EQ(result.fractionComplete(), 0.75);
    EXPECT_FALSE(result.isComplete());
    ExperimentProgress progress;
    EXPECT_EQ(progress.fractionComplete(), 0);
    progress.currentRun = 2;
    progress.totalRuns = 8;
    EXPECT_EQ(progress.fractionComplete(), 0.25);

    ExperimentWindow window;
    window.end = window.start + std::chrono::hours(1);
    // The duration is a plain number of seconds, so one hour reads as 3600.
    EXPECT_EQ(window.duration(), 3600);
    ExperimentPlan plan;
    plan.windows.resize(3);
    plan.presetIDs.resize(4);
    // 3 windows times 4 presets give 12 runs. The plan's symbols are left empty here and do not
    // bring the count to zero.
    EXPECT_EQ(plan.totalRuns(), 12);
}

TEST(ExperimentResultCoding, InfiniteScoresStoreAndCompletedAtIsOptional) {
    ExperimentResult result;
    result.planName = "Plan";
    PresetLeaderboardEntry entry;
    entry.presetName = "A";
    entry.aggregateScore = infinity;
    entry.runResults = {runScoring(infinity, 250)};
    result.leaderboard = {entry};
    const auto text = Coding::encode(result);
    ASSERT_TRUE(text) << text.error().debugDescription;
    // An unset completion time leaves no key at all in the text.
    EXPECT_EQ(text->find("completedAt"), std::string::npos);
    // JSON numbers cannot express infinity, so the profit factor is written as a string.
    EXPECT_NE(text->find(R"("profitFactor":"Infinity")"), std::string::npos);
    const auto decoded = Coding::decode<ExperimentResult>(*text);
    ASSERT_TRUE(decoded) << decoded.error().message();
    EXPECT_EQ(*decoded, result);

    auto json = *Coding::encodeJson(result);
    // An explicit null reads the same as a missing key.
    json["completedAt"] = nullptr;
    EXPECT_FALSE(Coding::decodeJson<ExperimentResult>(json)->completedAt);
    json["scoringRule"] = "sharpe";
    EXPECT_FALSE(Coding::decodeJson<ExperimentResult>(json));
    // A valid rule goes back in first, so the next failure can come from the profit factor alone:
    // "Infinity" is an accepted string, but other words are not.
    json["scoringRule"] = "sharpeRatio";
    json["leaderboard"][0]["runResults"][0]["profitFactor"] = "lots";
    EXPECT_FALSE(Coding::decodeJson<ExperimentResult>(json));
}

TEST(ExperimentPlanCoding, RoundTripsAndRejectsUnknownRules) {
    ExperimentPlan plan;
    plan.name = "Week";
    plan.symbols = {"SPY"};
    plan.windows = {ExperimentWindow{{}, "W1", {}, Clock::Instant{} + std::chrono::hours(6), true, false}};
    // A sequential source gives the same id on each run of the test.
    plan.presetIDs = {SignalKit::SequentialUuidSource(3).next()};
    plan.scoringRule = ExperimentScoringRule::winRate;
    const auto text = Coding::encode(plan);
    ASSERT_TRUE(text);
    EXPECT_EQ(*Coding::decode<ExperimentPlan>(*text), plan);
    auto json = *Coding::encodeJson(plan);
    json["scoringRule"] = "WinRate";
    EXPECT_FALSE(Coding::decodeJson<ExperimentPlan>(json));
    // The rule is made valid again so that the missing description is what gets refused; the key
    // is required even though the plan never set a text.
    json["scoringRule"] = "winRate";
    json.erase("description");
    EXPECT_FALSE(Coding::decodeJson<ExperimentPlan>(json));
}

// Each result gets a random id, which lets a test tell apart two results with equal scores.
OptimizationResult optimization(double drawdown, double profitFactor = 1) {
    OptimizationResult result;
    result.id = SignalKit::RandomUuidSource::shared()->next();
    result.maxDrawdown = drawdown;
    result.profitFactor = profitFactor;
    return result;
}

TEST(OptimizationSummary, BestAndTopKeepTheEarliestOfEqualScores) {
    OptimizationSummary summary;
    summary.scoringRule = ExperimentScoringRule::maxDrawdown;
    EXPECT_FALSE(summary.bestResult());
    // The scores are -0.10, -0.08 and -0.08. The last two tie for best, so the result at index 1
    // must win and the one at index 2 must follow it.
    summary.results = {optimization(0.10), optimization(0.08), optimization(0.08)};
    EXPECT_EQ(summary.bestResult()->id, summary.results[1].id);
    const auto top = summary.topResults(2);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].id, summary.results[1].id);
    EXPECT_EQ(top[1].id, summary.results[2].id);
    // Asking for more than there is returns all three results, and a negative count returns none.
    EXPECT_EQ(summary.topResults(10).size(), 3u);
    EXPECT_TRUE(summary.topResults(-1).empty());

    const auto decoded = Coding::decode<OptimizationSummary>(*Coding::encode(summary));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, summary);
}

TEST(OptimizationProgress, PercentIsTruncatedAndResultsAreSharedNotCopied) {
    auto log = std::make_shared<OptimizationResultLog>();
    log->append(optimization(0.1));
    OptimizationProgress progress;
    progress.currentCombination = 1;
    progress.totalCombinations = 3;
    // The progress shares this log with the test, so the later append goes into the very log it
    // reads from.
    progress.resultLog = log;
    // 1 of 3 is 33.3 percent, reported as the whole number 33.
    EXPECT_EQ(progress.percentComplete(), 33);
    log->append(optimization(0.2)); // a later run does not change what this progress covers
    EXPECT_EQ(progress.allResults().size(), 1u);
    // A total of zero must give 0 percent instead of a division by zero.
    progress.totalCombinations = 0;
    EXPECT_EQ(progress.percentComplete(), 0);
}

} // namespace
} // namespace LiveSimKit
