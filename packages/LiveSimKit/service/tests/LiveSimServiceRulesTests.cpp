// The simulation service's rules as tables: the entry gates and their texts,
// the regime tracker's confirmation streaks, contract sizing with the
// affordability cap, the estimated contract and its premium, expiries in New
// York time, stop levels, exits on the underlying, account bookings and
// metrics, and the session's end time.
#include "ServiceFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace LiveSimKit {
namespace {

using namespace ServiceTesting;
using SignalKit::MarketRegime;
using SignalKit::SignalState;
using SignalKit::StopModel;
using SignalKit::StrategyType;
using SignalKit::TradeSide;

SignalKit::TradeSignal confirmed(StrategyType strategy, TradeSide side, std::string symbol = "SPY") {
    auto signal = signalOf(strategy, side, StopModel::vwapInvalidation(), {});
    signal.symbol = std::move(symbol);
    return signal;
}

SignalKit::StrategyConfig routing(bool enabled = true) {
    SignalKit::StrategyConfig config;
    config.regimeRouting = SignalKit::RegimeRoutingConfig{};
    config.regimeRouting.enabled = enabled;
    return config;
}

// ---- Gates ---------------------------------------------------------------

TEST(LiveSimServiceRules, RegimeGateBlocksCounterTrendSignalsWithItsExactTexts) {
    struct Case {
        StrategyType strategy;
        TradeSide side;
        MarketRegime regime;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {StrategyType::meanReversion, TradeSide::short_, MarketRegime::trendUp,
         "Regime gate blocked Mean Reversion SHORT in trend-up."},
        {StrategyType::meanReversion, TradeSide::long_, MarketRegime::trendDown,
         "Regime gate blocked Mean Reversion LONG in trend-down."},
        {StrategyType::breakoutAcceptance, TradeSide::short_, MarketRegime::trendUp,
         "Regime gate blocked Breakout Acceptance SHORT in trend-up."},
        {StrategyType::breakoutAcceptance, TradeSide::long_, MarketRegime::trendDown,
         "Regime gate blocked Breakout Acceptance LONG in trend-down."},
        // With the trend, or in range, nothing is blocked.
        {StrategyType::meanReversion, TradeSide::long_, MarketRegime::trendUp, std::nullopt},
        {StrategyType::meanReversion, TradeSide::short_, MarketRegime::trendDown, std::nullopt},
        {StrategyType::breakoutAcceptance, TradeSide::long_, MarketRegime::trendUp, std::nullopt},
        {StrategyType::meanReversion, TradeSide::short_, MarketRegime::range, std::nullopt},
        {StrategyType::meanReversion, TradeSide::long_, MarketRegime::range, std::nullopt},
    };
    auto strict = routing();
    strict.regimeRouting.allowBreakoutLongInDowntrend = false;
    strict.regimeRouting.allowBreakoutShortInUptrend = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(static_cast<int>(c.regime)));
        const auto signal = confirmed(c.strategy, c.side);
        EXPECT_EQ(LiveSimService::regimeGateMessage(signal, c.regime, strict), c.text);
        // Each block is lifted by its own permission, and by routing off.
        if (c.text) {
            auto allowing = strict;
            allowing.regimeRouting.allowMeanReversionShortInUptrend = true;
            allowing.regimeRouting.allowMeanReversionLongInDowntrend = true;
            allowing.regimeRouting.allowBreakoutShortInUptrend = true;
            allowing.regimeRouting.allowBreakoutLongInDowntrend = true;
            EXPECT_EQ(LiveSimService::regimeGateMessage(signal, c.regime, allowing), std::nullopt);
            auto off = strict;
            off.regimeRouting.enabled = false;
            EXPECT_EQ(LiveSimService::regimeGateMessage(signal, c.regime, off), std::nullopt);
        }
    }
}

TEST(LiveSimServiceRules, EntryGatesRunInOrderAndOnlyHistoricalSessionsReportAnOpenPosition) {
    VirtualPosition held;
    held.symbol = "SPY";
    VirtualPosition closed = held;
    closed.closedAt = newYork(3, 3, 10, 0);
    VirtualPosition other = held;
    other.symbol = "QQQ";
    const auto idOf = [](int n) { return SignalKit::SequentialUuidSource(static_cast<std::uint64_t>(n)).next(); };
    const std::map<Uuid, VirtualPosition> holding = {{idOf(1), held}};
    const std::map<Uuid, VirtualPosition> notHolding = {{idOf(2), closed}, {idOf(3), other}};

    struct Case {
        const char* name;
        TradeSide side;
        MarketRegime regime;
        const std::map<Uuid, VirtualPosition>* positions;
        LiveSimMode mode;
        std::int64_t tradeCount;
        std::optional<std::int64_t> maxTrades;
        bool blocked;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {"regime first", TradeSide::short_, MarketRegime::trendUp, &holding, LiveSimMode::historical, 5, 0, true,
         "Regime gate blocked Mean Reversion SHORT in trend-up."},
        {"open position, historical", TradeSide::short_, MarketRegime::range, &holding, LiveSimMode::historical, 5, 0,
         true, "Open-position gate blocked meanReversion short on SPY."},
        {"open position, long", TradeSide::long_, MarketRegime::range, &holding, LiveSimMode::historical, 0, {},
         true, "Open-position gate blocked meanReversion long on SPY."},
        {"open position, forward", TradeSide::long_, MarketRegime::range, &holding, LiveSimMode::forward, 0, {}, true,
         std::nullopt},
        {"open position, replay", TradeSide::long_, MarketRegime::range, &holding, LiveSimMode::replay, 0, {}, true,
         std::nullopt},
        {"open position, recorded", TradeSide::long_, MarketRegime::range, &holding, LiveSimMode::recorded, 0, {},
         true, std::nullopt},
        {"closed or other symbol", TradeSide::long_, MarketRegime::range, &notHolding, LiveSimMode::historical, 0, {},
         false, std::nullopt},
        {"limit of zero", TradeSide::long_, MarketRegime::range, &notHolding, LiveSimMode::historical, 0, 0, true,
         "Trade limit reached (0 trades)"},
        {"limit reached", TradeSide::long_, MarketRegime::range, &notHolding, LiveSimMode::forward, 2, 2, true,
         "Trade limit reached (2 trades)"},
        {"under the limit", TradeSide::long_, MarketRegime::range, &notHolding, LiveSimMode::forward, 1, 2, false,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decision = LiveSimService::entryGates(confirmed(StrategyType::meanReversion, c.side), c.regime,
                                                         routing(), *c.positions, c.mode, c.tradeCount, c.maxTrades);
        EXPECT_EQ(decision.blocked, c.blocked);
        EXPECT_EQ(decision.annotation, c.text);
    }
}

// ---- Regime tracking -----------------------------------------------------

enum class Bar3 { up, down, range, noCandles };

SignalKit::MarketStateSnapshot regimeBar(Bar3 kind, int minute, std::string symbol = "SPY") {
    Bar b;
    b.time = newYork(3, 3, 10, minute);
    b.open = 100;
    b.high = 102;
    b.low = 98;
    b.vwap = 100;
    b.close = kind == Bar3::up ? 101 : kind == Bar3::down ? 99 : 100.5;
    b.vwapSlope = kind == Bar3::up ? 0.5 : kind == Bar3::down ? -0.5 : 0.0;
    b.withoutCandles = kind == Bar3::noCandles;
    if (b.withoutCandles) {
        b.vwapSlope = 0.5;
    }
    return snapshotsOf(symbol, {b}).front();
}

TEST(LiveSimServiceRules, RegimeChangesOnlyAfterTheConfirmationStreak) {
    using R = MarketRegime;
    struct Case {
        std::int32_t bars;
        std::vector<Bar3> sequence;
        std::vector<R> active;
    };
    const std::vector<Case> cases = {
        {3, {Bar3::up, Bar3::up, Bar3::up}, {R::range, R::range, R::trendUp}},
        {3, {Bar3::up, Bar3::range, Bar3::up}, {R::range, R::range, R::range}},
        // Two range bars and a trend-up bar leave a confirmed trend-up alone.
        {3,
         {Bar3::up, Bar3::up, Bar3::up, Bar3::range, Bar3::range, Bar3::up},
         {R::range, R::range, R::trendUp, R::trendUp, R::trendUp, R::trendUp}},
        {2, {Bar3::down, Bar3::down, Bar3::up, Bar3::range}, {R::range, R::trendDown, R::trendDown, R::trendDown}},
        {1, {Bar3::up, Bar3::down, Bar3::range}, {R::trendUp, R::trendDown, R::range}},
        {0, {Bar3::down, Bar3::up}, {R::trendDown, R::trendUp}},
        // A bar without candles is a range bar.
        {2, {Bar3::up, Bar3::up, Bar3::noCandles, Bar3::noCandles}, {R::range, R::trendUp, R::trendUp, R::range}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("confirmation bars " + std::to_string(c.bars));
        auto config = routing();
        config.regimeRouting.trendConfirmationBars = c.bars;
        config.regimeRouting.requireEMAAlignment = false;
        std::map<std::string, LiveSimService::RegimeTracker> trackers;
        for (std::size_t i = 0; i < c.sequence.size(); ++i) {
            const auto snapshot = regimeBar(c.sequence[i], static_cast<int>(i));
            EXPECT_EQ(LiveSimService::updateRegime(trackers, snapshot, config), c.active[i]) << "bar " << i;
        }
        const auto& tracker = trackers.at("SPY");
        const auto last = c.sequence.back();
        const auto streakOf = [&](Bar3 kind) {
            return kind == Bar3::up ? tracker.upStreak : kind == Bar3::down ? tracker.downStreak : tracker.rangeStreak;
        };
        EXPECT_GE(streakOf(last), 1);
        EXPECT_EQ(tracker.upStreak + tracker.downStreak + tracker.rangeStreak, streakOf(last));
    }
}

TEST(LiveSimServiceRules, RegimeTrackerMovesOncePerSymbolAndBar) {
    auto first = routing();
    first.regimeRouting.trendConfirmationBars = 1;
    first.regimeRouting.requireEMAAlignment = false;
    // A second preset whose threshold would call the bar range.
    auto second = first;
    second.regimeRouting.minAbsoluteVWAPSlope = 5;
    std::map<std::string, LiveSimService::RegimeTracker> trackers;
    const auto bar = regimeBar(Bar3::up, 0);
    EXPECT_EQ(LiveSimService::updateRegime(trackers, bar, first), MarketRegime::trendUp);
    EXPECT_EQ(LiveSimService::updateRegime(trackers, bar, second), MarketRegime::trendUp);
    EXPECT_EQ(trackers.at("SPY").upStreak, 1);
    // The same bar of another symbol has a tracker of its own.
    EXPECT_EQ(LiveSimService::updateRegime(trackers, regimeBar(Bar3::up, 0, "QQQ"), second), MarketRegime::range);
    EXPECT_EQ(trackers.size(), 2u);

    // Routing off: range, and no tracker is made or moved.
    std::map<std::string, LiveSimService::RegimeTracker> untouched;
    EXPECT_EQ(LiveSimService::updateRegime(untouched, bar, routing(false)), MarketRegime::range);
    EXPECT_TRUE(untouched.empty());

    // A negative threshold counts by its size; equal EMAs never align.
    auto negative = first;
    negative.regimeRouting.minAbsoluteVWAPSlope = -1;
    EXPECT_EQ(LiveSimService::classifyRegime(bar, negative), MarketRegime::range);
    negative.regimeRouting.minAbsoluteVWAPSlope = -0.4;
    EXPECT_EQ(LiveSimService::classifyRegime(bar, negative), MarketRegime::trendUp);
    auto aligned = first;
    aligned.regimeRouting.requireEMAAlignment = true;
    EXPECT_EQ(LiveSimService::classifyRegime(bar, aligned), MarketRegime::range);
}

// ---- Sizing --------------------------------------------------------------

SignalKit::RiskConfig risk(std::int64_t equity, const char* fraction, std::optional<std::int32_t> min = {},
                           std::optional<std::int32_t> max = {}) {
    SignalKit::RiskConfig r;
    r.accountEquity = Coding::Decimal::fromInt64(equity);
    r.maxRiskPctPerTrade = SignalKit::decimalLiteral(fraction);
    r.minContracts = min;
    r.maxContracts = max;
    return r;
}

TEST(LiveSimServiceRules, ContractsForPremiumSizeTheRiskBudgetByPremiumWithinTheBounds) {
    struct Case {
        SignalKit::RiskConfig risk;
        double premium;
        std::int64_t contracts;
    };
    const std::vector<Case> cases = {
        {risk(100000, "0.005"), 2.50, 2},       // 500 ÷ 250
        {risk(100000, "0.005"), 0.01, 500},     // 1 per contract or less: divisor 1
        {risk(100000, "0.005"), 0.0, 500},
        {risk(100000, "0.005"), 10.0, 1},       // 0.5 → at least one
        {risk(1000, "0.001"), 5.0, 1},
        {risk(100000, "0.005", 5), 10.0, 5},    // minimum
        {risk(100000, "0.005", {}, 3), 1.0, 3}, // maximum
        {risk(100000, "0.005", 5, 3), 10.0, 3}, // the maximum wins over a larger minimum
        {risk(100000, "0.005"), std::nan(""), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.premium);
        EXPECT_EQ(LiveSimService::contractsForPremium(c.risk, c.premium), c.contracts);
    }
}

TEST(LiveSimServiceRules, ContractsForAQuoteRiskTheStopDistanceThroughDeltaCappedByAffordability) {
    const auto quoteOf = [](double ask, double delta) {
        OptionQuote quote;
        quote.contractSymbol = "SPY 250314C00500000";
        quote.ask = ask;
        quote.delta = delta;
        return quote;
    };
    struct Case {
        const char* name;
        SignalKit::RiskConfig risk;
        OptionQuote quote;
        double price;
        std::optional<double> stop;
        std::int64_t contracts;
    };
    const std::vector<Case> cases = {
        // 200 ÷ (2 × 0.5 × 100) = 2; the cap is 1,000 ÷ 300 = 3.
        {"risk below the cap", risk(10000, "0.02"), quoteOf(3.0, 0.5), 102, 100, 2},
        // 200 ÷ (0.5 × 0.4 × 100) = 10; the cap 1,000 ÷ 300 = 3 wins.
        {"the cap", risk(10000, "0.02"), quoteOf(3.0, 0.4), 100.5, 100, 3},
        // A put's negative delta and a stop above count by size.
        {"short side", risk(10000, "0.02"), quoteOf(3.0, -0.5), 100, 102, 2},
        // The cap keeps one contract even when one costs more than a tenth.
        {"cap of at least one", risk(10000, "0.02"), quoteOf(20.0, 0.5), 102, 100, 1},
        // The cap comes after the maximum and can undercut the minimum.
        {"cap under the minimum", risk(10000, "0.02", 5), quoteOf(3.0, 0.5), 102, 100, 3},
        {"maximum", risk(10000, "0.02", {}, 1), quoteOf(3.0, 0.5), 102, 100, 1},
        // Risk of a dollar or less per contract divides by 1.
        {"tiny risk", risk(10000, "0.02"), quoteOf(0.0, 0.01), 100.5, 100, 200},
        // No delta, or no distance to the stop: sized by the premium alone,
        // without the cap (200 ÷ 100 = 2, though the cap would allow 10).
        {"no delta", risk(10000, "0.02"), quoteOf(1.0, 0.0), 102, 100, 2},
        {"stop at the price", risk(10000, "0.02"), quoteOf(1.0, 0.5), 100, 100, 2},
        {"no stop", risk(10000, "0.02"), quoteOf(1.0, 0.5), 100, std::nullopt, 2},
        {"delta not a number", risk(10000, "0.02"), quoteOf(1.0, std::nan("")), 102, 100, 2},
        // An ask of 0 skips the cap.
        {"ask zero", risk(10000, "0.02"), quoteOf(0.0, 0.5), 102, 100, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LiveSimService::contractsForQuote(c.risk, c.quote, c.price, c.stop), c.contracts);
    }
}

TEST(LiveSimServiceRules, HugeBudgetsStayInsideTheCountRange) {
    const auto huge = risk(std::numeric_limits<std::int64_t>::max() / 1000, "1000");
    EXPECT_EQ(LiveSimService::contractsForPremium(huge, 0.0), std::numeric_limits<std::int64_t>::max());
    EXPECT_GE(LiveSimService::contractsForPremium(huge, 1e-300), 1);
}

// ---- Contracts -----------------------------------------------------------

SignalKit::MarketStateSnapshot priced(double close, Clock::Instant time = newYork(3, 7, 10, 0), double atr = 1.0) {
    Bar b;
    b.time = time;
    b.open = close;
    b.high = close;
    b.low = close;
    b.close = close;
    b.vwap = close - 0.5;
    b.atr14 = atr;
    return snapshotsOf("SPY", {b}).front();
}

SignalKit::OptionExpressionConfig expression(bool preferITM, std::int32_t dteMin = 0, std::int32_t dteMax = 0) {
    SignalKit::OptionExpressionConfig config;
    config.breakout = SignalKit::OptionConstraintPreset{preferITM, 0.4, 0.6, dteMin, dteMax};
    config.meanReversion = SignalKit::OptionConstraintPreset{!preferITM, 0.4, 0.6, dteMin + 7, dteMax + 7};
    return config;
}

TEST(LiveSimServiceRules, EstimatedStrikeSitsOneIncrementInOrOutOfTheMoney) {
    struct Case {
        double price;
        TradeSide side;
        bool preferITM;
        double strike;
    };
    const std::vector<Case> cases = {
        {101.2, TradeSide::long_, false, 105}, // call above: out of the money
        {101.2, TradeSide::long_, true, 95},
        {101.2, TradeSide::short_, false, 95}, // put below: out of the money
        {101.2, TradeSide::short_, true, 105},
        {42.5, TradeSide::long_, false, 44},   // 43.5 rounds away from zero
        {42.5, TradeSide::short_, true, 44},
        {99.99, TradeSide::long_, false, 101}, // increment 1 below 100
        {100.0, TradeSide::long_, false, 105}, // increment 5 from 100
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        const auto contract = LiveSimService::estimateContract(confirmed(StrategyType::breakoutAcceptance, c.side),
                                                               priced(c.price), expression(c.preferITM));
        EXPECT_EQ(contract.strike, c.strike);
    }
}

TEST(LiveSimServiceRules, EstimatedPremiumIsIntrinsicValuePlusHalfTheATRScaledByTimeWithAFloor) {
    struct Case {
        const char* name;
        double price;
        TradeSide side;
        bool preferITM;
        std::int32_t dte;
        double atr;
        double premium;
    };
    // Friday 2025-03-07: DTE 0 expires that day (no time value); DTE 4 to 4
    // is Tuesday, so the Friday after: 7 days out.
    const double week = 2.0 * std::sqrt(7.0 / 30.0) * 0.5;
    const std::vector<Case> cases = {
        {"in the money, same day", 50, TradeSide::long_, true, 0, 2, 1.0},
        {"put in the money, same day", 50, TradeSide::short_, true, 0, 2, 1.0},
        {"out of the money, same day: the floor", 50, TradeSide::long_, false, 0, 2, 0.10},
        {"with a week to go", 50, TradeSide::long_, true, 4, 2, 1.0 + week},
        {"out of the money, a week", 50, TradeSide::long_, false, 4, 2, week},
        {"no price: the floor", 0, TradeSide::long_, true, 4, 2, 0.10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto contract = LiveSimService::estimateContract(
            confirmed(StrategyType::breakoutAcceptance, c.side), priced(c.price, newYork(3, 7, 10, 0), c.atr),
            expression(c.preferITM, c.dte, c.dte));
        EXPECT_NEAR(contract.premium, c.premium, 1e-12);
    }
}

TEST(LiveSimServiceRules, AnEmptySeriesPricesTheOrderAtVWAP) {
    Bar b;
    b.time = newYork(3, 7, 10, 0);
    b.vwap = 42.5;
    b.atr14 = 1;
    b.withoutCandles = true;
    const auto snapshot = snapshotsOf("SPY", {b}).front();
    EXPECT_EQ(LiveSimService::referencePrice(snapshot), 42.5);
    const auto signal = signalOf(StrategyType::breakoutAcceptance, TradeSide::long_, StopModel::atrBased(2), {});
    EXPECT_EQ(LiveSimService::signalStopPrice(signal, snapshot), 40.5);
    EXPECT_EQ(LiveSimService::estimateContract(signal, snapshot, expression(false)).strike, 44);
}

TEST(LiveSimServiceRules, ExpiryIsTheFridayOnOrAfterTheMiddleOfTheDTERangeInNewYorkTime) {
    struct Case {
        const char* name;
        Clock::Instant from;
        std::int32_t dteMin;
        std::int32_t dteMax;
        StrategyType strategy;
        Clock::Instant expiry;
    };
    const std::vector<Case> cases = {
        {"a Friday stays", newYork(3, 7, 10, 0), 0, 0, StrategyType::breakoutAcceptance, newYork(3, 7, 10, 0)},
        {"a Saturday moves six days", newYork(3, 8, 10, 0), 0, 0, StrategyType::breakoutAcceptance,
         newYork(3, 14, 10, 0)},
        {"the middle of the range, not its end", newYork(3, 3, 9, 45), 0, 8, StrategyType::breakoutAcceptance,
         newYork(3, 7, 9, 45)},
        {"Monday plus one day, then Friday", newYork(3, 3, 11, 30), 1, 2, StrategyType::breakoutAcceptance,
         newYork(3, 7, 11, 30)},
        // Across the start of daylight saving (9 March) the wall-clock time
        // stays: 10:00 New York both Fridays, 167 hours apart.
        {"across a clock change", newYork(3, 7, 10, 0), 7, 7, StrategyType::breakoutAcceptance,
         newYork(3, 14, 10, 0)},
        // Mean reversion reads its own range (here 7 more days).
        {"mean reversion's range", newYork(3, 3, 11, 30), 1, 2, StrategyType::meanReversion, newYork(3, 14, 11, 30)},
        {"a negative middle counts as 0", newYork(3, 5, 10, 0), -9, 1, StrategyType::breakoutAcceptance,
         newYork(3, 7, 10, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignalKit::OptionExpressionConfig config;
        config.breakout = SignalKit::OptionConstraintPreset{true, 0.4, 0.6, c.dteMin, c.dteMax};
        config.meanReversion = SignalKit::OptionConstraintPreset{true, 0.4, 0.6, c.dteMin + 7, c.dteMax + 7};
        EXPECT_EQ(LiveSimService::expirationDate(c.from, config, c.strategy), c.expiry);
    }
    EXPECT_EQ(newYork(3, 14, 10, 0) - newYork(3, 7, 10, 0), std::chrono::hours(167));

    // A range beyond any calendar leaves the time as it is.
    SignalKit::OptionExpressionConfig endless;
    endless.breakout.dteMin = std::numeric_limits<std::int32_t>::max();
    endless.breakout.dteMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(LiveSimService::expirationDate(newYork(3, 3, 10, 0), endless, StrategyType::breakoutAcceptance),
              newYork(3, 3, 10, 0));
}

TEST(LiveSimServiceRules, StopLevelFollowsTheSignalsStopModel) {
    const auto snapshot = priced(100.0, newYork(3, 7, 10, 0), 2.0); // VWAP 99.5
    struct Case {
        StopModel model;
        TradeSide side;
        double stop;
    };
    const std::vector<Case> cases = {
        {StopModel::atrBased(1.5), TradeSide::long_, 97.0},
        {StopModel::atrBased(1.5), TradeSide::short_, 103.0},
        {StopModel::vwapInvalidation(), TradeSide::long_, 99.5},
        {StopModel::levelInvalidation(), TradeSide::short_, 101.25},
    };
    for (const auto& c : cases) {
        auto signal = signalOf(StrategyType::breakoutAcceptance, c.side, c.model, {}, SignalState::confirmed, 101.25);
        EXPECT_EQ(LiveSimService::signalStopPrice(signal, snapshot), c.stop);
    }

    // A signal that prices its stop is watched there, whatever its model.
    auto withPrice = signalOf(StrategyType::breakoutAcceptance, TradeSide::long_, StopModel::atrBased(1.5), {},
                              SignalState::confirmed, 101.25);
    withPrice.stopPrice = 96.4;
    EXPECT_EQ(LiveSimService::signalStopPrice(withPrice, snapshot), 96.4);
}

TEST(LiveSimServiceRules, OrderTakesTheQuotesContractOrAnEstimateAndBuysInBothDirections) {
    const auto snapshot = priced(100.0, newYork(3, 7, 10, 0), 2.0);
    LiveSimSession session = sessionOf(LiveSimMode::historical, {});
    session.risk = risk(10000, "0.02");
    const Uuid preset = SignalKit::SequentialUuidSource(42).next();
    const Uuid orderID = SignalKit::SequentialUuidSource(43).next();
    auto signal = signalOf(StrategyType::breakoutAcceptance, TradeSide::short_, StopModel::levelInvalidation(), {},
                           SignalState::confirmed, 102);
    signal.id = SignalKit::SequentialUuidSource(44).next();
    signal.symbol = "SPY";

    OptionQuote quote;
    quote.contractSymbol = "SPY   250314P00100000";
    quote.strike = 100;
    quote.expiration = newYork(3, 14, 16, 0);
    quote.bid = 2.9;
    quote.ask = 3.0;
    quote.delta = -0.5;
    const auto quoted = LiveSimService::makeOrder(signal, snapshot, session, preset, plainConfig(), quote, orderID,
                                                  newYork(3, 7, 18, 0));
    EXPECT_EQ(quoted.id, orderID);
    EXPECT_EQ(quoted.sessionID, session.id);
    EXPECT_EQ(quoted.presetID, preset);
    EXPECT_EQ(quoted.symbol, quote.contractSymbol);
    EXPECT_EQ(quoted.side, VirtualOrderSide::buy);
    EXPECT_EQ(quoted.type, VirtualOrderType::market);
    EXPECT_EQ(quoted.status, VirtualOrderStatus::pending);
    EXPECT_EQ(quoted.createdAt, newYork(3, 7, 18, 0));
    EXPECT_EQ(quoted.updatedAt, newYork(3, 7, 18, 0));
    EXPECT_FALSE(quoted.limitPrice);
    EXPECT_EQ(quoted.optionType, OptionType::put);
    EXPECT_EQ(quoted.strike, 100);
    EXPECT_EQ(quoted.expiration, quote.expiration);
    EXPECT_EQ(quoted.premium, 3.0);
    EXPECT_EQ(quoted.contracts, 2); // 200 ÷ (2 × 0.5 × 100), under the cap of 3
    EXPECT_EQ(quoted.stopPrice, 102);
    EXPECT_EQ(quoted.signalID, signal.id);
    EXPECT_EQ(quoted.underlyingSymbol, "SPY");

    const auto estimated = LiveSimService::makeOrder(signal, snapshot, session, preset, plainConfig(), std::nullopt,
                                                     orderID, newYork(3, 7, 18, 0));
    EXPECT_EQ(estimated.symbol, "SPY");
    EXPECT_EQ(estimated.side, VirtualOrderSide::buy);
    EXPECT_EQ(estimated.optionType, OptionType::put);
    EXPECT_EQ(estimated.strike, 105);            // in the money: above the price
    EXPECT_EQ(estimated.premium, 5.0);           // intrinsic, expiring that day
    EXPECT_EQ(estimated.contracts, 1);           // 200 ÷ 500, at least one
    EXPECT_EQ(estimated.expiration, newYork(3, 7, 10, 0));
}

// ---- Exits ---------------------------------------------------------------

TEST(LiveSimServiceRules, ExitTestsWatchTheUnderlyingInTheTradesDirection) {
    const auto candle = [](double low, double high, double close) {
        Bar b;
        b.time = newYork(3, 7, 10, 0);
        b.open = close;
        b.high = high;
        b.low = low;
        b.close = close;
        return snapshotsOf("SPY", {b}).front();
    };
    const auto position = [](PositionSide side, std::optional<OptionType> type, std::optional<double> stop,
                             std::vector<double> targets) {
        VirtualPosition p;
        p.side = side;
        p.optionType = type;
        p.stopPrice = stop;
        p.targets = std::move(targets);
        p.lastPrice = 7.5;
        return p;
    };
    Bar empty;
    empty.withoutCandles = true;
    const auto noCandles = snapshotsOf("SPY", {empty}).front();
    using S = PositionSide;
    struct Case {
        const char* name;
        VirtualPosition position;
        SignalKit::MarketStateSnapshot snapshot;
        bool exits;
        double price;
    };
    const std::vector<Case> cases = {
        {"long: stop before target", position(S::long_, {}, 99, {101, 103}), candle(98.5, 101.5, 100), true, 99},
        {"long: lowest target", position(S::long_, {}, 99, {103, 101}), candle(99.5, 101.5, 100), true, 101},
        {"long: neither", position(S::long_, {}, 99, {101, 103}), candle(99.5, 100.5, 100), false, 100},
        {"short: highest target", position(S::short_, {}, 105, {95, 97}), candle(96.9, 100, 98), true, 97},
        {"short: stop", position(S::short_, {}, 105, {95, 97}), candle(99, 105, 104), true, 105},
        {"no stop, no targets", position(S::long_, {}, {}, {}), candle(90, 110, 100), false, 100},
        {"no candles", position(S::long_, {}, 99, {101}), noCandles, false, 7.5},
        // A call watches the underlying like a long; a put bought on a short
        // signal like a short, though the position itself is long.
        {"call: target", position(S::long_, OptionType::call, 49, {51}), candle(49.5, 51.2, 51), true, 51},
        {"put: stop above", position(S::long_, OptionType::put, 51, {49, 48.5}), candle(50, 51.2, 51), true, 51},
        {"put: highest target below", position(S::long_, OptionType::put, 51, {48.5, 49}), candle(48.9, 50, 49),
         true, 49},
        {"put: between", position(S::long_, OptionType::put, 51, {49}), candle(49.5, 50.5, 50), false, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LiveSimService::shouldExitPosition(c.position, c.snapshot), c.exits);
        EXPECT_EQ(LiveSimService::exitPrice(c.position, c.snapshot), c.price);
    }
}

// A bar that opens beyond a level never traded at it: the exit is the open,
// and a stop crossed so reads as the gap's, not as the stop's.
TEST(LiveSimServiceRules, AnExitAcrossAGapFillsAtTheOpen) {
    const auto bar = [](double open, double low, double high, double close) {
        Bar b;
        b.time = newYork(3, 9, 9, 30);
        b.open = open;
        b.high = high;
        b.low = low;
        b.close = close;
        return snapshotsOf("SPY", {b}).front();
    };
    const auto position = [](PositionSide side, double stop, double target) {
        VirtualPosition p;
        p.side = side;
        p.stopPrice = stop;
        p.targets = {target};
        return p;
    };
    using S = PositionSide;
    struct Case {
        const char* name;
        VirtualPosition position;
        SignalKit::MarketStateSnapshot snapshot;
        double price;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"long: opens below the stop", position(S::long_, 99, 103), bar(97.8, 97.5, 98.6, 98.2), 97.8,
         "gap_past_stop"},
        {"long: trades through the stop", position(S::long_, 99, 103), bar(99.4, 98.7, 99.6, 99.0), 99,
         "underlying_exit"},
        {"long: opens above the target", position(S::long_, 99, 103), bar(104, 103.5, 104.5, 104.2), 104,
         "underlying_exit"},
        {"short: opens above the stop", position(S::short_, 105, 97), bar(106, 105.5, 106.5, 106.2), 106,
         "gap_past_stop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(LiveSimService::shouldExitPosition(c.position, c.snapshot));
        EXPECT_EQ(LiveSimService::exitPrice(c.position, c.snapshot), c.price);
        EXPECT_EQ(LiveSimService::underlyingExitReason(c.position, c.snapshot), c.reason);
    }
}

// The session's last bar is the one that ends at its close, early closes
// as the caller's rule gives them.
TEST(LiveSimServiceRules, TheSessionsLastBarEndsAtItsClose) {
    const auto at = [](int hour, int minute, SignalKit::Timeframe timeframe) {
        Bar b;
        b.time = newYork(3, 9, hour, minute);
        b.open = b.high = b.low = b.close = 100;
        auto snapshot = snapshotsOf("SPY", {b}).front();
        snapshot.timeframe = timeframe;
        return snapshot;
    };
    const LiveSimService::SessionClose regular = &LiveSimService::newYorkClose;
    const LiveSimService::SessionClose early = [](Clock::Instant) { return newYork(3, 9, 13, 0); };
    using T = SignalKit::Timeframe;
    struct Case {
        const char* name;
        SignalKit::MarketStateSnapshot snapshot;
        const LiveSimService::SessionClose* close;
        bool last;
    };
    const std::vector<Case> cases = {
        {"15:59 one-minute bar", at(15, 59, T::m1), &regular, true},
        {"15:58 one-minute bar", at(15, 58, T::m1), &regular, false},
        {"15:55 five-minute bar", at(15, 55, T::m5), &regular, true},
        {"15:50 five-minute bar", at(15, 50, T::m5), &regular, false},
        {"an after-hours bar", at(16, 0, T::m1), &regular, false},
        {"12:59 on an early close", at(12, 59, T::m1), &early, true},
        {"15:59 on an early close", at(15, 59, T::m1), &early, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LiveSimService::isSessionLastBar(c.snapshot, *c.close), c.last);
    }
}

// ---- Accounts ------------------------------------------------------------

TEST(LiveSimServiceRules, OpeningAndClosingBookTheNotionalAndTheCommission) {
    const auto position = [](PositionSide side, bool option, std::int64_t contracts) {
        VirtualPosition p;
        p.side = side;
        p.contracts = contracts;
        if (option) {
            p.optionType = OptionType::call;
        }
        return p;
    };
    struct Case {
        const char* name;
        VirtualPosition position;
        bool opening;
        double price;
        double cashChange;
        double commission;
    };
    const std::vector<Case> cases = {
        {"open long option", position(PositionSide::long_, true, 2), true, 1.50, -301.30, 1.30},
        {"close long option", position(PositionSide::long_, true, 2), false, 2.00, 398.70, 1.30},
        {"open short option", position(PositionSide::short_, true, 3), true, 2.00, 598.05, 1.95},
        {"close short option", position(PositionSide::short_, true, 3), false, 2.50, -751.95, 1.95},
        {"stock: multiplier 1", position(PositionSide::long_, false, 10), true, 50.0, -506.50, 6.50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimPortfolio portfolio(10000, 12345);
        portfolio.totalCommissions = 1;
        LiveSimService::updatePortfolio(portfolio, c.position, c.opening, c.price, 0.65);
        EXPECT_NEAR(portfolio.cash - 10000, c.cashChange, 1e-9);
        EXPECT_NEAR(portfolio.totalCommissions - 1, c.commission, 1e-12);
        EXPECT_EQ(portfolio.equity, 12345); // moves only with the metrics
    }
}

TEST(LiveSimServiceRules, ClosingAtAPriceRealisesThePositionsProfitInItsDirection) {
    VirtualPosition option;
    option.optionType = OptionType::call;
    option.contracts = 2;
    option.entryPrice = 1.50;
    option.unrealizedPnL = 12;
    const auto closed = LiveSimService::closedPosition(option, 1.20, newYork(3, 7, 16, 0));
    EXPECT_EQ(closed.closedAt, newYork(3, 7, 16, 0));
    EXPECT_EQ(closed.lastPrice, 1.20);
    EXPECT_EQ(closed.unrealizedPnL, 0);
    EXPECT_NEAR(closed.realizedPnL, -60, 1e-9);
    option.side = PositionSide::short_;
    EXPECT_NEAR(LiveSimService::closedPosition(option, 1.20, newYork(3, 7, 16, 0)).realizedPnL, 60, 1e-9);
}

TEST(LiveSimServiceRules, MetricsCountClosedTradesAndValueOpenOnesBySide) {
    SimPortfolio empty(1000, 0);
    const auto none = LiveSimService::computeMetrics(empty, {});
    EXPECT_EQ(none.winRate, 0);
    EXPECT_EQ(none.wins + none.losses, 0);
    EXPECT_EQ(none.realizedPnL, 0);
    EXPECT_EQ(empty.equity, 1000);

    SimPortfolio portfolio(5000, 0);
    portfolio.totalCommissions = 3.9;
    for (double pnl : {10.0, 0.0, -5.0}) {
        VirtualPosition closed;
        closed.realizedPnL = pnl;
        portfolio.closedPositions.push_back(closed);
    }
    VirtualPosition shortOption;
    shortOption.side = PositionSide::short_;
    shortOption.optionType = OptionType::put;
    shortOption.contracts = 3;
    shortOption.lastPrice = 2.0;
    shortOption.unrealizedPnL = -30;
    VirtualPosition longStock;
    longStock.contracts = 10;
    longStock.lastPrice = 50;
    longStock.unrealizedPnL = 5;
    const std::map<Uuid, VirtualPosition> open = {{SignalKit::SequentialUuidSource(1).next(), shortOption},
                                                  {SignalKit::SequentialUuidSource(2).next(), longStock}};
    const auto metrics = LiveSimService::computeMetrics(portfolio, open);
    EXPECT_EQ(metrics.equity, 5000 - 600 + 500);
    EXPECT_EQ(portfolio.equity, metrics.equity);
    EXPECT_EQ(metrics.cash, 5000);
    EXPECT_EQ(metrics.realizedPnL, 5);
    EXPECT_EQ(metrics.unrealizedPnL, -25);
    EXPECT_EQ(metrics.totalCommissions, 3.9);
    EXPECT_EQ(metrics.openPositions, 2);
    EXPECT_EQ(metrics.closedPositions, 3);
    EXPECT_EQ(metrics.totalTrades, 3);
    EXPECT_EQ(metrics.wins, 1);
    EXPECT_EQ(metrics.losses, 2); // a close at breakeven is a loss
    EXPECT_DOUBLE_EQ(metrics.winRate, 1.0 / 3.0);
}

// ---- Session end ---------------------------------------------------------

TEST(LiveSimServiceRules, SessionEndsAtItsLastSnapshotElseTheRequestElseTheWindowElseNow) {
    const auto now = newYork(3, 7, 20, 0);
    const auto lastBar = newYork(3, 7, 15, 59);
    LiveSimSession withRequest;
    withRequest.replayRequest =
        MarketReplayRequest::historical({"SPY"}, SignalKit::Timeframe::m1, {}, newYork(3, 7, 16, 0), false, false, 0);
    withRequest.dataWindowEnd = newYork(3, 8, 0, 0);
    LiveSimSession withoutEndDate = withRequest;
    withoutEndDate.replayRequest->endDate.reset();
    LiveSimSession windowOnly;
    windowOnly.dataWindowEnd = newYork(3, 8, 0, 0);
    LiveSimSession requestWithoutEnd;
    requestWithoutEnd.replayRequest = MarketReplayRequest::live({"SPY"}, SignalKit::Timeframe::m1);
    struct Case {
        const char* name;
        LiveSimSession session;
        std::optional<Clock::Instant> last;
        Clock::Instant end;
    };
    const std::vector<Case> cases = {
        {"the last snapshot before a later end date", withRequest, lastBar, lastBar},
        {"stopped before the first snapshot", withRequest, std::nullopt, newYork(3, 7, 16, 0)},
        {"a request without end date falls to the window", withoutEndDate, std::nullopt, newYork(3, 8, 0, 0)},
        {"only the window", windowOnly, std::nullopt, newYork(3, 8, 0, 0)},
        {"then the clock", requestWithoutEnd, std::nullopt, now},
        {"forward, nothing processed", LiveSimSession{}, std::nullopt, now},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LiveSimService::sessionEndTime(c.session, c.last, now), c.end);
    }
}

} // namespace
} // namespace LiveSimKit
