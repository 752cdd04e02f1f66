// The live stream against the fake broker, its quote from the broker's
// streamer through the real streaming client: the quote in the current bar,
// ticks of other symbols, the de-duplication of snapshots and the ways a
// stream ends.
#include "LiveSimMarketDataStreamFixture.h"

#include "Corvak/Schwab/QuoteAgeText.h"

namespace {

using namespace LiveStreamTesting;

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
    // built from quotes, which stays), and a quote whose last price is 0
    // opens the next minute at its bid. (An update without field 3 keeps the
    // last price held: the broker sends only what changed.)
    sendQuote(Json{{"key", "SPY"}, {"1", 99.8}, {"2", 100.2}, {"3", 0.0}});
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

// A cut connection that does not come back leaves the last tick held: the
// bars pause instead of opening minutes at that price, and say why.
TEST_F(LiveStreamTest, BarsPauseWhileTheQuoteIsNotStreamingAndSayWhy) {
    start();
    take();
    EXPECT_TRUE(feed->quotePause().isEmpty());
    const auto quoted = clock.now();
    sendQuote(Json{{"key", "SPY"}, {"1", 100.9}, {"2", 101.1}, {"3", 101.0}});
    nextCycle();
    ASSERT_EQ(take().size(), 1u);
    EXPECT_TRUE(feed->quotePause().isEmpty());

    schwab.loginCodes = std::deque<int>(20, 3);
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->isStreaming(QStringLiteral("SPY")); }));
    // Through 16:01:15: no new minute opens at the held price.
    for (int cycle = 0; cycle < 4; ++cycle) {
        nextCycle();
        EXPECT_TRUE(take().empty()) << "cycle " << cycle;
    }
    EXPECT_NE(streaming->state().kind, Corvak::StreamerConnectionState::Kind::connected);
    EXPECT_EQ(feed->quotePause(),
              QStringLiteral("Bars paused: SPY is not streaming (last quote ") + Corvak::quoteAsOfText(quoted) + ")");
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

} // namespace
