// Axis ranges come from finite values only and widen by a share of their
// span, with a least span for flat data.
#include "ChartKit/Math/ValueRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using ChartKit::ValueRange;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(ValueRange, FiniteRangeIgnoresValuesThatAreNotNumbers) {
    struct Case {
        std::vector<double> values;
        std::optional<ValueRange> expected;
    };
    // Without a finite value there is no range at all, while a single value gives one of zero
    // span, which is a different result.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{nan, inf, -inf}, std::nullopt},
        {{3, nan, 1, inf, 2, -inf}, ValueRange{1, 3}},
        {{-5}, ValueRange{-5, -5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChartKit::finiteRange(c.values), c.expected);
    }
}

TEST(ValueRange, UniteKeepsWhicheverRangeExists) {
    EXPECT_EQ(ChartKit::unite(std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(ChartKit::unite(ValueRange{1, 2}, std::nullopt), (ValueRange{1, 2}));
    EXPECT_EQ(ChartKit::unite(std::nullopt, ValueRange{1, 2}), (ValueRange{1, 2}));
    // The lower end is the lesser of 1 and -1 and the upper end the greater of 2 and 1.5, each
    // chosen on its own.
    EXPECT_EQ(ChartKit::unite(ValueRange{1, 2}, ValueRange{-1, 1.5}), (ValueRange{-1, 2}));
}

TEST(ValueRange, PaddedWidensBothEndsByAShareOfTheSpanAndOfTheLeastSpanWhenFlat) {
    // The span is 2.5, and 0.06 of it is 0.15 on each side.
    const ValueRange wide = ChartKit::padded({99.5, 102}, 0.06, 0.01);
    EXPECT_DOUBLE_EQ(wide.lower, 99.5 - 0.15);
    EXPECT_DOUBLE_EQ(wide.upper, 102 + 0.15);

    // With a span of 0 the least span of 0.01 stands in, so each side moves by 0.06 * 0.01 =
    // 0.0006.
    const ValueRange flat = ChartKit::padded({100, 100}, 0.06, 0.01);
    EXPECT_NEAR(flat.lower, 99.9994, 1e-9);
    EXPECT_NEAR(flat.upper, 100.0006, 1e-9);
}

} // namespace
