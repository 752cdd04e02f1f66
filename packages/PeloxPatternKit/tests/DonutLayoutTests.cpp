/*
 * Checks the plain functions behind a donut chart without building any widget. Values become
 * sectors of a circle, a plan decides how many slices get their own legend row and what the rest
 * add up to, and the slices are joined into one spoken sentence. Expected results sit in tables,
 * and a loop runs the function on each row. In the legend test two functions work as a chain: the
 * capacity for a width is the input of the plan.
 */
#include "PeloxPatternKit/Data/DonutLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace PeloxPatternKit {
namespace {

TEST(DonutLayoutTest, SectorsShareTheCircleClockwiseFromTheTop) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        std::vector<double> values;
        std::vector<DonutSector> sectors;
    };
    const Row rows[] = {
        {{1, 1, 2}, {{0, 90}, {90, 90}, {180, 180}}},
        // Zero, negative and NaN values span nothing and move no neighbour.
        {{3, 0, -5, nan, 1}, {{0, 270}, {270, 0}, {270, 0}, {270, 0}, {270, 90}}},
        {{7}, {{0, 360}}},
        // Nothing to share: the placeholder ring.
        {{}, {}},
        {{0, -2, nan}, {}},
    };
    for (const Row& row : rows) {
        // The positive values share 360 degrees: {1, 1, 2} totals 4, so one unit is 90 degrees,
        // and each start is the sum of the sweeps before it.
        const auto sectors = donutSectors(row.values);
        // The sizes must match before the loop indexes both lists. Without a positive value the
        // result is an empty list, not a run of zero sweeps.
        ASSERT_EQ(sectors.size(), row.sectors.size());
        for (std::size_t i = 0; i < sectors.size(); ++i) {
            EXPECT_NEAR(sectors[i].startDegrees, row.sectors[i].startDegrees, 1e-9) << i;
            EXPECT_NEAR(sectors[i].sweepDegrees, row.sectors[i].sweepDegrees, 1e-9) << i;
        }
    }
}

TEST(DonutLayoutTest, LegendFoldsOnlyTwoOrMoreSlicesIntoTheRemainder) {
    struct Row {
        std::vector<double> values;
        std::size_t capacity;
        DonutLegendPlan plan;
    };
    // Folding starts two past the capacity: with 3, four values make four rows, while five keep
    // three and fold the last two into 2 + 1 = 3.
    const Row rows[] = {
        {{5, 4, 3, 2}, 3, {4, std::nullopt}},             // a lone extra slice is shown
        {{5, 4, 3, 2, 1}, 3, {3, DonutRemainder{2, 3}}},  // last two folded
        {{5, 4, 3, 2, -1}, 3, {3, DonutRemainder{2, 2}}}, // negatives add 0
        {{1, 1, 1, 1, 1, 1, 1}, 6, {7, std::nullopt}},
        {{1, 1, 1, 1, 1, 1, 1, 2}, 6, {6, DonutRemainder{2, 3}}},
        {{}, 4, {0, std::nullopt}},
        {{1, 2, 3, 4, 5, 6}, 3, {3, DonutRemainder{3, 15}}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(planDonutLegend(row.values, row.capacity), row.plan) << row.values.size() << "/" << row.capacity;
    }
    EXPECT_EQ(donutRemainderTitle(2), "+2 more");

    // Capacities by width, with the five- and eight-slice folds at regular and full row.
    const std::vector<double> five{5, 4, 3, 2, 1};
    const std::vector<double> eight{1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(donutLegendCapacity(WidgetBrick::sixth), std::nullopt);
    // The capacity is optional and sixth has none, so it may be dereferenced just for widths that
    // hold a value.
    EXPECT_EQ(planDonutLegend(five, *donutLegendCapacity(WidgetBrick::regular)), (DonutLegendPlan{3, DonutRemainder{2, 3}}));
    EXPECT_EQ(planDonutLegend(five, *donutLegendCapacity(WidgetBrick::medium)), (DonutLegendPlan{5, std::nullopt}));
    EXPECT_EQ(planDonutLegend(eight, *donutLegendCapacity(WidgetBrick::fullRow)), (DonutLegendPlan{6, DonutRemainder{2, 2}}));
}

TEST(DonutLayoutTest, SpokenLabelNamesEverySliceAndDropsEmptyParts) {
    const std::vector<DonutSpokenSlice> slices{{"Calls", "$1.2k"}, {"Puts", "$800"}, {"Spreads", "$90"}};
    struct Row {
        std::optional<std::string> value;
        std::vector<DonutSpokenSlice> slices;
        std::optional<std::string> context;
        std::string spoken;
    };
    const Row rows[] = {
        {"$2.1k", slices, "Puts up 4%", "$2.1k premium. Calls $1.2k, Puts $800, Spreads $90. Puts up 4%"},
        {"$2.1k", slices, "", "$2.1k premium. Calls $1.2k, Puts $800, Spreads $90"},
        {"$0", {}, std::nullopt, "$0 premium"},
        {std::nullopt, slices, "ignored", "premium: No trades yet"},
    };
    // Without a value the slices and the context are dropped and the empty message follows the
    // unit. An empty context leaves no trailing separator.
    for (const Row& row : rows) {
        EXPECT_EQ(donutSpokenLabel(row.value, "premium", row.slices, row.context, "No trades yet"), row.spoken);
    }
}

} // namespace
} // namespace PeloxPatternKit
