// The Price Action option recommendation tests' fixture over the fake broker.
#include "PriceActionOptionsFixture.h"

#include "Corvak/Schwab/MeanReversionTokenAdapter.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "testing/FakeSchwab/SyntheticMarket.h"

namespace PriceActionOptionsTesting {

using Corvak::PriceActionViewModel;

void PriceActionOptionsTest::SetUp() {
    SchwabTest::SetUp();
    schwab.serveSyntheticMarket(std::make_shared<Testing::SyntheticMarket>(), clock);
    auto chains = connectBroker();
    if (HasFatalFailure()) {
        return;
    }
    MeanReversionCore::SchwabMarketDataService::Options candleOptions;
    candleOptions.baseAddress = schwab.apiOrigin().toStdString();
    PriceActionViewModel::Services services;
    services.marketData = std::make_shared<MeanReversionCore::SchwabMarketDataService>(
        std::make_shared<Corvak::MeanReversionTokenAdapter>(auth.get()), &network, candleOptions);
    services.optionChains = std::move(chains);
    services.streaming = streaming.get();
    services.clock = &clock;
    model = std::make_unique<PriceActionViewModel>(std::move(services));
    // The library default's presets ask for 0 to 14 and 3 to 21 days, which
    // the synthetic chain lists.
    model->setStrategyConfig(SignalKit::StrategyConfig::defaultMVP());
}

void PriceActionOptionsTest::showSignal(const std::string& symbol, SignalKit::TradeSide side) {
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

void PriceActionOptionsTest::fetchAndWait(bool fetchChainIfMissing) {
    model->fetchOptions(fetchChainIfMissing);
    ASSERT_TRUE(Testing::waitUntil([&] { return !model->isOptionsLoading(); })) << "the recommendation did not end";
}

QList<Testing::RecordedRequest> PriceActionOptionsTest::chainRequests() const {
    return schwab.requestsTo(QStringLiteral("/marketdata/v1/chains"));
}

std::optional<OptionsExpressionKit::OptionContractCandidate> PriceActionOptionsTest::scored(
    const std::string& symbol) const {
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

} // namespace PriceActionOptionsTesting
