// What the research document shows of a snapshot: the summary board and the
// results table, the points of its three charts, the milestone rows and the
// source documents.
#include "AlgorithmStudioKit/ResearchDocumentModel.h"

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioKit;

// Stands in for the caller's money formatter. The cast cuts off the fraction, and a minus sign
// lands after the dollar sign, so -75 becomes "$-75", as the milestone test expects.
std::string dollars(double value) { return "$" + std::to_string(static_cast<long long>(value)); }

// Numbers start at 1 and each value is ten times its number, so the fourth entry is "Metric 4"
// with "40". That makes it easy to see where a list was cut.
std::vector<ResearchMetric> metrics(int count) {
    std::vector<ResearchMetric> list;
    for (int i = 1; i <= count; ++i) list.push_back({"Metric " + std::to_string(i), std::to_string(i * 10)});
    return list;
}

// Figures left out stay nullopt instead of zero. The charts depend on the difference: a zero is a
// point, a missing figure is not.
ExperimentRunSummary experiment(std::string label, std::optional<double> netPnL = {},
                                std::optional<double> drawdown = {}, std::optional<double> returnPct = {}) {
    ExperimentRunSummary run;
    run.label = std::move(label);
    run.netPnL = netPnL;
    run.maxDrawdown = drawdown;
    run.returnPct = returnPct;
    return run;
}

// One metric, or one direction with trades above zero, is enough for a board. The board takes at
// most four results, and the separate table appears only when there are more than that.
TEST(ResearchDocumentModelTests, TheBoardHoldsFourResultsAndTheDirectionsWithTrades) {
    struct Case {
        const char* name;
        int metricCount;
        std::vector<DirectionBreakdownEntry> directions;
        bool hasBoard;
        std::size_t stats;
        std::size_t segments;
        bool table;
    };
    const std::vector<Case> cases = {
        {"nothing", 0, {}, false, 0, 0, false},
        {"directions all at zero", 0, {{"Long", 0, {}, 0}, {"Short", 0, {}, 0}}, false, 0, 0, false},
        {"directions only", 0, {{"Long", 12, {}, 0}, {"Short", 0, {}, 0}}, true, 0, 1, false},
        {"four results", 4, {}, true, 4, 0, false},
        {"five results", 5, {{"Long", 3, {}, 0}, {"Short", 2.5, {}, 0}}, true, 4, 2, true},
    };
    for (const auto& c : cases) {
        ResearchSnapshot snapshot;
        snapshot.championMetrics = metrics(c.metricCount);
        snapshot.directions = c.directions;
        const auto board = researchSummaryBoard(snapshot);
        EXPECT_EQ(board.has_value(), c.hasBoard) << c.name;
        EXPECT_EQ(showsChampionResults(snapshot), c.table) << c.name;
        // The remaining checks dereference the board, so cases that expect none end here.
        if (!board) continue;
        EXPECT_EQ(board->stats.size(), c.stats) << c.name;
        EXPECT_EQ(board->directions.size(), c.segments) << c.name;
        EXPECT_FALSE(board->hint) << c.name << ": no version, no hint";
    }

    ResearchSnapshot snapshot;
    snapshot.championMetrics = metrics(5);
    snapshot.directions = {{"Long", 3, {}, 0}, {"Short", 2.5, {}, 0}};
    // The hint comes from the last entry, which makes the order of the evolution list matter: v2.1
    // is named, not v1.
    snapshot.evolution = {{"v1", {}, {}, {}, {}, "first"}, {"v2.1", {}, {}, {}, {}, "wider stops"}};
    const auto board = researchSummaryBoard(snapshot);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->stats.back(), (ResearchStat{"Metric 4", "40"}));
    EXPECT_EQ(board->hint, "Latest version v2.1: wider stops");
    // The total is 3 + 2.5 = 5.5, written with four decimals. Trade counts are doubles, and
    // neither the total nor a segment is rounded to whole trades.
    EXPECT_EQ(board->totalTrades, "5.5000");
    EXPECT_EQ(board->directions[1], (ResearchDirectionSegment{"Short", 2.5, DirectionRole::error}));
}

// A name holding both words takes the colour of long, so "long/short" is success. Names with
// neither word, the empty one included, fall back to the accent colour.
TEST(ResearchDocumentModelTests, DirectionsTakeTheirColourByNameWhateverTheCase) {
    const std::vector<std::pair<std::string, DirectionRole>> cases = {
        {"LONG", DirectionRole::success},      {"Short", DirectionRole::error},
        {"Neutral", DirectionRole::brandAccent}, {"long/short", DirectionRole::success},
        {"", DirectionRole::brandAccent},
    };
    for (const auto& [direction, role] : cases) EXPECT_EQ(directionRole(direction), role) << direction;
}

// "Run " is removed wherever it stands, so "Baseline Run 4" becomes "Baseline 4". If nothing is
// left, the label is built from the place in the full list: the third experiment is "Run 3"
// although it is only the second point, because the one before it has no net P&L.
TEST(ResearchDocumentModelTests, ExperimentLabelsLoseRunAndFallBackToTheirPosition) {
    ResearchSnapshot snapshot;
    snapshot.experiments = {experiment("Run 1", 120), experiment("Run 2"), experiment("Run ", -40),
                            experiment("Baseline Run 4", 0, 3, 5)};
    EXPECT_EQ(experimentNetPnL(snapshot), (std::vector<LabeledValue>{{"1", 120}, {"Run 3", -40}, {"Baseline 4", 0}}));
    // The third experiment now has both a drawdown and a return and joins the fourth in the chart;
    // the first two lack these figures and stay out.
    snapshot.experiments[2].maxDrawdown = -8;
    snapshot.experiments[2].returnPct = 2;
    const auto points = drawdownToReturn(snapshot);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].label, "") << "no fallback in the drawdown chart";
    EXPECT_EQ(points[1].label, "Baseline 4");

    // The version without a net P&L is skipped, and the losing one is kept with its sign.
    snapshot.evolution = {{"v1", {}, {}, 50, {}, ""}, {"v2", {}, {}, {}, {}, ""}, {"v3", {}, {}, -20, {}, ""}};
    EXPECT_EQ(strategyVersionNetPnL(snapshot), (std::vector<LabeledValue>{{"v1", 50}, {"v3", -20}}));
}

// The window of ten is taken first and incomplete experiments are dropped afterwards. Of 12
// experiments, 3 to 12 remain, and number 11 has no return, which leaves nine points. Filtering
// first would give ten points beginning at 2.
TEST(ResearchDocumentModelTests, TheDrawdownChartLooksAtTheLastTenExperimentsOnly) {
    ResearchSnapshot snapshot;
    for (int i = 1; i <= 12; ++i) {
        auto run = experiment("Run " + std::to_string(i), {}, -i, i * 2);
        if (i == 11) run.returnPct.reset();
        if (i == 12) run.winRate = 55;
        snapshot.experiments.push_back(run);
    }
    const auto points = drawdownToReturn(snapshot);
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points.front().label, "3");
    EXPECT_EQ(points[7].label, "10");
    EXPECT_EQ(points.back(), (EnvelopePoint{"12", -12, 24, 55}));
    EXPECT_FALSE(points.front().winRate);
}

TEST(ResearchDocumentModelTests, MilestonesShowTheirFiguresWithoutTheLocale) {
    ResearchSnapshot snapshot;
    // Eight versions against a limit of six, so v1 and v2 must fall away. The last two are then
    // replaced to give figures to format.
    for (int i = 1; i <= 8; ++i) snapshot.evolution.push_back({"v" + std::to_string(i), {}, {}, {}, {}, "change"});
    snapshot.evolution.back() = {"v8", 12.5, 55, 1234, 1.5, "tighter entries"};
    snapshot.evolution[6] = {"v7", -2.5, {}, {}, {}, ""};
    const auto versions = versionMilestones(snapshot, dollars);
    ASSERT_EQ(versions.size(), 6u);
    EXPECT_EQ(versions.front().title, "v3") << "the oldest of the last six first";
    // 12.5 trades round to 13, and the win rate gets one decimal. The profit factor of 1.5 is set
    // but does not appear in a version's summary.
    EXPECT_EQ(versions.back(), (ResearchMilestone{"v8", "Trades 13 \u00b7 WR 55.0% \u00b7 $1234", "tighter entries"}));
    EXPECT_EQ(versions[4].summary, "Trades -3") << "halves away from zero";
    EXPECT_EQ(versions.front().summary, "");

    for (int i = 1; i <= 7; ++i) snapshot.experiments.push_back(experiment("Run " + std::to_string(i)));
    // A reference into the vector, so no further experiment may be added while it is in use:
    // growing the vector could move the elements.
    auto& last = snapshot.experiments.back();
    last.netPnL = -75;
    last.winRate = 48.26;
    last.profitFactor = 1.234;
    last.configPath = "configs/run7.json";
    snapshot.experiments[5].profitFactor = 0.9;
    const auto runs = experimentMilestones(snapshot, dollars);
    ASSERT_EQ(runs.size(), 6u);
    // Experiments run newest first, the reverse of the versions above. Absent figures vanish
    // together with their separator, so Run 6 reads just "PF 0.90".
    EXPECT_EQ(runs.front(), (ResearchMilestone{"Run 7", "$-75 \u00b7 WR 48.3% \u00b7 PF 1.23", "configs/run7.json"}));
    EXPECT_EQ(runs[1], (ResearchMilestone{"Run 6", "PF 0.90", "No config recorded"}));
    EXPECT_EQ(runs.back().title, "Run 2") << "newest first; the first run is not listed";
}

TEST(ResearchDocumentModelTests, SourceDocumentsAndTheirEmptyState) {
    const auto key = ResearchKey::forCheckout("/research");
    ResearchSnapshot snapshot;
    // Only blanks, tabs and line breaks: the document exists but counts as having no text, which
    // is what triggers the empty state.
    snapshot.strategyMarkdown = "\n  \n\t\n";
    snapshot.experimentMarkdown = "# Log\n";
    EXPECT_EQ(researchDocumentTitle(ResearchDocument::strategy), "Trading Strategy");
    EXPECT_EQ(researchDocumentFromTitle("Experiment Log"), ResearchDocument::experiments);
    // Looking up a document needs its full title; a part of "Trading Strategy" finds nothing.
    EXPECT_EQ(researchDocumentFromTitle("Strategy"), std::nullopt);
    EXPECT_FALSE(hasResearchText(researchDocumentText(snapshot, ResearchDocument::strategy)));
    EXPECT_TRUE(hasResearchText(researchDocumentText(snapshot, ResearchDocument::experiments)));
    EXPECT_EQ(researchDocumentPath(key, ResearchDocument::strategy), "/research/Documentation/TRADING_STRATEGY.md");
    EXPECT_EQ(researchDocumentPath(key, ResearchDocument::experiments),
              "/research/Documentation/experiments/EXPERIMENT_LOG.md");
}

} // namespace
