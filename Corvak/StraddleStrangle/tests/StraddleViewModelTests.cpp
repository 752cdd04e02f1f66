// The straddle state holder's live quote on the wire: the chain diagnostics it
// logs, and the quote over the real option-chain and streaming services
// against the fake broker's streamer.
#include "StraddleViewModelFixture.h"

#include "Corvak/Schwab/QuoteAgeText.h"
#include "Corvak/StraddleStrangle/StraddleLiveTab.h"
#include "SchwabKit/SchwabOptionChain.h"

#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QRegularExpression>

namespace {

using namespace SchwabTesting;
using Corvak::StraddleViewModel;
using StraddleTesting::StraddleViewModelTest;
using Json = Coding::Json;

TEST(StraddleChainDiagnostics, ListTheUnderlyingTheCountsAndThePutsFirstThreeStrikes) {
    SchwabKit::SchwabOptionChainResponse chain;
    chain.underlyingPrice = 250;
    chain.underlying = SchwabKit::SchwabUnderlyingQuote{};
    chain.underlying->last = 249.87;
    chain.underlying->bid = 0.1 + 0.2;  // the shortest form that reads back: 0.30000000000000004
    const auto contract = [](std::optional<double> bid, std::optional<double> delta) {
        SchwabKit::SchwabOptionContract c;
        c.bid = bid;
        c.ask = 2.5;
        c.mark = 2;
        c.delta = delta;
        return c;
    };
    SchwabKit::SchwabStrikeMap strikes;
    strikes["255.0"] = {contract(2.25, -0.41)};
    strikes["245.0"] = {contract(std::nullopt, std::nullopt), contract(1, -0.3)};
    strikes["250.0"] = {contract(3, -0.5)};
    strikes["260.0"] = {contract(9, -0.7)};
    chain.putExpDateMap = SchwabKit::SchwabExpirationMap{{"2025-03-21:30", strikes}, {"2025-04-17:57", {}}};
    chain.callExpDateMap = SchwabKit::SchwabExpirationMap{{"2025-03-21:30", {}}};
    EXPECT_EQ(StraddleViewModel::chainDiagnostics(QStringLiteral("spy"), chain),
              (QStringList{"Option chain response for spy:",
                           "  underlyingPrice: 250.0",
                           "  underlying.last: 249.87",
                           "  underlying.bid: 0.30000000000000004",
                           "  underlying.ask: -1.0",
                           "  callExpDateMap count: 1",
                           "  putExpDateMap count: 2",
                           "  PUT expDate: 2025-03-21:30",
                           "    strike=245.0 bid=-1.0 ask=2.5 mark=2.0 delta=-999.0",
                           "    strike=245.0 bid=1.0 ask=2.5 mark=2.0 delta=-0.3",
                           "    strike=250.0 bid=3.0 ask=2.5 mark=2.0 delta=-0.5",
                           "    strike=255.0 bid=2.25 ask=2.5 mark=2.0 delta=-0.41",
                           "  PUT expDate: 2025-04-17:57"}));

    // A chain with nothing in it still says so, under any locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(StraddleViewModel::chainDiagnostics(QStringLiteral("QQQ"), {}),
              (QStringList{"Option chain response for QQQ:", "  underlyingPrice: -1.0", "  underlying.last: -1.0",
                           "  underlying.bid: -1.0", "  underlying.ask: -1.0", "  callExpDateMap count: 0",
                           "  putExpDateMap count: 0"}));
    QLocale::setDefault(QLocale::c());
}

TEST_F(StraddleViewModelTest, ALoadedQuoteLogsTheChainAndTheSubscribedSymbolsAsAList) {
    loadQuote();
    // The log appends on a later turn of the event loop.
    QStringList lines;
    const auto read = [&] {
        lines.clear();
        for (const auto& entry : log.logs()) {
            if (entry.category == QLatin1String(StraddleViewModel::logCategory)) {
                lines << entry.message;
            }
        }
        return !lines.filter(QStringLiteral("Subscribed to streaming for: ")).isEmpty();
    };
    ASSERT_TRUE(Testing::waitUntil(read)) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.front(), "Option chain response for SPY:");
    // The fake broker's chain carries its underlying price, which is the one used.
    const QString price = lines.value(1).section(QStringLiteral(": "), 1);
    EXPECT_EQ(lines.value(1), QStringLiteral("  underlyingPrice: ") + price);
    EXPECT_NE(price, "-1.0");
    EXPECT_TRUE(lines.contains(QStringLiteral("  Using underlyingPrice: ") + price));
    EXPECT_FALSE(lines.filter(QStringLiteral("  PUT expDate: ")).isEmpty());
    EXPECT_FALSE(lines.filter(QRegularExpression(QStringLiteral("^    strike=\\S+ bid=\\S+ ask=\\S+ mark=\\S+ delta=\\S+$"))).isEmpty());
    const QString subscribed = QStringLiteral("Subscribed to streaming for: [\"%1\", \"%2\"], state: ")
                                   .arg(*model->subscribedCallSymbol(), *model->subscribedPutSymbol());
    EXPECT_EQ(lines.filter(subscribed).size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("Will subscribe to call: ") + *model->subscribedCallSymbol()).size(), 1);
}

TEST_F(StraddleViewModelTest, TheOptionsAreAddedASecondAfterTheEquity) {
    bool done = false;
    auto driver = [](QCoro::Task<> inner, bool* finished) -> QCoro::Task<> {
        co_await inner;
        *finished = true;
    };
    auto running = driver(model->loadLiveQuote(), &done);
    // The load sleeps one second on the clock once the equity is subscribed.
    ASSERT_TRUE(Testing::waitUntil([&] { return clock.hasPendingDeadline(clock.now() + std::chrono::seconds(1)); }));
    const auto logged = [&](const QString& start) {
        for (const auto& entry : log.logs()) {
            if (entry.category == QLatin1String(StraddleViewModel::logCategory) && entry.message.startsWith(start)) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(schwab.waitForStreamerRequests(QStringLiteral("SUBS"), 1));
    EXPECT_TRUE(requests(QStringLiteral("SUBS")).isEmpty()) << "no option is subscribed during the wait";
    clock.advance(std::chrono::milliseconds(999));
    ASSERT_TRUE(Testing::waitUntil([&] { return logged(QStringLiteral("Streaming state before: ")); }));
    EXPECT_FALSE(done);
    EXPECT_FALSE(logged(QStringLiteral("Streaming state after session start: ")));
    clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(Testing::waitUntil([&] { return done; }));
    ASSERT_TRUE(Testing::waitUntil([&] { return !requests(QStringLiteral("SUBS")).isEmpty(); }));
    EXPECT_EQ(requests(QStringLiteral("SUBS")).size(), 1);
    EXPECT_TRUE(Testing::waitUntil([&] { return logged(QStringLiteral("Streaming state after session start: ")); }));
}

// A streamed price, once present, wins over the chain's, zero included; a
// field the broker leaves out of an update keeps the last streamed value.
TEST_F(StraddleViewModelTest, ABidThatDropsToZeroShowsZeroAndAbsentFieldsKeepTheLastStreamedValue) {
    loadQuote();
    const auto callKey = model->subscribedCallSymbol()->toStdString();
    const auto loadedBid = model->liveQuote()->callBid;
    ASSERT_TRUE(loadedBid && *loadedBid > 0);
    // The broker streams only what its connection holds: wait for the SUBS.
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto keys = schwab.subscribedKeys(QStringLiteral("LEVELONE_OPTIONS"));
        return keys.contains(*model->subscribedCallSymbol()) && keys.contains(*model->subscribedPutSymbol());
    }));

    schwab.streamLevelOne(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", callKey}, {"2", 1.1}, {"3", 2.5}}});
    ASSERT_TRUE(waitForOptionTick(callKey, [](const auto& tick) { return tick.ask == 2.5; }));
    model->applyStreamingSnapshot();
    EXPECT_EQ(model->liveQuote()->callBid, 1.1);
    EXPECT_EQ(model->liveQuote()->callAsk, 2.5);

    // The broker sends only the bid, which fell to 0.
    schwab.streamLevelOne(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", callKey}, {"2", 0.0}, {"3", 2.5}}});
    ASSERT_TRUE(waitForOptionTick(callKey, [](const auto& tick) { return tick.bid == 0.0; }));
    model->applyStreamingSnapshot();
    EXPECT_EQ(model->liveQuote()->callBid, 0.0);
    EXPECT_EQ(model->liveQuote()->callAsk, 2.5);
}

// While a leg does not stream, the quote says how old its prices are.
TEST_F(StraddleViewModelTest, AQuoteThatStopsStreamingSaysItsTime) {
    loadQuote();
    const auto callKey = model->subscribedCallSymbol()->toStdString();
    const auto putKey = model->subscribedPutSymbol()->toStdString();
    const auto call = model->subscribedCallSymbol();
    const auto put = model->subscribedPutSymbol();
    // Before any item the legs show the chain's prices, as of the quote's load.
    EXPECT_EQ(model->quoteAgeText(), QStringLiteral("Quotes ") + Corvak::quoteAsOfText(*model->legQuoteTime(call)->asOf));
    ASSERT_TRUE(model->legQuoteTime(call).has_value());
    EXPECT_FALSE(model->legQuoteTime(call)->streaming);
    EXPECT_LE(*model->legQuoteTime(call)->asOf, clock.now());
    EXPECT_FALSE(model->legQuoteTime(std::nullopt).has_value());
    // The broker streams only what its connection holds: wait for the SUBS.
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto keys = schwab.subscribedKeys(QStringLiteral("LEVELONE_OPTIONS"));
        return keys.contains(*model->subscribedCallSymbol()) && keys.contains(*model->subscribedPutSymbol());
    }));

    const auto first = clock.now();
    schwab.streamLevelOne(QStringLiteral("LEVELONE_OPTIONS"),
                          {Json{{"key", callKey}, {"2", 1.1}, {"3", 1.2}}, Json{{"key", putKey}, {"2", 2.1}, {"3", 2.2}}});
    ASSERT_TRUE(waitForOptionTick(putKey, [](const auto& tick) { return tick.ask == 2.2; }));
    ASSERT_TRUE(waitForOptionTick(callKey, [](const auto& tick) { return tick.ask == 1.2; }));
    EXPECT_TRUE(model->quoteAgeText().isEmpty());
    EXPECT_EQ(model->legQuoteTime(call), (Corvak::QuoteTime{true, first}));
    clock.advance(3s);
    schwab.streamLevelOne(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", putKey}, {"2", 2.0}, {"3", 2.2}}});
    ASSERT_TRUE(waitForOptionTick(putKey, [](const auto& tick) { return tick.bid == 2.0; }));

    // The connection is cut and every login after it is refused.
    schwab.loginCodes = std::deque<int>(20, 3);
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->isStreaming(QString::fromStdString(putKey)); }));
    EXPECT_EQ(model->quoteAgeText(), QStringLiteral("Quotes ") + Corvak::quoteAsOfText(first + 3s));
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->isStreaming(*call); }));
    // Each leg gives the time of its own last item.
    EXPECT_EQ(model->legQuoteTime(call), (Corvak::QuoteTime{false, first}));
    EXPECT_EQ(model->legQuoteTime(put), (Corvak::QuoteTime{false, first + 3s}));
}

// Shown again during an outage, the straddle keeps the legs it holds with
// their time and says why they were not refreshed; a load of another symbol
// that fails holds nothing of the earlier one.
TEST_F(StraddleViewModelTest, AReloadThatFailsKeepsTheHeldLegsWithTheirTime) {
    loadQuote();
    Corvak::StraddleLiveTab tab(model.get());
    const auto held = *model->liveQuote();
    const auto call = model->subscribedCallSymbol();
    const auto loadedAt = model->legQuoteTime(call)->asOf;

    clock.advance(30s);
    schwab.failNext(QStringLiteral("/marketdata/v1/chains"), 503);
    run(model->loadLiveQuote());
    ASSERT_TRUE(model->chainError().has_value());
    ASSERT_TRUE(model->liveQuote().has_value());
    EXPECT_EQ(model->liveQuote()->id, held.id);
    EXPECT_EQ(model->liveQuote()->callBid, held.callBid);
    EXPECT_FALSE(model->isLoadingChain());
    EXPECT_EQ(model->legQuoteTime(call)->asOf, loadedAt);
    EXPECT_EQ(model->quoteAgeText(), QStringLiteral("Quotes ") + Corvak::quoteAsOfText(*loadedAt));
    // The tab shows the held legs under the reason, not the unavailable page.
    const auto* notice = tab.findChild<QLabel*>(QStringLiteral("straddleChainNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisibleTo(&tab));
    EXPECT_TRUE(notice->text().endsWith(*model->chainError())) << notice->text().toStdString();
    EXPECT_EQ(tab.findChild<QStackedWidget*>()->currentWidget()->objectName(), QStringLiteral("straddleLiveQuote"));

    model->setSelectedSymbol(QStringLiteral("QQQ"));
    schwab.failNext(QStringLiteral("/marketdata/v1/chains"), 503);
    run(model->loadLiveQuote());
    EXPECT_TRUE(model->chainError().has_value());
    EXPECT_FALSE(model->liveQuote().has_value());
    EXPECT_EQ(tab.findChild<QStackedWidget*>()->currentWidget()->objectName(), QStringLiteral("straddleLiveMessage"));
}

TEST_F(StraddleViewModelTest, OnlyTheQuotesOwnSymbolMovesTheUnderlyingPrice) {
    loadQuote();
    const double loaded = model->liveQuote()->underlyingPrice;
    run(streaming->subscribeEquity(QStringLiteral("QQQ")));
    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "QQQ"}, {"3", 99.0}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->equityTick(QStringLiteral("QQQ")).has_value(); }));
    model->applyStreamingSnapshot();
    EXPECT_EQ(model->liveQuote()->underlyingPrice, loaded);

    schwab.sendData(QStringLiteral("LEVELONE_EQUITIES"), {Json{{"key", "SPY"}, {"3", loaded + 1.25}}});
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto tick = streaming->equityTick(QStringLiteral("SPY"));
        return tick && tick->last == loaded + 1.25;
    }));
    model->applyStreamingSnapshot();
    EXPECT_EQ(model->liveQuote()->underlyingPrice, loaded + 1.25);
}

// The straddle lets go of only its own contracts: one that another screen
// holds too goes on streaming for it.
TEST_F(StraddleViewModelTest, OptionSubscriptionsFollowTheSymbol) {
    const auto keysOf = [](const Testing::FakeSchwab::StreamerRequest& request) {
        const auto keys = QString::fromStdString(request.parameters.value("keys", std::string())).split(QLatin1Char(','));
        return QSet<QString>(keys.begin(), keys.end());
    };
    loadQuote();
    const QString spyCall = *model->subscribedCallSymbol();
    const QString spyPut = *model->subscribedPutSymbol();
    ASSERT_TRUE(Testing::waitUntil([&] { return !requests(QStringLiteral("SUBS")).isEmpty(); }));
    EXPECT_EQ(keysOf(requests(QStringLiteral("SUBS")).last()), (QSet<QString>{spyCall, spyPut}));
    EXPECT_TRUE(requests(QStringLiteral("UNSUBS")).isEmpty());
    QObject picker;
    run(streaming->subscribeOptionSymbols({spyCall}, &picker));

    model->setSelectedSymbol(QStringLiteral(" qqq "));
    loadQuote();
    EXPECT_TRUE(model->subscribedCallSymbol()->startsWith(QStringLiteral("QQQ")));
    ASSERT_TRUE(Testing::waitUntil([&] { return !requests(QStringLiteral("UNSUBS")).isEmpty(); }));
    const auto removed = requests(QStringLiteral("UNSUBS"));
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(keysOf(removed[0]), QSet<QString>{spyPut});
    // The SUBS goes once the broker has answered the UNSUBS before it.
    EXPECT_TRUE(Testing::waitUntil([&] {
        return keysOf(requests(QStringLiteral("SUBS")).last()) ==
               QSet<QString>{spyCall, *model->subscribedCallSymbol(), *model->subscribedPutSymbol()};
    }));
    EXPECT_EQ(streaming->optionKeys(),
              (QSet<QString>{spyCall, *model->subscribedCallSymbol(), *model->subscribedPutSymbol()}));
}

TEST_F(StraddleViewModelTest, TheRefreshLoopRunsOnlyWhileAScreenIsActive) {
    // A load that ends after the screen went away starts no loop.
    loadQuote();
    EXPECT_FALSE(model->streamingTask.has_value());

    model->setScreenActive(true);
    loadQuote();
    ASSERT_TRUE(model->streamingTask.has_value());
    const auto callKey = model->subscribedCallSymbol()->toStdString();
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", callKey}, {"37", 7.77}}});
    ASSERT_TRUE(waitForOptionTick(callKey, [](const auto& tick) { return tick.mark == 7.77; }));
    clock.advance(std::chrono::milliseconds(500));
    EXPECT_TRUE(Testing::waitUntil([&] { return model->liveQuote()->callMark == 7.77; }));

    model->setScreenActive(false);
    EXPECT_FALSE(model->streamingTask.has_value());
}

TEST_F(StraddleViewModelTest, FreeEntrySymbolsAreCheckedBeforeAnyRequest) {
    model->setSelectedSymbol(QStringLiteral("SPY/../x?y=1"));
    run(model->loadLiveQuote());
    EXPECT_TRUE(model->chainError().has_value());
    run(model->runBacktest());
    EXPECT_TRUE(model->error().has_value());
    EXPECT_FALSE(model->isRunning());
    EXPECT_TRUE(schwab.requestsTo(QStringLiteral("/marketdata")).isEmpty());
}

} // namespace
