#include "LiveSimStudioKit/OptimizationSheetRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string_view>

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
        {OptimizationGridType::quick, "Quick", "Fast test with 36 combinations",
         "Estimated 36 parameter combinations to test."},
        {OptimizationGridType::standard, "Standard", "Balanced test with 108 combinations",
         "Estimated 108 parameter combinations to test."},
        {OptimizationGridType::comprehensive, "Comprehensive", "Thorough test with 104,976 combinations",
         "Estimated 104976 parameter combinations to test."},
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

// A depth that swept a setting no run reads would spend its runs on values no
// trade can feel and then rank outcomes that are all alike.
TEST(OptimizationSheetRules, EveryDepthSweepsOnlySettingsTheSimulationReads) {
    struct Case {
        OptimizationGridType type;
        std::vector<std::string_view> swept;
    };
    const Case cases[] = {
        {OptimizationGridType::quick, {"riskPerTrade", "target1RR", "extensionATRMultiplier", "holdCandlesRequired"}},
        {OptimizationGridType::standard,
         {"riskPerTrade", "target1RR", "extensionATRMultiplier", "holdCandlesRequired", "volumeAccelMultiplier"}},
        {OptimizationGridType::comprehensive,
         {"riskPerTrade", "target1RR", "target2RR", "extensionATRMultiplier", "microStructureLookback",
          "rejectionWickToBodyRatio", "holdCandlesRequired", "volumeAccelMultiplier", "dteMin", "dteMax"}},
        {OptimizationGridType::custom, {"riskPerTrade", "target1RR", "target2RR", "extensionATRMultiplier"}},
    };
    for (const auto& c : cases) {
        const auto swept = sweptParameters(gridOf(c.type, {}));
        std::vector<std::string_view> names;
        for (const auto parameter : swept) {
            names.push_back(gridParameterName(parameter));
            EXPECT_TRUE(simulationReads(parameter)) << gridTypeTitle(c.type) << ": " << gridParameterName(parameter);
        }
        EXPECT_EQ(names, c.swept) << gridTypeTitle(c.type);
    }
    // Sizing and exits alone can leave every trade as it was (a size held at
    // the contract limits, a premium exit before either target), so each
    // preset depth also moves when an engine enters.
    for (const auto type : {OptimizationGridType::quick, OptimizationGridType::standard,
                            OptimizationGridType::comprehensive}) {
        std::set<GridParameterUse> uses;
        for (const auto parameter : sweptParameters(gridOf(type, {}))) {
            uses.insert(gridParameterUse(parameter));
        }
        EXPECT_TRUE(uses.contains(GridParameterUse::breakoutEntry)) << gridTypeTitle(type);
        EXPECT_TRUE(uses.contains(GridParameterUse::meanReversionEntry)) << gridTypeTitle(type);
    }
    for (const auto unread : {GridParameter::mrTimeStopCandles, GridParameter::boTimeStopCandles,
                              GridParameter::deltaMin, GridParameter::deltaMax}) {
        EXPECT_FALSE(simulationReads(unread)) << gridParameterName(unread);
    }
}

TEST(OptimizationSheetRules, ACombinationNamesEverySweptSettingItsSummaryLeavesOut) {
    LiveSimKit::ParameterCombination combination;
    combination.riskPerTrade = 0.005;
    combination.target1RR = 1.0;
    combination.target2RR = 2.0;
    combination.extensionATRMultiplier = 0.8;
    combination.deltaMin = 0.45;
    combination.deltaMax = 0.6;
    combination.holdCandlesRequired = 3;
    combination.volumeAccelMultiplier = 1.2;
    combination.microStructureLookback = 4;
    combination.rejectionWickToBodyRatio = 1.5;
    combination.dteMin = 1;
    combination.dteMax = 21;
    // The delta range is neither read by a run nor swept by any depth, so
    // no row names it.
    const std::string summary = "Risk: 0.5% | RR: 1.0/2.0 | ATR: 0.8x";
    struct Case {
        OptimizationGridType type;
        std::string text;
    };
    const Case cases[] = {
        {OptimizationGridType::custom, summary},
        {OptimizationGridType::quick, summary + " | Hold: 3"},
        {OptimizationGridType::standard, summary + " | Hold: 3 | Volume: 1.2x"},
        {OptimizationGridType::comprehensive,
         summary + " | Hold: 3 | Volume: 1.2x | Look-back: 4 | Wick: 1.5 | DTE: 1-21"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(combinationText(combination, sweptParameters(gridOf(c.type, {}))), c.text) << gridTypeTitle(c.type);
    }
    // A grid that does sweep an unread setting names it, so its rows differ.
    auto grid = LiveSimKit::ParameterGrid::standard();
    grid.deltaMin = {0.3, 0.45};
    grid.mrTimeStopCandles = {4, 6};
    EXPECT_EQ(combinationText(combination, sweptParameters(grid)), summary + " | Delta: 45-60 | MR time stop: 0");
}

TEST(OptimizationSheetRules, ResultsReadAfterCostsWithWhatTheyStandOn) {
    LiveSimKit::OptimizationResult result;
    result.totalPnL = -44.31;
    result.grossPnL = 79.19;
    result.costs = 123.5;
    EXPECT_EQ(grossAndCostsText(result, CardGridKit::NumberLocale::english()), "Gross +$79.19 · Costs -$123.50");

    // A run whose one position was still open at the end closed no trade:
    // it has no win rate, not one of 0 %.
    LiveSimKit::OptimizationResult open;
    open.totalPnL = 20.48;
    EXPECT_EQ(resultWinRateText(open), "—");
    EXPECT_EQ(resultProfitFactorText(open), "—");
    open.totalTrades = 4;
    open.winRate = 0.75;
    EXPECT_EQ(resultWinRateText(open), "75.0%");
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
}

// One form for each figure on the sheet, the best block's and the rows'
// alike: the win rate with one decimal, the profit factor with two, "∞" for
// a run that won without a loss and "—" for a run without trades.
TEST(OptimizationSheetRules, ResultFiguresReadOneWayAndANoLossRunRanksFirst) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::int64_t trades;
        double profitFactor;
        const char* text;
        const char* profitFactorScore;
    };
    const Case cases[] = {
        {"wins and losses", 4, 1.857, "1.86", "1.86"},
        {"large factor", 6, 250, "250.00", "250.00"},
        {"wins without a loss", 3, infinity, "∞", "∞"},
        {"only break-even trades", 2, 0, "0.00", "0.00"},
        {"no trades", 0, 0, "—", "—"},
    };
    for (const auto& c : cases) {
        OptimizationResult r;
        r.totalTrades = c.trades;
        r.profitFactor = c.profitFactor;
        EXPECT_EQ(resultProfitFactorText(r), c.text) << c.name;
        EXPECT_EQ(bestScoreText(r, ExperimentScoringRule::profitFactor), c.profitFactorScore) << c.name;
    }
    EXPECT_EQ(winRateText(0.625), "62.5%");
    EXPECT_EQ(winRateText(2.0 / 3.0), "66.7%");
    EXPECT_EQ(winRateText(0.55), "55.0%");

    auto finite = result(98.5, 100, 10);
    finite.totalTrades = 5;
    auto noLoss = result(infinity, 100, 20);
    noLoss.totalTrades = 2;
    auto noTrades = result(0, 0, 0);
    const auto top = topOptimizationResults({finite, noTrades, noLoss}, ExperimentScoringRule::profitFactor);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].result.profitFactor, infinity);
    EXPECT_EQ(top[1].result.profitFactor, 98.5);
    EXPECT_EQ(top[2].result.totalTrades, 0);
}

TEST(OptimizationSheetRules, ASearchWhoseCombinationsAllCameOutAlikeHasNothingToRank) {
    const auto tagged = [](double tag, double pnl) {
        auto r = result(1.9, 100, pnl);
        r.combination.riskPerTrade = tag;
        return r;
    };
    struct Case {
        const char* name;
        std::vector<OptimizationResult> results;
        bool nothingChanged;
    };
    const Case cases[] = {
        {"none", {}, false},
        {"one", {tagged(1, 152)}, false},
        {"all alike", {tagged(1, 152), tagged(2, 152), tagged(3, 152)}, true},
        {"one apart", {tagged(1, 152), tagged(2, 152), tagged(3, -124)}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(noSettingChangedATrade(c.results), c.nothingChanged) << c.name;
    }
    EXPECT_STREQ(noSettingChangedText, "No setting in this grid changed a trade on this range");
}
