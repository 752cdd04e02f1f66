/*
 * Checks the functions that the interactive widgets rely on for text, row limits, grid positions
 * and selection, without creating a widget. Optional strings carry meaning throughout: an absent
 * part is left out, while an empty one usually keeps its separator. Limits by width decide how
 * many ranked rows are drawn, counted as overflow and spoken. Heat cells are matched to a grid by
 * row and column name, and the same pair of names decides whether a selection survives a change of
 * data.
 */
#include "PeloxPatternKit/Data/HeatGridLayout.h"
#include "PeloxPatternKit/Data/InteractiveSummaries.h"
#include "PeloxPatternKit/Data/RankedBarsLayout.h"
#include "PeloxPatternKit/Data/WidgetSelection.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

namespace PeloxPatternKit {
namespace {

TEST(InteractiveSummaryTest, DistributionKeepsAnEmptyContextAndAnEmptySegmentPart) {
    const std::vector<SpokenSegment> segments{{"Wins", "31"}, {"Losses", "12"}};
    struct Row {
        std::optional<std::string> value;
        std::optional<std::string> context;
        std::vector<SpokenSegment> segments;
        std::string spoken;
    };
    // Parts are joined by ". ": nullopt drops the context, whereas "" stays as an empty part and
    // gives ". . ". The segment part is joined even with no segments, so "0 trades. " ends in a
    // separator.
    const Row rows[] = {
        {"43", "Last 30 days", segments, "43 trades. Last 30 days. Wins 31, Losses 12"},
        {"43", std::nullopt, segments, "43 trades. Wins 31, Losses 12"},
        {"43", "", segments, "43 trades. . Wins 31, Losses 12"},
        {"0", std::nullopt, {}, "0 trades. "},
        {std::nullopt, "Last 30 days", segments, "trades: Nothing closed yet"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(distributionSpokenLabel(row.value, "trades", row.context, row.segments, "Nothing closed yet"),
                  row.spoken);
    }
}

TEST(InteractiveSummaryTest, ColumnComparisonSpeaksValueAndCaptionOnly) {
    EXPECT_EQ(columnComparisonSpokenLabel("$4.2k", "P&L", "Best: Tuesday", "No sessions"), "$4.2k P&L. Best: Tuesday");
    EXPECT_EQ(columnComparisonSpokenLabel("$4.2k", "P&L", std::nullopt, "No sessions"), "$4.2k P&L");
    // Without a value the caption is dropped too, and the empty message takes its place after the
    // unit.
    EXPECT_EQ(columnComparisonSpokenLabel(std::nullopt, "P&L", "Best: Tuesday", "No sessions"), "P&L: No sessions");
}

TEST(RankedBarsLayoutTest, LimitsTakeRowsAndCountTheOverflow) {
    const RankedBarsLimits full = rankedBarsLimits(WidgetBrick::fullRow);
    const RankedBarsLimits narrow = rankedBarsLimits(WidgetBrick::medium);
    struct Row {
        std::size_t count;
        RankedBarsLimits limits;
        std::size_t taken;
        std::optional<std::size_t> overflow;
    };
    // The rows taken are the smaller of count and limit, with a negative limit counted as 0. The
    // overflow is the difference, 11 - 8 = 3, and is nullopt when nothing is cut or the width has
    // no overflow line.
    const Row rows[] = {
        {11, full, 8, 3},
        {8, full, 8, std::nullopt},
        {0, full, 0, std::nullopt},
        {5, narrow, 3, std::nullopt},  // cut, but no overflow line at this width
        {5, rankedBarsLimits(WidgetBrick::sixth), 0, std::nullopt},
        {5, rankedBarsLimits(WidgetBrick::regular), 3, std::nullopt},
        {4, {-2, 1, false, true}, 0, 4},  // a negative limit takes nothing
    };
    for (const Row& row : rows) {
        EXPECT_EQ(rankedRowsTaken(row.count, row.limits.drawn), row.taken) << row.count;
        EXPECT_EQ(rankedOverflow(row.count, row.limits), row.overflow) << row.count;
    }
    EXPECT_EQ(rankedOverflowText(3), "3 more");
    // The narrowest card draws no bar yet still names the leader.
    EXPECT_EQ(rankedBarsLimits(WidgetBrick::sixth).spoken, 1);
    EXPECT_FALSE(rankedBarsLimits(WidgetBrick::medium).drawsCaption);
    EXPECT_TRUE(rankedBarsLimits(WidgetBrick::fullRow).drawsCaption);
}

TEST(RankedBarsLayoutTest, SpokenSummaryNamesTheLeadersUpToItsOwnLimit) {
    const std::vector<SpokenRankedRow> rows{{"A", "20"}, {"B", "12"}, {"C", "6"}, {"D", "4"}};
    struct Row {
        std::optional<std::string> value;
        std::optional<std::string> caption;
        std::vector<SpokenRankedRow> rows;
        int limit;
        std::string spoken;
    };
    // A limit of 8 with four rows speaks four. A limit of -1 speaks none but keeps "Ranked: ",
    // unlike an empty row list, which drops that part. Without a value the rows choose the
    // message: "not measured" when there are some, the caller's empty message when there are none.
    const Row table[] = {
        {"42", "Last 30 days", rows, 3, "42 trades. Last 30 days. Ranked: A 20, B 12, C 6"},
        {"42", std::nullopt, rows, 1, "42 trades. Ranked: A 20"},
        {"42", "", rows, 8, "42 trades. . Ranked: A 20, B 12, C 6, D 4"},
        {"42", "Last 30 days", {}, 3, "42 trades. Last 30 days"},
        {"42", std::nullopt, rows, -1, "42 trades. Ranked: "},
        {std::nullopt, "Last 30 days", rows, 3, "trades: not measured"},
        {std::nullopt, std::nullopt, {}, 3, "trades: No strategies ran"},
    };
    for (const Row& row : table) {
        EXPECT_EQ(rankedBarsSpokenLabel(row.value, "trades", row.caption, row.rows, row.limit, "No strategies ran"),
                  row.spoken);
    }
}

TEST(HeatGridLayoutTest, PositionsShowTheFirstMatchingCellOrAPlaceholder) {
    const std::vector<std::string> rows{"Mon", "Tue"};
    const std::vector<std::string> columns{"AM", "PM"};
    const std::vector<HeatCellKey> cells{
        {"Tue", "PM"}, {"Mon", "AM"}, {"Mon", "AM"},  // the second Mon/AM is ignored
        {"Wed", "AM"},                                // unknown row: never drawn
        {"Mon", "Midday"},                            // unknown column: never drawn
    };
    using Slot = std::optional<std::size_t>;
    // Slots run row by row, so the index is row * 2 + column. Mon/AM at 0 takes cell 1, the first
    // of its two cells, and Tue/PM at 3 takes cell 0.
    const std::vector<Slot> expected{1, std::nullopt, std::nullopt, 0};
    EXPECT_EQ(heatGridLookup(cells, rows, columns), expected);
    EXPECT_EQ(heatGridLookup(cells, {}, columns), std::vector<Slot>{});
    // Without cells the grid still has its 2 x 2 positions, each empty; without rows it has no
    // positions at all.
    EXPECT_EQ(heatGridLookup({}, rows, columns), std::vector<Slot>(4));
}

TEST(HeatGridLayoutTest, NamesWithTheJoiningBarNeverShareACell) {
    // Joined with "|", both cells would be "a|b|c".
    const std::vector<std::string> rows{"a|b", "a"};
    const std::vector<std::string> columns{"c", "b|c"};
    const std::vector<HeatCellKey> cells{{"a", "b|c"}, {"a|b", "c"}};
    using Slot = std::optional<std::size_t>;
    EXPECT_EQ(heatGridLookup(cells, rows, columns), (std::vector<Slot>{1, std::nullopt, std::nullopt, 0}));
    EXPECT_EQ(repairHeatSelection(HeatCellKey{"a", "b|c"}, rows, columns), (HeatCellKey{"a", "b|c"}));
    // Row and column are looked up separately, so "a|b" is refused here because the rows hold just
    // "a", although the column is known.
    EXPECT_EQ(repairHeatSelection(HeatCellKey{"a|b", "b|c"}, std::vector<std::string>{"a"}, columns), std::nullopt);
}

TEST(HeatGridLayoutTest, IndexedLookupAgreesWithTheScanOnRepeatsAndStrays) {
    // The fixed seed repeats the same draws on each run with a given standard library, so a
    // failing round can be reproduced.
    std::mt19937 random(7);
    // Seven suffixes for five headers per axis: at least two row names and two column names are
    // missing from the grid in each round, so stray cells are likely, as are repeated headers.
    std::uniform_int_distribution<int> pick(0, 6);
    // Built by appending: GCC 12 warns falsely about a literal + string chain.
    const auto name = [&](char prefix) {
        std::string text(1, prefix);
        text += std::to_string(pick(random));
        return text;
    };
    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> rows;
        std::vector<std::string> columns;
        std::vector<HeatCellKey> cells;
        for (int i = 0; i < 5; ++i) {
            // Names drawn from a small pool repeat and sometimes miss the grid.
            rows.push_back(name('r'));
            columns.push_back(name('c'));
        }
        for (int i = 0; i < 30; ++i) {
            // The row name is drawn before the column name; swapping the draws would change the
            // cells that the seed yields.
            std::string row = name('r');
            cells.push_back({std::move(row), name('c')});
        }
        // The scan serves as the reference. Both must settle on the same cell when headers or
        // cells repeat, and the round number is printed on a mismatch.
        EXPECT_EQ(heatGridLookup(cells, rows, columns), heatGridLookupByScan(cells, rows, columns)) << round;
    }
}

TEST(HeatGridLayoutTest, CellsShowAndSpeakTheirRoundedPercentage) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        std::optional<double> value;
        std::string text;
        std::string spoken;
    };
    // A number that doesn't fit a signed 64-bit integer shows the dash, as NaN and infinity do.
    // The last row is -2^63, the lowest value that still fits, so the range check has to include
    // that bound.
    const Row rows[] = {
        {39.5, "40", "Mon AM: 40 percent"},
        {24.4, "24", "Mon AM: 24 percent"},
        {-2.5, "-3", "Mon AM: -3 percent"},  // halves away from zero
        {0.0, "0", "Mon AM: 0 percent"},
        {std::nullopt, "\u2014", "Mon AM: no evidence"},
        {std::numeric_limits<double>::quiet_NaN(), "\u2014", "Mon AM: no evidence"},
        {inf, "\u2014", "Mon AM: no evidence"},
        {1e30, "\u2014", "Mon AM: no evidence"},
        {-9223372036854775808.0, "-9223372036854775808", "Mon AM: -9223372036854775808 percent"},
    };
    const HeatCellKey key{"Mon", "AM"};
    for (const Row& row : rows) {
        EXPECT_EQ(heatCellText(row.value), row.text) << row.spoken;
        EXPECT_EQ(heatCellSpokenLabel(key, row.value, std::nullopt), row.spoken);
    }
    // A label given by the caller replaces the built sentence as a whole, whether or not there is
    // a value.
    EXPECT_EQ(heatCellSpokenLabel(key, 12, "Monday morning, 12 of 40 trades"), "Monday morning, 12 of 40 trades");
    EXPECT_EQ(heatCellSpokenLabel(key, std::nullopt, "Monday morning, closed"), "Monday morning, closed");
}

TEST(HeatGridLayoutTest, SummarySaysNoValueAndKeepsAnEmptyCaption) {
    EXPECT_EQ(heatGridSpokenLabel("62%", "win rate", "By weekday and hour"), "62% win rate. By weekday and hour");
    // A missing value is spoken as "No value" in front of the unit; this summary takes no empty
    // message to fall back on.
    EXPECT_EQ(heatGridSpokenLabel(std::nullopt, "win rate", std::nullopt), "No value win rate");
    EXPECT_EQ(heatGridSpokenLabel("62%", "win rate", ""), "62% win rate. ");
}

TEST(WidgetSelectionTest, RepairKeepsOnlyIdsStillShown) {
    const std::vector<std::string> available{"calls", "puts", "spreads"};
    struct Row {
        std::vector<std::string> selected;
        std::vector<std::string> kept;
    };
    // The kept ids follow the order of the selection, not of the available list. An unknown id is
    // dropped and a repeated one is kept once.
    const Row rows[] = {
        {{"puts", "calls"}, {"puts", "calls"}},
        {{"iron-condor", "puts"}, {"puts"}},
        {{"puts", "puts"}, {"puts"}},
        {{}, {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(repairSelection(row.selected, available), row.kept);
    }
    // A placeholder position (no cell) stays selectable while its row and column show.
    const std::vector<std::string> days{"Mon", "Tue"};
    const std::vector<std::string> hours{"09", "10"};
    // The repair takes names and no cells, so it can't tell a placeholder from a filled position.
    // One unknown name is enough to clear the selection, and no selection stays none.
    EXPECT_EQ(repairHeatSelection(HeatCellKey{"Tue", "10"}, days, hours), (HeatCellKey{"Tue", "10"}));
    EXPECT_EQ(repairHeatSelection(HeatCellKey{"Wed", "10"}, days, hours), std::nullopt);
    EXPECT_EQ(repairHeatSelection(std::nullopt, days, hours), std::nullopt);
}

} // namespace
} // namespace PeloxPatternKit
