// The broker's answers to subscriptions against the fake streamer: a refused
// SUBS takes its new symbols out of the key sets and tells their holder, a
// transient failure is sent again one command at a time, a session the
// broker ends closes and reconnects, and the state says when nothing streams.
#include "SchwabStreamingFixture.h"

#include "Corvak/Schwab/StreamRefusalLine.h"

#include <QSignalSpy>

#include <functional>

namespace {

using SchwabStreamingTesting::keySet;
using namespace SchwabTesting;
using Corvak::SchwabStreamingService;
using SchwabStreamingTesting::SchwabStreamingServiceTest;
using Kind = Corvak::StreamerConnectionState::Kind;

const QString optionService = QStringLiteral("LEVELONE_OPTIONS");
const QString equityService = QStringLiteral("LEVELONE_EQUITIES");

QString option(int strike) {
    return QStringLiteral("SPY   240617C%1").arg(strike * 1000, 8, 10, QLatin1Char('0'));
}

// The broker holds at most two option symbols per connection: the third
// symbol's SUBS is refused with code 19, and only that symbol leaves.
TEST_F(SchwabStreamingServiceTest, ARefusedSubscriptionLeavesTheKeySetsAndTellsItsHolder) {
    schwab.symbolLimits.insert(optionService, 2);
    connectWithSpy();
    QObject picker;
    QObject straddle;
    QSignalSpy refusedSpy(streaming.get(), &SchwabStreamingService::subscriptionRefused);
    Corvak::StreamRefusalLine straddleLine(streaming.get(), &straddle);
    Corvak::StreamRefusalLine pickerLine(streaming.get(), &picker);

    run(streaming->subscribeOptionSymbols({option(510), option(511)}, &picker));
    ASSERT_TRUE(Testing::waitUntil([&] { return schwab.subscribedKeys(optionService).size() == 2; }));
    run(streaming->subscribeOptionSymbols({option(512)}, &straddle));
    ASSERT_TRUE(Testing::waitUntil([&] { return refusedSpy.size() == 1; }));

    EXPECT_EQ(streaming->optionKeys(), (QSet<QString>{option(510), option(511)}));
    EXPECT_EQ(schwab.subscribedKeys(optionService), (QSet<QString>{option(510), option(511)}));
    EXPECT_EQ(streaming->subscriptionCount(), 2);
    EXPECT_TRUE(streaming->heldOptionSymbols(&straddle).isEmpty());
    EXPECT_EQ(refusedSpy[0][0].value<const QObject*>(), &straddle);
    EXPECT_EQ(refusedSpy[0][1].toStringList(), QStringList{option(512)});
    EXPECT_EQ(refusedSpy[0][2].toString(), QStringLiteral("symbol limit reached (code 19)"));
    EXPECT_EQ(streaming->refusal(option(512)), QStringLiteral("symbol limit reached (code 19)"));
    EXPECT_EQ(streaming->refusedOptionSymbols(&straddle).keys(), QStringList{option(512)});
    EXPECT_TRUE(streaming->refusedOptionSymbols(&picker).isEmpty());
    EXPECT_TRUE(streaming->lastSubscriptionError().contains(option(512)));
    // The straddle's line says so; the picker, whose symbols stream, shows none.
    EXPECT_EQ(straddleLine.text(), QStringLiteral("Schwab won't stream SPY 240617C00512000: symbol limit reached (code 19)."));
    EXPECT_FALSE(straddleLine.isHidden());
    EXPECT_TRUE(pickerLine.isHidden());
    // Two symbols stream: the connection reads connected.
    EXPECT_EQ(streaming->state().kind, Kind::connected);

    // After a reconnect only what streamed is subscribed again.
    const auto subsBefore = requests(QStringLiteral("SUBS"), optionService).size();
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::disconnected; }));
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return requests(QStringLiteral("SUBS"), optionService).size() == subsBefore + 1; }));
    EXPECT_EQ(keySet(requests(QStringLiteral("SUBS"), optionService).last()), (QSet<QString>{option(510), option(511)}));

    // Letting go of the refused symbol clears its line.
    run(streaming->releaseOptionSymbols(&straddle));
    EXPECT_TRUE(streaming->refusedOptionSymbols(&straddle).isEmpty());
    EXPECT_TRUE(straddleLine.isHidden());
}

// A SUBS the broker cannot read (code 21) leaves nothing streaming: the
// state says so instead of "Connected".
TEST_F(SchwabStreamingServiceTest, NothingStreamingIsNotConnected) {
    schwab.subscriptionCodes = {21};
    run(streaming->startOrUpdateSession(QStringLiteral("SPY")));
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind != Kind::connected; }));
    EXPECT_EQ(streaming->state().kind, Kind::notStreaming);
    EXPECT_EQ(streaming->state().label(), QStringLiteral("Connected \u00b7 nothing streaming"));
    EXPECT_TRUE(streaming->equityKeys().isEmpty());
    EXPECT_EQ(streaming->refusal(QStringLiteral("spy")), QStringLiteral("bad command format (code 21)"));
    EXPECT_EQ(streaming->refusalText(nullptr), QStringLiteral("Schwab won't stream SPY: bad command format (code 21)."));

    // Asking again is a new try, and the broker takes it.
    run(streaming->startOrUpdateSession(QStringLiteral("SPY")));
    ASSERT_TRUE(Testing::waitUntil([&] { return schwab.subscribedKeys(equityService).contains(QStringLiteral("SPY")); }));
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::connected; }));
    EXPECT_FALSE(streaming->refusal(QStringLiteral("SPY")).has_value());
    EXPECT_TRUE(streaming->refusalText(nullptr).isEmpty());
}

// A transient failure is sent again after 1 and then 2 seconds, and while it
// waits no other command of the service goes out: the broker never gets two
// at once. The third failure is a refusal.
TEST_F(SchwabStreamingServiceTest, TransientFailuresAreSentAgainOneCommandAtATime) {
    connectWithSpy();
    ASSERT_TRUE(Testing::waitUntil([&] { return schwab.subscribedKeys(equityService).contains(QStringLiteral("SPY")); }));
    const auto optionSubs = [&] { return requests(QStringLiteral("SUBS"), optionService); };
    // Moves the clock half a second at a time until `done`; how far it moved.
    // A retry never goes before its wait, so the distance is at least that.
    const auto advanceUntil = [&](const std::function<bool()>& done) {
        Clock::Duration moved{0};
        while (!Testing::waitUntil(done, 50ms)) {
            if (moved > 30s) {
                ADD_FAILURE() << "nothing happened within 30 s on the clock";
                break;
            }
            clock.advance(500ms);
            moved += 500ms;
        }
        return moved;
    };

    schwab.subscriptionCodes = {22, 24};
    run(streaming->subscribeOptionSymbols({option(510)}));
    ASSERT_TRUE(Testing::waitUntil([&] { return optionSubs().size() == 1; }));
    // The first answer is "SUBS command failed"; the next symbol waits.
    run(streaming->subscribeOptionSymbols({option(511)}));
    Testing::waitUntil([] { return false; }, 100ms);
    EXPECT_EQ(optionSubs().size(), 1);
    EXPECT_EQ(streaming->state().kind, Kind::connected);

    // The waiting SUBS of both symbols goes in the failed one's place, a
    // second on; answered 24, it goes again a second after that, and holds.
    EXPECT_GE(advanceUntil([&] { return optionSubs().size() == 2; }), 1s);
    EXPECT_EQ(keySet(optionSubs().last()), (QSet<QString>{option(510), option(511)}));
    EXPECT_GE(advanceUntil([&] { return optionSubs().size() == 3; }), 1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return schwab.subscribedKeys(optionService).size() == 2; }));
    EXPECT_EQ(streaming->optionKeys(), (QSet<QString>{option(510), option(511)}));

    // Three failures in a row: the new symbol is refused, the others stream on.
    schwab.subscriptionCodes = {9, 9, 9};
    run(streaming->subscribeOptionSymbols({option(512)}));
    ASSERT_TRUE(Testing::waitUntil([&] { return optionSubs().size() == 4; }));
    EXPECT_GE(advanceUntil([&] { return optionSubs().size() == 5; }), 1s);
    EXPECT_GE(advanceUntil([&] { return optionSubs().size() == 6; }), 2s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->refusal(option(512)).has_value(); }));
    EXPECT_EQ(streaming->refusal(option(512)), QStringLiteral("unknown failure (code 9), 3 tries"));
    EXPECT_EQ(streaming->optionKeys(), (QSet<QString>{option(510), option(511)}));
    EXPECT_EQ(schwab.subscribedKeys(optionService), (QSet<QString>{option(510), option(511)}));
    Testing::waitUntil([] { return false; }, 100ms);
    clock.advance(10s);
    Testing::waitUntil([] { return false; }, 100ms);
    EXPECT_EQ(optionSubs().size(), 6) << "a refused command is not sent again";
}

// Codes that end the broker's session close the connection with the reason
// and reconnect a second later; while another program holds the one
// connection (12), a minute later.
TEST_F(SchwabStreamingServiceTest, CodesThatEndTheSessionCloseAndReconnect) {
    struct SeverCase {
        int code;
        QString label;
        Clock::Duration wait;
    };
    const std::vector<SeverCase> cases{
        {3, QStringLiteral("Error: Login denied: ok"), 1s},
        {12,
         QStringLiteral("Error: Another program is streaming from this Schwab account, and Schwab allows one "
                        "connection at a time. Close it to stream here; trying again every minute."),
         60s},
        {30, QStringLiteral("Error: Streaming stopped by Schwab: ok"), 1s}};
    connectWithSpy();
    int strike = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto logins = requests(QStringLiteral("LOGIN")).size();
        schwab.subscriptionCodes = {c.code};
        run(streaming->subscribeOptionSymbols({option(++strike)}));
        ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::error; }));
        EXPECT_EQ(streaming->state().label(), c.label);
        EXPECT_TRUE(streaming->isReconnecting());
        ASSERT_TRUE(schwab.streamer().waitForClosed(schwab.streamer().connectionCount() - 1));
        clock.advance(c.wait - 1ms);
        Testing::waitUntil([] { return false; }, 50ms);
        EXPECT_EQ(requests(QStringLiteral("LOGIN")).size(), logins) << "a reconnect before its wait";
        clock.advance(1ms);
        ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::connected; }));
        EXPECT_EQ(requests(QStringLiteral("LOGIN")).size(), logins + 1);
        ASSERT_TRUE(Testing::waitUntil([&] { return schwab.subscribedKeys(optionService).contains(option(strike)); }));
    }
}

} // namespace
