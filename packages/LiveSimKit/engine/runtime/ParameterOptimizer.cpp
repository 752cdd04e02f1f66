#include "LiveSimKit/engine/runtime/ParameterOptimizer.h"

#include "LiveSimKit/engine/ConfigHasher.h"
#include "LiveSimKit/engine/RunScorer.h"
#include "LiveSimKit/engine/runtime/ScoredSession.h"
#include "platform/Clock/SystemClock.h"

#include <QThread>

#include <deque>
#include <map>

namespace LiveSimKit {

struct ParameterOptimizer::Shared {
    SimulationStack serialStack;
    StackFactory stackFactory;
    int workers = 1;
    SignalKit::StrategyConfig baseConfig;
    RunSettings settings;
    const Clock::TimeSource* time = nullptr;
    std::shared_ptr<SignalKit::UuidSource> ids;
    bool isCancelled = false;
};

// One optimization: its arguments, stream and the results coming back.
struct ParameterOptimizer::Search {
    std::string symbol;
    SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
    Clock::Instant startDate{};
    Clock::Instant endDate{};
    ParameterGrid grid;
    ExperimentScoringRule scoringRule = ExperimentScoringRule::profitFactor;
    SimStream<OptimizationProgress> stream;
    // Finished runs as (index, result), in the order they finish.
    SimStream<std::pair<std::int64_t, OptimizationResult>> finished;
};

namespace {

// A worker thread's object: builds its stack on first use and runs the
// combinations handed to it one at a time, in the order they came, handing
// each result back to the optimizer's thread. It holds a queue, so the next
// combination can be waiting while one runs: a worker then starts its next
// run at once instead of idling until the optimizer's thread has taken the
// result and answered with new work.
class OptimizerWorker final : public QObject {
public:
    OptimizerWorker(ParameterOptimizer::StackFactory factory, SignalKit::StrategyConfig base,
                    ParameterOptimizer::RunSettings settings, const Clock::TimeSource* time)
        : factory_(std::move(factory)), base_(std::move(base)), settings_(std::move(settings)), time_(time),
          queue_(std::make_shared<Queue>()) {}

    // Runs on the worker's thread.
    void run(std::int64_t index, ParameterCombination combination, std::string symbol,
             SignalKit::Timeframe timeframe, Clock::Instant start, Clock::Instant end, QObject* home,
             SimStream<std::pair<std::int64_t, OptimizationResult>> finished) {
        // `home` outlives every run: the search joins its workers before it
        // lets go of it.
        if (!stack_.service) {
            stack_ = factory_();
        }
        queue_->jobs.push_back(Job{index, std::move(combination), std::move(symbol), timeframe, start, end, home,
                                   std::move(finished)});
        if (queue_->running) {
            return;
        }
        queue_->running = true;
        task_.start([queue = queue_, stack = stack_, base = base_, settings = settings_,
                     time = time_](Concurrency::CancellationToken token) {
            return runQueued(queue, stack, base, settings, time, std::move(token));
        });
    }

private:
    struct Job {
        std::int64_t index = 0;
        ParameterCombination combination;
        std::string symbol;
        SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
        Clock::Instant start{};
        Clock::Instant end{};
        QObject* home = nullptr;
        SimStream<std::pair<std::int64_t, OptimizationResult>> finished;
    };
    struct Queue {
        std::deque<Job> jobs;
        bool running = false;
    };

    // Runs the queued combinations until none is left (or the worker goes away).
    static QCoro::Task<> runQueued(std::shared_ptr<Queue> queue, ParameterOptimizer::SimulationStack stack,
                                   SignalKit::StrategyConfig base, ParameterOptimizer::RunSettings settings,
                                   const Clock::TimeSource* time, Concurrency::CancellationToken token) {
        while (!queue->jobs.empty() && !token.isCancelled()) {
            Job job = std::move(queue->jobs.front());
            queue->jobs.pop_front();
            auto running = ParameterOptimizer::runCombination(stack, base, job.combination, job.symbol,
                                                              job.timeframe, job.start, job.end, time, settings);
            auto result = co_await running;
            QMetaObject::invokeMethod(
                job.home, [finished = job.finished, index = job.index, result = std::move(result)]() mutable {
                    finished->push(std::make_pair(index, std::move(result)));
                },
                Qt::QueuedConnection);
        }
        queue->running = false;
    }

    ParameterOptimizer::StackFactory factory_;
    SignalKit::StrategyConfig base_;
    ParameterOptimizer::RunSettings settings_;
    const Clock::TimeSource* time_;
    ParameterOptimizer::SimulationStack stack_;
    std::shared_ptr<Queue> queue_;
    Concurrency::TaskOwner task_;
};

// The worker threads of one parallel optimization; stopped and joined when
// the optimization ends, each worker destroyed on its own thread.
class WorkerPool {
public:
    WorkerPool(int count, const ParameterOptimizer::StackFactory& factory, const SignalKit::StrategyConfig& base,
               const ParameterOptimizer::RunSettings& settings, const Clock::TimeSource* time) {
        for (int i = 0; i < count; ++i) {
            auto* thread = new QThread();
            auto* worker = new OptimizerWorker(factory, base, settings, time);
            worker->moveToThread(thread);
            QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
            thread->start();
            threads_.push_back(thread);
            workers_.push_back(worker);
        }
    }
    ~WorkerPool() {
        for (auto* thread : threads_) {
            thread->quit();
        }
        for (auto* thread : threads_) {
            thread->wait();
            delete thread;
        }
    }
    std::size_t size() const { return workers_.size(); }
    OptimizerWorker* worker(std::size_t index) const { return workers_[index]; }

private:
    std::vector<QThread*> threads_;
    std::vector<OptimizerWorker*> workers_;
};

} // namespace

ParameterOptimizer::ParameterOptimizer(std::shared_ptr<LiveSimService> simService, DataSourceFactory dataSourceFactory,
                                       SignalKit::StrategyConfig baseConfig, const Clock::TimeSource* time,
                                       std::shared_ptr<SignalKit::UuidSource> ids, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->serialStack = SimulationStack{std::move(simService), std::move(dataSourceFactory)};
    shared_->baseConfig = std::move(baseConfig);
    shared_->time = time ? time : &Clock::SystemClock::shared();
    shared_->ids = ids ? std::move(ids) : SignalKit::RandomUuidSource::shared();
}

ParameterOptimizer::ParameterOptimizer(StackFactory stackFactory, int workers, SignalKit::StrategyConfig baseConfig,
                                       const Clock::TimeSource* time, std::shared_ptr<SignalKit::UuidSource> ids,
                                       QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->stackFactory = std::move(stackFactory);
    shared_->workers = std::max(workers, 1);
    shared_->baseConfig = std::move(baseConfig);
    shared_->time = time ? time : &Clock::SystemClock::shared();
    shared_->ids = ids ? std::move(ids) : SignalKit::RandomUuidSource::shared();
}

ParameterOptimizer::~ParameterOptimizer() = default;

void ParameterOptimizer::cancel() {
    shared_->isCancelled = true;
}

void ParameterOptimizer::setRunSettings(RunSettings settings) {
    shared_->settings = std::move(settings);
}

SimStream<OptimizationProgress> ParameterOptimizer::optimize(std::string symbol, SignalKit::Timeframe timeframe,
                                                             Clock::Instant startDate, Clock::Instant endDate,
                                                             ParameterGrid grid, ExperimentScoringRule scoringRule) {
    searches_.remove_if([](const Concurrency::TaskOwner& owner) { return !owner.isRunning(); });
    auto search = std::make_shared<Search>();
    search->symbol = std::move(symbol);
    search->timeframe = timeframe;
    search->startDate = startDate;
    search->endDate = endDate;
    search->grid = std::move(grid);
    search->scoringRule = scoringRule;
    search->stream = makeSimStream<OptimizationProgress>();
    search->finished = makeSimStream<std::pair<std::int64_t, OptimizationResult>>();
    auto stream = search->stream;
    searches_.emplace_back().start([shared = shared_, search](Concurrency::CancellationToken token) {
        return runOptimization(shared, search, std::move(token));
    });
    return stream;
}

QCoro::Task<> ParameterOptimizer::runOptimization(std::shared_ptr<Shared> shared, std::shared_ptr<Search> search,
                                                  Concurrency::CancellationToken token) {
    shared->isCancelled = false;
    // Ids are handed out as results go out, in combination order, so a
    // parallel search names everything as a serial one does.
    const ParameterGridGenerator generator(search->grid);
    const std::int64_t total = generator.filteredCount();
    if (total == 0) {
        search->stream->finish();
        co_return;
    }
    auto cursor = generator.cursor();
    const bool parallel = static_cast<bool>(shared->stackFactory);
    // The home object receives results posted from worker threads; it lives
    // on this thread for the whole search.
    QObject home;
    std::unique_ptr<WorkerPool> pool;
    if (parallel) {
        pool = std::make_unique<WorkerPool>(shared->workers, shared->stackFactory, shared->baseConfig, shared->settings,
                                            shared->time);
    }
    // A parallel search keeps two combinations with every worker, the one it
    // runs and the next (OptimizerWorker), so no worker waits for this
    // thread between runs. Both count as under way: a cancel lets them finish.
    // Near the end, when fewer combinations are left than there are workers,
    // a combination goes only to a worker with nothing to run: queued behind
    // a run it would wait while another worker idles.
    constexpr int combinationsPerWorker = 2;
    const std::size_t workerCount = parallel ? pool->size() : 1;
    const int perWorker = parallel ? combinationsPerWorker : 1;
    std::vector<int> underWay(workerCount, 0);
    const auto nextWorker = [&](std::int64_t left) -> std::optional<std::size_t> {
        std::optional<std::size_t> queued;
        for (std::size_t i = 0; i < workerCount; ++i) {
            if (underWay[i] == 0) {
                return i;
            }
            if (!queued && underWay[i] < perWorker) {
                queued = i;
            }
        }
        if (queued && left >= static_cast<std::int64_t>(workerCount)) {
            return queued;
        }
        return std::nullopt;
    };
    std::map<std::int64_t, std::size_t> workerOfRun;
    std::map<std::int64_t, ParameterCombination> combinationOfRun;
    std::map<std::int64_t, OptimizationResult> waiting;
    std::int64_t dispatched = 0;
    std::int64_t emitted = 0;
    std::optional<OptimizationResult> best;
    auto log = std::make_shared<OptimizationResultLog>();
    std::vector<QCoro::Task<>> serialRuns;

    for (;;) {
        // Hand out combinations while a slot is free and no cancel came.
        while (!shared->isCancelled) {
            const auto slot = nextWorker(total - dispatched);
            if (!slot) {
                break;
            }
            auto combination = cursor.next();
            if (!combination) {
                break;
            }
            const std::int64_t index = dispatched++;
            ++underWay[*slot];
            workerOfRun[index] = *slot;
            combinationOfRun.emplace(index, *combination);
            if (parallel) {
                auto* worker = pool->worker(*slot);
                QMetaObject::invokeMethod(
                    worker,
                    [worker, index, combination = *combination, search, homeObject = &home]() {
                        worker->run(index, combination, search->symbol, search->timeframe, search->startDate,
                                    search->endDate, homeObject, search->finished);
                    },
                    Qt::QueuedConnection);
            } else {
                auto single = runCombination(shared->serialStack, shared->baseConfig, *combination, search->symbol,
                                             search->timeframe, search->startDate, search->endDate, shared->time,
                                             shared->settings);
                auto result = co_await single;
                search->finished->push(std::make_pair(index, std::move(result)));
            }
        }
        if (emitted == dispatched) {
            break; // nothing under way and nothing more to hand out
        }
        // The token is cancelled only when the optimizer itself goes away.
        auto next = co_await search->finished->next(token);
        if (!next) {
            break;
        }
        --underWay[workerOfRun.at(next->first)];
        workerOfRun.erase(next->first);
        waiting.emplace(next->first, std::move(next->second));
        // Results go out in combination order, as a serial run gives them.
        while (!waiting.empty() && waiting.begin()->first == emitted) {
            OptimizationResult result = std::move(waiting.begin()->second);
            waiting.erase(waiting.begin());
            result.combination = combinationOfRun.at(emitted);
            result.combination.id = shared->ids->next();
            result.id = shared->ids->next();
            combinationOfRun.erase(emitted);
            if (!best || result.score(search->scoringRule) > best->score(search->scoringRule)) {
                best = result;
            }
            log->append(result);
            ++emitted;
            OptimizationProgress progress;
            progress.currentCombination = emitted;
            progress.totalCombinations = total;
            progress.currentParams = result.combination;
            progress.bestResult = best;
            progress.resultLog = log;
            search->stream->push(std::move(progress));
        }
    }
    pool.reset();
    search->stream->finish();
}

QCoro::Task<OptimizationResult> ParameterOptimizer::runCombination(SimulationStack stack,
                                                                   SignalKit::StrategyConfig baseConfig,
                                                                   ParameterCombination combination,
                                                                   std::string symbol, SignalKit::Timeframe timeframe,
                                                                   Clock::Instant startDate, Clock::Instant endDate,
                                                                   const Clock::TimeSource* time,
                                                                   RunSettings settings) {
    const auto applied = combination.apply(baseConfig);
    const auto hash = ConfigHasher::hash(applied);
    std::vector<std::string> symbols;
    symbols.push_back(symbol);
    const auto request =
        MarketReplayRequest::historical(symbols, timeframe, startDate, endDate, false, false, 0);
    auto make = stack.dataSourceFactory(request, applied);
    auto source = co_await make;

    const auto presetID = SignalKit::RandomUuidSource::shared()->next();
    LiveSimSession session;
    session.id = SignalKit::RandomUuidSource::shared()->next();
    session.createdAt = time->now();
    session.mode = LiveSimMode::historical;
    session.status = LiveSimStatus::idle;
    session.symbols = symbols;
    session.timeframe = timeframe;
    session.presetIDs.push_back(presetID);
    std::map<std::string, SignalKit::StrategyConfig> overrides;
    overrides.emplace(presetID.toString(), applied);
    session.presetConfigOverrides = std::move(overrides);
    session.execution = settings.execution;
    session.maxTrades = settings.maxTrades;
    session.risk = applied.risk;
    session.replayRequest = request;
    session.configHash = hash;
    session.dataWindowStart = startDate;
    session.dataWindowEnd = endDate;

    auto scoring = scoreSession(*stack.service, std::move(session), std::move(source),
                                applied.risk.accountEquity.toDouble());
    const RunScorer scorer = co_await scoring;
    OptimizationResult result = scorer.optimizationResult();
    result.combination = combination;
    co_return result;
}

} // namespace LiveSimKit

#include "moc_ParameterOptimizer.cpp"
