// Wires one complete simulation stack over one session store: the event
// recorder (batches of 50, written on the recorder's own thread), the replay
// service of stored sessions, and the simulation service writing through that
// recorder. The studio builds its stack this way once while it sets itself up.
#pragma once

#include "LiveSimKit/engine/LiveSimRecorder.h"
#include "LiveSimKit/engine/runtime/LiveSimReplayService.h"
#include "LiveSimKit/service/LiveSimService.h"

#include <memory>

namespace LiveSimKit {

struct LiveSimModule {
    static constexpr std::int64_t recorderBatchSize = 50;

    std::shared_ptr<LiveSimService> liveSimService;
    std::shared_ptr<LiveSimRecorder> recorder;
    std::shared_ptr<LiveSimReplayService> replay;

    // The time source stamps runs and paces replays, and must outlive the
    // stack; the system clock when none is given. The option-chain provider
    // and the id source go to the service, which works without either.
    static LiveSimModule make(std::shared_ptr<MarketDataStream> marketDataStream,
                              LiveSimService::Engines signalEngines, std::shared_ptr<StrategyPresetStore> presetStore,
                              std::shared_ptr<LiveSimSessionStore> sessionStore,
                              LiveSimService::BrokerFactory brokerFactory, const Clock::TimeSource* time = nullptr,
                              std::shared_ptr<OptionChainProvider> optionChainProvider = {},
                              std::shared_ptr<SignalKit::UuidSource> ids = {});
};

} // namespace LiveSimKit
