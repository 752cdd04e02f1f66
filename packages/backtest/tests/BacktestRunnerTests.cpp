// The bar back-test runner on a hand-computed ten-bar fixture (a long that
// reaches its target, then a short still open at the end of the data), the
// fill, exit and sizing rules one by one, the regime gate, unusable input, and
// the metrics.
#include "BacktestFixtures.h"

#include "backtest/BacktestMetrics.h"
#include "platform/Clock/ManualClock.h"
#include "signals/engines/MeanReversionSignalEngine.h"
#include "signals/time/MarketCalendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using namespace BacktestFixtures;
using BacktestKit::BacktestMetrics;
using BacktestKit::BacktestRunner;
using BacktestKit::BacktestTrade;
using Reason = BacktestTrade::ExitReason;

std::vector<Candle> tenBars() {
    return {
        candle(at(600), 100.0, 100.5, 99.5, 100.0),
        candle(at(601), 100.2, 100.8, 99.0, 100.5), // entry bar: its low is never tested
        candle(at(602), 100.5, 101.5, 100.3, 101.2), // reaches the first target, 101
        candle(at(603), 101.1, 101.3, 100.9, 101.0), // exit fill at its open
        candle(at(604), 101.0, 101.2, 100.8, 101.0),
        candle(at(605), 101.0, 101.4, 100.9, 101.2), // the short's signal bar
        candle(at(606), 101.0, 101.3, 100.6, 100.8), // its entry at the open
        candle(at(607), 100.8, 101.5, 100.5, 100.7),
        candle(at(608), 100.7, 101.0, 100.4, 100.6),
        candle(at(609), 100.6, 100.9, 100.3, 100.5), // still open: closes at this open
    };
}

std::map<Clock::Instant, TradeSignal> longThenShort() {
    return {
        {at(600), scriptedSignal(at(600), TradeSide::long_, StopModel::atrBased(1.0), {101.0, 102.0})},
        {at(605), scriptedSignal(at(605), TradeSide::short_, StopModel::vwapInvalidation(), {})},
    };
}

TEST(BacktestRunnerTests, HandComputedFillsExitsAndEquity) {
    const auto series = seriesOf(tenBars());
    const auto run = runnerWith(longThenShort()).run(series, backtestConfig());
    ASSERT_EQ(run.trades.size(), 2u);

    const auto& first = run.trades[0];
    EXPECT_EQ(first.side, TradeSide::long_);
    EXPECT_EQ(first.entryIndex, 1);
    EXPECT_EQ(first.exitIndex, 3);
    EXPECT_EQ(first.triggerIndex, 2); // the bar that reached the target; the next one filled
    EXPECT_EQ(first.entryTime, at(601));
    EXPECT_EQ(first.exitTime, at(603));
    EXPECT_DOUBLE_EQ(first.entryPrice, 100.2 * 1.001);
    EXPECT_DOUBLE_EQ(first.exitPrice, 101.1 * 0.999);
    EXPECT_DOUBLE_EQ(first.stopPrice, 99.7);
    EXPECT_EQ(first.targetPrice, 101.0);
    // The budget of 1 % (100) over the risk from the fill, 100.3002 - 99.7,
    // would buy 166.6 units, more than the 10,000 of cash pays for at the fill.
    EXPECT_DOUBLE_EQ(first.quantity, 10000 / (100.2 * 1.001));
    EXPECT_TRUE(first.sizeCappedByBuyingPower);
    EXPECT_EQ(first.exitReason, Reason::targetHit);
    EXPECT_NEAR(first.rMultiple, (101.1 * 0.999 - 100.2 * 1.001) / (100.2 * 1.001 - 99.7), 1e-12);
    EXPECT_NEAR(first.mfe, 101.5 - 100.2 * 1.001, 1e-12);
    EXPECT_NEAR(first.mae, 100.2 * 1.001 - 100.3, 1e-12);
    EXPECT_NEAR(first.pnl(), (101.1 * 0.999 - 100.2 * 1.001) * 10000 / (100.2 * 1.001), 1e-9);

    const auto& second = run.trades[1];
    EXPECT_EQ(second.side, TradeSide::short_);
    EXPECT_EQ(second.entryIndex, 6);
    EXPECT_EQ(second.exitIndex, 9);
    EXPECT_EQ(second.triggerIndex, 9);
    EXPECT_DOUBLE_EQ(second.entryPrice, 101.0 * 0.999);
    EXPECT_DOUBLE_EQ(second.exitPrice, 100.6 * 1.001);
    EXPECT_EQ(second.stopPrice, 102);
    EXPECT_EQ(second.targetPrice, 100.0);
    // Sized from the equity after the first trade and the risk from its own
    // fill: 10069.66 × 1 % / (102 - 100.899), which the cash covers.
    EXPECT_NEAR(second.quantity, (10000 + first.pnl()) * 0.01 / (102 - 101.0 * 0.999), 1e-9);
    EXPECT_FALSE(second.sizeCappedByBuyingPower);
    EXPECT_EQ(second.exitReason, Reason::endOfData);
    EXPECT_NEAR(second.mfe, 101.0 * 0.999 - 100.3, 1e-12);
    EXPECT_NEAR(second.mae, 101.5 - 101.0 * 0.999, 1e-12);

    EXPECT_EQ(run.startingEquity, 10000);
    EXPECT_NEAR(run.endingEquity, 10000 + first.pnl() + second.pnl(), 1e-9);
    EXPECT_EQ(run.startDate, at(600));
    EXPECT_EQ(run.endDate, at(609));
    EXPECT_EQ(run.symbol, "SPY");
    EXPECT_EQ(run.config, backtestConfig());
    EXPECT_EQ(run.metrics, BacktestMetrics::compute(run.trades, 10000));
    // The short never closed: it is open, valued at the last bar, and only
    // the long counts in the closed-trade figures.
    EXPECT_TRUE(second.isOpen());
    EXPECT_EQ(run.metrics.totalTrades, 1);
    EXPECT_EQ(run.metrics.openTrades, 1);
    EXPECT_DOUBLE_EQ(run.metrics.openPnL, second.pnl());
    EXPECT_EQ(run.metrics.winRate, 1.0);
    EXPECT_EQ(run.metrics.profitFactor, std::numeric_limits<double>::infinity());
    EXPECT_EQ(run.metrics.timeInTradeDistribution, (std::map<std::int64_t, std::int64_t>{{2, 1}}));
    EXPECT_EQ(run.metrics.exitsByReason,
              (std::map<Reason, std::int64_t>{{Reason::targetHit, 1}, {Reason::endOfData, 1}}));
}

// Four bars of one New York afternoon (15:54 to 15:57) and three of the next
// morning. Bar 3 is the first session's last bar.
std::vector<Candle> twoSessions() {
    std::vector<Candle> bars;
    for (int minute = 1194; minute < 1198; ++minute) {
        bars.push_back(candle(at(minute), 100.0, 100.2, 99.8, 100.0));
    }
    for (int minute = 810; minute < 813; ++minute) {
        bars.push_back(candle(at(minute, 1), 102.0, 102.2, 101.8, 102.0));
    }
    return bars;
}

TEST(BacktestRunnerTests, AnIntradayPositionClosesWithItsSessionAndNothingFillsAcrossTheGap) {
    struct Case {
        const char* name;
        StrategyType strategy;
        int signalBar;
        std::optional<int> stopBar; // a bar whose high reaches the short's stop
        std::optional<Reason> reason; // nothing: no trade opens
        int triggerIndex;
    };
    const Case cases[] = {
        {"held to the session's last bar", StrategyType::meanReversion, 0, {}, Reason::sessionClose, 2},
        {"a stop on the last bar is never reached", StrategyType::meanReversion, 0, 3, Reason::sessionClose, 2},
        {"a stop before the last bar fills on it", StrategyType::breakoutAcceptance, 0, 2, Reason::stopHit, 2},
        {"opened on the bar before the last", StrategyType::breakoutAcceptance, 1, 3, Reason::sessionClose, 2},
        {"a fill on the session's last bar", StrategyType::meanReversion, 2, {}, {}, 0},
        {"a signal on the session's last bar", StrategyType::breakoutAcceptance, 3, {}, {}, 0},
    };
    auto config = backtestConfig();
    config.breakoutAcceptance.timeStopCandles = 100;
    config.meanReversion.timeStopCandles = 100;
    const SignalKit::MarketCalendar calendar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bars = twoSessions();
        if (c.stopBar) {
            bars[static_cast<std::size_t>(*c.stopBar)].high = 101.0;
        }
        const auto time = bars[static_cast<std::size_t>(c.signalBar)].timestamp;
        const auto run =
            runnerWith({{time, scriptedSignal(time, TradeSide::short_, StopModel::atrBased(1), {90}, c.strategy)}},
                       c.strategy)
                .run(seriesOf(bars), config);
        if (!c.reason) {
            EXPECT_TRUE(run.trades.empty());
            continue;
        }
        ASSERT_EQ(run.trades.size(), 1u);
        const auto& trade = run.trades[0];
        EXPECT_EQ(trade.exitReason, *c.reason);
        EXPECT_EQ(trade.exitIndex, 3) << "the session's last bar fills the exit";
        EXPECT_EQ(trade.triggerIndex, c.triggerIndex);
        EXPECT_DOUBLE_EQ(trade.exitPrice, 100.0 * 1.001);
        EXPECT_EQ(calendar.day(trade.exitTime), calendar.day(trade.entryTime));
        EXPECT_FALSE(trade.isOpen());
    }
}

TEST(BacktestRunnerTests, AStopAndATargetOnTheSameBarCloseAsAStopAtTheNextOpen) {
    auto bars = tenBars();
    bars[2].low = 99.6;
    const auto run = runnerWith(longThenShort()).run(seriesOf(bars), backtestConfig());
    ASSERT_FALSE(run.trades.empty());
    EXPECT_EQ(run.trades[0].exitReason, Reason::stopHit);
    EXPECT_DOUBLE_EQ(run.trades[0].exitPrice, 101.1 * 0.999);
}

TEST(BacktestRunnerTests, ExitsOnTheLastBarFillThereAndSignalsOnItOpenNothing) {
    auto bars = tenBars();
    bars.resize(3);
    const auto run = runnerWith(longThenShort()).run(seriesOf(bars), backtestConfig());
    ASSERT_EQ(run.trades.size(), 1u);
    EXPECT_EQ(run.trades[0].exitReason, Reason::targetHit);
    EXPECT_EQ(run.trades[0].exitIndex, 2);
    EXPECT_EQ(run.trades[0].triggerIndex, 2);
    EXPECT_DOUBLE_EQ(run.trades[0].exitPrice, 100.5 * 0.999);

    const auto lastBar = runnerWith({{at(602), scriptedSignal(at(602), TradeSide::long_, StopModel::atrBased(1), {})}})
                             .run(seriesOf(bars), backtestConfig());
    EXPECT_TRUE(lastBar.trades.empty());
}

TEST(BacktestRunnerTests, ATimeStopOfZeroClosesOnTheFirstTestedBar) {
    auto config = backtestConfig();
    config.breakoutAcceptance.timeStopCandles = 0;
    config.meanReversion.timeStopCandles = 100;
    const std::map<Clock::Instant, TradeSignal> wideLong = {
        {at(603), scriptedSignal(at(603), TradeSide::long_, StopModel::atrBased(10), {110})}};
    const auto run = runnerWith(wideLong).run(seriesOf(tenBars()), config);
    ASSERT_EQ(run.trades.size(), 1u);
    EXPECT_EQ(run.trades[0].exitReason, Reason::timeStop);
    EXPECT_EQ(run.trades[0].entryIndex, 4);
    EXPECT_EQ(run.trades[0].exitIndex, 6);

    // A mean-reversion trade keeps to its own time stop.
    auto script = wideLong;
    script.begin()->second.strategyType = StrategyType::meanReversion;
    const auto held = BacktestRunner({std::make_shared<ScriptedEngine>(script)}).run(seriesOf(tenBars()), config);
    ASSERT_EQ(held.trades.size(), 1u);
    EXPECT_EQ(held.trades[0].exitReason, Reason::endOfData);
}

TEST(BacktestRunnerTests, SkipsUnconfirmedAndZeroDistanceSignalsAndAsksTheNextEngine) {
    auto unconfirmed = scriptedSignal(at(600), TradeSide::long_, StopModel::atrBased(1), {}, StrategyType::breakoutAcceptance,
                                      SignalState::invalidated);
    auto zeroDistance = scriptedSignal(at(600), TradeSide::long_, StopModel::levelInvalidation(), {});
    zeroDistance.triggerLevel.price = 100.2; // the next bar's open
    auto taken = scriptedSignal(at(600), TradeSide::short_, StopModel::atrBased(2), {});
    const BacktestRunner runner({std::make_shared<ScriptedEngine>(std::map<Clock::Instant, TradeSignal>{{at(600), unconfirmed}}),
                                 std::make_shared<ScriptedEngine>(std::map<Clock::Instant, TradeSignal>{{at(600), zeroDistance}}),
                                 std::make_shared<ScriptedEngine>(std::map<Clock::Instant, TradeSignal>{{at(600), taken}})});
    const auto run = runner.run(seriesOf(tenBars()), backtestConfig());
    ASSERT_FALSE(run.trades.empty());
    EXPECT_EQ(run.trades[0].side, TradeSide::short_);
    // No target given: one stop distance (2 × ATR 0.5) below the raw entry.
    EXPECT_DOUBLE_EQ(run.trades[0].targetPrice, 100.2 - 1.0);
}

TEST(BacktestRunnerTests, ASignalWhoseFillIsPastItsTargetOrStopOpensNothing) {
    // The signal bar closes at 100.0; the next bar opens at 100.2, the raw
    // entry, which 10 bps of slippage make 100.3002 for a long and 100.0998
    // for a short.
    struct Case {
        const char* description;
        TradeSide side;
        StopModel stop;
        std::vector<double> targets;
        bool opens;
    };
    const Case cases[] = {
        {"a long whose target the fill has passed", TradeSide::long_, StopModel::atrBased(1), {100.1}, false},
        {"a long whose target is the raw fill", TradeSide::long_, StopModel::atrBased(1), {100.2}, false},
        {"a long whose target lies within the entry's slippage", TradeSide::long_, StopModel::atrBased(1), {100.25}, false},
        // Past the entry, but an exit there (× 0.999) still loses.
        {"a long whose target cannot pay the exit's slippage", TradeSide::long_, StopModel::atrBased(1), {100.35}, false},
        {"a long with its target above the fill", TradeSide::long_, StopModel::atrBased(1), {100.9}, true},
        {"a short whose target lies above the fill", TradeSide::short_, StopModel::atrBased(1), {100.25}, false},
        {"a short whose target lies within the entry's slippage", TradeSide::short_, StopModel::atrBased(1), {100.15}, false},
        {"a short whose target cannot pay the exit's slippage", TradeSide::short_, StopModel::atrBased(1), {100.0}, false},
        {"a short with its target below the fill", TradeSide::short_, StopModel::atrBased(1), {99.5}, true},
        // VWAP 102 stands above the fill: a long's stop there is already passed.
        {"a long whose stop is above the fill", TradeSide::long_, StopModel::vwapInvalidation(), {}, false},
        {"a short whose stop is above the fill", TradeSide::short_, StopModel::vwapInvalidation(), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        const auto signal = scriptedSignal(at(600), c.side, c.stop, c.targets);
        const auto run = runnerWith({{at(600), signal}}).run(seriesOf(tenBars()), backtestConfig());
        EXPECT_EQ(!run.trades.empty() && run.trades[0].entryIndex == 1, c.opens);
        EXPECT_EQ(run.signalsWithoutRoom, c.opens ? 0 : 1);
    }

    // The next engine is asked when the first one's target is passed.
    const BacktestRunner runner(
        {std::make_shared<ScriptedEngine>(std::map<Clock::Instant, TradeSignal>{
             {at(600), scriptedSignal(at(600), TradeSide::long_, StopModel::atrBased(1), {100.1})}}),
         std::make_shared<ScriptedEngine>(std::map<Clock::Instant, TradeSignal>{
             {at(600), scriptedSignal(at(600), TradeSide::short_, StopModel::atrBased(1), {99.5})}})});
    const auto run = runner.run(seriesOf(tenBars()), backtestConfig());
    ASSERT_FALSE(run.trades.empty());
    EXPECT_EQ(run.trades[0].side, TradeSide::short_);
    EXPECT_EQ(run.signalsWithoutRoom, 1);
}

TEST(BacktestRunnerTests, ASignalThatPricesItsStopIsTradedAtThatPriceFromTheNextBarsFill) {
    // The signal names an ATR stop (1.5 × 0.5 below the raw fill of 100.2
    // would be 99.45) and prices it: the trade keeps the signal's price, not a
    // distance re-based on the fill. Bar 2 dips to 99.8, below a stop at 99.9
    // but above 99.7 and 99.45.
    struct Case {
        const char* description;
        std::optional<double> stopPrice;
        double tradedStop;
        Reason reason;
    };
    const Case cases[] = {
        {"a priced stop that bar 2 reaches", 99.9, 99.9, Reason::stopHit},
        {"a priced stop below every tested low", 99.7, 99.7, Reason::timeStop},
        {"no price: the stop model's distance from the fill", std::nullopt, 100.2 - 0.75, Reason::timeStop},
    };
    auto bars = tenBars();
    bars[2].low = 99.8;
    auto config = backtestConfig();
    config.breakoutAcceptance.timeStopCandles = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        auto signal = scriptedSignal(at(600), TradeSide::long_, StopModel::atrBased(1.5), {110});
        signal.stopPrice = c.stopPrice;
        const auto run = runnerWith({{at(600), signal}}).run(seriesOf(bars), config);
        ASSERT_FALSE(run.trades.empty());
        const auto& trade = run.trades[0];
        EXPECT_DOUBLE_EQ(trade.stopPrice, c.tradedStop);
        EXPECT_EQ(trade.exitReason, c.reason);
        EXPECT_NEAR(trade.rMultiple, (trade.exitPrice - trade.entryPrice) / (trade.entryPrice - c.tradedStop), 1e-12);
    }

    // A stop price the fill has already passed opens nothing: the short
    // fills at 100.0998, above its stop of 100.05.
    auto crossed = scriptedSignal(at(600), TradeSide::short_, StopModel::atrBased(1.5), {99});
    crossed.stopPrice = 100.05;
    const auto run = runnerWith({{at(600), crossed}}).run(seriesOf(tenBars()), backtestConfig());
    EXPECT_TRUE(run.trades.empty());
    EXPECT_EQ(run.signalsWithoutRoom, 1);
}

TEST(BacktestRunnerTests, SizesRiskFromTheFillAndNeverBuysMoreThanTheCash) {
    // Equity 10,000, 1 % at risk, 10 bps of slippage; the fill of bar 1 opens
    // at 100.2, so a long pays 100.3002 and a short gets 100.0998.
    struct Case {
        const char* description;
        TradeSide side;
        double stopPrice;
        double target;
        bool capped;
    };
    const Case cases[] = {
        {"a long with a wide stop: the budget buys less than the cash", TradeSide::long_, 98.0, 110, false},
        {"a long with a tight stop: the cash buys less than the budget", TradeSide::long_, 100.1, 110, true},
        {"a short with a wide stop", TradeSide::short_, 102.5, 90, false},
        {"a short with a tight stop", TradeSide::short_, 100.25, 90, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        auto signal = scriptedSignal(at(600), c.side, StopModel::atrBased(1.5), {c.target});
        signal.stopPrice = c.stopPrice;
        const auto run = runnerWith({{at(600), signal}}).run(seriesOf(tenBars()), backtestConfig());
        ASSERT_EQ(run.trades.size(), 1u);
        const auto& trade = run.trades[0];
        const double entry = c.side == TradeSide::long_ ? 100.2 * 1.001 : 100.2 * 0.999;
        EXPECT_DOUBLE_EQ(trade.entryPrice, entry);
        const double risk = std::fabs(entry - c.stopPrice);
        EXPECT_EQ(trade.sizeCappedByBuyingPower, c.capped);
        EXPECT_DOUBLE_EQ(trade.quantity, c.capped ? 10000 / entry : 10000 * 0.01 / risk);
        EXPECT_LE(trade.quantity * trade.entryPrice, 10000 * (1 + 1e-12));
        // One R is the risk the size was taken from: the P&L is R units of
        // the quantity's risk, and of the whole budget when nothing capped it.
        EXPECT_NEAR(trade.pnl(), trade.rMultiple * trade.quantity * risk, 1e-9);
        if (!c.capped) {
            EXPECT_NEAR(trade.pnl(), trade.rMultiple * 100, 1e-9);
        }
    }
}

TEST(BacktestRunnerTests, ATightStopThatGapsAwayCannotLoseMoreThanTheAccount) {
    // A long priced with a stop five cents under the fill, then the market
    // gaps to half: the budget of 5 % alone would hold some 10,000 units and
    // lose half a million on a 10,000 account. Held to what the cash buys,
    // the trade loses half of it.
    std::vector<Candle> bars = {
        candle(at(600), 100.0, 100.5, 99.5, 100.0),
        candle(at(601), 100.0, 100.2, 99.9, 100.1), // entry at 100.0
        candle(at(602), 50.0, 50.5, 49.5, 50.0),    // gaps through the stop
        candle(at(603), 50.0, 50.5, 49.5, 50.0),    // the exit fill
        candle(at(604), 50.0, 50.5, 49.5, 50.0),
    };
    auto config = backtestConfig();
    config.risk.maxRiskPctPerTrade = decimalLiteral("0.05");
    config.execution.slippageModel = SlippageModel::none();
    auto signal = scriptedSignal(at(600), TradeSide::long_, StopModel::atrBased(1.5), {101});
    signal.stopPrice = 99.95;
    const auto run = runnerWith({{at(600), signal}}).run(seriesOf(bars), config);
    ASSERT_EQ(run.trades.size(), 1u);
    EXPECT_EQ(run.trades[0].exitReason, Reason::stopHit);
    EXPECT_TRUE(run.trades[0].sizeCappedByBuyingPower);
    EXPECT_DOUBLE_EQ(run.trades[0].quantity, 100);
    EXPECT_NEAR(run.endingEquity, 5000, 1e-9);
    EXPECT_GE(run.endingEquity, 0);
    EXPECT_NEAR(run.trades[0].rMultiple, -50 / 0.05, 1e-6);
}

TEST(BacktestRunnerTests, MidFillsUseTheNextBarsOpenAndClose) {
    auto config = backtestConfig();
    config.backtest.entryFill = EntryFillRule::mid;
    config.backtest.exitFill = ExitFillRule::mid;
    config.execution.slippageModel = SlippageModel::none();
    const auto run = runnerWith(longThenShort()).run(seriesOf(tenBars()), config);
    ASSERT_EQ(run.trades.size(), 2u);
    EXPECT_DOUBLE_EQ(run.trades[0].entryPrice, (100.2 + 100.5) / 2);
    EXPECT_DOUBLE_EQ(run.trades[0].exitPrice, (101.1 + 101.0) / 2);
    EXPECT_DOUBLE_EQ(run.trades[1].exitPrice, (100.6 + 100.5) / 2);
}

TEST(BacktestRunnerTests, TheRegimeGateBlocksALongBreakoutOnlyOnceTheDowntrendIsConfirmed) {
    auto config = backtestConfig();
    config.regimeRouting.enabled = true;
    config.regimeRouting.allowBreakoutLongInDowntrend = false;
    auto downtrend = [](BacktestKit::BacktestSeries series) {
        for (auto& snapshot : series.snapshots) {
            snapshot.vwap = 105;
            snapshot.vwapSlope = -0.05;
            snapshot.ema20 = 100;
            snapshot.ema50 = 101;
        }
        return series;
    };
    const auto series = downtrend(seriesOf(tenBars()));
    const auto second = runnerWith({{at(601), scriptedSignal(at(601), TradeSide::long_, StopModel::atrBased(1), {})}});
    const auto third = runnerWith({{at(602), scriptedSignal(at(602), TradeSide::long_, StopModel::atrBased(1), {})}});
    EXPECT_EQ(second.run(series, config).trades.size(), 1u);
    EXPECT_TRUE(third.run(series, config).trades.empty());
}

TEST(BacktestRunnerTests, UnusableSeriesGiveARunWithoutTradesAndACheckedReason) {
    Clock::ManualClock clock(at(1000));
    const BacktestRunner runner({std::make_shared<ScriptedEngine>(longThenShort())},
                                std::make_shared<SequentialUuidSource>(), &clock);
    const auto config = backtestConfig();

    auto mismatched = seriesOf(tenBars());
    mismatched.snapshots.pop_back();
    auto run = runner.run(mismatched, config);
    EXPECT_TRUE(run.trades.empty());
    EXPECT_EQ(run.endingEquity, run.startingEquity);
    EXPECT_EQ(run.startDate, at(600));
    EXPECT_EQ(run.endDate, at(609));
    EXPECT_EQ(runner.runChecked(mismatched, config).error().message, "The series has 10 candles but 9 market snapshots.");

    const auto empty = runner.run(BacktestKit::BacktestSeries{}, config);
    EXPECT_EQ(empty.startDate, at(1000));
    EXPECT_EQ(empty.metrics, BacktestMetrics{});

    auto bars = tenBars();
    bars[4].high = std::nan("");
    run = runner.run(seriesOf(bars), config);
    EXPECT_TRUE(run.trades.empty());
    EXPECT_EQ(runner.runChecked(seriesOf(bars), config).error().message,
              "Candle 4 has a price that is not a finite number.");

    bars = tenBars();
    std::swap(bars[2], bars[3]);
    EXPECT_EQ(runner.runChecked(seriesOf(bars), config).error().message,
              "Candle 3 is earlier than the candle before it.");
    EXPECT_TRUE(runner.runChecked(seriesOf(tenBars()), config).has_value());
}

TEST(BacktestRunnerTests, RunsTheMeanReversionEngineFromItsSignalToItsTarget) {
    const std::vector<Candle> bars = {
        candle(at(600), 98.5, 98.6, 97.9, 98.0),
        candle(at(601), 97.25, 97.6, 96.75, 97.5), // rejection: long toward VWAP 100
        candle(at(602), 97.6, 98.0, 97.4, 97.9),
        candle(at(603), 97.9, 100.2, 97.8, 100.1), // reaches the mean
        candle(at(604), 100.0, 100.3, 99.8, 100.2),
    };
    auto series = seriesOf(bars, 1.0, 100);
    for (auto& snapshot : series.snapshots) {
        snapshot.valueArea = ValueArea{101, 99, {}, {}};
    }
    auto config = backtestConfig();
    config.execution.slippageModel = SlippageModel::none();
    const BacktestRunner runner({std::make_shared<MeanReversionSignalEngine>()});
    const auto run = runner.run(series, config);
    ASSERT_EQ(run.trades.size(), 1u);
    const auto& trade = run.trades[0];
    EXPECT_EQ(trade.strategyType, StrategyType::meanReversion);
    EXPECT_EQ(trade.entryPrice, 97.6);
    // The signal's own stop, 1.5 ATR below its close of 97.5, where its
    // target's reward-to-risk was measured from; the risk runs from the fill.
    EXPECT_DOUBLE_EQ(trade.stopPrice, 97.5 - 1.5);
    EXPECT_EQ(trade.targetPrice, 100);
    EXPECT_EQ(trade.exitReason, Reason::targetHit);
    EXPECT_EQ(trade.exitPrice, 100.0);
    EXPECT_DOUBLE_EQ(trade.quantity, 10000 * 0.01 / (97.6 - 96.0));
    EXPECT_DOUBLE_EQ(trade.rMultiple, (100.0 - 97.6) / (97.6 - 96.0));
}

BacktestTrade tradeWith(double pnl, double rMultiple = 0, std::int64_t held = 1,
                        StrategyType type = StrategyType::breakoutAcceptance) {
    BacktestTrade trade;
    trade.strategyType = type;
    trade.entryPrice = 100;
    trade.exitPrice = 100 + pnl;
    trade.quantity = 1;
    trade.rMultiple = rMultiple;
    trade.entryIndex = 10;
    trade.exitIndex = 10 + held;
    trade.mae = 0.5;
    trade.mfe = 1.5;
    trade.exitReason = Reason::timeStop;
    return trade;
}

TEST(BacktestMetricsTests, SummariesOfHandPickedTradeLists) {
    EXPECT_EQ(BacktestMetrics::compute({}, 10000), BacktestMetrics{});

    const std::vector<BacktestTrade> winners = {tradeWith(10), tradeWith(20), tradeWith(5)};
    auto metrics = BacktestMetrics::compute(winners, 10000);
    EXPECT_EQ(metrics.winRate, 1);
    EXPECT_EQ(metrics.profitFactor, std::numeric_limits<double>::infinity()); // no loss: unbounded, never 0

    metrics = BacktestMetrics::compute(std::vector{tradeWith(100), tradeWith(-50)}, 10000);
    EXPECT_EQ(metrics.profitFactor, 2);
    EXPECT_EQ(metrics.winRate, 0.5);

    metrics = BacktestMetrics::compute(std::vector{tradeWith(100), tradeWith(0), tradeWith(-50)}, 10000);
    EXPECT_DOUBLE_EQ(metrics.winRate, 1.0 / 3);
    EXPECT_EQ(metrics.profitFactor, 2);

    const std::vector<BacktestTrade> path = {tradeWith(200, 1, 2), tradeWith(-500, -1, 2), tradeWith(100, 2, 5),
                                             tradeWith(-300, 3, 2, StrategyType::meanReversion)};
    metrics = BacktestMetrics::compute(path, 10000);
    EXPECT_EQ(metrics.maxDrawdown, 700);
    EXPECT_EQ(metrics.medianR, 1.5);
    EXPECT_EQ(metrics.averageR, 1.25);
    EXPECT_EQ(metrics.averageMAE, 0.5);
    EXPECT_EQ(metrics.averageMFE, 1.5);
    EXPECT_EQ(metrics.timeInTradeDistribution, (std::map<std::int64_t, std::int64_t>{{2, 3}, {5, 1}}));
    ASSERT_EQ(metrics.byStrategy.size(), 2u);
    EXPECT_EQ(metrics.byStrategy[StrategyType::breakoutAcceptance], (BacktestMetrics::StrategyBreakdown{3, 2.0 / 3}));
    EXPECT_EQ(metrics.byStrategy[StrategyType::meanReversion], (BacktestMetrics::StrategyBreakdown{1, 0}));
}

TEST(BacktestMetricsTests, ATradeOpenAtTheDataEndStaysOutOfTheClosedTradeFigures) {
    auto open = tradeWith(20.48, 0.4, 3);
    open.exitReason = Reason::endOfData;
    // Alone, the unrealized gain is no win and no profit factor.
    auto metrics = BacktestMetrics::compute(std::vector{open}, 10000);
    EXPECT_EQ(metrics.totalTrades, 0);
    EXPECT_EQ(metrics.winRate, 0);
    EXPECT_EQ(metrics.profitFactor, 0);
    EXPECT_EQ(metrics.averageR, 0);
    EXPECT_EQ(metrics.openTrades, 1);
    EXPECT_NEAR(metrics.openPnL, 20.48, 1e-9);
    EXPECT_TRUE(metrics.timeInTradeDistribution.empty());
    EXPECT_EQ(metrics.exitsByReason, (std::map<Reason, std::int64_t>{{Reason::endOfData, 1}}));

    // Beside a closed loser: one trade, lost, and the drawdown of closed
    // equity only.
    auto loser = tradeWith(-50, -1, 2);
    loser.exitReason = Reason::stopHit;
    metrics = BacktestMetrics::compute(std::vector{loser, open}, 10000);
    EXPECT_EQ(metrics.totalTrades, 1);
    EXPECT_EQ(metrics.winRate, 0);
    EXPECT_EQ(metrics.profitFactor, 0);
    EXPECT_EQ(metrics.maxDrawdown, 50);
    EXPECT_EQ(metrics.averageR, -1);
    EXPECT_EQ(metrics.openTrades, 1);
    EXPECT_EQ(metrics.exitsByReason, (std::map<Reason, std::int64_t>{{Reason::stopHit, 1}, {Reason::endOfData, 1}}));
}

TEST(BacktestMetricsTests, AShortTradesProfitIsTheFallInPrice) {
    auto trade = tradeWith(-2);
    trade.side = TradeSide::short_;
    trade.quantity = 3;
    EXPECT_EQ(trade.pnl(), 6);
    EXPECT_EQ(BacktestMetrics::compute(std::vector{trade}, 0).winRate, 1);
    EXPECT_EQ(Coding::toString(Reason::timeStop), "timeStop");
    EXPECT_FALSE(Coding::fromString<Reason>("TimeStop").has_value());
}

} // namespace
