// The streaming client's subscriptions against the fake streamer: option
// caps, the selected underlying, equities streamed beside it, and option
// candidates that expire.
#include "SchwabStreamingFixture.h"

namespace {

using namespace SchwabTesting;
using Corvak::SchwabStreamingService;
using SchwabStreamingTesting::SchwabStreamingServiceTest;
using Kind = Corvak::StreamerConnectionState::Kind;
using Json = Coding::Json;
using Answer = Testing::FakeSchwab::FunctionAnswer;

TEST_F(SchwabStreamingServiceTest, CapsOptionSubscriptionsAndSendsOnlyTheNewSymbols) {
    connectWithSpy();
    QStringList many;
    for (int i = 0; i < 250; ++i) {
        many << QStringLiteral("SPY   240617C%1").arg(i, 8, 10, QLatin1Char('0'));
    }
    run(streaming->subscribeOptionSymbols(many));
    EXPECT_EQ(streaming->optionKeys().size(), 200);
    EXPECT_EQ(streaming->subscriptionCount(), 200);
    ASSERT_TRUE(Testing::waitUntil([&] { return !requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS")).isEmpty(); }));
    const auto subs = requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS"));
    ASSERT_EQ(subs.size(), 1);
    EXPECT_EQ(keysOf(subs[0]), many.mid(0, 200).join(QLatin1Char(',')));
    EXPECT_EQ(subs[0].parameters["fields"], "0,2,3,4,8,9,10,20,27,28,29,30,37,35");

    const QStringList more{QStringLiteral("QQQ   240617P00400000"), QStringLiteral("QQQ   240617P00401000")};
    run(streaming->subscribeOptionSymbols(more));
    ASSERT_TRUE(Testing::waitUntil([&] { return requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS")).size() == 2; }));
    EXPECT_EQ(keysOf(requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS")).last()), more.join(QLatin1Char(',')));
    EXPECT_EQ(streaming->optionKeys().size(), 202);

    // A symbol with a comma is refused with a clear message; the rest go out.
    run(streaming->subscribeOptionSymbols({QStringLiteral("BRK,B"), QStringLiteral("IWM   240617C00200000")}));
    EXPECT_TRUE(streaming->lastSubscriptionError().contains(QStringLiteral("BRK,B")));
    ASSERT_TRUE(Testing::waitUntil([&] { return requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS")).size() == 3; }));
    EXPECT_EQ(keysOf(requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS")).last()),
              QStringLiteral("IWM   240617C00200000"));
    EXPECT_FALSE(streaming->optionKeys().contains(QStringLiteral("BRK,B")));
}

TEST_F(SchwabStreamingServiceTest, SwitchingTheUnderlyingUnsubscribesTheSymbolLeft) {
    connectWithSpy();
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"3", 412.5}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->underlyingLast() == 412.5; }));

    run(streaming->startOrUpdateSession(QStringLiteral("qqq")));
    EXPECT_FALSE(streaming->underlyingLast().has_value());
    EXPECT_FALSE(streaming->currentSnapshot().underlying.has_value());
    EXPECT_EQ(streaming->equityKeys(), QSet<QString>{QStringLiteral("QQQ")});
    ASSERT_TRUE(schwab.waitForStreamerRequests(QStringLiteral("UNSUBS"), 1));
    EXPECT_EQ(keysOf(requests(QStringLiteral("UNSUBS")).last()), QStringLiteral("SPY"));
    // A late SPY tick no longer counts.
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"3", 413.0}}, Json{{"key", "QQQ"}, {"3", 440.25}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->underlyingLast() == 440.25; }));
}

TEST_F(SchwabStreamingServiceTest, EquitiesStreamedBesideTheSelectedOneKeepTheirOwnTicksAndStay) {
    connectWithSpy();
    run(streaming->subscribeEquity(QStringLiteral(" iwm\n")));
    run(streaming->subscribeEquity(QStringLiteral("  ")));
    run(streaming->subscribeEquity(QStringLiteral("BRK,B")));
    EXPECT_EQ(streaming->equityKeys(), (QSet<QString>{QStringLiteral("SPY"), QStringLiteral("IWM")}));
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto subs = requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_EQUITIES"));
        return !subs.isEmpty() && keysOf(subs.last()) == QStringLiteral("IWM,SPY");
    }));

    // Each symbol's tick is kept; only the selected one is the underlying.
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"),
                    {Json{{"key", "SPY"}, {"3", 412.5}}, Json{{"key", "IWM"}, {"1", 201.0}, {"3", 201.5}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->equityTick(QStringLiteral("iwm")).has_value(); }));
    EXPECT_EQ(streaming->equityTick(QStringLiteral("IWM"))->last, 201.5);
    EXPECT_EQ(streaming->equityTick(QStringLiteral("SPY"))->last, 412.5);
    EXPECT_EQ(streaming->currentSnapshot().underlying->symbol, "SPY");
    EXPECT_EQ(streaming->underlyingLast(), 412.5);
    EXPECT_FALSE(streaming->equityTick(QStringLiteral("QQQ")).has_value());

    // Switching the selection leaves the added equity subscribed.
    run(streaming->startOrUpdateSession(QStringLiteral("QQQ")));
    EXPECT_EQ(streaming->equityKeys(), (QSet<QString>{QStringLiteral("QQQ"), QStringLiteral("IWM")}));
    ASSERT_TRUE(schwab.waitForStreamerRequests(QStringLiteral("UNSUBS"), 1));
    EXPECT_EQ(keysOf(requests(QStringLiteral("UNSUBS")).last()), QStringLiteral("SPY"));
    EXPECT_FALSE(streaming->equityTick(QStringLiteral("SPY")).has_value());
    EXPECT_EQ(streaming->equityTick(QStringLiteral("IWM"))->last, 201.5);
    // Selecting the added equity makes it the underlying and keeps it streamed.
    run(streaming->startOrUpdateSession(QStringLiteral("IWM")));
    ASSERT_TRUE(Testing::waitUntil([&] { return requests(QStringLiteral("UNSUBS")).size() == 2; }));
    EXPECT_EQ(keysOf(requests(QStringLiteral("UNSUBS")).last()), QStringLiteral("QQQ"));
    EXPECT_EQ(streaming->equityKeys(), QSet<QString>{QStringLiteral("IWM")});
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "IWM"}, {"3", 202.0}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->underlyingLast() == 202.0; }));

    run(streaming->reset());
    EXPECT_TRUE(streaming->equityKeys().isEmpty());
    EXPECT_FALSE(streaming->equityTick(QStringLiteral("IWM")).has_value());
}

TEST_F(SchwabStreamingServiceTest, OptionCandidatesExpireOnTheNextTradingDay) {
    connectWithSpy();
    run(streaming->subscribeOptionSymbols({QStringLiteral("SPY   240614C00400000")}));
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", "SPY   240614C00400000"}, {"2", 1.0}}});
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"3", 512.5}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->underlyingLast() == 512.5; }));

    // Friday 14 June: the candidates expire Monday 17 June, strikes 508 to 518.
    run(streaming->ensureOptionCandidatesSubscribed(QStringLiteral("SPY"), OptionsExpressionKit::PutCallSide::call, clock.now()));
    QStringList expected;
    for (int strike = 508; strike <= 518; ++strike) {
        expected << QStringLiteral("SPY   240617C") + QStringLiteral("%1").arg(strike, 5, 10, QLatin1Char('0')) +
                        QStringLiteral("000");
    }
    EXPECT_EQ(streaming->optionKeys(), QSet<QString>(expected.begin(), expected.end()));
    ASSERT_TRUE(Testing::waitUntil([&] { return keysOf(requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS")).last()) == expected.join(QLatin1Char(',')); }));
    EXPECT_EQ(keysOf(requests(QStringLiteral("UNSUBS")).last()), QStringLiteral("SPY   240614C00400000"));
    EXPECT_FALSE(streaming->currentSnapshot().options.contains("SPY   240614C00400000"));
}

} // namespace
