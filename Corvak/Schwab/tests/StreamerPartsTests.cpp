// The streaming service's parts on their own: the quote book folding items,
// keeping times and the delayed flag through a lost connection, the
// subscription book's holders and refusals, and the connection against the
// fake broker with an owner of the test's own.
#include "SchwabStreamingFixture.h"

#include "Corvak/Schwab/StreamerConnection.h"
#include "Corvak/Schwab/StreamerQuoteBook.h"
#include "Corvak/Schwab/StreamerSubscriptionBook.h"

#include "platform/Clock/ManualClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Corvak::StreamerQuoteBook;
using Corvak::StreamerSubscriptionBook;
using OptionsExpressionKit::LevelOneEquityTick;
using OptionsExpressionKit::LevelOneOptionTick;

LevelOneOptionTick optionItem(const char* symbol, std::optional<double> bid, std::optional<bool> delayed = {}) {
    LevelOneOptionTick tick;
    tick.symbol = symbol;
    tick.bid = bid;
    tick.delayed = delayed;
    return tick;
}

TEST(StreamerQuoteBook, FoldsItemsAndKeepsTheDelayedFlagUntilAnItemSaysOtherwise) {
    Clock::ManualClock clock(Clock::Instant{} + 1000h);
    StreamerQuoteBook book(clock);
    const auto call = QStringLiteral("SPY   240617C00512000");
    struct Step {
        std::optional<double> bid;
        std::optional<bool> delayed;
        double heldBid;
        bool delayedAfter;
    };
    // An item without the flag leaves it as the last item said.
    const Step steps[] = {{1.10, std::nullopt, 1.10, false},
                          {std::nullopt, true, 1.10, true},
                          {1.05, std::nullopt, 1.05, true},
                          {0.0, false, 0.0, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.heldBid);
        book.applyOption(optionItem("SPY   240617C00512000", step.bid, step.delayed));
        EXPECT_EQ(book.snapshot().options.at(call.toStdString()).bid, step.heldBid);
        EXPECT_EQ(book.isDelayed(call), step.delayedAfter);
        EXPECT_EQ(book.isLive(call), !step.delayedAfter);
        EXPECT_TRUE(book.isStreaming(call));
    }
}

TEST(StreamerQuoteBook, ALostConnectionLeavesEveryQuoteWithItsTimeAndNoneStreaming) {
    Clock::ManualClock clock(Clock::Instant{} + 1000h);
    StreamerQuoteBook book(clock);
    const auto firstAt = clock.now();
    LevelOneEquityTick spy;
    spy.symbol = "SPY";
    spy.last = 412.5;
    book.applyEquity(spy, true);
    clock.advance(5s);
    book.applyOption(optionItem("SPY   240617C00512000", 1.1));
    EXPECT_EQ(book.underlyingLast(), 412.5);

    book.markStale();
    const auto call = QStringLiteral("SPY   240617C00512000");
    EXPECT_FALSE(book.isStreaming(call));
    EXPECT_FALSE(book.isStreaming(QStringLiteral("spy ")));
    EXPECT_FALSE(book.isLive(call));
    EXPECT_EQ(book.lastUpdate(call), firstAt + 5s);
    EXPECT_EQ(book.lastUpdate(QStringLiteral("SPY")), firstAt);
    EXPECT_EQ(book.snapshot().options.at(call.toStdString()).bid, 1.1);
    EXPECT_EQ(book.equityTick(QStringLiteral("spy"))->last, 412.5);

    // The next item streams it again, as of now.
    clock.advance(3s);
    book.applyOption(optionItem("SPY   240617C00512000", 1.2));
    EXPECT_EQ(book.lastUpdate(call), firstAt + 8s);
    EXPECT_TRUE(book.isStreaming(call));

    // Dropped: no quote, no time, no flag.
    book.dropOptions({call});
    EXPECT_FALSE(book.lastUpdate(call).has_value());
    EXPECT_FALSE(book.snapshot().options.contains(call.toStdString()));
}

TEST(StreamerQuoteBook, AChainQuoteTakesOverOnlyWhatTheStreamCarried) {
    Clock::ManualClock clock(Clock::Instant{} + 1000h);
    StreamerQuoteBook book(clock);
    auto chain = optionItem("SPY   240617C00512000", 1.0);
    chain.ask = 1.3;
    chain.delta = 0.5;
    EXPECT_FALSE(book.combineLive(chain)) << "nothing streamed for it";
    auto streamed = optionItem("SPY   240617C00512000", 0.0, true);
    streamed.delta = 0.9;
    book.applyOption(streamed);
    EXPECT_TRUE(book.combineLive(chain));
    EXPECT_EQ(chain.bid, 0.0) << "a streamed 0 is a bid of 0";
    EXPECT_EQ(chain.ask, 1.3);
    EXPECT_EQ(chain.delta, 0.5) << "greeks stay the chain's";
    EXPECT_EQ(chain.delayed, true);
}

TEST(StreamerSubscriptionBook, HoldersShareSymbolsAndEachLetsGoOfItsOwn) {
    // Outlives the book, which tells it of the holders that go with the test.
    QSet<QString> gone;
    StreamerSubscriptionBook book;
    QObject picker;
    QObject capture;
    QSignalSpy keys(&book, &StreamerSubscriptionBook::keysChanged);
    EXPECT_EQ(book.hold(&picker, {QStringLiteral("A"), QStringLiteral("B")}),
              (QSet<QString>{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(book.hold(&capture, {QStringLiteral("B"), QStringLiteral("C")}), QSet<QString>{QStringLiteral("C")});
    EXPECT_EQ(book.release(&picker, {QStringLiteral("A"), QStringLiteral("B")}), QSet<QString>{QStringLiteral("A")});
    EXPECT_EQ(book.optionKeys(), (QSet<QString>{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(book.replace(&capture, {QStringLiteral("D")}), (QSet<QString>{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(keys.count(), 4);

    // A holder that goes lets go of what it held.
    QObject::connect(&book, &StreamerSubscriptionBook::holderGone, [&](const QSet<QString>& lost) { gone = lost; });
    {
        QObject screen;
        book.hold(&screen, {QStringLiteral("E")});
    }
    EXPECT_EQ(gone, QSet<QString>{QStringLiteral("E")});
    EXPECT_EQ(book.optionKeys(), QSet<QString>{QStringLiteral("D")});
}

TEST(StreamerSubscriptionBook, ARefusalTakesOnlyTheSymbolsTheBrokerDidNotHold) {
    StreamerSubscriptionBook book;
    QObject picker;
    const auto service = QStringLiteral("LEVELONE_OPTIONS");
    book.hold(&picker, {QStringLiteral("A")});
    book.accepted(service, QStringLiteral("SUBS"), {QStringLiteral("A")});
    book.hold(&picker, {QStringLiteral("B"), QStringLiteral("C")});
    const auto refusal =
        book.refuse(service, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, QStringLiteral("limit"));
    EXPECT_EQ(refusal.refused, (QSet<QString>{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(refusal.byHolder.value(&picker), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(book.optionKeys(), QSet<QString>{QStringLiteral("A")});
    EXPECT_EQ(book.refusalText(&picker), QStringLiteral("Schwab won't stream 2 symbols: limit."));
    EXPECT_TRUE(book.brokerHolds(service));

    // Asking again clears the refusal; a closed connection holds nothing.
    book.forgetRefusals(&picker, {QStringLiteral("B"), QStringLiteral("C")});
    EXPECT_TRUE(book.refusalText(&picker).isEmpty());
    book.connectionClosed();
    EXPECT_FALSE(book.brokerHolds(service));
}

} // namespace

namespace {

using namespace SchwabTesting;
using SchwabStreamingTesting::SchwabStreamingServiceTest;
using Corvak::StreamerConnection;
using Kind = Corvak::StreamerConnectionState::Kind;

// The connection on its own, against the fake broker: what it tells its
// owner of a session, a command's answer, a data block and a silence.
TEST_F(SchwabStreamingServiceTest, TheConnectionTellsItsOwnerWhatTheBrokerSays) {
    QStringList told;
    bool holds = false;
    StreamerConnection::Hooks hooks;
    hooks.loggedIn = [&] { told << QStringLiteral("loggedIn"); };
    hooks.closed = [&] { told << QStringLiteral("closed"); };
    hooks.data = [&](const QString& service, const std::vector<SchwabKit::StreamerContentItem>& items) {
        told << QStringLiteral("data %1 %2").arg(service).arg(items.size());
    };
    hooks.accepted = [&](const StreamerConnection::Command& command) {
        holds = true;
        told << QStringLiteral("accepted %1 %2").arg(command.command, command.keys.join(QLatin1Char(',')));
    };
    hooks.brokerHolds = [&](const QString&) { return holds; };
    hooks.wanted = [] { return true; };
    StreamerConnection connection(connectionOptions(clock), hooks);

    run(connection.ensureConnected());
    ASSERT_TRUE(connection.state().isLoggedIn());
    EXPECT_EQ(connection.state().label(), QStringLiteral("Connected \u00b7 nothing streaming"));
    connection.sendKeys(QStringLiteral("SUBS"), QStringLiteral("LEVELONE_EQUITIES"), {QStringLiteral("SPY")},
                        QStringLiteral("0,1,2,3"), QStringLiteral("SUBS equities failed: "));
    ASSERT_TRUE(Testing::waitUntil([&] { return told.contains(QStringLiteral("accepted SUBS SPY")); }));
    EXPECT_EQ(connection.state().label(), QStringLiteral("Connected"));
    schwab.streamLevelOne(QStringLiteral("LEVELONE_EQUITIES"), {Coding::Json{{"key", "SPY"}, {"3", 412.5}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return told.contains(QStringLiteral("data LEVELONE_EQUITIES 1")); }));

    schwab.quiet = true;
    clock.advance(30s);
    ASSERT_TRUE(Testing::waitUntil([&] { return connection.state().kind == Kind::disconnected; }));
    EXPECT_TRUE(connection.isReconnecting());
    EXPECT_EQ(told.last(), QStringLiteral("closed"));
    EXPECT_EQ(told.count(QStringLiteral("loggedIn")), 1);
}

} // namespace
