// The plain rules of the widget frame and blocks: width classes, stat items,
// the heat scale, fractions and bar geometry, display values, spoken labels,
// characters and avatar sizes.
#include "PeloxPatternKit/Data/WidgetBlockGeometry.h"
#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Data/WidgetDay.h"
#include "PeloxPatternKit/Data/WidgetHeatScale.h"
#include "PeloxPatternKit/Data/WidgetStatItem.h"
#include "PeloxPatternKit/Data/WidgetStrings.h"

#include "PeloxDesignSystem/Tokens/DesignTokens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

namespace PeloxPatternKit {
namespace {

using PeloxDesignSystem::DesignDensity;
// Used as input only. NaN never equals itself, so an expected value of NaN could not pass
// EXPECT_EQ.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(WidgetBrickTest, PropertiesOfEachClassInOrder) {
    struct Row { WidgetBrick brick; const char* title; WidgetBrickSize size; bool wide; int rows; };
    const Row rows[] = {
        {WidgetBrick::sixth, "Sixth", {192, 176}, false, 0},
        {WidgetBrick::regular, "Regular", {399, 176}, false, 3},
        {WidgetBrick::medium, "Medium", {812, 176}, true, 3},
        {WidgetBrick::fullRow, "Full-row", {1226, 352}, true, 8},
    };
    // ASSERT stops the test here on a mismatch, because the loop indexes allWidgetBricks by the
    // row count and could otherwise read past its end.
    ASSERT_EQ(allWidgetBricks.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(allWidgetBricks[i], row.brick) << "declaration order";
        EXPECT_EQ(brickTitle(row.brick), row.title);
        EXPECT_EQ(brickDesignSize(row.brick), row.size) << row.title;
        EXPECT_EQ(isWideBrick(row.brick), row.wide) << row.title;
        EXPECT_EQ(brickListRowLimit(row.brick), row.rows) << row.title;
    }
}

// Two items with the same label share an id even when their values differ, so the id alone can't
// tell that a value has changed.
TEST(WidgetStatItemTest, IdentityIsTheLabelEqualityTakesBoth) {
    const WidgetStatItem first{"Win rate", "61%"};
    const WidgetStatItem second{"Win rate", "58%"};
    EXPECT_NE(first, second);
    EXPECT_EQ(first.id(), second.id());
    // The third item equals the first in label and value and is dropped. The second shares only
    // the label and stays, which gives two entries. The hash must agree with equality for this to
    // hold.
    const std::unordered_set<WidgetStatItem> set{first, second, WidgetStatItem{"Win rate", "61%"}};
    EXPECT_EQ(set.size(), 2U);
}

// Exactly three thresholds are accepted and sorted, so 60, 10, 30 becomes 10, 30, 60. Any other
// count tested, including none, falls back to 25, 40, 60 as a whole rather than being padded or
// cut. Duplicates are kept.
TEST(WidgetHeatScaleTest, ThresholdsAreSortedOrReplacedByTheStandardOnes) {
    struct Row { std::vector<double> given; std::vector<double> kept; };
    const Row rows[] = {
        {{60, 10, 30}, {10, 30, 60}},
        {{10, 20}, {25, 40, 60}},
        {{10, 20, 30, 40}, {25, 40, 60}},
        {{}, {25, 40, 60}},
        {{5, 5, 5}, {5, 5, 5}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(WidgetHeatScale(row.given).thresholds(), row.kept);
    }
    EXPECT_EQ(WidgetHeatScale(), WidgetHeatScale({40, 60, 25}));
    EXPECT_NE(WidgetHeatScale({1, 2, 3}), WidgetHeatScale({1, 2, 4}));
}

// A value equal to a threshold belongs to the level above it. For 39.99 the first greater
// threshold is 40 at position 1, so the level is 1; for 40 it is 60 at position 2. When none is
// greater the level is 3. A missing value has no level, which differs from level 0.
TEST(WidgetHeatScaleTest, LevelIsThePositionOfTheFirstGreaterThreshold) {
    const WidgetHeatScale standard;
    struct Row { std::optional<double> value; std::optional<int> level; };
    const Row rows[] = {
        {std::nullopt, std::nullopt}, {-100, 0}, {24.9, 0}, {25, 1}, {39.5, 1}, {39.99, 1}, {40, 2},
        {59.99, 2}, {60, 3}, {1e9, 3}, {infinity, 3}, {-infinity, 0},
    };
    for (const Row& row : rows) {
        // The -1 only stands in for a missing value in the failure message.
        EXPECT_EQ(standard.level(row.value), row.level) << row.value.value_or(-1);
    }
    // Equal thresholds leave the levels between them empty.
    EXPECT_EQ(WidgetHeatScale({5, 5, 5}).level(5), 3);
    EXPECT_EQ(WidgetHeatScale({5, 5, 5}).level(4.9), 0);
    EXPECT_EQ(WidgetHeatScale::levelOpacities, (std::array<double, 4>{0.14, 0.32, 0.55, 0.85}));
}

TEST(WidgetHeatScaleTest, LegendRoundsHalvesAwayFromZero) {
    using Labels = std::array<std::string, 4>;
    struct Row { std::vector<double> thresholds; Labels labels; };
    const Row rows[] = {
        {{25, 40, 60}, {"<25", "25\u201340", "40\u201360", "60+"}},
        {{59.4, 24.5, 40.5}, {"<25", "25\u201341", "41\u201359", "59+"}},
        {{10, 39.5, 39.49}, {"<10", "10\u201339", "39\u201340", "40+"}},
        {{-0.5, 0.4, 2.5}, {"<-1", "-1\u20130", "0\u20133", "3+"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(WidgetHeatScale(row.thresholds).legendLabels(), row.labels);
    }
    // Beyond whole numbers the label carries the number as it is.
    const Labels huge = WidgetHeatScale({0, 1, 1e300}).legendLabels();
    // The last plus is the legend's own suffix for the open top level; the one before it belongs
    // to the exponent.
    EXPECT_EQ(huge[3], "1e+300+");
    EXPECT_EQ(WidgetHeatScale({0, 1, infinity}).legendLabels()[3], "inf+");
}

// Both functions keep their results within 0 and 1. NaN needs care in a clamp because its
// comparisons are all false, and here it must come out as 0.
TEST(WidgetFractionTest, ClampAndNormalize) {
    struct Clamp { double in; double out; };
    for (const Clamp& row : {Clamp{1.5, 1}, Clamp{-0.2, 0}, Clamp{nan, 0}, Clamp{0.4, 0.4}, Clamp{infinity, 1},
                             Clamp{-infinity, 0}}) {
        EXPECT_EQ(clampFraction(row.in), row.out) << row.in;
    }
    // Values are divided by the largest one, with negatives counted as 0: 2, -1, 4 over 4 gives
    // 0.5, 0, 1. Without a positive value the result is all zeros, not a division by zero.
    struct Normalize { std::vector<double> in; std::vector<double> out; };
    const Normalize rows[] = {
        {{2, -1, 4}, {0.5, 0, 1}},
        {{0, -3}, {0, 0}},
        {{}, {}},
        {{3}, {1}},
    };
    for (const Normalize& row : rows) {
        EXPECT_EQ(normalizedFractions(row.in), row.out);
    }
}

// The inner radius is the outer one less the inset, but not below 4: 28 - 16 is 12, while 10 - 16
// would be negative and gives 4.
TEST(WidgetGeometryTest, InnerRadiusAndLimits) {
    EXPECT_EQ(innerCornerRadius(20, 16), 4);
    EXPECT_EQ(innerCornerRadius(28, 16), 12);
    EXPECT_EQ(innerCornerRadius(10, 16), 4);
    struct Row { std::size_t size; int limit; std::size_t shown; };
    // A negative limit shows nothing. Converted straight to std::size_t, -1 would become a huge
    // number and let all items through.
    for (const Row& row : {Row{7, 3, 3}, Row{2, 5, 2}, Row{3, 0, 0}, Row{3, -1, 0}, Row{0, 4, 0}}) {
        EXPECT_EQ(limitedCount(row.size, row.limit), row.shown) << row.size << " " << row.limit;
    }
}

// Only positive values get a segment, and gaps of 4 are counted between those alone. For 3, 0, 1
// in 200 there is one gap, leaving 196, which splits into 147 and 49. Four equal values in 112
// lose three gaps and get 25 each. A nullopt means no segment, unlike a width of 0.
TEST(WidgetGeometryTest, SegmentWidthsShareWhatTheGapsLeave) {
    using W = std::vector<std::optional<double>>;
    struct Row { std::vector<double> values; double width; W widths; };
    const Row rows[] = {
        {{3, 0, 1}, 200, {147, std::nullopt, 49}},
        {{1, 1, 1, 1}, 112, {25, 25, 25, 25}},
        {{0, -2}, 200, {std::nullopt, std::nullopt}},
        {{5}, 90, {90}},
        {{1, 1}, 2, {0, 0}},  // no room left after the gap
    };
    for (const Row& row : rows) {
        EXPECT_EQ(segmentWidths(row.values, row.width), row.widths) << row.width;
    }
}

// The divisor is the largest value or 1, whichever is greater. So 0.25 and 0.5 stay as they are,
// where normalizedFractions would stretch them to 0.5 and 1, while 2 and 8 are divided by 8. NaN
// counts as 0 and doesn't disturb the peak.
TEST(WidgetGeometryTest, ColumnFillsAreSharesOfThePeakRaisedToOne) {
    struct Row { std::vector<double> values; std::vector<double> shares; };
    const Row rows[] = {
        {{0.25, 0.5}, {0.25, 0.5}},
        {{2, 8}, {0.25, 1}},
        {{-3, 4}, {0, 1}},  // a negative value draws an empty column
        {{nan, 1}, {0, 1}},
        {{}, {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(columnFillShares(row.values), row.shares);
    }
}

TEST(WidgetGeometryTest, AvatarSides) {
    EXPECT_EQ(leadAvatarSide(DesignDensity::comfortable), 44);
    EXPECT_EQ(leadAvatarSide(DesignDensity::compact), 32);
    EXPECT_EQ(stackAvatarSide(DesignDensity::comfortable), 32);
    EXPECT_EQ(stackAvatarSide(DesignDensity::compact), 24);
    // The switch to body text comes at the lead avatar side of the same density, inclusive: 44 for
    // comfortable and 32 for compact.
    struct Row { double side; DesignDensity density; bool body; };
    for (const Row& row : {Row{30, DesignDensity::comfortable, false}, Row{44, DesignDensity::comfortable, true},
                           Row{60, DesignDensity::comfortable, true}, Row{31.9, DesignDensity::compact, false},
                           Row{32, DesignDensity::compact, true}}) {
        EXPECT_EQ(avatarInitialsUseBody(row.side, row.density), row.body) << row.side;
    }
    // Neighbours overlap by 8, so three avatars of 32 take 96 - 16 = 80. An empty stack must be
    // handled apart, since the same sum would give it a width of 8.
    EXPECT_EQ(avatarStackWidth(3, 32), 80);
    EXPECT_EQ(avatarStackWidth(1, 24), 24);
    EXPECT_EQ(avatarStackWidth(0, 32), 0);
}

// The fraction is cut off toward zero, not rounded, and -0.5 reads "0" without a minus sign. NaN,
// infinity and numbers as large as 1e300 become a dash, because converting them to an integer type
// is undefined.
TEST(WidgetStringsTest, WholeNumberDisplayValues) {
    struct Row { double value; const char* text; };
    for (const Row& row : {Row{7.9, "7"}, Row{-2.5, "-2"}, Row{-0.5, "0"}, Row{1234567, "1234567"}, Row{0, "0"},
                           Row{nan, "\u2014"}, Row{infinity, "\u2014"}, Row{1e300, "\u2014"}}) {
        EXPECT_EQ(wholeNumberText(row.value), row.text) << row.value;
    }
}

TEST(WidgetStringsTest, CharactersAsAReaderCountsThem) {
    struct Row { const char* text; std::size_t count; const char* firstTwo; };
    // The stray byte's literal is split in two because a and b are hex digits and would otherwise
    // be read as part of the \xff escape.
    const Row rows[] = {
        {"Ann Lee", 7, "An"},
        {"Jo", 2, "Jo"},
        {"J", 1, "J"},
        {"", 0, ""},
        {"E\u0301mile", 5, "E\u0301m"},                          // E + combining acute is one
        {"\U0001F1FA\U0001F1F8\U0001F1EC\U0001F1E7x", 3, "\U0001F1FA\U0001F1F8\U0001F1EC\U0001F1E7"},  // two flags
        {"\xff" "ab", 3, "\xff" "a"},                              // a stray byte counts as one
    };
    // Counting and cutting must agree on where a character ends. The four flag code points pair
    // into two characters, so the first two characters are both flags and only the x is left out.
    for (const Row& row : rows) {
        EXPECT_EQ(characterCount(row.text), row.count) << row.text;
        EXPECT_EQ(leadingCharacters(row.text, 2), row.firstTwo) << row.text;
    }
    EXPECT_EQ(lowercased("Trades"), "trades");
    // Letters outside ASCII are lowered too, while the ampersand passes through unchanged.
    EXPECT_EQ(lowercased("\u00DCBER P&L"), "\u00FCber p&l");
}

// Only a missing part is skipped. An empty string still counts as present and leaves its
// separators, hence "a, , b", unlike the timeline label, which drops empty parts.
TEST(WidgetStringsTest, SpokenLabelsJoinWhatIsPresent) {
    EXPECT_EQ(joinPresent({"a", std::nullopt, "", "b"}, ", "), "a, , b");
    EXPECT_EQ(joinPresent({std::nullopt, "x"}, ". "), "x");
    EXPECT_EQ(joinPresent({}, ", "), "");
    // A given spoken label replaces the whole text; label and value are joined only when there is
    // none.
    EXPECT_EQ(itemSpokenLabel(std::nullopt, "Mon", "12"), "Mon, 12");
    EXPECT_EQ(itemSpokenLabel("Monday: 12 trades", "Mon", "12"), "Monday: 12 trades");
}

// The full day name is spoken, since the short letter T stands for both Tuesday and Thursday.
// Today's wording, "today, due", contains the separator itself, so the result can't be split back
// into days at the commas.
TEST(WidgetDayTest, WeekIsSpokenDayByDay) {
    using State = WidgetDay::State;
    const std::vector<WidgetDay> days{
        {"mon", "M", 9, "Monday", State::done},     {"tue", "T", 10, "Tuesday", State::overdue},
        {"wed", "W", 11, "Wednesday", State::empty}, {"thu", "T", 12, "Thursday", State::today},
        {"fri", "F", 13, "Friday", State::upcoming},
    };
    EXPECT_EQ(weekSpokenLabel(days), "Monday done, Tuesday overdue, Wednesday nothing due, Thursday today, due, "
                                     "Friday upcoming");
    EXPECT_EQ(weekSpokenLabel({}), "");
}

} // namespace
} // namespace PeloxPatternKit
