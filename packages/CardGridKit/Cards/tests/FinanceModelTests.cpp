/*
 * Checks the values that the account, budget gauge and metric trend cards draw: a monogram, the
 * gauge's fraction, tint and arc, the monthly badge text and the sparkline's points. Each test
 * feeds plain numbers or strings to the model functions and compares the results with hand-worked
 * cases. The cases gather around the edges, such as empty text, zero or infinite amounts, exact
 * thresholds and too few points. No widgets are created.
 */
#include "CardGridKit/Cards/Models/AccountCardData.h"
#include "CardGridKit/Cards/Models/BudgetGaugeData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace CardGridCards;
using CardGridKit::NumberLocale;

// The first character is not the first byte: an accented letter takes two bytes in UTF-8 and must
// be taken whole. Capitals can also grow longer, as the sharp s becomes "SS". An empty name gives
// a bullet.
TEST(AccountCardData, MonogramIsTheFirstCharacterInCapitals) {
    struct Case {
        const char* institution;
        const char* monogram;
    };
    for (const Case& c : {Case{"harbor", "H"}, Case{"Harbor Federal", "H"}, Case{"", "\u2022"}, Case{"1st Bank", "1"},
                          Case{"\u00e9toile", "\u00c9"}, Case{"\u00dfank", "SS"}, Case{"&Co", "&"}}) {
        AccountCardData data;
        data.institution = c.institution;
        EXPECT_EQ(data.monogram(), c.monogram) << c.institution;
    }
    const auto& sample = AccountCardData::sample();
    EXPECT_EQ(&sample, &AccountCardData::sample());
    EXPECT_TRUE(sample.isVerified);
    EXPECT_EQ(sample.maskedNumber, "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022 6789");
}

// The tint turns to warning at 0.7 and to error at 0.9, both inclusive, and is chosen from the
// unrounded fraction. So 69.9 of 100 reads 70 percent but keeps the brand tint. Overspending stops
// at a full gauge with nothing remaining, and a budget of zero or less gives 0 without dividing.
TEST(BudgetGaugeData, FractionRemainingTintAndPercentageFollowTheThresholds) {
    struct Case {
        double spent;
        double budget;
        double fraction;
        double remaining;
        BudgetGauge::Tint tint;
        long long percent;
    };
    using BudgetGauge::Tint;
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {Case{2140, 3200, 2140.0 / 3200, 1060, Tint::brand, 67},
                          Case{0, 0, 0, 0, Tint::brand, 0},
                          Case{50, -10, 0, 0, Tint::brand, 0},
                          Case{4000, 3200, 1, 0, Tint::error, 100},
                          Case{70, 100, 0.7, 30, Tint::warning, 70},
                          Case{69.9, 100, 0.699, 30.1, Tint::brand, 70},
                          Case{90, 100, 0.9, 10, Tint::error, 90},
                          Case{99.6, 100, 0.996, 0.4, Tint::error, 100},
                          Case{-20, 100, 0, 120, Tint::brand, 0},
                          // An infinite spend fills the gauge; an infinite credit empties it.
                          Case{inf, 100, 1, 0, Tint::error, 100},
                          Case{-inf, 100, 0, inf, Tint::brand, 0},
                          Case{50, inf, 0, inf, Tint::brand, 0}}) {
        const BudgetGaugeData data{c.spent, c.budget, 0, CardGridKit::CardValueFormat::usd()};
        EXPECT_NEAR(data.fraction(), c.fraction, 1e-12) << c.spent << "/" << c.budget;
        // Infinity minus infinity is NaN, which lies within no tolerance, so infinite results are
        // compared for equality instead.
        if (std::isinf(c.remaining)) {
            EXPECT_EQ(data.remaining(), c.remaining) << c.spent << "/" << c.budget;
        } else {
            EXPECT_NEAR(data.remaining(), c.remaining, 1e-9) << c.spent << "/" << c.budget;
        }
        EXPECT_EQ(BudgetGauge::tint(data), c.tint) << c.spent << "/" << c.budget;
        EXPECT_EQ(BudgetGauge::percentage(data), c.percent) << c.spent << "/" << c.budget;
    }
}

TEST(BudgetGaugeData, MonthOverMonthBadgeCarriesItsSignAndOneDigit) {
    const NumberLocale english = NumberLocale::english();
    NumberLocale german = english;
    german.decimalPoint = ",";
    german.groupSeparator = ".";
    struct Case {
        double percent;
        const char* english;
        const char* german;
        bool warning;
    };
    // Sign and warning follow the exact value, not the rounded text: 0.04 prints as "+0.0%" and
    // warns, while a true zero has no sign and does not. A fall in spending is not a warning.
    for (const Case& c : {Case{12, "+12.0% MoM", "+12,0% MoM", true}, Case{-8.5, "-8.5% MoM", "-8,5% MoM", false},
                          Case{0, "0.0% MoM", "0,0% MoM", false}, Case{0.04, "+0.0% MoM", "+0,0% MoM", true},
                          Case{1234.5, "+1,234.5% MoM", "+1.234,5% MoM", true}}) {
        EXPECT_EQ(BudgetGauge::monthOverMonthText(c.percent, english), c.english);
        EXPECT_EQ(BudgetGauge::monthOverMonthText(c.percent, german), c.german);
        EXPECT_EQ(BudgetGauge::badgeIsWarning(c.percent), c.warning) << c.percent;
    }
}

TEST(BudgetGaugeData, TheArcStandsOnTheBottomEdgeAndGrowsFromTheLeft) {
    struct Case {
        double width;
        double height;
        double fraction;
        double radius;
        double end;
    };
    // The radius is the smaller of half the width and the full height: 68 for 300 by 68, but 50
    // for 100 by 68. The end angle is 180 + 180 * fraction after clamping to 0 to 1, so 0.25 ends
    // at 225 and 1.7 at 360.
    for (const Case& c : {Case{300, 68, 0.5, 68, 270}, Case{100, 68, 0.25, 50, 225}, Case{136, 68, 1, 68, 360},
                          Case{136, 68, 1.7, 68, 360}, Case{136, 68, -0.3, 68, 180}, Case{136, 68, 0.996, 68, 359.28}}) {
        // The origin is away from zero so that a missing offset shows up. For the first case the
        // centre is at x = 160, y = 88.
        const auto arc = BudgetGauge::arc(10, 20, c.width, c.height, c.fraction);
        EXPECT_DOUBLE_EQ(arc.radius, c.radius) << c.width;
        EXPECT_DOUBLE_EQ(arc.centreX, 10 + c.width / 2);
        EXPECT_DOUBLE_EQ(arc.centreY, 20 + c.height);
        EXPECT_DOUBLE_EQ(arc.startDegrees, 180);
        EXPECT_NEAR(arc.endDegrees, c.end, 1e-9) << c.fraction;
    }
}

} // namespace

#include "CardGridKit/Cards/Models/MetricTrendData.h"

namespace {

using CardGridCards::ChartPoint;

// Points are spread evenly over the width and y grows downwards, so the largest value is at 0 and
// the smallest at the height. For -4, 0, -2 at height 20, the last value is halfway up the range
// and lands at 10. A single value has no step between points and gives no line; equal values have
// no range and lie on the bottom.
TEST(MetricTrend, SparklineTouchesTheEdgesAndFlattensOnTheBottom) {
    EXPECT_TRUE(CardGridCards::sparklinePoints({}, 100, 34).empty());
    EXPECT_TRUE(CardGridCards::sparklinePoints({5}, 100, 34).empty());
    EXPECT_EQ(CardGridCards::sparklinePoints({1, 3}, 100, 34), (std::vector<ChartPoint>{{0, 34}, {100, 0}}));
    EXPECT_EQ(CardGridCards::sparklinePoints({2, 2, 2}, 100, 34),
              (std::vector<ChartPoint>{{0, 34}, {50, 34}, {100, 34}}));
    EXPECT_EQ(CardGridCards::sparklinePoints({-4, 0, -2}, 10, 20), (std::vector<ChartPoint>{{0, 20}, {5, 0}, {10, 10}}));
    const auto sample = CardGridCards::sparklinePoints(CardGridCards::MetricTrendData::sample().points, 90, 34);
    ASSERT_EQ(sample.size(), 10u);
    // The ten points over a width of 90 are 10 apart. The sample starts at its lowest value and
    // ends at its highest, hence the two opposite corners.
    EXPECT_EQ(sample.front(), (ChartPoint{0, 34}));
    EXPECT_EQ(sample.back(), (ChartPoint{90, 0}));
}

} // namespace
