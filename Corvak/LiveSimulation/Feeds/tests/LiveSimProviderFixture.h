// The fixture of the simulation's provider tests: a connected auth service and
// the market-data client over it against the fake broker, whose market hours
// and price history answer every asked window. Built in
// LiveSimProviderFixture.cpp, which compiles the generated client.
#pragma once

#include "Corvak/LiveSimulation/Feeds/LiveSimHistoricalDataProvider.h"
#include "Corvak/Schwab/tests/SchwabTestSupport.h"

#include <memory>

namespace Corvak {
class SchwabOptionChainService;
} // namespace Corvak

namespace SchwabMarketDataAPI {
class Client;
} // namespace SchwabMarketDataAPI

namespace LiveSimProviderTesting {

class LiveSimProviderTest : public SchwabTesting::SchwabTest {
protected:
    void SetUp() override;

    std::shared_ptr<Corvak::SchwabOptionChainService> chainService();
    Corvak::LiveSimHistoricalDataProvider historicalProvider();

    int historyRequests() const {
        return static_cast<int>(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).size());
    }

    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::shared_ptr<SchwabMarketDataAPI::Client> marketDataClient;
    int historyStatus = 200;
};

} // namespace LiveSimProviderTesting
