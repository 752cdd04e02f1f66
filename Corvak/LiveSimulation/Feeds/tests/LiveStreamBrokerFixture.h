// The broker side of the live stream's tests: a connected auth service, the
// preferences and streaming services over it as the app builds them, and the
// market-data service the stream's REST bars come from, all against the fake
// broker. Built in LiveStreamBrokerFixture.cpp, the one file of the tests that
// compiles the generated API clients behind those services.
#pragma once

#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/tests/SchwabTestSupport.h"

#include <QNetworkAccessManager>

#include <memory>

namespace Corvak {
class SchwabUserPreferencesService;
} // namespace Corvak

namespace MeanReversionCore {
class MarketDataSource;
} // namespace MeanReversionCore

namespace LiveStreamTesting {

class LiveStreamBrokerTest : public SchwabTesting::SchwabTest {
protected:
    LiveStreamBrokerTest();
    ~LiveStreamBrokerTest() override;

    // Connects the auth service and builds the services over it.
    void makeBrokerServices();

    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<Corvak::SchwabUserPreferencesService> preferences;
    std::unique_ptr<Corvak::SchwabStreamingService> streaming;
    QNetworkAccessManager network;
    std::shared_ptr<MeanReversionCore::MarketDataSource> marketData;
};

} // namespace LiveStreamTesting
