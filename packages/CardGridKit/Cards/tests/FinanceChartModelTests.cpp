/*
 * Checks the numbers and texts behind the finance charts: bar positions, segment widths,
 * percentage labels, card networks and the selected timeframe. Inputs come from small hand-made
 * values or the built-in samples, and the expected results are worked out by hand in the case
 * tables. Percentage texts are formatted in two number styles, so a separator fixed in the code
 * would show up at once.
 */
#include "CardGridKit/Cards/Models/FinanceData.h"

#include <gtest/gtest.h>

namespace {

using namespace CardGridCards;
using CardGridKit::NumberLocale;

// Both separators are swapped together; changing only the decimal point would make 1234.5 read
// "1,234,5".
NumberLocale commaLocale() {
    NumberLocale locale = NumberLocale::english();
    locale.decimalPoint = ",";
    locale.groupSeparator = ".";
    return locale;
}

TEST(CashFlow, BarsGrowFromTheZeroLineAndStayInsideThePlot) {
    const auto& sample = CashFlowOverviewData::sample();
    EXPECT_DOUBLE_EQ(CashFlow::barScale(sample.week), 428);
    // The scale never falls below 1, so an empty week does not lead to a division by zero and tiny
    // amounts do not fill the plot.
    EXPECT_DOUBLE_EQ(CashFlow::barScale({}), 1);
    EXPECT_DOUBLE_EQ(CashFlow::barScale({{0, "M", 0.5}, {1, "T", -0.2}}), 1);
    struct Case {
        double net;
        double scale;
        double plot;
        CashFlow::BarRect rect;
    };
    // Height is |net| / scale * (plot / 2 - 2), with a minimum of 3. For 214 against 428 in a plot
    // of 40 that is 0.5 * 18 = 9, so the top sits at 20 - 9 = 11. Negative bars start at the
    // middle line instead.
    for (const Case& c : {
             Case{428, 428, 40, {2, 18, false}},    // the largest: H / 2 - 2, up from the middle
             Case{214, 428, 40, {11, 9, false}},
             Case{0, 428, 40, {17, 3, false}},      // a zero day still shows 3 points
             Case{-428, 428, 40, {20, 18, true}},   // down from the middle, ending 2 above the label
             Case{-60, 428, 40, {20, 3, true}},     // 2.5 computed, 3 drawn
             Case{0.5, 1, 40, {11, 9, false}},      // scaled against 1
             Case{-5, 5, 8, {4, 3, true}},          // a tiny plot: 3 points, still inside
         }) {
        const auto bar = CashFlow::bar(c.net, c.scale, c.plot);
        EXPECT_NEAR(bar.top, c.rect.top, 1e-9) << c.net;
        EXPECT_NEAR(bar.height, c.rect.height, 1e-9) << c.net;
        EXPECT_EQ(bar.negative, c.rect.negative) << c.net;
        EXPECT_LE(bar.top + bar.height, c.plot + 1e-9) << c.net;
    }
}

// Each segment gets its share of the width less 2 for the gap, and at least 2. In the sample 292
// points stand for a total of 2920, so the first share is 145 and the drawn width 143.
TEST(Composition, SegmentWidthsPayForTheGapsAndKeepTwoPoints) {
    const auto& sample = CompositionBarData::sample();
    EXPECT_DOUBLE_EQ(sample.total(), 2920);
    const auto widths = Composition::segmentWidths(sample, 292);
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_NEAR(widths[0], 145 - 2, 1e-9);
    EXPECT_NEAR(widths[1], 62 - 2, 1e-9);
    CompositionBarData zeros;
    zeros.segments = {{0, "A", 0}, {1, "B", 0}};
    // A total of zero cannot be divided by, so each segment falls back to the minimum width.
    EXPECT_EQ(Composition::segmentWidths(zeros, 200), (std::vector<double>{2, 2}));
    CompositionBarData one;
    one.segments = {{0, "A", 5}};
    EXPECT_EQ(Composition::segmentWidths(one, 200), (std::vector<double>{198}));
    CompositionBarData tiny;
    tiny.segments = {{0, "A", 1000}, {1, "B", 0.01}};
    // The share is about 0.002 points, which would turn negative once the gap is taken off; the
    // minimum keeps the segment visible.
    EXPECT_DOUBLE_EQ(Composition::segmentWidths(tiny, 200)[1], 2);
    EXPECT_EQ(CompositionBarData{}.total(), 0);
}

TEST(Composition, ChangeBadgeText) {
    struct Case {
        double percent;
        const char* english;
        const char* comma;
    };
    for (const Case& c : {Case{-4.8, "-4.8%", "-4,8%"}, Case{0, "+0.0%", "+0,0%"}, Case{12, "+12.0%", "+12,0%"}}) {
        EXPECT_EQ(Composition::changeText(c.percent, NumberLocale::english()), c.english);
        EXPECT_EQ(Composition::changeText(c.percent, commaLocale()), c.comma);
    }
    CompositionBarData data;
    data.changePercent = 0;
    // Zero counts as an increase, in line with the plus sign in "+0.0%".
    EXPECT_TRUE(data.isIncrease());
}

// Each raw value must lead back to its own network. Matching is case-sensitive, so "Visa" gives no
// network, and an unknown name does not fall back to generic.
TEST(CreditCard, NetworksReadOnlyTheirOwnRawValues) {
    for (const auto network : {CreditCardCardData::Network::mastercard, CreditCardCardData::Network::visa,
                               CreditCardCardData::Network::amex, CreditCardCardData::Network::discover,
                               CreditCardCardData::Network::generic}) {
        EXPECT_EQ(creditCardNetwork(rawValue(network)), network);
    }
    EXPECT_EQ(creditCardNetwork("Visa"), std::nullopt);
    EXPECT_EQ(creditCardNetwork(""), std::nullopt);
    EXPECT_EQ(CreditCardCardData::sample().badgeLabel, "SUBSCRIPTION");
    EXPECT_EQ(CreditCardCardData::sample().maskedNumber, "\u2022\u2022\u2022\u2022 6789");
}

TEST(TrendLine, ChangeTextAndSelectedPill) {
    struct Case {
        double percent;
        const char* english;
        const char* comma;
    };
    // The text carries no sign: -3.26 becomes "3.3%". The direction of the change therefore has to
    // be shown by some other means.
    for (const Case& c : {Case{12.4, "12.4%", "12,4%"}, Case{-3.26, "3.3%", "3,3%"}, Case{0, "0.0%", "0,0%"},
                          Case{1234.5, "1,234.5%", "1.234,5%"}}) {
        EXPECT_EQ(TrendLine::changeText(c.percent, NumberLocale::english()), c.english);
        EXPECT_EQ(TrendLine::changeText(c.percent, commaLocale()), c.comma);
    }
    TrendLineData data = TrendLineData::sample();
    EXPECT_TRUE(TrendLine::isSelected(data, 2));
    EXPECT_FALSE(TrendLine::isSelected(data, 1));
    data.selectedTimeframe = -1;
    EXPECT_FALSE(TrendLine::isSelected(data, 0));
    // An index past the last timeframe selects nothing, even when the same index is asked about.
    // Comparing the two numbers alone would return true here.
    data.selectedTimeframe = 4;
    EXPECT_FALSE(TrendLine::isSelected(data, 4));
    EXPECT_EQ(CardGridKit::CardValueFormat::usd().format(TrendLineData::sample().currentValue, NumberLocale::english()),
              "$48,213");
    // The compact format divides by a thousand and keeps one decimal: 48.213 becomes "48.2K".
    EXPECT_EQ(CardGridKit::CardValueFormat::compact().format(TrendLineData::sample().currentValue,
                                                             NumberLocale::english()),
              "48.2K");
}

} // namespace
