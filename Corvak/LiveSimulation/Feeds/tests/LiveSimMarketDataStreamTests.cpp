// The live stream against the fake broker: the REST bars come from its price
// history, the quote from its streamer through the real streaming client, and
// the polling runs on the manual clock. Cadence of the fetches, the quote in
// the current bar, ticks of other symbols, failed and empty fetches, the
// de-duplication of snapshots and the ways a stream ends; then the bar
// arithmetic on its own.
#include "Corvak/LiveSimulation/Feeds/LiveSimMarketDataStream.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"
#include "Corvak/Schwab/tests/SchwabTestSupport.h"

#include "LiveSimKit/service/LiveSimService.h"
#include "LiveSimKit/store/InMemorySessionStore.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "MeanReversionCore/testing/FakeTokenProvider.h"

#include <QNetworkAccessManager>

namespace {

using namespace SchwabTesting;
using Corvak::LiveSimMarketDataStream;
using Json = Coding::Json;
using SignalKit::Candle;
using SignalKit::Timeframe;
using Snapshot = SignalKit::MarketStateSnapshot;

const auto newYork = SignalKit::MarketTimeZone::newYork();

Candle bar(const char* time, double open, double high, double low, double close, double volume = 1000) {
    Candle candle;
    candle.timestamp = iso(time);
    candle.open = open;
    candle.high = high;
    candle.low = low;
    candle.close = close;
    candle.volume = volume;
    return candle;
}

// One snapshot per candle holding the last 50 candles and the close as VWAP;
// it notes every call and the account equity of the configuration it got.
class RecordingBuilder final : public LiveSimKit::SnapshotBuilder {
public:
    std::vector<Snapshot> buildSnapshot(const std::string& symbol, Timeframe timeframe, std::vector<Candle> candles,
                                        const SignalKit::StrategyConfig& config) const override {
        ++calls;
        lastEquity = config.risk.accountEquity;
        const SignalKit::CandleSeries series(std::move(candles));
        std::vector<Snapshot> snapshots;
        for (std::size_t i = 0; i < series.size(); ++i) {
            Snapshot snapshot;
            snapshot.symbol = symbol;
            snapshot.timeframe = timeframe;
            snapshot.timestamp = series[i].timestamp;
            snapshot.candleSeries = series.slice(i >= 49 ? i - 49 : 0, i + 1);
            snapshot.vwap = series[i].close;
            snapshots.push_back(std::move(snapshot));
        }
        return snapshots;
    }

    mutable int calls = 0;
    mutable Coding::Decimal lastEquity;
};

class LiveStreamTest : public SchwabTest {
protected:
    void SetUp() override {
        SchwabTest::SetUp();
        auth = connectedAuthService();
        makeStreamingServices(auth.get(), preferences, streaming);
        if (HasFatalFailure()) {
            return;
        }

        MeanReversionCore::SchwabMarketDataService::Options marketOptions;
        marketOptions.baseAddress = schwab.apiOrigin().toStdString();
        marketOptions.timeout = std::chrono::seconds(3);
        marketData = std::make_shared<MeanReversionCore::SchwabMarketDataService>(
            std::make_shared<MeanReversionCore::Testing::FakeTokenProvider>(), &network, marketOptions);

        schwab.priceHistory = [this](const Testing::RecordedRequest&) {
            if (restStatus != 200) {
                return Testing::HttpResponse::json(R"({"errors":[]})", restStatus);
            }
            Json candles = Json::array();
            for (const auto& candle : restCandles) {
                candles.push_back(Json{{"datetime", Clock::toEpochMilliseconds(candle.timestamp)},
                                       {"open", candle.open},
                                       {"high", candle.high},
                                       {"low", candle.low},
                                       {"close", candle.close},
                                       {"volume", static_cast<std::int64_t>(candle.volume)}});
            }
            return Testing::HttpResponse::json(
                QByteArray::fromStdString(Json{{"symbol", "SPY"}, {"empty", false}, {"candles", candles}}.dump()));
        };
        // Clock at 16:00:00Z (12:00 in New York): the two bars before it.
        restCandles = {bar("2024-06-14T15:58:00Z", 99, 100.5, 98.5, 99.5), bar("2024-06-14T15:59:00Z", 99.5, 100.2, 99, 100)};
    }

    void TearDown() override {
        stream.reset();
        feed.reset();
        SchwabTest::TearDown();
    }

    void makeFeed(bool withStreaming = true) {
        LiveSimMarketDataStream::Options options;
        options.marketDataService = marketData;
        options.streamingService = withStreaming ? streaming.get() : nullptr;
        options.snapshotBuilder = builder;
        options.configProvider = [this] {
            ++configCalls;
            SignalKit::StrategyConfig config;
            config.risk.accountEquity = Coding::Decimal::fromInt64(54321);
            return config;
        };
        options.clock = &clock;
        options.barTimeZone = newYork;
        feed = std::make_unique<LiveSimMarketDataStream>(options);
        QObject::connect(feed.get(), &LiveSimMarketDataStream::cycleFinished, [this] { ++cycles; });
    }

    // Starts a stream and waits for its first cycle.
    void start(std::vector<std::string> symbols = {"SPY"}, Timeframe timeframe = Timeframe::m1) {
        if (!feed) {
            makeFeed();
        }
        stream = feed->snapshots(symbols, timeframe);
        ASSERT_TRUE(Testing::waitUntil([&] { return cycles == 1; })) << "the first cycle did not end";
    }

    // One poll interval on the clock, and the cycle it wakes.
    void nextCycle() {
        const int before = cycles;
        clock.advance(LiveSimMarketDataStream::pollInterval);
        ASSERT_TRUE(Testing::waitUntil([&] { return cycles > before; })) << "the cycle did not end";
    }

    int fetches() const { return static_cast<int>(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).size()); }

    // The snapshots yielded so far and not yet taken.
    std::vector<Snapshot> take() {
        std::vector<Snapshot> taken;
        while (stream->bufferedCount() > 0) {
            taken.push_back(*run(stream->next()));
        }
        return taken;
    }

    void sendQuote(Json item) {
        const auto symbol = QString::fromStdString(item["key"].get<std::string>());
        const auto before = streaming->equityTick(symbol);
        schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {item});
        ASSERT_TRUE(Testing::waitUntil([&] {
            const auto now = streaming->equityTick(symbol);
            return now && (!before || now->last != before->last || now->bid != before->bid || now->ask != before->ask);
        }));
    }

    static Candle lastCandle(const Snapshot& snapshot) { return snapshot.candleSeries[snapshot.candleSeries.size() - 1]; }

    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<Corvak::SchwabUserPreferencesService> preferences;
    std::unique_ptr<Corvak::SchwabStreamingService> streaming;
    QNetworkAccessManager network;
    std::shared_ptr<MeanReversionCore::SchwabMarketDataService> marketData;
    std::shared_ptr<RecordingBuilder> builder = std::make_shared<RecordingBuilder>();
    std::unique_ptr<LiveSimMarketDataStream> feed;
    LiveSimKit::SimStream<Snapshot> stream;
    std::vector<Candle> restCandles;
    int restStatus = 200;
    int cycles = 0;
    int configCalls = 0;
};

TEST_F(LiveStreamTest, FetchesTwoDaysOfTheFirstSymbolsBarsAndSubscribesItsQuote) {
    start({"SPY", "QQQ"});
    ASSERT_EQ(fetches(), 1);
    const auto request = schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).front();
    EXPECT_EQ(request.queryValue(QStringLiteral("symbol")), QStringLiteral("SPY"));
    EXPECT_EQ(request.queryValue(QStringLiteral("periodType")), QStringLiteral("day"));
    EXPECT_EQ(request.queryValue(QStringLiteral("period")), QStringLiteral("2"));
    EXPECT_EQ(request.queryValue(QStringLiteral("frequencyType")), QStringLiteral("minute"));
    EXPECT_EQ(request.queryValue(QStringLiteral("frequency")), QStringLiteral("1"));
    EXPECT_EQ(request.queryValue(QStringLiteral("needExtendedHoursData")), QStringLiteral("true"));
    EXPECT_EQ(request.queryValue(QStringLiteral("needPreviousClose")), QStringLiteral("true"));
    EXPECT_FALSE(request.query.hasQueryItem(QStringLiteral("startDate")));
    EXPECT_FALSE(request.query.hasQueryItem(QStringLiteral("endDate")));
    EXPECT_EQ(streaming->equityKeys(), QSet<QString>{QStringLiteral("SPY")});

    const auto first = take();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].symbol, "SPY");
    EXPECT_EQ(first[0].timestamp, iso("2024-06-14T15:59:00Z"));
    EXPECT_EQ(lastCandle(first[0]), restCandles[1]);
    EXPECT_EQ(first[0].candleSeries.size(), 2u);
    // The configuration is asked for on the cycle and handed to the builder.
    EXPECT_EQ(configCalls, 1);
    EXPECT_EQ(builder->lastEquity, Coding::Decimal::fromInt64(54321));
}

TEST_F(LiveStreamTest, RefetchesOnlyOnceTheLastFetchIsOldEnoughAndYieldsOnlyWhatChanged) {
    struct Case {
        Timeframe timeframe;
        int cyclesBetweenFetches;
    };
    const Case cases[] = {{Timeframe::m1, 4}, {Timeframe::m5, 10}, {Timeframe::m15, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.timeframe));
        feed.reset();
        stream.reset();
        cycles = 0;
        configCalls = 0;
        const int before = fetches();
        start({"SPY"}, c.timeframe);
        EXPECT_EQ(fetches(), before + 1);
        EXPECT_EQ(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).last().queryValue(QStringLiteral("frequency")),
                  QString::number(SignalKit::barMinutes(c.timeframe)));
        EXPECT_EQ(take().size(), 1u);
        for (int cycle = 1; cycle < c.cyclesBetweenFetches; ++cycle) {
            nextCycle();
            ASSERT_EQ(fetches(), before + 1) << "cycle " << cycle;
        }
        // Nothing changed, so nothing more was yielded, though every cycle built.
        EXPECT_TRUE(take().empty());
        EXPECT_EQ(configCalls, cycles);
        nextCycle();
        EXPECT_EQ(fetches(), before + 2);
        EXPECT_TRUE(take().empty());
    }

    // A later fetch with a new bar yields it.
    restCandles.push_back(bar("2024-06-14T16:00:00Z", 100, 100.4, 99.9, 100.3));
    feed.reset();
    stream.reset();
    cycles = 0;
    start();
    take();
    restCandles.push_back(bar("2024-06-14T16:01:00Z", 100.3, 100.6, 100.1, 100.5));
    for (int cycle = 1; cycle <= 4; ++cycle) {
        nextCycle();
    }
    const auto later = take();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].timestamp, iso("2024-06-14T16:01:00Z"));
    EXPECT_EQ(later[0].candleSeries.size(), 4u);
}

TEST_F(LiveStreamTest, TheStreamedQuoteMovesTheCurrentBarAndOpensTheNextOne) {
    start();
    take();
    // 16:00:15: a new minute opens at the previous close (100).
    sendQuote(Json{{"key", "SPY"}, {"1", 100.9}, {"2", 101.1}, {"3", 101.0}});
    nextCycle();
    auto yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(yielded[0].timestamp, iso("2024-06-14T16:00:00Z"));
    EXPECT_EQ(lastCandle(yielded[0]), bar("2024-06-14T16:00:00Z", 100, 101, 100, 101, 0));

    // The same minute: the close follows, the range widens.
    sendQuote(Json{{"key", "SPY"}, {"3", 100.4}});
    nextCycle();
    yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(yielded[0].timestamp, iso("2024-06-14T16:00:00Z"));
    EXPECT_EQ(lastCandle(yielded[0]), bar("2024-06-14T16:00:00Z", 100, 101, 100, 100.4, 0));

    // An unchanged quote in the same bar yields nothing.
    nextCycle();
    EXPECT_TRUE(take().empty());

    // 16:01:00: the minute-old bars are fetched again (they lack the minute
    // built from quotes, which stays), and a quote without a last price opens
    // the next minute at its bid.
    sendQuote(Json{{"key", "SPY"}, {"1", 99.8}, {"2", 100.2}});
    nextCycle();
    yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(fetches(), 2);
    EXPECT_EQ(yielded[0].timestamp, iso("2024-06-14T16:01:00Z"));
    EXPECT_EQ(lastCandle(yielded[0]), bar("2024-06-14T16:01:00Z", 100.4, 100.4, 99.8, 99.8, 0));
    EXPECT_EQ(yielded[0].candleSeries.size(), 4u);

    // Without a last or bid price above 0 the ask counts.
    sendQuote(Json{{"key", "SPY"}, {"1", 0.0}, {"2", 100.1}, {"3", 0.0}});
    nextCycle();
    yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(lastCandle(yielded[0]), bar("2024-06-14T16:01:00Z", 100.4, 100.4, 99.8, 100.1, 0));
}

TEST_F(LiveStreamTest, TicksOfAnotherSymbolNeverMoveTheBars) {
    // The app's selected underlying is QQQ; the simulation streams SPY beside it.
    run(streaming->startOrUpdateSession(QStringLiteral("QQQ")));
    start();
    take();
    EXPECT_EQ(streaming->equityKeys(), (QSet<QString>{QStringLiteral("QQQ"), QStringLiteral("SPY")}));

    sendQuote(Json{{"key", "QQQ"}, {"3", 450.0}});
    ASSERT_EQ(streaming->underlyingLast(), 450.0);
    nextCycle();
    EXPECT_TRUE(take().empty());

    sendQuote(Json{{"key", "SPY"}, {"3", 100.7}});
    nextCycle();
    const auto yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(lastCandle(yielded[0]).close, 100.7);
    // The selected underlying stays QQQ's.
    EXPECT_EQ(streaming->currentSnapshot().underlying->symbol, "QQQ");
    EXPECT_EQ(streaming->underlyingLast(), 450.0);
}

TEST_F(LiveStreamTest, AFailedFetchEndsTheCycleAndIsTriedAgainAndAnEmptyOneKeepsTheBars) {
    restStatus = 500;
    start();
    sendQuote(Json{{"key", "SPY"}, {"3", 101.0}});
    for (int cycle = 1; cycle <= 3; ++cycle) {
        nextCycle();
    }
    // Every cycle fetched, none yielded: the quote is not read after a failure.
    EXPECT_EQ(fetches(), 4);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(builder->calls, 0);

    restStatus = 200;
    nextCycle();
    auto yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(lastCandle(yielded[0]), bar("2024-06-14T16:01:00Z", 100, 101, 100, 101, 0));

    // A minute later the answer is empty: the bars stay and, since the last
    // fetch time stays too, the next cycle asks again.
    restCandles.clear();
    const int before = fetches();
    for (int cycle = 1; cycle <= 4; ++cycle) {
        nextCycle();
    }
    EXPECT_EQ(fetches(), before + 1);
    nextCycle();
    EXPECT_EQ(fetches(), before + 2);
    take();
    sendQuote(Json{{"key", "SPY"}, {"3", 101.5}});
    nextCycle();
    yielded = take();
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_EQ(yielded[0].candleSeries.size(), 4u);
    EXPECT_EQ(lastCandle(yielded[0]).close, 101.5);
}

TEST_F(LiveStreamTest, WithoutAStreamingServiceTheBarsMoveOnlyWithTheFetches) {
    makeFeed(false);
    start();
    EXPECT_EQ(take().size(), 1u);
    nextCycle();
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(streaming->equityKeys().isEmpty());
}

TEST_F(LiveStreamTest, AStreamEndsWithNoSymbolWhenItsReaderLetsGoAndWithItsOwner) {
    makeFeed();
    // No symbol: finished at once, nothing asked.
    auto empty = feed->snapshots({}, Timeframe::m1);
    EXPECT_FALSE(run(empty->next()).has_value());
    EXPECT_EQ(fetches(), 0);
    EXPECT_TRUE(streaming->equityKeys().isEmpty());

    // The reader drops the stream while the task sleeps: no more cycles.
    start();
    stream.reset();
    clock.advance(std::chrono::minutes(2));
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(fetches(), 1);
    // The subscription stays.
    EXPECT_TRUE(streaming->equityKeys().contains(QStringLiteral("SPY")));

    // The reader cancels the stream: its task ends on its next cycle.
    cycles = 0;
    start();
    stream->cancel();
    clock.advance(std::chrono::minutes(2));
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(fetches(), 2);

    // The owner goes while the reader waits: the stream finishes.
    cycles = 0;
    start();
    take();
    auto waiting = stream->next();
    feed.reset();
    EXPECT_FALSE(run(std::move(waiting)).has_value());
    clock.advance(std::chrono::minutes(2));
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(fetches(), 3);
}

TEST_F(LiveStreamTest, TwoStreamsOfOneObjectKeepTheirOwnBars) {
    makeFeed();
    start();
    auto second = feed->snapshots({"SPY"}, Timeframe::m1);
    ASSERT_TRUE(Testing::waitUntil([&] { return second->bufferedCount() == 1; }));
    EXPECT_EQ(fetches(), 2);
    // The first stream's reader lets go; the second goes on.
    stream.reset();
    restCandles.push_back(bar("2024-06-14T16:00:00Z", 100, 100.4, 99.9, 100.3));
    clock.advance(std::chrono::seconds(60));
    ASSERT_TRUE(Testing::waitUntil([&] { return second->bufferedCount() == 2; }));
    run(second->next());
    EXPECT_EQ(run(second->next())->timestamp, iso("2024-06-14T16:00:00Z"));
}

TEST_F(LiveStreamTest, AForwardSimulationRunsOnTheStreamUntilItIsStopped) {
    makeFeed();
    std::shared_ptr<LiveSimKit::MarketDataStream> live(feed.get(), [](LiveSimKit::MarketDataStream*) {});
    LiveSimKit::StrategyPreset preset;
    preset.id = SignalKit::SequentialUuidSource(10).next();
    preset.name = "Live";
    auto simulation = std::make_unique<LiveSimKit::LiveSimService>(
        live, LiveSimKit::LiveSimService::Engines(),
        std::make_shared<LiveSimKit::InMemoryPresetStore>(std::vector<LiveSimKit::StrategyPreset>{preset}),
        std::make_shared<LiveSimKit::InMemorySessionStore>(), LiveSimKit::LiveSimService::BrokerFactory(),
        nullptr, nullptr, &clock, std::make_shared<SignalKit::SequentialUuidSource>(100));
    LiveSimKit::LiveSimSession session;
    session.id = SignalKit::SequentialUuidSource(777).next();
    session.mode = LiveSimKit::LiveSimMode::forward;
    session.symbols = {"SPY"};
    session.timeframe = Timeframe::m1;
    session.presetIDs = {preset.id};
    auto events = simulation->events(session);

    std::vector<LiveSimKit::SimEvent> seen;
    const auto snapshotsSeen = [&] {
        while (events->bufferedCount() > 0) {
            seen.push_back(*run(events->next()));
        }
        return std::count_if(seen.begin(), seen.end(),
                             [](const auto& event) { return event.kind == LiveSimKit::SimEventKind::snapshot; });
    };
    ASSERT_TRUE(Testing::waitUntil([&] { return snapshotsSeen() == 1; }));
    sendQuote(Json{{"key", "SPY"}, {"3", 100.6}});
    nextCycle();
    ASSERT_TRUE(Testing::waitUntil([&] { return snapshotsSeen() == 2; }));
    const auto last = std::find_if(seen.rbegin(), seen.rend(),
                                   [](const auto& event) { return event.kind == LiveSimKit::SimEventKind::snapshot; });
    ASSERT_TRUE(last->snapshot.has_value());
    EXPECT_EQ(last->snapshot->timestamp, iso("2024-06-14T16:00:00Z"));

    // The stop lets go of the stream, which ends its polling.
    simulation->stop();
    const int fetched = fetches();
    const int ran = cycles;
    clock.advance(std::chrono::minutes(2));
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(cycles, ran);
    EXPECT_EQ(fetches(), fetched);
}

// The bar arithmetic.

TEST(LiveStreamBars, WindowsAndRefetchTimesFollowTheTimeframe) {
    EXPECT_EQ(LiveSimMarketDataStream::candleWindow(Timeframe::m1), 840u);
    EXPECT_EQ(LiveSimMarketDataStream::candleWindow(Timeframe::m5), 216u);
    EXPECT_EQ(LiveSimMarketDataStream::candleWindow(Timeframe::m15), 120u);
    EXPECT_EQ(LiveSimMarketDataStream::refetchInterval(Timeframe::m1), std::chrono::seconds(60));
    EXPECT_EQ(LiveSimMarketDataStream::refetchInterval(Timeframe::m5), std::chrono::seconds(150));
    EXPECT_EQ(LiveSimMarketDataStream::refetchInterval(Timeframe::m15), std::chrono::seconds(450));
}

TEST(LiveStreamBars, ABarStartsAtItsMinuteRoundedDownInTheGivenZone) {
    struct Case {
        const char* time;
        Timeframe timeframe;
        SignalKit::MarketTimeZone zone;
        const char* start;
    };
    const Case cases[] = {
        {"2024-06-14T16:07:42.5Z", Timeframe::m1, newYork, "2024-06-14T16:07:00Z"},
        {"2024-06-14T16:07:42Z", Timeframe::m5, newYork, "2024-06-14T16:05:00Z"},
        {"2024-06-14T16:07:42Z", Timeframe::m15, newYork, "2024-06-14T16:00:00Z"},
        {"2024-06-14T16:00:00Z", Timeframe::m15, newYork, "2024-06-14T16:00:00Z"},
        // Local 16:14 in a zone seven minutes east: its five-minute bar began at 16:10 there.
        {"2024-06-14T16:07:42Z", Timeframe::m5, SignalKit::MarketTimeZone::fixedOffset(std::chrono::minutes(7)),
         "2024-06-14T16:03:00Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LiveSimMarketDataStream::barStart(iso(c.time), c.timeframe, c.zone), iso(c.start)) << c.time;
    }
}

TEST(LiveStreamBars, MergingKeepsOneBarPerStartTheFetchedOneWinningAndTheNewestWindow) {
    const std::vector<Candle> cached = {bar("2024-06-14T15:58:00Z", 1, 2, 0.5, 1.5), bar("2024-06-14T16:00:00Z", 1, 2, 0.5, 1.5)};
    const std::vector<Candle> fetched = {bar("2024-06-14T16:00:30Z", 3, 4, 2.5, 3.5), bar("2024-06-14T15:59:00Z", 5, 6, 4.5, 5.5)};
    const auto merged = LiveSimMarketDataStream::mergeCandles(fetched, cached, Timeframe::m1, newYork);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0], cached[0]);
    EXPECT_EQ(merged[1], fetched[1]);
    // The fetched bar keeps its own time.
    EXPECT_EQ(merged[2], fetched[0]);

    std::vector<Candle> thousand;
    for (int i = 0; i < 1000; ++i) {
        Candle candle;
        candle.timestamp = iso("2024-06-13T08:00:00Z") + std::chrono::minutes(i);
        candle.close = i;
        thousand.push_back(candle);
    }
    const auto trimmed = LiveSimMarketDataStream::mergeCandles(thousand, {}, Timeframe::m1, newYork);
    ASSERT_EQ(trimmed.size(), 840u);
    EXPECT_EQ(trimmed.front().close, 160);
    EXPECT_EQ(trimmed.back().close, 999);
}

TEST(LiveStreamBars, AQuoteUpdatesTheBarOfNowOpensTheNextOrLeavesANewerBarAlone) {
    const auto now = iso("2024-06-14T16:00:20Z");
    struct Case {
        const char* name;
        std::vector<Candle> before;
        double price;
        bool changed;
        std::vector<Candle> after;
    };
    const Case cases[] = {
        {"no bars", {}, 100, true, {bar("2024-06-14T16:00:00Z", 100, 100, 100, 100, 0)}},
        {"same bar", {bar("2024-06-14T16:00:00Z", 100, 101, 99, 100.5)}, 101.5, true,
         {bar("2024-06-14T16:00:00Z", 100, 101.5, 99, 101.5)}},
        {"next bar below the close",
         {bar("2024-06-14T15:59:00Z", 100, 101, 99, 100.5)},
         100.2,
         true,
         {bar("2024-06-14T15:59:00Z", 100, 101, 99, 100.5), bar("2024-06-14T16:00:00Z", 100.5, 100.5, 100.2, 100.2, 0)}},
        {"newer bar than the clock",
         {bar("2024-06-14T16:01:00Z", 100, 101, 99, 100.5)},
         105,
         false,
         {bar("2024-06-14T16:01:00Z", 100, 101, 99, 100.5)}},
    };
    for (const auto& c : cases) {
        auto candles = c.before;
        EXPECT_EQ(LiveSimMarketDataStream::applyQuote(candles, c.price, now, Timeframe::m1, newYork), c.changed) << c.name;
        EXPECT_EQ(candles, c.after) << c.name;
    }

    // A new bar beyond the window pushes the oldest out.
    std::vector<Candle> full;
    for (int i = 0; i < 120; ++i) {
        full.push_back(bar("2024-06-12T16:00:00Z", 1, 1, 1, 1));
        full.back().timestamp += std::chrono::minutes(15 * i);
    }
    const auto first = full[1];
    EXPECT_TRUE(LiveSimMarketDataStream::applyQuote(full, 2, now, Timeframe::m15, newYork));
    ASSERT_EQ(full.size(), 120u);
    EXPECT_EQ(full.front(), first);
    EXPECT_EQ(full.back().timestamp, iso("2024-06-14T16:00:00Z"));
}

TEST(LiveStreamBars, TheTickPriceIsTheFirstPositiveOfLastBidAndAsk) {
    OptionsExpressionKit::LevelOneEquityTick tick;
    tick.symbol = "SPY";
    EXPECT_FALSE(LiveSimMarketDataStream::tickPrice(tick));
    tick.ask = 3;
    EXPECT_EQ(LiveSimMarketDataStream::tickPrice(tick), 3);
    tick.bid = 2;
    EXPECT_EQ(LiveSimMarketDataStream::tickPrice(tick), 2);
    tick.last = 0;
    EXPECT_EQ(LiveSimMarketDataStream::tickPrice(tick), 2);
    tick.last = 1;
    EXPECT_EQ(LiveSimMarketDataStream::tickPrice(tick), 1);
    tick.last = -1;
    tick.bid = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(LiveSimMarketDataStream::tickPrice(tick), 3);
}

} // namespace
