// The streaming client against the fake streamer: LOGIN and its failures,
// heartbeats and level-one frames, malformed frames, reconnects with their
// waits on the injected clock, the pause while the Schwab sign-in must be
// renewed, and reset.
#include "SchwabStreamingFixture.h"

namespace {

using namespace SchwabTesting;
using Corvak::SchwabStreamingService;
using SchwabStreamingTesting::SchwabStreamingServiceTest;
using Kind = Corvak::StreamerConnectionState::Kind;
using Json = Coding::Json;
using Answer = Testing::FakeSchwab::FunctionAnswer;

TEST_F(SchwabStreamingServiceTest, LogsInAndSubscribesTheSelectedEquity) {
    run(streaming->startOrUpdateSession(QStringLiteral("  spy\n")));
    EXPECT_EQ(streaming->state().label(), QStringLiteral("Connected"));
    const auto logins = requests(QStringLiteral("LOGIN"));
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins[0].requestid, QStringLiteral("1"));
    EXPECT_EQ(logins[0].service, QStringLiteral("ADMIN"));
    EXPECT_EQ(logins[0].parameters["Authorization"], "broker-token");
    EXPECT_EQ(logins[0].parameters["SchwabClientChannel"], "N9");
    EXPECT_EQ(logins[0].parameters["SchwabClientFunctionId"], "APIAPP");
    EXPECT_EQ(logins[0].raw["SchwabClientCustomerId"], "customer-1");
    EXPECT_EQ(logins[0].raw["SchwabClientCorrelId"], "correl-1");
    ASSERT_TRUE(schwab.waitForStreamerRequests(QStringLiteral("SUBS"), 1));
    const auto subs = requests(QStringLiteral("SUBS"));
    EXPECT_EQ(subs.last().service, QStringLiteral("LEVELONE_EQUITIES"));
    EXPECT_EQ(keysOf(subs.last()), QStringLiteral("SPY"));
    EXPECT_EQ(subs.last().parameters["fields"], "0,1,2,3,8,10,34,35");
    EXPECT_EQ(streaming->equityKeys(), QSet<QString>{QStringLiteral("SPY")});

    // Blank symbols change nothing.
    run(streaming->startOrUpdateSession(QStringLiteral("   ")));
    EXPECT_EQ(streaming->equityKeys(), QSet<QString>{QStringLiteral("SPY")});
}

TEST_F(SchwabStreamingServiceTest, FramesUpdateHeartbeatAndTicksAndMalformedOnesAreDropped) {
    connectWithSpy();
    schwab.sendText(QStringLiteral("not json"));
    schwab.sendText(QStringLiteral(R"({"response":[{"service":"ADMIN","command":"LOGIN","requestid":1,"content":{"code":3,"msg":"x"}}],"notify":[{"heartbeat":"99"}]})"));
    schwab.sendText(QStringLiteral(R"({"data":[{"service":"LEVELONE_EQUITIES","content":[5]}]})"));
    schwab.sendHeartbeat(1718900000123);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->lastHeartbeatMillis() == 1718900000123; }));
    EXPECT_EQ(streaming->state().kind, Kind::connected);
    EXPECT_EQ(streaming->lastHeartbeatText(), QStringLiteral("1718900000123"));

    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"),
                    {Json{{"key", "SPY"}, {"1", 412.4}, {"2", 412.6}, {"3", 412.5}}, Json{{"key", "QQQ"}, {"3", 99.0}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->underlyingLast() == 412.5; }));
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(streaming->underlyingLast(), 412.5); // the other symbol never overwrites it
    EXPECT_EQ(streaming->currentSnapshot().underlying->symbol, "SPY");
    EXPECT_EQ(streaming->underlyingLastText(), QStringLiteral("412.50"));

    run(streaming->subscribeOptionSymbols({QStringLiteral("SPY   240617C00512000"), QStringLiteral("SPY   240617C00513000")}));
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"),
                    {Json{{"key", "SPY   240617C00512000"}, {"2", 1.1}, {"3", 1.2}, {"28", 0.5}},
                     Json{{"key", "SPY   240617C00513000"}, {"2", 0.9}},
                     Json{{"key", "SPY   240617C00514000"}, {"2", 0.7}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->currentSnapshot().options.size() == 2; }));
    EXPECT_EQ(streaming->currentSnapshot().options.at("SPY   240617C00512000").delta, 0.5);
    // A key nobody subscribed is not held.
    EXPECT_FALSE(streaming->currentSnapshot().options.contains("SPY   240617C00514000"));
    EXPECT_EQ(streaming->subscriptionCount(), 3); // two option keys, one equity
}

TEST_F(SchwabStreamingServiceTest, ARefusedLoginReconnectsAfterOneSecondWithTheNextRequestId) {
    schwab.loginCodes = {3};
    schwab.loginMessage = QStringLiteral("Login denied");
    run(streaming->startOrUpdateSession(QStringLiteral("SPY")));
    EXPECT_TRUE(streaming->isReconnecting());
    EXPECT_EQ(requests(QStringLiteral("LOGIN")).size(), 1);

    clock.advance(999ms);
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(requests(QStringLiteral("LOGIN")).size(), 1);
    schwab.loginMessage = QStringLiteral("server ok");
    clock.advance(1ms);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::connected; }));
    const auto logins = requests(QStringLiteral("LOGIN"));
    ASSERT_EQ(logins.size(), 2);
    EXPECT_NE(logins[1].requestid, QStringLiteral("1"));
    EXPECT_GT(logins[1].requestid.toInt(), logins[0].requestid.toInt());
    // The remembered equity is subscribed again right after the LOGIN.
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto subs = requests(QStringLiteral("SUBS"));
        return !subs.isEmpty() && subs.last().connection == logins[1].connection;
    }));
    EXPECT_FALSE(streaming->isReconnecting());
}

TEST_F(SchwabStreamingServiceTest, ReconnectsWithDoublingWaitsAndGivesUpAfterTenAttempts) {
    connectWithSpy();
    schwab.loginCodes = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::disconnected; }));
    EXPECT_TRUE(streaming->isReconnecting());
    Testing::waitUntil([] { return false; }, 20ms);

    int logins = 1;
    Clock::Duration total{0};
    for (const auto wait : {1s, 2s, 4s, 8s, 16s, 32s, 60s, 60s, 60s, 60s}) {
        clock.advance(wait - 1s);
        Testing::waitUntil([] { return false; }, 20ms);
        ASSERT_EQ(requests(QStringLiteral("LOGIN")).size(), logins) << "an attempt before its wait of " << wait.count() << " s";
        clock.advance(1s);
        ++logins;
        ASSERT_TRUE(Testing::waitUntil([&] { return requests(QStringLiteral("LOGIN")).size() == logins; }))
            << "no attempt after " << wait.count() << " s";
        ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::error; }));
        // Let the loop take up its next wait before the clock moves on.
        Testing::waitUntil([] { return false; }, 20ms);
        total += wait;
    }
    EXPECT_EQ(total, 303s);
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->isReconnecting(); }));
    EXPECT_EQ(streaming->state(), Corvak::StreamerConnectionState::error(QStringLiteral("Couldn't reconnect to Schwab streaming.")));
    clock.advance(120s);
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(requests(QStringLiteral("LOGIN")).size(), logins);

    // Resuming starts afresh.
    schwab.loginCodes.clear();
    run(streaming->resumeIfNeeded());
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::connected; }));
}

TEST_F(SchwabStreamingServiceTest, WaitsForSchwabWhenTheSignInMustBeRenewed) {
    schwab.sessionAnswers = {Answer::error(404)};
    auth->resetSession();
    run(auth->checkConnection());
    ASSERT_TRUE(auth->state().needsSignIn());
    clearPreferencesCache();

    run(streaming->startOrUpdateSession(QStringLiteral("SPY")));
    EXPECT_EQ(streaming->state().label(), QStringLiteral("Waiting for Schwab"));
    EXPECT_FALSE(streaming->isReconnecting());
    clock.advance(120s);
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(schwab.streamer().connectionCount(), 0);
    // The keys stay, so a later resume can stream them.
    EXPECT_EQ(streaming->equityKeys(), QSet<QString>{QStringLiteral("SPY")});
}

TEST_F(SchwabStreamingServiceTest, CodeTwelveClosesAndReconnects) {
    connectWithSpy();
    schwab.subscriptionCodes = {12};
    run(streaming->subscribeOptionSymbols({QStringLiteral("SPY   240617C00500000")}));
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::error; }));
    EXPECT_EQ(streaming->state().label(),
              QStringLiteral("Error: Another program is streaming from this Schwab account, and Schwab allows one "
                             "connection at a time. Close it to stream here; trying again every minute."));
    EXPECT_TRUE(streaming->isReconnecting());
}

TEST_F(SchwabStreamingServiceTest, ResetLogsOutAndForgetsEverything) {
    connectWithSpy();
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"3", 412.5}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->underlyingLast().has_value(); }));
    run(streaming->reset());
    ASSERT_TRUE(schwab.waitForStreamerRequests(QStringLiteral("LOGOUT"), 1));
    ASSERT_TRUE(schwab.streamer().waitForClosed(0));
    EXPECT_EQ(schwab.streamer().connections()[0].closeCode, QWebSocketProtocol::CloseCodeGoingAway);
    EXPECT_EQ(streaming->state().label(), QStringLiteral("Idle"));
    EXPECT_TRUE(streaming->equityKeys().isEmpty());
    EXPECT_FALSE(streaming->currentSnapshot().underlying.has_value());
    EXPECT_EQ(streaming->underlyingLastText(), QStringLiteral("—"));
    // Nothing to stream: resuming does nothing.
    run(streaming->resumeIfNeeded());
    EXPECT_EQ(streaming->state().kind, Kind::idle);
    EXPECT_EQ(schwab.streamer().connectionCount(), 1);
}

TEST(StreamerAddress, IsOpenedSecurelyOffTheLoopbackHost) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://streamer-api.schwab.com/ws", "wss://streamer-api.schwab.com/ws"},
        {"http://streamer-api.schwab.com/ws", "wss://streamer-api.schwab.com/ws"},
        {"ws://streamer-api.schwab.com/ws", "wss://streamer-api.schwab.com/ws"},
        {"wss://streamer-api.schwab.com/ws", "wss://streamer-api.schwab.com/ws"},
        {"ws://127.0.0.1:9000/ws", "ws://127.0.0.1:9000/ws"},
        {"http://127.0.0.1:9000/ws", "wss://127.0.0.1:9000/ws"},
    };
    for (const auto& [given, opened] : cases) {
        EXPECT_EQ(SchwabStreamingService::socketAddress(QUrl(QString::fromLatin1(given))).toString(),
                  QString::fromLatin1(opened));
    }
}

} // namespace

namespace {

using SchwabStreamingTesting::SchwabStreamingServiceTest;

// A service that goes while it waits for the broker's LOGIN answer ends that
// wait without touching its clock, which may go right after it: the next
// test's event loop found a sleep on a clock already gone.
TEST_F(SchwabStreamingServiceTest, AServiceThatGoesWhileItWaitsForItsLoginLeavesItsClockAlone) {
    schwab.answerLogin = false;
    auto ownClock = std::make_unique<Clock::ManualClock>(clock.now());
    auto service = makeStreaming(*ownClock);
    auto session = service->startOrUpdateSession(QStringLiteral("SPY"));
    ASSERT_TRUE(Testing::waitUntil([&] { return !schwab.streamerRequests(QStringLiteral("LOGIN")).isEmpty(); }));
    EXPECT_FALSE(session.isReady());
    service.reset();
    ownClock.reset();
    // The wait ends on the event loop once its service is gone.
    EXPECT_TRUE(Testing::waitUntil([&] { return session.isReady(); }));
}

} // namespace
