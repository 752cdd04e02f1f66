// The streaming client when the broker misbehaves without closing anything: a
// connection that goes quiet with its socket open, a command it never
// answers, quotes it marks delayed, and a LOGIN it refuses because another
// program holds the one connection it allows.
#include "SchwabStreamingFixture.h"

#include "Corvak/Schwab/QuoteTime.h"

namespace {

using namespace SchwabStreamingTesting;
using namespace SchwabTesting;
using Json = Coding::Json;
using Kind = Corvak::StreamerConnectionState::Kind;

const QString equityService = QStringLiteral("LEVELONE_EQUITIES");
const QString optionService = QStringLiteral("LEVELONE_OPTIONS");

QString option(int strike) {
    return QStringLiteral("SPY   240617C00%1000").arg(strike);
}

class StreamingFaultTest : public SchwabStreamingServiceTest {
protected:
    // SPY and one option, each with its first item in.
    void streamSpyAndOneOption() {
        connectWithSpy();
        run(streaming->subscribeOptionSymbols({option(512)}));
        ASSERT_TRUE(Testing::waitUntil([&] {
            return schwab.subscribedKeys(optionService).contains(option(512)) &&
                   schwab.subscribedKeys(equityService).contains(QStringLiteral("SPY"));
        }));
        schwab.streamLevelOne(equityService, {Json{{"key", "SPY"}, {"1", 412.4}, {"2", 412.6}, {"3", 412.5}}});
        schwab.streamLevelOne(optionService, {Json{{"key", option(512).toStdString()}, {"2", 1.1}, {"3", 1.2}}});
        ASSERT_TRUE(Testing::waitUntil(
            [&] { return streaming->isStreaming(option(512)) && streaming->isStreaming(QStringLiteral("SPY")); }));
    }
};

TEST_F(StreamingFaultTest, AQuietConnectionIsClosedAsACutOneAndReconnected) {
    streamSpyAndOneOption();
    const auto streamedAt = clock.now();

    // Heartbeats alone keep a connection with no quote moving alive.
    for (int beat = 1; beat <= 6; ++beat) {
        clock.advance(10s);
        schwab.sendHeartbeat(1718900000000 + beat);
        ASSERT_TRUE(Testing::waitUntil([&] { return streaming->lastHeartbeatMillis() == 1718900000000 + beat; }));
    }
    EXPECT_EQ(streaming->state().kind, Kind::connected);
    EXPECT_TRUE(streaming->isStreaming(option(512)));

    // The broker stalls with the socket open: nothing for 30 s is a lost connection.
    schwab.quiet = true;
    const auto connections = schwab.streamer().connectionCount();
    clock.advance(29s);
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(streaming->state().kind, Kind::connected) << "29 s of silence";
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::disconnected; }));
    EXPECT_EQ(streaming->state().label(),
              QStringLiteral("Disconnected \u00b7 Schwab sent nothing for 30 s; reconnecting."));
    EXPECT_TRUE(streaming->isReconnecting());
    ASSERT_TRUE(schwab.streamer().waitForClosed(connections - 1)) << "the quiet socket is closed";
    // Every reader turns stale with the time of its last item, as after a cut.
    EXPECT_FALSE(streaming->isStreaming(option(512)));
    EXPECT_FALSE(streaming->isStreaming(QStringLiteral("SPY")));
    EXPECT_EQ(streaming->lastUpdate(option(512)), streamedAt);
    EXPECT_EQ(streaming->lastUpdate(QStringLiteral("SPY")), streamedAt);
    EXPECT_EQ(streaming->currentSnapshot().options.at(option(512).toStdString()).bid, 1.1);

    // The broker comes back: a second later the connection is new and streams again.
    schwab.quiet = false;
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::connected; }));
    EXPECT_EQ(schwab.streamer().connectionCount(), connections + 1);
    ASSERT_TRUE(Testing::waitUntil([&] { return schwab.subscribedKeys(optionService).contains(option(512)); }));
    schwab.streamLevelOne(optionService, {Json{{"key", option(512).toStdString()}, {"2", 1.15}, {"3", 1.25}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->isStreaming(option(512)); }));
}

// A socket that opens but never answers the LOGIN is as quiet as one that
// stopped: without the watch it would read "Logging In" for ever. (The fake
// answers the SUBS that follows the ten seconds' wait, which counts as a frame.)
TEST_F(StreamingFaultTest, ALoginNeverAnsweredEndsInAReconnect) {
    schwab.answerLogin = false;
    auto session = streaming->startOrUpdateSession(QStringLiteral("SPY"));
    ASSERT_TRUE(Testing::waitUntil([&] { return !schwab.streamerRequests(QStringLiteral("LOGIN")).isEmpty(); }));
    EXPECT_EQ(streaming->state().kind, Kind::loggingIn);
    schwab.answerLogin = true;
    // After its ten seconds' wait the session's SUBS goes, and its answer is
    // the last frame.
    clock.advance(10s);
    ASSERT_TRUE(schwab.waitForStreamerRequests(QStringLiteral("SUBS"), 1));
    run(std::move(session));
    Testing::waitUntil([] { return false; }, 50ms);
    clock.advance(29s);
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(streaming->state().kind, Kind::loggingIn);
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::disconnected; }));
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::connected; }));
    EXPECT_EQ(schwab.streamerRequests(QStringLiteral("LOGIN")).size(), 2);
}

TEST_F(StreamingFaultTest, AnUnansweredCommandIsSentOnceMoreThenTheConnectionIsRenewed) {
    connectWithSpy();
    run(streaming->subscribeOptionSymbols({option(510)}));
    ASSERT_TRUE(Testing::waitUntil([&] { return schwab.subscribedKeys(optionService).contains(option(510)); }));
    QStringList rejections;
    QObject::connect(streaming.get(), &Corvak::SchwabStreamingService::subscriptionRejected, streaming.get(),
                     [&](const QString& message) { rejections << message; });

    // The broker loses the next two commands: a SUBS for one more symbol
    // and, after ten seconds, the same SUBS sent again. Letting go of the
    // first symbol waits behind them.
    schwab.unansweredCommands = 2;
    const auto optionSubs = [&] { return requests(QStringLiteral("SUBS"), optionService).size(); };
    const auto before = optionSubs();
    run(streaming->subscribeOptionSymbols({option(511)}));
    run(streaming->unsubscribeOptionSymbols({option(510)}));
    ASSERT_TRUE(Testing::waitUntil([&] { return optionSubs() == before + 1; }));
    EXPECT_EQ(streaming->state().kind, Kind::connected);

    clock.advance(9s);
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(optionSubs(), before + 1) << "sent again before its ten seconds";
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return optionSubs() == before + 2; }));
    const auto subs = requests(QStringLiteral("SUBS"), optionService);
    EXPECT_NE(subs.last().requestid, subs[subs.size() - 2].requestid) << "sent again under a new id";
    EXPECT_EQ(keySet(subs.last()), (QSet<QString>{option(510), option(511)}));

    // Unanswered again: the connection is renewed, and the screens are told.
    const auto connections = schwab.streamer().connectionCount();
    clock.advance(10s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::disconnected; }));
    const auto told = QStringLiteral("Schwab didn't answer the request to stream options within 10 s; reconnecting.");
    EXPECT_EQ(streaming->state().label(), QStringLiteral("Disconnected \u00b7 ") + told);
    EXPECT_EQ(streaming->lastSubscriptionError(), told);
    EXPECT_EQ(rejections, QStringList{told});
    ASSERT_TRUE(schwab.streamer().waitForClosed(connections - 1));

    // The new session streams what is held now: the symbol asked for, not
    // the one let go of while the broker was silent.
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::connected; }));
    ASSERT_TRUE(Testing::waitUntil([&] { return schwab.subscribedKeys(optionService) == QSet<QString>{option(511)}; }));
    EXPECT_EQ(schwab.subscribedKeys(equityService), QSet<QString>{QStringLiteral("SPY")});
}

TEST_F(StreamingFaultTest, DelayedQuotesAreCarriedWithEachTickAndNeverReadAsLive) {
    streamSpyAndOneOption();
    EXPECT_FALSE(streaming->isDelayed(option(512)));
    EXPECT_TRUE(streaming->quotes().isLive(option(512)));

    // The broker marks every item of an account without real-time data,
    // and sends only what changed.
    schwab.delayedQuotes = true;
    schwab.streamLevelOne(optionService, {Json{{"key", option(512).toStdString()}, {"2", 1.05}, {"3", 1.2}}});
    schwab.streamLevelOne(equityService, {Json{{"key", "SPY"}, {"1", 412.4}, {"2", 412.6}, {"3", 412.7}}});
    ASSERT_TRUE(Testing::waitUntil(
        [&] { return streaming->isDelayed(option(512)) && streaming->isDelayed(QStringLiteral(" spy")); }));
    EXPECT_TRUE(streaming->isStreaming(option(512)));
    EXPECT_FALSE(streaming->quotes().isLive(option(512)));
    EXPECT_FALSE(streaming->quotes().isLive(QStringLiteral("SPY")));
    const auto& held = streaming->currentSnapshot().options.at(option(512).toStdString());
    EXPECT_EQ(held.delayed, true);
    EXPECT_EQ(held.bid, 1.05);
    EXPECT_EQ(held.ask, 1.2) << "the unchanged ask stays";
    EXPECT_EQ(streaming->currentSnapshot().underlying->delayed, true);
    // Where a screen would say "Live", it says "Delayed".
    EXPECT_EQ(Corvak::quoteTimeCell(Corvak::quoteTimeOf(streaming.get(), option(512), std::nullopt)),
              QStringLiteral("Delayed"));

    // A chain's quote combined with the streamed one carries the flag.
    OptionsExpressionKit::LevelOneOptionTick chain;
    chain.symbol = option(512).toStdString();
    chain.bid = 1.0;
    EXPECT_TRUE(streaming->quotes().combineLive(chain));
    EXPECT_EQ(chain.delayed, true);
    EXPECT_EQ(chain.bid, 1.05);

    // Real-time again once the broker says so.
    schwab.delayedQuotes = false;
    schwab.streamLevelOne(optionService, {Json{{"key", option(512).toStdString()}, {"2", 1.1}, {"3", 1.2}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->isDelayed(option(512)); }));
    EXPECT_TRUE(streaming->quotes().isLive(option(512)));
}

// Code 12 on the LOGIN: another program holds the one connection the broker
// allows. The reason stands (no caller's SUBS replaces it) and the service
// waits a minute between tries instead of taking turns with the other program.
TEST_F(StreamingFaultTest, ALoginRefusedForAnotherConnectionSaysSoAndBacksOff) {
    schwab.loginCodes = std::deque<int>(5, 12);
    schwab.loginMessage = QStringLiteral("Max connections reached");
    const auto taken = QStringLiteral("Error: Another program is streaming from this Schwab account, and Schwab "
                                      "allows one connection at a time. Close it to stream here; trying again every "
                                      "minute.");
    run(streaming->startOrUpdateSession(QStringLiteral("SPY")));
    EXPECT_EQ(streaming->state().label(), taken);
    run(streaming->subscribeOptionSymbols({option(512)}));
    run(streaming->subscribeEquity(QStringLiteral("QQQ")));
    EXPECT_EQ(streaming->state().label(), taken) << "a caller's request keeps the reason";

    for (int second = 1; second < 60; ++second) {
        clock.advance(1s);
        Testing::waitUntil([] { return false; }, 5ms);
    }
    Testing::waitUntil([] { return false; }, 50ms);
    EXPECT_EQ(requests(QStringLiteral("LOGIN")).size(), 1) << "no new LOGIN within the minute";
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return requests(QStringLiteral("LOGIN")).size() == 2; }));
    // Refused again: the next try waits another minute.
    ASSERT_TRUE(Testing::waitUntil([&] { return clock.hasPendingDeadline(clock.now() + 60s); }));
    EXPECT_EQ(streaming->state().label(), taken);

    // Once the other program lets go, the next try streams everything asked for.
    schwab.loginCodes.clear();
    clock.advance(60s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::connected; }));
    ASSERT_TRUE(Testing::waitUntil([&] { return schwab.subscribedKeys(optionService).contains(option(512)); }));
}

// While the connection is down, what a screen asks for waits for the next
// LOGIN; the state keeps saying why it is down, never "No WS task".
TEST_F(StreamingFaultTest, RequestsDuringAnOutageLeaveTheStateAsItIs) {
    connectWithSpy();
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::disconnected; }));
    run(streaming->subscribeOptionSymbols({option(512)}));
    run(streaming->startOrUpdateSession(QStringLiteral("QQQ")));
    EXPECT_EQ(streaming->state().label(), QStringLiteral("Disconnected"));
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::connected; }));
    ASSERT_TRUE(Testing::waitUntil([&] {
        return schwab.subscribedKeys(optionService).contains(option(512)) &&
               schwab.subscribedKeys(equityService) == QSet<QString>{QStringLiteral("QQQ")};
    }));
}

} // namespace
