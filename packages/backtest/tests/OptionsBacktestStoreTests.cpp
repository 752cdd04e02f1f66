// The options back-test over a real capture database: underlying and option
// quotes are written through the capture store into a SQLite file in a
// temporary folder, and a full run reads them back, builds five-minute bars,
// runs a scripted engine over them and prices its trades from the stored
// quotes. Every fill, size and P&L figure below is worked out by hand.
//
// The session is Wednesday 2024-06-12 (New York at UTC-4). SPY is sampled
// every minute at hh:mm:30 from 09:30:30 to 10:59:30, so the five-minute bar
// b (09:30 + 5b) closes at its last sample 09:34:30 + 5b minutes. All samples
// of bar b are priced 500 + 0.25 b (the third one of each bar only as a bid and
// an ask around it, as the recorder stores a quote without a last trade).
//
// The engine fires three signals; each position leaves on its time stop two
// bars later, at the open of the bar after that (no slippage on the shares):
// - A: breakout long on bar 1; enters bar 2 (09:44:30) at 500.50, leaves
//   bar 5 (09:59:30).
// - B: mean-reversion short on bar 6; enters bar 7 (10:09:30) at 501.75,
//   leaves bar 10 (10:24:30). Debit spreads are on.
// - C: breakout long on bar 12; enters bar 13 (10:39:30). No option was
//   captured near it, so it has no option trade.
#include "BacktestFixtures.h"

#include "backtest/options/InMemoryQuoteStore.h"
#include "backtest/options/OptionsBacktestRunnerB.h"
#include "backtest/options/StoredQuoteSources.h"
#include "options-data/OptionsDataMigrations.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/UnderlyingQuoteStore.h"

#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace BacktestFixtures;
using namespace BacktestKit;
using OptionsDataKit::OptionContractKey;
using OptionsDataKit::OptionQuote;
using OptionsDataKit::OptionRight;
using OptionsDataKit::OptionsQuoteStore;
using OptionsDataKit::SQLiteDatabase;
using OptionsDataKit::SQLiteDatabaseError;
using OptionsDataKit::UnderlyingQuote;
using OptionsDataKit::UnderlyingQuoteStore;
using SignalKit::Timeframe;

constexpr std::int64_t expiry = 20240614;
constexpr std::int64_t lookbackMs = 2 * 60'000;

// Epoch milliseconds of a New York wall-clock time on 2024-06-12.
std::int64_t ny(int hour, int minute, int second = 0) {
    return Clock::toEpochMilliseconds(at((hour + 4) * 60 + minute) + std::chrono::seconds(second));
}

OptionContractKey contract(OptionRight right, std::int64_t strike) {
    return OptionContractKey{"SPY", expiry, right, strike * 1000};
}

// A captured quote as the recorder writes it: no mark of its own (the store
// derives it from bid and ask).
OptionQuote captured(OptionRight right, std::int64_t strike, std::int64_t ts, double bid, double ask, double delta) {
    OptionQuote quote;
    quote.key = contract(right, strike);
    quote.ts = ts;
    quote.bid = bid;
    quote.ask = ask;
    quote.delta = delta;
    quote.volume = 1200;
    quote.openInterest = 5400;
    quote.iv = 0.18;
    return quote;
}

std::vector<UnderlyingQuote> underlyingSession() {
    std::vector<UnderlyingQuote> quotes;
    for (int k = 0; k < 90; ++k) {
        const double price = 500.0 + 0.25 * (k / 5);
        UnderlyingQuote quote{"SPY", ny(9, 30 + k, 30), price, std::nullopt, std::nullopt, 1'000'000.0 + 1000.0 * k};
        if (k % 5 == 2) {
            quote.last.reset();
            quote.bid = price - 0.25;
            quote.ask = price + 0.25;
        }
        quotes.push_back(quote);
    }
    // Another symbol in the same file stays out of the run.
    quotes.push_back(UnderlyingQuote{"QQQ", ny(9, 44, 0), 440.0, {}, {}, {}});
    return quotes;
}

std::vector<OptionQuote> capturedChains() {
    std::vector<OptionQuote> quotes;
    // Before trade A: a capture out of its look-back window, then the chain at 09:44:00.
    quotes.push_back(captured(OptionRight::call, 500, ny(9, 42, 0), 1.00, 1.10, 0.50));
    quotes.push_back(captured(OptionRight::call, 495, ny(9, 44, 0), 5.60, 5.80, 0.78));
    quotes.push_back(captured(OptionRight::call, 500, ny(9, 44, 0), 2.40, 2.55, 0.52));
    quotes.push_back(captured(OptionRight::call, 502, ny(9, 44, 0), 1.20, 1.40, 0.42));
    quotes.push_back(captured(OptionRight::call, 505, ny(9, 44, 0), 0.40, 0.50, 0.25));
    quotes.push_back(captured(OptionRight::put, 500, ny(9, 44, 0), 1.90, 2.00, -0.48));
    // Trade A's exit, and a capture after it that must not be used.
    quotes.push_back(captured(OptionRight::call, 500, ny(9, 59, 0), 3.10, 3.20, 0.61));
    quotes.push_back(captured(OptionRight::call, 500, ny(10, 0, 0), 9.90, 10.00, 0.90));
    // Before trade B: the put chain at 10:08:00.
    quotes.push_back(captured(OptionRight::put, 497, ny(10, 8, 0), 0.30, 0.35, -0.20));
    quotes.push_back(captured(OptionRight::put, 500, ny(10, 8, 0), 0.90, 1.00, -0.40));
    quotes.push_back(captured(OptionRight::put, 502, ny(10, 8, 0), 1.80, 1.90, -0.55));
    quotes.push_back(captured(OptionRight::put, 505, ny(10, 8, 0), 3.80, 3.95, -0.80));
    // Trade B's exit.
    quotes.push_back(captured(OptionRight::put, 500, ny(10, 24, 0), 1.10, 1.20, -0.45));
    quotes.push_back(captured(OptionRight::put, 502, ny(10, 24, 0), 2.00, 2.10, -0.60));
    return quotes;
}

StrategyConfig sessionConfig() {
    auto config = backtestConfig();
    config.backtest.startingEquity = Coding::Decimal::fromInt64(25000);
    config.risk.maxRiskPctPerTrade = decimalLiteral("0.02");
    config.execution.slippageModel = SlippageModel::none();
    config.maxStrikeDistancePct = 0.02;
    config.breakoutAcceptance.timeStopCandles = 2;
    config.meanReversion.timeStopCandles = 2;
    config.optionExpression.breakout = SignalKit::OptionConstraintPreset{false, 0.35, 0.65, 0, 5};
    config.optionExpression.meanReversion = SignalKit::OptionConstraintPreset{true, 0.30, 0.70, 0, 5};
    config.optionExpression.useDebitSpreadsForMeanReversion = true;
    return config;
}

BacktestRunner::Engines scriptedEngines() {
    const auto barClose = [](int bar) { return Clock::fromEpochMilliseconds(ny(9, 34 + 5 * bar, 30)); };
    std::map<Clock::Instant, TradeSignal> script;
    script[barClose(1)] = scriptedSignal(barClose(1), TradeSide::long_, StopModel::atrBased(100), {600});
    script[barClose(6)] = scriptedSignal(barClose(6), TradeSide::short_, StopModel::atrBased(100), {400},
                                         StrategyType::meanReversion);
    script[barClose(12)] = scriptedSignal(barClose(12), TradeSide::long_, StopModel::atrBased(100), {600});
    return {std::make_shared<ScriptedEngine>(std::move(script))};
}

// The snapshots the caller supplies: one per candle, viewing the candles up to it.
std::vector<MarketStateSnapshot> buildSnapshots(const std::string&, Timeframe, const CandleSeries& candles,
                                                const StrategyConfig&) {
    return seriesOf(std::vector<Candle>(candles.candles().begin(), candles.candles().end())).snapshots;
}

class OptionsBacktestStoreTests : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        auto opened = OptionsDataKit::OptionsDataMigrations::openCaptureDatabase(
            folder.filePath("Data/marketdata.sqlite").toStdString());
        ASSERT_TRUE(opened.has_value()) << opened.error().description();
        database = *opened;
        optionsStore = std::make_shared<OptionsQuoteStore>(database);
        underlyingStore = std::make_shared<UnderlyingQuoteStore>(database);
        const auto underlying = underlyingSession();
        ASSERT_TRUE(underlyingStore->upsert(underlying).has_value());
        const auto chains = capturedChains();
        ASSERT_TRUE(optionsStore->upsert(chains).has_value());
    }

    QuoteResult<OptionsBacktestRunB> runSession(const OptionsBacktestRunnerB& runner) const {
        return runner.run("SPY", Timeframe::m5, Clock::fromEpochMilliseconds(ny(9, 30)),
                          Clock::fromEpochMilliseconds(ny(11, 0)), sessionConfig(), scriptedEngines(),
                          underlyingStore, buildSnapshots, lookbackMs);
    }

    Testing::TemporaryFolder folder;
    std::shared_ptr<SQLiteDatabase> database;
    std::shared_ptr<OptionsQuoteStore> optionsStore;
    std::shared_ptr<UnderlyingQuoteStore> underlyingStore;
};

TEST_F(OptionsBacktestStoreTests, AFullRunPricesTheBarTradesFromTheStoredQuotes) {
    const OptionsBacktestRunnerB runner(optionsStore, OptionsFillRules{20, false});
    const auto result = runSession(runner);
    ASSERT_TRUE(result.has_value()) << result.error().description();

    EXPECT_EQ(result->symbol, "SPY");
    EXPECT_EQ(result->startTs, ny(9, 34, 30));
    EXPECT_EQ(result->endTs, ny(10, 59, 30));
    EXPECT_EQ(result->startingEquity, 25000);
    // Trade C found no option quote in its look-back window.
    ASSERT_EQ(result->trades.size(), 2u);

    // A: of the calls captured at 09:44:00 (the 09:42:00 one is before the
    // look-back window), the 495 and the 505 fall outside the delta range; the
    // 500 (score 0.8329) beats the 502 (0.6643). Its stored mark, the derived
    // 2.475, sizes 25000 × 2 % / 247.5 = 2.02: two contracts. Bought at the
    // ask 2.55 + 20 bp = 2.5551, sold at the 09:59:00 bid 3.10 - 20 bp =
    // 3.0938 (the 10:00:00 capture comes after the exit).
    const auto& a = result->trades[0];
    EXPECT_EQ(a.entryTs, ny(9, 44, 30));
    EXPECT_EQ(a.exitTs, ny(9, 59, 30));
    EXPECT_DOUBLE_EQ(a.entryPrice, 2.5551);
    EXPECT_DOUBLE_EQ(a.exitPrice, 3.0938);
    EXPECT_EQ(a.contracts, 2);
    EXPECT_EQ(a.legs, (std::vector<SpreadLeg>{{contract(OptionRight::call, 500), FillSide::buy, 2}}));
    EXPECT_NEAR(a.pnl(), 107.74, 1e-9);
    EXPECT_EQ(a.exitReason, OptionsTradeB::ExitReason::timeStop);

    // B: puts at or above 501.75 (in the money) with |delta| in 0.30-0.70
    // leave the 502; the short leg is the next strike down, the 500 (which is
    // out of the money, and not filtered). Mark 1.85 sizes 500 / 185 = 2.7:
    // two contracts. Debit 1.90 × 1.002 - 0.90 × 0.998 = 1.0056; credit at
    // 10:24:00 2.00 × 0.998 - 1.20 × 1.002 = 0.7936.
    const auto& b = result->trades[1];
    EXPECT_EQ(b.entryTs, ny(10, 9, 30));
    EXPECT_EQ(b.exitTs, ny(10, 24, 30));
    EXPECT_NEAR(b.entryPrice, 1.0056, 1e-12);
    EXPECT_NEAR(b.exitPrice, 0.7936, 1e-12);
    EXPECT_EQ(b.contracts, 2);
    EXPECT_EQ(b.legs, (std::vector<SpreadLeg>{{contract(OptionRight::put, 502), FillSide::buy, 2},
                                              {contract(OptionRight::put, 500), FillSide::sell, 2}}));
    EXPECT_NEAR(b.pnl(), -42.40, 1e-9);
    EXPECT_EQ(b.exitReason, OptionsTradeB::ExitReason::timeStop);

    EXPECT_EQ(result->metrics.totalTrades, 2);
    EXPECT_EQ(result->metrics.winRate, 0.5);
    EXPECT_NEAR(result->metrics.profitFactor, 107.74 / 42.40, 1e-9);
    EXPECT_NEAR(result->metrics.maxDrawdown, 42.40, 1e-9);
    EXPECT_NEAR(result->metrics.totalPnL, 65.34, 1e-9);
}

TEST_F(OptionsBacktestStoreTests, TheBarRunUnderneathSeesTheStoredSessionAsBars) {
    // The same bars, read straight from the store: eighteen five-minute bars,
    // each closing at its last sample, the bid-ask-only samples priced at
    // their midpoint, volumes from the running day total.
    const auto stored = underlyingStore->quotes("SPY", ny(9, 30), ny(11, 0));
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->size(), 90u);
    const OptionsBacktestRunnerB runner(optionsStore, OptionsFillRules{});
    const auto candles = runner.buildCandles(*stored, Timeframe::m5);
    ASSERT_EQ(candles.size(), 18u);
    for (std::size_t b = 0; b < candles.size(); ++b) {
        const double price = 500.0 + 0.25 * static_cast<double>(b);
        EXPECT_EQ(candles[b].timestamp, Clock::fromEpochMilliseconds(ny(9, 34 + 5 * static_cast<int>(b), 30)));
        EXPECT_EQ(candles[b].open, price);
        EXPECT_EQ(candles[b].high, price);
        EXPECT_EQ(candles[b].low, price);
        EXPECT_EQ(candles[b].volume, 4000);
    }

    auto series = seriesOf(candles);
    series.timeframe = Timeframe::m5;
    const auto barRun = BacktestRunner(scriptedEngines()).run(series, sessionConfig());
    ASSERT_EQ(barRun.trades.size(), 3u);
    EXPECT_EQ(barRun.trades[0].entryPrice, 500.50);
    EXPECT_EQ(barRun.trades[1].entryPrice, 501.75);
    EXPECT_EQ(barRun.trades[2].entryTime, Clock::fromEpochMilliseconds(ny(10, 39, 30)));

    // Simulating that bar run gives what the full run gave.
    const auto simulated = runner.simulate(barRun, sessionConfig(), lookbackMs);
    const auto full = runSession(runner);
    ASSERT_TRUE(simulated.has_value());
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(*simulated, *full);
}

TEST_F(OptionsBacktestStoreTests, QuotesHeldInMemoryPriceTheSameAsTheCaptureDatabase) {
    // The in-memory source keeps the store's rules, the derived mark among
    // them, so trade A sizes from the mark 2.475 (two contracts) there too,
    // not from the ask 2.55 (which would give 500 / 255 = 1.96: one).
    auto inMemory = std::make_shared<InMemoryOptionQuotes>();
    for (const auto& quote : capturedChains()) {
        inMemory->add(quote);
    }
    const auto stored = runSession(OptionsBacktestRunnerB(optionsStore, OptionsFillRules{20, false}));
    const auto held = runSession(OptionsBacktestRunnerB(inMemory, OptionsFillRules{20, false}));
    ASSERT_TRUE(stored.has_value());
    ASSERT_TRUE(held.has_value());
    ASSERT_FALSE(held->trades.empty());
    EXPECT_EQ(held->trades[0].contracts, 2);
    EXPECT_EQ(*held, *stored);
}

TEST_F(OptionsBacktestStoreTests, StoreErrorsEndTheRunUnchanged) {
    const OptionsBacktestRunnerB runner(optionsStore, OptionsFillRules{});
    database->close();
    const auto result = runSession(runner);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), SQLiteDatabaseError::notOpen());
    EXPECT_EQ(result.error().description(), "SQLite execute failed: Database not open");

    // The option store's own failure, after the bars were read elsewhere.
    BacktestRun barRun;
    barRun.symbol = "SPY";
    BacktestTrade trade;
    trade.entryTime = Clock::fromEpochMilliseconds(ny(9, 44, 30));
    trade.exitTime = Clock::fromEpochMilliseconds(ny(9, 59, 30));
    trade.entryPrice = 500.5;
    barRun.trades.push_back(trade);
    const auto simulated = runner.simulate(barRun, sessionConfig(), lookbackMs);
    ASSERT_FALSE(simulated.has_value());
    EXPECT_EQ(simulated.error(), SQLiteDatabaseError::notOpen());
}

} // namespace
