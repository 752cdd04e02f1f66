/*
 * Builds the broker services in dependency order: the auth service first, then preferences and
 * streaming over it, and last a market-data service with its own fake token.
 */
#include "LiveStreamBrokerFixture.h"

#include "Corvak/Schwab/SchwabUserPreferencesService.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "MeanReversionCore/testing/FakeTokenProvider.h"

namespace LiveStreamTesting {

// Defined here because the header only forward-declares the preferences service, whose unique_ptr
// needs the complete type to delete it.
LiveStreamBrokerTest::LiveStreamBrokerTest() = default;
LiveStreamBrokerTest::~LiveStreamBrokerTest() = default;

void LiveStreamBrokerTest::makeBrokerServices() {
    auth = connectedAuthService();
    makeStreamingServices(auth.get(), preferences, streaming);
    // A fatal assertion leaves only the helper it fails in.
    if (HasFatalFailure()) {
        return;
    }

    MeanReversionCore::SchwabMarketDataService::Options marketOptions;
    marketOptions.baseAddress = schwab.apiOrigin().toStdString();
    marketOptions.timeout = std::chrono::seconds(3);
    marketData = std::make_shared<MeanReversionCore::SchwabMarketDataService>(
        std::make_shared<MeanReversionCore::Testing::FakeTokenProvider>(), &network, marketOptions);
}

} // namespace LiveStreamTesting
