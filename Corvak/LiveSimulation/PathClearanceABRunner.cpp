#include "Corvak/LiveSimulation/PathClearanceABRunner.h"

#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/LiveSimulation/StudioTexts.h"
#include "LiveSimKit/engine/ConfigHasher.h"
#include "LiveSimKit/engine/runtime/EventLoopTurn.h"
#include "LiveSimStudioKit/PathClearanceFunnel.h"
#include "LiveSimStudioKit/StudioInputs.h"
#include "LiveSimStudioKit/StudioRunPlan.h"

#include <algorithm>

namespace Corvak {

namespace {

using LiveSimStudioKit::PathClearanceABError;
using ErrorKind = PathClearanceABError::Kind;
using LiveSimStudioKit::SimulationStatusMessage;

SignalKit::StrategyConfig withStage(SignalKit::StrategyConfig config, bool enabled) {
    config.meanReversion.pathClearance.enabled = enabled;
    return config;
}

} // namespace

PathClearanceABRunner::PathClearanceABRunner(LiveSimulationStudioViewModel& studio) : m_studio(studio) {}

void PathClearanceABRunner::run() {
    auto& studio = m_studio;
    if (studio.mode() != LiveSimKit::LiveSimMode::historical) {
        studio.setStatus(SimulationStatusMessage::failure(PathClearanceABError{ErrorKind::historicalOnly, {}}.description()));
        return;
    }
    if (studio.isRunning()) {
        studio.setStatus(SimulationStatusMessage::failure("Stop the active simulation before running A/B."));
        return;
    }
    if (studio.m_isRunningPathClearanceAB) {
        return;
    }
    if (studio.isOptimizing()) {
        studio.setStatus(SimulationStatusMessage::failure("Stop the parameter optimization before running A/B."));
        return;
    }
    if (!studio.servicesReady() || !studio.m_deps.historicalDataProvider) {
        studio.setStatus(
            SimulationStatusMessage::failure(PathClearanceABError{ErrorKind::servicesNotReady, {}}.description()));
        return;
    }
    studio.setPathClearanceABState(true, QStringLiteral("Preparing A/B run..."));
    studio.m_pathClearanceABResult.reset();
    emit studio.pathClearanceABChanged();
    studio.setStatus(std::nullopt);
    m_task.start([self = QPointer(&studio)](Concurrency::CancellationToken token) { return evaluate(self, token); });
}

void PathClearanceABRunner::cancel() {
    const bool active = m_task.isRunning();
    // A task waiting on its stream resumes inside this call and returns.
    m_task.cancel();
    if (m_source) {
        m_source->stop();
        m_source.reset();
    }
    if (active && m_studio.m_liveSimService) {
        m_studio.m_liveSimService->stop();
    }
}

QCoro::Task<> PathClearanceABRunner::evaluate(QPointer<LiveSimulationStudioViewModel> studio,
                                               Concurrency::CancellationToken token) {
    auto fail = [&](const PathClearanceABError& error) {
        studio->setPathClearanceABState(false, std::nullopt);
        studio->setStatus(SimulationStatusMessage::failure(error.description()));
    };
    if (!studio->servicesReady()) {
        fail({ErrorKind::servicesNotReady, {}});
        co_return;
    }
    auto ids = studio->m_inputs.selectedPresetIDs;
    std::sort(ids.begin(), ids.end(),
              [](const SignalKit::Uuid& a, const SignalKit::Uuid& b) { return a.toString() < b.toString(); });
    const LiveSimKit::StrategyPreset* preset = ids.empty() ? nullptr : studio->m_presetStore->preset(ids.front());
    if (!preset) {
        fail({ErrorKind::presetUnavailable, {}});
        co_return;
    }
    const auto range =
        studio->m_calendar.tradingRange(studio->m_inputs.historicalStartDate, studio->m_inputs.historicalEndDate);
    if (!range) {
        fail({ErrorKind::noTradingDays, {}});
        co_return;
    }
    const auto rangeText = StudioTexts::easternTimeRangeText(range->start, range->end);
    const auto presetID = preset->id;
    const auto presetName = preset->name;
    auto base = preset->config;
    base.risk = LiveSimStudioKit::makeRiskSettings(preset->config.risk, studio->m_inputs);

    studio->setPathClearanceABState(true, QStringLiteral("Running baseline (path clearance OFF) • ") + rangeText);
    const auto baseline =
        co_await runSide(studio, "Baseline", withStage(base, false), presetID, range->start, range->end, token);
    if (token.isCancelled() || !studio) {
        co_return;
    }
    if (!baseline) {
        fail(baseline.error());
        co_return;
    }
    studio->setPathClearanceABState(true, QStringLiteral("Running treatment (path clearance ON) • ") + rangeText);
    const auto treatment =
        co_await runSide(studio, "Treatment", withStage(base, true), presetID, range->start, range->end, token);
    if (token.isCancelled() || !studio) {
        co_return;
    }
    if (!treatment) {
        fail(treatment.error());
        co_return;
    }
    studio->m_pathClearanceABResult = LiveSimStudioKit::PathClearanceABResult{
        studio->clock().now(), presetName, studio->m_inputs.selectedSymbol, studio->m_inputs.timeframe, range->start,
        range->end, *baseline, *treatment};
    emit studio->pathClearanceABChanged();
    const auto delta = treatment->totalPnL - baseline->totalPnL;
    studio->setPathClearanceABState(false, QStringLiteral("A/B completed • ") + rangeText + QStringLiteral(" • ΔPnL ") +
                                               QString::fromStdString(LiveSimStudioKit::formatSignedDollarDelta(delta)) +
                                               QStringLiteral("."));
}

QCoro::Task<PathClearanceABRunner::Side> PathClearanceABRunner::runSide(
    QPointer<LiveSimulationStudioViewModel> studio, std::string label, SignalKit::StrategyConfig config,
    SignalKit::Uuid presetID, Clock::Instant start, Clock::Instant end, Concurrency::CancellationToken token) {
    // Each side starts from the event loop, so a side over candles that come
    // at once never runs inside the call that started the evaluation, and a
    // Stop between the sides is seen before the next one begins.
    auto turn = LiveSimKit::yieldToEventLoop(token);
    co_await turn;
    if (token.isCancelled() || !studio) {
        co_return tl::unexpected(PathClearanceABError{ErrorKind::servicesNotReady, {}});
    }
    LiveSimKit::MarketReplayRequest request;
    request.mode = LiveSimKit::MarketReplayMode::historical;
    request.symbols = {studio->m_inputs.selectedSymbol};
    request.timeframe = studio->m_inputs.timeframe;
    request.startDate = start;
    request.endDate = end;
    request.includePremarket = false;
    request.includeAfterHours = false;
    request.speed = 0;
    request.stepMode = false;

    // A provider of its own, so the sides share no in-memory candle cache.
    auto source = LiveSimulationStudioViewModel::makeHistoricalSource(studio->m_deps.historicalDataProvider(), config);

    LiveSimKit::LiveSimSession session;
    session.id = studio->m_ids->next();
    session.createdAt = studio->clock().now();
    session.mode = LiveSimKit::LiveSimMode::historical;
    session.status = LiveSimKit::LiveSimStatus::idle;
    session.symbols = request.symbols;
    session.timeframe = request.timeframe;
    session.presetIDs = {presetID};
    session.presetConfigOverrides = std::map<std::string, SignalKit::StrategyConfig>{{presetID.toString(), config}};
    session.execution = LiveSimStudioKit::studioExecutionModel();
    session.risk = config.risk;
    session.replayRequest = request;
    const auto hash = LiveSimKit::ConfigHasher::hash(config);
    session.configHash = hash;
    session.dataWindowStart = start;
    session.dataWindowEnd = end;
    session.maxTrades = studio->m_inputs.maxTrades;

    studio->m_pathClearanceABRunner->m_source = source;
    auto stream = studio->m_liveSimService->start(std::move(session), source);
    LiveSimStudioKit::PathClearanceFunnel funnel;
    for (;;) {
        auto event = co_await stream->next(token);
        if (!event) {
            break;
        }
        funnel.apply(*event);
    }
    if (token.isCancelled() || !studio) {
        co_return tl::unexpected(PathClearanceABError{ErrorKind::servicesNotReady, {}});
    }
    studio->m_pathClearanceABRunner->m_source.reset();
    if (!funnel.sawMetrics()) {
        co_return tl::unexpected(PathClearanceABError{ErrorKind::metricsUnavailable, label});
    }
    co_return funnel.result(label, hash, config.meanReversion.pathClearance.enabled);
}

} // namespace Corvak
