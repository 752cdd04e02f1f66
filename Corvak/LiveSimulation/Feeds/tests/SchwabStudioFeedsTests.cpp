// The studio wired to the app's Schwab connection through its standard
// dependencies, on the wire against the fake broker: without a signed-in
// user's services the broker runs are refused, with them a historical run
// fetches the broker's bars and plays them, and a sign-out refuses again; a
// live feed whose quote waited for a new Schwab sign-in streams again once the
// sign-in is renewed.
#include "SchwabStudioFeedsFixture.h"

#include "Corvak/LiveSimulation/Feeds/LiveSimMarketDataStream.h"

namespace {

using namespace SchwabStudioFeedsTesting;

TEST_F(SchwabStudioFeedsTest, BrokerRunsFollowTheSignedInUsersServices) {
    auto studio = makeStudio();
    EXPECT_FALSE(Corvak::schwabFeedsReady(connection.get()));

    // No user yet: neither broker mode starts, and the broker is never asked.
    studio->setMode(LiveSimMode::historical);
    studio->start();
    EXPECT_EQ(studio->statusText(), "Services not ready");
    EXPECT_FALSE(studio->isRunning());
    studio->setMode(LiveSimMode::forward);
    studio->start();
    EXPECT_EQ(studio->statusText(), "Services not ready");
    EXPECT_FALSE(studio->isRunning());
    EXPECT_TRUE(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).empty());

    connectUser();
    EXPECT_TRUE(Corvak::schwabFeedsReady(connection.get()));

    // A historical run over Friday's session plays the broker's bars.
    studio->setMode(LiveSimMode::historical);
    studio->setReplaySpeed(60);
    studio->start();
    EXPECT_NE(studio->statusText(), "Services not ready");
    EXPECT_TRUE(studio->isRunning());
    for (int i = 0; i < 3000 && studio->isRunning(); ++i) {
        Testing::waitUntil([] { return false; }, 1ms);
        clock.advance(1s);
    }
    ASSERT_FALSE(studio->isRunning()) << studio->statusText().toStdString();
    EXPECT_FALSE(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).empty());
    EXPECT_GT(studio->events().snapshotCount(), 0);
    EXPECT_GT(studio->eventCount(), 0);
    ASSERT_TRUE(studio->lastHistoricalRunCandles());
    EXPECT_FALSE(studio->lastHistoricalRunCandles()->empty());
    ASSERT_TRUE(studio->lastHistoricalSessionID());
    const auto stored = sessions->fetchEvents(*studio->lastHistoricalSessionID());
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->empty());

    // A forward run starts on the user's live stream; a sign-out ends its
    // stream, and with it the run.
    studio->setMode(LiveSimMode::forward);
    studio->start();
    EXPECT_TRUE(studio->isRunning()) << studio->statusText().toStdString();
    connection->setUser(std::nullopt);
    EXPECT_TRUE(Testing::waitUntil([&] { return !studio->isRunning(); }));
    studio->stop();

    // After sign-out the broker runs are refused again.
    EXPECT_FALSE(Corvak::schwabFeedsReady(connection.get()));
    studio->start();
    EXPECT_EQ(studio->statusText(), "Services not ready");
    studio->setMode(LiveSimMode::historical);
    studio->start();
    EXPECT_EQ(studio->statusText(), "Services not ready");
}

TEST_F(SchwabStudioFeedsTest, TheLiveFeedStreamsAgainOnceTheSchwabSignInIsRenewed) {
    using Kind = Corvak::StreamerConnectionState::Kind;
    // The app user is signed in, but Schwab asks for a new sign-in.
    const auto id = signIn(*backendClient);
    schwab.sessionAnswers = {Testing::FakeSchwab::FunctionAnswer::error(401, R"({"reauthenticationRequired":true})")};
    connection->setUser(id);
    auto* auth = connection->authService();
    ASSERT_NE(auth, nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->state().needsSignIn(); }));
    // The broker's last two one-minute bars before 12:00 New York.
    schwab.priceHistory = [](const Testing::RecordedRequest&) {
        Json candles = Json::array();
        for (const auto* time : {"2024-06-14T15:58:00Z", "2024-06-14T15:59:00Z"}) {
            candles.push_back(Json{{"datetime", Clock::toEpochMilliseconds(iso(time))},
                                   {"open", 100}, {"high", 100.5}, {"low", 99.5}, {"close", 100}, {"volume", 1000}});
        }
        return HttpResponse::json(QByteArray::fromStdString(Json{{"symbol", "SPY"}, {"candles", candles}}.dump()));
    };

    // A forward run's live feed: its quote waits for Schwab.
    Corvak::SchwabStudioMarketDataStream feed(&connection->services(), clock, std::nullopt);
    auto stream = feed.snapshots({"SPY"}, SignalKit::Timeframe::m1);
    auto* streaming = connection->streaming();
    ASSERT_NE(streaming, nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::waitingForSchwab; }));
    EXPECT_TRUE(streaming->equityKeys().contains(QStringLiteral("SPY")));

    // The user signs in to Schwab again.
    schwab.sessionAnswers = {Testing::FakeSchwab::FunctionAnswer::session(QStringLiteral("broker-token"),
                                                                         clock.now() + 3600s)};
    run(auth->checkConnection());
    ASSERT_TRUE(auth->isConnected());

    // The stream comes back by itself and subscribes the feed's symbol again.
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::connected; }))
        << streaming->state().label().toStdString();
    ASSERT_TRUE(schwab.waitForStreamerRequests(QStringLiteral("SUBS"), 1));
    const auto subscribed = schwab.streamerRequests(QStringLiteral("SUBS")).last();
    EXPECT_EQ(subscribed.service, QStringLiteral("LEVELONE_EQUITIES"));
    EXPECT_EQ(subscribed.parameters.value("keys", std::string()), "SPY");

    // Its live price reaches the feed's snapshots again.
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"3", 101.25}}});
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto tick = streaming->equityTick(QStringLiteral("SPY"));
        return tick && tick->last == 101.25;
    }));
    std::optional<double> livePrice;
    for (int poll = 0; poll < 8 && livePrice != 101.25; ++poll) {
        clock.advance(Corvak::LiveSimMarketDataStream::pollInterval);
        Testing::waitUntil([&] { return stream->bufferedCount() > 0; }, 200ms);
        while (stream->bufferedCount() > 0) {
            const auto snapshot = *run(stream->next());
            livePrice = snapshot.candleSeries[snapshot.candleSeries.size() - 1].close;
        }
    }
    EXPECT_EQ(livePrice, 101.25);
}

} // namespace
