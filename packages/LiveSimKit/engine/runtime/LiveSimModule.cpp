/*
 * Builds the simulation stack in dependency order: first the recorder and the replay service, then
 * the simulation service, which takes the recorder. The one session store goes to all three, so
 * what is recorded can be replayed from the same place.
 */
#include "LiveSimKit/engine/runtime/LiveSimModule.h"

#include "platform/Clock/SystemClock.h"

namespace LiveSimKit {

LiveSimModule LiveSimModule::make(std::shared_ptr<MarketDataStream> marketDataStream,
                                  LiveSimService::Engines signalEngines,
                                  std::shared_ptr<StrategyPresetStore> presetStore,
                                  std::shared_ptr<LiveSimSessionStore> sessionStore,
                                  LiveSimService::BrokerFactory brokerFactory, const Clock::TimeSource* time,
                                  std::shared_ptr<OptionChainProvider> optionChainProvider,
                                  std::shared_ptr<SignalKit::UuidSource> ids) {
    // A reference, not a copy: the replay service and the simulation service are given this very
    // object, so both follow the same time.
    const Clock::TimeSource& clock = time ? *time : Clock::SystemClock::shared();
    // The recorder writes on a thread of its own, so a replay never waits for
    // the store.
    auto recorder = std::make_shared<LiveSimRecorder>(sessionStore, recorderBatchSize,
                                                      LiveSimRecorder::defaultBacklogLimit,
                                                      LiveSimRecorder::Writing::onWriterThread);
    auto replay = std::make_shared<LiveSimReplayService>(sessionStore, clock);
    // sessionStore and recorder are passed as copies; the recorder is still needed for the
    // returned module, which shares it with the service.
    auto service = std::make_shared<LiveSimService>(std::move(marketDataStream), std::move(signalEngines),
                                                    std::move(presetStore), sessionStore, std::move(brokerFactory),
                                                    recorder, std::move(optionChainProvider), &clock,
                                                    std::move(ids));
    return LiveSimModule{std::move(service), std::move(recorder), std::move(replay)};
}

} // namespace LiveSimKit
