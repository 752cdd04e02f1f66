// Carries out an experiment plan: for each window (outer loop, plan order)
// and each preset the store returns (inner loop, the store's order) it runs
// one historical simulation through the simulation service, turns the run's
// events into a RunResult (RunScorer.h: trades and equity of that run), and
// keeps one leaderboard entry per preset, ranked by the plan's rule after
// every run.
//
// The progress stream gives one value before each run and a last one when
// the experiment ends; it finishes without any value when the store fails or
// knows none of the plan's presets. cancel() is read before each run: the run
// under way finishes, no further one starts, and the last value still comes.
// A cancel made before an experiment begins is dropped.
//
// A QObject of the thread it was made on; experiments run there.
#pragma once

#include "LiveSimKit/engine/ExperimentPlan.h"
#include "LiveSimKit/engine/ExperimentResult.h"
#include "LiveSimKit/engine/runtime/MarketDataSource.h"
#include "LiveSimKit/engine/runtime/StrategyPresetStore.h"
#include "LiveSimKit/service/LiveSimService.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>

#include <list>
#include <memory>

namespace LiveSimKit {

class ExperimentRunner final : public QObject {
    Q_OBJECT

public:
    ExperimentRunner(std::shared_ptr<LiveSimService> simService, DataSourceFactory dataSourceFactory,
                     std::shared_ptr<StrategyPresetStore> presetStore, const Clock::TimeSource* time = nullptr,
                     std::shared_ptr<SignalKit::UuidSource> ids = {}, QObject* parent = nullptr);
    ~ExperimentRunner() override;

    void cancel();
    SimStream<ExperimentProgress> runExperiment(ExperimentPlan plan);

    struct Shared;

private:
    static QCoro::Task<> run(std::shared_ptr<Shared> shared, ExperimentPlan plan, SimStream<ExperimentProgress> stream);
    static QCoro::Task<RunResult> runSingle(std::shared_ptr<Shared> shared, const ExperimentPlan& plan,
                                            const ExperimentWindow& window, const StrategyPreset& preset);

    std::shared_ptr<Shared> shared_;
    std::list<Concurrency::TaskOwner> experiments_; // last: cancelled first on destruction
};

} // namespace LiveSimKit
