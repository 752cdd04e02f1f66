// Markdown table extraction, number reading and the research recognisers.
#include "AlgorithmStudioKit/ResearchMarkdown.h"

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioKit;

// Decoration is stripped before reading: emphasis, backticks, currency, thousands commas, percent
// signs and a trailing x. Colons go too, so "12:30" reads as 1230, while a slash makes the cell no
// number. Exponents are understood, so 2e3 is 2000.
TEST(ResearchMarkdownTests, NumbersReadFromCells) {
    struct Case {
        const char* cell;
        std::optional<double> value;
    };
    for (const auto& c : {Case{"**+12.5%**", 12.5}, Case{"$1,234.50", 1234.5}, Case{"-3.2", -3.2}, Case{"n/a", std::nullopt},
                          Case{"3/5", std::nullopt}, Case{"1.8x", 1.8}, Case{"12:30", 1230}, Case{"\xE2\x80\x94", std::nullopt},
                          Case{"`2e3`", 2000}, Case{"", std::nullopt}, Case{"-", std::nullopt}})
        EXPECT_EQ(parseResearchNumber(std::string(c.cell)), c.value) << c.cell;
    EXPECT_EQ(parseResearchNumber(std::nullopt), std::nullopt);
}

// The first "### Results" has a table, but without a Value column, so the search moves on to the
// next heading that starts the same way. Emphasis and backticks are removed from headers and
// cells, and the row with three cells is dropped because the table has two columns.
TEST(ResearchMarkdownTests, TablesAreFoundUnderTheFirstHeadingWithTheRequiredColumns) {
    const std::string strategy =
        "### Results\nNo table yet.\n| Metric | Other |\n|---|---|\n| a | b |\n\n"
        "### Results (champion)\nSome text.\n\n| **Metric** | **Value** |\n|---|---|\n| Trades | 42 |\n| Win `Rate` | 55% |\n"
        "| too | many | cells |\n";
    const auto metrics = parseChampionMetrics(strategy);
    ASSERT_EQ(metrics.size(), 2u);
    EXPECT_EQ(metrics[1], (ResearchMetric{"Win Rate", "55%"}));

    EXPECT_TRUE(markdownTableRows("## H\n| a |\n|---|\n", "## H").empty()) << "header and separator only";
    // The line after the header is skipped without checking that it is a separator, so the row
    // with 1 is lost and only 2 is left.
    const auto noSeparator = markdownTableRows("## H\n| a |\n| 1 |\n| 2 |\n", "## H");
    ASSERT_EQ(noSeparator.size(), 1u);
    EXPECT_EQ(noSeparator[0].at("a"), "2");
    EXPECT_TRUE(markdownTableRows("## H\r\n| a |\r\n|---|\r\n| 1 |\r\n", "## H").empty()) << "CRLF rows are not adjacent";
    // When two columns share a name, the leftmost cell wins.
    const auto repeated = markdownTableRows("## H\n| a | a |\n|--|--|\n| 1 | 2 |\n", "## H");
    EXPECT_EQ(repeated.at(0).at("a"), "1");
}

TEST(ResearchMarkdownTests, EvolutionAndDirectionsRecognisers) {
    const std::string strategy =
        "## 9. Evolution\n| Version | Trades | WR | P&L | PF | Key Change |\n|-|-|-|-|-|-|\n"
        "| v1 | 10 | 50% | $100 | 1.2 | **start** |\n| v2 | n/a | 60% | -$5 | - | tighter stops |\n\n"
        "### Direction Breakdown\n| Direction | Trades | WR | P&L |\n|-|-|-|-|\n| Long | - | 55% | 1,200 |\n| Short | 4 | n/a | -30 |\n";
    const auto evolution = parseEvolution(strategy);
    ASSERT_EQ(evolution.size(), 2u);
    EXPECT_EQ(evolution[0], (StrategyEvolutionEntry{"v1", 10, 50, 100, 1.2, "start"}));
    // An unreadable cell empties only its own field; the row stays. A direction's trades behave
    // differently: the dash in the Long row gives 0, since that count has no absent state in the
    // result.
    EXPECT_EQ(evolution[1].trades, std::nullopt);
    EXPECT_EQ(evolution[1].netPnL, -5);
    const auto directions = parseDirections(strategy);
    ASSERT_EQ(directions.size(), 2u);
    EXPECT_EQ(directions[0], (DirectionBreakdownEntry{"Long", 0, 55, 1200}));
    EXPECT_EQ(directions[1].winRate, std::nullopt);
    // The profit and key change columns are missing, among others, so the table is not recognised
    // at all, rather than yielding partly filled entries.
    EXPECT_TRUE(parseEvolution("## 9. Evolution\n| Version | Trades |\n|-|-|\n| v1 | 1 |\n").empty());
}

// A run heading counts only after a line break, so Run 1 on the very first line is not recognised
// and its text is discarded. Other headings do not end a run: "## Notes" still belongs to Run 2.
TEST(ResearchMarkdownTests, ExperimentRunsAreCutAtRunHeadingsAfterTheFirstLine) {
    const std::string log =
        "## Run 1: dropped\n| Metric | Value |\n|-|-|\n| Trades | 1 |\n"
        "## Run 2: wider stops\n**Config:** none\nSee `configs/wide.json` here.\n### Results\n"
        "| Metric | Value |\n|-|-|\n| Trades | 12 |\n| Win Rate | 58.3% |\n| Net P&L | $1,020 |\n| Trades | 99 |\n"
        "## Notes\nstill run 2\n"
        "## Run 3\n**Config:** ``\n";
    const auto runs = parseExperiments(log);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].label, "Run 2: wider stops");
    // The path is the first text in backticks after the config marker, even on a later line, so
    // the word "none" is passed over.
    EXPECT_EQ(runs[0].configPath, "configs/wide.json");
    // The table lists Trades twice, 12 and then 99, and the first one is used.
    EXPECT_EQ(runs[0].trades, 12);
    EXPECT_EQ(runs[0].winRate, 58.3);
    EXPECT_EQ(runs[0].netPnL, 1020);
    EXPECT_EQ(runs[0].profitFactor, std::nullopt);
    EXPECT_EQ(runs[1].label, "Run 3");
    // An empty pair of backticks gives an empty path, whereas an unclosed backtick or no marker
    // gives nullopt.
    EXPECT_EQ(runs[1].configPath, "");
    EXPECT_EQ(extractConfigPath("**Config:** `a"), std::nullopt);
    EXPECT_EQ(extractConfigPath("no config"), std::nullopt);
}

} // namespace

#include "TempFolder.h"

namespace {

// Only the strategy document is written, so the load has to cope with the absent experiment log:
// its text and run list come back empty while the metrics are still filled.
TEST(ResearchMarkdownTests, ACheckoutsDocumentsLoadIntoOneSnapshotAndMissingOnesGiveEmptyParts) {
    AlgorithmStudioKitTest::TempFolder folder;
    folder.write("Documentation/TRADING_STRATEGY.md", "### Results\n| Metric | Value |\n|-|-|\n| Trades | 42 |\n");
    const auto key = ResearchKey::forCheckout(folder.path());
    EXPECT_EQ(key.experimentLogPath, folder.path() + "/Documentation/experiments/EXPERIMENT_LOG.md");
    const auto snapshot = ResearchSnapshot::load(key);
    EXPECT_EQ(snapshot.championMetrics, (std::vector<ResearchMetric>{{"Trades", "42"}}));
    EXPECT_TRUE(snapshot.experimentMarkdown.empty());
    EXPECT_TRUE(snapshot.experiments.empty());
}

} // namespace
