/*
 * Runs a StraddleViewModel against a fake Schwab server with a synthetic market and a clock the
 * test moves by hand. SetUp builds the services in order of need, sign-in first and the model
 * last; loadQuote then drives a live quote load to its end, after which tests can look at the
 * streamer requests or wait for option ticks.
 */
#include "StraddleViewModelFixture.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include <QCoroTask>

#include <chrono>

#include "Corvak/Schwab/MeanReversionTokenAdapter.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabTokenProvider.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "market-data-api/Client.h"
#include "testing/FakeSchwab/SyntheticMarket.h"
#include "testing/WaitUntil.h"

namespace StraddleTesting {

using namespace SchwabTesting;
using Corvak::StraddleViewModel;

StraddleViewModelTest::StraddleViewModelTest() = default;
// Defined where the service headers are included, so that smart-pointer members can be destroyed
// with their types complete.
StraddleViewModelTest::~StraddleViewModelTest() = default;

void StraddleViewModelTest::SetUp() {
    SchwabTest::SetUp();
    schwab.serveSyntheticMarket(std::make_shared<Testing::SyntheticMarket>(), clock);
    auth = connectedAuthService();

    makeStreamingServices(auth.get(), preferences, streaming);
    // A fatal assertion in the helper ends only the helper; going on would build the model on
    // missing streaming services.
    if (HasFatalFailure()) {
        return;
    }
    MeanReversionCore::SchwabMarketDataService::Options candleOptions;
    candleOptions.baseAddress = schwab.apiOrigin().toStdString();
    StraddleViewModel::Services services;
    services.marketData = std::make_shared<MeanReversionCore::SchwabMarketDataService>(
        std::make_shared<Corvak::MeanReversionTokenAdapter>(auth.get()), &network, candleOptions);
    services.optionChains = makeOptionChainService(auth.get());
    // Streaming, clock and log are lent as plain pointers, so they must outlive the model.
    services.streaming = streaming.get();
    services.clock = &clock;
    services.log = &log;
    model = std::make_unique<StraddleViewModel>(std::move(services));
    model->setSelectedSymbol(QStringLiteral("SPY"));
}

void StraddleViewModelTest::loadQuote() {
    // The subscription waits a second on the clock after the equity: move
    // the clock on each time the load has gone to sleep for that second.
    bool done = false;
    auto driver = [](QCoro::Task<> inner, bool* finished) -> QCoro::Task<> {
        co_await inner;
        *finished = true;
    };
    auto running = driver(model->loadLiveQuote(), &done);
    while (!done) {
        const auto settling = clock.now() + std::chrono::seconds(1);
        ASSERT_TRUE(Testing::waitUntil([&] { return done || clock.hasPendingDeadline(settling); }))
            << "the load neither finished nor went to sleep";
        // The wait may have ended because the load finished; the clock then stays where it is.
        if (!done) {
            clock.advance(std::chrono::seconds(1));
        }
    }
    ASSERT_TRUE(model->liveQuote().has_value()) << model->chainError().value_or(QString()).toStdString();
    ASSERT_TRUE(model->subscribedCallSymbol() && model->subscribedPutSymbol());
}

QList<Testing::FakeSchwab::StreamerRequest> StraddleViewModelTest::requests(const QString& command) {
    QList<Testing::FakeSchwab::StreamerRequest> matching;
    // The command alone isn't enough: other services may use it too, so only option requests are
    // kept, in their given order.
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
        // Each try takes a new snapshot; a key not yet there counts as not ready, and the
        // predicate isn't called.
        const auto snapshot = streaming->currentSnapshot();
        const auto found = snapshot.options.find(key);
        return found != snapshot.options.end() && ready(found->second);
    });
}

} // namespace StraddleTesting
