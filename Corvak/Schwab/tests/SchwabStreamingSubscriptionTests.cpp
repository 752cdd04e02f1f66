// The streaming client's subscriptions against the fake streamer: option
// caps, the selected underlying, equities streamed beside it, and option
// candidates that expire.
#include "SchwabStreamingFixture.h"

#include <QSignalSpy>

namespace {

using SchwabStreamingTesting::keySet;
using namespace SchwabTesting;
using Corvak::SchwabStreamingService;
using SchwabStreamingTesting::SchwabStreamingServiceTest;
using Kind = Corvak::StreamerConnectionState::Kind;
using Json = Coding::Json;
using Answer = Testing::FakeSchwab::FunctionAnswer;

TEST_F(SchwabStreamingServiceTest, CapsOptionSubscriptionsAndSubscribesTheWholeSet) {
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
    EXPECT_EQ(subs[0].parameters["fields"], "0,2,3,4,8,9,10,20,27,28,29,30,31,35,37");

    // The broker's SUBS replaces the service's list: a later SUBS carries the
    // whole set, or it would cancel the symbols subscribed before.
    const QStringList more{QStringLiteral("QQQ   240617P00400000"), QStringLiteral("QQQ   240617P00401000")};
    run(streaming->subscribeOptionSymbols(more));
    ASSERT_TRUE(Testing::waitUntil([&] { return requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS")).size() == 2; }));
    QStringList whole = many.mid(0, 200) + more;
    whole.sort();
    EXPECT_EQ(keysOf(requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS")).last()), whole.join(QLatin1Char(',')));
    EXPECT_EQ(streaming->optionKeys().size(), 202);

    // Symbols already streamed need no request.
    run(streaming->subscribeOptionSymbols(more));
    // A symbol with a comma is refused with a clear message; the rest go out.
    run(streaming->subscribeOptionSymbols({QStringLiteral("BRK,B"), QStringLiteral("IWM   240617C00200000")}));
    EXPECT_TRUE(streaming->lastSubscriptionError().contains(QStringLiteral("BRK,B")));
    ASSERT_TRUE(Testing::waitUntil([&] { return requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS")).size() == 3; }));
    whole << QStringLiteral("IWM   240617C00200000");
    whole.sort();
    EXPECT_EQ(keysOf(requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS")).last()), whole.join(QLatin1Char(',')));
    EXPECT_FALSE(streaming->optionKeys().contains(QStringLiteral("BRK,B")));
}

// Each screen holds its own option symbols: one screen's subscription never
// cancels another's, and a symbol streams until the last holder lets it go.
TEST_F(SchwabStreamingServiceTest, HoldersKeepEachOthersOptionSymbolsStreaming) {
    connectWithSpy();
    const QString call = QStringLiteral("SPY   240617C00512000");
    const QString put = QStringLiteral("SPY   240617P00510000");
    QObject picker;
    auto straddle = std::make_unique<QObject>();
    const auto optionSubs = [&] { return requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS")); };
    const auto unsubs = [&] { return requests(QStringLiteral("UNSUBS"), QStringLiteral("LEVELONE_OPTIONS")); };

    run(streaming->subscribeOptionSymbols({call}, &picker));
    run(streaming->subscribeOptionSymbols({put}, straddle.get()));
    ASSERT_TRUE(Testing::waitUntil([&] { return optionSubs().size() == 2; }));
    EXPECT_EQ(keySet(optionSubs().last()),
              (QSet<QString>{call, put}));
    EXPECT_EQ(streaming->optionKeys(), (QSet<QString>{call, put}));
    EXPECT_EQ(streaming->heldOptionSymbols(&picker), QSet<QString>{call});

    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", call.toStdString()}, {"2", 1.1}}, Json{{"key", put.toStdString()}, {"2", 0.9}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->isStreaming(call) && streaming->isStreaming(put); }));

    // Both hold the call; the picker letting go of it leaves it streaming.
    run(streaming->subscribeOptionSymbols({call}, straddle.get()));
    run(streaming->unsubscribeOptionSymbols({call}, &picker));
    EXPECT_TRUE(streaming->optionKeys().contains(call));
    EXPECT_TRUE(streaming->isStreaming(call));
    EXPECT_TRUE(unsubs().isEmpty());
    // A holder that goes lets go of everything it held.
    straddle.reset();
    ASSERT_TRUE(Testing::waitUntil([&] { return unsubs().size() == 1; }));
    EXPECT_EQ(keySet(unsubs().last()), (QSet<QString>{call, put}));
    EXPECT_TRUE(streaming->optionKeys().isEmpty());
    EXPECT_TRUE(streaming->currentSnapshot().options.empty());
    EXPECT_FALSE(streaming->isStreaming(call));

    // After a reconnect the whole set is subscribed again.
    run(streaming->subscribeOptionSymbols({call, put}, &picker));
    const auto subsBefore = optionSubs().size();
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::disconnected; }));
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return optionSubs().size() == subsBefore + 1; }));
    EXPECT_EQ(keySet(optionSubs().last()), (QSet<QString>{call, put}));
}

// The broker streams only the fields a SUBS asks for: everything a quote
// holds is asked for, so the capture's vega arrives, and a field nobody reads
// is not streamed.
TEST_F(SchwabStreamingServiceTest, EveryFieldAQuoteHoldsIsAskedForAndArrives) {
    connectWithSpy();
    const QString call = QStringLiteral("SPY   240617C00512000");
    run(streaming->subscribeOptionSymbols({call}));
    ASSERT_TRUE(Testing::waitUntil([&] { return schwab.subscribedKeys(QStringLiteral("LEVELONE_OPTIONS")).contains(call); }));
    schwab.streamLevelOne(QStringLiteral("LEVELONE_OPTIONS"),
                          {Json{{"key", call.toStdString()}, {"2", 1.1}, {"3", 1.2}, {"4", 1.15}, {"8", 300}, {"9", 1200},
                                {"10", 21.5}, {"20", 512}, {"27", 3}, {"28", 0.5}, {"29", 0.04}, {"30", -0.3},
                                {"31", 0.21}, {"35", 512.4}, {"37", 1.16}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->isStreaming(call); }));
    const auto& option = streaming->currentSnapshot().options.at(call.toStdString());
    EXPECT_EQ(option.vega, 0.21);
    EXPECT_EQ(option.gamma, 0.04);
    EXPECT_EQ(option.theta, -0.3);
    EXPECT_EQ(option.impliedVol, 21.5);
    EXPECT_EQ(option.openInterest, 1200);
    EXPECT_EQ(option.mark, 1.16);
    EXPECT_EQ(option.underlyingPrice, 512.4);
}

// The broker sends a key's first item whole, then only the fields that
// changed: every update folds into the held quote, for equities and options.
TEST_F(SchwabStreamingServiceTest, UpdatesCarryingOnlyWhatChangedKeepTheRestOfTheQuote) {
    connectWithSpy();
    const QString call = QStringLiteral("SPY   240617C00512000");
    run(streaming->subscribeOptionSymbols({call}));
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"1", 412.4}, {"2", 412.6}, {"3", 412.5}}});
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"),
                    {Json{{"key", call.toStdString()}, {"2", 1.1}, {"3", 1.2}, {"4", 1.15}, {"37", 1.16}, {"28", 0.5}, {"8", 300}}});
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"3", 412.55}}});
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", call.toStdString()}, {"4", 1.18}}});
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto& options = streaming->currentSnapshot().options;
        return streaming->underlyingLast() == 412.55 && options.contains(call.toStdString()) &&
               options.at(call.toStdString()).last == 1.18;
    }));
    const auto& underlying = *streaming->currentSnapshot().underlying;
    EXPECT_EQ(underlying.bid, 412.4);
    EXPECT_EQ(underlying.ask, 412.6);
    EXPECT_EQ(streaming->equityTick(QStringLiteral("SPY"))->bid, 412.4);
    const auto& option = streaming->currentSnapshot().options.at(call.toStdString());
    EXPECT_EQ(option.bid, 1.1);
    EXPECT_EQ(option.ask, 1.2);
    EXPECT_EQ(option.mark, 1.16);
    EXPECT_EQ(option.delta, 0.5);
    EXPECT_EQ(option.volume, 300);

    // A lost connection: the held quote stays readable but no longer streams.
    EXPECT_TRUE(streaming->isStreaming(call));
    EXPECT_TRUE(streaming->isStreaming(QStringLiteral("spy")));
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::disconnected; }));
    EXPECT_FALSE(streaming->isStreaming(call));
    EXPECT_FALSE(streaming->isStreaming(QStringLiteral("SPY")));
    EXPECT_EQ(streaming->currentSnapshot().options.at(call.toStdString()).bid, 1.1);

    // A new LOGIN starts every quote again from its first item.
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Kind::connected; }));
    EXPECT_TRUE(streaming->currentSnapshot().options.empty());
    EXPECT_FALSE(streaming->underlyingLast().has_value());
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", call.toStdString()}, {"2", 1.3}, {"3", 1.4}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->isStreaming(call); }));
    EXPECT_EQ(streaming->currentSnapshot().options.at(call.toStdString()).bid, 1.3);
    EXPECT_FALSE(streaming->currentSnapshot().options.at(call.toStdString()).last.has_value());

    // Unsubscribed: the quote goes, and a late item does not bring it back.
    run(streaming->unsubscribeOptionSymbols({call}));
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", call.toStdString()}, {"2", 1.5}}});
    schwab.sendHeartbeat(42);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->lastHeartbeatMillis() == 42; }));
    EXPECT_TRUE(streaming->currentSnapshot().options.empty());
    EXPECT_FALSE(streaming->isStreaming(call));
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

// The candidates replace only what their own holder held: the capture's
// contract streams on beside them.
TEST_F(SchwabStreamingServiceTest, OptionCandidatesExpireOnTheNextTradingDayAndLeaveOtherHoldersAlone) {
    connectWithSpy();
    QObject capture;
    QObject picker;
    const QString captured = QStringLiteral("SPY   240614C00400000");
    run(streaming->subscribeOptionSymbols({captured}, &capture));
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", captured.toStdString()}, {"2", 1.0}}});
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"3", 512.5}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->underlyingLast() == 512.5 && streaming->isStreaming(captured); }));

    // Friday 14 June: the candidates expire Monday 17 June, strikes 508 to 518.
    const auto candidates = [](QChar side) {
        QStringList symbols;
        for (int strike = 508; strike <= 518; ++strike) {
            symbols << QStringLiteral("SPY   240617") + side + QStringLiteral("%1").arg(strike * 1000, 8, 10, QLatin1Char('0'));
        }
        return symbols;
    };
    const auto calls = candidates(QLatin1Char('C'));
    run(streaming->ensureOptionCandidatesSubscribed(QStringLiteral("SPY"), OptionsExpressionKit::PutCallSide::call,
                                                    clock.now(), &picker));
    auto expected = QSet<QString>(calls.begin(), calls.end());
    EXPECT_EQ(streaming->heldOptionSymbols(&picker), expected);
    expected.insert(captured);
    EXPECT_EQ(streaming->optionKeys(), expected);
    // The broker's SUBS replaces its list, so the captured contract goes with the candidates.
    const auto lastOptionSubs = [&] { return keysOf(requests(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_OPTIONS")).last()); };
    ASSERT_TRUE(Testing::waitUntil([&] { return lastOptionSubs() == (calls + QStringList{captured}).join(QLatin1Char(',')); }));
    EXPECT_TRUE(requests(QStringLiteral("UNSUBS")).isEmpty());
    EXPECT_TRUE(streaming->currentSnapshot().options.contains(captured.toStdString()));
    EXPECT_EQ(streaming->heldOptionSymbols(&capture), QSet<QString>{captured});

    // The picker's next candidates take the place of its own calls only.
    const auto puts = candidates(QLatin1Char('P'));
    run(streaming->ensureOptionCandidatesSubscribed(QStringLiteral("SPY"), OptionsExpressionKit::PutCallSide::put,
                                                    clock.now(), &picker));
    ASSERT_TRUE(schwab.waitForStreamerRequests(QStringLiteral("UNSUBS"), 1));
    EXPECT_EQ(keySet(requests(QStringLiteral("UNSUBS")).last()), QSet<QString>(calls.begin(), calls.end()));
    ASSERT_TRUE(Testing::waitUntil([&] { return lastOptionSubs() == (puts + QStringList{captured}).join(QLatin1Char(',')); }));
    EXPECT_TRUE(streaming->optionKeys().contains(captured));
}

} // namespace
