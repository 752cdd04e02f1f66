// The options back-test over captured quotes: fills, bars from underlying
// quotes in New York minutes, days to expiry, the contract and short-leg
// choice, sizing, spreads with their fallback, and the whole run against the
// in-memory quote sources (the same run over a real capture database is in
// OptionsBacktestStoreTests).
#include "BacktestFixtures.h"

#include "backtest/options/InMemoryQuoteStore.h"
#include "backtest/options/OptionsBacktestRunnerB.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace {

using namespace BacktestFixtures;
using namespace BacktestKit;
using OptionsDataKit::OptionContractKey;
using OptionsDataKit::OptionQuote;
using OptionsDataKit::OptionRight;
using OptionsDataKit::SQLiteDatabaseError;
using OptionsDataKit::UnderlyingQuote;
using SignalKit::Timeframe;

// 2024-06-12 in New York is UTC-4: 09:30 there is 13:30 UTC.
std::int64_t newYorkMs(int hour, int minute, int second = 0, int days = 0) {
    // The fixed four-hour shift holds only while New York is on daylight time, so the clock-change
    // test below writes its epoch values directly. `days` moves the result by whole days from
    // 2024-06-12.
    return Clock::toEpochMilliseconds(at((hour + 4) * 60 + minute, days) + std::chrono::seconds(second));
}

OptionContractKey key(OptionRight right, double strike, std::int64_t expiry = 20240614) {
    // Strikes are stored in thousandths, so 500 becomes 500000. The cast drops anything finer than
    // a thousandth.
    return OptionContractKey{"SPY", expiry, right, static_cast<std::int64_t>(strike * 1000)};
}

// Only the fields that pricing and selection look at are filled in. Prices are optional because a
// missing side and a side of 0 are treated differently. The default delta is positive, so a test
// that puts a put through the delta filter passes its own negative value.
OptionQuote quote(OptionContractKey contract, std::int64_t ts, std::optional<double> bid, std::optional<double> ask,
                  std::optional<double> delta = 0.5, std::optional<double> mark = std::nullopt) {
    OptionQuote quote;
    quote.key = std::move(contract);
    quote.ts = ts;
    quote.bid = bid;
    quote.ask = ask;
    quote.mark = mark;
    quote.delta = delta;
    return quote;
}

// With the default rules a buy fills exactly at the ask and a sell exactly at the bid, so the run
// tests below can expect plain quoted prices such as 0.46 and 0.60.
OptionsBacktestRunnerB runnerOver(std::shared_ptr<InMemoryOptionQuotes> store, OptionsFillRules rules = {}) {
    return OptionsBacktestRunnerB(std::move(store), rules);
}

// The third argument is slippage in basis points, which moves a buy up and a sell down. The last
// one decides whether a missing side is replaced by the mark first or directly by the opposite
// side.
TEST(OptionsPricingTests, FillsTakeTheirSideThenTheMarkOrTheOtherSide) {
    using OptionsPricing::fillPrice;
    const auto k = key(OptionRight::call, 500);
    // A buy pays the ask plus 25 bp: 2.00 × 1.0025 = 2.005. The sell below receives the bid less
    // 25 bp: 1.00 × 0.9975 = 0.9975.
    EXPECT_DOUBLE_EQ(*fillPrice(quote(k, 0, 1.90, 2.00), FillSide::buy, 25, false), 2.005);
    EXPECT_DOUBLE_EQ(*fillPrice(quote(k, 0, 1.00, 1.10), FillSide::sell, 25, false), 0.9975);
    const auto noAsk = quote(k, 0, 1.10, std::nullopt, 0.5, 1.15);
    // The ask is missing, so the buy takes the bid 1.10 when the flag is off and the mark 1.15
    // when it is on.
    EXPECT_DOUBLE_EQ(*fillPrice(noAsk, FillSide::buy, 0, false), 1.10);
    EXPECT_DOUBLE_EQ(*fillPrice(noAsk, FillSide::buy, 0, true), 1.15);
    // A bid that is present but 0 gives no fill at all, although an ask of 0.05 stands beside it
    // and the flag allows substitutes. This differs from the missing ask above, which is replaced.
    EXPECT_FALSE(fillPrice(quote(k, 0, 0.0, 0.05), FillSide::sell, 0, true).has_value());
    EXPECT_FALSE(fillPrice(quote(k, 0, std::nullopt, std::nullopt), FillSide::buy, 0, true).has_value());
    // 20,000 bp is 200 %, so the sale would come to 0.01 × (1 - 2) = -0.01. The fill is held at 0,
    // because a sale must not cost money.
    EXPECT_EQ(*fillPrice(quote(k, 0, 0.01, 0.02), FillSide::sell, 20'000, false), 0.0);
}

// An entry buys the long leg at its ask and sells the short leg at its bid; an exit does the
// reverse. Both net prices are therefore the less favourable ones for the holder.
TEST(OptionsPricingTests, DebitSpreadsNeverPriceBelowZero) {
    const auto longLeg = quote(key(OptionRight::call, 500), 0, 2.00, 2.10);
    const auto shortLeg = quote(key(OptionRight::call, 505), 0, 2.20, 2.30);
    // 2.10 paid less 2.20 received would be a debit of -0.10. It is held at 0, so crossed-looking
    // leg prices cannot open a spread for a credit.
    EXPECT_EQ(*OptionsPricing::debitSpreadEntry(longLeg, shortLeg, 0, false), 0.0);
    const auto cheaperShort = quote(key(OptionRight::call, 505), 0, 1.0, 1.2);
    // The long leg sells at its bid 2.00 and the short leg is bought back at its ask 1.20, which
    // leaves 0.80.
    EXPECT_DOUBLE_EQ(*OptionsPricing::debitSpreadExit(longLeg, cheaperShort, 0, false), 0.8);
    // If one leg has no price the spread has none; the leg that can be priced is not returned
    // alone.
    EXPECT_FALSE(OptionsPricing::debitSpreadEntry(longLeg, quote(key(OptionRight::call, 505), 0, {}, {}), 0, false));
}

// The quotes are deliberately out of time order, and they cover each way a sample gets its price:
// the last trade, the midpoint when the last is 0, a lone ask, and no usable price at all.
TEST(OptionsBacktestCandleTests, QuotesGroupIntoNewYorkWallClockBars) {
    const auto runner = runnerOver(std::make_shared<InMemoryOptionQuotes>());
    const std::vector<UnderlyingQuote> quotes = {
        {"SPY", newYorkMs(9, 33, 59), 500.4, {}, {}, 1500},
        {"SPY", newYorkMs(9, 31, 10), 500.0, {}, {}, 1000},
        {"SPY", newYorkMs(9, 32, 0), 0.0, 500.8, 500.9, 1800},
        {"SPY", newYorkMs(9, 35, 0), std::nullopt, std::nullopt, 501.2, 2000},
        {"SPY", newYorkMs(9, 40, 0), std::nullopt, 0.0, std::nullopt, 2100},
        {"SPY", newYorkMs(9, 47, 0), 501.0, {}, {}, 1000},
        {"SPY", newYorkMs(9, 48, 0), 501.5, {}, {}, 900},
    };
    const auto candles = runner.buildCandles(quotes, Timeframe::m5);
    ASSERT_EQ(candles.size(), 3u);
    // 09:30 bar: 500.0, then the bid-ask midpoint 500.85, then 500.4; cumulative volume 1000 to 1500 (1800 between).
    EXPECT_EQ(candles[0].timestamp, Clock::fromEpochMilliseconds(newYorkMs(9, 33, 59)));
    // The open comes from the 09:31:10 sample although the 09:33:59 one is first in the input, so
    // the builder must order samples by time before it takes the open and close.
    EXPECT_EQ(candles[0].open, 500.0);
    EXPECT_DOUBLE_EQ(candles[0].high, 500.85);
    EXPECT_EQ(candles[0].low, 500.0);
    EXPECT_EQ(candles[0].close, 500.4);
    EXPECT_EQ(candles[0].volume, 500);
    // This bar has a single sample with nothing but an ask, which is then the price. With one
    // cumulative volume reading there is no difference to take, so its volume is 0.
    EXPECT_EQ(candles[1].open, 501.2);
    EXPECT_EQ(candles[1].volume, 0);
    // The 09:40 bar has no priced quote; the 09:45 bar follows directly, its volume count reset.
    EXPECT_EQ(candles[2].timestamp, Clock::fromEpochMilliseconds(newYorkMs(9, 48)));
    // The day total falls from 1000 to 900 inside this bar. The difference of -100 is held at 0
    // instead of giving a negative volume.
    EXPECT_EQ(candles[2].volume, 0);
    EXPECT_TRUE(runner.buildCandles({}, Timeframe::m1).empty());
}

// A sample without a price still counts for the bar's end time and its volume, while the open,
// high, low and close come from priced samples only. Signals are matched to bars by timestamp, so
// dropping such a sample early would shift the bar's time.
TEST(OptionsBacktestCandleTests, ABarEndsAtItsLastSampleEvenWhenThatSampleHasNoPrice) {
    const auto runner = runnerOver(std::make_shared<InMemoryOptionQuotes>());
    const std::vector<UnderlyingQuote> quotes = {{"SPY", newYorkMs(9, 31, 5), 500.0, {}, {}, 1000},
                                                 {"SPY", newYorkMs(9, 31, 50), std::nullopt, 0.0, std::nullopt, 1300}};
    const auto candles = runner.buildCandles(quotes, Timeframe::m1);
    ASSERT_EQ(candles.size(), 1u);
    EXPECT_EQ(candles[0].close, 500.0);
    EXPECT_EQ(candles[0].timestamp, Clock::fromEpochMilliseconds(newYorkMs(9, 31, 50)));
    // The unpriced sample still supplies the closing volume reading: 1300 - 1000 = 300.
    EXPECT_EQ(candles[0].volume, 300);
}

// Both samples read 01:10 on the New York clock, an hour apart. Grouping by the wall-clock label
// alone would merge them into one 15-minute bar that opens at 10 and closes at 20.
TEST(OptionsBacktestCandleTests, TheRepeatedHourOfAClockChangeKeepsItsBarsApart) {
    const auto runner = runnerOver(std::make_shared<InMemoryOptionQuotes>());
    // 2024-11-03 01:10 New York happens at 05:10 UTC (daylight time) and again at 06:10 UTC.
    const std::vector<UnderlyingQuote> quotes = {{"SPY", 1'730'610'600'000, 10.0, {}, {}, {}},
                                                 {"SPY", 1'730'614'200'000, 20.0, {}, {}, {}}};
    const auto candles = runner.buildCandles(quotes, Timeframe::m15);
    ASSERT_EQ(candles.size(), 2u);
    EXPECT_EQ(candles[0].close, 10.0);
    EXPECT_EQ(candles[1].close, 20.0);
}

// The count runs from the given instant to New York midnight at the start of the expiry date and
// drops the part day. Thursday 10:00 to Friday 00:00 is 14 hours, hence 0, and Wednesday 10:00 to
// Friday is 38 hours, hence 1.
TEST(OptionsBacktestSelectionTests, DaysToExpiryCountWholeNewYorkDays) {
    const auto runner = runnerOver(std::make_shared<InMemoryOptionQuotes>());
    const auto thursdayTen = Clock::fromEpochMilliseconds(newYorkMs(10, 0, 0, 1));
    EXPECT_EQ(runner.daysToExpiry(thursdayTen, 20240614), 0);
    EXPECT_EQ(runner.daysToExpiry(Clock::fromEpochMilliseconds(newYorkMs(10, 0)), 20240614), 1);
    EXPECT_EQ(runner.daysToExpiry(Clock::fromEpochMilliseconds(newYorkMs(10, 0)), 20240621), 8);
    // An expiry already past, a month 13 and a negative number give 0. The result is never below
    // zero and does not report a bad date as an error.
    EXPECT_EQ(runner.daysToExpiry(thursdayTen, 20240601), 0);
    EXPECT_EQ(runner.daysToExpiry(thursdayTen, 20241301), 0);
    EXPECT_EQ(runner.daysToExpiry(thursdayTen, -5), 0);
}

// A candidate must pass the filters on right, strike distance, delta, days to expiry and, if asked
// for, moneyness before it is scored. The cases start with candidates that a single filter
// decides, then compare scores among those that pass.
TEST(OptionsBacktestSelectionTests, ContractsPassTheFiltersAndTheBestScoreWins) {
    const auto runner = runnerOver(std::make_shared<InMemoryOptionQuotes>());
    const auto entry = Clock::fromEpochMilliseconds(newYorkMs(10, 0));
    // In order: in-the-money only, the lowest and highest absolute delta, and the fewest and most
    // days to expiry. The lambda below holds this object by reference, so later changes to it
    // apply to the calls that follow them.
    SignalKit::OptionConstraintPreset constraints{false, 0.3, 0.5, 0, 5};
    auto choose = [&](std::vector<OptionQuote> candidates, TradeSide side = TradeSide::long_, double u = 500) {
        return runner.selectContract(candidates, side, constraints, entry, u, 0.02);
    };
    // The limit of 2 % around 500 is 10 points and includes its edge: 511 is out, 510 is in.
    EXPECT_FALSE(choose({quote(key(OptionRight::call, 511), 1, 1, 1.1, 0.4)}).has_value());
    EXPECT_TRUE(choose({quote(key(OptionRight::call, 510), 1, 1, 1.1, 0.4)}).has_value());
    // A long trade takes calls only, so this put is dropped although its absolute delta 0.40 is in
    // range.
    EXPECT_FALSE(choose({quote(key(OptionRight::put, 500), 1, 1, 1.1, -0.4)}).has_value());
    // A quote without a delta cannot be checked against the range and is dropped, not let through.
    EXPECT_FALSE(choose({quote(key(OptionRight::call, 500), 1, 1, 1.1, std::nullopt)}).has_value());
    // Wednesday 10:00 to 2024-06-30 is 17 whole days, beyond the maximum of 5.
    EXPECT_FALSE(choose({quote(key(OptionRight::call, 500, 20240630), 1, 1, 1.1, 0.4)}).has_value());

    // Despite its name the flag works as a hard filter, not as a bonus in the score. A strike
    // equal to the underlying price passes for calls and for puts, and a call one point above it
    // is refused.
    constraints.preferITM = true;
    EXPECT_TRUE(choose({quote(key(OptionRight::call, 500), 1, 1, 1.1, 0.4)}).has_value());
    EXPECT_TRUE(choose({quote(key(OptionRight::put, 500), 1, 1, 1.1, -0.4)}, TradeSide::short_).has_value());
    EXPECT_FALSE(choose({quote(key(OptionRight::call, 501), 1, 1, 1.1, 0.4)}).has_value());
    constraints.preferITM = false;

    // Delta fit: full at the centre 0.4, half at the edge 0.3; a zero bid costs the full spread penalty.
    const auto centre = quote(key(OptionRight::call, 500), 1, 1.0, 1.0, 0.4);
    // Bid and ask are equal on both quotes, so neither loses anything for its spread and the delta
    // fit alone separates them.
    const auto edge = quote(key(OptionRight::call, 500), 2, 1.0, 1.0, 0.3);
    EXPECT_EQ(choose({edge, centre})->ts, 1);
    const auto noBid = quote(key(OptionRight::call, 500), 3, 0.0, 1.0, 0.4);
    // This is the newer of the two quotes. Equal scores go to the older capture, so choosing it
    // shows that a wide but real market scores strictly better than one without a bid.
    const auto wide = quote(key(OptionRight::call, 500), 4, 1.0, 1.5, 0.4);
    EXPECT_EQ(choose({noBid, wide})->ts, 4);
    // Equal scores: the older capture.
    EXPECT_EQ(choose({centre, quote(key(OptionRight::call, 500), 9, 1.0, 1.0, 0.4)})->ts, 1);
    // Without an underlying price every strike fits alike.
    EXPECT_TRUE(choose({quote(key(OptionRight::call, 900), 1, 1, 1.1, 0.4)}, TradeSide::long_, 0).has_value());

    // A range of zero width still has to accept an exact match, even though half the width, the
    // scale on which the delta fit falls off, is now 0. A delta of 0.41 is simply outside.
    constraints.deltaMin = constraints.deltaMax = 0.4;
    EXPECT_TRUE(choose({centre}).has_value());
    EXPECT_FALSE(choose({quote(key(OptionRight::call, 500), 1, 1, 1, 0.41)}).has_value());
}

// Each quote's timestamp serves as its label, so the assertions can tell which list entry was
// chosen.
TEST(OptionsBacktestSelectionTests, TheShortLegIsTheNextStrikeOutOfTheMoneyWithTheSameExpiry) {
    const std::vector<OptionQuote> calls = {quote(key(OptionRight::call, 495), 1, 1, 1),
                                            quote(key(OptionRight::call, 500), 2, 1, 1),
                                            quote(key(OptionRight::call, 505, 20240621), 3, 1, 1),
                                            quote(key(OptionRight::call, 510), 4, 1, 1),
                                            quote(key(OptionRight::call, 505), 5, 1, 1)};
    // From the 500 call, entry 3 is refused because it expires a week later. Entry 4, the 510,
    // comes first in the list but is further away, so the nearer 505 is taken: the choice goes by
    // strike, not by list order.
    EXPECT_EQ(OptionsBacktestRunnerB::selectSpreadShortLeg(calls, calls[1], TradeSide::long_)->ts, 5);
    // No strike lies above 510, so there is no short leg, which is the case that makes a run fall
    // back to a single option.
    EXPECT_FALSE(OptionsBacktestRunnerB::selectSpreadShortLeg(calls, calls[3], TradeSide::long_).has_value());
    const std::vector<OptionQuote> puts = {quote(key(OptionRight::put, 495), 1, 1, 1),
                                           quote(key(OptionRight::put, 500), 2, 1, 1)};
    // For puts, out of the money means downwards: the 500 pairs with the 495.
    EXPECT_EQ(OptionsBacktestRunnerB::selectSpreadShortLeg(puts, puts[1], TradeSide::short_)->key.strikeX1000, 495'000);
}

// A bar run with one trade entering at 10:00 and leaving at 10:30 New York time.
using BarReason = BacktestTrade::ExitReason;
using OptionReason = OptionsTradeB::ExitReason;

// One bar trade, 10:00 to 10:30 on 2024-06-12, closed by its time stop
// unless told otherwise.
BacktestRun barRunWith(StrategyType type, TradeSide side = TradeSide::long_, BarReason reason = BarReason::timeStop) {
    BacktestRun run;
    run.symbol = "SPY";
    run.startDate = Clock::fromEpochMilliseconds(newYorkMs(9, 30));
    run.endDate = Clock::fromEpochMilliseconds(newYorkMs(16, 0));
    // Sizing uses this amount. At the 1 % risk set in `optionsConfig` it gives a budget of 100 per
    // trade.
    run.startingEquity = 10000;
    BacktestTrade trade;
    trade.strategyType = type;
    trade.side = side;
    trade.entryTime = Clock::fromEpochMilliseconds(newYorkMs(10, 0));
    trade.exitTime = Clock::fromEpochMilliseconds(newYorkMs(10, 30));
    // The underlying price at entry, against which strikes are measured. With the 2 % limit,
    // strikes from 490 to 510 can be chosen.
    trade.entryPrice = 500;
    trade.exitReason = reason;
    run.trades.push_back(trade);
    return run;
}

// Both presets start out equal, so a test that changes one of them can show which strategy type
// reads it.
StrategyConfig optionsConfig() {
    auto config = StrategyConfig::defaultMVP();
    config.risk.maxRiskPctPerTrade = decimalLiteral("0.01");
    config.maxStrikeDistancePct = 0.02;
    config.optionExpression.meanReversion = SignalKit::OptionConstraintPreset{false, 0.3, 0.6, 0, 5};
    config.optionExpression.breakout = SignalKit::OptionConstraintPreset{false, 0.3, 0.6, 0, 5};
    return config;
}

// The 09:58 quotes serve the 10:00 entry, within a five-minute look-back but not a one-minute one,
// and the 10:29 quotes serve the 10:30 exit. Both calls pass the delta range of 0.30 to 0.60; the
// 500 with 0.45 sits at its centre and wins, while the 505 with 0.30 is at its edge.
std::shared_ptr<InMemoryOptionQuotes> capturedChain() {
    auto store = std::make_shared<InMemoryOptionQuotes>();
    const auto call500 = key(OptionRight::call, 500);
    const auto call505 = key(OptionRight::call, 505);
    store->add(quote(call500, newYorkMs(9, 58), 0.44, 0.46, 0.45, 0.45));
    store->add(quote(call505, newYorkMs(9, 58), 0.20, 0.22, 0.30, 0.21));
    store->add(quote(call500, newYorkMs(10, 29), 0.60, 0.62, 0.55, 0.61));
    store->add(quote(call505, newYorkMs(10, 29), 0.30, 0.32, 0.35, 0.31));
    return store;
}

// The option trade keeps the bar trade's times, not those of the quotes: it is stamped 10:00 and
// 10:30 although it is priced from 09:58 and 10:29.
TEST(OptionsBacktestRunTests, PricesASingleContractFromTheLatestQuotesAndSizesFromStartingEquity) {
    const auto runner = runnerOver(capturedChain());
    const auto result = runner.simulate(barRunWith(StrategyType::breakoutAcceptance), optionsConfig(), 5 * 60'000);
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->trades.size(), 1u);
    const auto& trade = result->trades[0];
    EXPECT_EQ(trade.entryTs, newYorkMs(10, 0));
    EXPECT_EQ(trade.exitTs, newYorkMs(10, 30));
    EXPECT_EQ(trade.entryPrice, 0.46);
    // The 10:29 bid, since leaving means selling. The mark of 0.61 plays no part here; it is used
    // for sizing.
    EXPECT_EQ(trade.exitPrice, 0.60);
    // 10000 × 1 % / (0.45 × 100) = 2.2: two contracts.
    EXPECT_EQ(trade.contracts, 2);
    ASSERT_EQ(trade.legs.size(), 1u);
    EXPECT_EQ(trade.legs[0], (SpreadLeg{key(OptionRight::call, 500), FillSide::buy, 2}));
    // (0.60 - 0.46) × 2 contracts × 100 shares = 28.
    EXPECT_NEAR(trade.pnl(), 28, 1e-9);
    EXPECT_EQ(result->metrics.totalTrades, 1);
    EXPECT_NEAR(result->metrics.totalPnL, 28, 1e-9);
    EXPECT_EQ(result->startTs, newYorkMs(9, 30));
    EXPECT_EQ(result->startingEquity, 10000);
}

// The spread is tried first and the single long option is the fallback, both when no short leg can
// be found at entry and when one cannot be priced at exit.
TEST(OptionsBacktestRunTests, MeanReversionTradesUseADebitSpreadWhenConfigured) {
    auto config = optionsConfig();
    config.optionExpression.useDebitSpreadsForMeanReversion = true;
    const auto runner = runnerOver(capturedChain());
    const auto result = runner.simulate(barRunWith(StrategyType::meanReversion), config, 5 * 60'000);
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->trades.size(), 1u);
    const auto& trade = result->trades[0];
    // The long call is bought at the ask 0.46 and the 505 sold at the bid 0.20, a debit of 0.26.
    // At the exit 0.60 less the 505's ask of 0.32 gives 0.28.
    EXPECT_DOUBLE_EQ(trade.entryPrice, 0.46 - 0.20);
    EXPECT_DOUBLE_EQ(trade.exitPrice, 0.60 - 0.32);
    ASSERT_EQ(trade.legs.size(), 2u);
    EXPECT_EQ(trade.legs[1].side, FillSide::sell);
    EXPECT_EQ(trade.legs[1].key, key(OptionRight::call, 505));

    // Without a higher strike among the candidates there is no short leg: the single call trades.
    auto callOnly = std::make_shared<InMemoryOptionQuotes>();
    callOnly->add(quote(key(OptionRight::call, 500), newYorkMs(9, 58), 0.44, 0.46, 0.45, 0.45));
    callOnly->add(quote(key(OptionRight::call, 500), newYorkMs(10, 29), 0.60, 0.62, 0.55, 0.61));
    const auto single = runnerOver(callOnly).simulate(barRunWith(StrategyType::meanReversion), config, 5 * 60'000);
    ASSERT_EQ(single->trades.size(), 1u);
    EXPECT_EQ(single->trades[0].legs, (std::vector<SpreadLeg>{{key(OptionRight::call, 500), FillSide::buy, 2}}));

    // When the short leg's latest quote at the exit has no price the spread falls back to the single call.
    auto partial = capturedChain();
    // This quote is 30 seconds newer than the priced one at 10:29 and takes its place as the
    // latest. Pricing does not go back to the older 0.30 / 0.32, so the short leg has no exit
    // price.
    partial->add(quote(key(OptionRight::call, 505), newYorkMs(10, 29, 30), std::nullopt, std::nullopt, 0.35));
    const auto fallback = runnerOver(partial).simulate(barRunWith(StrategyType::meanReversion), config, 5 * 60'000);
    ASSERT_EQ(fallback->trades.size(), 1u);
    EXPECT_EQ(fallback->trades[0].legs.size(), 1u);
    // Called directly, the spread pricing returns a successful result that holds no trade. The
    // outer result carries store errors and the inner optional says whether a trade could be
    // priced, so callers must check both.
    EXPECT_FALSE(runnerOver(partial)
                     .debitSpreadTrade(key(OptionRight::call, 500), key(OptionRight::call, 505), newYorkMs(10, 0),
                                       newYorkMs(10, 30), 1, OptionReason::timeStop)
                     ->has_value());
}

// The count is the budget divided by the value of one contract of 100 shares, rounded down and
// then raised to at least one. The in-memory store derives a missing mark when both sides are
// present, so the ask or the bid is used only when the other side is missing.
TEST(OptionsBacktestRunTests, SizingTakesTheMarkThenTheAskThenTheBidAndNeverLessThanOne) {
    // Starting equity 10000 at 1 % risk: a budget of 100 per trade.
    struct Case {
        std::optional<double> bid, ask, mark;
        std::int32_t contracts;
    };
    const Case cases[] = {
        {0.40, 0.50, 0.45, 2},          // 100 / 45 = 2.2
        {2.40, 2.60, 2.50, 1},          // 100 / 250 = 0.4, at least 1
        {0.30, 0.34, std::nullopt, 3},  // the derived mark 0.32: 3.1 (the ask alone gives 2)
        {std::nullopt, 0.30, std::nullopt, 3},
        {0.24, std::nullopt, std::nullopt, 4},
        {0.20, 0.30, 0.0, 1},           // a mark of 0 cannot size: 1, not the ask's 3
    };
    for (const auto& c : cases) {
        auto store = std::make_shared<InMemoryOptionQuotes>();
        store->add(quote(key(OptionRight::call, 500), newYorkMs(9, 58), c.bid, c.ask, 0.45, c.mark));
        // The same exit quote for each case, so that only the entry quote influences the contract
        // count.
        store->add(quote(key(OptionRight::call, 500), newYorkMs(10, 29), 1.0, 1.1, 0.45));
        const auto result = runnerOver(store).simulate(barRunWith(StrategyType::breakoutAcceptance), optionsConfig(),
                                                       5 * 60'000);
        ASSERT_TRUE(result.has_value());
        ASSERT_EQ(result->trades.size(), 1u);
        // A side that is missing prints as -1 in a failure message.
        EXPECT_EQ(result->trades[0].contracts, c.contracts) << c.bid.value_or(-1) << " " << c.ask.value_or(-1);
    }
}

TEST(OptionsBacktestRunTests, EachStrategyTypeChoosesWithItsOwnConstraints) {
    // The captured call expires 20240614, one day after the 10:00 entry.
    auto config = optionsConfig();
    // One whole day remains at the entry, so a minimum of 2 shuts out the captured expiry for
    // breakout trades while mean reversion keeps its minimum of 0.
    config.optionExpression.breakout.dteMin = 2;
    const auto runner = runnerOver(capturedChain());
    EXPECT_TRUE(runner.simulate(barRunWith(StrategyType::breakoutAcceptance), config, 5 * 60'000)->trades.empty());
    EXPECT_EQ(runner.simulate(barRunWith(StrategyType::meanReversion), config, 5 * 60'000)->trades.size(), 1u);
    // Start again from equal presets before restricting the other one; otherwise both would refuse
    // the contract and the swap would prove nothing.
    config = optionsConfig();
    config.optionExpression.meanReversion.dteMin = 2;
    EXPECT_EQ(runner.simulate(barRunWith(StrategyType::breakoutAcceptance), config, 5 * 60'000)->trades.size(), 1u);
    EXPECT_TRUE(runner.simulate(barRunWith(StrategyType::meanReversion), config, 5 * 60'000)->trades.empty());
}

// Having no usable quote is an ordinary outcome: the run succeeds and the bar trade simply has no
// option trade.
TEST(OptionsBacktestRunTests, BarTradesWithoutUsableQuotesAreLeftOut) {
    const auto runner = runnerOver(capturedChain());
    // Look back only one minute: the 09:58 captures are out of reach.
    EXPECT_TRUE(runner.simulate(barRunWith(StrategyType::breakoutAcceptance), optionsConfig(), 60'000)->trades.empty());
    // A short needs puts, and there are none.
    EXPECT_TRUE(runner.simulate(barRunWith(StrategyType::breakoutAcceptance, TradeSide::short_), optionsConfig(),
                                5 * 60'000)
                    ->trades.empty());
    // With no trades the metrics equal their default values, so no ratio such as the win rate is
    // divided by zero.
    const auto none = runner.simulate(BacktestRun{}, optionsConfig(), 60'000);
    EXPECT_EQ(none->metrics, OptionsBacktestMetricsB{});
    // The entry at 09:00 comes before the first capture at 09:58. A later quote must not be used
    // for it, so the result is successful but empty.
    EXPECT_FALSE(
        runner.singleLegTrade(key(OptionRight::call, 500), newYorkMs(9, 0), newYorkMs(10, 30), 1, OptionReason::timeStop)
            ->has_value());
}

// A failing source is kept apart from a missing quote: the run stops with the source's own error
// instead of dropping the trade and reporting a shorter list.
TEST(OptionsBacktestRunTests, QuoteSourceErrorsEndTheRunUnchanged) {
    auto store = capturedChain();
    store->setFailure(SQLiteDatabaseError::prepareFailed("latestQuote statement is nil"));
    const auto result = runnerOver(store).simulate(barRunWith(StrategyType::breakoutAcceptance), optionsConfig(),
                                                   5 * 60'000);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), SQLiteDatabaseError::prepareFailed("latestQuote statement is nil"));
}

TEST(OptionsBacktestRunTests, AFullRunBuildsBarsRunsTheEnginesAndPricesTheTrades) {
    auto underlying = std::make_shared<InMemoryUnderlyingQuotes>();
    // One quote a minute from 09:40 to 10:19, so each one-minute bar has a single sample and
    // carries that sample's time. The prices run from 500.00 to 500.39, far below the signal's
    // target of 600.
    for (int minute = 0; minute < 40; ++minute) {
        underlying->add(
            UnderlyingQuote{"SPY", newYorkMs(9, 40 + minute), 500.0 + minute * 0.01, {}, {}, 1000.0 * minute});
    }
    auto store = capturedChain();
    const auto runner = runnerOver(store);
    // The scripted long fires on the 09:59 bar (its timestamp is that bar's last quote); entry at 10:00.
    const auto signalTime = Clock::fromEpochMilliseconds(newYorkMs(9, 59));
    const BacktestRunner::Engines engines = {std::make_shared<ScriptedEngine>(std::map<Clock::Instant, TradeSignal>{
        {signalTime, scriptedSignal(signalTime, TradeSide::long_, StopModel::atrBased(100), {600})}})};
    std::size_t builderCalls = 0;
    const auto builder = [&](const std::string& symbol, Timeframe timeframe, const CandleSeries& candles,
                             const StrategyConfig&) {
        // The counter shows that the snapshots are built once for the whole series, not once per
        // bar.
        ++builderCalls;
        EXPECT_EQ(symbol, "SPY");
        EXPECT_EQ(timeframe, Timeframe::m1);
        auto series = seriesOf(std::vector<Candle>(candles.candles().begin(), candles.candles().end()));
        return series.snapshots;
    };
    auto config = optionsConfig();
    // With this count the time stop would fall at 10:30, eleven minutes after the last bar, so the
    // data runs out first.
    config.breakoutAcceptance.timeStopCandles = 29;
    const auto result = runner.run("SPY", Timeframe::m1, Clock::fromEpochMilliseconds(newYorkMs(9, 30)),
                                   Clock::fromEpochMilliseconds(newYorkMs(11, 0)), config, engines, *underlying, builder,
                                   5 * 60'000);
    ASSERT_TRUE(result.has_value()) << result.error().description();
    EXPECT_EQ(builderCalls, 1u);
    ASSERT_EQ(result->trades.size(), 1u);
    EXPECT_EQ(result->trades[0].entryTs, newYorkMs(10, 0));
    EXPECT_EQ(result->trades[0].entryPrice, 0.46);
    // The data ends at 10:19, before the time stop: the bar trade is still
    // open, and so is the option, valued at the last quote (the 09:58 bid).
    EXPECT_EQ(result->trades[0].exitReason, OptionReason::endOfData);
    // An open trade stays in the trade list with a valuation, but the closed-trade figures below
    // remain 0, including a win rate that has nothing to divide by.
    EXPECT_TRUE(result->trades[0].isOpen());
    EXPECT_EQ(result->trades[0].exitTs, newYorkMs(10, 19));
    EXPECT_EQ(result->metrics.totalTrades, 0);
    EXPECT_EQ(result->metrics.winRate, 0);
    EXPECT_EQ(result->metrics.totalPnL, 0);
    EXPECT_EQ(result->metrics.openTrades, 1);
    // The 09:58 quote is 21 minutes old at 10:19, well past the five-minute look-back. That window
    // limits the choice of contract at entry; the exit takes the latest quote up to its time,
    // however old.
    EXPECT_EQ(result->trades[0].exitPrice, 0.44);
    // A budget of 100 over a contract value of 45 gives two contracts, so the open loss is -0.02 ×
    // 2 × 100 = -4.
    EXPECT_NEAR(result->metrics.openPnL, (0.44 - 0.46) * result->trades[0].contracts * 100, 1e-9);
    EXPECT_TRUE(result->metrics.exitsByReason.contains(OptionReason::endOfData));

    // The underlying quotes are read before anything else can fail, so the empty time range and
    // the zero look-back of the next call do not matter to the error it returns.
    underlying->setFailure(SQLiteDatabaseError::stepFailed("database is locked"));
    EXPECT_EQ(runner.run("SPY", Timeframe::m1, {}, {}, config, engines, *underlying, builder, 0).error(),
              SQLiteDatabaseError::stepFailed("database is locked"));
}

// Each option trade leaves for its bar trade's reason; one still open at the
// data's end is open too, and stays out of every closed-trade figure.
TEST(OptionsBacktestRunTests, EachTradeCarriesItsBarTradesExitReason) {
    // Expiry is not in this table because it does not come from the bar trade; the option sets it
    // itself, as the next test shows.
    const std::pair<BarReason, OptionReason> cases[] = {{BarReason::targetHit, OptionReason::targetHit},
                                                        {BarReason::stopHit, OptionReason::stopHit},
                                                        {BarReason::timeStop, OptionReason::timeStop},
                                                        {BarReason::sessionClose, OptionReason::sessionClose},
                                                        {BarReason::endOfData, OptionReason::endOfData}};
    const auto runner = runnerOver(capturedChain());
    for (const auto& [bar, option] : cases) {
        SCOPED_TRACE(static_cast<int>(bar));
        const auto result =
            runner.simulate(barRunWith(StrategyType::breakoutAcceptance, TradeSide::long_, bar), optionsConfig(),
                            5 * 60'000);
        ASSERT_TRUE(result.has_value());
        ASSERT_EQ(result->trades.size(), 1u);
        EXPECT_EQ(result->trades[0].exitReason, option);
        EXPECT_EQ(result->trades[0].exitTs, newYorkMs(10, 30));
        // A +$28 winner, closed or open.
        EXPECT_NEAR(result->trades[0].pnl(), 28, 1e-9);
        // The same 28 has to appear either in the closed figures or in the open ones, never in
        // both.
        const bool open = option == OptionReason::endOfData;
        EXPECT_EQ(result->metrics.totalTrades, open ? 0 : 1);
        EXPECT_EQ(result->metrics.winRate, open ? 0 : 1);
        // A win with no loss gives an infinite profit factor, while no closed trade at all gives
        // 0.
        EXPECT_EQ(result->metrics.profitFactor, open ? 0 : std::numeric_limits<double>::infinity());
        EXPECT_NEAR(result->metrics.totalPnL, open ? 0 : 28, 1e-9);
        EXPECT_EQ(result->metrics.openTrades, open ? 1 : 0);
        EXPECT_NEAR(result->metrics.openPnL, open ? 28 : 0, 1e-9);
        // Unlike the other counts, this map includes the open trade under its end-of-data reason.
        EXPECT_EQ(result->metrics.exitsByReason, (std::map<OptionReason, std::int64_t>{{option, 1}}));
    }
}

// A same-day option cannot be held past the market's close on its expiry day:
// a bar trade still open then (an after-hours bar of the same session) leaves
// the option at 16:00, priced from the last quote before it; a bar trade that
// enters after that close trades no option.
TEST(OptionsBacktestRunTests, AnOptionLeavesAtItsExpiryAndIsNeverBoughtAfterIt) {
    // The option expires on the trade date itself. Its days to expiry are held at 0, which the
    // presets' minimum of 0 lets through.
    const auto sameDay = key(OptionRight::call, 500, 20240612);
    auto store = std::make_shared<InMemoryOptionQuotes>();
    store->add(quote(sameDay, newYorkMs(15, 28), 0.44, 0.46, 0.45, 0.45));
    store->add(quote(sameDay, newYorkMs(15, 59), 0.70, 0.72, 0.60, 0.71));
    // This quote would be the latest for an exit at 16:05 or 16:10, and it would also qualify for
    // the 16:03 entry: two minutes... its delta of 0.60 is on the edge of the range. Only the
    // expiry rule keeps it out of both.
    store->add(quote(sameDay, newYorkMs(16, 2), 0.05, 0.10, 0.60, 0.07));
    store->add(quote(sameDay, newYorkMs(16, 20), 0.01, 0.05, 0.55, 0.03));
    const auto runner = runnerOver(store);

    struct Case {
        const char* name;
        std::int64_t entryMs, exitMs;
        BarReason barReason;
        std::optional<OptionReason> reason; // nothing: no option trade
        std::int64_t optionExitMs;
        double exitPrice;
    };
    // The first case exits at the very time of a quote, which shows that a quote stamped at the
    // exit instant is usable. The two held past 16:00 get the same 0.70, not the 0.05 bid of
    // 16:02.
    const Case cases[] = {
        {"closed before the expiry", newYorkMs(15, 30), newYorkMs(15, 59), BarReason::timeStop,
         OptionReason::timeStop, newYorkMs(15, 59), 0.70},
        {"held past the close", newYorkMs(15, 30), newYorkMs(16, 10), BarReason::sessionClose,
         OptionReason::expiry, newYorkMs(16, 0), 0.70},
        {"open at the data's end after the close", newYorkMs(15, 30), newYorkMs(16, 5), BarReason::endOfData,
         OptionReason::expiry, newYorkMs(16, 0), 0.70},
        {"entered after the close", newYorkMs(16, 3), newYorkMs(16, 30), BarReason::timeStop, std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto barRun = barRunWith(StrategyType::breakoutAcceptance, TradeSide::long_, c.barReason);
        barRun.trades[0].entryTime = Clock::fromEpochMilliseconds(c.entryMs);
        barRun.trades[0].exitTime = Clock::fromEpochMilliseconds(c.exitMs);
        const auto result = runner.simulate(barRun, optionsConfig(), 5 * 60'000);
        ASSERT_TRUE(result.has_value());
        if (!c.reason) {
            EXPECT_TRUE(result->trades.empty());
            continue;
        }
        ASSERT_EQ(result->trades.size(), 1u);
        const auto& trade = result->trades[0];
        EXPECT_EQ(trade.exitReason, *c.reason);
        EXPECT_EQ(trade.exitTs, c.optionExitMs);
        EXPECT_DOUBLE_EQ(trade.exitPrice, c.exitPrice);
        // Holds for the end-of-data case too: the bar trade is still open at 16:05, but its option
        // already ended at 16:00 and counts as closed.
        EXPECT_FALSE(trade.isOpen());
        EXPECT_EQ(result->metrics.totalTrades, 1);
    }
    EXPECT_EQ(runner.expiryCloseMs(20240612), newYorkMs(16, 0));
    // A date that does not exist gives no closing time, unlike `daysToExpiry`, which turns it into
    // 0.
    EXPECT_FALSE(runner.expiryCloseMs(20241331).has_value());
}

// The bar back-test closes an intraday position with its session, so the
// option bought at 15:50 is sold at the session's last bar, the same day,
// and never carried into the next morning's quotes.
TEST(OptionsBacktestRunTests, AFullRunClosesTheOptionWithItsSession) {
    auto underlying = std::make_shared<InMemoryUnderlyingQuotes>();
    for (int minute = 45; minute < 60; ++minute) {
        underlying->add(UnderlyingQuote{"SPY", newYorkMs(15, minute), 500.0, {}, {}, 1000.0 * minute});
    }
    // The next session opens two points higher, so a position carried overnight would show up in
    // the exit time and price.
    for (int minute = 30; minute < 40; ++minute) {
        underlying->add(UnderlyingQuote{"SPY", newYorkMs(9, minute, 0, 1), 502.0, {}, {}, 1000.0 * minute});
    }
    auto store = std::make_shared<InMemoryOptionQuotes>();
    const auto call = key(OptionRight::call, 500);
    store->add(quote(call, newYorkMs(15, 48), 0.44, 0.46, 0.45, 0.45));
    store->add(quote(call, newYorkMs(15, 58), 0.50, 0.52, 0.50, 0.51));
    // The trap for a position held too long: an exit from this quote would sell at 1.50 instead of
    // 0.50. The contract itself runs to 2024-06-14, so expiry does not force the exit either.
    store->add(quote(call, newYorkMs(9, 35, 0, 1), 1.50, 1.52, 0.60, 1.51));
    const auto signalTime = Clock::fromEpochMilliseconds(newYorkMs(15, 49));
    const BacktestRunner::Engines engines = {std::make_shared<ScriptedEngine>(std::map<Clock::Instant, TradeSignal>{
        {signalTime, scriptedSignal(signalTime, TradeSide::long_, StopModel::atrBased(100), {600})}})};
    const auto builder = [](const std::string&, Timeframe, const CandleSeries& candles, const StrategyConfig&) {
        return seriesOf(std::vector<Candle>(candles.candles().begin(), candles.candles().end())).snapshots;
    };
    auto config = optionsConfig();
    // There are only 25 bars in the data, 15 on the first day and 10 on the next, so a stop after
    // 100 bars cannot be what ends the trade.
    config.breakoutAcceptance.timeStopCandles = 100;
    const auto result = runnerOver(store).run("SPY", Timeframe::m1, Clock::fromEpochMilliseconds(newYorkMs(15, 0)),
                                              Clock::fromEpochMilliseconds(newYorkMs(10, 0, 0, 1)), config, engines,
                                              *underlying, builder, 5 * 60'000);
    ASSERT_TRUE(result.has_value()) << result.error().description();
    ASSERT_EQ(result->trades.size(), 1u);
    const auto& trade = result->trades[0];
    EXPECT_EQ(trade.entryTs, newYorkMs(15, 50));
    // The last bar of the first session. The latest option quote by then is the one from 15:58,
    // whose bid is the 0.50 below.
    EXPECT_EQ(trade.exitTs, newYorkMs(15, 59));
    EXPECT_EQ(trade.exitReason, OptionReason::sessionClose);
    EXPECT_DOUBLE_EQ(trade.exitPrice, 0.50);
    EXPECT_EQ(result->metrics.totalTrades, 1);
    EXPECT_EQ(result->metrics.openTrades, 0);
}

// The trades here are built by hand, without a runner, so the figures depend on `compute` and the
// trade's own arithmetic alone.
TEST(OptionsBacktestRunTests, MetricsAndTradeValues) {
    const OptionsTradeB winner{0, 1, 1.20, 1.50, 3, {}, OptionReason::targetHit};
    // (1.50 - 1.20) × 3 contracts × 100 = 90. The loser below mirrors it: (1.05 - 1.50) × 2 × 100
    // = -90.
    EXPECT_NEAR(winner.pnl(), 90, 1e-9);
    EXPECT_TRUE(winner.isWin());
    const auto allWinners = OptionsBacktestMetricsB::compute(std::vector{winner, winner}, 1000);
    EXPECT_EQ(allWinners.winRate, 1);
    EXPECT_EQ(allWinners.profitFactor, std::numeric_limits<double>::infinity());
    const OptionsTradeB loser{0, 1, 1.50, 1.05, 2, {}, OptionReason::stopHit};
    const auto mixed = OptionsBacktestMetricsB::compute(std::vector{winner, loser}, 1000);
    EXPECT_NEAR(mixed.profitFactor, 1.0, 1e-9);
    // In list order equity goes from 1000 to 1090 and back to 1000, so the drawdown is the fall of
    // 90 from the peak, although the total is 0.
    EXPECT_NEAR(mixed.maxDrawdown, 90, 1e-9);
    EXPECT_NEAR(mixed.totalPnL, 0, 1e-9);

    // An open winner beside the loser: one closed trade, lost, and the
    // drawdown of closed equity only.
    auto open = winner;
    // The reason alone makes a trade open; its prices are unchanged, so it still shows a gain of
    // 90.
    open.exitReason = OptionReason::endOfData;
    const auto withOpen = OptionsBacktestMetricsB::compute(std::vector{loser, open}, 1000);
    EXPECT_EQ(withOpen.totalTrades, 1);
    EXPECT_EQ(withOpen.winRate, 0);
    // The closed trades contain no win, so the factor is 0. Counting the open winner would give 1
    // and a total of 0 instead of -90.
    EXPECT_EQ(withOpen.profitFactor, 0);
    EXPECT_NEAR(withOpen.totalPnL, -90, 1e-9);
    EXPECT_NEAR(withOpen.maxDrawdown, 90, 1e-9);
    EXPECT_EQ(withOpen.openTrades, 1);
    EXPECT_NEAR(withOpen.openPnL, 90, 1e-9);
    EXPECT_EQ(withOpen.exitsByReason,
              (std::map<OptionReason, std::int64_t>{{OptionReason::stopHit, 1}, {OptionReason::endOfData, 1}}));
}

} // namespace
