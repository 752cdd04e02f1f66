// The optimizer benchmark's week and simulation stack: the synthetic week
// prepared once per stack, as the application's search prepares it once for
// the search, and a service with both signal engines over it.
#include "LiveSimOptimizerBenchmarkStack.h"
#include "support/LiveSimFixture.h"

#include "LiveSimKit/store/InMemorySessionStore.h"
#include "signals/engines/BreakoutAcceptanceSignalEngine.h"
#include "signals/engines/MeanReversionSignalEngine.h"

#include <memory>
#include <vector>

namespace LiveSimOptimizerBench {

using namespace LiveSimKit;

namespace {

const BenchSupport::LiveSimMarket& week() {
    static const auto market = BenchSupport::makeLiveSimMarket(5);
    return market;
}

} // namespace

Clock::Instant weekFirst() {
    return week().first;
}

Clock::Instant weekLast() {
    return week().last;
}

const Clock::ManualClock& clock() {
    static const Clock::ManualClock value(Clock::fromEpochMilliseconds(1'704'153'600'000));
    return value;
}

ParameterOptimizer::SimulationStack makeStack() {
    const auto& market = week();
    auto store = std::make_shared<InMemorySessionStore>();
    auto service = std::make_shared<LiveSimService>(
        nullptr,
        LiveSimService::Engines{std::make_shared<SignalKit::BreakoutAcceptanceSignalEngine>(),
                                std::make_shared<SignalKit::MeanReversionSignalEngine>()},
        std::make_shared<InMemoryPresetStore>(std::vector<StrategyPreset>{}), store, nullptr, nullptr, nullptr,
        &clock());
    // The worker's runs replay one market, prepared once for the stack as
    // the application's search prepares it once for the search.
    auto replay = BenchSupport::prepareSyntheticReplay(market);
    DataSourceFactory factory = [replay](MarketReplayRequest,
                                         SignalKit::StrategyConfig) -> QCoro::Task<std::shared_ptr<MarketDataSource>> {
        co_return std::make_shared<HistoricalMarketDataSource>(replay, std::make_shared<InstantReplayClock>());
    };
    return ParameterOptimizer::SimulationStack{service, factory};
}

} // namespace LiveSimOptimizerBench
