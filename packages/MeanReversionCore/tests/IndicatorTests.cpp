// The indicators on small hand-computed series: their values, their alignment
// (warm-up lengths) and the fixed readings that replace a division by zero.
#include "KitFixtures.h"

#include "MeanReversionCore/indicators/ATR.h"
#include "MeanReversionCore/indicators/BollingerBands.h"
#include "MeanReversionCore/indicators/EMA.h"
#include "MeanReversionCore/indicators/Indicator.h"
#include "MeanReversionCore/indicators/RSI.h"
#include "MeanReversionCore/indicators/SMA.h"
#include "MeanReversionCore/indicators/TSI.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace MeanReversionCore;
using KitFixtures::candleOn;
using KitFixtures::candlesFromCloses;
using Values = std::vector<double>;

// Runs each indicator on series short enough to work out by hand and checks both the values and
// how many there are. The count matters because results carry no index here: they line up with the
// end of the input, after the warm-up. EMA comes first since ATR and TSI are checked against the
// same seed-and-smooth rule. Exact comparison is used where a result is a fixed reading or exact
// arithmetic, and a tolerance where decimal inputs bring rounding. This assertion checks at
// compile time that these five types meet the concept.
static_assert(Indicator<EMA> && Indicator<SMA> && Indicator<RSI> && Indicator<TSI> && Indicator<BollingerBands>);

Values ema(std::int64_t period, const Values& values) {
    return EMA{period}.calculate(values);
}

TEST(IndicatorTests, EmaSeedsWithTheMeanThenSmooths) {
    // The seed is (1 + 2 + 3) / 3 = 2. With k = 2 / (3 + 1) = 0.5, the value 4 gives 3 and 5 gives
    // 4.
    EXPECT_EQ(ema(3, {1, 2, 3, 4, 5}), (Values{2, 3, 4}));
    EXPECT_EQ(ema(3, {3, 6, 9}), (Values{6}));
    EXPECT_TRUE(ema(3, {1, 2}).empty());
    // k = 2 / 5 on the values after the seed 2.
    const auto smoothed = ema(4, {1, 2, 3, 2, 7});
    ASSERT_EQ(smoothed.size(), 2u);
    EXPECT_DOUBLE_EQ(smoothed[1], 2.0 + 0.4 * (7.0 - 2.0));
    // The new value comes first and the previous average second: 100 + (2 / 21) × 10.5 = 101.
    // Swapped arguments would give 109.5.
    EXPECT_DOUBLE_EQ(EMA{20}.next(110.5, 100), 101);
}

TEST(IndicatorTests, PeriodsBelowOneGiveNothing) {
    const Values values{1, 2, 3};
    EXPECT_TRUE(EMA{0}.calculate(values).empty());
    EXPECT_TRUE(SMA{-1}.calculate(values).empty());
    EXPECT_TRUE((RSI{0}.calculate(std::span<const double>(values))).empty());
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((TSI{0, 1, 1}.calculate(std::span<const double>(values))).empty());
    EXPECT_TRUE((BollingerBands{0, 2}.calculate(std::span<const double>(values))).empty());
}

TEST(IndicatorTests, SmaAveragesEachWindow) {
    // A window of three over five values fits 5 − 3 + 1 = 3 times.
    EXPECT_EQ(SMA{3}.calculate(Values{1, 2, 3, 4, 5}), (Values{2, 3, 4}));
    EXPECT_TRUE(SMA{3}.calculate(Values{1, 2}).empty());
}

TEST(IndicatorTests, TrueRangeUsesThePreviousCloseWhenGiven) {
    const auto candle = candleOn(0, 12, 11, 11.5);
    EXPECT_DOUBLE_EQ(candle.trueRange(), 1);
    // The largest of high − low = 1, |12 − 10| = 2 and |11 − 10| = 1. A previous close inside the
    // range, as in the last case, leaves high − low.
    EXPECT_DOUBLE_EQ(candle.trueRange(10), 2);
    EXPECT_DOUBLE_EQ(candle.trueRange(13), 2);
    EXPECT_DOUBLE_EQ(candle.trueRange(11.5), 1);
}

TEST(IndicatorTests, AtrIsTheEmaOfTrueRangesStartingAtCandlePeriod) {
    const std::vector<Candle> candles{candleOn(0, 10.5, 9.5, 10), candleOn(1, 11.2, 9.8, 11),
                                      candleOn(2, 12.5, 10.9, 12), candleOn(3, 11.8, 10.6, 11)};
    const auto ranges = ATR::trueRanges(candles);
    // The first candle has no previous close and gives no range. The last range, 1.4, comes from
    // the gap between the close 12 and the low 10.6, not from the candle's own 1.2.
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_NEAR(ranges[0], 1.4, 1e-12);
    EXPECT_NEAR(ranges[1], 1.6, 1e-12);
    EXPECT_NEAR(ranges[2], 1.4, 1e-12);
    // With period 1 the factor is 2 / 2 = 1, so smoothing returns the ranges unchanged.
    EXPECT_EQ(ATR{1}.calculate(candles), ranges);
    const auto atr = ATR{2}.calculate(candles);
    ASSERT_EQ(atr.size(), 2u);
    // The mean of the first two true ranges, then the factor 2 / 3 (not Wilder's 1 / 2).
    EXPECT_DOUBLE_EQ(atr[0], (ranges[0] + ranges[1]) / 2);
    EXPECT_DOUBLE_EQ(atr[1], atr[0] + (2.0 / 3.0) * (ranges[2] - atr[0]));
    EXPECT_NEAR(atr[1], 1.4333333333333333, 1e-12);

    const std::vector<Candle> two(candles.begin(), candles.begin() + 2);
    EXPECT_EQ(ATR{1}.calculate(two), (Values{ranges[0]}));
    // Two candles give one range, and a period of 2 needs two, so at least period + 1 candles are
    // required.
    EXPECT_TRUE(ATR{2}.calculate(two).empty());
    EXPECT_TRUE(ATR{1}.calculate(std::span<const Candle>(candles.data(), 1)).empty());
}

TEST(IndicatorTests, RsiSmoothsWithWilderAndNeverReadsOneHundred) {
    const auto rsi = RSI{2}.calculate(Values{1, 2, 3, 2, 3, 4});
    ASSERT_EQ(rsi.size(), 4u);
    // The first two changes are gains, so the average loss is 0. The ratio is then taken as 100,
    // giving 100 − 100 / 101.
    EXPECT_DOUBLE_EQ(rsi[0], 99.00990099009901);
    // Wilder's step halves the old averages: gain (1 + 0) / 2 and loss (0 + 1) / 2 are equal,
    // hence 50. The next gains give 0.75 against 0.25, then 0.875 against 0.125.
    EXPECT_DOUBLE_EQ(rsi[1], 50);
    EXPECT_DOUBLE_EQ(rsi[2], 75);
    EXPECT_DOUBLE_EQ(rsi[3], 87.5);

    for (const double value : RSI{3}.calculate(Values{10, 9, 8, 7, 6, 5})) {
        EXPECT_EQ(value, 0);
    }
    // A flat series also has no losses, so it gets the same fixed reading as a rising one, not 50.
    for (const double value : RSI{3}.calculate(Values{5, 5, 5, 5, 5})) {
        EXPECT_EQ(value, 99.00990099009901);
    }
    EXPECT_TRUE(RSI{3}.calculate(Values{1, 2, 3}).empty());
    // The candle form reads the closes.
    EXPECT_EQ(RSI{2}.calculate(std::span<const Candle>(candlesFromCloses({1, 2, 3, 2, 3, 4}))), rsi);
}

TEST(IndicatorTests, TsiSmoothsMomentumTwiceAndPairsTheSignal) {
    // Momentum 1, 2, −1. Long EMA(2): 1.5 then 1.5 + (2/3)(−1 − 1.5); of |m|: 1.5 then 1.5 + (2/3)(1 − 1.5).
    const auto results = TSI{2, 1, 2}.calculate(Values{1, 2, 4, 3});
    ASSERT_EQ(results.size(), 1u);
    // The short period of 1 changes nothing, so this is (−1/6) / (7/6) × 100, about −14.29. The
    // first reading is 100, and the signal's seed averages the two.
    const double second = (1.5 + (2.0 / 3.0) * (-2.5)) / (1.5 + (2.0 / 3.0) * (-0.5)) * 100;
    EXPECT_DOUBLE_EQ(results[0].tsi, second);
    EXPECT_DOUBLE_EQ(results[0].signal, (100 + second) / 2);
    EXPECT_DOUBLE_EQ(results[0].histogram, results[0].tsi - results[0].signal);

    // Parentheses make sixty copies of 42; braces would make a list of two numbers. All momentum
    // is zero, and 0 / 0 is replaced by 0.
    for (const auto& flat : TSI{}.calculate(Values(60, 42.0))) {
        EXPECT_EQ(flat.tsi, 0);
        EXPECT_EQ(flat.signal, 0);
        EXPECT_EQ(flat.histogram, 0);
    }
    Values rising;
    for (int i = 0; i < 44; ++i) {
        rising.push_back(100 + i * (i % 3 == 0 ? -0.5 : 1.0));
    }
    // The closes needed are long + short + signal − 1. That is 4 for the periods above and 44 for
    // the defaults, so removing one close leaves no result.
    EXPECT_EQ(TSI{}.calculate(std::span<const double>(rising)).size(), 1u);
    rising.pop_back();
    EXPECT_TRUE(TSI{}.calculate(std::span<const double>(rising)).empty());
}

TEST(IndicatorTests, BollingerBandsUseThePopulationDeviation) {
    const auto bands = BollingerBands{3, 2}.calculate(Values{1, 2, 3});
    ASSERT_EQ(bands.size(), 1u);
    // The squared distances 1, 0, 1 are divided by 3, not 2: the deviation is √(2/3) ≈ 0.8165, and
    // two of them above the mean 2 give 3.633.
    EXPECT_DOUBLE_EQ(bands[0].upper, 3.632993161855452);
    EXPECT_DOUBLE_EQ(bands[0].middle, 2);
    EXPECT_DOUBLE_EQ(bands[0].lower, 0.36700683814454793);
    EXPECT_DOUBLE_EQ(bands[0].bandwidth, 1.632993161855452);
    EXPECT_DOUBLE_EQ(bands[0].percentB, 0.8061862178478972);

    const auto flat = BollingerBands{3, 2}.calculate(Values{4, 4, 4, 4});
    ASSERT_EQ(flat.size(), 2u);
    EXPECT_EQ(flat[1].upper, 4);
    EXPECT_EQ(flat[1].lower, 4);
    EXPECT_EQ(flat[1].bandwidth, 0);
    // Both bands coincide, so the position between them has no value and the midpoint is reported.
    EXPECT_EQ(flat[1].percentB, 0.5);

    const auto centred = BollingerBands{2, 2}.calculate(Values{-1, 1});
    ASSERT_EQ(centred.size(), 1u);
    // The middle is 0 and cannot divide the width, so bandwidth reads 0. The bands are still −2
    // and 2, which puts the last value 1 at 3/4.
    EXPECT_EQ(centred[0].bandwidth, 0);
    EXPECT_DOUBLE_EQ(centred[0].percentB, 0.75);
}

} // namespace
