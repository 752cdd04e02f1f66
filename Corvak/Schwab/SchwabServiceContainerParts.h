// What the services container's sources share (SchwabServiceContainer.cpp,
// the Schwab services of one back-end user; SchwabServiceContainerSimulation.cpp,
// the simulation stack): the two groups of services it holds. The members are
// only named here, so each source includes the headers of its own group.
// Only those files include this.
#pragma once

#include "Corvak/Schwab/SchwabServiceContainer.h"

#include <memory>

namespace LiveSimKit {
class MarketDataStream;
class OptionChainProvider;
} // namespace LiveSimKit

namespace SchwabMarketDataAPI {
class Client;
} // namespace SchwabMarketDataAPI

namespace Corvak {

// The simulation stack, made once over the shared session store. Members go
// in reverse order: the service first, then what it runs on.
struct SchwabServiceContainer::Simulation {
    std::shared_ptr<LiveSimKit::LiveSimRecordStore> store;
    std::shared_ptr<LiveSimKit::LiveSimRecorder> recorder;
    std::shared_ptr<LiveSimKit::LiveSimReplayService> replay;
    std::shared_ptr<LiveSimPresetStore> presets;
    std::shared_ptr<LiveSimKit::MarketDataStream> marketData;
    std::shared_ptr<LiveSimKit::OptionChainProvider> optionChains;
    std::shared_ptr<LiveSimKit::LiveSimService> service;

    // Stops the service, then the replay.
    void stop();
};

// One back-end user's services. Members are destroyed in reverse order: the
// services that hold the sign-in service as their token source go first, the
// sign-in service last.
struct SchwabServiceContainer::Services {
    std::unique_ptr<SchwabAuthService> auth;
    std::shared_ptr<SchwabMarketDataAPI::Client> marketDataClient;
    std::unique_ptr<SchwabUserPreferencesService> preferences;
    std::shared_ptr<SchwabOptionChainService> optionChains;
    std::unique_ptr<SchwabAccountService> accounts;
    std::shared_ptr<HistoricalMarketData> historicalData;
    std::shared_ptr<MeanReversionCore::SchwabTokenProvider> meanReversionTokens;
    std::shared_ptr<MeanReversionCore::SchwabMarketDataService> meanReversionMarketData;
    std::unique_ptr<SchwabStreamingService> streaming;
};

} // namespace Corvak
