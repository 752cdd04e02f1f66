// The options picker's analysis and scoring loop against the fake broker.
#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/OptionsPicker/tests/OptionsPickerTestSupport.h"
#include "Corvak/Schwab/SchwabStreamingService.h"

namespace {

using namespace OptionsPickerTest;
using Corvak::OptionsPickerViewModel;

class OptionsPickerViewModelTest : public BrokerServicesTest {
public:
    void SetUp() override {
        BrokerServicesTest::SetUp();
        OptionsPickerViewModel::Services services;
        services.streaming = streaming.get();
        services.optionChains = chains;
        services.clock = &clock;
        model = std::make_unique<OptionsPickerViewModel>(services);
    }

    // A request still on the wire would finish against the next test's
    // servers, so every analysis ends before the services go.
    void TearDown() override {
        Testing::waitUntil([&] { return !model->isAnalyzing(); }, 5000ms);
        model.reset();
    }

    void analyzeAndWait(const QString& symbol) {
        model->analyze(symbol);
        ASSERT_TRUE(Testing::waitUntil([&] { return !model->isAnalyzing(); }, 5000ms));
    }

    QList<Testing::RecordedRequest> chainRequests(const QString& contractType) {
        QList<Testing::RecordedRequest> matching;
        for (const auto& request : schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")))
            if (request.queryValue("contractType") == contractType)
                matching << request;
        return matching;
    }

    std::unique_ptr<OptionsPickerViewModel> model;
};

TEST_F(OptionsPickerViewModelTest, AnalysisLoadsBothChainsScoresAndStreams) {
    analyzeAndWait(QStringLiteral("  spy \n"));
    EXPECT_EQ(model->selectedSymbol(), "SPY");
    EXPECT_FALSE(model->analysisError());

    // One request each: the typed decoder reads the broker's body, so the raw
    // fallback never runs.
    QList<Testing::RecordedRequest> near;
    for (const auto& request : chainRequests(QStringLiteral("CALL")))
        if (request.queryValue("strikeCount") == "20")
            near << request;
    ASSERT_EQ(near.size(), 1);
    EXPECT_EQ(near[0].queryValue("symbol"), "SPY");
    EXPECT_EQ(near[0].queryValue("strikeCount"), "20");
    EXPECT_EQ(near[0].queryValue("range"), "NTM");
    EXPECT_EQ(near[0].queryValue("includeUnderlyingQuote"), "true");
    const auto whole = chainRequests(QStringLiteral("ALL"));
    ASSERT_EQ(whole.size(), 1);
    EXPECT_EQ(whole[0].queryValue("range"), "ALL");
    EXPECT_TRUE(whole[0].queryValue("strikeCount").isEmpty());

    ASSERT_TRUE(model->callChain());
    ASSERT_EQ(model->callChain()->groups.size(), 1u);
    EXPECT_EQ(model->callChain()->groups[0].strikeCount, 2);
    ASSERT_TRUE(model->putChain());
    EXPECT_EQ(model->putChain()->groups.size(), 1u);
    ASSERT_TRUE(model->chainSnapshot());
    // The scored snapshot is the near chain of the side: the two calls.
    EXPECT_EQ(model->chainSnapshot()->options.size(), 2u);
    EXPECT_TRUE(model->diagnostics().startsWith("Chain: 2 contracts, spot=$500.00"));
    EXPECT_TRUE(model->recommendation());
    EXPECT_TRUE(model->recommendationDisplay());
    ASSERT_TRUE(model->scoringTask);
    EXPECT_TRUE(model->scoringTask->isRunning());

    // Every contract of the whole chain is streamed.
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->optionKeys().size() == 3; }));
    EXPECT_TRUE(streaming->optionKeys().contains(farCall));
}

TEST_F(OptionsPickerViewModelTest, AFailedNearChainEndsTheAnalysisWithItsText) {
    for (const auto& c : failedChainStatuses) {
        schwab.chains = [status = c.status](const Testing::RecordedRequest& request) {
            if (request.queryValue("contractType") == "CALL")
                return HttpResponse::json(R"({"errors":[]})", status);
            return HttpResponse::json(chainBody());
        };
        analyzeAndWait(QStringLiteral("SPY"));
        EXPECT_EQ(model->analysisError(), QString::fromUtf8(c.text)) << c.status;
        EXPECT_FALSE(model->callChain()) << c.status;
        EXPECT_FALSE(model->scoringTask && model->scoringTask->isRunning()) << c.status;
    }
}

TEST_F(OptionsPickerViewModelTest, AFailedWholeChainFallsBackToTheNearChain) {
    schwab.chains = [](const Testing::RecordedRequest& request) {
        if (request.queryValue("contractType") == "ALL")
            return HttpResponse::json(R"({"errors":[]})", 500);
        return HttpResponse::json(chainBody());
    };
    analyzeAndWait(QStringLiteral("SPY"));
    EXPECT_FALSE(model->analysisError());
    ASSERT_TRUE(model->optionChainResponse());
    EXPECT_TRUE(model->callChain());
}

TEST_F(OptionsPickerViewModelTest, ABodyTheTypedDecoderRejectsLoadsThroughTheRawRequest) {
    schwab.chains = [](const Testing::RecordedRequest&) {
        auto json = Json::parse(chainBody().toStdString());
        // A text where the document promises a number: the generated client
        // cannot decode it, the lenient raw reading drops the member.
        json["numberOfContracts"] = "many";
        return HttpResponse::json(QByteArray::fromStdString(json.dump()));
    };
    analyzeAndWait(QStringLiteral("SPY"));
    EXPECT_FALSE(model->analysisError());
    ASSERT_TRUE(model->callChain());
    EXPECT_EQ(model->callChain()->groups.size(), 1u);
    // The whole chain was asked twice: by the generated client, then raw.
    EXPECT_EQ(chainRequests(QStringLiteral("ALL")).size(), 2);
}

TEST_F(OptionsPickerViewModelTest, ACancelledAnalysisWritesNothingThatArrivesLate) {
    // SPY's candidate list is answered at once, but only after the user has
    // moved on to QQQ, whose own candidate list then fails.
    schwab.chains = [this](const Testing::RecordedRequest& request) {
        const bool candidates = request.queryValue("strikeCount") == "10";
        if (request.queryValue("symbol") == "SPY") {
            if (candidates)
                model->analyze(QStringLiteral("QQQ"));
            return HttpResponse::json(chainBody());
        }
        if (candidates)
            return HttpResponse::json(R"({"errors":[]})", 404);
        return HttpResponse::json(chainBody()).delayedBy(200ms);
    };
    model->analyze(QStringLiteral("SPY"));
    ASSERT_TRUE(Testing::waitUntil([&] { return model->selectedSymbol() == "QQQ" && !model->isAnalyzing(); }, 5000ms));
    EXPECT_EQ(model->analysisError(), QStringLiteral("No option chain data available"));
    // SPY's late list is not shown as QQQ's.
    EXPECT_TRUE(model->candidateSymbols().isEmpty()) << model->candidateSymbols().join(',').toStdString();
    EXPECT_FALSE(model->scoringTask && model->scoringTask->isRunning());
}

// A listener of the stream's keys starts a newer analysis while the older one
// drops the previous symbol's contracts: the older one is cancelled there,
// and its symbol is never put on the stream.
TEST_F(OptionsPickerViewModelTest, ACancelledAnalysisSubscribesNothing) {
    analyzeAndWait(QStringLiteral("SPY"));
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->optionKeys().isEmpty(); }));
    bool armed = true;
    const auto connection = QObject::connect(streaming.get(), &Corvak::SchwabStreamingService::keysChanged, [&] {
        if (armed && model->selectedSymbol() == QStringLiteral("QQQ")) {
            armed = false;
            model->analyze(QStringLiteral("IWM"));
        }
    });
    model->analyze(QStringLiteral("QQQ"));
    QObject::disconnect(connection);
    EXPECT_FALSE(armed) << "the newer analysis started while the older one unsubscribed";
    ASSERT_TRUE(Testing::waitUntil([&] { return model->selectedSymbol() == "IWM" && !model->isAnalyzing(); }, 5000ms));
    EXPECT_TRUE(streaming->equityKeys().contains(QStringLiteral("IWM")));
    EXPECT_FALSE(streaming->equityKeys().contains(QStringLiteral("QQQ")))
        << QStringList(streaming->equityKeys().values()).join(',').toStdString();
    for (const auto& request : schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")))
        EXPECT_NE(request.queryValue("symbol"), QStringLiteral("QQQ")) << "the cancelled analysis loads no chain";
}

TEST_F(OptionsPickerViewModelTest, ScoringMergesTheAnalysedSymbolsQuotesUntilCancelled) {
    analyzeAndWait(QStringLiteral("SPY"));
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == Corvak::StreamerConnectionState::Kind::connected; }));
    // The put streams too (the picker streams the whole chain, and other
    // screens hold what they show), but the calls are what is scored.
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", nearCall}, {"2", 2.0}, {"3", 2.2}},
                                                         Json{{"key", nearPut}, {"2", 3.0}, {"3", 3.05}},
                                                         Json{{"key", "QQQ   240621C00400000"}, {"2", 1.0}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->currentSnapshot().options.contains(nearPut); }));

    clock.advance(2500ms);
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto& options = model->liveSnapshot().options;
        const auto found = options.find(nearCall);
        return found != options.end() && found->second.bid == 2.0;
    }));
    EXPECT_FALSE(model->liveSnapshot().options.contains("QQQ   240621C00400000"));
    EXPECT_FALSE(model->liveSnapshot().options.contains(nearPut));
    for (const auto& [symbol, tick] : model->liveSnapshot().options)
        EXPECT_EQ(symbol.at(12), 'C') << symbol;
    // The chain's greeks stay.
    EXPECT_EQ(model->liveSnapshot().options.at(nearCall).delta, 0.5);

    // A new symbol cancels the loop and stops streaming the old contracts.
    const auto previous = *model->scoringTask;
    model->analyze(QStringLiteral("QQQ"));
    EXPECT_FALSE(previous.isRunning());
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->optionKeys().contains(nearCall); }));
}

// The connection carries equities other screens stream: the picker scores
// against its own symbol's quote, whichever equity ticked last.
TEST_F(OptionsPickerViewModelTest, ScoringReadsTheAnalysedSymbolsOwnUnderlyingQuote) {
    run(streaming->subscribeEquity(QStringLiteral("TSLA")));
    analyzeAndWait(QStringLiteral("SPY"));
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto keys = schwab.subscribedKeys(QStringLiteral("LEVELONE_EQUITIES"));
        return keys.contains(QStringLiteral("SPY")) && keys.contains(QStringLiteral("TSLA"));
    }));
    schwab.streamLevelOne(QStringLiteral("LEVELONE_EQUITIES"),
                          {Json{{"key", "SPY"}, {"1", 501.9}, {"2", 502.1}, {"3", 502.0}},
                           Json{{"key", "TSLA"}, {"1", 249.9}, {"2", 250.1}, {"3", 250.0}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->isStreaming(QStringLiteral("TSLA")); }));
    ASSERT_EQ(streaming->currentSnapshot().underlying->symbol, "TSLA");

    clock.advance(2500ms);
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto& underlying = model->liveSnapshot().underlying;
        return underlying && underlying->last == 502.0;
    }));
    EXPECT_EQ(model->liveSnapshot().underlying->symbol, "SPY");
    EXPECT_EQ(model->liveSnapshot().underlying->bid, 501.9);
}

// A contract's shown quote is live while it streams; any other gives its
// time: the chain's load until an item comes, then the last item's.
TEST_F(OptionsPickerViewModelTest, AContractsQuoteIsLiveWhileItStreamsElseItCarriesItsTime) {
    const auto loadedAt = clock.now();
    analyzeAndWait(QStringLiteral("SPY"));
    ASSERT_TRUE(model->chainSnapshot().has_value());
    ASSERT_FALSE(model->chainSnapshot()->options.empty());
    const auto best = QString::fromStdString(model->chainSnapshot()->options.begin()->first);
    EXPECT_EQ(model->quoteTime(best), (Corvak::QuoteTime{false, loadedAt}));

    run(streaming->subscribeOptionSymbols({best}));
    ASSERT_TRUE(Testing::waitUntil(
        [&] { return schwab.subscribedKeys(QStringLiteral("LEVELONE_OPTIONS")).contains(best); }));
    clock.advance(1s);
    const auto streamedAt = clock.now();
    schwab.streamLevelOne(QStringLiteral("LEVELONE_OPTIONS"),
                          {Json{{"key", best.toStdString()}, {"2", 1.1}, {"3", 1.2}}});
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->isStreaming(best); }));
    EXPECT_EQ(model->quoteTime(best), (Corvak::QuoteTime{true, streamedAt}));

    // The connection is cut and every login after it is refused.
    schwab.loginCodes = std::deque<int>(20, 3);
    schwab.dropStreamerConnections();
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->isStreaming(best); }));
    EXPECT_EQ(model->quoteTime(best), (Corvak::QuoteTime{false, streamedAt}));
}

// Two calls that score alike: one whose quote streams and moves by a cent,
// one a little ahead on its chain quote that never streams. Over a run of
// scorings the live one is the pick and holds.
TEST_F(OptionsPickerViewModelTest, ALiveQuoteTakesThePickFromAFrozenOneAndHoldsItWhileItsBidMovesByACent) {
    const std::string live = "SPY   240621C00500000";
    const std::string frozen = "SPY   240621C00502000";
    const auto call = [](const std::string& symbol, double strike, double ask) {
        return Json{{"putCall", "CALL"},        {"symbol", symbol},   {"strikePrice", strike}, {"bid", 3.00},
                    {"ask", ask},                {"delta", 0.5},       {"daysToExpiration", 7},
                    {"totalVolume", 900},        {"openInterest", 2500}};
    };
    schwab.chains = [&](const Testing::RecordedRequest&) {
        Json calls{{"2024-06-21:7", Json{{"500.0", Json::array({call(live, 500, 3.02)})},
                                         {"502.0", Json::array({call(frozen, 502, 3.01)})}}}};
        Json body{{"symbol", "SPY"}, {"status", "SUCCESS"}, {"underlyingPrice", 500.0}, {"callExpDateMap", calls}};
        return HttpResponse::json(QByteArray::fromStdString(body.dump()));
    };
    analyzeAndWait(QStringLiteral("SPY"));
    // Nothing streams yet: the narrower chain spread wins.
    ASSERT_TRUE(model->recommendation().has_value());
    ASSERT_EQ(model->recommendation()->best.symbol, frozen);
    ASSERT_TRUE(Testing::waitUntil([&] {
        return schwab.subscribedKeys(QStringLiteral("LEVELONE_OPTIONS")).contains(QString::fromStdString(live));
    }));

    std::vector<std::string> picks;
    for (int scoring = 0; scoring < 8; ++scoring) {
        const double bid = scoring % 2 == 0 ? 3.00 : 2.99;
        schwab.streamLevelOne(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", live}, {"2", bid}, {"3", 3.02}}});
        ASSERT_TRUE(Testing::waitUntil([&] {
            const auto& options = streaming->currentSnapshot().options;
            const auto found = options.find(live);
            return found != options.end() && found->second.bid == bid;
        }));
        model->rescoreWithLiveQuotes();
        picks.push_back(model->recommendation()->best.symbol);
    }
    EXPECT_EQ(picks, std::vector<std::string>(picks.size(), live));
    EXPECT_NE(model->recommendation()->rationale.find("Ranking: a live quote leads"), std::string::npos);
}

TEST_F(OptionsPickerViewModelTest, SettersKeepTheDerivedValuesInStep) {
    EXPECT_EQ(model->selectedSymbol(), "SPY");
    model->analyze(QStringLiteral("   "));
    EXPECT_FALSE(model->analysisTask);

    OptionsExpressionKit::OptionRecommendation pick;
    pick.best.symbol = nearCall;
    int changes = 0;
    QObject::connect(model.get(), &OptionsPickerViewModel::changed, [&] { ++changes; });
    model->setRecommendation(pick);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model->chainBadges().value(nearCall), Corvak::ChainPickBadge::best());
    model->setRecommendation(pick);
    EXPECT_EQ(changes, 1);
    model->setRecommendation(std::nullopt);
    EXPECT_TRUE(model->chainBadges().isEmpty());
    EXPECT_FALSE(model->recommendationDisplay());

    SchwabKit::SchwabOptionChainResponse chain;
    chain.callExpDateMap.emplace();
    model->setOptionChainResponse(chain);
    ASSERT_TRUE(model->callChain());
    ASSERT_TRUE(model->putChain());
    EXPECT_TRUE(model->putChain()->groups.empty());
    model->setOptionChainResponse(std::nullopt);
    EXPECT_FALSE(model->callChain());

    model->setDiagnostics(QString(8001, QLatin1Char('x')).replace(0, 1, QLatin1Char('a')));
    EXPECT_EQ(model->diagnostics().size(), 8000);
    EXPECT_FALSE(model->diagnostics().contains('a'));
}

} // namespace
