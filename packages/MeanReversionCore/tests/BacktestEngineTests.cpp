// The back-test engine on a hand-checked thirteen-bar fixture of index
// results that opens six positions, closes five by every rule (target, stop,
// mean reversion, time stop, signal reversal) and leaves the sixth open at
// the data's end, then the
// entry rule's tests one by one, degenerate input, the presets, and the
// costs that lie between the trades' profits and the equity.
#include "KitFixtures.h"

#include "MeanReversionCore/backtest/BacktestEngine.h"
#include "MeanReversionCore/backtest/CostBreakdown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace MeanReversionCore;
using KitFixtures::day;
using KitFixtures::result;
using Reason = Trade::ExitReason;
using Side = Trade::Side;
using Signal = MeanReversionIndex::Signal;
using Zone = MeanReversionIndex::Zone;
using MRIResult = MeanReversionIndex::MRIResult;

// With 2% of equity at risk and a stop two ATRs away, an entry at 100,000 of equity and an ATR of
// 2 takes 100,000 × 0.02 / (2 × 2) = 500 shares. The tests below repeat these settings as literals
// (1.001, 0.999, 0.02), so a change here has to be carried into their expected values.
BacktestConfiguration fixtureConfiguration() {
    BacktestConfiguration config;
    config.initialCapital = 100'000;
    config.riskPerTrade = 0.02;
    config.stopLossATR = 2;
    config.takeProfitATR = 3;
    config.maxHoldingDays = 5;
    // The rate applies to each leg, so a round trip costs 0.002 of the entry notional.
    config.commission = 0.001;
    // Slippage moves a fill against the trade: a buy pays 1.001 times the price, a sale receives
    // 0.999 times. Fills at a stop or target level are expected without it.
    config.slippage = 0.001;
    config.requireRSIConfirmation = true;
    config.requireTSIConfirmation = false;
    // Low enough to let the green-zone sell on day 12 open a short. EntryRuleTestsInOrder raises
    // it to 0.5, where a green bar is refused.
    config.minSignalStrength = 0.2;
    config.allowShorts = true;
    return config;
}

// The arguments are day, close, mean, ATR, zone, RSI and TSI. Days and bar positions part after
// day 7: the next bar is day 11, so the long opened on day 6 has been held five calendar days
// after only two more bars, which is what sets off the time stop.
std::vector<MRIResult> thirteenBars() {
    return {
        result(0, 100, 100, 2, Zone::greenUpper, 50, 0.0),     // starts the curve
        result(1, 95, 100, 2, Zone::yellowLower, 35, -10.0),   // weak buy: long
        result(2, 101.5, 99, 2, Zone::greenUpper, 50, 0.0),    // reaches the target
        result(3, 106, 100, 2, Zone::redUpper, 75, 30.0),      // strong sell: short
        result(4, 110, 100, 2.5, Zone::redUpper, 80, 30.0),    // stopped out, shorts again
        result(5, 103, 104, 2.5, Zone::greenLower, 50, 0.0),   // back through the mean
        result(6, 96, 104, 2, Zone::redLower, 25, -30.0),      // strong buy: long
        result(7, 97, 103, 3, Zone::yellowLower, 45, -10.0),   // holds
        result(11, 97.5, 102, 3, Zone::greenLower, 45, 0.0),  // five days: time stop
        result(12, 100, 100, 2, Zone::greenUpper, 65, 0.0),    // weak sell on the mean: short
        result(13, 95, 102, 2, Zone::redLower, 50, 0.0),       // buy signal in red: reversal
        result(14, 97, 100, 1.5, Zone::yellowLower, 30, -30.0), // buy: long
        result(15, 98, 100, 1.5, Zone::greenLower, 50, 0.0),   // last bar: end of data
    };
}

// The days are arguments for day(), not positions in the bar list. The ATR is that of the entry
// bar, because it fixes the quantity, the stop and the target for the life of the trade.
struct ExpectedTrade {
    Side side;
    std::int64_t entryDay, exitDay;
    double entryPrice, exitPrice, atr;
    Reason reason;
};

TEST(BacktestEngineTests, HandCheckedFixtureClosesByEveryRule) {
    // The context is built on this object's clock, so it is declared before the engine and has to
    // outlive it.
    KitFixtures::UtcContext time;
    const BacktestEngine engine({}, fixtureConfiguration(), time.context());
    const auto bars = thirteenBars();
    // The bars are finished index results, so the index settings can stay at their defaults and
    // the candle list can be empty.
    const auto run = engine.run(bars, {}, "TEST");

    // The first long enters at 95.095 with its target at 95.095 + 3 × 2 = 101.095, which the close
    // of 101.5 passes. That close is also above the mean of 99, so the row shows the target being
    // tested before mean reversion. Stops and targets fill at their own level, mean reversion at
    // the mean (104, not the close of 103) plus slippage, and the end of data at the plain close.
    const ExpectedTrade expected[] = {
        {Side::long_, 1, 2, 95 * 1.001, 95 * 1.001 + 6, 2, Reason::targetReached},
        {Side::short_, 3, 4, 106 * 0.999, 106 * 0.999 + 4, 2, Reason::stopLoss},
        {Side::short_, 4, 5, 110 * 0.999, 104 * 1.001, 2.5, Reason::meanReversion},
        {Side::long_, 6, 11, 96 * 1.001, 97.5 * 0.999, 2, Reason::timeStop},
        {Side::short_, 12, 13, 100 * 0.999, 95 * 1.001, 2, Reason::signalReversal},
        {Side::long_, 14, 15, 97 * 1.001, 98, 1.5, Reason::endOfData},
    };
    // A fatal check, because the loop indexes both lists with the same counter.
    ASSERT_EQ(run.trades.size(), std::size(expected));
    // Carried forward by hand through the loop, so that each quantity is checked against the
    // equity left by the trades before it.
    double equity = 100'000;
    std::vector<double> equityAfter;
    for (std::size_t i = 0; i < run.trades.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& trade = run.trades[i];
        const auto& want = expected[i];
        EXPECT_EQ(trade.side, want.side);
        EXPECT_EQ(trade.entryDate, day(want.entryDay));
        EXPECT_EQ(trade.exitDate, day(want.exitDay));
        EXPECT_DOUBLE_EQ(trade.entryPrice, want.entryPrice);
        EXPECT_DOUBLE_EQ(trade.exitPrice, want.exitPrice);
        EXPECT_EQ(trade.exitReason, want.reason);
        // Two percent of the equity before the entry at risk over two ATRs.
        EXPECT_DOUBLE_EQ(trade.quantity, equity * 0.02 / (want.atr * 2));
        // A short earns when the price falls, so its price difference changes sign.
        const double sign = want.side == Side::long_ ? 1 : -1;
        EXPECT_EQ(trade.isOpen(), want.reason == Reason::endOfData);
        if (trade.isOpen()) {
            continue;
        }
        // The first trade earns 6 × 500 = 3,000 and pays 95.095 × 500 × 0.002, about 95.10,
        // leaving about 102,904.90. The second trade is sized from that: about 514.5 shares
        // instead of 500.
        equity += sign * (want.exitPrice - want.entryPrice) * trade.quantity -
                  want.entryPrice * trade.quantity * 0.001 * 2;
        equityAfter.push_back(equity);
    }
    EXPECT_EQ(run.trades[0].signal, Signal::weakBuy);
    EXPECT_EQ(run.trades[0].entryZone, Zone::yellowLower);
    EXPECT_EQ(run.trades[1].signal, Signal::strongSell);
    EXPECT_EQ(run.trades[4].signal, Signal::weakSell);
    // This short opens with the close exactly on the mean, and the next close of 95 under a mean
    // of 102 still counts as a signal reversal, not as mean reversion.
    EXPECT_EQ(run.trades[4].entryZone, Zone::greenUpper);

    // Realized equity: flat while a position is open, a step at each exit. The
    // last trade never closed: it reaches neither the curve nor the trade
    // figures, and is counted apart at its value at the last close.
    const double curve[] = {100'000,        100'000,        equityAfter[0], equityAfter[0], equityAfter[1],
                            equityAfter[2], equityAfter[2], equityAfter[2], equityAfter[3], equityAfter[3],
                            equityAfter[4], equityAfter[4], equityAfter[4]};
    // One point per bar in both curves. A mismatch stops the test before the loop can read past an
    // end.
    ASSERT_EQ(run.equityCurve.size(), std::size(curve));
    ASSERT_EQ(run.priceCurve.size(), std::size(curve));
    for (std::size_t i = 0; i < run.equityCurve.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(run.equityCurve[i].equity, curve[i]);
        EXPECT_EQ(run.equityCurve[i].date, bars[i].timestamp);
        EXPECT_EQ(run.priceCurve[i].close, bars[i].close);
    }
    // The stop loss on bar 4 is the one drawdown.
    EXPECT_DOUBLE_EQ(run.equityCurve[4].drawdown, equityAfter[0] - equityAfter[1]);
    // A fraction of the peak, not a percentage: about 2,167 lost from 102,905 gives 0.021.
    EXPECT_DOUBLE_EQ(run.equityCurve[4].drawdownPercent, (equityAfter[0] - equityAfter[1]) / equityAfter[0]);
    // The second short nets about 2,243 and lifts the equity to about 102,981, just over the old
    // peak of 102,905. The drawdown therefore lasts a single bar, which is the duration expected
    // below.
    EXPECT_EQ(run.equityCurve[5].drawdownPercent, 0);

    EXPECT_DOUBLE_EQ(run.metrics.finalEquity, equityAfter[4]);
    EXPECT_DOUBLE_EQ(run.metrics.growthOf100, equityAfter[4] / 1000);
    EXPECT_EQ(run.metrics.totalTrades, 5);
    EXPECT_EQ(run.metrics.winningTrades, 4);
    EXPECT_EQ(run.metrics.losingTrades, 1);
    EXPECT_EQ(run.metrics.openTrades, 1);
    // The open trade's gain from 97.097 to 98 is reported here alone, before any commission.
    EXPECT_DOUBLE_EQ(run.metrics.openPnL, run.trades[5].pnl());
    EXPECT_DOUBLE_EQ(run.metrics.winRate, 4 / 5.0);
    EXPECT_EQ(run.metrics.maxDrawdownDuration, 1);
    // Calendar days from entry to exit, averaged over the five closed trades: 9 / 5 = 1.8. The
    // open trade's day is left out.
    EXPECT_DOUBLE_EQ(run.metrics.averageHoldingDays, (1 + 1 + 1 + 5 + 1) / 5.0);
    EXPECT_EQ(run.startDate, day(0));
    EXPECT_EQ(run.endDate, day(15));
    EXPECT_EQ(run.symbol, "TEST");
    EXPECT_EQ(run.configuration, fixtureConfiguration());
}

TEST(BacktestEngineTests, EntryOnTheLastBarStaysOpenAtItsClose) {
    KitFixtures::UtcContext time;
    const BacktestEngine engine({}, fixtureConfiguration(), time.context());
    // The first bar gives no signal. The second buys at 94 × 1.001 = 94.094 with no later bar to
    // close the position on.
    const std::vector<MRIResult> bars{result(0, 100, 100, 2, Zone::greenUpper, 50),
                                      result(1, 94, 100, 2, Zone::redLower, 20, -30.0)};
    const auto run = engine.run(bars, {}, "X");
    ASSERT_EQ(run.trades.size(), 1u);
    EXPECT_EQ(run.trades[0].exitReason, Reason::endOfData);
    // The valuation takes the plain close while the entry carries slippage, so the open loss is
    // 0.094 × 500 = 47.
    EXPECT_EQ(run.trades[0].exitPrice, 94);
    EXPECT_TRUE(run.trades[0].isOpen());
    // Its slippage makes it a small open loss, which is no losing trade and
    // takes nothing from the realized equity: no commission is charged for an
    // exit that did not happen.
    ASSERT_EQ(run.equityCurve.size(), 2u);
    const double quantity = 100'000 * 0.02 / 4;
    EXPECT_EQ(run.equityCurve[1].equity, 100'000);
    EXPECT_EQ(run.metrics.finalEquity, 100'000);
    EXPECT_EQ(run.metrics.totalTrades, 0);
    EXPECT_EQ(run.metrics.losingTrades, 0);
    EXPECT_EQ(run.metrics.openTrades, 1);
    EXPECT_DOUBLE_EQ(run.metrics.openPnL, (94 - 94 * 1.001) * quantity);
    // The breakdown covers closed trades only, so with none closed each figure is exactly zero and
    // the open loss of 47 appears in none of them.
    const auto costs = costBreakdown(run);
    EXPECT_EQ(costs.tradeProfit, 0);
    EXPECT_EQ(costs.commissions, 0);
    EXPECT_EQ(costs.netProfit, 0);
}

TEST(BacktestEngineTests, TooFewBarsGiveTheEmptyResult) {
    KitFixtures::UtcContext time;
    const BacktestEngine engine(MeanReversionIndex::Configuration::defaultPreset(), {}, time.context());
    // At the default preset, 44 candles give no index results, so the engine has no bar to trade
    // or to draw a curve from.
    const auto candles = KitFixtures::candlesFromCloses(std::vector<double>(44, 100));
    const auto one = engine.run(candles, "SPY");
    EXPECT_TRUE(one.trades.empty());
    EXPECT_TRUE(one.equityCurve.empty());
    // The dates still come from the candles, even though none of them produced a point on the
    // curve.
    EXPECT_EQ(one.startDate, candles.front().date());
    EXPECT_EQ(one.endDate, candles.back().date());
    // Without trades the metrics fall back to the starting capital, not to zero, so growth stays
    // at 100.
    EXPECT_EQ(one.metrics.finalEquity, 100'000);
    EXPECT_EQ(one.metrics.growthOf100, 100);
    EXPECT_EQ(one.metrics.totalTrades, 0);

    // With no candle to take a date from, both ends of the range become the clock's current time.
    // The manual clock makes that value exact.
    const auto none = engine.run(std::span<const Candle>(), "SPY");
    EXPECT_EQ(none.startDate, time.clock.now());
    EXPECT_EQ(none.endDate, time.clock.now());
}

TEST(BacktestEngineTests, RunOverCandlesMatchesRunOverItsIndex) {
    KitFixtures::UtcContext time;
    std::vector<double> closes;
    for (int i = 0; i < 400; ++i) {
        // Two sine waves of different period swing the closes around 100 by at most 11, which
        // produces entries on both sides of the mean without any random input.
        closes.push_back(100 + 8 * std::sin(i * 0.21) + 3 * std::sin(i * 1.3));
    }
    const auto candles = KitFixtures::candlesFromCloses(closes);
    const auto mri = MeanReversionIndex::Configuration::sensitivePreset();
    const BacktestEngine engine(mri, BacktestConfiguration::aggressivePreset(), time.context());
    const auto direct = engine.run(candles, "SIN");
    const auto results = MeanReversionIndex(mri).calculate(candles);
    // This overload takes the index results and the candles together, where the first computes the
    // results itself. The two paths have to agree.
    const auto viaIndex = engine.run(results, candles, "SIN");
    // Guards against an empty comparison: two runs without trades would agree on little more than
    // their dates.
    ASSERT_GT(direct.trades.size(), 3u);
    // Equality looks only at the dates, the symbol and the number of trades, as the last test in
    // this file shows. The final equity is therefore compared separately below.
    EXPECT_EQ(direct, viaIndex);
    EXPECT_EQ(direct.equityCurve.size(), results.size());
    EXPECT_DOUBLE_EQ(direct.metrics.finalEquity, viaIndex.metrics.finalEquity);
    // Every closed trade is in the equity; one still open at the end is not.
    double equity = 100'000;
    for (const auto& trade : direct.trades) {
        if (!trade.isOpen()) {
            // pnl() already includes slippage, because the prices are the filled ones, but not
            // commission. The 0.002 is two legs at the aggressive preset's rate, so it has to
            // follow that preset.
            equity += trade.pnl() - trade.entryPrice * trade.quantity * 0.002;
        }
    }
    EXPECT_NEAR(direct.metrics.finalEquity, equity, 1e-6);
}

// The trades' profits before commission, less the commission, are the
// equity's net change, and the total return is that change on the capital,
// at any commission and slippage.
TEST(BacktestEngineTests, CostsBridgeTheTradeProfitsToTheEquity) {
    KitFixtures::UtcContext time;
    struct Case {
        double commission, slippage;
    };
    // The pairs include each cost at zero and a commission of 2% a leg. Later trades are sized
    // from the equity after earlier costs, so the quantities differ from case to case.
    const Case cases[] = {{0.001, 0.001}, {0, 0.001}, {0.005, 0}, {0.02, 0.0005}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commission);
        auto config = fixtureConfiguration();
        config.commission = c.commission;
        config.slippage = c.slippage;
        const auto run = BacktestEngine({}, config, time.context()).run(thirteenBars(), {}, "TEST");
        // The cost settings must not change which trades are made. The last one has to stay the
        // open one for the loop bound below to be right.
        ASSERT_EQ(run.trades.size(), 6u);
        double profit = 0;
        double commissions = 0;
        // The last trade is open at the data's end, outside both.
        ASSERT_TRUE(run.trades.back().isOpen());
        // Stops one short of the end to leave out the open trade. Writing i + 1 < size avoids the
        // unsigned wrap that size - 1 would have on an empty list.
        for (std::size_t i = 0; i + 1 < run.trades.size(); ++i) {
            profit += run.trades[i].pnl();
            commissions += 2 * c.commission * run.trades[i].entryPrice * run.trades[i].quantity;
        }
        const auto costs = costBreakdown(run);
        EXPECT_NEAR(costs.tradeProfit, profit, 1e-9);
        EXPECT_NEAR(costs.commissions, commissions, 1e-9);
        // The net profit is measured from the equity, while the two figures above come from the
        // trades. The check on the next line ties these independent routes together.
        EXPECT_NEAR(costs.netProfit, run.metrics.finalEquity - 100'000, 1e-9);
        EXPECT_NEAR(costs.tradeProfit - costs.commissions, costs.netProfit, 1e-6);
        EXPECT_NEAR(run.metrics.totalReturn, costs.netProfit / 100'000, 1e-12);
    }
}

// One round trip's commission: both legs on the entry notional.
TEST(BacktestEngineTests, CommissionOfATrade) {
    struct Case {
        Side side;
        double entry, exit, quantity, rate, commission;
    };
    // Commission is 2 × rate × entry price × quantity. For the short that is 2 × 0.001 × 50 × 20 =
    // 2; charging the second leg on the exit price of 40 would give 1.8 instead.
    const Case cases[] = {
        {Side::long_, 100, 110, 10, 0.001, 2},
        {Side::short_, 50, 40, 20, 0.001, 2}, // the exit price does not enter
        {Side::long_, 100, 90, 2.5, 0.005, 2.5},
        {Side::long_, 100, 110, 10, 0, 0},
    };
    for (const auto& c : cases) {
        Trade trade;
        trade.side = c.side;
        trade.entryPrice = c.entry;
        trade.exitPrice = c.exit;
        trade.quantity = c.quantity;
        EXPECT_DOUBLE_EQ(tradeCommission(trade, c.rate), c.commission) << c.entry << " " << c.rate;
    }
}

// Each refused bar fails one condition while the others hold, so a failure points to a single
// rule. The accepted bars between them show that the same setup passes once that condition is met.
TEST(BacktestEngineTests, EntryRuleTestsInOrder) {
    KitFixtures::UtcContext time;
    auto config = fixtureConfiguration();
    // Separates the zones: a green bar falls short of 0.5, while yellow and red bars pass.
    config.minSignalStrength = 0.5;
    config.requireTSIConfirmation = true;
    struct Case {
        const char* name;
        MRIResult bar;
        bool allowShorts;
        // Empty when the bar must not open a position.
        std::optional<Side> side;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The confirmations are strict: an RSI of exactly 40 or 60 and a TSI of exactly 0 are refused.
    // A missing TSI passes even though confirmation is required. The ATR divides the risk amount,
    // so zero would give an infinite quantity, and a NaN would slip through a plain test for zero
    // or less.
    const Case cases[] = {
        {"green is too weak", result(0, 99, 100, 2, Zone::greenLower, 20, -30.0), true, std::nullopt},
        {"yellow buy", result(0, 95, 100, 2, Zone::yellowLower, 35, -10.0), true, Side::long_},
        {"rsi not below 40", result(0, 95, 100, 2, Zone::yellowLower, 40, -10.0), true, std::nullopt},
        {"tsi not below 0", result(0, 95, 100, 2, Zone::yellowLower, 35, 0.0), true, std::nullopt},
        {"no tsi passes", result(0, 95, 100, 2, Zone::yellowLower, 35), true, Side::long_},
        {"red sell", result(0, 106, 100, 2, Zone::redUpper, 75, 5.0), true, Side::short_},
        {"rsi not above 60", result(0, 106, 100, 2, Zone::redUpper, 60, 5.0), true, std::nullopt},
        {"shorts not allowed", result(0, 106, 100, 2, Zone::redUpper, 75, 5.0), false, std::nullopt},
        {"zero atr", result(0, 95, 100, 0, Zone::yellowLower, 35, -10.0), true, std::nullopt},
        {"atr not a number", result(0, 95, 100, nan, Zone::yellowLower, 35, -10.0), true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config.allowShorts = c.allowShorts;
        // Built anew for each case, after allowShorts has been set in its configuration.
        const BacktestEngine engine({}, config, time.context());
        const auto position = engine.evaluateEntry(c.bar, 50'000);
        ASSERT_EQ(position.has_value(), c.side.has_value());
        if (position) {
            EXPECT_EQ(position->side, *c.side);
            // 50,000 × 0.02 / (2 × 2) = 250 shares, for a long and a short alike.
            EXPECT_DOUBLE_EQ(position->quantity, 50'000 * 0.02 / 4);
            EXPECT_EQ(position->entryATR, 2);
        }
    }
    const BacktestEngine engine({}, config, time.context());
    // This bar opened a long in the loop above, so only the missing equity can refuse it. A
    // negative equity would otherwise give a negative quantity.
    EXPECT_FALSE(engine.evaluateEntry(result(0, 95, 100, 2, Zone::yellowLower, 35, -10.0), 0));
    EXPECT_FALSE(engine.evaluateEntry(result(0, 95, 100, 2, Zone::yellowLower, 35, -10.0), -5));
}

// A target multiple of zero means no target at all, while a holding limit of zero days is a real
// limit that any holding time meets. The two zeros must not be treated alike.
TEST(BacktestEngineTests, ExitRulesWithoutTargetAndWithZeroHoldingDays) {
    KitFixtures::UtcContext time;
    auto config = fixtureConfiguration();
    config.takeProfitATR = 0;
    config.maxHoldingDays = 0;
    const BacktestEngine engine({}, config, time.context());
    // Entry at 95.095 and stop at 95.095 - 2 × 2 = 91.095.
    const auto position = engine.evaluateEntry(result(0, 95, 100, 2, Zone::yellowLower, 35, -10.0), 10'000);
    ASSERT_TRUE(position);
    EXPECT_FALSE(position->takeProfit);
    const auto previous = result(0, 95, 100, 2, Zone::yellowLower, 35);
    // Far above where a target would be: no target, and the time stop holds at once.
    const auto exit = engine.evaluateExit(*position, result(1, 99.9, 100.5, 2, Zone::greenLower, 50), previous);
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->reason, Reason::timeStop);
    EXPECT_DOUBLE_EQ(exit->price, 99.9 * 0.999);
    // A close below the stop fills at the stop, not at the close.
    const auto stopped = engine.evaluateExit(*position, result(1, 80, 100, 2, Zone::redLower, 10), previous);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->reason, Reason::stopLoss);
    EXPECT_DOUBLE_EQ(stopped->price, position->stopLoss);
}

TEST(BacktestEngineTests, PresetsGateByStrength) {
    KitFixtures::UtcContext time;
    // The RSI and TSI are far inside their limits on all these bars, so a refusal has to come from
    // the strength or the side.
    const auto greenBuy = result(0, 99, 100, 2, Zone::greenLower, 10, -40.0);
    const auto yellowBuy = result(0, 95, 100, 2, Zone::yellowLower, 10, -40.0);
    const auto redBuy = result(0, 94, 100, 2, Zone::redLower, 10, -40.0);
    const auto redSell = result(0, 106, 100, 2, Zone::redUpper, 90, 40.0);
    for (const auto& preset : {BacktestConfiguration::defaultPreset(), BacktestConfiguration::conservativePreset(),
                               BacktestConfiguration::aggressivePreset()}) {
        const BacktestEngine engine({}, preset, time.context());
        EXPECT_FALSE(engine.evaluateEntry(greenBuy, 100'000));
    }
    const BacktestEngine conservative({}, BacktestConfiguration::conservativePreset(), time.context());
    EXPECT_FALSE(conservative.evaluateEntry(yellowBuy, 100'000));
    // The sell mirrors the red buy, with the same zone colour and equally extreme readings, and
    // the buy passes below. What refuses it is its side.
    EXPECT_FALSE(conservative.evaluateEntry(redSell, 100'000));
    EXPECT_TRUE(conservative.evaluateEntry(redBuy, 100'000));
}

// With a peak of zero, dividing the drawdown by the peak would give NaN, which compares unequal to
// 0 and would fail here. Zero equity also gives every position a zero size, so none is opened.
TEST(BacktestEngineTests, NoCapitalOpensNothing) {
    KitFixtures::UtcContext time;
    auto config = fixtureConfiguration();
    config.initialCapital = 0;
    const BacktestEngine engine({}, config, time.context());
    const auto run = engine.run(thirteenBars(), {}, "ZERO");
    EXPECT_TRUE(run.trades.empty());
    for (const auto& point : run.equityCurve) {
        EXPECT_EQ(point.drawdownPercent, 0);
    }
}

// Equality ignores the contents of trades and the metrics. Two results that compare equal can
// still differ in prices or ratios, so tests that care about those have to check them directly.
TEST(BacktestEngineTests, ResultsCompareByDatesSymbolAndTradeCount) {
    KitFixtures::UtcContext time;
    const BacktestEngine engine({}, fixtureConfiguration(), time.context());
    auto first = engine.run(thirteenBars(), {}, "A");
    auto second = first;
    second.trades[0].exitPrice = 1;
    second.metrics.sharpeRatio = 42;
    EXPECT_EQ(first, second);
    second.trades.pop_back();
    EXPECT_NE(first, second);
    // Restores the removed trade, so that the symbol is the only difference left.
    second = first;
    second.symbol = "B";
    EXPECT_NE(first, second);
}

} // namespace
