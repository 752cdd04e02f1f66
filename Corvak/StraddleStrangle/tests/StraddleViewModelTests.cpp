// The straddle state holder on the wire: back-tests over the fake broker's
// synthetic five years of daily bars, saved runs in a real store, and the live
// quote over the real option-chain and streaming services against the fake
// broker's streamer.
#include "SchwabTestSupport.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Persistence/CorvakSchema.h"
#include "Corvak/Persistence/StraddleBacktestRun.h"
#include "Corvak/Persistence/StraddleRunNote.h"
#include "Corvak/Schwab/MeanReversionTokenAdapter.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/SchwabTokenProvider.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"
#include "Corvak/StraddleStrangle/StraddleLiveTab.h"
#include "Corvak/StraddleStrangle/StraddleResultsTab.h"
#include "Corvak/StraddleStrangle/StraddleTexts.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "StraddleKit/StraddleBacktestEngine.h"
#include "platform/Coding/Decoder.h"
#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Context.h"
#include "testing/FakeSchwab/SyntheticMarket.h"

#include <QHeaderView>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTreeView>

#include <limits>

namespace {

using namespace SchwabTesting;
using Corvak::StraddleViewModel;
using Json = Coding::Json;

class StraddleViewModelTest : public SchwabTest {
protected:
    void SetUp() override {
        SchwabTest::SetUp();
        schwab.serveSyntheticMarket(std::make_shared<Testing::SyntheticMarket>(), clock);
        auth = connectedAuthService();

        makeStreamingServices(auth.get(), preferences, streaming);
        if (HasFatalFailure()) {
            return;
        }
        MeanReversionCore::SchwabMarketDataService::Options candleOptions;
        candleOptions.baseAddress = schwab.apiOrigin().toStdString();
        StraddleViewModel::Services services;
        services.marketData = std::make_shared<MeanReversionCore::SchwabMarketDataService>(
            std::make_shared<Corvak::MeanReversionTokenAdapter>(auth.get()), &network, candleOptions);
        services.optionChains = makeOptionChainService(auth.get());
        services.streaming = streaming.get();
        services.clock = &clock;
        services.log = &log;
        model = std::make_unique<StraddleViewModel>(std::move(services));
        model->setSelectedSymbol(QStringLiteral("SPY"));
    }

    void loadQuote() {
        run(model->loadLiveQuote());
        ASSERT_TRUE(model->liveQuote().has_value()) << model->chainError().value_or(QString()).toStdString();
        ASSERT_TRUE(model->subscribedCallSymbol() && model->subscribedPutSymbol());
    }

    QList<Testing::FakeSchwab::StreamerRequest> requests(const QString& command) {
        QList<Testing::FakeSchwab::StreamerRequest> matching;
        for (const auto& request : schwab.streamerRequests(command)) {
            if (request.service == QStringLiteral("LEVELONE_OPTIONS")) {
                matching << request;
            }
        }
        return matching;
    }

    // Waits until the streamer holds a tick for `key` that satisfies `ready`.
    bool waitForOptionTick(const std::string& key, const std::function<bool(const OptionsExpressionKit::LevelOneOptionTick&)>& ready) {
        return Testing::waitUntil([&] {
            const auto snapshot = streaming->currentSnapshot();
            const auto found = snapshot.options.find(key);
            return found != snapshot.options.end() && ready(found->second);
        });
    }

    QNetworkAccessManager network;
    Corvak::DebugLogManager log;
    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<Corvak::SchwabUserPreferencesService> preferences;
    std::unique_ptr<Corvak::SchwabStreamingService> streaming;
    std::unique_ptr<StraddleViewModel> model;
};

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

TEST_F(StraddleViewModelTest, ABidOfZeroNeverOverwritesAndOtherFieldsStillUpdate) {
    loadQuote();
    const auto callKey = model->subscribedCallSymbol()->toStdString();
    const auto heldBid = model->liveQuote()->callBid;
    ASSERT_TRUE(heldBid && *heldBid > 0);

    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", callKey}, {"2", 0.0}, {"3", 2.5}}});
    ASSERT_TRUE(waitForOptionTick(callKey, [](const auto& tick) { return tick.ask == 2.5; }));
    model->applyStreamingSnapshot();
    EXPECT_EQ(model->liveQuote()->callBid, heldBid);
    EXPECT_EQ(model->liveQuote()->callAsk, 2.5);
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

TEST_F(StraddleViewModelTest, OptionSubscriptionsFollowTheSymbol) {
    loadQuote();
    const QStringList spyKeys{*model->subscribedCallSymbol(), *model->subscribedPutSymbol()};
    ASSERT_TRUE(schwab.waitForStreamerRequests(QStringLiteral("ADD"), 1));
    EXPECT_TRUE(requests(QStringLiteral("UNSUBS")).isEmpty());

    model->setSelectedSymbol(QStringLiteral(" qqq "));
    loadQuote();
    EXPECT_TRUE(model->subscribedCallSymbol()->startsWith(QStringLiteral("QQQ")));
    ASSERT_TRUE(schwab.waitForStreamerRequests(QStringLiteral("UNSUBS"), 1));
    const auto removed = requests(QStringLiteral("UNSUBS"));
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(QString::fromStdString(removed[0].parameters.value("keys", std::string())).split(QLatin1Char(',')),
              spyKeys);
    const auto added = requests(QStringLiteral("ADD"));
    EXPECT_EQ(QString::fromStdString(added.last().parameters.value("keys", std::string())),
              *model->subscribedCallSymbol() + QLatin1Char(',') + *model->subscribedPutSymbol());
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

// Wiring only: the results tab lists the run's trades as closed rows that open
// into both legs, and the live tab's grid reads the loaded quote.
TEST_F(StraddleViewModelTest, TabsShowTheRunsTradesAndTheQuotesContractDetails) {
    run(model->runBacktest());
    ASSERT_TRUE(model->results().has_value()) << model->error().value_or(QString()).toStdString();
    Corvak::StraddleResultsTab results(model.get());
    auto* trades = results.findChild<QTreeView*>(QStringLiteral("straddleTradesList"));
    ASSERT_NE(trades, nullptr);
    const auto* rows = trades->model();
    ASSERT_EQ(static_cast<std::size_t>(rows->rowCount()), model->results()->trades.size());
    const QModelIndex first = rows->index(0, 0);
    EXPECT_FALSE(trades->isExpanded(first));
    QStringList legs;
    for (int k = 0; k < rows->rowCount(first); ++k) {
        if (rows->hasChildren(rows->index(k, 0, first))) {
            legs << rows->index(k, 0, first).data().toString();
        }
    }
    EXPECT_EQ(legs, (QStringList{QStringLiteral("Call"), QStringLiteral("Put")}));
    EXPECT_EQ(trades->header()->sectionResizeMode(0), QHeaderView::Interactive);
    for (const auto& card : Corvak::StraddleTexts::resultCards(model->results()->metrics)) {
        EXPECT_NE(results.findChild<QWidget*>(card.name), nullptr) << card.name.toStdString();
    }

    loadQuote();
    Corvak::StraddleLiveTab live(model.get());
    QStringList shown;
    for (const auto* label : live.findChildren<QLabel*>()) {
        shown << label->text();
    }
    // The board holds the cards the quote calls for, in their order.
    auto* board = live.findChild<QWidget*>(QStringLiteral("straddleQuoteBoard"));
    ASSERT_NE(board, nullptr);
    QStringList cardNames;
    for (const auto* card : board->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (card->objectName().endsWith(QStringLiteral("Card"))) {
            cardNames << card->objectName();
        }
    }
    QStringList expectedNames;
    for (const auto& card : Corvak::StraddleTexts::quoteBoard(*model->liveQuote(), model->config())) {
        expectedNames << card.name;
    }
    EXPECT_EQ(cardNames, expectedNames);
    const auto grid = Corvak::StraddleTexts::contractGrid(*model->liveQuote());
    for (const auto& row : grid) {
        EXPECT_TRUE(shown.contains(row.label)) << row.label.toStdString();
        EXPECT_TRUE(shown.contains(row.call.value_or(Corvak::StraddleTexts::dash))) << row.label.toStdString();
    }
}

TEST_F(StraddleViewModelTest, ARunIsSavedWithItsLabelNotesConfigurationAndReadableResults) {
    run(model->runBacktest());
    ASSERT_TRUE(model->results().has_value()) << model->error().value_or(QString()).toStdString();
    EXPECT_EQ(model->progress(), 1.0);
    EXPECT_GT(model->results()->trades.size(), 0u);
    EXPECT_EQ(model->results()->symbol, "SPY");

    model->prepareSave();
    model->prepareSave();
    EXPECT_EQ(model->pendingSaveLabel(), QStringLiteral("Straddle #2 — SPY"));
    model->setPendingSaveLabel(QStringLiteral("Wide band"));
    model->setPendingSaveNotes(QStringLiteral("first try"));
    auto changed = model->config();
    changed.dteAtEntry = 45;
    model->setConfig(changed);
    model->setSelectedSymbol(QStringLiteral("QQQ"));

    ObjectStore::Configuration configuration;
    configuration.name = "StraddleTests";
    configuration.isStoredInMemoryOnly = true;
    auto store = ObjectStore::Container::open(Corvak::SchemaV5::schema(), configuration);
    ASSERT_TRUE(store.has_value());
    ASSERT_TRUE(model->saveRun(*store)) << model->saveError().value_or(QString()).toStdString();
    EXPECT_FALSE(model->showSaveSheet());

    ObjectStore::Context context(*store);
    const auto runs = context.fetch<Corvak::StraddleBacktestRun>();
    ASSERT_EQ(runs->size(), 1u);
    const auto& saved = *(*runs)[0];
    EXPECT_EQ(saved.symbol, "SPY");
    EXPECT_EQ(Coding::decode<StraddleKit::StraddleConfig>(saved.configData.string())->dteAtEntry, 45);
    ASSERT_TRUE(saved.resultsData.has_value());
    const auto decoded = Coding::decode<StraddleKit::StraddleBacktestResults>(saved.resultsData->string());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->config.dteAtEntry, 30);
    const auto notes = context.fetch<Corvak::StraddleRunNote>();
    ASSERT_EQ(notes->size(), 1u);
    EXPECT_EQ((*notes)[0]->runID, saved.id);
    EXPECT_EQ((*notes)[0]->label, "Wide band");
    EXPECT_EQ((*notes)[0]->notes, "first try");
}

TEST_F(StraddleViewModelTest, AnInfiniteProfitFactorIsStoredReadablyAndABrokenFigureIsAnError) {
    run(model->runBacktest());
    ASSERT_TRUE(model->results().has_value());
    ObjectStore::Configuration configuration;
    configuration.name = "StraddleTests";
    configuration.isStoredInMemoryOnly = true;
    auto store = ObjectStore::Container::open(Corvak::SchemaV5::schema(), configuration);
    ASSERT_TRUE(store.has_value());

    auto lossless = *model->results();
    lossless.metrics.profitFactor = std::numeric_limits<double>::infinity();
    const auto text = Coding::encode(lossless);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\"profitFactor\":\"Infinity\""), std::string::npos);

    // The settings hold a figure JSON cannot carry: nothing is stored, the
    // sheet stays open and says why.
    auto broken = model->config();
    broken.invalidationPct = std::numeric_limits<double>::quiet_NaN();
    model->setConfig(broken);
    model->prepareSave();
    EXPECT_FALSE(model->saveRun(*store));
    EXPECT_TRUE(model->showSaveSheet());
    EXPECT_TRUE(model->saveError().has_value());
    ObjectStore::Context context(*store);
    EXPECT_EQ(*context.count<Corvak::StraddleBacktestRun>(), 0);
}

} // namespace
