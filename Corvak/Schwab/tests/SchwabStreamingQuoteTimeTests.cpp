// When each streamed quote was last updated, on the injected clock, so a
// screen can say how old a quote that no longer streams is.
#include "SchwabStreamingFixture.h"

namespace {

using namespace SchwabStreamingTesting;
using namespace SchwabTesting;
using Json = Coding::Json;
using Kind = Corvak::StreamerConnectionState::Kind;

TEST_F(SchwabStreamingServiceTest, EachQuoteKeepsTheTimeItLastTookAnItemIn) {
    connectWithSpy();
    const QString call = QStringLiteral("SPY   240617C00512000");
    run(streaming->subscribeEquity(QStringLiteral("QQQ")));
    run(streaming->subscribeOptionSymbols({call}));
    EXPECT_FALSE(streaming->lastUpdate(call).has_value());
    EXPECT_FALSE(streaming->lastUpdate(QStringLiteral("SPY")).has_value());

    // The broker streams only what its connection holds: wait for the SUBS.
    ASSERT_TRUE(Testing::waitUntil([&] {
        return schwab.subscribedKeys(QStringLiteral("LEVELONE_OPTIONS")).contains(call) &&
               schwab.subscribedKeys(QStringLiteral("LEVELONE_EQUITIES")).contains(QStringLiteral("SPY"));
    }));
    const auto first = clock.now();
    schwab.streamLevelOne(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"3", 412.5}}});
    schwab.streamLevelOne(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", call.toStdString()}, {"2", 1.1}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->isStreaming(call) && streaming->isStreaming(QStringLiteral("SPY")); }));
    EXPECT_EQ(streaming->lastUpdate(call), first);
    EXPECT_EQ(streaming->lastUpdate(QStringLiteral(" spy")), first);

    // Only the symbol an item is for moves on; QQQ never ticked.
    clock.advance(7s);
    schwab.streamLevelOne(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", call.toStdString()}, {"2", 0.0}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->lastUpdate(call) == first + 7s; }));
    EXPECT_EQ(streaming->lastUpdate(QStringLiteral("SPY")), first);
    EXPECT_FALSE(streaming->lastUpdate(QStringLiteral("QQQ")).has_value());

    // The connection goes and does not come back: the held quotes keep their times.
    schwab.loginCodes = std::deque<int>(20, 3);
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->isStreaming(call); }));
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::error; }));
    EXPECT_EQ(streaming->lastUpdate(call), first + 7s);
    EXPECT_EQ(streaming->lastUpdate(QStringLiteral("SPY")), first);

    // A symbol let go of has no quote, and so no time.
    run(streaming->unsubscribeOptionSymbols({call}));
    EXPECT_FALSE(streaming->lastUpdate(call).has_value());
}

} // namespace
