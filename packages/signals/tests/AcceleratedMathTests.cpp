// Vector maths and incremental indicators: the documented results, the
// defined answers on empty or unusable input, and agreement between the
// whole-series routines and their bar-by-bar counterparts.
#include "signals/math/AcceleratedMath.h"
#include "signals/math/Indicators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

namespace AM = SignalKit::AcceleratedMath;
using Values = std::vector<double>;

// ASSERT_EQ leaves only this helper when the sizes differ: the loop never indexes past the shorter
// vector, but the calling test carries on with its next line. The tolerance is absolute, so the
// default suits the small hand-written values used here.
void expectNear(const Values& actual, const Values& expected, double tolerance = 1e-12) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "index " << i;
    }
}

TEST(AcceleratedMathTests, SummariesOfSmallAndEmptyInputs) {
    EXPECT_EQ(AM::mean({}), 0);
    EXPECT_EQ(AM::sum({}), 0);
    // A sample deviation divides by n - 1, which is 0 for a single value; the defined answer is 0
    // instead of not a number.
    EXPECT_EQ(AM::standardDeviation(Values{5}), 0);
    EXPECT_EQ(AM::minMax({}), (std::pair<double, double>{0, 0}));
    // The minimum stands last, at index 8, so a search that skipped the ninth value would report
    // 2.
    const Values values{2, 4, 4, 4, 5, 5, 7, 9, 1};
    EXPECT_DOUBLE_EQ(AM::sum(values), 41);
    EXPECT_DOUBLE_EQ(AM::mean(values), 41.0 / 9);
    EXPECT_EQ(AM::minMax(values), (std::pair<double, double>{1, 9}));
    // The mean is 5 and the squared distances add up to 9+1+1+1+0+0+4+16 = 32. Dividing by 7, not
    // 8, pins the sample form; the population form would give exactly 2.
    EXPECT_DOUBLE_EQ(AM::standardDeviation(Values{2, 4, 4, 4, 5, 5, 7, 9}), std::sqrt(32.0 / 7));
}

TEST(AcceleratedMathTests, MovingAveragesFollowTheirWindowRules) {
    // The result holds one entry per full window, n - window + 1 of them, so entry 0 belongs to
    // input index window - 1.
    expectNear(AM::sma(Values{1, 2, 3, 4}, 2), {1.5, 2.5, 3.5});
    expectNear(AM::sma(Values{1, 2, 3, 4}, 4), {2.5});
    EXPECT_TRUE(AM::sma(Values{1, 2, 3, 4}, 5).empty());
    EXPECT_TRUE(AM::sma(Values{1, 2, 3, 4}, 0).empty());
    // The average starts at the first value and smooths with 2 / (3 + 1) = 0.5: 10 + 0.5 * (20 -
    // 10) = 15.
    expectNear(AM::ema(Values{10, 20}, 3), {10, 15});
    EXPECT_TRUE(AM::ema({}, 3).empty());
    EXPECT_TRUE(AM::ema(Values{1}, 0).empty());
}

TEST(AcceleratedMathTests, ReturnsDrawdownsAndSharpe) {
    expectNear(AM::returns(Values{100, 110, 99}), {0.10, -0.10});
    EXPECT_TRUE(AM::returns(Values{100}).empty());
    // These are growth factors, not gains: 1.10, then 1.10 * 0.90 = 0.99.
    expectNear(AM::cumulativeReturns(Values{0.10, -0.10}), {1.10, 0.99});
    // The fall from 120 to 90 is 30 / 120 = 0.25. The later fall from the higher peak, 130 to 117,
    // is only 0.10 and must not replace it.
    EXPECT_DOUBLE_EQ(AM::maxDrawdown(Values{100, 120, 90, 130, 117}), 0.25);
    EXPECT_EQ(AM::maxDrawdown(Values{1, 2, 3}), 0);
    EXPECT_EQ(AM::maxDrawdown(Values{1}), 0);
    // Constant series have no deviation, also where the mean does not round
    // back to the values (0.1 three times sums to 0.30000000000000004).
    for (const Values& constant : {Values{0.01, 0.01, 0.01}, Values{0.1, 0.1, 0.1}, Values(10, 0.01), Values(7, -0.03),
                                   Values(1000, 0.1)}) {
        EXPECT_EQ(AM::sharpeRatio(constant, 0, 252), 0) << constant.size() << " x " << constant.front();
        EXPECT_EQ(AM::sharpeRatio(constant, 0.05, 252), 0) << constant.size() << " x " << constant.front();
    }
    // A tiny real spread is still a deviation.
    const Values close{0.01, 0.0100001, 0.01};
    // The deviation is about 6e-8 against a mean of 0.01, so the ratio runs into the millions. A
    // cut-off for constant series that is too coarse would return 0 here.
    EXPECT_GT(AM::sharpeRatio(close, 0, 252), 1000);
    const Values r{0.01, -0.005, 0.02};
    EXPECT_DOUBLE_EQ(AM::sharpeRatio(r, 0, 252), AM::mean(r) / AM::standardDeviation(r) * std::sqrt(252.0));
    // A previous value of 0 makes the return 1 / 0, and the infinity is passed on to the caller,
    // not replaced.
    EXPECT_TRUE(std::isinf(AM::returns(Values{0, 1})[0]));
}

TEST(AcceleratedMathTests, ElementWiseOperationsAndNormalisation) {
    // Unequal lengths give an empty result; nothing is cut to the shorter input.
    EXPECT_TRUE(AM::multiply(Values{1, 2, 3}, Values{1, 2, 3, 4}).empty());
    EXPECT_TRUE(AM::add(Values{1, 2, 3}, Values{1, 2, 3, 4}).empty());
    expectNear(AM::multiply(Values{1, 2, 3}, Values{4, 5, 6}), {4, 10, 18});
    expectNear(AM::add(Values{1, 2, 3}, Values{4, 5, 6}), {5, 7, 9});
    expectNear(AM::scale(Values{1, -2}, 2.5), {2.5, -5});
    EXPECT_TRUE(AM::scale({}, 2).empty());
    // Equal values have a range of 0, so the usual (value - min) / range has no answer; the
    // middle, 0.5, is the defined one.
    expectNear(AM::normalize(Values{5, 5, 5}), {0.5, 0.5, 0.5});
    expectNear(AM::normalize(Values{2, 4, 6}), {0, 0.5, 1});
    EXPECT_TRUE(AM::normalize({}).empty());
}

TEST(AcceleratedMathTests, TrueRangeAverageAndVolumeWeightedPrice) {
    const Values highs{11, 12, 13}, lows{9, 10, 11}, closes{10, 11, 12};
    // A period as long as the series gives nothing: three bars allow a period of 2 at most.
    EXPECT_TRUE(AM::atr(highs, lows, closes, 3).empty());
    EXPECT_TRUE(AM::atr(highs, lows, Values{1, 2}, 2).empty());
    // True ranges 2, 2, 2; the first is high - low of bar 0.
    expectNear(AM::atr(highs, lows, closes, 2), {2, 2, 2});
    // With a period of 1 each entry is the true range itself. Bar 1 spans only 15 - 12 = 3, but
    // its high lies 5 above the previous close of 10, so 5 counts.
    expectNear(AM::atr(Values{11, 15}, Values{9, 12}, Values{10, 14}, 1), {2, 5});
    // Each bar enters with (high + low + close) / 3, here 10, 11 and 12, weighted by its volume:
    // 45 / 4 = 11.25.
    EXPECT_DOUBLE_EQ(AM::vwap(highs, lows, closes, Values{1, 1, 2}), (10 + 11 + 2 * 12) / 4.0);
    EXPECT_EQ(AM::vwap(highs, lows, closes, Values{0, 0, 0}), 0);
    EXPECT_EQ(AM::vwap(highs, lows, closes, Values{1, 1}), 0);
}

TEST(AcceleratedMathTests, RunningMovingAverageAgreesWithPerWindowSums) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> price(380, 420);
    // The long series gives rounding errors of a running sum room to build up.
    Values values(20'000);
    for (auto& value : values) {
        value = price(random);
    }
    const auto averages = AM::sma(values, 20);
    ASSERT_EQ(averages.size(), values.size() - 19);
    // Steps of 997 check 21 windows spread from index 0 to 19940 instead of summing all 19981
    // again.
    for (std::size_t i = 0; i < averages.size(); i += 997) {
        double windowSum = 0;
        for (std::size_t k = i; k < i + 20; ++k) {
            windowSum += values[k];
        }
        EXPECT_NEAR(averages[i], windowSum / 20, 1e-10) << i;
    }
}

TEST(IndicatorTests, BarByBarIndicatorsMatchTheWholeSeriesRoutines) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> step(-0.5, 0.5);
    Values highs, lows, closes, volumes;
    double close = 400;
    for (int i = 0; i < 500; ++i) {
        close += step(random);
        closes.push_back(close);
        // The bar range is fixed at 0.7, but a step of more than 0.4 up or 0.3 down makes the
        // distance to the previous close larger, so both sources of the true range are exercised.
        highs.push_back(close + 0.3);
        lows.push_back(close - 0.4);
        volumes.push_back(1000 + i);
    }
    SignalKit::RollingMean mean(20);
    SignalKit::ExponentialAverage average(9);
    SignalKit::AverageTrueRange range(14);
    SignalKit::SessionVwap vwap;
    const auto sma = AM::sma(closes, 20);
    const auto ema = AM::ema(closes, 9);
    const auto atr = AM::atr(highs, lows, closes, 14);
    for (std::size_t i = 0; i < closes.size(); ++i) {
        mean.update(closes[i]);
        average.update(closes[i]);
        range.update(highs[i], lows[i], closes[i]);
        vwap.update(highs[i], lows[i], closes[i], volumes[i]);
        // The window of 20 is first full at index 19, which is why bar i is compared with sma[i -
        // 19]. The other two averages have a value from bar 0 and share the bar's index.
        EXPECT_EQ(mean.isWarmedUp(), i >= 19);
        if (i >= 19) {
            EXPECT_NEAR(*mean.value(), sma[i - 19], 1e-9);
        }
        EXPECT_NEAR(*average.value(), ema[i], 1e-9);
        EXPECT_NEAR(*range.value(), atr[i], 1e-9);
    }
    // The whole-series routine returns one figure for all bars, so the running value can be
    // compared only after the last update.
    EXPECT_NEAR(*vwap.value(), AM::vwap(highs, lows, closes, volumes), 1e-9);
    EXPECT_TRUE(average.isWarmedUp());
    vwap.reset();
    EXPECT_FALSE(vwap.value().has_value());
    // A negative window still gives a usable mean: after one update the value is that input.
    SignalKit::RollingMean unusable(-3);
    unusable.update(5);
    EXPECT_EQ(unusable.value(), 5);
}

} // namespace
