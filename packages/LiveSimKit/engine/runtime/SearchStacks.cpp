#include "LiveSimKit/engine/runtime/SearchStacks.h"

#include "LiveSimKit/engine/runtime/HistoricalMarketDataSource.h"
#include "LiveSimKit/engine/runtime/StrategyPresetStore.h"
#include "LiveSimKit/store/InMemorySessionStore.h"

#include <QThread>

#include <optional>

namespace LiveSimKit {

namespace {

// The fetched bars, whatever a replay asks for: the search fetched them for
// its one request.
class FetchedBars final : public HistoricalDataProvider {
public:
    explicit FetchedBars(std::shared_ptr<const SearchMarket> market) : market_(std::move(market)) {}

    QCoro::Task<tl::expected<std::vector<SignalKit::Candle>, HistoricalDataError>> fetchCandles(
        std::string, SignalKit::Timeframe, Clock::Instant, Clock::Instant, bool, bool, std::int64_t) override {
        co_return market_->bars;
    }

private:
    std::shared_ptr<const SearchMarket> market_;
};

// One worker's replay, built on its first run.
struct WorkerReplay {
    std::optional<MarketReplayRequest> request;
    SignalKit::StrategyConfig config;
    std::shared_ptr<const HistoricalMarketDataSource::Replay> replay;
};

QCoro::Task<std::shared_ptr<MarketDataSource>> workerSource(std::shared_ptr<const SearchMarket> market,
                                                            std::shared_ptr<WorkerReplay> built,
                                                            MarketReplayRequest request,
                                                            SignalKit::StrategyConfig config) {
    using Replay = HistoricalMarketDataSource::Replay;
    const bool reusable = built->replay && built->request == request &&
                          (!market->buildsAlike || market->buildsAlike(built->config, config));
    if (!reusable) {
        FetchedBars provider(market);
        auto preparing = HistoricalMarketDataSource::prepare(provider, *market->builder, request, config);
        auto replay = co_await preparing;
        built->request = request;
        built->config = config;
        built->replay = std::make_shared<const Replay>(replay ? std::move(*replay) : Replay{});
    }
    co_return std::make_shared<HistoricalMarketDataSource>(built->replay, std::make_shared<InstantReplayClock>());
}

} // namespace

int searchWorkers() {
    return std::max(QThread::idealThreadCount(), 1);
}

ParameterOptimizer::StackFactory searchStacks(std::shared_ptr<const SearchMarket> market, EnginesFactory engines,
                                              const Clock::TimeSource* time) {
    return [market, engines, time] {
        auto service = std::make_shared<LiveSimService>(
            nullptr, engines(), std::make_shared<InMemoryPresetStore>(std::vector<StrategyPreset>{}),
            std::make_shared<InMemorySessionStore>(), nullptr, nullptr, nullptr, time);
        if (market->sessionClose) {
            service->setSessionClose(market->sessionClose);
        }
        auto built = std::make_shared<WorkerReplay>();
        DataSourceFactory factory = [market, built](MarketReplayRequest request, SignalKit::StrategyConfig config) {
            return workerSource(market, built, std::move(request), std::move(config));
        };
        return ParameterOptimizer::SimulationStack{std::move(service), std::move(factory)};
    };
}

std::unique_ptr<ParameterOptimizer> makeParallelSearch(std::shared_ptr<const SearchMarket> market,
                                                       EnginesFactory engines, SignalKit::StrategyConfig base,
                                                       int workers, ParameterOptimizer::RunSettings settings,
                                                       const Clock::TimeSource* time,
                                                       std::shared_ptr<SignalKit::UuidSource> ids) {
    auto optimizer = std::make_unique<ParameterOptimizer>(searchStacks(std::move(market), std::move(engines), time),
                                                          workers, std::move(base), time, std::move(ids));
    optimizer->setRunSettings(std::move(settings));
    return optimizer;
}

} // namespace LiveSimKit
