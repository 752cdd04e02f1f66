// The studio's number and name texts, and the thinning of chart series.
#include "AlgorithmStudioKit/StudioFormatting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using namespace AlgorithmStudioKit;

constexpr double inf = std::numeric_limits<double>::infinity();

struct NumberCase {
    double value;
    const char* text;
};

// A value within 0.0001 of a whole number prints as that integer. 2.00005 and 2.99995 become 2 and
// 3, while 0.0001 lies exactly on the threshold and keeps its four decimals. A small negative must
// lose its sign too: -0.00002 reads "0", not "-0". NaN and the infinities have no integer form and
// print as words.
TEST(StudioFormattingTests, MetricNumberIsAnIntegerOnlyStrictlyWithinTheThreshold) {
    for (const auto& c : {NumberCase{2.0, "2"}, NumberCase{2.00005, "2"}, NumberCase{2.99995, "3"},
                          NumberCase{-3.0, "-3"}, NumberCase{2.5, "2.5000"}, NumberCase{1234.56789, "1234.5679"},
                          NumberCase{-0.25, "-0.2500"}, NumberCase{0.0001, "0.0001"}, NumberCase{NAN, "nan"},
                          NumberCase{inf, "inf"}, NumberCase{-inf, "-inf"}, NumberCase{-0.00002, "0"}})
        EXPECT_EQ(formatMetricNumber(c.value), c.text) << c.value;
}

// The plus follows the value as given, not the rounded text: 0.00005 rounds to 0 yet reads "+0",
// while -0.00005 reads plain "0". Fractions get three decimals here against four in the unsigned
// form, so 0.12345 ends as "+0.123".
TEST(StudioFormattingTests, SignedNumberMarksPositivesOnlyAndKeepsThreeDecimals) {
    for (const auto& c : {NumberCase{1.5, "+1.500"}, NumberCase{-1.5, "-1.500"}, NumberCase{3.0, "+3"},
                          NumberCase{0, "0"}, NumberCase{0.00005, "+0"}, NumberCase{-0.00005, "0"},
                          NumberCase{inf, "+inf"}, NumberCase{0.12345, "+0.123"}})
        EXPECT_EQ(formatSignedMetricNumber(c.value), c.text) << c.value;
}

// 1e19 is whole but larger than a signed 64-bit integer can hold (about 9.22e18), and converting
// such a double to that type is undefined in C++. The expected digits are exact because 1e19 has
// an exact double value.
TEST(StudioFormattingTests, ValuesBeyondA64BitIntegerPrintWithoutDecimals) {
    EXPECT_EQ(formatMetricNumber(1e19), "10000000000000000000");
    EXPECT_EQ(formatSignedMetricNumber(-1e19), "-10000000000000000000");
}

TEST(StudioFormattingTests, MetricKeysReadAsTitles) {
    struct Case {
        const char* key;
        const char* title;
    };
    // Underscores and hyphens each become one space, so the doubled underscore in "a__b" leaves
    // two. Words get a capital first letter and lower case after it. "pnl" turns into "P&L" in
    // either case but only as a whole word, which is why "pnls" becomes "Pnls".
    for (const auto& c : {Case{"total_trades", "Total Trades"}, Case{"max-DRAWDOWN_pct", "Max Drawdown Pct"},
                          Case{"net_pnl", "Net P&L"}, Case{"PNL_per_day", "P&L Per Day"}, Case{"pnls", "Pnls"},
                          Case{"x", "X"}, Case{"", ""}, Case{"a__b", "A  B"}})
        EXPECT_EQ(metricDisplayName(c.key), c.title) << c.key;
}

TEST(StudioFormattingTests, MetricDetailNamesItsUnitAndMoneyLeavesTheAppInOneForm) {
    struct UnitCase {
        std::optional<std::string> detail;
        MetricUnit unit;
    };
    // An empty detail counts as no unit, the same as an absent one, whereas unrecognised text such
    // as "days" is a unit of its own kind.
    for (const auto& c : {UnitCase{"USD", MetricUnit::money}, UnitCase{"usd", MetricUnit::money}, UnitCase{"$", MetricUnit::money},
                          UnitCase{"%", MetricUnit::percent}, UnitCase{"days", MetricUnit::other}, UnitCase{"", MetricUnit::none},
                          UnitCase{std::nullopt, MetricUnit::none}})
        EXPECT_EQ(metricUnit(c.detail), c.unit) << c.detail.value_or("(none)");
    // Rounding to cents comes before grouping and before the sign: 999.999 gains a thousands comma
    // as $1,000.00, and -0.001 shows no minus. A minus that remains stands in front of the dollar
    // sign.
    for (const auto& c : {NumberCase{37.6, "$37.60"}, NumberCase{-12, "-$12.00"}, NumberCase{1234567.891, "$1,234,567.89"},
                          NumberCase{999.999, "$1,000.00"}, NumberCase{-0.001, "$0.00"}, NumberCase{0, "$0.00"}})
        EXPECT_EQ(formatMoneyText(c.value), c.text) << c.value;
}

TEST(StudioFormattingTests, IsoDaysInTheCheckoutsTextReadAsShownDays) {
    // The angle brackets make visible exactly which characters were replaced, and the unpadded
    // numbers show that the callback receives integers rather than the source text.
    const auto shown = [](int year, int month, int day) {
        return "<" + std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year) + ">";
    };
    struct Case {
        const char* text;
        const char* expected;
    };
    // A day is replaced when it exists in the calendar and stands alone. 2024 is a leap year and
    // 2023 is not, so just one of the two 29 February texts changes. A neighbouring digit, a "T"
    // or a further hyphen blocks the replacement; a space or a full stop does not.
    for (const auto& c : {Case{"2025-05-30 to 2025-06-13", "<30/5/2025> to <13/6/2025>"},
                          Case{"from 2024-02-29.", "from <29/2/2024>."},
                          Case{"2023-02-29 is no day", "2023-02-29 is no day"},
                          Case{"2025-13-01", "2025-13-01"},
                          Case{"2025-06-12T09:30:00", "2025-06-12T09:30:00"},
                          Case{"12025-06-12", "12025-06-12"},
                          Case{"2025-06-120", "2025-06-120"},
                          Case{"run 2025-06-12-b", "run 2025-06-12-b"},
                          Case{"no dates", "no dates"},
                          Case{"", ""}})
        EXPECT_EQ(withShownDays(c.text, shown), c.expected) << c.text;
}

TEST(StudioFormattingTests, WinRateAboveOneIsAlreadyAPercentage) {
    // Exactly 1 still counts as a fraction and gives 100.0%, while 1.5 is taken as 1.5 percent.
    for (const auto& c : {NumberCase{0.625, "62.5%"}, NumberCase{62.5, "62.5%"}, NumberCase{1, "100.0%"},
                          NumberCase{1.5, "1.5%"}, NumberCase{0, "0.0%"}})
        EXPECT_EQ(formatWinRate(c.value), c.text) << c.value;
    EXPECT_DOUBLE_EQ(winRateFraction(62.5), 0.625);
    EXPECT_DOUBLE_EQ(winRateFraction(0.4), 0.4);
}

TEST(StudioFormattingTests, FileCountIsSingularOnlyForOne) {
    EXPECT_EQ(fileCountText(1), "1 file");
    EXPECT_EQ(fileCountText(0), "0 files");
    EXPECT_EQ(fileCountText(2), "2 files");
}

TEST(StudioFormattingTests, ThinningTakesEveryStepthPointFromTheFirst) {
    struct Case {
        std::size_t count;
        std::size_t kept;
        std::size_t last;
    };
    // The figures fit a step of count / 150 in whole numbers, at least 1. For 299 the step is 1
    // and all points stay; for 300 it is 2. For 1000 it is 6, giving positions 0 to 996, 167 in
    // all, so the final point 999 is not kept.
    for (const auto& c : {Case{150, 150, 149}, Case{299, 299, 298}, Case{300, 150, 298}, Case{1000, 167, 996}})
    {
        const auto positions = thinnedPositions(c.count);
        EXPECT_EQ(positions.size(), c.kept) << c.count;
        EXPECT_EQ(positions.back(), c.last) << c.count;
        EXPECT_EQ(positions.front(), 0u);
    }
    // The empty series stays out of the table because front() and back() on an empty vector are
    // undefined.
    EXPECT_TRUE(thinnedPositions(0).empty());
}

} // namespace
