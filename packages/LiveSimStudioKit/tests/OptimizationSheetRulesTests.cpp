#include "LiveSimStudioKit/OptimizationSheetRules.h"

#include <gtest/gtest.h>

using namespace LiveSimStudioKit;
using LiveSimKit::ExperimentScoringRule;
using LiveSimKit::OptimizationResult;

TEST(OptimizationSheetRules, ValueListsKeepWholeNumbersInOrderAndDropTheRest) {
    struct Case {
        const char* text;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"0.5, 1.0, 1.5", {0.5, 1.0, 1.5}},
        {"\t2 ,3\t,,4", {2, 3, 4}},
        {"1, 1, 1", {1, 1, 1}},
        {"1.5x, abc, 2", {2}},
        {"1,5", {1, 5}},
        {" , ,", {}},
        {"", {}},
        {"1e1, -2", {10, -2}},
        {"3\n, 4", {4}}, // line breaks are not trimmed, so "3\n" does not parse whole
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseValueList(c.text), c.expected) << c.text;
    }
}

TEST(OptimizationSheetRules, CustomGridTakesRiskInPercentAndFallsBackPerList) {
    const auto grid = customGrid(CustomGridTexts{});
    EXPECT_EQ(grid.riskPerTrade, (std::vector<double>{0.005, 0.01, 0.015}));
    EXPECT_EQ(grid.totalCombinations(), 54);
    EXPECT_EQ(grid.microStructureLookback, LiveSimKit::ParameterGrid::standard().microStructureLookback);
    EXPECT_EQ(grid.dteMax, LiveSimKit::ParameterGrid::standard().dteMax);

    const auto fallback = customGrid({"x", "", "none", ","});
    EXPECT_EQ(fallback.riskPerTrade, (std::vector<double>{0.005}));
    EXPECT_EQ(fallback.extensionATRMultiplier, (std::vector<double>{1.0}));
    EXPECT_EQ(fallback.target1RR, (std::vector<double>{1.0}));
    EXPECT_EQ(fallback.target2RR, (std::vector<double>{2.0}));
    EXPECT_EQ(combinationEstimateText(fallback), "Estimated 1 parameter combinations to test.");
}

TEST(OptimizationSheetRules, DepthsStateTheCombinationsTheirSearchesRun) {
    struct Case {
        OptimizationGridType type;
        const char* title;
        const char* detail;
        const char* estimate;
    };
    const Case cases[] = {
        {OptimizationGridType::quick, "Quick", "Fast test with 12 combinations",
         "Estimated 12 parameter combinations to test."},
        {OptimizationGridType::standard, "Standard", "Balanced test with 108 combinations",
         "Estimated 108 parameter combinations to test."},
        {OptimizationGridType::comprehensive, "Comprehensive", "Thorough test with 8,503,056 combinations",
         "Estimated 8503056 parameter combinations to test."},
        {OptimizationGridType::custom, "Custom", "Define your own parameter ranges",
         "Estimated 54 parameter combinations to test."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gridTypeTitle(c.type), c.title);
        EXPECT_EQ(gridTypeFromTitle(c.title), c.type);
        EXPECT_EQ(gridTypeDetail(c.type), c.detail);
        EXPECT_EQ(combinationEstimateText(gridOf(c.type, {})), c.estimate);
        const auto grid = gridOf(c.type, {});
        EXPECT_EQ(runCount(grid), LiveSimKit::ParameterGridGenerator(grid).filteredCount()) << c.title;
    }
    EXPECT_EQ(gridTypeFromTitle("quick"), std::nullopt);
    // Quick < Standard < Comprehensive.
    EXPECT_LT(runCount(gridOf(OptimizationGridType::quick, {})), runCount(gridOf(OptimizationGridType::standard, {})));
    EXPECT_LT(runCount(gridOf(OptimizationGridType::standard, {})),
              runCount(gridOf(OptimizationGridType::comprehensive, {})));
}

TEST(OptimizationSheetRules, CustomEstimateCountsOnlyTheCombinationsTheSearchKeeps) {
    struct Case {
        const char* target1;
        const char* target2;
        const char* estimate;
    };
    // Risk and extension keep their three values each: nine per target pair.
    const Case cases[] = {
        {"1.0, 1.5", "2.0, 2.5, 3.0", "Estimated 54 parameter combinations to test."},
        {"1.0, 2.5", "2.0", "Estimated 9 parameter combinations to test."}, // 2.5 over 2.0 never runs
        {"3.0", "2.0, 2.5", "Estimated 0 parameter combinations to test."},
        {"2.0", "2.0", "Estimated 9 parameter combinations to test."},
    };
    for (const auto& c : cases) {
        CustomGridTexts texts;
        texts.target1RR = c.target1;
        texts.target2RR = c.target2;
        const auto grid = customGrid(texts);
        EXPECT_EQ(combinationEstimateText(grid), c.estimate) << c.target1 << " / " << c.target2;
        EXPECT_EQ(static_cast<std::int64_t>(LiveSimKit::ParameterGridGenerator(grid).generate().size()),
                  runCount(grid));
    }
}

TEST(OptimizationSheetRules, ScoresFormatBySignedMagnitude) {
    struct Case {
        double score;
        const char* text;
    };
    const Case cases[] = {{150.4, "150"}, {100, "100.0"}, {42.26, "42.3"}, {10, "10.00"},
                          {1.234, "1.23"}, {-250, "-250.00"}, {0, "0.00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatScore(c.score), c.text) << c.score;
    }
}

TEST(OptimizationSheetRules, GoalTextsFollowTheRule) {
    EXPECT_EQ(goalFooterText(ExperimentScoringRule::totalPnL), "Find the parameters that maximize total p&l.");
    EXPECT_EQ(goalFooterText(ExperimentScoringRule::maxDrawdown), "Find the parameters that maximize max drawdown.");
    EXPECT_EQ(bestScoreLabel(ExperimentScoringRule::sharpeRatio), "Best Sharpe Ratio");
}

namespace {

OptimizationResult result(double profitFactor, double drawdown, double pnl) {
    OptimizationResult r;
    r.profitFactor = profitFactor;
    r.maxDrawdown = drawdown;
    r.totalPnL = pnl;
    r.combination.riskPerTrade = profitFactor; // tells the results apart
    return r;
}

std::vector<double> tags(const std::vector<RankedOutcome>& rows) {
    std::vector<double> out;
    for (const auto& row : rows) {
        out.push_back(row.result.combination.riskPerTrade);
    }
    return out;
}

std::vector<std::size_t> counts(const std::vector<RankedOutcome>& rows) {
    std::vector<std::size_t> out;
    for (const auto& row : rows) {
        out.push_back(row.combinations);
    }
    return out;
}

} // namespace

TEST(OptimizationSheetRules, TopListRanksStablyUnderTheGoalAndKeepsFive) {
    const std::vector<OptimizationResult> results{result(1, 500, 10), result(3, 100, 10), result(2, 300, 30),
                                                  result(3.5, 200, 20), result(0.5, 50, 5), result(4, 900, 10),
                                                  result(1.5, 400, 10)};
    EXPECT_EQ(tags(topOptimizationResults(results, ExperimentScoringRule::profitFactor)),
              (std::vector<double>{4, 3.5, 3, 2, 1.5}));
    // The smallest drawdown ranks first.
    EXPECT_EQ(tags(topOptimizationResults(results, ExperimentScoringRule::maxDrawdown)),
              (std::vector<double>{0.5, 3, 3.5, 2, 1.5}));
    // Equal P&L keeps the order of arrival.
    EXPECT_EQ(tags(topOptimizationResults(results, ExperimentScoringRule::totalPnL)),
              (std::vector<double>{2, 3.5, 1, 3, 4}));
}

TEST(OptimizationSheetRules, TopListShowsEachOutcomeOnceWithTheCombinationsThatGaveIt) {
    // A tag tells the combinations apart; the outcome is profit factor,
    // drawdown and P&L.
    const auto tagged = [](double tag, double profitFactor, double drawdown, double pnl) {
        auto r = result(profitFactor, drawdown, pnl);
        r.combination.riskPerTrade = tag;
        return r;
    };
    struct Case {
        const char* name;
        std::vector<OptimizationResult> results;
        std::vector<double> tags;
        std::vector<std::size_t> counts;
    };
    const Case cases[] = {
        {"all alike", {tagged(1, 1.9, 100, 152), tagged(2, 1.9, 100, 152), tagged(3, 1.9, 100, 152)}, {1}, {3}},
        {"alike apart", {tagged(1, 2, 100, 10), tagged(2, 3, 50, 20), tagged(3, 2, 100, 10)}, {2, 1}, {1, 2}},
        // Same score, other drawdown: a different outcome.
        {"equal score", {tagged(1, 2, 100, 10), tagged(2, 2, 90, 10), tagged(3, 2, 100, 10)}, {1, 2}, {2, 1}},
        {"alike past the fifth",
         {tagged(1, 6, 1, 1), tagged(2, 5, 1, 1), tagged(3, 4, 1, 1), tagged(4, 3, 1, 1), tagged(5, 2, 1, 1),
          tagged(6, 1, 1, 1), tagged(7, 6, 1, 1)},
         {1, 2, 3, 4, 5},
         {2, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        const auto top = topOptimizationResults(c.results, ExperimentScoringRule::profitFactor);
        EXPECT_EQ(tags(top), c.tags) << c.name;
        EXPECT_EQ(counts(top), c.counts) << c.name;
    }
    EXPECT_EQ(sameOutcomeText(1), "");
    EXPECT_EQ(sameOutcomeText(12), "Same result for 12 combinations");
}

TEST(OptimizationSheetRules, ProgressTextsAndFraction) {
    LiveSimKit::OptimizationProgress progress;
    progress.currentCombination = 3;
    progress.totalCombinations = 12;
    EXPECT_EQ(progressValueText(progress), "25% · 3 of 12");
    EXPECT_DOUBLE_EQ(progressFraction(progress), 0.25);
    progress.totalCombinations = 0;
    EXPECT_DOUBLE_EQ(progressFraction(progress), 0);
    EXPECT_EQ(testedFooterText(1), "1 combination tested.");
    EXPECT_EQ(testedFooterText(12), "12 combinations tested.");
    EXPECT_EQ(winRateText(0.625, 1), "62.5%");
    EXPECT_EQ(resultProfitFactorText(250), "99.00");
    EXPECT_EQ(resultProfitFactorText(1.857), "1.86");
}
