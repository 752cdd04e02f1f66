// A grid search: every combination of a parameter grid is written into a
// copy of the base configuration and run as one historical simulation; each
// run's events become an OptimizationResult, the best under the scoring rule
// is kept (a strictly higher score replaces it, so the earliest of equal
// scores stays), and a progress value follows every run.
//
// Each run measures exactly its own combination: its session holds one fresh
// preset id whose override is the applied configuration, so the service runs
// that configuration as its only preset (LiveSimService.h).
//
// Combinations are enumerated lazily (the comprehensive grid has 8.5 million)
// and a progress value costs the same however many results came before it
// (OptimizationResult.h).
//
// Two ways to run:
// - serial, over one simulation service and data-source factory, on the
//   optimizer's thread, one run after another;
// - parallel, over a stack factory: each of `workers` threads builds its own
//   service and source factory with it and runs combinations there, holding
//   the next combination while it runs one, so it never waits for the
//   optimizer's thread between runs (except near the end, where the last
//   combinations go only to workers with nothing to run). Results are collected in combination
//   order, so progress values, the best result and the result ids are those
//   of a serial run.
// Each run's session takes the fill model and trade limit of the optimizer's
// run settings, so a caller whose own runs use other ones (the studio's) can
// have the search simulate exactly what those runs will do.
//
// cancel() stops handing out combinations: the runs under way (in a parallel
// search, also the one waiting at each worker) complete and their progress is
// sent (in order), then the stream finishes. A cancel made
// before an optimization begins is dropped.
//
// A QObject of the thread it was made on; the progress stream is read there.
#pragma once

#include "LiveSimKit/engine/ExecutionModel.h"
#include "LiveSimKit/engine/ExperimentScoringRule.h"
#include "LiveSimKit/engine/OptimizationResult.h"
#include "LiveSimKit/engine/ParameterGrid.h"
#include "LiveSimKit/engine/runtime/MarketDataSource.h"
#include "LiveSimKit/service/LiveSimService.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>

#include <functional>
#include <list>
#include <memory>
#include <optional>

namespace LiveSimKit {

class ParameterOptimizer final : public QObject {
    Q_OBJECT

public:
    // What one worker thread runs its combinations on.
    struct SimulationStack {
        std::shared_ptr<LiveSimService> service;
        DataSourceFactory dataSourceFactory;
    };
    // Called once on each worker thread; must be safe to call from several
    // threads at once.
    using StackFactory = std::function<SimulationStack()>;

    // What every run's session takes besides its configuration.
    struct RunSettings {
        SimExecutionModel execution;
        std::optional<std::int64_t> maxTrades;
    };

    ParameterOptimizer(std::shared_ptr<LiveSimService> simService, DataSourceFactory dataSourceFactory,
                       SignalKit::StrategyConfig baseConfig, const Clock::TimeSource* time = nullptr,
                       std::shared_ptr<SignalKit::UuidSource> ids = {}, QObject* parent = nullptr);
    ParameterOptimizer(StackFactory stackFactory, int workers, SignalKit::StrategyConfig baseConfig,
                       const Clock::TimeSource* time = nullptr, std::shared_ptr<SignalKit::UuidSource> ids = {},
                       QObject* parent = nullptr);
    ~ParameterOptimizer() override;

    void cancel();
    // For the searches that start after it.
    void setRunSettings(RunSettings settings);
    SimStream<OptimizationProgress> optimize(std::string symbol, SignalKit::Timeframe timeframe,
                                             Clock::Instant startDate, Clock::Instant endDate, ParameterGrid grid,
                                             ExperimentScoringRule scoringRule);

    // One combination's run on a stack. Ids of the session come from the
    // stack's service; the result's id and combination are the caller's.
    static QCoro::Task<OptimizationResult> runCombination(SimulationStack stack, SignalKit::StrategyConfig baseConfig,
                                                          ParameterCombination combination, std::string symbol,
                                                          SignalKit::Timeframe timeframe, Clock::Instant startDate,
                                                          Clock::Instant endDate, const Clock::TimeSource* time,
                                                          RunSettings settings);

    struct Shared;
    struct Search;

private:
    static QCoro::Task<> runOptimization(std::shared_ptr<Shared> shared, std::shared_ptr<Search> search,
                                         Concurrency::CancellationToken token);

    std::shared_ptr<Shared> shared_;
    std::list<Concurrency::TaskOwner> searches_; // last: cancelled first on destruction
};

} // namespace LiveSimKit
