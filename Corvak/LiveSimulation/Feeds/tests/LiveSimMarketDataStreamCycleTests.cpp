// The live stream against the fake broker: failed and empty fetches, a stream
// without the streaming service, the ways a stream ends, two streams of one
// object, and a forward simulation on the stream.
#include "LiveSimMarketDataStreamFixture.h"

namespace {

using namespace LiveStreamTesting;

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

} // namespace
