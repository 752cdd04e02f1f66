/*
 * Checks the task breakdown model without any widgets: the badge and footer texts, the grouping of
 * projects into chart entries, the angles of the donut and the shades and cell sizes of the
 * heatmap. Chart entries feed the donut, and each segment points back to its entry by index. The
 * expected numbers are worked out by hand from small inputs, so a change to a gap, a limit or a
 * rounding shows up here.
 */
#include "CardGridKit/Cards/Models/TaskBreakdownData.h"

#include <gtest/gtest.h>

namespace {

using namespace CardGridCards;

// Ids and names count from 1, so the first project is "1" and "P1"; only the counts matter to the
// tests that use it.
std::vector<ProjectSlice> projectsWithCounts(std::vector<std::int64_t> counts) {
    std::vector<ProjectSlice> projects;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        projects.push_back({std::to_string(i + 1), "P" + std::to_string(i + 1), counts[i], std::nullopt, 0, false});
    }
    return projects;
}

TEST(TaskBreakdown, SampleGivesItsBadgeFooterTotalAndSegments) {
    const auto& data = TaskBreakdownData::sample();
    EXPECT_EQ(data.dailyCounts.size(), 91u);
    EXPECT_EQ(TaskBreakdown::badgeText(data), "5 projects");
    EXPECT_EQ(TaskBreakdown::footerText(data), "23 closed this week (+5) \u00B7 3 unassigned");
    EXPECT_EQ(TaskBreakdown::totalOpenTasks(data), 48);
    const auto segments = TaskBreakdown::donutSegments(TaskBreakdown::chartEntries(data), 48, 3);
    ASSERT_EQ(segments.size(), 5u);
    // Five gaps of 3 degrees leave 345 to share by count: 18 of 48 tasks give 345 * 18 / 48 =
    // 129.375.
    const double sweeps[] = {129.375, 79.0625, 64.6875, 43.125, 28.75};
    // Each start is the last end plus the gap, beginning at -90: -90 + 129.375 + 3 = 42.375. The
    // fifth segment ends at 267, and its gap closes the circle at 270.
    const double starts[] = {-90, 42.375, 124.4375, 192.125, 238.25};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(segments[i].endAngle - segments[i].startAngle, sweeps[i], 1e-9) << i;
        EXPECT_NEAR(segments[i].startAngle, starts[i], 1e-9) << i;
        EXPECT_NEAR(segments[i].trimLength * 360, sweeps[i], 1e-9) << i;
        EXPECT_EQ(segments[i].entry, i);
    }
}

TEST(TaskBreakdown, FooterPartsFollowTheWeekAndTheUnassigned) {
    struct Case {
        std::int64_t thisWeek;
        std::int64_t lastWeek;
        std::int64_t unassigned;
        const char* footer;
    };
    // The bracket holds this week minus last week (23 - 18 = +5) and goes when the two are equal.
    // With nothing closed it is left out too, even against last week's 9. Negative counts read
    // like zero.
    for (const Case& c : {Case{23, 18, 3, "23 closed this week (+5) \u00B7 3 unassigned"},
                          Case{10, 13, 0, "10 closed this week (-3)"}, Case{7, 7, 0, "7 closed this week"},
                          Case{0, 9, 2, "No tasks closed this week \u00B7 2 unassigned"},
                          Case{-1, 0, -4, "No tasks closed this week"}}) {
        TaskBreakdownData data;
        data.closedThisWeek = c.thisWeek;
        data.closedLastWeek = c.lastWeek;
        data.unassignedCount = c.unassigned;
        EXPECT_EQ(TaskBreakdown::footerText(data), c.footer);
    }
}

TEST(TaskBreakdown, SeventhAndLaterProjectsJoinOneOtherEntryWhenTheyHoldTasks) {
    TaskBreakdownData data;
    // The cut goes by position, not by size: the seventh project has the most tasks and still
    // joins the eighth in the other entry, 7 + 1 = 8.
    data.projects = projectsWithCounts({5, 4, 3, 3, 2, 2, 7, 1});
    EXPECT_EQ(TaskBreakdown::badgeText(data), "8 projects");
    EXPECT_EQ(TaskBreakdown::listedEntries(data).size(), 6u);
    const auto chart = TaskBreakdown::chartEntries(data);
    ASSERT_EQ(chart.size(), 7u);
    EXPECT_TRUE(chart.back().isOther);
    EXPECT_EQ(chart.back().id, "other");
    EXPECT_EQ(chart.back().name, "Other Projects");
    EXPECT_EQ(chart.back().count, 8);
    EXPECT_EQ(TaskBreakdown::totalOpenTasks(data), 27);
    double swept = 0;
    for (const auto& s : TaskBreakdown::donutSegments(chart, 27, 3)) {
        swept += s.endAngle - s.startAngle;
    }
    // Seven entries mean seven gaps, so the segments cover 339 degrees.
    EXPECT_NEAR(swept, 360 - 3 * 7, 1e-9);

    // Here the seventh and eighth hold nothing, so no other entry is added. The empty second
    // project stays a chart entry but gets neither segment nor gap, hence segment 1 points to
    // entry 2.
    data.projects = projectsWithCounts({5, 0, 3, 3, 2, 2, 0, 0});
    EXPECT_EQ(TaskBreakdown::chartEntries(data).size(), 6u);
    const auto gapsOfNonZero = TaskBreakdown::donutSegments(TaskBreakdown::chartEntries(data), 15, 3);
    ASSERT_EQ(gapsOfNonZero.size(), 5u);
    EXPECT_NEAR(gapsOfNonZero[1].startAngle - gapsOfNonZero[0].endAngle, 3, 1e-9);
    EXPECT_EQ(gapsOfNonZero[1].entry, 2u);
}

TEST(TaskBreakdown, DonutEdgeCases) {
    EXPECT_TRUE(TaskBreakdown::donutSegments({}, 0, 3).empty());
    TaskBreakdownData zeros;
    zeros.projects = projectsWithCounts({0, 0});
    EXPECT_TRUE(TaskBreakdown::donutSegments(TaskBreakdown::chartEntries(zeros), 0, 3).empty());
    TaskBreakdownData single;
    single.projects = projectsWithCounts({0, 9, 0});
    // A lone segment has no neighbour to be parted from, so it gets no gap and runs the full 360
    // degrees.
    const auto one = TaskBreakdown::donutSegments(TaskBreakdown::chartEntries(single), 9, 3);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_DOUBLE_EQ(one[0].startAngle, -90);
    EXPECT_DOUBLE_EQ(one[0].endAngle, 270);
    EXPECT_EQ(TaskBreakdown::badgeText(TaskBreakdownData{}), "0 projects");
}

TEST(TaskBreakdown, HeatmapCellsShadesAndClamps) {
    const std::vector<std::int64_t> counts = {0, 1, 2, 3, 4};
    struct Case {
        std::int64_t value;
        std::optional<double> opacity;
    };
    for (const Case& c : {Case{0, std::nullopt}, Case{-2, std::nullopt}, Case{1, 0.3}, Case{2, 0.55}, Case{3, 0.8},
                          Case{4, 1.0}}) {
        EXPECT_EQ(TaskBreakdown::heatmapOpacity(c.value, counts), c.opacity) << c.value;
    }
    // The shade depends on the other days: 3 gave 0.8 beside a 4, but is the full shade when it is
    // the highest count.
    EXPECT_EQ(TaskBreakdown::heatmapOpacity(3, {3, 3, 3}), 1.0);
    // Column by column: the 8th day is the top of the second column.
    EXPECT_EQ(TaskBreakdown::heatmapValue(TaskBreakdownData::sample().dailyCounts, 0, 1, 7), 4);
    // Row 6 of column 12 is index 12 * 7 + 6 = 90, the last of the 91 days.
    EXPECT_EQ(TaskBreakdown::heatmapValue(TaskBreakdownData::sample().dailyCounts, 6, 12, 7), 1);
    // Index 3 lies past the two days given and reads as 0.
    EXPECT_EQ(TaskBreakdown::heatmapValue({1, 2}, 3, 0, 7), 0);

    // Width: 166 less 12 gaps of 3 is 130, over 13 columns is 10. Height: 115 less 6 gaps of 3 is
    // 97, over 7 rows.
    const auto cell = TaskBreakdown::heatmapCellSize(13 * 10 + 12 * 3, 115, 3, 7, 13);
    EXPECT_DOUBLE_EQ(cell.width, 10);
    EXPECT_DOUBLE_EQ(cell.height, (115.0 - 18) / 7);
    // The gaps alone need 36 by 18, more than the 20 by 10 given, so both sides stop at 0 instead
    // of going negative.
    const auto narrow = TaskBreakdown::heatmapCellSize(20, 10, 3, 7, 13);
    EXPECT_EQ(narrow.width, 0);
    EXPECT_EQ(narrow.height, 0);
}

} // namespace
