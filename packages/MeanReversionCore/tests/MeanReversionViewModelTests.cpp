// The mean-reversion state holder with a fake market-data source and a fake
// quote stream: loading and its failures, a new symbol starting afresh,
// configuration edits, back-tests and walk-forward runs on fresh history,
// overlapping operations, streamed quotes updating today's value, and option
// suggestions.
#include "KitFixtures.h"

#include "MeanReversionCore/backtest/BacktestEngine.h"
#include "MeanReversionCore/indicators/Closes.h"
#include "MeanReversionCore/indicators/RSI.h"
#include "MeanReversionCore/testing/FakeMarketDataSource.h"
#include "MeanReversionCore/testing/FakeStreamingService.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "platform/Coding/CivilTime.h"
#include "platform/Concurrency/WaitFor.h"
#include "testing/WaitUntil.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace MeanReversionCore;
using KitFixtures::candlesFromCloses;
using Configuration = MeanReversionIndex::Configuration;
using Signal = MeanReversionIndex::Signal;
using Kind = SchwabAPIError::Kind;
namespace Fakes = MeanReversionCore::Testing;

// Daily closes on a wave, then a slide over the last days, so the last bar
// sits below its mean (a buy-side signal). Like the broker's daily bars they
// are stamped at the start of their New York day (05:00 UTC).
std::vector<Candle> slidingCandles(std::size_t count, double lastDrop = 8) {
    std::vector<double> closes;
    for (std::size_t i = 0; i < count; ++i) {
        closes.push_back(100 + 4 * std::sin(static_cast<double>(i) * 0.3));
    }
    for (std::size_t k = 0; k < 5 && k < count; ++k) {
        closes[count - 1 - k] -= lastDrop * static_cast<double>(5 - k) / 5;
    }
    auto candles = candlesFromCloses(closes);
    for (auto& candle : candles) {
        candle.datetime += 5 * 3'600'000;
    }
    return candles;
}

// Daily candles over whole calendar years, for walk-forward runs.
std::vector<Candle> yearsOfCandles(std::int64_t firstYear, std::int64_t lastYear) {
    std::vector<Candle> candles;
    const auto start = Coding::CivilTime{firstYear, 1, 1}.toInstant().value();
    const auto end = Coding::CivilTime{lastYear + 1, 1, 1}.toInstant().value();
    int i = 0;
    for (auto at = start; at < end; at += std::chrono::days(1), ++i) {
        const double close = 100 + 6 * std::sin(i * 0.23) + 2 * std::sin(i * 1.7);
        candles.push_back(Candle::make(Clock::toEpochMilliseconds(at), close, close + 1, close - 1, close, 1000));
    }
    return candles;
}

MarketDataResult<CandleList> listOf(const std::string& symbol, std::vector<Candle> candles) {
    return CandleList::make(symbol, std::move(candles));
}

MarketDataResult<CandleList> failing(Kind kind) {
    return tl::unexpected<MarketDataError>(SchwabAPIError::of(kind));
}

StreamingQuote quoteAt(Clock::Instant at, double price) {
    StreamingQuote quote;
    quote.symbol = "SPY";
    quote.timestamp = at;
    quote.lastPrice = price;
    quote.bidPrice = price - 0.01;
    quote.askPrice = price + 0.01;
    return quote;
}

class MeanReversionViewModelTests : public testing::Test {
protected:
    MeanReversionViewModelTests() { source->histories["SPY"] = listOf("SPY", slidingCandles(120)); }

    std::unique_ptr<MeanReversionViewModel> make(Configuration config = Configuration::defaultPreset(),
                                                 bool withStreaming = true) {
        return std::make_unique<MeanReversionViewModel>(source, withStreaming ? streaming : nullptr, config,
                                                        TimeContext{Calendar::utc(), &clock});
    }

    bool settled(const MeanReversionViewModel& model) {
        return ::Testing::waitUntil([&] { return !model.isLoading(); });
    }

    // The day after the fixture's last candle (day 119), at 15:00 UTC.
    Clock::Instant nextSession() const { return KitFixtures::day(120) + std::chrono::hours(15); }

    Clock::ManualClock clock{KitFixtures::day(120)};
    std::shared_ptr<Fakes::FakeMarketDataSource> source = std::make_shared<Fakes::FakeMarketDataSource>();
    std::shared_ptr<Fakes::FakeStreamingService> streaming = std::make_shared<Fakes::FakeStreamingService>();
};

TEST_F(MeanReversionViewModelTests, StartsEmpty) {
    const auto model = make(Configuration::sensitivePreset());
    EXPECT_EQ(model->symbol(), "SPY");
    EXPECT_EQ(model->currentSignal(), Signal::neutral);
    EXPECT_FALSE(model->currentMRI());
    EXPECT_TRUE(model->mriHistory().empty());
    EXPECT_TRUE(model->walkForwardResults().empty());
    EXPECT_FALSE(model->backtestResults());
    EXPECT_FALSE(model->isStreaming());
    EXPECT_FALSE(model->isLoading());
    EXPECT_FALSE(model->error());
    EXPECT_EQ(model->mriConfig(), Configuration::sensitivePreset());
    EXPECT_EQ(model->backtestConfig(), BacktestConfiguration::defaultPreset());
}

TEST_F(MeanReversionViewModelTests, LoadComputesTheIndexAndSignal) {
    const auto model = make();
    QSignalSpy loading(model.get(), &MeanReversionViewModel::isLoadingChanged);
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    EXPECT_EQ(loading.count(), 2);

    const auto expected = MeanReversionIndex().calculate(slidingCandles(120));
    ASSERT_EQ(model->mriHistory().size(), 120u - 43u);
    ASSERT_TRUE(model->currentMRI());
    EXPECT_EQ(model->currentMRI()->timestamp, expected.back().timestamp);
    EXPECT_DOUBLE_EQ(model->currentMRI()->mean, expected.back().mean);
    EXPECT_EQ(model->currentSignal(), MeanReversionIndex::signal(expected.back()));
    EXPECT_TRUE(MeanReversionIndex::isBuy(model->currentSignal()));
    EXPECT_EQ(model->cachedCandles().size(), 120u);
    EXPECT_FALSE(model->error());

    ASSERT_EQ(source->historyRequests.size(), 1u);
    const auto& [symbol, params] = source->historyRequests.front();
    EXPECT_EQ(symbol, "SPY");
    EXPECT_EQ(params, PriceHistoryParams::dailyForYears(5, TimeContext{Calendar::utc(), &clock}));
}

TEST_F(MeanReversionViewModelTests, AFailedLoadKeepsWhatWasLoaded) {
    const auto model = make();
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    const auto signal = model->currentSignal();
    const auto current = model->currentMRI()->id;

    source->histories["SPY"] = failing(Kind::rateLimited);
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    EXPECT_EQ(model->error(), "Rate limit exceeded");
    EXPECT_EQ(model->errorText(), "Rate limit exceeded");
    EXPECT_EQ(model->mriHistory().size(), 120u - 43u);
    EXPECT_EQ(model->currentMRI()->id, current);
    EXPECT_EQ(model->currentSignal(), signal);
    EXPECT_EQ(model->cachedCandles().size(), 120u);

    // The next operation clears the error.
    source->histories["SPY"] = listOf("SPY", slidingCandles(120));
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    EXPECT_FALSE(model->error());
}

TEST_F(MeanReversionViewModelTests, ANewSymbolStartsAfresh) {
    const auto model = make();
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    ASSERT_TRUE(model->currentMRI());

    model->loadData("NOPE", 5);
    ASSERT_TRUE(settled(*model));
    EXPECT_EQ(model->symbol(), "NOPE");
    EXPECT_EQ(model->error(), "Resource not found");
    EXPECT_TRUE(model->mriHistory().empty());
    EXPECT_FALSE(model->currentMRI());
    EXPECT_EQ(model->currentSignal(), Signal::neutral);
    EXPECT_TRUE(model->cachedCandles().empty());
    // A quote now has no history to work from.
    model->handleStreamingQuote(quoteAt(nextSession(), 90));
    EXPECT_FALSE(model->currentMRI());
    EXPECT_FALSE(model->lastStreamUpdate());
}

TEST_F(MeanReversionViewModelTests, TooFewCandlesGiveNoIndexButKeepTheSignal) {
    const auto model = make();
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    const auto signal = model->currentSignal();
    source->histories["SPY"] = listOf("SPY", slidingCandles(30));
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    EXPECT_TRUE(model->mriHistory().empty());
    EXPECT_FALSE(model->currentMRI());
    EXPECT_EQ(model->currentSignal(), signal);
    EXPECT_EQ(model->cachedCandles().size(), 30u);

    // One candle is too few for a live value: the quote only marks the update.
    source->histories["SPY"] = listOf("SPY", slidingCandles(1));
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    model->handleStreamingQuote(quoteAt(nextSession(), 97));
    EXPECT_FALSE(model->currentMRI());
    EXPECT_EQ(model->lastStreamUpdate(), clock.now());
}

TEST_F(MeanReversionViewModelTests, ALaterLoadReplacesAnEarlierOne) {
    const auto model = make();
    source->holdAnswers = true;
    model->loadData("SPY", 5);
    source->histories["SPY"] = listOf("SPY", slidingCandles(100));
    model->loadData("SPY", 3);
    EXPECT_TRUE(model->isLoading());
    source->releaseOne();
    ASSERT_TRUE(settled(*model));
    EXPECT_EQ(model->cachedCandles().size(), 100u);
    EXPECT_FALSE(model->error());

    // Picking another symbol drops a load still running for the previous one.
    model->loadData("SPY", 5);
    model->setSymbol("QQQ");
    EXPECT_FALSE(model->isLoading());
    source->releaseOne();
    QCoreApplication::processEvents();
    EXPECT_TRUE(model->cachedCandles().empty());
    EXPECT_FALSE(model->currentMRI());
}

TEST_F(MeanReversionViewModelTests, ConfigurationEditsRecomputeAndReachTheBacktest) {
    const auto model = make();
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    QSignalSpy history(model.get(), &MeanReversionViewModel::mriHistoryChanged);
    model->setMriConfig(Configuration::sensitivePreset());
    EXPECT_EQ(history.count(), 1);
    // The sensitive preset warms up in 22 bars.
    EXPECT_EQ(model->mriHistory().size(), 120u - 22u);
    EXPECT_DOUBLE_EQ(model->currentMRI()->mean,
                     MeanReversionIndex(Configuration::sensitivePreset()).calculate(slidingCandles(120)).back().mean);

    auto config = BacktestConfiguration::aggressivePreset();
    model->setBacktestConfig(config);
    model->runBacktest(3);
    ASSERT_TRUE(settled(*model));
    ASSERT_TRUE(model->backtestResults());
    EXPECT_EQ(model->backtestResults()->mriConfiguration, Configuration::sensitivePreset());
    EXPECT_EQ(model->backtestResults()->configuration, config);

    model->updateMRIConfig(Configuration::conservativePreset());
    EXPECT_EQ(model->mriConfig(), Configuration::conservativePreset());
    EXPECT_EQ(model->mriHistory().size(), 120u - 68u);
}

TEST_F(MeanReversionViewModelTests, BacktestRunsOnFreshHistoryOnly) {
    const auto model = make();
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    const auto fresh = slidingCandles(400, 0);
    source->histories["SPY"] = listOf("SPY", fresh);
    model->runBacktest(3);
    EXPECT_TRUE(model->isLoading());
    ASSERT_TRUE(settled(*model));
    ASSERT_TRUE(model->backtestResults());

    const auto direct = BacktestEngine({}, BacktestConfiguration::defaultPreset(), TimeContext{Calendar::utc(), &clock})
                            .run(fresh, "SPY");
    EXPECT_EQ(*model->backtestResults(), direct);
    EXPECT_DOUBLE_EQ(model->backtestResults()->metrics.finalEquity, direct.metrics.finalEquity);
    EXPECT_EQ(model->cachedCandles().size(), 120u);
    EXPECT_EQ(model->mriHistory().size(), 120u - 43u);
    EXPECT_EQ(source->historyRequests.back().second,
              PriceHistoryParams::dailyForYears(3, TimeContext{Calendar::utc(), &clock}));

    source->histories["SPY"] = failing(Kind::forbidden);
    model->runBacktest(3);
    ASSERT_TRUE(settled(*model));
    EXPECT_EQ(model->error(), "Access forbidden");
    EXPECT_EQ(*model->backtestResults(), direct);
}

TEST_F(MeanReversionViewModelTests, WalkForwardUsesThreeYearWindowsSteppingOne) {
    const auto model = make(Configuration::sensitivePreset());
    source->histories["SPY"] = listOf("SPY", yearsOfCandles(2015, 2020));
    model->runWalkForward(10);
    ASSERT_TRUE(settled(*model));
    std::vector<std::string> periods;
    for (const auto& window : model->walkForwardResults()) {
        periods.push_back(window.period);
    }
    EXPECT_EQ(periods, (std::vector<std::string>{"2015-2017", "2016-2018", "2017-2019"}));
    EXPECT_TRUE(model->walkForwardResults()[1].isInSample);
    EXPECT_FALSE(model->walkForwardResults()[2].isInSample);

    // A failed load ends the run with its error and keeps the earlier windows.
    source->histories["SPY"] = failing(Kind::forbidden);
    model->runWalkForward(10);
    ASSERT_TRUE(settled(*model));
    EXPECT_EQ(model->error(), "Access forbidden");
    EXPECT_EQ(model->walkForwardResults().size(), 3u);
}

TEST_F(MeanReversionViewModelTests, LoadingLastsWhileAnyOperationRuns) {
    const auto model = make();
    source->holdAnswers = true;
    model->loadData("SPY", 5);
    model->runBacktest(5);
    source->releaseOne(); // the load's answer
    QCoreApplication::processEvents();
    EXPECT_FALSE(model->mriHistory().empty());
    EXPECT_TRUE(model->isLoading());
    source->releaseOne(); // the back-test's history
    ASSERT_TRUE(settled(*model));
    EXPECT_TRUE(model->backtestResults());
}

TEST_F(MeanReversionViewModelTests, StreamingNeedsAService) {
    const auto model = make(Configuration::defaultPreset(), false);
    model->startStreaming();
    EXPECT_EQ(model->error(), "Streaming service not configured");
    EXPECT_FALSE(model->isStreaming());
    model->stopStreaming();
    EXPECT_FALSE(model->isStreaming());
}

TEST_F(MeanReversionViewModelTests, QuotesBeforeAnyLoadChangeNothing) {
    const auto model = make();
    model->startStreaming();
    ASSERT_EQ(streaming->requests, (std::vector<std::vector<std::string>>{{"SPY"}}));
    streaming->push(quoteAt(nextSession(), 95));
    QCoreApplication::processEvents();
    EXPECT_FALSE(model->currentMRI());
    EXPECT_FALSE(model->lastStreamUpdate());
}

TEST_F(MeanReversionViewModelTests, QuotesUpdateTodayFromTheDailyAverages) {
    const auto model = make();
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    const auto lastDay = model->mriHistory().back();
    model->startStreaming();
    EXPECT_TRUE(model->isStreaming());

    clock.set(nextSession());
    streaming->push(quoteAt(nextSession(), 97));
    QCoreApplication::processEvents();
    ASSERT_TRUE(model->currentMRI());
    const EMA ema{20};
    EXPECT_DOUBLE_EQ(model->currentMRI()->mean, ema.next(97, lastDay.mean));
    EXPECT_DOUBLE_EQ(model->currentMRI()->atr, lastDay.atr);
    EXPECT_EQ(model->currentMRI()->close, 97);
    EXPECT_EQ(model->lastStreamUpdate(), nextSession());
    EXPECT_EQ(model->currentSignal(), MeanReversionIndex::signal(*model->currentMRI()));

    // A second quote of the same session does not step from the first one.
    streaming->push(quoteAt(nextSession() + std::chrono::minutes(1), 99));
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(model->currentMRI()->mean, ema.next(99, lastDay.mean));
    // The history is not extended by quotes.
    EXPECT_EQ(model->mriHistory().back().id, lastDay.id);
}

TEST_F(MeanReversionViewModelTests, AQuoteInTheLastCandlesSessionReplacesIt) {
    const auto model = make();
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    const auto& history = model->mriHistory();
    const auto dayBefore = history[history.size() - 2];
    // 14:00 UTC on the last candle's day is in its New York session.
    model->handleStreamingQuote(quoteAt(KitFixtures::day(119) + std::chrono::hours(14), 93));
    ASSERT_TRUE(model->currentMRI());
    EXPECT_DOUBLE_EQ(model->currentMRI()->mean, EMA{20}.next(93, dayBefore.mean));
    EXPECT_DOUBLE_EQ(model->currentMRI()->atr, dayBefore.atr);
}

TEST_F(MeanReversionViewModelTests, TheLiveIndexReadsTheLastHundredSessions) {
    source->histories["SPY"] = listOf("SPY", slidingCandles(250));
    const auto model = make();
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    model->handleStreamingQuote(quoteAt(KitFixtures::day(250) + std::chrono::hours(15), 96));
    ASSERT_TRUE(model->currentMRI());
    const auto candles = slidingCandles(250);
    auto window = closes(std::span<const Candle>(candles).subspan(150));
    window.push_back(96);
    EXPECT_DOUBLE_EQ(model->currentMRI()->rsi, RSI{14}.calculate(std::span<const double>(window)).back());
}

TEST_F(MeanReversionViewModelTests, TheLiveIndexFollowsTheEditedConfiguration) {
    const auto model = make();
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    model->setMriConfig(Configuration::sensitivePreset());
    model->handleStreamingQuote(quoteAt(nextSession(), 97));
    const auto sensitive = MeanReversionIndex(Configuration::sensitivePreset()).calculate(slidingCandles(120));
    EXPECT_DOUBLE_EQ(model->currentMRI()->mean, EMA{10}.next(97, sensitive.back().mean));
    EXPECT_DOUBLE_EQ(model->currentMRI()->atr, sensitive.back().atr);
}

TEST_F(MeanReversionViewModelTests, StreamsAreReplacedAndStopped) {
    const auto model = make();
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    model->startStreaming();
    model->startStreaming();
    ASSERT_EQ(streaming->streams.size(), 2u);
    // The first stream's consumer is gone.
    streaming->streams[0]->push(quoteAt(nextSession(), 97));
    QCoreApplication::processEvents();
    EXPECT_FALSE(model->lastStreamUpdate());

    // A new symbol restarts the stream for it.
    source->histories["QQQ"] = listOf("QQQ", slidingCandles(120));
    model->loadData("QQQ", 5);
    ASSERT_TRUE(settled(*model));
    ASSERT_EQ(streaming->requests.back(), std::vector<std::string>{"QQQ"});
    streaming->streams[1]->push(quoteAt(nextSession(), 97));
    QCoreApplication::processEvents();
    EXPECT_FALSE(model->lastStreamUpdate());
    streaming->push(quoteAt(nextSession(), 97));
    QCoreApplication::processEvents();
    EXPECT_TRUE(model->lastStreamUpdate());

    model->stopStreaming();
    EXPECT_FALSE(model->isStreaming());
    const auto before = *model->lastStreamUpdate();
    clock.advance(std::chrono::minutes(5));
    streaming->push(quoteAt(nextSession(), 98));
    QCoreApplication::processEvents();
    EXPECT_EQ(model->lastStreamUpdate(), before);
}

TEST_F(MeanReversionViewModelTests, AStreamThatEndsIsNoLongerStreaming) {
    const auto model = make();
    model->startStreaming();
    EXPECT_TRUE(model->isStreaming());
    streaming->streams.back()->finish();
    QCoreApplication::processEvents();
    EXPECT_FALSE(model->isStreaming());
}

TEST_F(MeanReversionViewModelTests, OptionSuggestionsForTheCurrentSignal) {
    const auto model = make();
    using Reason = NoRecommendationReason;
    const auto none = Concurrency::waitFor(model->loadOptionRecommendations());
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->list.empty());
    EXPECT_EQ(none->emptyBecause, Reason::noReading);
    EXPECT_TRUE(source->chainRequests.empty());

    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    ASSERT_TRUE(MeanReversionIndex::isBuy(model->currentSignal()));
    OptionChainResponse chain;
    chain.callExpDateMap = ExpirationDateMap{};
    OptionContractResponse call;
    call.symbol = "SPY 240216C450";
    call.delta = 0.4;
    call.daysToExpiration = 30;
    call.bid = 1;
    call.ask = 1.05;
    OptionChainResponse unfit = chain;
    (*chain.callExpDateMap)["2024-02-16:30"]["450.0"].push_back(call);
    call.delta = 0.9; // deep in the money: no suggestion
    (*unfit.callExpDateMap)["2024-02-16:30"]["450.0"].push_back(call);
    source->chain = unfit;
    const auto unqualified = Concurrency::waitFor(model->loadOptionRecommendations());
    ASSERT_TRUE(unqualified);
    EXPECT_TRUE(unqualified->list.empty());
    EXPECT_EQ(unqualified->emptyBecause, Reason::noneQualify);
    source->chainRequests.clear();
    source->chain = chain;

    const auto suggestions = Concurrency::waitFor(model->loadOptionRecommendations());
    ASSERT_TRUE(suggestions);
    ASSERT_EQ(suggestions->list.size(), 1u);
    EXPECT_EQ(suggestions->emptyBecause, std::nullopt);
    EXPECT_EQ(suggestions->list[0].symbol, "SPY 240216C450");
    EXPECT_EQ(suggestions->list[0].signal, model->currentSignal());
    ASSERT_EQ(source->chainRequests.size(), 1u);
    const auto& [symbol, params] = source->chainRequests.front();
    EXPECT_EQ(symbol, "SPY");
    EXPECT_EQ(params.contractType, OptionChainParams::ContractType::call);
    EXPECT_EQ(params.strikeCount, 10);
    EXPECT_TRUE(params.includeUnderlyingQuote);
    EXPECT_FALSE(params.fromDate || params.toDate || params.strikePrice);

    source->chain = tl::unexpected<MarketDataError>(SchwabAPIError::serverError(502));
    const auto failed = Concurrency::waitFor(model->loadOptionRecommendations());
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->list.empty());
    EXPECT_EQ(failed->emptyBecause, Reason::chainFailed);
    EXPECT_EQ(failed->failure, "Server error: 502");
    EXPECT_EQ(model->error(), "Server error: 502");
    EXPECT_FALSE(model->isLoading());
}

TEST_F(MeanReversionViewModelTests, ASellSignalAsksForPuts) {
    source->histories["SPY"] = listOf("SPY", slidingCandles(120, -8));
    const auto model = make();
    model->loadData("SPY", 5);
    ASSERT_TRUE(settled(*model));
    ASSERT_TRUE(MeanReversionIndex::isSell(model->currentSignal()));
    Concurrency::waitFor(model->loadOptionRecommendations());
    ASSERT_EQ(source->chainRequests.size(), 1u);
    EXPECT_EQ(source->chainRequests.front().second.contractType, OptionChainParams::ContractType::put);
}

TEST_F(MeanReversionViewModelTests, DestroyingTheHolderMidOperationIsSafe) {
    source->holdAnswers = true;
    auto model = make();
    model->loadData("SPY", 5);
    model->runBacktest(5);
    model->startStreaming();
    EXPECT_EQ(source->historyRequests.size(), 2u);
    model.reset();
    // Its held requests were given up and its stream has no reader any more.
    EXPECT_EQ(source->releaseOne(), Concurrency::PushResult::Buffered);
    EXPECT_EQ(streaming->push(quoteAt(nextSession(), 97)), Concurrency::PushResult::Buffered);
    QCoreApplication::processEvents();
}

} // namespace
