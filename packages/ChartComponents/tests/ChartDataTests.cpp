// The report charts' data: order, derived values and JSON coding, as tables.
#include <gtest/gtest.h>

#include "ChartComponents/DonutChartData.h"
#include "ChartComponents/HorizontalBarChartData.h"
#include "ChartComponents/LineChartData.h"
#include "ChartComponents/PageConfiguration.h"
#include "ChartComponents/PerformanceLevelBarData.h"
#include "ChartComponents/RangeBarChartData.h"

namespace ChartComponents {
namespace {

// Checks the chart data models without painting anything: which data counts as drawable, how
// summary values and texts are derived, and what survives JSON coding. The small builders turn
// plain numbers into complete chart data, so a case states just the values it is about, and tests
// then change single fields of the result. Coding tests start from a JSON text that decodes and
// rename one key at a time, which shows that exactly this key is required. Expected numbers depend
// on the settings fixed in the builders, such as two summary items for the donut, so a change
// there reaches several tests.
DonutChartData donut(std::vector<double> values) {
    std::vector<DonutSegment> segments;
    // Labels are given by input position before make sorts, so S0 names the first value passed in,
    // not the largest one.
    for (std::size_t i = 0; i < values.size(); ++i) segments.push_back({"S" + std::to_string(i), values[i], {}});
    return DonutChartData::make(std::move(segments), std::nullopt, 0.6, 1.2, 4, 0.25, false, true, 2, "%.1f");
}

TEST(ChartPageTests, PresetsGiveTheirContentAndColumnMeasures) {
    // Letter paper is 612 by 792 points. Taking 144 off each side leaves 468 by 648, and the
    // header and footer take another 100 off the height, which gives 548.
    EXPECT_DOUBLE_EQ(PageConfiguration::letter().contentWidth(), 468);
    EXPECT_DOUBLE_EQ(PageConfiguration::letter().contentHeight(), 548);
    EXPECT_DOUBLE_EQ(PageConfiguration::a4().contentWidth(), 451);
    EXPECT_DOUBLE_EQ(PageConfiguration::a4().contentHeight(), 598);
    // Twelve columns have eleven gutters of 16 between them, 176 in all, so A4 gives (451 - 176) /
    // 12, about 22.92 a column.
    EXPECT_NEAR(PageConfiguration::a4().columnWidth(), (451.0 - 16 * 11) / 12, 1e-9);
    EXPECT_NEAR(PageConfiguration::letter().columnWidth(), (468.0 - 176) / 12, 1e-9);

    PageConfiguration bare = PageConfiguration::letter();
    // With header and footer absent the height loses just the 144, giving 648. One column has no
    // gutter beside it, so the width of 99 must not be subtracted and the column equals the whole
    // content width.
    bare.headerHeight.reset();
    bare.footerHeight.reset();
    bare.columnsCount = 1;
    bare.gutterWidth = 99;
    EXPECT_DOUBLE_EQ(bare.contentHeight(), 792 - 144);
    EXPECT_DOUBLE_EQ(bare.columnWidth(), bare.contentWidth());
}

TEST(DonutChartDataTests, DrawsOnlyWithTwoPositiveSegmentsAndAPositiveSum) {
    struct Case {
        std::vector<double> values;
        bool renderable;
    };
    // A positive sum alone is not enough, as 5 and 0 have one positive segment. Two positive
    // segments are not enough either: 5 + 3 - 10 is -2. A zero beside two positive segments does
    // no harm.
    const Case cases[] = {{{5, 0}, false}, {{5, 3, -10}, false}, {{5}, false}, {{}, false},
                          {{3, 5}, true},  {{1, 1, 0}, true}};
    for (const auto& c : cases) EXPECT_EQ(donut(c.values).hasRenderableData(), c.renderable) << c.values.size();
}

TEST(DonutChartDataTests, MakeSortsLargestFirstButDecodingKeepsTheStoredOrder) {
    // The values go in as 3, 5 and come out of make as 5, 3, so index 0 is the larger segment.
    const auto made = donut({3, 5});
    EXPECT_EQ(made.segments.front().value, 5);
    EXPECT_TRUE(made.isLeading(0));
    EXPECT_FALSE(made.isLeading(1));

    // The stored order is ascending on purpose, so that any sorting during decoding would show.
    // The text also carries an id and has no title, and neither stops it from decoding.
    const auto decoded = DonutChartData::decode(
        R"({"segments":[{"label":"a","value":3,"id":"x"},{"label":"b","value":5,"detail":"d"}],"innerRadiusRatio":0.6,)"
        R"("segmentSpacing":1,"cornerRadius":4,"inactiveOpacity":0.25,"showLegend":false,"showSummary":true,)"
        R"("maxSummaryItems":2,"valueFormat":"%.1f"})");
    ASSERT_TRUE(decoded) << decoded.error().message();
    EXPECT_EQ(decoded->segments.front().value, 3);
    EXPECT_EQ(decoded->segments[1].detail, "d");
    EXPECT_FALSE(decoded->title);
    // Leading follows the position, not the size: the first segment has 3 against 5 and still
    // leads, because decoding did not reorder the list.
    EXPECT_TRUE(decoded->isLeading(0));
}

TEST(DonutChartDataTests, EqualSegmentsShareLeadingAndPaletteAndSharesFollowTheTotal) {
    // Sorted, the values are 5, 5, 2. Giving the second segment the label and value of the first
    // makes the two equal, which relies on the first of the equal fives, S0, staying in front.
    auto data = donut({5, 2, 5});
    data.segments[1].label = "S0";
    data.segments[1].value = 5;
    EXPECT_TRUE(data.isLeading(1));
    // An equal segment takes the palette index of its first occurrence, here 0 for index 1. The
    // segment after it keeps its own position 2 and does not move up to 1.
    EXPECT_EQ(data.paletteIndex(1), 0u);
    EXPECT_EQ(data.paletteIndex(2), 2u);

    const auto quarter = donut({25, 75});
    // After sorting, the 25 stands at index 1, and its share of the total 100 is 25 percent.
    EXPECT_DOUBLE_EQ(quarter.percentage(quarter.segments[1]), 25);
    // With a total of 0 the share is defined as 0, where a plain division would give NaN.
    EXPECT_DOUBLE_EQ(donut({0, 0}).percentage({"x", 0, {}}), 0);
    // The count is the smaller of the limit and the number of segments: the builder's limit 2 cuts
    // three segments to two, a limit of 0 gives none, and a limit of 9 over two segments gives 2.
    EXPECT_EQ(donut({1, 2, 3}).summaryCount(), 2u);
    auto none = donut({1, 2});
    none.maxSummaryItems = 0;
    EXPECT_EQ(none.summaryCount(), 0u);
    none.maxSummaryItems = 9;
    EXPECT_EQ(none.summaryCount(), 2u);
    // 2.25 is exact in binary, so one fraction digit is a true tie, and printf-style rounding
    // takes the even digit: 2.2, not 2.3.
    EXPECT_EQ(DonutSegment({"x", 2.25, {}}).formattedValue(), "2.2");
}

TEST(DonutChartDataTests, MissingRequiredKeysFailAndEncodingLeavesOutAbsentValues) {
    const std::string complete = donut({3, 5}).encode();
    // The title and the details were never set, so their keys are left out altogether instead of
    // being written as null or empty text.
    EXPECT_EQ(complete.find("\"title\""), std::string::npos);
    EXPECT_EQ(complete.find("\"detail\""), std::string::npos);
    // Keys are written in a fixed order, with the segments ahead of the value format.
    EXPECT_LT(complete.find("\"segments\""), complete.find("\"valueFormat\""));
    const auto roundTrip = DonutChartData::decode(complete);
    ASSERT_TRUE(roundTrip);
    EXPECT_EQ(roundTrip->segments.size(), 2u);
    EXPECT_EQ(roundTrip->maxSummaryItems, 2);
    for (const char* key : {"\"segments\"", "\"innerRadiusRatio\"", "\"showLegend\"", "\"valueFormat\""}) {
        std::string broken = complete;
        // The key is renamed together with its quotes and its value stays, so the text is still
        // valid JSON and decoding can fail just because the key is missing.
        broken.replace(broken.find(key), std::string(key).size(), "\"unknown\"");
        EXPECT_FALSE(DonutChartData::decode(broken)) << key;
    }
}

// The items are worth 1 up to count in ascending order, so make has to reverse them, the largest
// value equals count, and the sum is count * (count + 1) / 2.
HorizontalBarChartData bars(int count) {
    std::vector<HorizontalBarItem> items;
    for (int i = 0; i < count; ++i) items.push_back({"Item " + std::to_string(i), double(i + 1), {}});
    return HorizontalBarChartData::make(std::move(items), "T", std::nullopt, true, true, true, true, true, "%.0f");
}

TEST(HorizontalBarChartDataTests, ShowsAtMostTwentyLargestWithANoticeButTotalsAll) {
    struct Case {
        int count;
        std::size_t shown;
        std::optional<std::string> notice;
    };
    // At 25 items the cut applies and a notice appears; exactly 20 is still the full list and has
    // none.
    const Case cases[] = {{25, 20, "Showing top 20 of 25"}, {20, 20, std::nullopt}, {2, 2, std::nullopt}};
    for (const auto& c : cases) {
        const auto data = bars(c.count);
        EXPECT_EQ(data.displayedItems().size(), c.shown) << c.count;
        EXPECT_EQ(data.cutNotice(), c.notice) << c.count;
        EXPECT_EQ(data.displayedItems().front().value, c.count) << c.count;
        // Total and average cover the items that are cut off too. For 25 items they are 325 and
        // 13, while the twenty shown, 6 to 25, would give 310 and 15.5.
        EXPECT_DOUBLE_EQ(data.total(), c.count * (c.count + 1) / 2.0) << c.count;
        EXPECT_DOUBLE_EQ(data.average(), (c.count + 1) / 2.0) << c.count;
    }
}

TEST(HorizontalBarChartDataTests, NeedsTwoDifferentDisplayedValuesAndEmphasisesOnlyTheFirst) {
    EXPECT_FALSE(bars(1).hasRenderableData());
    auto flat = bars(3);
    // Three items with one common value have no spread to draw, although there are enough of them.
    for (auto& item : flat.items) item.value = 4;
    EXPECT_FALSE(flat.hasRenderableData());
    EXPECT_TRUE(bars(3).hasRenderableData());

    auto data = bars(3);
    // The sorted values are 3, 2, 1. Copying the first item over the last makes them equal, and
    // emphasis goes by equality with the first item, so index 2 is emphasised as well while index
    // 1 is not.
    data.items[2] = data.items[0];
    EXPECT_TRUE(data.isEmphasised(0));
    EXPECT_FALSE(data.isEmphasised(1));
    EXPECT_TRUE(data.isEmphasised(2));
    data.highlightFirst = false;
    EXPECT_FALSE(data.isEmphasised(0));
    // No items give an average of 0 instead of the NaN of 0 / 0.
    EXPECT_EQ(HorizontalBarChartData().average(), 0);
}

TEST(HorizontalBarChartDataTests, DecodingKeepsAscendingOrderAndRequiresEverySwitch) {
    const std::string json =
        R"({"items":[{"name":"a","value":1},{"name":"b","value":9}],"showXAxis":true,"showYAxis":true,)"
        R"("showSummary":true,"showPlotBackground":false,"highlightFirst":true,"valueFormat":"%.0f sold"})";
    // The smaller item comes first in the text and must remain first among the displayed items:
    // the sorting belongs to make, and decoding leaves the list alone. The absent title and
    // subtitle are accepted.
    const auto decoded = HorizontalBarChartData::decode(json);
    ASSERT_TRUE(decoded) << decoded.error().message();
    EXPECT_EQ(decoded->displayedItems().front().name, "a");
    EXPECT_FALSE(decoded->title);
    EXPECT_FALSE(decoded->subtitle);
    for (const char* key : {"\"valueFormat\"", "\"showSummary\"", "\"highlightFirst\""}) {
        std::string broken = json;
        broken.replace(broken.find(key), std::string(key).size(), "\"other\"");
        EXPECT_FALSE(HorizontalBarChartData::decode(broken)) << key;
    }
}

// Each inner list becomes one series of x and y pairs, named S0, S1 and so on in the order given.
// The fields are set directly, with no make step that could reorder them; the names matter to the
// emphasis, which is looked up by name.
LineChartData line(std::vector<std::vector<std::pair<double, double>>> series) {
    LineChartData data;
    int index = 0;
    for (const auto& points : series) {
        LineSeriesData s{"S" + std::to_string(index++), {}, std::nullopt};
        for (const auto& [x, y] : points) s.dataPoints.push_back({x, y, std::nullopt});
        data.series.push_back(s);
    }
    data.valueFormat = "%.0f sales";
    return data;
}

TEST(LineChartDataTests, NeedsTwoPointsSpreadInBothDirectionsOverAllSeries) {
    struct Case {
        std::vector<std::vector<std::pair<double, double>>> series;
        bool renderable;
    };
    // The spread is taken over the points of all series together: two series of one point each,
    // (0, 1) and (2, 3), can be drawn. Points that share one y, or one x, cannot, however many
    // there are, since one axis would have no extent.
    const Case cases[] = {
        {{}, false},
        {{{{1, 1}}}, false},
        {{{{0, 1}}, {{2, 3}}}, true},
        {{{{0, 5}, {1, 5}, {2, 5}}}, false},
        {{{{3, 1}, {3, 2}}}, false},
        {{{{0, 1}, {1, 2}}}, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(line(cases[i].series).hasRenderableData(), cases[i].renderable) << i;
}

TEST(LineChartDataTests, SummaryShowsTheLastValueThroughTheFormatAndTogglesEmphasis) {
    const auto data = line({{{0, 1}, {1, 96.4}}, {}});
    // The last point's 96.4 is rounded by the format to 96. The second series has no points, so it
    // has no text at all, rather than a formatted 0.
    EXPECT_EQ(data.lastValueText(0), "96 sales");
    EXPECT_FALSE(data.lastValueText(1));

    LineSeriesEmphasis emphasis;
    // With nothing emphasised each series is fully opaque; the fading starts with the first
    // toggle.
    EXPECT_EQ(emphasis.opacity("S1"), 1);
    emphasis.toggle("S0");
    EXPECT_EQ(emphasis.opacity("S0"), 1);
    EXPECT_EQ(emphasis.opacity("S1"), 0.3);
    // Toggling another series moves the emphasis to it instead of adding a second one, so S0 fades
    // to 0.3. Toggling the emphasised series again clears the emphasis and S0 is back at 1.
    emphasis.toggle("S1");
    EXPECT_EQ(emphasis.opacity("S0"), 0.3);
    emphasis.toggle("S1");
    EXPECT_EQ(emphasis.opacity("S0"), 1);
}

TEST(LineChartDataTests, CodingRejectsUnknownInterpolationsAndKeepsOptionalsAbsent) {
    auto data = line({{{0, 1}, {1, 2}}});
    data.interpolationMethod = InterpolationMethod::stepCenter;
    const std::string json = data.encode();
    EXPECT_NE(json.find("\"stepCenter\""), std::string::npos);
    EXPECT_EQ(json.find("highlightPoint"), std::string::npos);
    const auto back = LineChartData::decode(json);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_EQ(back->interpolationMethod, InterpolationMethod::stepCenter);
    EXPECT_EQ(back->series[0].dataPoints[1].y, 2);

    std::string unknown = json;
    // The 10 is the length of stepCenter, so just the name inside the quotes changes. An unknown
    // method fails the whole decoding and does not fall back to a default.
    unknown.replace(unknown.find("stepCenter"), 10, "bezier");
    EXPECT_FALSE(LineChartData::decode(unknown));
    for (const char* key : {"\"valueFormat\"", "\"lineWidth\"", "\"showLegend\""}) {
        std::string broken = json;
        broken.replace(broken.find(key), std::string(key).size(), "\"other\"");
        EXPECT_FALSE(LineChartData::decode(broken)) << key;
    }
}

TEST(LineChartDataTests, CatmullRomCurvePassesThroughEveryPoint) {
    // The last step in x is twice as wide as the others, so the curve is also tried on unevenly
    // spaced points.
    const std::vector<double> xs = {0, 1, 2, 4}, ys = {0, 3, 1, 2};
    // An alpha of 0 is the uniform form of the spline and 0.5 the centripetal one; both must go
    // through the given points.
    for (double alpha : {0.0, 0.5}) {
        std::vector<double> cx, cy;
        catmullRomCurve(xs, ys, alpha, 8, cx, cy);
        // Four points make three pieces of 8 samples each, plus one for the starting point: 25 in
        // all. Input point i therefore lands at sample i * 8, and the last point at sample 24.
        ASSERT_EQ(cx.size(), 1 + 3 * 8u);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            EXPECT_NEAR(cx[i * 8], xs[i], 1e-9) << alpha;
            EXPECT_NEAR(cy[i * 8], ys[i], 1e-9) << alpha;
        }
    }
}

TEST(PerformanceLevelBarDataTests, SampleFillsTheStripAndNamesTheLevelOfTheScore) {
    const auto& data = PerformanceLevelBarData::sample();
    // The parts add up to 98, so dividing by 98 makes the five fractions fill the strip: 9 / 98 is
    // about 0.092 and 32 / 98 about 0.327.
    const double parts[] = {9, 12, 17, 32, 28};
    double sum = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(data.widthFraction(i), parts[i] / 98, 1e-12) << i;
        sum += data.widthFraction(i);
    }
    EXPECT_NEAR(sum, 1, 1e-12);
    EXPECT_EQ(data.currentLevel(), 3u);
    EXPECT_EQ(data.goalLevel, 5);
}

TEST(PerformanceLevelBarDataTests, ScorePositionIsClampedAndDegenerateScalesCollapse) {
    struct Case {
        std::int64_t score, min, max;
        double fraction;
    };
    // Scores outside the scale stop at its ends, 0 and 1. A scale whose ends are equal or reversed
    // has no usable length, and the position is then 0 without a division by zero or a negative
    // fraction.
    const Case cases[] = {{50, 0, 100, 0.5}, {-5, 0, 100, 0}, {500, 0, 100, 1}, {7, 10, 10, 0}, {7, 10, 5, 0}};
    for (const auto& c : cases) {
        auto data = PerformanceLevelBarData::make(c.score, c.min, c.max, {{"L", 1, c.min, c.max, "FFF"}}, true, true, {});
        EXPECT_DOUBLE_EQ(data.scoreFraction(), c.fraction) << c.score;
    }
    auto flat = PerformanceLevelBarData::make(5, 10, 10, {{"L", 1, 10, 10, "FFF"}}, true, true, {});
    // A level of no width on a scale of no length gets the fraction 0 as well, not NaN.
    EXPECT_EQ(flat.widthFraction(0), 0);
    // The score 500 is clamped to the end of the scale, yet the offset stops at 140 of 200,
    // leaving 60 to the right of it. At the lowest score the offset is 0.
    EXPECT_DOUBLE_EQ(PerformanceLevelBarData::make(500, 0, 100, {}, true, true, {}).bubbleOffset(200), 140);
    EXPECT_DOUBLE_EQ(PerformanceLevelBarData::make(0, 0, 100, {}, true, true, {}).bubbleOffset(200), 0);
}

TEST(PerformanceLevelBarDataTests, ScoreOutsideEveryLevelHasNoLevelAndOverlapsTakeTheFirst) {
    // The score 15 falls into the gap between the levels 0 to 9 and 20 to 30, which gives no level
    // instead of the nearest one.
    auto data = PerformanceLevelBarData::make(15, 0, 30, {{"A", 1, 0, 9, "FFF"}, {"B", 2, 20, 30, "FFF"}}, true, true, {});
    EXPECT_FALSE(data.currentLevel());
    data.levels.push_back({"C", 3, 10, 19, "FFF"});
    // Both C (10 to 19) and Z (14 to 16) now contain 15. Z was inserted at the front, and the
    // first match in list order wins, not the narrowest range or the lowest bound.
    data.levels.insert(data.levels.begin(), {"Z", 0, 14, 16, "FFF"});
    EXPECT_EQ(data.currentLevel(), 0u);
    EXPECT_FALSE(PerformanceLevelBarData::make(1, 0, 2, {}, true, true, {}).goalLevel);
}

TEST(PerformanceLevelBarDataTests, ColorsAreReadFromHexText) {
    struct Case {
        const char* text;
        std::optional<RgbaColor> color;
    };
    // The leading # is optional, three digits are doubled (F becomes FF), and eight digits start
    // with the alpha, so 80FF0000 is red at 128 / 255. A length of five is refused, whereas six
    // characters that are no hex digits pass the length check and read as opaque black.
    const Case cases[] = {
        {"#4D6E85", RgbaColor{0x4d / 255.0, 0x6e / 255.0, 0x85 / 255.0, 1}},
        {"4D6E85", RgbaColor{0x4d / 255.0, 0x6e / 255.0, 0x85 / 255.0, 1}},
        {"FFF", RgbaColor{1, 1, 1, 1}},
        {"80FF0000", RgbaColor{1, 0, 0, 0x80 / 255.0}},
        {"12345", std::nullopt},
        {"zzzzzz", RgbaColor{0, 0, 0, 1}},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(colorFromHex(c.text), c.color) << c.text;
}

TEST(PerformanceLevelBarDataTests, DecodingLeavesAMissingGoalAbsent) {
    const auto decoded = PerformanceLevelBarData::decode(
        R"({"currentScore":5,"minScore":0,"maxScore":10,"levels":[{"name":"L","level":2,"minScore":0,"maxScore":10,"colorHex":"#FFF"}],)"
        R"("showIndicator":true,"showGoal":true})");
    ASSERT_TRUE(decoded) << decoded.error().message();
    // The text asks for the goal to be shown but gives none. Decoding accepts this and leaves the
    // goal absent, so code that reads it has to check first.
    EXPECT_FALSE(decoded->goalLevel);
    // Here the indicator switch is missing, and unlike the goal it is required.
    EXPECT_FALSE(PerformanceLevelBarData::decode(R"({"currentScore":5,"minScore":0,"maxScore":10,"levels":[],"showGoal":true})"));
    const auto back = PerformanceLevelBarData::decode(PerformanceLevelBarData::sample().encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->goalLevel, 5);
    EXPECT_EQ(back->levels[3].colorHex, "#0071BC");
}

TEST(RangeBarChartDataTests, AggregatesAndTextsFollowTheItemsAndTheFormat) {
    RangeBarChartData empty;
    empty.valueFormat = "%.0f";
    // Without items both ends of the range and the average are 0, so the texts remain printable.
    EXPECT_EQ(empty.rangeText(), "0 - 0");
    EXPECT_EQ(empty.averageAnnotation(), "Avg: 0");

    RangeBarChartData data;
    data.valueFormat = "%.0f";
    // The numbers of an item are its minimum, maximum and average. The last item is reversed on
    // purpose, with a minimum of 40 and a maximum of 2.
    data.items = {{"J", 5, 20, 10, {}}, {"F", 8, 30, 14, {}}, {"M", 40, 2, 12, {}}};
    // The global average is the mean of the items' own averages: (10 + 14 + 12) / 3 = 12.
    EXPECT_DOUBLE_EQ(data.globalAverage(), 12);
    EXPECT_EQ(data.averageAnnotation(), "Avg: 12");
    EXPECT_EQ(data.averageText(), "12");
    // The range runs from the smallest minimum, 5, to the largest maximum, 30. The reversed item's
    // 40 is a minimum and so does not raise the upper end.
    EXPECT_EQ(data.rangeText(), "5 - 30");
    // The spread is maximum minus minimum with its sign kept, 2 - 40, so a reversed item gives a
    // negative number.
    EXPECT_DOUBLE_EQ(data.items[2].spread(), -38);
}

TEST(RangeBarChartDataTests, AverageLineAndSwitchFollowBothSwitchesAndTheUser) {
    struct Case {
        bool options, global, userHid, offersSwitch, showsLine;
    };
    // The switch needs both the options and the global average. Once the user hides the line the
    // switch stays on offer, as it is the way to bring the line back. With the options off the
    // line can still show, without a switch.
    const Case cases[] = {{true, false, false, false, false},
                          {true, true, false, true, true},
                          {true, true, true, true, false},
                          {false, true, false, false, true}};
    for (const auto& c : cases) {
        RangeBarChartData data;
        data.showOptions = c.options;
        data.showGlobalAverage = c.global;
        EXPECT_EQ(data.offersAverageSwitch(), c.offersSwitch);
        EXPECT_EQ(data.showsAverageLine(c.userHid), c.showsLine);
    }
}

TEST(RangeBarChartDataTests, CodingIgnoresIdsAndRequiresTheSwitches) {
    const std::string json =
        R"({"items":[{"id":"1","label":"J","min":1,"max":3,"average":2,"detail":"daily range"}],"showXAxis":true,)"
        R"("showYAxis":true,"showSummary":true,"showOptions":false,"showGlobalAverage":true,"valueFormat":"%.0f"})";
    const auto decoded = RangeBarChartData::decode(json);
    ASSERT_TRUE(decoded) << decoded.error().message();
    EXPECT_EQ(decoded->items[0].detail, "daily range");
    // An id in the text is accepted and dropped: it does not come back when the data is encoded
    // again.
    EXPECT_EQ(decoded->encode().find("\"id\""), std::string::npos);
    std::string broken = json;
    // The 13 counts the eleven letters of the key and its two quotes.
    broken.replace(broken.find("\"showOptions\""), 13, "\"x\"");
    EXPECT_FALSE(RangeBarChartData::decode(broken));
}

} // namespace
} // namespace ChartComponents
