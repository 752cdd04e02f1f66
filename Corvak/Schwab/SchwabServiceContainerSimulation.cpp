// The services container's simulation stack: made once over the shared
// session store, with option quotes from the chains of the user signed in
// when a trade asks.
#include "Corvak/Schwab/SchwabServiceContainer.h"
#include "Corvak/Schwab/SchwabServiceContainerParts.h"

#include "Corvak/LiveSimulation/Feeds/LiveSimOptionChainProvider.h"
#include "Corvak/LiveSimulation/Feeds/SchwabStudioFeeds.h"

#include "LiveSimKit/engine/LiveSimRecorder.h"
#include "LiveSimKit/engine/SimBroker.h"
#include "LiveSimKit/engine/runtime/LiveSimReplayService.h"
#include "LiveSimKit/service/LiveSimService.h"
#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "platform/Clock/SystemClock.h"
#include "signals/engines/MeanReversionSignalEngine.h"
#include "signals/engines/V10BreakoutAcceptanceEngine.h"
#include "signals/signal/Uuid.h"

namespace Corvak {

namespace {

// Option quotes for the simulation from the chains of the user signed in
// when a trade asks; with nobody signed in, the trade gets no quote.
class CurrentUserOptionChains final : public LiveSimKit::OptionChainProvider {
public:
    explicit CurrentUserOptionChains(QPointer<SchwabServiceContainer> container) : m_container(std::move(container)) {}

    QCoro::Task<tl::expected<std::optional<LiveSimKit::OptionQuote>, std::string>> fetchChainForExpiration(
        std::string symbol, SignalKit::TradeSide side, Clock::Instant day, double underlyingPrice) override {
        auto chains = m_container ? m_container->optionChainService() : nullptr;
        if (!chains) {
            co_return tl::unexpected(std::string("Schwab is not connected"));
        }
        // The provider is kept by the call, which may outlive the user's services.
        auto provider = std::make_shared<LiveSimOptionChainProvider>(std::move(chains));
        co_return co_await provider->fetchChainForExpiration(std::move(symbol), side, day, underlyingPrice);
    }

private:
    QPointer<SchwabServiceContainer> m_container;
};

} // namespace

void SchwabServiceContainer::Simulation::stop() {
    service->stop();
    replay->stop();
}

void SchwabServiceContainer::makeSimulation() {
    if (!m_context.liveSimStore) {
        return;
    }
    auto opened = m_context.liveSimStore();
    if (!opened || !*opened) {
        return;
    }
    const Clock::TimeSource& clock = m_context.clock ? *m_context.clock : Clock::SystemClock::shared();
    auto ids = SignalKit::RandomUuidSource::shared();
    auto simulation = std::make_unique<Simulation>();
    simulation->store = *opened;
    simulation->recorder = std::make_shared<LiveSimKit::LiveSimRecorder>(
        simulation->store, 50, LiveSimKit::LiveSimRecorder::defaultBacklogLimit,
        LiveSimKit::LiveSimRecorder::Writing::onWriterThread);
    simulation->replay = std::make_shared<LiveSimKit::LiveSimReplayService>(simulation->store, clock);
    auto presets = LiveSimPresetStore::builtInPresets(m_context.presetBundles, *ids);
    std::optional<SignalKit::StrategyConfig> config;
    if (!presets.empty()) {
        config = presets.front().config;
    }
    simulation->presets = std::make_shared<LiveSimPresetStore>(std::move(presets));
    simulation->marketData = std::make_shared<SchwabStudioMarketDataStream>(QPointer(this), clock, config);
    simulation->optionChains = std::make_shared<CurrentUserOptionChains>(QPointer(this));
    LiveSimKit::LiveSimService::Engines engines{std::make_shared<SignalKit::V10BreakoutAcceptanceEngine>(ids),
                                                std::make_shared<SignalKit::MeanReversionSignalEngine>(ids)};
    simulation->service = std::make_shared<LiveSimKit::LiveSimService>(
        simulation->marketData, std::move(engines), simulation->presets, simulation->store,
        [ids](const LiveSimKit::SimExecutionModel& execution) {
            return std::make_shared<LiveSimKit::DefaultSimBroker>(execution, ids);
        },
        simulation->recorder, simulation->optionChains, &clock, ids);
    m_simulation = std::move(simulation);
}

std::shared_ptr<LiveSimKit::LiveSimRecordStore> SchwabServiceContainer::liveSimSessionStore() const {
    return m_simulation ? m_simulation->store : nullptr;
}

std::shared_ptr<LiveSimKit::LiveSimRecorder> SchwabServiceContainer::liveSimRecorder() const {
    return m_simulation ? m_simulation->recorder : nullptr;
}

std::shared_ptr<LiveSimKit::LiveSimReplayService> SchwabServiceContainer::liveSimReplayService() const {
    return m_simulation ? m_simulation->replay : nullptr;
}

std::shared_ptr<LiveSimKit::LiveSimService> SchwabServiceContainer::liveSimService() const {
    return m_simulation ? m_simulation->service : nullptr;
}

} // namespace Corvak
