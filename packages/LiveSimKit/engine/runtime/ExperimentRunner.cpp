/*
 * Turns an experiment plan into a series of scored historical simulations, awaited one after
 * another, and reports on a stream as they go. The public call hands the caller the stream and
 * starts a coroutine that loads the presets, walks windows and presets, and awaits a second
 * coroutine for each pair. That one builds the session and its data source and has them scored.
 * The dependencies and the cancel flag sit in one shared block that each coroutine holds itself,
 * so it does not reach back into the QObject.
 */
#include "LiveSimKit/engine/runtime/ExperimentRunner.h"

#include "LiveSimKit/engine/ConfigHasher.h"
#include "LiveSimKit/engine/RunScorer.h"
#include "LiveSimKit/engine/runtime/ScoredSession.h"
#include "platform/Clock/SystemClock.h"

#include <map>

namespace LiveSimKit {

// The runner and its coroutines each hold a shared_ptr to this, so it lasts as long as its last
// user.
struct ExperimentRunner::Shared {
    std::shared_ptr<LiveSimService> simService;
    DataSourceFactory dataSourceFactory;
    std::shared_ptr<StrategyPresetStore> presetStore;
    // Not owned: a time source passed in must outlive the experiments that read it.
    const Clock::TimeSource* time = nullptr;
    std::shared_ptr<SignalKit::UuidSource> ids;
    bool isCancelled = false;
};

ExperimentRunner::ExperimentRunner(std::shared_ptr<LiveSimService> simService, DataSourceFactory dataSourceFactory,
                                   std::shared_ptr<StrategyPresetStore> presetStore, const Clock::TimeSource* time,
                                   std::shared_ptr<SignalKit::UuidSource> ids, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->simService = std::move(simService);
    shared_->dataSourceFactory = std::move(dataSourceFactory);
    shared_->presetStore = std::move(presetStore);
    shared_->time = time ? time : &Clock::SystemClock::shared();
    shared_->ids = ids ? std::move(ids) : SignalKit::RandomUuidSource::shared();
}

ExperimentRunner::~ExperimentRunner() = default;

void ExperimentRunner::cancel() {
    shared_->isCancelled = true;
}

SimStream<ExperimentProgress> ExperimentRunner::runExperiment(ExperimentPlan plan) {
    // Owners of ended experiments are dropped here, so the list does not grow with each call; a
    // std::list leaves the running ones at their addresses.
    experiments_.remove_if([](const Concurrency::TaskOwner& owner) { return !owner.isRunning(); });
    auto stream = makeSimStream<ExperimentProgress>();
    // run() takes its arguments by value, so its frame keeps its own copies and does not depend on
    // this lambda's captures.
    experiments_.emplace_back().start([shared = shared_, plan = std::move(plan), stream](Concurrency::CancellationToken) {
        return run(shared, plan, stream);
    });
    return stream;
}

QCoro::Task<> ExperimentRunner::run(std::shared_ptr<Shared> shared, ExperimentPlan plan,
                                    SimStream<ExperimentProgress> stream) {
    // Cleared before the first wait, so a cancel made while the presets load still counts: no run
    // starts and only the closing value comes.
    shared->isCancelled = false;
    auto fetch = shared->presetStore->presets(plan.presetIDs);
    auto presets = co_await fetch;
    // Past this point there is at least one preset, which presets->back() at the end relies on.
    if (!presets || presets->empty()) {
        stream->finish();
        co_return;
    }

    ExperimentResult result;
    result.id = shared->ids->next();
    result.planID = plan.id;
    result.planName = plan.name;
    result.scoringRule = plan.scoringRule;
    result.startedAt = shared->time->now();
    result.totalRunsPlanned = plan.totalRuns();

    // One entry per preset id, in the order the store first named it; a later
    // preset with the same id takes over its name.
    std::vector<PresetLeaderboardEntry> entries;
    std::map<SignalKit::Uuid, std::size_t> entryIndex;
    // For presets A, B, A this makes entry 0 for A and entry 1 for B; the run loop still visits
    // all three, so both A runs land in entry 0.
    for (const auto& preset : *presets) {
        const auto found = entryIndex.find(preset.id);
        if (found != entryIndex.end()) {
            entries[found->second].presetName = preset.name;
            continue;
        }
        PresetLeaderboardEntry entry;
        entry.id = shared->ids->next();
        entry.presetID = preset.id;
        entry.presetName = preset.name;
        entryIndex.emplace(preset.id, entries.size());
        entries.push_back(std::move(entry));
    }

    std::int64_t finished = 0;
    bool stopped = false;
    for (const auto& window : plan.windows) {
        for (const auto& preset : *presets) {
            if (shared->isCancelled) {
                // The break leaves only the preset loop; the flag carries the stop out to the
                // window loop.
                stopped = true;
                break;
            }
            ExperimentProgress progress;
            progress.currentRun = finished + 1;
            progress.totalRuns = plan.totalRuns();
            progress.currentPresetName = preset.name;
            progress.currentWindowName = window.name;
            // The result as it stood before this run: the value announcing run 4 holds the scores
            // of three runs.
            progress.result = result;
            stream->push(std::move(progress));

            auto single = runSingle(shared, plan, window, preset);
            auto runResult = co_await single;
            // entries must keep its order, since entryIndex holds positions in it; only the copy
            // in result is sorted. If the preset at position 1 takes the lead, it moves up in the
            // leaderboard, yet its next run still finds entries[1].
            auto& entry = entries[entryIndex.at(preset.id)];
            entry.runResults.push_back(std::move(runResult));
            entry.aggregateScore = computeAggregateScore(entry.runResults, plan.scoringRule);
            ++finished;
            result.totalRunsCompleted = finished;
            result.leaderboard = entries;
            result.sortLeaderboard();
        }
        if (stopped) {
            break;
        }
    }

    result.completedAt = shared->time->now();
    ExperimentProgress last;
    // Counts completed runs, without the + 1 used above: a stop after two runs reports 2. The
    // names below are the last ones planned, even if the experiment stopped earlier.
    last.currentRun = finished;
    last.totalRuns = plan.totalRuns();
    last.currentPresetName = presets->back().name;
    last.currentWindowName = plan.windows.empty() ? std::string() : plan.windows.back().name;
    last.result = result;
    stream->push(std::move(last));
    stream->finish();
}

// The references point into run()'s frame, which stays suspended until this task ends; another
// caller would have to keep the plan, window and preset alive just as long.
QCoro::Task<RunResult> ExperimentRunner::runSingle(std::shared_ptr<Shared> shared, const ExperimentPlan& plan,
                                                   const ExperimentWindow& window, const StrategyPreset& preset) {
    const auto hash = ConfigHasher::hash(preset.config);
    const auto request = MarketReplayRequest::historical(plan.symbols, plan.timeframe, window.start, window.end,
                                                         window.includePremarket, window.includeAfterHours, 0);
    auto make = shared->dataSourceFactory(request, preset.config);
    auto source = co_await make;

    LiveSimSession session;
    session.id = shared->ids->next();
    session.createdAt = shared->time->now();
    session.mode = LiveSimMode::historical;
    session.status = LiveSimStatus::idle;
    session.symbols = plan.symbols;
    session.timeframe = plan.timeframe;
    session.presetIDs.push_back(preset.id);
    session.execution = SimExecutionModel{};
    session.risk = preset.config.risk;
    session.replayRequest = request;
    session.configHash = hash;
    session.dataWindowStart = window.start;
    session.dataWindowEnd = window.end;

    // The session is moved away here, so the result below is filled from the window, the preset
    // and the saved hash.
    auto scoring = scoreSession(*shared->simService, std::move(session), std::move(source),
                                preset.config.risk.accountEquity.toDouble());
    const RunScorer scorer = co_await scoring;

    RunResult result = scorer.runResult();
    result.id = shared->ids->next();
    result.presetID = preset.id;
    result.windowID = window.id;
    result.windowName = window.name;
    result.startDate = window.start;
    result.endDate = window.end;
    result.configHash = hash;
    co_return result;
}

} // namespace LiveSimKit

#include "moc_ExperimentRunner.cpp"
