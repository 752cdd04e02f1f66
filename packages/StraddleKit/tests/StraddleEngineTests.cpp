#include "StraddleKit/StraddleBacktestEngine.h"
#include "StraddleKit/tests/StraddleTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace StraddleKit {
namespace {

using testing::dateOfBar;
using testing::warmupThenPath;
using Leg = StraddleBacktestEngine::Leg;

const Clock::Instant runTime = Clock::fromEpochMilliseconds(1'800'000'000'000);

StraddleBacktestResults runPath(const std::vector<double>& path, const StraddleConfig& config = {},
                                double entryClose = 100, double range = 2) {
    const auto candles = warmupThenPath(entryClose, range, config.atrLookback + 1, path);
    return StraddleBacktestEngine::run(candles, "TSLA", config, runTime);
}

// Entry at 100 with the default rules: the call is invalidated on the third
// bar and the put trails out on the seventh; the bar after that opens the
// next trade, which is the last candle.
TEST(StraddleEngineTests, InvalidatesTheCallThenTrailsThePutOut) {
    const auto results = runPath({100.5, 99.0, 98.0, 97.5, 98.0, 99.0, 101.0, 100.0});
    ASSERT_EQ(results.trades.size(), 2u);
    const auto& trade = results.trades[0];
    EXPECT_EQ(trade.entryDate, dateOfBar(14));
    EXPECT_EQ(trade.callExitReason, ExitReason::invalidation);
    EXPECT_EQ(trade.callExitSpot, 98.0);
    EXPECT_EQ(trade.callExitDate, dateOfBar(17));
    EXPECT_EQ(trade.putExitReason, ExitReason::trailFromTrough);
    EXPECT_EQ(trade.putExitSpot, 101.0);
    EXPECT_EQ(trade.putExitDate, dateOfBar(21));
    EXPECT_EQ(trade.holdingBars, 7);
    EXPECT_EQ(trade.peakSpot, 101.0);
    EXPECT_EQ(trade.troughSpot, 97.5);

    const auto& last = results.trades[1];
    EXPECT_EQ(last.entryDate, dateOfBar(22));
    EXPECT_EQ(last.callExitReason, ExitReason::endOfData);
    EXPECT_EQ(last.putExitReason, ExitReason::endOfData);
    EXPECT_EQ(last.callExitDate, dateOfBar(22)) << "a leg open at the last bar is dated at that bar";
    EXPECT_EQ(last.holdingBars, 0);
    EXPECT_EQ(last.callExitSpot, 100.0);
    EXPECT_EQ(results.equityCurve.back().date, dateOfBar(22));
}

// The call is invalidated on the third bar and the put is still open when
// the candles run out three bars later: the put is dated at the last bar, and
// so is the trade's equity point, not at the call's earlier exit.
TEST(StraddleEngineTests, ALegOpenAtTheLastBarIsDatedThereAndSoIsTheTradesPoint) {
    const auto results = runPath({100.5, 99.0, 98.0, 97.5, 98.0, 99.0});
    ASSERT_EQ(results.trades.size(), 1u);
    const auto& trade = results.trades[0];
    EXPECT_EQ(trade.callExitReason, ExitReason::invalidation);
    EXPECT_EQ(trade.callExitDate, dateOfBar(17));
    EXPECT_EQ(trade.putExitReason, ExitReason::endOfData);
    EXPECT_EQ(trade.putExitDate, dateOfBar(20));
    EXPECT_EQ(trade.putExitDate, results.endDate);
    EXPECT_EQ(trade.holdingBars, 6);
    EXPECT_EQ(results.equityCurve.back().date, dateOfBar(20));
}

TEST(StraddleEngineTests, ConfirmationCountsZeroAndOneBothFireOnTheFirstQualifyingBar) {
    const std::vector<double> path{100.5, 99.0, 98.0, 97.5, 98.0, 99.0, 101.0};
    StraddleConfig zero;
    zero.confirmBars = 0;
    StraddleConfig one;
    one.confirmBars = 1;
    const auto a = runPath(path, zero);
    const auto b = runPath(path, one);
    ASSERT_EQ(a.trades.size(), b.trades.size());
    for (std::size_t k = 0; k < a.trades.size(); ++k) {
        EXPECT_EQ(a.trades[k].callExitReason, b.trades[k].callExitReason);
        EXPECT_EQ(a.trades[k].callExitDate, b.trades[k].callExitDate);
        EXPECT_EQ(a.trades[k].putExitDate, b.trades[k].putExitDate);
        EXPECT_EQ(a.trades[k].totalPnL, b.trades[k].totalPnL);
    }
    // With one confirming bar the call leaves at the first close at or below
    // 99.4, the second bar after entry.
    EXPECT_EQ(a.trades[0].callExitDate, dateOfBar(16));
}

TEST(StraddleEngineTests, ACloseBackAboveTheLevelRestartsTheConfirmationCount) {
    StraddleConfig config;
    config.confirmBars = 3;
    config.trailEnabled = false;
    config.meanRevertEnabled = false;
    const auto results = runPath({100.0, 99.0, 99.0, 99.5, 99.0, 99.0, 99.0}, config);
    ASSERT_FALSE(results.trades.empty());
    EXPECT_EQ(results.trades[0].callExitReason, ExitReason::invalidation);
    EXPECT_EQ(results.trades[0].callExitDate, dateOfBar(21));
}

TEST(StraddleEngineTests, InvalidationClosesTheCallBeforeMeanRevertFlattensThePut) {
    StraddleConfig config;
    config.confirmBars = 1;
    config.noExitFirstBars = 0;
    config.invalidationPct = 0.001;
    config.meanRevertBandPct = 0.002;
    config.trailEnabled = false;
    const auto results = runPath({99.85}, config);
    ASSERT_EQ(results.trades.size(), 1u);
    EXPECT_EQ(results.trades[0].callExitReason, ExitReason::invalidation);
    EXPECT_EQ(results.trades[0].putExitReason, ExitReason::meanRevertFlatten);
}

// Close 250 with an ATR of 5: premium 4.00 a share per leg, both legs held to
// the end of the data at 260 after 10 bars of a 30-bar life.
TEST(StraddleEngineTests, PricesBothLegsFromIntrinsicAndDecayingTimeValue) {
    StraddleConfig config;
    config.trailEnabled = false;
    config.meanRevertEnabled = false;
    config.levelsMode = LevelsMode::atrBand;
    config.atrMultInvalidation = 100;
    const auto results =
        runPath({251, 252, 253, 254, 255, 256, 257, 258, 259, 260}, config, /*entryClose=*/250, /*range=*/5);
    ASSERT_EQ(results.trades.size(), 1u);
    const auto& trade = results.trades[0];
    EXPECT_DOUBLE_EQ(trade.estimatedCallPremium, 4.0);
    EXPECT_EQ(trade.callStrike, 250);
    EXPECT_EQ(trade.putStrike, 250);
    EXPECT_NEAR(trade.estimatedCallExitPremium, 11.7924, 1e-4);
    EXPECT_NEAR(trade.estimatedPutExitPremium, 0.9837, 1e-4);
    EXPECT_NEAR(trade.callPnL, 7792.41, 0.005);
    EXPECT_NEAR(trade.putPnL, -3016.30, 0.005);
    EXPECT_NEAR(trade.totalPnL, 4776.11, 0.005);
    EXPECT_NEAR(results.metrics.finalEquity, 104776.11, 0.005);
}

TEST(StraddleEngineTests, ExitPremiumCases) {
    struct Case {
        Leg leg;
        double premium, strike, exitClose;
        std::int64_t dte, exitBars;
        double expected;
    };
    const double factor = std::sqrt(20.0 / 30.0);
    const Case cases[] = {
        {Leg::call, 4, 250, 260, 30, 10, 10 + std::exp(-0.6) * 4 * factor},
        {Leg::put, 4, 250, 260, 30, 10, std::exp(-1.2) * 4 * factor},
        {Leg::put, 4, 250, 240, 30, 10, 10 + std::exp(-0.6) * 4 * factor},
        {Leg::call, 4, 250, 250, 30, 30, 0},   // no time left, at the money
        {Leg::call, 4, 250, 260, 0, 0, 10},    // no life: intrinsic only
        {Leg::call, 4, 250, 260, 30, 45, 10},  // held past the life: intrinsic only
        {Leg::call, 0, 250, 260, 30, 10, 0},   // no premium
        {Leg::call, 4, 250, 0, 30, 10, 0},     // no price
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(StraddleBacktestEngine::exitPremium(c.leg, c.premium, c.strike, c.exitClose, c.dte, c.exitBars),
                    c.expected, 1e-12)
            << c.strike << " " << c.exitClose << " " << c.dte << " " << c.exitBars;
    }
}

TEST(StraddleEngineTests, StrikesRoundToWholeDollarsWithHalvesAwayFromZero) {
    EXPECT_EQ(StraddleBacktestEngine::wholeDollarStrike(102.5), 103);
    EXPECT_EQ(StraddleBacktestEngine::wholeDollarStrike(102.49), 102);
    EXPECT_EQ(StraddleBacktestEngine::wholeDollarStrike(-2.5), -3);

    StraddleConfig strangle;
    strangle.mode = StraddleMode::strangle;
    const auto results = runPath({102.4}, strangle, /*entryClose=*/102.4);
    ASSERT_FALSE(results.trades.empty());
    EXPECT_EQ(results.trades[0].callStrike, 107);
    EXPECT_EQ(results.trades[0].putStrike, 97);

    const auto straddle = runPath({102.5}, StraddleConfig{}, /*entryClose=*/102.5);
    ASSERT_FALSE(straddle.trades.empty());
    EXPECT_EQ(straddle.trades[0].callStrike, 103);
}

TEST(StraddleEngineTests, TooFewCandlesGiveTheEmptyResultDatedAtTheRun) {
    StraddleConfig config;
    const auto fifteen = warmupThenPath(100, 2, 15, {});
    const auto empty = StraddleBacktestEngine::run(fifteen, "SPY", config, runTime);
    EXPECT_TRUE(empty.trades.empty());
    EXPECT_TRUE(empty.equityCurve.empty());
    EXPECT_EQ(empty.metrics.finalEquity, config.initialCapital);
    EXPECT_EQ(empty.startDate, runTime);
    EXPECT_EQ(empty.endDate, runTime);
    EXPECT_EQ(empty.symbol, "SPY");

    const auto sixteen = warmupThenPath(100, 2, 16, {});
    const auto one = StraddleBacktestEngine::run(sixteen, "SPY", config, runTime);
    ASSERT_FALSE(one.trades.empty());
    EXPECT_EQ(one.trades[0].entryDate, dateOfBar(14));
    EXPECT_EQ(one.startDate, dateOfBar(0));
    EXPECT_EQ(one.endDate, dateOfBar(15));
}

TEST(StraddleEngineTests, AnExpiringBarOpensTheNextTrade) {
    StraddleConfig config;
    config.dteAtEntry = 1;
    const auto results = runPath({101, 102}, config);
    ASSERT_EQ(results.trades.size(), 3u);
    EXPECT_EQ(results.trades[0].callExitReason, ExitReason::expiration);
    EXPECT_EQ(results.trades[0].putExitReason, ExitReason::expiration);
    EXPECT_EQ(results.trades[0].holdingBars, 1);
    EXPECT_EQ(results.trades[1].entryDate, *results.trades[0].callExitDate);
    // The expiration bar's close is not part of the trade's range.
    EXPECT_EQ(results.trades[0].peakSpot, 100);
}

TEST(StraddleEngineTests, BarsTooExpensiveToTradeLeaveFlatEquityPointsAndZeroMetrics) {
    StraddleConfig config;
    config.maxPremiumPct = 0;
    const auto results = runPath({101, 102, 103}, config);
    EXPECT_TRUE(results.trades.empty());
    EXPECT_EQ(results.equityCurve.size(), 4u);
    EXPECT_EQ(results.metrics, (StraddleMetrics{.finalEquity = config.initialCapital}));
}

TEST(StraddleEngineTests, AtrAveragesTrueRangesThenSmoothsThem) {
    using MeanReversionCore::Candle;
    const std::vector<Candle> candles{Candle::make(0, 10, 11, 9, 10), Candle::make(1, 10, 12, 10, 11),
                                      Candle::make(2, 11, 11, 7, 8), Candle::make(3, 8, 9, 8, 9)};
    const auto atr = StraddleBacktestEngine::atrSeries(candles, 2);
    ASSERT_EQ(atr.size(), 4u);
    EXPECT_EQ(atr[0], 0);
    EXPECT_DOUBLE_EQ(atr[1], 2);            // high − low
    EXPECT_DOUBLE_EQ(atr[2], (2 + 4) / 2.0); // plain mean of 2 and 4
    EXPECT_DOUBLE_EQ(atr[3], (1 + 3 * 1) / 2.0);
    EXPECT_TRUE(StraddleBacktestEngine::atrSeries({}, 14).empty());
}

} // namespace
} // namespace StraddleKit
