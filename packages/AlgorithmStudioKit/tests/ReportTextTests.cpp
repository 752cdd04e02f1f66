// The Markdown report, the PDF text blocks and the chart data.
#include "AlgorithmStudioKit/ReportChartData.h"
#include "AlgorithmStudioKit/RunDocumentModel.h"
#include "AlgorithmStudioKit/RunReportText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace AlgorithmStudioKit;

// Constant texts in place of real formatting, so the expected reports do not depend on time zone
// or locale. The first function is for date and time, the second for the day alone.
ReportDateTexts fixedDates() {
    return {[](Clock::Instant) { return std::string("DATETIME"); }, [](Clock::Instant) { return std::string("DAY"); }};
}

// The id is random because none of the expected texts contain it. The detail serves as the unit,
// or as a remark in brackets.
AlgorithmMetricValue metric(std::string name, double value, std::optional<std::string> detail = {}) {
    return {ObjectStore::Uuid::random(), std::move(name), value, std::move(detail)};
}

// A value very close to a whole number is printed as one: 2.99996 gives 3, and -0.00002 gives 0
// without a minus sign. Others get four rounded decimals, so -12.345678 becomes -12.3457. Infinity
// and NaN have no whole number near them and need their own path.
TEST(ReportTextTests, NumberTextRoundsNearIntegersAndOtherwiseKeepsFourDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    for (const auto& c : {Case{3.0, "3"}, Case{2.99996, "3"}, Case{-0.00002, "0"}, Case{0.1, "0.1000"},
                          Case{-7.25, "-7.2500"}, Case{-12.345678, "-12.3457"}, Case{42, "42"},
                          Case{std::numeric_limits<double>::infinity(), "inf"}, Case{NAN, "nan"}})
        EXPECT_EQ(reportNumberText(c.value), c.text) << c.value;
    // This is beyond the range of a signed 64-bit integer, so converting to one in order to print
    // it would not work.
    EXPECT_EQ(reportNumberText(1e19), "10000000000000000000");
}

TEST(ReportTextTests, RunWithoutSummaryHasOnlyTheRecordLines) {
    RunReportInput run;
    run.title = "SPY Candles";
    run.kind = AlgorithmRunKind::fetchCandles;
    run.status = AlgorithmRunStatus::succeeded;
    run.commandLine = "python3 s.py";
    run.artifactDirectoryPath = "/a/1";
    run.symbol = "SPY";
    // A start without an end gives no range line, and an empty failure message no failure line.
    run.startDate = Clock::Instant{};
    run.failureMessage = "";
    EXPECT_EQ(runMarkdown(run, std::nullopt, fixedDates()),
              "# SPY Candles\n\n- Status: Succeeded\n- Run Kind: Fetch Candles\n- Generated: DATETIME\n"
              "- Command: `python3 s.py`\n- Artifact Directory: `/a/1`\n- Symbol: `SPY`");
}

TEST(ReportTextTests, RunWithSummaryListsMetricsByNameAndContextByKey) {
    RunReportInput run;
    run.title = "Backtest b";
    run.kind = AlgorithmRunKind::backtest;
    run.status = AlgorithmRunStatus::failed;
    run.startDate = Clock::Instant{};
    run.endDate = Clock::Instant{};
    run.failureMessage = "line one\nline two";
    AlgorithmRunSummary summary;
    summary.title = "Summary";
    // Sorting uses the raw names, where capitals come before small letters: B, a, b. Labels are
    // capitalised only for display, which is why two lines read "B". The same order puts Verdict
    // before note. An empty detail adds no brackets.
    summary.numericMetrics = {metric("b", 1), metric("a", 0.5, "ratio"), metric("B", 2, "")};
    summary.textMetrics = {{"note", ""}, {"Verdict", "PASS"}};
    const auto text = runMarkdown(run, summary, fixedDates());
    EXPECT_NE(text.find("- Range: DAY to DAY\n- Failure: line one\nline two\n\n## Metrics\n\n- B: 2\n- A: 0.5000 (ratio)\n- B: 1\n\n## Context\n\n- Verdict: PASS\n- Note: "),
              std::string::npos)
        << text;
    // The last context value is empty, so the text ends in the blank after its colon. Nothing
    // trims the end.
    EXPECT_EQ(text.back(), ' ');

    // With a summary present, the metrics heading stays even without entries, whereas the context
    // section disappears. The 12 characters compared are the heading with a line break on either
    // side.
    summary.numericMetrics.clear();
    summary.textMetrics.clear();
    const auto bare = runMarkdown(run, summary, fixedDates());
    EXPECT_EQ(bare.substr(bare.size() - 12), "\n## Metrics\n");

    // Unlike the Markdown report, this text leaves out a context entry with an empty value: "e"
    // does not appear. The artifact directory line stays although it is empty.
    const auto details = runDetailsText(run, AlgorithmRunSummary{"", "S", {}, {}, {}, {{"k", "v"}, {"e", ""}}}, fixedDates());
    EXPECT_EQ(details, "Status: Failed\nRun kind: Backtest\nGenerated: DATETIME\nArtifact directory: \n"
                       "Date range: DAY to DAY\nSummary title: S\nK: v\nFailure: line one\nline two");
}

TEST(ReportTextTests, ComparisonNamesItsRunsAsTheUserKnowsThem) {
    // The last value is the candidate's name. Left empty, it reads as a deleted run, and its id is
    // not shown in its place.
    ComparisonReportInput comparison{"Compare A vs B", Clock::Instant{}, "BASE-UUID", "CAND-UUID",
                                     runReferenceName("SPY Candles", "SPY", "Jun 13, 2025"), ""};
    AlgorithmComparisonSummary summary;
    EXPECT_EQ(comparisonMarkdown(comparison, summary, fixedDates()),
              "# Compare A vs B\n\n- Generated: DATETIME\n- Baseline Run: SPY Candles \u00b7 SPY \u00b7 Jun 13, 2025\n"
              "- Candidate Run: Deleted run\n\n## Metric Comparison\n");
    summary.metrics = {{ObjectStore::Uuid::random(), "net_pnl", 1, 1.5, 0.5}};
    summary.notes = {"n1"};
    // The change always carries its sign and here has three decimals, while the two values follow
    // the general number format.
    const auto text = comparisonMarkdown(comparison, summary, fixedDates());
    EXPECT_NE(text.find("- Net P&L: baseline 1, candidate 1.5000, change +0.500\n\n## Notes\n\n- n1"), std::string::npos)
        << text;
    const auto overview = comparisonOverviewText(comparison, summary, fixedDates());
    EXPECT_EQ(overview, "Generated: DATETIME\nBaseline run: SPY Candles \u00b7 SPY \u00b7 Jun 13, 2025\n"
                        "Candidate run: Deleted run\nNote: n1");
    // Both ids contain "UUID", so this one search would find either of them in either text.
    for (const auto& shown : {text, overview}) EXPECT_EQ(shown.find("UUID"), std::string::npos) << shown;
    EXPECT_EQ(runReferenceName("Backtest breakout", std::nullopt, "Jun 13, 2025"), "Backtest breakout \u00b7 Jun 13, 2025");
}

// The unit decides the format: USD gives a currency sign and two decimals, a percent sign gives
// one decimal, so 50.70422 reads 50.7%, and any other unit such as days follows in brackets.
TEST(ReportTextTests, MetricsReadAsLabelsWithValuesInTheirUnits) {
    AlgorithmRunSummary summary;
    summary.numericMetrics = {metric("net_pnl", 37.6, "USD"), metric("win_rate", 50.70422, "%"),
                              metric("warmup_days", 3, "days"), metric("total_trades", 71)};
    const auto text = runMarkdown(RunReportInput{}, summary, fixedDates());
    EXPECT_NE(text.find("## Metrics\n\n- Net P&L: $37.60\n- Total Trades: 71\n- Warmup Days: 3 (days)\n- Win Rate: 50.7%"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("net_pnl"), std::string::npos);
    // The unit is recognised in small letters too, and the minus sign goes before the currency
    // sign.
    EXPECT_EQ(reportMetricValueText(metric("loss", -1234.5, "usd")), "-$1,234.50");
}

// The report gives the profit factor the run's card shows: the summary's
// own, else the one its trade list gives, in its place by name.
TEST(ReportTextTests, TheReportHasTheProfitFactorTheRunsCardShows) {
    AlgorithmRunSummary summary;
    summary.numericMetrics = {metric("net_pnl", 37.6, "USD"), metric("total_trades", 3)};
    RunReportInput run;
    // Gains of 30 + 10 = 40 over losses of 20 give 2.00. The line is put between net_pnl and
    // total_trades, where its name sorts.
    run.tradeResults = std::vector<double>{30, -20, 10};
    EXPECT_NE(runMarkdown(run, summary, fixedDates())
                  .find("## Metrics\n\n- Net P&L: $37.60\n- Profit Factor: 2.00\n- Total Trades: 3"),
              std::string::npos)
        << runMarkdown(run, summary, fixedDates());
    // The card shows the same figure.
    EXPECT_EQ(profitFactorText(*run.tradeResults), "2.00");

    struct Case {
        const char* name;
        std::optional<std::vector<double>> trades;
        bool summarised;
        const char* line; // empty: no profit factor line
    };
    // With no losses the factor is infinite, and with no trades a dash is shown. The summary's own
    // 1.25 wins over the 30 / 20 = 1.5 from the trades and is printed like any other metric, with
    // four decimals. Without a trade list or an own value there is no line at all.
    const Case cases[] = {
        {"no losing trade", std::vector<double>{5, 7}, false, "- Profit Factor: \u221e"},
        {"no trade closed", std::vector<double>{}, false, "- Profit Factor: \u2014"},
        {"the summary's own wins", std::vector<double>{30, -20}, true, "- Profit Factor: 1.2500"},
        {"no trade list", std::nullopt, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AlgorithmRunSummary shown = summary;
        if (c.summarised) shown.numericMetrics.push_back(metric("profit_factor", 1.25));
        RunReportInput input;
        input.tradeResults = c.trades;
        const auto text = runMarkdown(input, shown, fixedDates());
        const auto first = text.find("- Profit Factor");
        if (*c.line) {
            EXPECT_NE(text.find(c.line), std::string::npos) << text;
            // Searching on from just after the first hit shows that the summary's value and the
            // derived one are not both printed.
            EXPECT_EQ(text.find("- Profit Factor", first + 1), std::string::npos) << "once: " << text;
        } else {
            EXPECT_EQ(first, std::string::npos) << text;
        }
    }
}

// The sizes fit a step of n / 120 in whole numbers: 239 gives 1 and keeps everything, 240 gives 2
// and leaves 120, and 1000 gives 8 and leaves 125.
TEST(ReportTextTests, DownsamplingKeepsEveryStepthPoint) {
    const auto sized = [](std::size_t n) { return std::vector<int>(n); };
    EXPECT_EQ(downsampleReportPoints(sized(239)).size(), 239u);
    EXPECT_EQ(downsampleReportPoints(sized(240)).size(), 120u);
    EXPECT_EQ(downsampleReportPoints(sized(1000)).size(), 125u);
}

TEST(ReportTextTests, ChartDataFollowsTheRunKind) {
    std::vector<StudioCandlePoint> candles;
    for (int i = 0; i < 10; ++i) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "2024-03-%02dT09:30:00", i + 1);
        // The first two of ten days are warm-up. The three charts below treat them differently, so
        // the counts depend on this split.
        candles.push_back({stamp, 1, 2.0 + i, 1.0, 1.5, i < 2});
    }
    const auto trend = trendChartData(AlgorithmRunKind::fetchCandles, std::nullopt, candles, {});
    ASSERT_TRUE(trend);
    EXPECT_EQ(trend->subtitle, "Asset close prices");
    // The trend starts on a warm-up day, so those candles are drawn as well. Its labels are cut
    // after the minutes.
    EXPECT_EQ(trend->points.front().label, "2024-03-01T09:30");
    // A back-test needs an equity curve, and candles do not replace it. The doctor kind has no
    // trend even when a curve is given.
    EXPECT_FALSE(trendChartData(AlgorithmRunKind::backtest, "SPY", candles, {}));
    EXPECT_FALSE(trendChartData(AlgorithmRunKind::doctor, "SPY", candles, {{"d", 1}}));

    const auto bars = compositionChartData(AlgorithmRunKind::fetchCandles, std::nullopt, candles);
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->segments[0].label, "Trading");
    EXPECT_EQ(bars->segments[0].value, 8);
    EXPECT_EQ(bars->segments[1].value, 2);

    // Daily ranges leave out the two warm-up days, so eight remain and the first is 3 March.
    const auto ranges = dailyRangeChartData(candles);
    ASSERT_TRUE(ranges);
    ASSERT_EQ(ranges->items.size(), 8u);
    EXPECT_EQ(ranges->items.front().label, "2024-03-03");
}

// A rate above one is divided by 100, so 0.55 and 55 both give 11 wins of 20. Wins are rounded and
// losses are the rest: 3 trades at 0.5 make 1.5, hence 2 wins and 1 loss. A negative trade count
// gives zero for both.
TEST(ReportTextTests, TradeOutcomeMixReadsAWinRateAboveOneAsAPercentage) {
    struct Case {
        double trades;
        double winRate;
        double wins;
        double losses;
    };
    for (const auto& c : {Case{20, 0.55, 11, 9}, Case{20, 55, 11, 9}, Case{3, 0.5, 2, 1}, Case{-4, 0.5, 0, 0}}) {
        AlgorithmRunSummary summary;
        summary.numericMetrics = {metric("total_trades", c.trades), metric("win_rate", c.winRate)};
        const auto chart = compositionChartData(AlgorithmRunKind::backtest, summary, {});
        ASSERT_TRUE(chart);
        // Starting at -1 lets a missing segment show up as a failure, even where zero is expected.
        double wins = -1, losses = -1;
        for (const auto& segment : chart->segments) (segment.label == "Wins" ? wins : losses) = segment.value;
        EXPECT_EQ(wins, c.wins) << c.trades << " " << c.winRate;
        EXPECT_EQ(losses, c.losses);
    }
    // Without a win rate the trades cannot be split, so there is no chart.
    AlgorithmRunSummary partial;
    partial.numericMetrics = {metric("total_trades", 3)};
    EXPECT_FALSE(compositionChartData(AlgorithmRunKind::backtest, partial, {}));
}

TEST(ReportTextTests, KeyMetricsKeepTheEightLargestMagnitudesOrderedBySignedValue) {
    AlgorithmRunSummary summary;
    summary.title = "S";
    // Odd numbers are negative, even ones positive. The eight largest magnitudes are 5 to 12, and
    // by signed value they run 12, 10, 8, 6, -5, -7, -9, -11. So m12 is first and m11 last,
    // although m11 has the second largest magnitude.
    for (int i = 1; i <= 12; ++i) summary.numericMetrics.push_back(metric("m" + std::to_string(i), i % 2 ? -i : i));
    const auto chart = keyMetricsChartData(summary);
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->items.size(), 8u);
    EXPECT_EQ(chart->items.front().name, "m12");
    EXPECT_EQ(chart->items.back().name, "m11");
    EXPECT_FALSE(keyMetricsChartData(std::nullopt));
    EXPECT_FALSE(keyMetricsChartData(AlgorithmRunSummary{}));
}

} // namespace
