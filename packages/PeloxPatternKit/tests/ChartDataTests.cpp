/*
 * Pins the chart data rules without building a widget: the names of each chart kind, the message
 * for samples a kind can't show, the average, and the grouping of samples into series. Samples are
 * built by one short helper, and the validation table compares against message constants, so a
 * change of wording in the validator fails here too. The tables pass each sample list together
 * with a kind, since the same samples can pass for one kind and fail for another.
 */
#include "PeloxPatternKit/Data/ChartData.h"
#include "PeloxPatternKit/Data/ChartSeries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace PeloxPatternKit {
namespace {

// NaN is unequal to itself, so a result that should be NaN has to be checked with std::isnan and
// not with EXPECT_EQ.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

const std::string uniqueIds = "Each observation needs a unique identifier.";
const std::string finite = "Every chart value must be a finite number.";
const std::string position = "Scatter plots need a numeric position for every observation.";
const std::string series = "Choose a comparison chart to display multiple series.";
const std::string pairs = "Provide one value per category and series.";

// Leaving out the last argument gives a sample with no position at all, which scatter validation
// tells apart from a position of 0.
ChartSample s(std::string id, std::string category, std::string seriesName, double value,
              std::optional<double> at = std::nullopt) {
    return {std::move(id), std::move(category), std::move(seriesName), value, at};
}

// Rows must stand in the order of allChartKinds, because the loop compares the two by index; a new
// kind needs its row at the same place.
TEST(ChartKindTest, RawValuesTitlesAndSeriesRule) {
    struct Row { ChartKind kind; const char* raw; const char* title; bool multiple; };
    const Row rows[] = {
        {ChartKind::verticalBar, "verticalBar", "Vertical bars", false},
        {ChartKind::averageBar, "averageBar", "Bars with average", false},
        {ChartKind::horizontalBar, "horizontalBar", "Horizontal bars", false},
        {ChartKind::stackedBar, "stackedBar", "Vertical proportion", true},
        {ChartKind::comparisonBar, "comparisonBar", "Bar comparison", true},
        {ChartKind::trend, "trend", "Trend", false},
        {ChartKind::comparisonTrend, "comparisonTrend", "Trend comparison", true},
        {ChartKind::scatter, "scatter", "Scatter plot", false},
    };
    // Stops the test on a size mismatch, before the loop could read past the end of rows.
    ASSERT_EQ(std::size(rows), allChartKinds.size());
    for (std::size_t i = 0; i < allChartKinds.size(); ++i) {
        EXPECT_EQ(allChartKinds[i], rows[i].kind);
        EXPECT_EQ(rawValue(rows[i].kind), rows[i].raw);
        EXPECT_EQ(title(rows[i].kind), rows[i].title);
        EXPECT_EQ(allowsMultipleSeries(rows[i].kind), rows[i].multiple);
        EXPECT_EQ(chartKindFromRaw(rows[i].raw), rows[i].kind);
    }
    // Lookup takes the raw value with its exact letter case: "trend" is found, while "Trend", the
    // title of that same kind, is not.
    EXPECT_EQ(chartKindFromRaw("Trend"), std::nullopt);
    EXPECT_EQ(chartKindFromRaw("Vertical bars"), std::nullopt);
}

// The first rule broken decides the message: unique ids, then finite numbers, then scatter
// positions, then the series limit, with repeated category and series pairs as a separate rule
// that scatter skips. Rows that break two rules fix the order, such as a repeated id whose second
// value is NaN, which reports the id. The last row guards the pair key: "ab" with "c" and "a" with
// "bc" both join to "abc", yet they are different pairs.
TEST(ChartDataTest, ValidationRulesInTheirOrder) {
    struct Row { const char* name; std::vector<ChartSample> samples; ChartKind kind; std::optional<std::string> message; };
    const std::vector<Row> rows = {
        {"empty passes", {}, ChartKind::scatter, std::nullopt},
        {"duplicate id before NaN", {s("a", "x", "s", 1), s("a", "y", "s", nan)}, ChartKind::verticalBar, uniqueIds},
        {"NaN value", {s("a", "x", "s", nan)}, ChartKind::comparisonBar, finite},
        {"infinite position on a bar kind", {s("a", "x", "s", 1, inf)}, ChartKind::verticalBar, finite},
        {"NaN position on scatter", {s("a", "x", "s", 1, nan)}, ChartKind::scatter, finite},
        {"scatter: position before series", {s("a", "x", "s", 1), s("b", "x", "t", 1, 2.0)}, ChartKind::scatter, position},
        {"scatter: two series", {s("a", "x", "s", 1, 1.0), s("b", "x", "t", 1, 2.0)}, ChartKind::scatter, series},
        {"scatter: repeated pairs are fine", {s("a", "x", "s", 1, 1.0), s("b", "x", "s", 2, 2.0)}, ChartKind::scatter, std::nullopt},
        {"vertical: second series", {s("a", "x", "s", 1), s("b", "y", "t", 1)}, ChartKind::verticalBar, series},
        {"average: second series", {s("a", "x", "s", 1), s("b", "y", "t", 1)}, ChartKind::averageBar, series},
        {"horizontal: second series", {s("a", "x", "s", 1), s("b", "y", "t", 1)}, ChartKind::horizontalBar, series},
        {"trend: second series", {s("a", "x", "s", 1), s("b", "y", "t", 1)}, ChartKind::trend, series},
        {"stacked: many series", {s("a", "x", "s", 1), s("b", "x", "t", 1)}, ChartKind::stackedBar, std::nullopt},
        {"stacked: repeated pair", {s("a", "x", "s", 1), s("b", "x", "s", 2)}, ChartKind::stackedBar, pairs},
        {"comparison: repeated pair", {s("a", "x", "s", 1), s("b", "x", "s", 2)}, ChartKind::comparisonBar, pairs},
        {"comparison trend: repeated pair", {s("a", "x", "s", 1), s("b", "x", "s", 2)}, ChartKind::comparisonTrend, pairs},
        {"vertical: repeated category", {s("a", "x", "s", 1), s("b", "x", "s", 2)}, ChartKind::verticalBar, pairs},
        {"letter case makes categories differ", {s("a", "x", "s", 1), s("b", "X", "s", 2)}, ChartKind::verticalBar, std::nullopt},
        {"category and series do not run together", {s("a", "ab", "c", 1), s("b", "a", "bc", 2)}, ChartKind::comparisonBar, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ChartData::validationMessage(row.samples, row.kind), row.message) << row.name;
    }
}

// Each value is divided by the count before it is added, so 1 and 2 give 0.5 + 1 = 1.5. The thirds
// are compared exactly, and summing first and dividing once could round to a different double.
TEST(ChartDataTest, AverageSumsEachShareInOrder) {
    const std::vector<ChartSample> none;
    EXPECT_EQ(ChartData::average(none), std::nullopt);
    const std::vector<ChartSample> withInfinity{s("a", "x", "s", 1), s("b", "y", "s", inf)};
    EXPECT_EQ(ChartData::average(withInfinity), std::nullopt);
    const std::vector<ChartSample> two{s("a", "x", "s", 1), s("b", "y", "s", 2)};
    EXPECT_EQ(ChartData::average(two), 1.5);
    const std::vector<ChartSample> thirds{s("a", "x", "s", 0.1), s("b", "y", "s", 0.2), s("c", "z", "s", 0.3)};
    EXPECT_EQ(ChartData::average(thirds), 0.1 / 3 + 0.2 / 3 + 0.3 / 3);
}

// Series B comes before A because its sample comes first, not by name. Values line up with the
// categories: A has Tue 2 and then Mon 3 in the samples, but reads {3, 2} for Mon, Tue.
TEST(ChartSeriesTest, CategoriesAndSeriesInFirstSeenOrder) {
    const std::vector<ChartSample> samples{s("1", "Mon", "B", 1), s("2", "Tue", "A", 2), s("3", "Mon", "A", 3)};
    const ChartSeriesSet set = buildChartSeries(samples, ChartKind::comparisonBar);
    EXPECT_EQ(set.categories, (std::vector<std::string>{"Mon", "Tue"}));
    ASSERT_EQ(set.series.size(), 2u);
    EXPECT_EQ(set.series[0].name, "B");
    EXPECT_EQ(set.series[0].values[0], 1);
    // B has no Tuesday sample; the gap is NaN, so it can't be mistaken for a measured 0.
    EXPECT_TRUE(std::isnan(set.series[0].values[1]));
    EXPECT_EQ(set.series[1].values, (std::vector<double>{3, 2}));

    // Scatter keeps one point per sample in sample order: the shared category doesn't merge them,
    // and position 1.5 stays ahead of 0.5.
    const std::vector<ChartSample> points{s("1", "x", "s", 5, 1.5), s("2", "x", "s", 6, 0.5)};
    const ChartSeriesSet scatter = buildChartSeries(points, ChartKind::scatter);
    EXPECT_EQ(scatter.series[0].positions, (std::vector<double>{1.5, 0.5}));
    EXPECT_EQ(scatter.series[0].points, (std::vector<double>{5, 6}));
}

} // namespace
} // namespace PeloxPatternKit
