/*
 * Checks which runs may be compared with each other and which pair is offered first. Every list of
 * runs is built by a small helper and ordered newest first, and that order decides which run of a
 * pair becomes the baseline. Results are positions in that list, not run ids, so a changed order
 * changes the expected numbers. Two runs match when they differ, share a kind and have at least
 * one metric name in common.
 */
#include "AlgorithmStudioKit/ComparisonChoices.h"

#include <gtest/gtest.h>

using namespace AlgorithmStudioKit;

namespace {

// The number goes into the last byte of an otherwise zero id, so runs in one list need different
// numbers from 0 to 255 to count as different runs.
ComparableRun run(int number, std::string kind, std::set<std::string> metrics) {
    ObjectStore::Uuid::Bytes bytes{};
    bytes[15] = static_cast<std::uint8_t>(number);
    return {ObjectStore::Uuid(bytes), std::move(kind), std::move(metrics)};
}

} // namespace

TEST(ComparisonChoicesTest, OffersOnlyRunsOfOneKindWithMetricsInCommon) {
    struct Case {
        const char* name;
        std::vector<ComparableRun> runs; // newest first
        std::vector<std::size_t> comparable;
        // The pair is baseline first, then candidate. {2, 0} therefore compares the run at
        // position 0 against the older one at position 2.
        std::optional<ComparisonPair> preselected;
    };
    const std::set<std::string> backtestMetrics{"total_return", "win_rate"};
    const Case cases[] = {
        {"a back-test beside a candle fetch",
         {run(1, "backtest", backtestMetrics), run(2, "fetch-candles", {"candles"})},
         {},
         std::nullopt},
        {"two back-tests after a fetch: the older is the baseline",
         {run(1, "backtest", backtestMetrics), run(2, "fetch-candles", {"candles"}), run(3, "backtest", {"win_rate"})},
         {0, 2},
         ComparisonPair{2, 0}},
        {"the newest comparable pair, not the newest run",
         {run(1, "fetch-candles", {"candles"}), run(2, "backtest", backtestMetrics), run(3, "backtest", backtestMetrics),
          run(4, "backtest", backtestMetrics)},
         {1, 2, 3},
         ComparisonPair{2, 1}},
        {"same kind, no metric in common",
         {run(1, "backtest", {"total_return"}), run(2, "backtest", {"win_rate"})},
         {},
         std::nullopt},
        {"a run without a summary",
         {run(1, "backtest", {}), run(2, "backtest", backtestMetrics)},
         {},
         std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(comparableRuns(c.runs), c.comparable) << c.name;
        EXPECT_EQ(preselectedComparison(c.runs), c.preselected) << c.name;
    }
}

TEST(ComparisonChoicesTest, TheCandidatesAreTheBaselinesPartnersOnly) {
    const std::vector<ComparableRun> runs{run(1, "backtest", {"win_rate"}), run(2, "stock-research", {"win_rate"}),
                                          run(3, "backtest", {"win_rate"}), run(4, "stock-research", {"win_rate"})};
    EXPECT_EQ(comparisonPartners(runs, 0), (std::vector<std::size_t>{2}));
    EXPECT_EQ(comparisonPartners(runs, 1), (std::vector<std::size_t>{3}));
    // A position past the end of the list gives no partners instead of reading out of range.
    EXPECT_TRUE(comparisonPartners(runs, 9).empty());
    // The same run never compares with itself.
    EXPECT_FALSE(canCompare(runs[0], runs[0]));
}
