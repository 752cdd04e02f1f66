// Run control, the run tasks of every mode, event handling and the optimizer
// hook of the studio's state holder.
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"

#include "Corvak/LiveSimulation/BacktestImporter.h"
#include "Corvak/LiveSimulation/PathClearanceABRunner.h"

#include "Corvak/LiveSimulation/RecordedMarketDataSource.h"
#include "Corvak/LiveSimulation/StudioTexts.h"
#include "LiveSimKit/engine/runtime/SearchStacks.h"
#include "LiveSimStudioKit/AppSnapshotBuilder.h"
#include "LiveSimStudioKit/RecordedSessionOpening.h"
#include "signals/engines/MeanReversionSignalEngine.h"
#include "signals/engines/V10BreakoutAcceptanceEngine.h"
#include "signals/text/FixedText.h"

#include <algorithm>

namespace Corvak {

using LiveSimKit::LiveSimMode;
using LiveSimStudioKit::StudioRunPlan;

void LiveSimulationStudioViewModel::setRunFlags(bool running, bool paused) {
    if (m_isRunning == running && m_isPaused == paused) {
        return;
    }
    m_isRunning = running;
    m_isPaused = paused;
    emit runStateChanged();
}

void LiveSimulationStudioViewModel::finishRun(std::uint64_t runID) {
    if (isCurrentRun(runID)) {
        setRunFlags(false, false);
    }
}

void LiveSimulationStudioViewModel::failStart(const std::string& text) {
    setStatus(SimulationStatusMessage::failure(text));
    setRunFlags(false, m_isPaused);
}

bool LiveSimulationStudioViewModel::canStep() const {
    return m_isRunning && m_runStepMode && (m_activeSource || m_runStepsReplay);
}

void LiveSimulationStudioViewModel::resetGateStates() {
    publish(m_events.resetGates(m_availablePresets));
}

void LiveSimulationStudioViewModel::resetRunState(bool preserveClosedPositions) {
    m_backtestImporter->cancelChartRestore();
    m_historicalDataSource.reset();
    m_recordedDataSource.reset();
    publish(m_events.resetRun(preserveClosedPositions));
    resetGateStates();
}

StudioRunPlan LiveSimulationStudioViewModel::plan() const {
    return LiveSimStudioKit::planRun(m_inputs,
                                     m_presetStore ? m_presetStore->items() : std::vector<LiveSimKit::StrategyPreset>{},
                                     m_appliedConfiguration);
}

std::shared_ptr<const LiveSimKit::ReplayClock> LiveSimulationStudioViewModel::replayClock() const {
    if (m_inputs.replaySpeed == 0) {
        return std::make_shared<LiveSimKit::InstantReplayClock>();
    }
    return std::make_shared<LiveSimKit::PacedReplayClock>(clock());
}

void LiveSimulationStudioViewModel::handleEvent(const LiveSimKit::SimEvent& event) {
    // A historical run's bars, as far as they have run, bound the range it
    // reports; the status row reads them when the snapshot's status arrives.
    if (m_historicalBars && event.kind == LiveSimKit::SimEventKind::snapshot && event.snapshot) {
        const auto time = event.snapshot->timestamp;
        if (!m_historicalBars->first || time < *m_historicalBars->first) {
            m_historicalBars->first = time;
        }
        if (!m_historicalBars->last || time > *m_historicalBars->last) {
            m_historicalBars->last = time;
        }
    }
    publish(m_events.apply(event, m_inputs.selectedPresetIDs));
}

// Run control.

void LiveSimulationStudioViewModel::start() {
    if (!servicesReady()) {
        setStatus(SimulationStatusMessage::info("Still initializing... Please wait a moment."));
        return;
    }
    if (m_isRunningPathClearanceAB) {
        setStatus(SimulationStatusMessage::info("A/B evaluation is running. Please wait for completion."));
        return;
    }
    if (isOptimizing()) {
        setStatus(SimulationStatusMessage::info(optimizationRunningText));
        return;
    }
    persistPreferences();
    stop();
    resetRunState(m_inputs.mode == LiveSimMode::historical);
    ++m_runID;
    // The chart from here on is this run's, and a recorded run says again
    // where its session levels start.
    m_chartOrigin = LiveSimStudioKit::chartOriginOf(m_inputs.mode, m_inputs.selectedRecordedSessionID);
    emit candlesChanged();
    if (m_sessionLevelsNote) {
        m_sessionLevelsNote.reset();
        emit statusChanged();
    }
    m_activeSource.reset();
    m_runStepsReplay = false;
    m_runStepMode = false;
    setRunFlags(true, false);
    switch (m_inputs.mode) {
    case LiveSimMode::forward:
        startForward();
        break;
    case LiveSimMode::replay:
        startReplay();
        break;
    case LiveSimMode::historical:
        startHistorical();
        break;
    case LiveSimMode::recorded:
        startRecorded();
        break;
    }
}

void LiveSimulationStudioViewModel::togglePause() {
    if (!m_isRunning || !m_liveSimService) {
        return;
    }
    setRunFlags(true, !m_isPaused);
    // A run in step mode already waits at every bar: a pause only marks it,
    // so that resuming does not release a bar of its own.
    if (m_isPaused) {
        m_liveSimService->pause();
    } else {
        m_liveSimService->resume();
    }
}

void LiveSimulationStudioViewModel::stop() {
    // Stop ends whatever drives the shared simulation service, an A/B
    // evaluation included: stopping the service under it would end its side
    // early and leave a result of half a run.
    if (m_isRunningPathClearanceAB) {
        stopPathClearanceAB();
    }
    setRunFlags(false, false);
    m_runTask.cancel();
    if (m_activeSource) {
        m_activeSource->stop();
    }
    if (m_runStepsReplay && m_replayService) {
        m_replayService->stop();
    }
    if (m_liveSimService) {
        m_liveSimService->stop();
    }
}

void LiveSimulationStudioViewModel::step() {
    if (!canStep()) {
        return;
    }
    if (m_runStepsReplay) {
        m_replayService->step();
    } else {
        m_activeSource->step();
    }
}

void LiveSimulationStudioViewModel::useLatestTradingSession() {
    stop();
    const auto latest = m_calendar.latestTradingDay(clock().now());
    setHistoricalStartDate(m_calendar.marketOpen(latest));
    setHistoricalEndDate(m_calendar.marketClose(latest));
    publish(m_events.resetEventCounts());
    setStatus(std::nullopt);
    resetRunState(false);
}

void LiveSimulationStudioViewModel::cancelTasks() {
    m_runTask.cancel();
    m_backtestImporter->cancelChartRestore();
    if (m_backtestImporter->isImporting()) {
        m_backtestImporter->cancelImport();
        setImportState(false, std::nullopt);
    }
    // The evaluation has ended when this returns, so nothing else shares the
    // simulation service with it afterwards.
    m_pathClearanceABRunner->cancel();
    cancelParameterOptimization();
    m_setUpPending = false;
    setRunFlags(false, false);
    setPathClearanceABState(false, std::nullopt);
}

// The mode starts.

void LiveSimulationStudioViewModel::startForward() {
    if (!servicesReady() || !m_deps.liveMarketData || !brokerReady()) {
        failStart("Services not ready");
        return;
    }
    const auto runPlan = plan();
    auto session = LiveSimStudioKit::makeSession(LiveSimMode::forward, m_ids->next(), clock().now(), m_inputs, runPlan,
                                                 std::nullopt);
    auto stream = m_liveSimService->events(std::move(session));
    const auto runID = m_runID;
    m_runTask.start([self = QPointer(this), runID, stream](Concurrency::CancellationToken token) {
        return readEvents(self, runID, stream, std::move(token));
    });
}

void LiveSimulationStudioViewModel::startHistorical() {
    if (!servicesReady() || !m_deps.historicalDataProvider || !brokerReady()) {
        failStart("Services not ready");
        return;
    }
    setStatus(std::nullopt);
    publish(m_events.resetEventCounts());
    if (m_inputs.selectedPresetIDs.empty()) {
        failStart("No presets selected");
        return;
    }
    const auto range = m_calendar.tradingRange(m_inputs.historicalStartDate, m_inputs.historicalEndDate);
    if (!range) {
        failStart("No trading days in selected date range (weekends/holidays excluded)");
        return;
    }
    if (const auto note = m_calendar.adjustmentNote(m_inputs.historicalStartDate, m_inputs.historicalEndDate,
                                                    range->start, range->end,
                                                    [](auto day) { return StudioTexts::tradingDayText(day); })) {
        setStatus(SimulationStatusMessage::info(*note));
    }
    const auto runPlan = plan();
    const auto request =
        LiveSimStudioKit::makeReplayRequest(LiveSimKit::MarketReplayMode::historical, m_inputs, range->start, range->end);
    auto session = LiveSimStudioKit::makeSession(LiveSimMode::historical, m_ids->next(), clock().now(), m_inputs,
                                                 runPlan, request);
    m_lastHistoricalSessionID = session.id;
    m_historicalBars = ExecutedBars{session.id, std::nullopt, std::nullopt};
    m_lastHistoricalRunContext =
        LiveSimStudioKit::makeHistoricalRunContext(session, m_inputs, runPlan, range->start, range->end);
    emit historicalRunChanged();
    m_runStepMode = request.stepMode;

    const auto runID = m_runID;
    const auto start = range->start;
    const auto end = range->end;
    m_runTask.start([self = QPointer(this), runID, start, end, config = runPlan.baseConfig,
                     session](Concurrency::CancellationToken token) {
        return runHistorical(self, runID, start, end, config, session, std::move(token));
    });
}

void LiveSimulationStudioViewModel::startReplay() {
    if (!m_sessionStore || !m_replayService) {
        failStart("Services not ready");
        return;
    }
    auto sessions = m_sessionStore->fetchSessions().value_or(std::vector<LiveSimKit::LiveSimSession>{});
    if (sessions.empty()) {
        setRunFlags(false, m_isPaused);
        return;
    }
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const LiveSimKit::LiveSimSession& a, const LiveSimKit::LiveSimSession& b) {
                         return a.createdAt < b.createdAt;
                     });
    auto stream = m_replayService->replay(sessions.back(), m_inputs.replaySpeed);
    m_runStepsReplay = true;
    m_runStepMode = m_inputs.replaySpeed <= 0;
    emit runStateChanged();
    const auto runID = m_runID;
    m_runTask.start([self = QPointer(this), runID, stream](Concurrency::CancellationToken token) {
        return readEvents(self, runID, stream, std::move(token));
    });
}

void LiveSimulationStudioViewModel::startRecorded() {
    if (!servicesReady()) {
        failStart("Services not ready");
        return;
    }
    if (!m_underlyingStore) {
        failStart("Recorded data store unavailable");
        return;
    }
    const auto capture = selectedRecordedSession();
    if (!capture) {
        failStart("Select a recorded session");
        return;
    }
    setStatus(std::nullopt);
    publish(m_events.resetEventCounts());
    if (m_inputs.selectedPresetIDs.empty()) {
        failStart("No presets selected");
        return;
    }
    const auto start = Clock::fromEpochMilliseconds(capture->startedTs);
    const auto end = capture->endedTs ? Clock::fromEpochMilliseconds(*capture->endedTs)
                                      : Clock::fromEpochMilliseconds(Clock::toEpochMilliseconds(clock().now()));
    if (end <= start) {
        failStart("Recorded session has an invalid time range");
        return;
    }
    const auto runPlan = plan();
    const auto request =
        LiveSimStudioKit::makeReplayRequest(LiveSimKit::MarketReplayMode::recorded, m_inputs, start, end);
    auto session =
        LiveSimStudioKit::makeSession(LiveSimMode::recorded, m_ids->next(), clock().now(), m_inputs, runPlan, request);

    // The quotes decide only whether the run starts; the source reads them again.
    const auto quotes = m_underlyingStore->quotes(m_inputs.selectedSymbol, Clock::toEpochMilliseconds(start),
                                                  Clock::toEpochMilliseconds(end));
    if (!quotes) {
        setStatus(SimulationStatusMessage::failure("Failed to load recorded data: " + quotes.error().description()));
        setRunFlags(false, false);
        return;
    }
    if (quotes->empty()) {
        failStart("No recorded quotes for " + m_inputs.selectedSymbol + " in this session");
        return;
    }
    auto source = std::make_shared<RecordedMarketDataSource>(m_underlyingStore,
                                                             std::make_shared<LiveSimStudioKit::AppSnapshotBuilder>(),
                                                             replayClock(), runPlan.baseConfig);
    m_recordedDataSource = source;
    m_activeSource = source;
    m_runStepMode = request.stepMode;
    emit runStateChanged();
    const auto runID = m_runID;
    m_runTask.start([self = QPointer(this), runID, start, session, source](Concurrency::CancellationToken token) {
        return runRecorded(self, runID, start, session, source, std::move(token));
    });
}

// Run tasks.

QCoro::Task<> LiveSimulationStudioViewModel::readEvents(QPointer<LiveSimulationStudioViewModel> self,
                                                        std::uint64_t runID,
                                                        LiveSimKit::SimStream<LiveSimKit::SimEvent> stream,
                                                        Concurrency::CancellationToken token) {
    for (;;) {
        auto event = co_await stream->next(token);
        if (!event) {
            break;
        }
        if (self) {
            self->handleEvent(*event);
        }
    }
    if (self && !token.isCancelled()) {
        self->finishRun(runID);
    }
}

QCoro::Task<> LiveSimulationStudioViewModel::runRecorded(QPointer<LiveSimulationStudioViewModel> self,
                                                         std::uint64_t runID, Clock::Instant recordingStart,
                                                         LiveSimKit::LiveSimSession session,
                                                         std::shared_ptr<RecordedMarketDataSource> source,
                                                         Concurrency::CancellationToken token) {
    if (!self) {
        co_return;
    }
    // A recording that began after the open missed the opening range and
    // the volume before it: the day's bars up to the recording come from the
    // candle provider where it has them, and otherwise the screen says the
    // levels start at the recording.
    const std::string symbol = self->m_inputs.selectedSymbol;
    const auto timeframe = self->m_inputs.timeframe;
    if (const auto gap = LiveSimStudioKit::openingGap(recordingStart, self->m_calendar)) {
        std::vector<SignalKit::Candle> opening;
        if (self->m_deps.historicalDataProvider && self->brokerReady()) {
            if (auto provider = self->m_deps.historicalDataProvider()) {
                auto fetch = provider->fetchCandles(symbol, timeframe, gap->open, gap->recordingStart, false, false, 0);
                auto fetched = co_await fetch;
                if (token.isCancelled() || !self) {
                    co_return;
                }
                if (fetched) {
                    opening = LiveSimStudioKit::openingBarsBefore(*fetched, *gap, timeframe, self->m_calendar);
                }
            }
        }
        if (opening.empty()) {
            self->m_sessionLevelsNote = StudioTexts::sessionLevelsFromRecordingText(gap->recordingStart);
            emit self->statusChanged();
        } else {
            source->setOpeningBars(symbol, std::move(opening));
        }
    }
    auto stream = self->m_liveSimService->start(std::move(session), source);
    co_await readEvents(self, runID, std::move(stream), std::move(token));
}

QCoro::Task<> LiveSimulationStudioViewModel::runHistorical(QPointer<LiveSimulationStudioViewModel> self,
                                                           std::uint64_t runID, Clock::Instant start, Clock::Instant end,
                                                           SignalKit::StrategyConfig config,
                                                           LiveSimKit::LiveSimSession session,
                                                           Concurrency::CancellationToken token) {
    if (!self) {
        co_return;
    }
    auto provider = self->m_deps.historicalDataProvider();
    if (self->m_lastHistoricalRunCandles) {
        self->m_lastHistoricalRunCandles.reset();
        self->m_lastHistoricalRunCandlesContext.reset();
        emit self->historicalRunChanged();
    }
    const std::string symbol = self->m_inputs.selectedSymbol;
    auto fetch = provider->fetchCandles(symbol, self->m_inputs.timeframe, start, end, false, false,
                                        LiveSimKit::HistoricalMarketDataSource::warmupBars);
    auto fetched = co_await fetch;
    if (token.isCancelled() || !self) {
        co_return;
    }
    if (!fetched) {
        self->setStatus(SimulationStatusMessage::failure("Failed to fetch data: " + fetched.error().description()));
        self->finishRun(runID);
        co_return;
    }
    if (self->m_lastHistoricalRunContext) {
        self->storeHistoricalRunCandles(*fetched, *self->m_lastHistoricalRunContext);
    }
    if (fetched->empty()) {
        const QString pattern = QStringLiteral("MMM d, h:mm AP");
        self->setStatus(SimulationStatusMessage::failure(
            ("No data for " + QString::fromStdString(symbol) + " from " + StudioTexts::newYorkText(start, pattern) +
             " to " + StudioTexts::newYorkText(end, pattern))
                .toStdString()));
        if (self->isCurrentRun(runID)) {
            self->setRunFlags(false, self->m_isPaused);
        }
        co_return;
    }
    const QString dayPattern = QStringLiteral("MMM d");
    self->setStatus(SimulationStatusMessage::success(
        ("Loaded " + QString::number(fetched->size()) + " candles (" + StudioTexts::newYorkText(start, dayPattern) +
         " - " + StudioTexts::newYorkText(end, dayPattern) + ")")
            .toStdString()));
    auto source = std::make_shared<LiveSimKit::HistoricalMarketDataSource>(
        provider, std::make_shared<LiveSimStudioKit::AppSnapshotBuilder>(), self->replayClock(), config);
    self->m_historicalDataSource = source;
    self->m_activeSource = source;
    emit self->runStateChanged();
    auto stream = self->m_liveSimService->start(std::move(session), source);
    co_await readEvents(self, runID, std::move(stream), std::move(token));
}

// The optimizer hook.

std::shared_ptr<LiveSimKit::MarketDataSource> LiveSimulationStudioViewModel::makeHistoricalSource(
    std::shared_ptr<LiveSimKit::HistoricalDataProvider> provider, SignalKit::StrategyConfig config) {
    return std::make_shared<LiveSimKit::HistoricalMarketDataSource>(
        std::move(provider), std::make_shared<LiveSimStudioKit::AppSnapshotBuilder>(),
        std::make_shared<LiveSimKit::InstantReplayClock>(), std::move(config));
}

// A search fetches the range's bars once here, then runs on every core: each
// worker builds its own replay of those bars and its own simulation service
// (LiveSimKit::makeParallelSearch), and the progress is handed on as it
// comes. A Stop before the bars have come ends the search without a run.
QCoro::Task<> LiveSimulationStudioViewModel::runSearch(
    QPointer<LiveSimulationStudioViewModel> self, std::shared_ptr<LiveSimKit::HistoricalDataProvider> provider,
    SearchRequest search, LiveSimKit::SimStream<LiveSimKit::OptimizationProgress> out,
    Concurrency::CancellationToken token) {
    auto fetching = provider->fetchCandles(search.symbol, search.timeframe, search.start, search.end, false, false,
                                           LiveSimKit::HistoricalMarketDataSource::warmupBars);
    auto bars = co_await fetching;
    if (!self || token.isCancelled() || self->m_optimizationCancelled) {
        out->finish();
        co_return;
    }
    if (!bars) {
        self->setStatus(SimulationStatusMessage::failure("Could not load the candles to optimize over: " +
                                                         bars.error().description()));
        out->finish();
        co_return;
    }
    auto market = std::make_shared<LiveSimKit::SearchMarket>();
    market->bars = std::move(*bars);
    market->builder = std::make_shared<const LiveSimStudioKit::AppSnapshotBuilder>();
    market->buildsAlike = &LiveSimStudioKit::AppSnapshotBuilder::buildsAlike;
    market->sessionClose = self->sessionClose();
    // The contracts are priced as the studio's own runs price them.
    market->optionChains = self->m_deps.optionChainProvider;
    market->chainsHome = self.data();
    self->m_optimizer = LiveSimKit::makeParallelSearch(std::move(market), std::move(search.engines),
                                                       std::move(search.base), LiveSimKit::searchWorkers(),
                                                       std::move(search.settings), &self->clock(), self->m_ids);
    auto progress = self->m_optimizer->optimize(search.symbol, search.timeframe, search.start, search.end,
                                                std::move(search.grid), search.rule);
    while (auto value = co_await progress->next(token)) {
        out->push(std::move(*value));
    }
    out->finish();
}

LiveSimKit::SimStream<LiveSimKit::OptimizationProgress> LiveSimulationStudioViewModel::runParameterOptimization(
    LiveSimKit::ParameterGrid grid, LiveSimKit::ExperimentScoringRule scoringRule) {
    const auto refused = [] {
        auto empty = LiveSimKit::makeSimStream<LiveSimKit::OptimizationProgress>();
        empty->finish();
        return empty;
    };
    if (!servicesReady() || !m_deps.historicalDataProvider || !brokerReady()) {
        return refused();
    }
    // The search runs on the studio's one simulation service; a run or an
    // A/B evaluation on it at the same time would stop or mix up its runs.
    if (m_isRunningPathClearanceAB) {
        setStatus(SimulationStatusMessage::failure("Stop the A/B run before optimizing parameters."));
        return refused();
    }
    if (m_isRunning) {
        setStatus(SimulationStatusMessage::failure("Stop the active simulation before optimizing parameters."));
        return refused();
    }
    if (isOptimizing()) {
        setStatus(SimulationStatusMessage::info(optimizationRunningText));
        return refused();
    }
    // The search simulates what a historical run of these inputs does, so that
    // its best configuration, taken over, runs to the same trades: the run's
    // trading-day range, its sizing and trade limit, its fill model.
    const auto range = m_calendar.tradingRange(m_inputs.historicalStartDate, m_inputs.historicalEndDate);
    if (!range) {
        setStatus(SimulationStatusMessage::failure("No trading days in selected date range (weekends/holidays excluded)"));
        return refused();
    }
    SignalKit::StrategyConfig base = SignalKit::StrategyConfig::defaultMVP();
    m_optimizedPresetID.reset();
    if (!m_inputs.selectedPresetIDs.empty()) {
        if (const auto* preset = m_presetStore->preset(m_inputs.selectedPresetIDs.front())) {
            base = preset->config;
            m_optimizedPresetID = preset->id;
        }
    }
    base = LiveSimStudioKit::withPathClearanceSwitch(std::move(base), m_inputs.enablePathClearanceStagePatch);
    base.risk = LiveSimStudioKit::makeRiskSettings(base.risk, m_inputs);
    m_optimizationBase = base;
    m_optimizationSwept = LiveSimStudioKit::sweptParameters(grid);
    SearchRequest search;
    search.symbol = m_inputs.selectedSymbol;
    search.timeframe = m_inputs.timeframe;
    search.start = range->start;
    search.end = range->end;
    search.grid = std::move(grid);
    search.rule = scoringRule;
    search.base = std::move(base);
    search.settings = {LiveSimStudioKit::studioExecutionModel(), m_inputs.maxTrades};
    // Each worker its own engines, as the studio's own service has them.
    search.engines = [given = m_deps.signalEngines, ids = m_ids] {
        if (!given.empty()) {
            return given;
        }
        return LiveSimKit::LiveSimService::Engines{std::make_shared<SignalKit::V10BreakoutAcceptanceEngine>(ids),
                                                   std::make_shared<SignalKit::MeanReversionSignalEngine>(ids)};
    };
    m_optimizer.reset();
    m_optimizationCancelled = false;
    m_optimizationStream = LiveSimKit::makeSimStream<LiveSimKit::OptimizationProgress>();
    m_optimizationTask.start([self = QPointer(this), provider = m_deps.historicalDataProvider(), search = std::move(search),
                              out = m_optimizationStream](Concurrency::CancellationToken token) mutable {
        return runSearch(self, std::move(provider), std::move(search), std::move(out), std::move(token));
    });
    return m_optimizationStream;
}

bool LiveSimulationStudioViewModel::isOptimizing() const {
    return m_optimizationStream && !m_optimizationStream->isClosed();
}

void LiveSimulationStudioViewModel::cancelParameterOptimization() {
    m_optimizationCancelled = true;
    if (m_optimizer) {
        m_optimizer->cancel();
    }
}

void LiveSimulationStudioViewModel::applyOptimalConfig(const LiveSimKit::OptimizationResult& result) {
    // The run reproduces the search only with everything the search ran: the
    // whole combination written into the searched configuration (targets,
    // entry rules and option ranges, not only the risk) and that preset alone.
    // The sizing the search took from the inputs stays as it is, so the
    // preset's own sizing defaults are not applied again.
    if (m_optimizedPresetID && m_presetStore && m_presetStore->preset(*m_optimizedPresetID)) {
        const auto id = *m_optimizedPresetID;
        const std::vector<SignalKit::Uuid> only{id};
        if (m_inputs.selectedPresetIDs != only) {
            m_inputs.selectedPresetIDs = only;
            emit inputsChanged();
        }
        m_appliedConfiguration = LiveSimStudioKit::AppliedConfiguration{
            id, result.combination.apply(m_optimizationBase),
            LiveSimStudioKit::combinationText(result.combination, m_optimizationSwept)};
        emit inputsChanged();
    }
    // Saves the preferences, the applied configuration with them.
    setRiskPerTrade(result.combination.riskPerTrade * 100.0);
    persistPreferences();
    setStatus(SimulationStatusMessage::success(
        "Applied optimal config: " + LiveSimStudioKit::combinationText(result.combination, m_optimizationSwept)));
}

} // namespace Corvak
