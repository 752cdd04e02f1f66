// The profit factor every back-test and simulation reports, and its text:
// a run without a loss is unbounded, never 0.
#include "signals/metrics/ProfitFactor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Serves as an input and not as an expected result, because NaN is unequal even to itself and
// EXPECT_EQ could never match it.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(ProfitFactorTests, GrossProfitOverTheSizeOfTheGrossLoss) {
    struct Case {
        const char* description;
        double grossProfit;
        double grossLoss;
        double expected;
    };
    // Without a loss the profit decides: 250 over nothing is infinity, while 0 over 0 is 0 and not
    // NaN. The sign of the loss is dropped, so 100 over -50 gives 2.
    const Case cases[] = {
        {"profit over a positive loss", 100, 50, 2},
        {"a loss given negative", 100, -50, 2},
        {"losses only", 0, -40, 0},
        {"wins and no loss", 250, 0, infinity},
        {"a loss that is not a number counts as none", 30, nan, infinity},
        {"no trades", 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SignalKit::profitFactor(c.grossProfit, c.grossLoss), c.expected) << c.description;
    }
}

// Two decimals are the default and the second argument replaces that number: 1.857 becomes 1.86,
// or 1.9 with one.
TEST(ProfitFactorTests, TheTextShowsAnUnboundedFactorAsInfinity) {
    EXPECT_EQ(SignalKit::profitFactorText(infinity), "∞");
    EXPECT_EQ(SignalKit::profitFactorText(1.857), "1.86");
    EXPECT_EQ(SignalKit::profitFactorText(1.857, 1), "1.9");
    EXPECT_EQ(SignalKit::profitFactorText(0), "0.00");
}

} // namespace
