// The Price Action state holder's option recommendation on the wire: the chain
// of the signal's side from the fake broker's synthetic market through the
// real chain service, the nearest contracts subscribed on the real streaming
// service, streamed quotes laid over the held chain, and a new symbol or a
// signal of another underlying dropping the held chain.
#include "SchwabTestSupport.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "Corvak/Schwab/MeanReversionTokenAdapter.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/SchwabTokenProvider.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "testing/FakeSchwab/SyntheticMarket.h"
#include "market-data-api/Client.h"

#include <QNetworkAccessManager>

namespace {

using namespace SchwabTesting;
using Corvak::PriceActionViewModel;
using Json = Coding::Json;

class PriceActionOptionsTest : public SchwabTest {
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
        PriceActionViewModel::Services services;
        services.marketData = std::make_shared<MeanReversionCore::SchwabMarketDataService>(
            std::make_shared<Corvak::MeanReversionTokenAdapter>(auth.get()), &network, candleOptions);
        services.optionChains = makeOptionChainService(auth.get());
        services.streaming = streaming.get();
        services.clock = &clock;
        model = std::make_unique<PriceActionViewModel>(std::move(services));
        // The library default's presets ask for 0 to 14 and 3 to 21 days, which
        // the synthetic chain lists.
        model->setStrategyConfig(SignalKit::StrategyConfig::defaultMVP());
    }

    // A confirmed signal on `symbol` at the clock's time, with its snapshot.
    void showSignal(const std::string& symbol, SignalKit::TradeSide side) {
        SignalKit::MarketStateSnapshot snapshot;
        snapshot.symbol = symbol;
        snapshot.timestamp = clock.now();
        SignalKit::TradeSignal signal;
        signal.symbol = symbol;
        signal.timestamp = clock.now();
        signal.side = side;
        signal.state = SignalKit::SignalState::confirmed;
        signal.confidence = 0.7;
        model->applyEvaluation(snapshot, {signal});
    }

    void fetchAndWait(bool fetchChainIfMissing) {
        model->fetchOptions(fetchChainIfMissing);
        ASSERT_TRUE(Testing::waitUntil([&] { return !model->isOptionsLoading(); })) << "the recommendation did not end";
    }

    QList<Testing::RecordedRequest> chainRequests() const {
        return schwab.requestsTo(QStringLiteral("/marketdata/v1/chains"));
    }

    // The scored contract of that symbol, best or alternate.
    std::optional<OptionsExpressionKit::OptionContractCandidate> scored(const std::string& symbol) const {
        const auto& recommendation = *model->optionsRecommendation();
        if (recommendation.best.symbol == symbol) {
            return recommendation.best;
        }
        for (const auto& alternate : recommendation.alternates) {
            if (alternate.symbol == symbol) {
                return alternate;
            }
        }
        return std::nullopt;
    }

    QNetworkAccessManager network;
    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<Corvak::SchwabUserPreferencesService> preferences;
    std::unique_ptr<Corvak::SchwabStreamingService> streaming;
    std::unique_ptr<PriceActionViewModel> model;
};

TEST_F(PriceActionOptionsTest, ASignalsSideChoosesTheChainAndTheStreamedContracts) {
    struct Case {
        SignalKit::TradeSide side;
        const char* contractType;
        char right;
    };
    for (const Case c : {Case{SignalKit::TradeSide::long_, "CALL", 'C'}, Case{SignalKit::TradeSide::short_, "PUT", 'P'}}) {
        model->setSelectedSymbol(c.side == SignalKit::TradeSide::long_ ? QStringLiteral("SPY") : QStringLiteral("IWM"));
        const auto symbol = model->selectedSymbol().toStdString();
        showSignal(symbol, c.side);
        const auto before = chainRequests().size();
        fetchAndWait(true);
        const auto requests = chainRequests().mid(before);
        ASSERT_FALSE(requests.isEmpty());
        const auto& chain = requests.first();
        EXPECT_EQ(chain.queryValue(QStringLiteral("symbol")).toStdString(), symbol);
        EXPECT_EQ(chain.queryValue(QStringLiteral("contractType")), c.contractType);
        EXPECT_EQ(chain.queryValue(QStringLiteral("strikeCount")), "20");
        EXPECT_EQ(chain.queryValue(QStringLiteral("range")), "NTM");
        EXPECT_EQ(chain.queryValue(QStringLiteral("includeUnderlyingQuote")), "true");

        ASSERT_TRUE(model->optionsRecommendation().has_value()) << model->optionsDiagnostics().toStdString();
        const auto& best = model->optionsRecommendation()->best.symbol;
        EXPECT_EQ(best.substr(0, symbol.size()), symbol);
        EXPECT_EQ(best.at(12), c.right) << best;
        const auto lines = model->optionsDiagnostics().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Chain: %1 contracts, spot=$")
                                            .arg(model->chainSnapshot()->options.size())))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Nil delta: ")));

        ASSERT_TRUE(Testing::waitUntil([&] {
            return std::any_of(streaming->optionKeys().begin(), streaming->optionKeys().end(), [&](const QString& key) {
                return key.startsWith(QString::fromStdString(symbol)) && key.at(12) == QLatin1Char(c.right);
            });
        }));
    }
}

TEST_F(PriceActionOptionsTest, StreamedQuotesAreLaidOverTheHeldChainWithoutLoadingItAgain) {
    showSignal("SPY", SignalKit::TradeSide::long_);
    fetchAndWait(true);
    ASSERT_TRUE(model->optionsRecommendation().has_value()) << model->optionsDiagnostics().toStdString();
    const auto best = model->optionsRecommendation()->best;
    const auto loads = chainRequests().size();
    const auto heldBid = model->chainSnapshot()->options.at(best.symbol).bid;

    // A bid of zero never overwrites; a positive ask does.
    const double ask = best.ask - 0.01;
    schwab.sendData(QStringLiteral("LEVELONE_OPTIONS"), {Json{{"key", best.symbol}, {"2", 0.0}, {"3", ask}}});
    ASSERT_TRUE(Testing::waitUntil([&] {
        const auto& options = streaming->currentSnapshot().options;
        const auto found = options.find(best.symbol);
        return found != options.end() && found->second.ask == ask;
    }));
    fetchAndWait(false);
    EXPECT_EQ(chainRequests().size(), loads);
    const auto rescored = scored(best.symbol);
    ASSERT_TRUE(rescored.has_value());
    EXPECT_DOUBLE_EQ(rescored->ask, ask);
    EXPECT_DOUBLE_EQ(rescored->bid, heldBid.value_or(0));
    // The held chain itself keeps the values it was loaded with.
    EXPECT_EQ(model->chainSnapshot()->options.at(best.symbol).ask, best.ask);
}

TEST_F(PriceActionOptionsTest, ANewSymbolOrAnotherUnderlyingsSignalDropsTheHeldChain) {
    showSignal("SPY", SignalKit::TradeSide::long_);
    fetchAndWait(true);
    ASSERT_TRUE(model->chainSnapshot().has_value());
    ASSERT_TRUE(model->optionsRecommendation().has_value());

    // A signal of another underlying never scores the SPY chain; without a
    // chain and without leave to load one, nothing is recommended.
    showSignal("QQQ", SignalKit::TradeSide::long_);
    fetchAndWait(false);
    EXPECT_FALSE(model->chainSnapshot().has_value());
    EXPECT_FALSE(model->optionsRecommendation().has_value());

    fetchAndWait(true);
    ASSERT_TRUE(model->optionsRecommendation().has_value());
    EXPECT_EQ(model->optionsRecommendation()->best.symbol.substr(0, 3), "QQQ");
    EXPECT_EQ(model->chainSymbol(), "QQQ");

    model->setSelectedSymbol(QStringLiteral("IWM"));
    EXPECT_FALSE(model->chainSnapshot().has_value());
    EXPECT_FALSE(model->optionsRecommendation().has_value());
}

TEST_F(PriceActionOptionsTest, FailuresLeaveTheirTextAndNoChain) {
    showSignal("SPY", SignalKit::TradeSide::long_);
    // Without a chain, Refresh changes nothing.
    fetchAndWait(false);
    EXPECT_TRUE(chainRequests().isEmpty());
    EXPECT_TRUE(model->optionsDiagnostics().isEmpty());

    schwab.failNext(QStringLiteral("/marketdata/v1/chains"), 404, 2, R"({"errors":[{"title":"Not Found"}]})");
    fetchAndWait(true);
    EXPECT_EQ(model->optionsDiagnostics(), "No option chain data available");
    EXPECT_FALSE(model->chainSnapshot().has_value());

    PriceActionViewModel unconfigured;
    SignalKit::MarketStateSnapshot snapshot;
    SignalKit::TradeSignal signal;
    signal.state = SignalKit::SignalState::confirmed;
    unconfigured.applyEvaluation(snapshot, {signal});
    unconfigured.fetchOptions(true);
    ASSERT_TRUE(Testing::waitUntil([&] { return !unconfigured.isOptionsLoading(); }));
    EXPECT_EQ(unconfigured.optionsDiagnostics(), "Option chain service not configured");

    // Without a signal the recommendation is cleared and nothing loads.
    PriceActionViewModel empty;
    empty.fetchOptions(true);
    EXPECT_FALSE(empty.isOptionsLoading());
    EXPECT_FALSE(empty.optionsRecommendation().has_value());
}

} // namespace
