#include "StraddleViewModelFixture.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "Corvak/Schwab/MeanReversionTokenAdapter.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabTokenProvider.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "market-data-api/Client.h"
#include "testing/FakeSchwab/SyntheticMarket.h"

namespace StraddleTesting {

using namespace SchwabTesting;
using Corvak::StraddleViewModel;

StraddleViewModelTest::StraddleViewModelTest() = default;
StraddleViewModelTest::~StraddleViewModelTest() = default;

void StraddleViewModelTest::SetUp() {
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

void StraddleViewModelTest::loadQuote() {
    run(model->loadLiveQuote());
    ASSERT_TRUE(model->liveQuote().has_value()) << model->chainError().value_or(QString()).toStdString();
    ASSERT_TRUE(model->subscribedCallSymbol() && model->subscribedPutSymbol());
}

QList<Testing::FakeSchwab::StreamerRequest> StraddleViewModelTest::requests(const QString& command) {
    QList<Testing::FakeSchwab::StreamerRequest> matching;
    for (const auto& request : schwab.streamerRequests(command)) {
        if (request.service == QStringLiteral("LEVELONE_OPTIONS")) {
            matching << request;
        }
    }
    return matching;
}

bool StraddleViewModelTest::waitForOptionTick(
    const std::string& key, const std::function<bool(const OptionsExpressionKit::LevelOneOptionTick&)>& ready) {
    return Testing::waitUntil([&] {
        const auto snapshot = streaming->currentSnapshot();
        const auto found = snapshot.options.find(key);
        return found != snapshot.options.end() && ready(found->second);
    });
}

} // namespace StraddleTesting
