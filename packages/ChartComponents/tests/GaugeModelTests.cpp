// What the rings and gauges show: formatted figures with bounded decimals,
// tick positions, colour bands, categories, the donut's order and active
// segment, score percentages and the value formats from decoded data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ChartComponents/Gallery/GaugeModels.h"
#include "ChartComponents/ValueFormat.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/NumberText.h"

namespace ChartComponents {
namespace {

// Exercises the value models behind the gauges, donut, score cards and sales bars without creating
// a widget. Tables of cases run through formatting, colour and category functions, with the edges
// of each range and NaN among them. The make factories clamp, sort or fill in values, whereas
// decoding and direct assignment store what they are given, so methods such as arcFraction,
// tickMarkPositions and formatted have to cope with raw values as well. JSON literals fix the key
// order, the omitted optionals and the required keys of the coded form.
TEST(GaugeFigures, FormattedPercentageRoundsAndBoundsDecimals) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::int64_t places;
        std::string expected;
    };
    const Case cases[] = {
        {51.9, 0, "52%"},   {87.5, 0, "88%"},     {51.5, 0, "52%"},   {50.5, 0, "51%"},   {-2.5, 0, "-3%"},
        {51.4, 0, "51%"},   {51.9, 1, "51.9%"},   {51.9, 2, "51.90%"}, {7, 2, "7.00%"},   {78.3, 2, "78.30%"},
        {150, 1, "150.0%"}, {1.25, 99, "1.2500000000%"},  // places above 10 are cut to 10
        {1.25, -4, "1%"},                                 // negative places count as 0
        {1e300, 0, Coding::printfText("%.0f%%", 1e300)},  // beyond the integer range: no integer conversion
        {inf, 0, "inf%"},   {-inf, 2, "-inf%"},   {std::nan(""), 0, "–%"},
    };
    for (const Case& c : cases) EXPECT_EQ(formattedPercentage(c.value, c.places), c.expected) << c.value << " " << c.places;
}

TEST(GaugeFigures, HexColoursByLength) {
    struct Case {
        const char* text;
        std::optional<HexColor> expected;
    };
    // The number of characters left after trimming # picks the layout: three are doubled digits,
    // so F80 reads as FF8800 and 88 is 136; six are RRGGBB with full alpha; eight are AARRGGBB. In
    // the ## case six characters remain, but parsing ends after 12, which is 18 in the lowest
    // byte, the blue one. Other lengths give no colour.
    const Case cases[] = {
        {"#FF8000", HexColor{1, 128 / 255.0, 0, 1}},
        {"0x00ff00", HexColor{0, 1, 0, 0}},  // 8 characters with the prefix: AARRGGBB with alpha 0
        {"#F80", HexColor{1, 136 / 255.0, 0, 1}},
        {"80FF0000", HexColor{1, 0, 0, 128 / 255.0}},
        {"##12zz56##", HexColor{0, 0, 18 / 255.0, 1}},  // digits stop at the first non-digit
        {"12345", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = colorFromHexString(c.text);
        // Stops on a mismatch, so that c.expected below is read only when it holds a colour.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_NEAR(parsed->red, c.expected->red, 1e-12) << c.text;
            EXPECT_NEAR(parsed->green, c.expected->green, 1e-12) << c.text;
            EXPECT_NEAR(parsed->blue, c.expected->blue, 1e-12) << c.text;
            EXPECT_NEAR(parsed->alpha, c.expected->alpha, 1e-12) << c.text;
        }
    }
}

TEST(RingModels, ClampingBandsAndTicks) {
    EXPECT_DOUBLE_EQ(RingChartData::make(130, {}, {}, {}, true, 1).percentage, 100);
    // NaN needs its own rule, since clamping by comparison would not reliably replace it.
    EXPECT_DOUBLE_EQ(RingChartData::make(std::nan(""), {}, {}, {}, true, 1).percentage, 0);
    EXPECT_EQ(RingChartData::preview().formattedPercentage(), "51.9%");
    // A band includes its lower bound: 80 is already high, while 79.99 is still good. NaN lands in
    // the lowest band.
    EXPECT_EQ(ringColorBand(80), RingColorBand::high);
    EXPECT_EQ(ringColorBand(79.99), RingColorBand::good);
    EXPECT_EQ(ringColorBand(40), RingColorBand::middle);
    EXPECT_EQ(ringColorBand(std::nan("")), RingColorBand::low);
    // A full turn is 100 percent, so 25 percent adds 90 degrees to the start at −90.
    EXPECT_DOUBLE_EQ(ringEndAngle(-90, 25), 0);
    EXPECT_DOUBLE_EQ(ringEndAngle(-90, 1e12), -90 + 3600) << "a decoded sweep stays within ten turns";
    // NaN adds no sweep, leaving the end at the start angle.
    EXPECT_DOUBLE_EQ(ringEndAngle(-90, std::nan("")), -90);

    struct TickCase {
        std::int64_t count;
        std::size_t size;
    };
    // Ticks include both ends of the arc, so fewer than two cannot be placed and the list is
    // empty. At the other end 360 is the cap, which keeps a huge decoded count from filling
    // memory.
    for (const TickCase c : {TickCase{5, 5}, TickCase{3, 3}, TickCase{2, 2}, TickCase{1, 0}, TickCase{0, 0},
                             TickCase{-7, 0}, TickCase{360, 360}, TickCase{1'000'000'000'000, 360}}) {
        RingPercentData data = RingPercentData::preview();
        data.tickMarkCount = c.count;
        const auto ticks = data.tickMarkPositions();
        ASSERT_EQ(ticks.size(), c.size) << c.count;
        if (!ticks.empty()) {
            EXPECT_DOUBLE_EQ(ticks.front(), 0);
            EXPECT_DOUBLE_EQ(ticks.back(), 1);
        }
    }
    // Positions are i / (count − 1), so five ticks stand a quarter apart.
    EXPECT_EQ(RingPercentData::preview().tickMarkPositions(), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
    // The factory raises a count of 1 to 3 but leaves 7 alone. The decoded value further down
    // keeps its 1 and so has no ticks.
    EXPECT_EQ(RingPercentData::make(50, true, 1, true, 1, true, {}, {}, {}).tickMarkCount, 3);
    EXPECT_EQ(RingPercentData::make(50, true, 1, true, 7, true, {}, {}, {}).tickMarkCount, 7);
    EXPECT_EQ(RingPercentData::highPerformance().formattedPercentage(), "87%");
    const auto decoded = Coding::decode<RingPercentData>(
        R"({"percentage":130,"animate":true,"decimalPlaces":1,"showTickMarks":true,"tickMarkCount":1,"showPercentage":true})");
    ASSERT_TRUE(decoded);
    EXPECT_DOUBLE_EQ(decoded->percentage, 130) << "decoding stores values unclamped";
    // The stored 130 is cut only when the arc is asked for, so the ring does not go past a full
    // sweep.
    EXPECT_DOUBLE_EQ(decoded->arcFraction(), 1);
    EXPECT_TRUE(decoded->tickMarkPositions().empty());
    EXPECT_FALSE(decoded->label);
    // The optional label may be missing, but leaving out the other settings makes the whole decode
    // fail.
    EXPECT_FALSE(Coding::decode<RingPercentData>(R"({"percentage":1})"));
}

TEST(StudentComparison, CategoriesTextsAndFill) {
    struct Case {
        double p;
        PerformanceCategory category;
        const char* text;
        double fill;
    };
    // Categories start at 25, 50, 75 and 90, with the bound belonging to the higher one: 24.99 is
    // below average, 25 slightly below. Values outside 0 to 100 and NaN get the neutral average
    // category and text, while the fill is still held between 0 and 1.
    const Case cases[] = {
        {0, PerformanceCategory::belowAverage, "Below average compared to peers", 0},
        {24.99, PerformanceCategory::belowAverage, "Below average compared to peers", 0.2499},
        {25, PerformanceCategory::slightlyBelowAverage, "Slightly below average compared to peers", 0.25},
        {50, PerformanceCategory::aboveAverage, "Above average compared to peers", 0.5},
        {75, PerformanceCategory::wellAboveAverage, "Well above average compared to peers", 0.75},
        {90, PerformanceCategory::exceptional, "Exceptional performance compared to peers", 0.9},
        {100, PerformanceCategory::exceptional, "Exceptional performance compared to peers", 1},
        {150, PerformanceCategory::average, "Compared to peers in the same grade", 1},
        {-5, PerformanceCategory::average, "Compared to peers in the same grade", 0},
        {std::nan(""), PerformanceCategory::average, "Compared to peers in the same grade", 0},
    };
    for (const Case& c : cases) {
        StudentComparisonData data = StudentComparisonData::preview();
        // Assigned directly because make would clamp 150 to 100 and −5 to 0, and the out-of-range
        // rows would never be reached.
        data.percentile = c.p;
        EXPECT_EQ(data.performanceCategory(), c.category) << c.p;
        EXPECT_EQ(data.interpretationText(), c.text) << c.p;
        EXPECT_DOUBLE_EQ(data.fillFraction(), c.fill) << c.p;
    }
    EXPECT_DOUBLE_EQ(StudentComparisonData::make(-5, {}, {}, true, 1, true, {}).percentile, 0);
    EXPECT_DOUBLE_EQ(StudentComparisonData::make(150, {}, {}, true, 1, true, {}).percentile, 100);
    StudentComparisonData custom = StudentComparisonData::preview();
    custom.customInterpretation = "";
    EXPECT_EQ(custom.interpretationText(), "") << "a present but empty custom text wins";
    EXPECT_EQ(StudentComparisonData::preview().formattedPercentile(), "51.9%");
    EXPECT_EQ(performanceColorName(PerformanceCategory::exceptional), "systemPurple");
    EXPECT_EQ(Coding::toString(PerformanceCategory::slightlyBelowAverage), "Slightly Below Average");
}

TEST(StudentComparison, TheScaleTicksStandAtTheirValuesOnTheFillsScale) {
    using Tick = StudentComparisonData::ScaleTick;
    // A tick's fraction is its value divided by 100, the same scale that fillFraction uses.
    EXPECT_EQ(StudentComparisonData::scaleTicks(),
              (std::vector<Tick>{{0, 0}, {25, 0.25}, {50, 0.5}, {75, 0.75}, {100, 1}}));
    // 51.9 % fills just past the tick that reads 50 % and short of 75 %.
    StudentComparisonData data = StudentComparisonData::preview();
    // Set here so that the comparison does not depend on the figure in the preview.
    data.percentile = 51.9;
    const auto ticks = StudentComparisonData::scaleTicks();
    EXPECT_GT(data.fillFraction(), ticks[2].fraction);
    EXPECT_LT(data.fillFraction(), ticks[3].fraction);
}

TEST(InteractiveDonut, OrderActiveSegmentAndFormats) {
    // make sorts by value from largest to smallest, so 5, 20, 20, 1 becomes b, c, a, d.
    const auto made = InteractiveDonutChartData::make({{"a", 5, {}}, {"b", 20, {}}, {"c", 20, {}}, {"d", 1, {}}}, "Mix",
                                                      0.6, 1, 4, 0.3, false, true, true, true, "%.0f sold");
    ASSERT_EQ(made.segments.size(), 4u);
    EXPECT_EQ(made.segments[0].label, "b");
    EXPECT_EQ(made.segments[1].label, "c") << "equal values keep their order";
    EXPECT_EQ(made.segments[3].label, "d");
    // Without a selection the first segment, the largest after sorting, is active.
    EXPECT_EQ(made.activeSegment(std::nullopt), 0u);
    EXPECT_EQ(made.activeSegment(std::string("c")), 1u);
    // A label that matches no segment gives no active one, yet litSegment still falls back to the
    // first so that something stays highlighted.
    EXPECT_FALSE(made.activeSegment(std::string("gone")));
    EXPECT_EQ(made.litSegment(std::string("gone")), 0u);
    EXPECT_DOUBLE_EQ(made.total(), 46);

    const auto& preview = InteractiveDonutChartData::preview();
    EXPECT_EQ(preview.formatted(preview.segments[0].value), "9631 sold");
    EXPECT_EQ(preview.formatted(preview.total()), "29122 sold");
    // 9631 / 29122 × 100 is 33.07, which one decimal shows as 33.1.
    EXPECT_EQ(Coding::printfText("%.1f", preview.percentage(preview.segments[0])), "33.1");

    InteractiveDonutChartData zero = made;
    for (auto& segment : zero.segments) segment.value = 0;
    // The total is 0 here, and dividing by it would give NaN instead of 0.
    EXPECT_DOUBLE_EQ(zero.percentage(zero.segments[0]), 0);
    // An empty chart has no first segment to fall back on.
    EXPECT_FALSE(InteractiveDonutChartData{}.activeSegment(std::nullopt));

    // A decoded format with two conversions or a string conversion falls back.
    struct FormatCase {
        const char* format;
        std::string expected;
    };
    // The format receives one double, so a conversion expecting a string, an integer, a pointer or
    // an extra argument would be undefined behaviour in printf. Such formats are replaced by one
    // decimal, turning 12.34 into 12.3. Plain text and an escaped percent sign consume no argument
    // and are kept.
    const FormatCase formats[] = {{"%.0f sold", "12 sold"}, {"Pancakes", "Pancakes"}, {"%s", "12.3"},
                                  {"%.1f of %.1f", "12.3"}, {"%n", "12.3"},        {"%d", "12.3"},
                                  {"%*.1f", "12.3"},        {"100%%", "100%"}};
    for (const FormatCase& f : formats) {
        InteractiveDonutChartData data = made;
        data.valueFormat = f.format;
        EXPECT_EQ(data.formatted(12.34), f.expected) << f.format;
    }
    const auto decoded = Coding::decode<InteractiveDonutChartData>(
        R"({"segments":[{"label":"a","value":5},{"label":"b","value":20}],"centerLabel":"c","innerRadiusRatio":0.5,)"
        R"("segmentSpacing":1,"cornerRadius":2,"inactiveOpacity":0.3,"showLegend":false,"showCenterDisplay":true,)"
        R"("showSegmentSelector":true,"showSummary":true,"valueFormat":"%.0f"})");
    ASSERT_TRUE(decoded);
    // Sorting belongs to make alone: 5 stays ahead of 20 here.
    EXPECT_EQ(decoded->segments[0].label, "a") << "decoding keeps the document's order";
    EXPECT_FALSE(decoded->segments[0].detail);
}

TEST(DomainScores, PercentagesScoresLevelsAndColumns) {
    struct Case {
        std::int64_t score, maxScore;
        double percentage;
        const char* formatted;
    };
    // Percentages are not clamped, so 30 of 20 is 150 and −3 of 20 is −15. A maximum of zero or
    // less gives 0, which avoids the division, while the score text still shows the raw numbers.
    const Case cases[] = {{25, 32, 78.125, "25/32"}, {10, 20, 50, "10/20"}, {30, 20, 150, "30/20"},
                          {5, 0, 0, "5/0"},          {5, -3, 0, "5/-3"},    {-3, 20, -15, "-3/20"}};
    for (const Case& c : cases) {
        DomainScoreCardData data{"d", c.score, c.maxScore, "Basic", {}, {}, {}};
        EXPECT_DOUBLE_EQ(data.percentage(), c.percentage);
        EXPECT_EQ(data.formattedScore(), c.formatted);
    }
    // Level names match without regard to case. An unknown name gives no index rather than a
    // default one.
    EXPECT_EQ(performanceLevelIndex("PROFICIENT"), 3);
    EXPECT_EQ(performanceLevelIndex("Proficient"), 3);
    EXPECT_FALSE(performanceLevelIndex("Needs Support"));
    EXPECT_FALSE(performanceLevelIndex(""));
    EXPECT_EQ(domainGridColumns(0), 1) << "at least one column";
    EXPECT_EQ(domainGridColumns(-4), 1);
    EXPECT_EQ(domainGridColumns(3), 3);
    const auto minimal = Coding::decode<DomainScoreCardData>(
        R"({"domain":"Writing","score":5,"maxScore":12,"performanceLevel":"Basic"})");
    ASSERT_TRUE(minimal);
    EXPECT_FALSE(minimal->hasDetails());
    // Absent optionals are left out instead of written as null, so the encoded text equals the
    // text that was decoded.
    EXPECT_EQ(Coding::encode(*minimal).value_or(""),
              R"({"domain":"Writing","score":5,"maxScore":12,"performanceLevel":"Basic"})");
    EXPECT_EQ(DomainScoreCardData::previewCollection().size(), 4u);
}

TEST(SalesBars, TotalAverageAndFormats) {
    SalesBarChartData data;
    data.valueFormat = "%.0f Pancakes";
    // The LL suffix makes the product 64 bits wide; in 32 bits it would overflow from day 25 on.
    const auto day = [](int n) { return Clock::fromEpochMilliseconds(n * 86'400'000LL); };
    data.dataPoints = {{day(0), 120, {}}, {day(1), 135.5, {}}, {day(2), 200, {}}};
    // The sum is 455.5, printed as 456, and the average is 455.5 / 3 ≈ 151.8, printed as 152.
    // Rounding happens only in the text.
    EXPECT_EQ(data.formattedTotal(), "456 Pancakes");
    EXPECT_EQ(data.formattedAverage(), "152 Pancakes");
    SalesBarChartData empty;
    empty.valueFormat = "%.0f";
    EXPECT_EQ(empty.formattedAverage(), "0") << "no division by zero";
    // The sales texts share the format check: an unusable format is replaced by one decimal for
    // them too.
    empty.valueFormat = "%s%s%s";
    EXPECT_EQ(empty.formattedTotal(), std::string(ValueFormat::format("%.1f", 0)));
}

TEST(DomainScores, CollectionCodesTitleAndDomains) {
    // The preview at index 2 is the Writing card, whose text is spelled out below, so reordering
    // the previews would break this test.
    const DomainScoreCollection collection{"Spring", {DomainScoreCardData::previewCollection()[2]}};
    const auto text = Coding::encode(collection);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, R"({"title":"Spring","domains":[{"domain":"Writing","score":5,"maxScore":12,)"
                     R"("performanceLevel":"Basic","focusArea":"Lacks clarity in structuring work.",)"
                     R"("supports":"Use graphic organizers."}]})");
    struct Case {
        const char* name;
        const char* json;
        bool decodes;
    };
    // An empty domains list is valid but a missing one is not, and one incomplete card makes the
    // whole collection fail.
    const Case cases[] = {
        {"both keys", R"({"title":"T","domains":[]})", true},
        {"no title", R"({"domains":[]})", false},
        {"no domains", R"({"title":"T"})", false},
        {"a domain without its level", R"({"title":"T","domains":[{"domain":"A","score":1,"maxScore":2}]})", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Coding::decode<DomainScoreCollection>(c.json).has_value(), c.decodes) << c.name;
    }
    const auto decoded = Coding::decode<DomainScoreCollection>(*text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->domains.at(0).maxScore, 12);
}

TEST(SalesBars, CodesDatesAsSecondsSinceTheReferenceDate) {
    SalesBarChartData data;
    // The larger constant is the reference date in milliseconds since the Unix epoch. The first
    // point lies one day after it and is written as 86400 seconds, the second lies on it and is
    // written as 0. The later date comes first to show that encoding keeps the given order.
    data.dataPoints = {{Clock::fromEpochMilliseconds(978'307'200'000LL + 86'400'000LL), 120.5, std::nullopt},
                       {Clock::fromEpochMilliseconds(978'307'200'000LL), 7, std::string("day one")}};
    data.title = "Total Sales";
    data.valueFormat = "%.0f Pancakes";
    const auto text = Coding::encode(data);
    ASSERT_TRUE(text);
    // The set title is written and the unset subtitle left out, while the flags appear even with
    // their default values.
    EXPECT_EQ(*text, R"({"dataPoints":[{"date":86400,"value":120.5},{"date":0,"value":7,"label":"day one"}],)"
                     R"("title":"Total Sales","showXAxis":false,"showYAxis":false,"showSummary":true,)"
                     R"("valueFormat":"%.0f Pancakes"})");

    struct Case {
        const char* name;
        const char* json;
        bool decodes;
    };
    // Title, subtitle and a point's label may be missing. The flags and the format may not,
    // although the struct has defaults for the flags: decoding does not fall back on them. One bad
    // point fails the whole chart.
    const Case cases[] = {
        {"no title or subtitle",
         R"({"dataPoints":[],"showXAxis":true,"showYAxis":true,"showSummary":false,"valueFormat":"%.1f"})", true},
        {"a point's id is ignored",
         R"({"dataPoints":[{"id":"X","date":1,"value":2}],"showXAxis":true,"showYAxis":true,"showSummary":false,)"
         R"("valueFormat":"%.1f"})",
         true},
        {"no value format", R"({"dataPoints":[],"showXAxis":true,"showYAxis":true,"showSummary":false})", false},
        {"no summary flag", R"({"dataPoints":[],"showXAxis":true,"showYAxis":true,"valueFormat":"%.1f"})", false},
        {"a point without a value",
         R"({"dataPoints":[{"date":1}],"showXAxis":true,"showYAxis":true,"showSummary":false,"valueFormat":"%.1f"})",
         false},
        {"a date as text",
         R"({"dataPoints":[{"date":"x","value":1}],"showXAxis":true,"showYAxis":true,"showSummary":false,)"
         R"("valueFormat":"%.1f"})",
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Coding::decode<SalesBarChartData>(c.json).has_value(), c.decodes) << c.name;
    }
    const auto decoded = Coding::decode<SalesBarChartData>(*text);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->dataPoints.size(), 2u);
    // Converting back to milliseconds must restore the exact instant, so the shift between the two
    // epochs has to cancel out.
    EXPECT_EQ(Clock::toEpochMilliseconds(decoded->dataPoints[0].date), 978'307'200'000LL + 86'400'000LL);
    EXPECT_EQ(decoded->dataPoints[1].label, std::optional<std::string>("day one"));
    EXPECT_EQ(decoded->title, std::optional<std::string>("Total Sales"));
    EXPECT_FALSE(decoded->subtitle);
}

} // namespace
} // namespace ChartComponents
