// The run document's figures: stat tiles, the board's split, the main chart
// choice, the largest metrics and the progress points.
#include "AlgorithmStudioKit/RunDocumentModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace AlgorithmStudioKit;

// A simple formatter passed in as an argument. It cuts the fraction off, so the expected tiles do
// not depend on how real money is written.
std::string dollars(double value) {
    return "$" + std::to_string(static_cast<long long>(value));
}

// Keeps the given order and any repeated names, which the tests on duplicates and ties rely on.
// Each metric gets a fresh random id, so ids must not be part of an expectation.
AlgorithmRunSummary summaryOf(std::vector<std::pair<std::string, double>> metrics) {
    AlgorithmRunSummary summary;
    for (auto& [name, value] : metrics) summary.numericMetrics.push_back({ObjectStore::Uuid::random(), name, value, {}});
    return summary;
}

// The two prices fill four price fields, low in the first and third, high in the second and
// fourth, so a test only has to choose the extremes.
StudioCandlePoint candle(std::string timestamp, double low, double high, bool warmup) {
    return {std::move(timestamp), low, high, low, high, warmup};
}

// The range is the highest high minus the lowest low, 15 - 9 = 6. Sessions are distinct days: both
// trading bars fall on the 5th, so the count of 2 depends on the warmup bar's day being included.
// The net P&L passed in must not produce a tile here.
TEST(RunDocumentModelTests, CandleFetchTilesCountBarsRangeAndSessionsOverAllCandles) {
    const std::vector<StudioCandlePoint> candles{candle("2026-01-02T09:30", 10, 12, true),
                                                 candle("2026-01-05T09:30", 9, 15, false),
                                                 candle("2026-01-05T09:31", 11, 13, false)};
    EXPECT_EQ(runSummaryStats(AlgorithmRunKind::fetchCandles, summaryOf({{"net_pnl", 5}}), candles, dollars),
              (std::vector<RunStatTile>{{"Trading bars", "2"}, {"Warmup bars", "1"}, {"Range", "$6"}, {"Sessions", "2"}}));
    const auto composition = runComposition(AlgorithmRunKind::fetchCandles, std::nullopt, candles);
    ASSERT_TRUE(composition);
    EXPECT_EQ(composition->value, "3");
    EXPECT_EQ(composition->unit, "bars");
    EXPECT_EQ(composition->segments,
              (std::vector<RunCompositionSegment>{{"trading", "Trading", 2, SegmentRole::info},
                                                  {"warmup", "Warmup", 1, SegmentRole::tertiaryText}}));
}

// Of the two net P&L entries the first, 120, is shown. Trades keeps its tile with a dash because
// the summary does have other metrics; a summary with none gives no tiles at all.
TEST(RunDocumentModelTests, MetricTilesUseTheFirstOfEachNameAndADashWhenAbsent) {
    const auto tiles = runSummaryStats(AlgorithmRunKind::backtest,
                                       summaryOf({{"net_pnl", 120}, {"win_rate", 62.5}, {"net_pnl", 999}}), {}, dollars);
    EXPECT_EQ(tiles, (std::vector<RunStatTile>{{"Net P&L", "$120"}, {"Win rate", "62.5%"}, {"Trades", "\u2014"}}))
        << "no profit factor written and no trades to work it out from: no tile";
    EXPECT_TRUE(runSummaryStats(AlgorithmRunKind::backtest, summaryOf({}), {}, dollars).empty());
    EXPECT_TRUE(runSummaryStats(AlgorithmRunKind::fetchCandles, std::nullopt, {}, dollars).empty());
}

// The fallback divides gross wins by gross losses: (30 + 15) / (10 + 5) = 3.00. With wins and no
// losses it shows infinity, and with neither a dash, so it never divides by zero. A figure in the
// summary takes precedence, here 1.46 instead of the 3.00 the trades would give.
TEST(RunDocumentModelTests, ProfitFactorComesFromTheSummaryOrElseFromTheClosedTrades) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, double>> metrics;
        // An empty list means the trades are known and there are none, which shows a dash; nullopt
        // means they are not known, which leaves the tile out.
        std::optional<std::vector<double>> trades;
        std::optional<std::string> shown;
    };
    const Case cases[] = {
        {"gross wins over gross losses", {{"total_trades", 4}}, std::vector<double>{30, -10, 15, -5}, "3.00"},
        {"a loss only", {{"total_trades", 1}}, std::vector<double>{-12.5}, "0.00"},
        {"wins and no loss", {{"total_trades", 2}}, std::vector<double>{4, 0}, "\u221e"},
        {"no trades", {{"total_trades", 0}}, std::vector<double>{}, "\u2014"},
        {"only flat trades", {{"total_trades", 2}}, std::vector<double>{0, 0}, "\u2014"},
        {"the run's own figure first", {{"profit_factor", 1.456}}, std::vector<double>{30, -10}, "1.46"},
        {"neither", {{"total_trades", 3}}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto tiles = runSummaryStats(AlgorithmRunKind::backtest, summaryOf(c.metrics), {}, dollars, c.trades);
        // Searched by label because the tile may be absent, and the end iterator must not be
        // dereferenced. A missing tile turns into nullopt, which keeps it apart from a tile
        // showing a dash.
        const auto tile = std::find_if(tiles.begin(), tiles.end(),
                                       [](const RunStatTile& shown) { return shown.label == "Profit factor"; });
        EXPECT_EQ(tile == tiles.end() ? std::nullopt : std::optional(tile->value), c.shown) << c.name;
    }
}

// The study's list is used for stock research only, so the back-test ignores QQQ. Two or more
// names switch the label to the plural, and an empty list falls back to the run's own symbol. An
// empty symbol is treated like a missing one.
TEST(RunDocumentModelTests, SymbolRowNamesEverySymbolAStudyCoversAndNothingWhenThereIsNone) {
    struct Case {
        const char* name;
        AlgorithmRunKind kind;
        std::optional<std::string> symbol;
        std::vector<std::string> study;
        std::optional<RunFactRow> row;
    };
    const Case cases[] = {
        {"a study of two", AlgorithmRunKind::stockResearch, "AAPL", {"AAPL", "MSFT"}, RunFactRow{"Symbols", "AAPL, MSFT"}},
        {"a study of one", AlgorithmRunKind::stockResearch, "AAPL", {"AAPL"}, RunFactRow{"Symbol", "AAPL"}},
        {"a study not yet read", AlgorithmRunKind::stockResearch, "AAPL", {}, RunFactRow{"Symbol", "AAPL"}},
        {"a back-test", AlgorithmRunKind::backtest, "SPY", {"QQQ"}, RunFactRow{"Symbol", "SPY"}},
        {"a doctor run", AlgorithmRunKind::doctor, std::nullopt, {}, std::nullopt},
        {"an empty symbol", AlgorithmRunKind::fetchCandles, "", {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(runSymbolRow(c.kind, c.symbol, c.study), c.row) << c.name;
}

// A rate up to 1 is read as a fraction and a larger one as a percentage, so 0.5 is 50% and 62.5 is
// 62.5%. Seven trades at 0.5 give 3.5, rounded to 4 wins, and the losses are the remaining 3, so
// the two parts add up to the trades. A negative count gives zero for both.
TEST(RunDocumentModelTests, BacktestSplitRoundsWinsAwayFromZeroAndNeverGoesNegative) {
    struct Case {
        double trades;
        double rate;
        double wins;
        double losses;
        const char* context;
    };
    for (const auto& c : {Case{7, 0.5, 4, 3, "50.0% won"}, Case{10, 62.5, 6, 4, "62.5% won"},
                          Case{-4, 0.5, 0, 0, "50.0% won"}, Case{8, 1, 8, 0, "100.0% won"}}) {
        const auto composition =
            runComposition(AlgorithmRunKind::backtest, summaryOf({{"total_trades", c.trades}, {"win_rate", c.rate}}), {});
        ASSERT_TRUE(composition) << c.trades;
        EXPECT_EQ(composition->segments[0].value, c.wins) << c.trades << " " << c.rate;
        EXPECT_EQ(composition->segments[1].value, c.losses) << c.trades << " " << c.rate;
        EXPECT_EQ(composition->context, c.context);
    }
    // The split needs both the trade count and the win rate, and a doctor run gets none even when
    // both are present.
    EXPECT_FALSE(runComposition(AlgorithmRunKind::backtest, summaryOf({{"total_trades", 5}}), {}));
    EXPECT_FALSE(runComposition(AlgorithmRunKind::doctor, summaryOf({{"total_trades", 5}, {"win_rate", 0.5}}), {}));
}

// Two results without a chart are kept apart: unavailable is for kinds that have a chart but lack
// its data, none for kinds that never show one here, whether data is given or not.
TEST(RunDocumentModelTests, MainChartFollowsKindAndData) {
    const std::vector<StudioCandlePoint> candles{candle("2026-01-05", 1, 2, false)};
    const std::vector<StudioEquityPoint> equity{{"1", 100}};
    struct Case {
        AlgorithmRunKind kind;
        bool withData;
        RunMainChart chart;
    };
    for (const auto& c : {Case{AlgorithmRunKind::fetchCandles, true, RunMainChart::closePrice},
                          Case{AlgorithmRunKind::fetchCandles, false, RunMainChart::unavailable},
                          Case{AlgorithmRunKind::backtest, true, RunMainChart::equity},
                          Case{AlgorithmRunKind::backtest, false, RunMainChart::unavailable},
                          Case{AlgorithmRunKind::compareRuns, true, RunMainChart::none},
                          Case{AlgorithmRunKind::generateReport, false, RunMainChart::none}})
        EXPECT_EQ(runMainChart(c.kind, c.withData ? candles : std::vector<StudioCandlePoint>{},
                               c.withData ? equity : std::vector<StudioEquityPoint>{}),
                  c.chart);
}

// Nine metrics compete for eight places, and "e" with 0 drops out. Sorting ignores the sign, so -9
// comes first, and 3 and -3 tie: "c" stays ahead of "d" as in the summary, which an unstable sort
// would not guarantee.
TEST(RunDocumentModelTests, LargestMetricsKeepEightByMagnitudeAndTiesInOrder) {
    const auto largest = largestMetrics(summaryOf({{"a", 1}, {"b", -9}, {"c", 3}, {"d", -3}, {"e", 0}, {"f", 2},
                                                   {"g", 5}, {"h", 4}, {"i", 7}}));
    std::vector<std::string> names;
    for (const auto& metric : largest) names.push_back(metric.name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "i", "g", "h", "c", "d", "f", "a"}));
    EXPECT_TRUE(largestMetrics(std::nullopt).empty());
}

// The event without progress is left out, not drawn at zero. Values are multiplied by 100 and not
// capped, so 1.2 becomes 120.
TEST(RunDocumentModelTests, ProgressPointsAreTheEventsWithProgressAsPercentages) {
    AlgorithmEvent plain;
    AlgorithmEvent half;
    half.id = ObjectStore::Uuid::random();
    half.progress = 0.5;
    AlgorithmEvent over;
    over.progress = 1.2;
    const auto points = runProgressPoints({plain, half, over});
    ASSERT_EQ(points.size(), 2u);
    // Shows that a point keeps its event's id, and that the skipped event in front did not shift
    // the pairing.
    EXPECT_EQ(points[0].id, half.id);
    EXPECT_DOUBLE_EQ(points[0].percent, 50);
    EXPECT_DOUBLE_EQ(points[1].percent, 120);
}

} // namespace
