// The fixture of the straddle state holder's tests on the wire: back-tests
// over the fake broker's synthetic five years of daily bars, and the live
// quote over the real option-chain and streaming services against the fake
// broker's streamer.
#pragma once

#include "SchwabTestSupport.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Schwab/MeanReversionTokenAdapter.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/SchwabTokenProvider.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "testing/FakeSchwab/SyntheticMarket.h"

#include <QNetworkAccessManager>

#include <functional>
#include <memory>

namespace StraddleTesting {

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

} // namespace StraddleTesting
