#include "LiveSimKit/engine/runtime/SearchStacks.h"

#include "LiveSimKit/engine/runtime/HistoricalMarketDataSource.h"
#include "LiveSimKit/engine/runtime/StrategyPresetStore.h"
#include "LiveSimKit/store/InMemorySessionStore.h"

#include "platform/Concurrency/TaskOwner.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThread>

#include <bit>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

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

// The caller's option chains for one search, shared by every worker and
// asked on the chains' own thread. Each question (symbol, side, bar time,
// underlying price) goes there once: the first worker to ask posts it and
// awaits the answer, a worker asking the same while it is on its way awaits
// that same answer, and later askers take it at once. The combinations of a
// search trade mostly on the same bars, so nearly every question is one
// asked before; and every combination prices a contract from the same
// answer, whatever the chains would say a moment later.
//
// A question that cannot be posted (the chains' thread is gone) or whose
// lookup fails gets an error, which a run reads as no quote; that error is
// kept as the answer too, so every combination of the search estimates that
// contract alike.
class SharedChains final : public OptionChainProvider {
public:
    using Answer = tl::expected<std::optional<OptionQuote>, std::string>;

    SharedChains(std::shared_ptr<OptionChainProvider> inner, QPointer<QObject> home)
        : inner_(std::move(inner)), home_(std::move(home)) {}

    QCoro::Task<Answer> fetchChainForExpiration(std::string symbol, SignalKit::TradeSide side, Clock::Instant day,
                                                double underlyingPrice) override {
        Question question{symbol, side, day, std::bit_cast<std::uint64_t>(underlyingPrice)};
        std::shared_ptr<QPromise<Answer>> promise;
        QFuture<Answer> future;
        {
            const std::lock_guard lock(mutex_);
            const auto known = answers_.find(question);
            if (known != answers_.end()) {
                future = known->second;
            } else {
                promise = std::make_shared<QPromise<Answer>>();
                promise->start();
                future = promise->future();
                answers_.emplace(std::move(question), future);
            }
        }
        if (promise && !post(promise, std::move(symbol), side, day, underlyingPrice)) {
            promise->addResult(Answer(tl::unexpected(std::string("the option chains are no longer available"))));
            promise->finish();
        }
        if (!future.isFinished()) {
            co_await future;
        }
        // A question dropped unanswered (its post never ran) ends with no
        // result.
        if (future.resultCount() == 0) {
            co_return tl::unexpected(std::string("the option chains are no longer available"));
        }
        co_return future.result();
    }

private:
    struct Question {
        std::string symbol;
        SignalKit::TradeSide side;
        Clock::Instant day;
        // The price's bits: the same price is the same question, and a price
        // that is not a number still orders.
        std::uint64_t underlyingPrice;

        bool operator<(const Question& other) const {
            return std::tie(symbol, side, day, underlyingPrice) <
                   std::tie(other.symbol, other.side, other.day, other.underlyingPrice);
        }
    };

    bool post(std::shared_ptr<QPromise<Answer>> promise, std::string symbol, SignalKit::TradeSide side,
              Clock::Instant day, double underlyingPrice) const {
        QObject* home = home_.data();
        return home && QMetaObject::invokeMethod(
                           home,
                           [inner = inner_, promise, symbol = std::move(symbol), side, day, underlyingPrice] {
                               // The owner goes at the end of this call; the task
                               // runs on to its answer, which it always gives.
                               Concurrency::TaskOwner owner;
                               owner.start([inner, promise, symbol, side, day,
                                            underlyingPrice](Concurrency::CancellationToken) {
                                   return answer(inner, promise, symbol, side, day, underlyingPrice);
                               });
                           },
                           Qt::QueuedConnection);
    }

    static QCoro::Task<> answer(std::shared_ptr<OptionChainProvider> inner, std::shared_ptr<QPromise<Answer>> promise,
                                std::string symbol, SignalKit::TradeSide side, Clock::Instant day,
                                double underlyingPrice) {
        Answer result = tl::unexpected(std::string("the option chain lookup failed"));
        try {
            auto asking = inner->fetchChainForExpiration(std::move(symbol), side, day, underlyingPrice);
            result = co_await asking;
        } catch (const std::exception& error) {
            result = tl::unexpected(std::string(error.what()));
        }
        promise->addResult(std::move(result));
        promise->finish();
    }

    std::shared_ptr<OptionChainProvider> inner_;
    QPointer<QObject> home_;
    std::mutex mutex_;
    std::map<Question, QFuture<Answer>> answers_;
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
    std::shared_ptr<OptionChainProvider> chains;
    if (market->optionChains) {
        chains = std::make_shared<SharedChains>(market->optionChains, market->chainsHome);
    }
    return [market, engines, time, chains] {
        // Ids counted up, not drawn: the service keeps a run's open positions
        // by id and sums their value in that order, so drawn ids would add
        // the same positions in another order in each run and move the
        // equity, and every figure taken from it, in its last bits.
        auto service = std::make_shared<LiveSimService>(
            nullptr, engines(), std::make_shared<InMemoryPresetStore>(std::vector<StrategyPreset>{}),
            std::make_shared<InMemorySessionStore>(), nullptr, nullptr, chains, time,
            std::make_shared<SignalKit::SequentialUuidSource>(1));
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
