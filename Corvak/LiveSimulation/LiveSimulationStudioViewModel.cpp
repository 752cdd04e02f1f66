// Creation, set-up, inputs and preferences of the studio's state holder; run
// control and event handling are in LiveSimulationStudioRuns.cpp.
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/LiveSimulation/BacktestImporter.h"
#include "Corvak/LiveSimulation/Feeds/SchwabStudioFeeds.h"
#include "Corvak/LiveSimulation/HistoricalRunExporter.h"
#include "Corvak/LiveSimulation/PathClearanceABRunner.h"
#include "Corvak/LiveSimulation/LiveSimStoreLocation.h"
#include "Corvak/LiveSimulation/StudioTexts.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "LiveSimKit/engine/runtime/LiveSimModule.h"
#include "LiveSimKit/engine/SimBroker.h"
#include "LiveSimStudioKit/StudioPreferences.h"
#include "LiveSimStudioKit/StudioStatusRows.h"
#include "options-data/OptionsDataMigrations.h"
#include "options-data/OptionsDataPaths.h"
#include "platform/Clock/SystemClock.h"
#include "signals/engines/MeanReversionSignalEngine.h"
#include "signals/engines/V10BreakoutAcceptanceEngine.h"

#include <QMetaObject>

#include <cstdio>

namespace Corvak {

using LiveSimStudioKit::StudioEventState;

// Fills in the parts the studio normally runs with. The two databases are given as callbacks, so
// nothing is opened here; initializeServices() opens them by calling these callbacks. A failure
// travels back as text in the expected's error, which the set-up shows or prints. A null
// connection skips the Schwab feeds and leaves everything else in place.
LiveSimulationStudioDependencies LiveSimulationStudioDependencies::standard(SchwabConnection* connection) {
    LiveSimulationStudioDependencies deps;
    deps.sessionStore = [] { return liveSimStoreLocation(); };
    deps.captureDatabase = []() -> tl::expected<std::shared_ptr<OptionsDataKit::SQLiteDatabase>, std::string> {
        const auto path = OptionsDataKit::OptionsDataPaths::databaseURL();
        // Two separate failures can end here, finding the database's path and opening it with its
        // migrations. Both are turned into plain strings because the callback's error type is
        // std::string, not the library's own error.
        if (!path) {
            return tl::unexpected(path.error().description());
        }
        auto database = OptionsDataKit::OptionsDataMigrations::openCaptureDatabase(*path);
        if (!database) {
            return tl::unexpected(database.error().description());
        }
        return *database;
    };
    deps.presetBundles = LiveSimPresetStore::BundleLocations::standard();
    deps.preferences = StudioPreferencesStore::standard();
    deps.importFolder = BacktestImportService::standardFolder();
    if (connection) {
        connectSchwabFeeds(deps, connection);
    }
    return deps;
}

LiveSimulationStudioViewModel::LiveSimulationStudioViewModel(LiveSimulationStudioDependencies dependencies,
                                                             QObject* parent)
    : QObject(parent),
      m_deps(std::move(dependencies)),
      m_ids(m_deps.ids ? m_deps.ids : SignalKit::RandomUuidSource::shared()),
      m_events(SignalKit::MarketTimeZone::newYork(), m_ids),
      m_backtestImportService(m_deps.importFolder),
      m_backtestImporter(std::make_unique<BacktestImporter>(*this)),
      m_pathClearanceABRunner(std::make_unique<PathClearanceABRunner>(*this)) {
    // Both ends come from the same trading day, so the default range is one session from open to
    // close. Saved preferences read further down may replace it.
    const auto latest = m_calendar.latestTradingDay(clock().now());
    m_inputs.historicalStartDate = m_calendar.marketOpen(latest);
    m_inputs.historicalEndDate = m_calendar.marketClose(latest);
    // Must come before any selection is made: setSelectedPresetIDs() orders its ids by this list,
    // and applyPresetDefaults() and restorePreferences() look presets up in it.
    m_availablePresets = LiveSimPresetStore::builtInPresets(m_deps.presetBundles, *m_ids);
    if (m_deps.watchQuotePause) {
        // The callback belongs to the feed side and may fire after this object is gone, so it
        // holds a QPointer and checks it first. Comparing the text keeps a repeated report from
        // emitting the signal again.
        m_deps.watchQuotePause([self = QPointer(this)](const QString& text) {
            if (self && self->m_quotePause != text) {
                self->m_quotePause = text;
                emit self->quotePauseChanged();
            }
        });
    }
    // The first preset starts out selected and its risk settings become the default inputs. With
    // no presets the list stays empty and applyPresetDefaults() returns without touching the
    // inputs.
    std::vector<Uuid> first;
    if (!m_availablePresets.empty()) {
        first.push_back(m_availablePresets.front().id);
    }
    setSelectedPresetIDs(first);
    resetGateStates();
    // Runs after the defaults so that saved values win over them. Until it finishes,
    // m_preferencesRead is false and persistPreferences() does nothing; otherwise the defaults set
    // just above would overwrite the saved record before it was read.
    restorePreferences();
    // Set-up is queued, so it runs once the event loop turns and the creator has had the chance to
    // connect to the signals. Clearing m_setUpPending before the call keeps set-up from starting a
    // second time, and Qt drops the queued call if this object is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_setUpPending) {
                m_setUpPending = false;
                initializeServices();
            }
        },
        Qt::QueuedConnection);
}

// Ends the work that uses the services before stopping the services themselves: the run, the
// imports, the A/B run and the optimizer go first. Both service pointers are checked because they
// stay null when set-up never ran or the session store failed to open.
LiveSimulationStudioViewModel::~LiveSimulationStudioViewModel() {
    m_runTask.cancel();
    m_backtestImporter->cancelImport();
    m_backtestImporter->cancelChartRestore();
    m_pathClearanceABRunner->cancel();
    m_optimizer.reset();
    if (m_liveSimService) {
        m_liveSimService->stop();
    }
    if (m_replayService) {
        m_replayService->stop();
    }
}

// Gives the injected time source when there is one, otherwise the shared system clock. Default
// dates, preference restoring, the range text and the simulation module all read time through
// here, so replacing the source moves them together.
const Clock::TimeSource& LiveSimulationStudioViewModel::clock() const {
    return m_deps.time ? *m_deps.time : Clock::SystemClock::shared();
}

void LiveSimulationStudioViewModel::print(const QString& line) const {
    if (m_deps.diagnostics) {
        m_deps.diagnostics(line);
        return;
    }
    // Flushed after each line, since stdout may be buffered when it is not a terminal and the line
    // would otherwise appear late or be lost if the process ends abruptly.
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Turns the change bits returned by m_events into Qt signals. The state is already updated when
// the bits arrive, so slots read the new values. Signals go out in table order whatever the order
// of the changes: ordersChanged combined with positionsChanged emits both, orders first, and zero
// emits none. A new bit needs its own row here or its change goes unannounced.
void LiveSimulationStudioViewModel::publish(unsigned changes) {
    const std::pair<unsigned, void (LiveSimulationStudioViewModel::*)()> signalsByChange[] = {
        {StudioEventState::countersChanged, &LiveSimulationStudioViewModel::countersChanged},
        {StudioEventState::tapeChanged, &LiveSimulationStudioViewModel::tapeChanged},
        {StudioEventState::selectionChanged, &LiveSimulationStudioViewModel::selectedEventChanged},
        {StudioEventState::metricsChanged, &LiveSimulationStudioViewModel::metricsChanged},
        {StudioEventState::gatesChanged, &LiveSimulationStudioViewModel::gatesChanged},
        {StudioEventState::ordersChanged, &LiveSimulationStudioViewModel::ordersChanged},
        {StudioEventState::positionsChanged, &LiveSimulationStudioViewModel::positionsChanged},
        {StudioEventState::closedPositionsChanged, &LiveSimulationStudioViewModel::closedPositionsChanged},
        {StudioEventState::candlesChanged, &LiveSimulationStudioViewModel::candlesChanged},
        {StudioEventState::overlaysChanged, &LiveSimulationStudioViewModel::chartOverlaysChanged},
        {StudioEventState::annotationsChanged, &LiveSimulationStudioViewModel::chartAnnotationsChanged},
        {StudioEventState::statusChanged, &LiveSimulationStudioViewModel::statusChanged},
        {StudioEventState::focusChanged, &LiveSimulationStudioViewModel::focusChanged},
    };
    for (const auto& [bit, signal] : signalsByChange) {
        if ((changes & bit) != 0) {
            (this->*signal)();
        }
    }
}

QString LiveSimulationStudioViewModel::statusText() const {
    const auto& current = m_events.status();
    return current ? QString::fromStdString(current->text) : QString();
}

void LiveSimulationStudioViewModel::setStatus(std::optional<SimulationStatusMessage> status) {
    publish(m_events.setStatus(std::move(status)));
}

void LiveSimulationStudioViewModel::selectEvent(std::optional<Uuid> id) {
    publish(m_events.selectEvent(id));
}

void LiveSimulationStudioViewModel::setFocusPresetID(std::optional<Uuid> id) {
    publish(m_events.chooseFocus(id));
}

// Inputs.

template <typename T>
bool LiveSimulationStudioViewModel::assignInput(T& field, T value) {
    // An equal value emits nothing, so a form that writes back what it was just shown does not
    // start a signal loop. The signal follows the assignment so slots read the new value. The
    // returned flag tells the caller whether the field changed; setSelectedPresetIDs() uses it to
    // decide whether an applied configuration still holds.
    if (field == value) {
        return false;
    }
    field = std::move(value);
    emit inputsChanged();
    return true;
}

void LiveSimulationStudioViewModel::setMode(LiveSimKit::LiveSimMode mode) {
    // A run belongs to its mode: leaving the mode ends the run, so none goes
    // on under another mode's inputs.
    const bool changed = mode != m_inputs.mode;
    if (m_isRunning && changed) {
        stop();
    }
    // The order matters here: stop() above still sees the mode the run was started in, while the
    // clearing below happens under the new one. The comparison was kept in a local because after
    // this assignment the two modes are equal.
    assignInput(m_inputs.mode, mode);
    if (changed) {
        clearOtherModesRun();
    }
    // Not tied to a change of mode: choosing recorded again while already in it also lists the
    // sessions afresh, which picks up recordings made since.
    if (mode == LiveSimKit::LiveSimMode::recorded) {
        refreshRecordedSessions();
    }
    persistPreferences();
}

void LiveSimulationStudioViewModel::clearOtherModesRun() {
    // What the last run showed (its status line, metrics, tape, gates, chart,
    // orders and positions) is another mode's: none of it stays to read as
    // this mode's until Start. Its closed trades stay in the trades log as an
    // earlier run's, and the last historical run can still be exported.
    resetRunState(true);
    publish(m_events.resetEventCounts());
    setStatus(std::nullopt);
    // The note is held apart from the status line in m_events, so setStatus() does not clear it.
    // It shares the statusChanged signal, which is emitted by hand because no change bit reports
    // it.
    if (m_sessionLevelsNote) {
        m_sessionLevelsNote.reset();
        emit statusChanged();
    }
}

void LiveSimulationStudioViewModel::setReplaySpeed(double speed) {
    assignInput(m_inputs.replaySpeed, speed);
    persistPreferences();
}

void LiveSimulationStudioViewModel::setHistoricalStartDate(Clock::Instant date) {
    assignInput(m_inputs.historicalStartDate, date);
    persistPreferences();
}

void LiveSimulationStudioViewModel::setHistoricalEndDate(Clock::Instant date) {
    assignInput(m_inputs.historicalEndDate, date);
    persistPreferences();
}

void LiveSimulationStudioViewModel::setStartingCapital(double capital) {
    assignInput(m_inputs.startingCapital, capital);
    persistPreferences();
}

void LiveSimulationStudioViewModel::setRiskPerTrade(double percent) {
    assignInput(m_inputs.riskPerTrade, percent);
    persistPreferences();
}

void LiveSimulationStudioViewModel::setMinContracts(std::int64_t contracts) {
    assignInput(m_inputs.minContracts, contracts);
    persistPreferences();
}

void LiveSimulationStudioViewModel::setMaxContracts(std::int64_t contracts) {
    assignInput(m_inputs.maxContracts, contracts);
    persistPreferences();
}

void LiveSimulationStudioViewModel::setMaxTrades(std::optional<std::int64_t> trades) {
    assignInput(m_inputs.maxTrades, trades);
    persistPreferences();
}

void LiveSimulationStudioViewModel::setSelectedSymbol(std::string symbol) {
    assignInput(m_inputs.selectedSymbol, std::move(symbol));
    persistPreferences();
}

void LiveSimulationStudioViewModel::setTimeframe(SignalKit::Timeframe timeframe) {
    assignInput(m_inputs.timeframe, timeframe);
    persistPreferences();
}

void LiveSimulationStudioViewModel::setSelectedPresetIDs(std::vector<Uuid> ids) {
    // A configuration taken over from a search belongs to the selection it
    // was applied with.
    if (assignInput(m_inputs.selectedPresetIDs, LiveSimStudioKit::inDisplayOrder(ids, m_availablePresets))) {
        m_appliedConfiguration.reset();
    }
    applyPresetDefaults();
    persistPreferences();
}

void LiveSimulationStudioViewModel::setSelectedRecordedSessionID(std::optional<OptionsDataKit::Uuid> id) {
    // The note on session levels spoke of the recording last run.
    if (id != m_inputs.selectedRecordedSessionID && m_sessionLevelsNote) {
        m_sessionLevelsNote.reset();
        emit statusChanged();
    }
    assignInput(m_inputs.selectedRecordedSessionID, id);
    persistPreferences();
}

void LiveSimulationStudioViewModel::setEnablePathClearanceStagePatch(bool enabled) {
    assignInput(m_inputs.enablePathClearanceStagePatch, enabled);
    persistPreferences();
}

void LiveSimulationStudioViewModel::setTierBOptimizationDepth(LiveSimStudioKit::TierBOptimizationDepth depth) {
    assignInput(m_inputs.tierBOptimizationDepth, depth);
    persistPreferences();
}

void LiveSimulationStudioViewModel::setShowOptimization(bool shown) {
    if (m_showOptimization != shown) {
        m_showOptimization = shown;
        emit showOptimizationChanged();
    }
}

// Copies the risk and timeframe of the first selected preset into the inputs; with several
// selected, the others have no say. It stays out while preferences are being restored, because the
// user's saved capital, risk and timeframe would be replaced by the preset's.
void LiveSimulationStudioViewModel::applyPresetDefaults() {
    if (m_isRestoringPersistedPreferences || m_inputs.selectedPresetIDs.empty()) {
        return;
    }
    const auto* preset = LiveSimStudioKit::findPreset(m_availablePresets, m_inputs.selectedPresetIDs.front());
    if (preset == nullptr) {
        return;
    }
    const auto& risk = preset->config.risk;
    setStartingCapital(risk.accountEquity.toDouble());
    // The preset holds risk as a fraction and the input holds a percentage, so 0.01 in the preset
    // becomes 1.0 here.
    setRiskPerTrade(risk.maxRiskPctPerTrade.toDouble() * 100.0);
    // A contract limit the preset leaves unset keeps the input's present value; it is not reset to
    // a default.
    if (risk.minContracts) {
        setMinContracts(*risk.minContracts);
    }
    if (risk.maxContracts) {
        setMaxContracts(*risk.maxContracts);
    }
    setTimeframe(preset->config.execution.timeframe);
}

// Writes the whole set of inputs as one record, not just the one that changed, so each setter can
// simply call it. It does nothing during a restore, before the saved record has been read, or when
// there is no preferences store.
void LiveSimulationStudioViewModel::persistPreferences() {
    if (m_isRestoringPersistedPreferences || !m_preferencesRead || !m_deps.preferences) {
        return;
    }
    auto record = LiveSimStudioKit::PersistedPreferences::from(m_inputs, m_availablePresets);
    if (m_appliedConfiguration) {
        // The preset's name is saved beside its id so that restoreAppliedConfiguration() can still
        // recognise it when the id no longer matches. A preset that is not found is saved with an
        // empty name.
        const auto* preset = LiveSimStudioKit::findPreset(m_availablePresets, m_appliedConfiguration->presetID);
        record.appliedConfiguration = LiveSimStudioKit::PersistedAppliedConfiguration{
            m_appliedConfiguration->presetID.toString(), preset ? preset->name : std::string(),
            m_appliedConfiguration->settings, m_appliedConfiguration->config};
    }
    const auto bytes = record.encode();
    // When encoding fails nothing is written, so the record stored earlier stays as it was. The
    // failure is only printed; the inputs in memory keep their new values.
    if (!bytes) {
        print(QStringLiteral("[LiveSimStudio] Failed to persist preferences: ") + QString::fromStdString(bytes.error()));
        return;
    }
    m_deps.preferences->write(QByteArray::fromStdString(*bytes));
}

void LiveSimulationStudioViewModel::restorePreferences() {
    if (m_deps.preferences) {
        // Candidates are tried in the order the store gives them. One that cannot be decoded is
        // passed over, but the first that can be decoded settles the matter: the loop ends there
        // even if restore() yields no inputs, and later candidates are not looked at.
        for (const auto& candidate : m_deps.preferences->candidates()) {
            const auto record = LiveSimStudioKit::PersistedPreferences::decode(
                std::string_view(candidate.constData(), static_cast<std::size_t>(candidate.size())));
            if (!record) {
                continue;
            }
            if (const auto restored = record->restore(m_inputs, m_availablePresets, clock().now())) {
                applyRestoredInputs(*restored);
                restoreAppliedConfiguration(record->appliedConfiguration);
            }
            break;
        }
    }
    // Set whether or not a record was found, since from here on changes may be saved. Without it a
    // first start, with nothing to restore, would never save any preferences.
    m_preferencesRead = true;
}

void LiveSimulationStudioViewModel::applyRestoredInputs(const LiveSimStudioKit::StudioInputs& restored) {
    // The values go through the ordinary setters so that their signals and side effects still
    // happen. The flag holds back two of those effects: a write to the store after every single
    // setter, with half the values still old, and the preset defaults that setSelectedPresetIDs()
    // would lay over the restored risk. It must be cleared on every way out, or nothing would be
    // saved again.
    m_isRestoringPersistedPreferences = true;
    setMode(restored.mode);
    setReplaySpeed(restored.replaySpeed);
    setHistoricalStartDate(restored.historicalStartDate);
    setHistoricalEndDate(restored.historicalEndDate);
    setSelectedSymbol(restored.selectedSymbol);
    setTimeframe(restored.timeframe);
    setStartingCapital(restored.startingCapital);
    setRiskPerTrade(restored.riskPerTrade);
    setMinContracts(restored.minContracts);
    setMaxContracts(restored.maxContracts);
    setMaxTrades(restored.maxTrades);
    setTierBOptimizationDepth(restored.tierBOptimizationDepth);
    setEnablePathClearanceStagePatch(restored.enablePathClearanceStagePatch);
    setSelectedRecordedSessionID(restored.selectedRecordedSessionID);
    setSelectedPresetIDs(restored.selectedPresetIDs);
    m_isRestoringPersistedPreferences = false;
}

LiveSimKit::LiveSimService::SessionClose LiveSimulationStudioViewModel::sessionClose() const {
    // The calendar is captured by value, so the returned function does not reach back into this
    // object and stays valid on its own.
    return [calendar = m_calendar](Clock::Instant barStart) { return calendar.marketClose(barStart); };
}

void LiveSimulationStudioViewModel::restoreAppliedConfiguration(
    const std::optional<LiveSimStudioKit::PersistedAppliedConfiguration>& saved) {
    // The combination comes back only for the one preset it was applied to,
    // selected alone as it was.
    if (!saved || m_inputs.selectedPresetIDs.size() != 1) {
        return;
    }
    const auto& id = m_inputs.selectedPresetIDs.front();
    const auto* preset = LiveSimStudioKit::findPreset(m_availablePresets, id);
    // Either the id or the name is enough: a preset with a new id but the saved name still gets
    // its configuration back, and one that differs in both does not. What is stored below is the
    // preset's present id, so later lookups by id find it.
    if (!preset || (id.toString() != saved->presetIDString && preset->name != saved->presetName)) {
        return;
    }
    // Has to follow applyRestoredInputs(), because setSelectedPresetIDs() drops the applied
    // configuration whenever the selection changes.
    m_appliedConfiguration = LiveSimStudioKit::AppliedConfiguration{id, saved->config, saved->settings};
    emit inputsChanged();
}

// Set-up.

void LiveSimulationStudioViewModel::initializeServices() {
    auto setStep = [this](const QString& text) {
        m_initializationStatus = text;
        emit initializationChanged();
    };
    setStep(QStringLiteral("Initializing services..."));
    m_presetStore = std::make_shared<LiveSimPresetStore>(m_availablePresets);

    setStep(QStringLiteral("Setting up session storage..."));
    // Starts out as an error, so a missing sessionStore callback takes the same path as a store
    // that fails to open.
    tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string> store =
        tl::unexpected(std::string("no session store is configured"));
    if (m_deps.sessionStore) {
        store = m_deps.sessionStore();
    }
    // Without a session store the set-up ends here and no services are built. m_storageError is
    // filled in before the signal, so whoever reacts to initializationChanged finds the reason
    // there, and initializing is marked as over so the loading state does not stay up.
    if (!store) {
        m_storageError = QStringLiteral("Simulation sessions can't be opened, so Live Simulation is unavailable. Your "
                                        "saved sessions have not been changed. (") +
                         QString::fromStdString(store.error()) + QLatin1Char(')');
        m_isInitializing = false;
        m_initializationStatus.clear();
        emit initializationChanged();
        return;
    }
    m_sessionStore = *store;

    setStep(QStringLiteral("Configuring market data..."));
    auto engines = m_deps.signalEngines;
    // The two built-in engines are a fallback for an empty list. Engines that were passed in
    // replace them and are not added to them.
    if (engines.empty()) {
        engines.push_back(std::make_shared<SignalKit::V10BreakoutAcceptanceEngine>(m_ids));
        engines.push_back(std::make_shared<SignalKit::MeanReversionSignalEngine>(m_ids));
    }

    setStep(QStringLiteral("Building simulation engine..."));
    // The module's recorder writes on its own thread: a historical run at full
    // speed never waits for the store file. The runs themselves let the event
    // loop turn between their steps, so Stop, the A/B run and the optimizer
    // still interleave with them.
    auto ids = m_ids;
    // Needs the preset store and session store made in the steps above. The broker factory
    // captures the id source by value, so it does not depend on this object, and each call makes a
    // new broker for the execution model it is given.
    auto module = LiveSimKit::LiveSimModule::make(
        m_deps.liveMarketData, std::move(engines), m_presetStore, m_sessionStore,
        [ids](const LiveSimKit::SimExecutionModel& execution) {
            return std::make_shared<LiveSimKit::DefaultSimBroker>(execution, ids);
        },
        &clock(), m_deps.optionChainProvider, m_ids);
    m_replayService = std::move(module.replay);
    m_liveSimService = std::move(module.liveSimService);
    // Positions close with their session, early closes included.
    m_liveSimService->setSessionClose(sessionClose());

    setStep(QStringLiteral("Loading recorded sessions..."));
    tl::expected<std::shared_ptr<OptionsDataKit::SQLiteDatabase>, std::string> database =
        tl::unexpected(std::string("no capture database is configured"));
    if (m_deps.captureDatabase) {
        database = m_deps.captureDatabase();
    }
    // Unlike the session store, the capture database is optional here: if it fails to open, the
    // error is printed and set-up carries on. m_captureSessionStore then stays null and
    // loadRecordedSessions() returns at once, leaving the list of recordings empty.
    if (database) {
        m_optionsDB = *database;
        m_captureSessionStore = std::make_shared<OptionsDataKit::CaptureSessionStore>(m_optionsDB, clock());
        m_optionsStore = std::make_shared<OptionsDataKit::OptionsQuoteStore>(m_optionsDB);
        m_underlyingStore = std::make_shared<OptionsDataKit::UnderlyingQuoteStore>(m_optionsDB);
        loadRecordedSessions();
    } else {
        print(QStringLiteral("[LiveSimStudio] Failed to load recorded sessions: ") +
              QString::fromStdString(database.error()));
    }
    m_isInitializing = false;
    m_initializationStatus.clear();
    emit initializationChanged();
    // Sent as well as initializationChanged because what can be run depends on the services too:
    // canRunPathClearanceAB() asks servicesReady(), so its answer may differ now.
    emit runStateChanged();
}

void LiveSimulationStudioViewModel::refreshRecordedSessions() {
    // Queued so that setMode() returns before the listing starts. During construction this call is
    // queued ahead of the set-up, finds no capture store and does nothing; initializeServices()
    // then loads the list itself.
    QMetaObject::invokeMethod(this, [this] { loadRecordedSessions(); }, Qt::QueuedConnection);
}

void LiveSimulationStudioViewModel::loadRecordedSessions() {
    if (!m_captureSessionStore) {
        return;
    }
    auto listed = m_captureSessionStore->listSessions();
    // On failure the earlier list and the selection are both kept, and only the status line
    // changes.
    if (!listed) {
        setStatus(SimulationStatusMessage::failure("Failed to load recorded sessions: " + listed.error().description()));
        return;
    }
    m_recordedSessions = std::move(*listed);
    emit recordedSessionsChanged();
    const auto& selected = m_inputs.selectedRecordedSessionID;
    const bool stillListed = selected && std::any_of(m_recordedSessions.begin(), m_recordedSessions.end(),
                                                     [&](const auto& session) { return session.id == *selected; });
    // Keeps the selection pointing at a listed recording. With A and B listed, a selection of C,
    // or none at all, becomes A, the first; with nothing listed it becomes empty. The setter also
    // saves the new choice and drops the old recording's session levels note.
    if (!stillListed) {
        setSelectedRecordedSessionID(m_recordedSessions.empty() ? std::nullopt
                                                                : std::optional(m_recordedSessions.front().id));
    }
}

std::optional<OptionsDataKit::CaptureSession> LiveSimulationStudioViewModel::selectedRecordedSession() const {
    if (!m_inputs.selectedRecordedSessionID) {
        return std::nullopt;
    }
    for (const auto& session : m_recordedSessions) {
        if (session.id == *m_inputs.selectedRecordedSessionID) {
            return session;
        }
    }
    return std::nullopt;
}

// Derived values.

bool LiveSimulationStudioViewModel::canExportHistoricalRun() const {
    return m_inputs.mode == LiveSimKit::LiveSimMode::historical && !m_isRunning && m_lastHistoricalSessionID;
}

bool LiveSimulationStudioViewModel::canRunPathClearanceAB() const {
    return m_inputs.mode == LiveSimKit::LiveSimMode::historical && !m_isRunning && !m_isRunningPathClearanceAB &&
           servicesReady();
}

std::optional<QString> LiveSimulationStudioViewModel::effectiveRangeText() const {
    if (m_inputs.mode != LiveSimKit::LiveSimMode::historical) {
        return std::nullopt;
    }
    // There may be no trading range for the chosen dates, in which case no text is shown at all.
    const auto range = m_calendar.tradingRange(m_inputs.historicalStartDate, m_inputs.historicalEndDate);
    if (!range) {
        return std::nullopt;
    }
    // Bars after now do not exist yet: a range of today ends at now and
    // says so.
    const auto atNow = LiveSimStudioKit::rangeUpToNow(*range, clock().now());
    return StudioTexts::easternTimeRangeText(atNow.range.start, atNow.range.end) +
           QString::fromStdString(LiveSimStudioKit::rangeReachNote(atNow.reach));
}

// The range the last historical run really covered: its requested range, narrowed by the first and
// last bar seen. The bars count only when their session id is the run's own, because those of
// another run would give a wrong range.
std::optional<LiveSimStudioKit::TradingRange> LiveSimulationStudioViewModel::lastExecutedRange() const {
    if (!m_lastHistoricalRunContext) {
        return std::nullopt;
    }
    const LiveSimStudioKit::TradingRange given{m_lastHistoricalRunContext->effectiveStart,
                                               m_lastHistoricalRunContext->effectiveEnd};
    // An imported run ran elsewhere: its record's range is all there is.
    if (!m_historicalBars || m_historicalBars->sessionID != m_lastHistoricalRunContext->sessionID) {
        return given;
    }
    return LiveSimStudioKit::executedRange(given, m_historicalBars->first, m_historicalBars->last);
}

bool LiveSimulationStudioViewModel::chartMatchesSelection() const {
    // While a run is going the chart counts as matching whatever is selected; the origin of the
    // chart is compared with the mode and recording only once it has stopped.
    return m_isRunning ||
           LiveSimStudioKit::chartMatchesSelection(m_chartOrigin, m_inputs.mode, m_inputs.selectedRecordedSessionID);
}

QString LiveSimulationStudioViewModel::chartWaitingText() const {
    if (m_inputs.mode == LiveSimKit::LiveSimMode::recorded) {
        return StudioTexts::recordedChartWaitingText(selectedRecordedSession(), m_inputs.selectedSymbol);
    }
    return QStringLiteral("Candles appear here once the simulation starts.");
}

} // namespace Corvak

namespace Corvak {

// Run history.

DebugLogManager& LiveSimulationStudioViewModel::debugLog() const {
    return m_deps.debugLog ? *m_deps.debugLog : DebugLogManager::shared();
}

QCoro::Task<LiveSimulationStudioViewModel::ExportResult> LiveSimulationStudioViewModel::prepareHistoricalExport(
    LiveSimStudioKit::HistoricalTradeExportFormat format) {
    return HistoricalRunExporter::prepare(QPointer(this), format);
}

void LiveSimulationStudioViewModel::refreshAvailableBacktestImports() {
    setAvailableBacktestImports(m_backtestImportService.listImportableFiles(false));
}

void LiveSimulationStudioViewModel::importBacktests() {
    m_backtestImporter->importBacktests();
}

void LiveSimulationStudioViewModel::applyImportedRun(const Uuid& runID) {
    m_backtestImporter->applyImportedBacktests(runID);
}

void LiveSimulationStudioViewModel::runPathClearanceAB() {
    m_pathClearanceABRunner->run();
}

void LiveSimulationStudioViewModel::stopPathClearanceAB() {
    m_pathClearanceABRunner->cancel();
    // The runner is cancelled first, then the flag and the status text are cleared together, so
    // canRunPathClearanceAB() can allow a new run straight away.
    setPathClearanceABState(false, std::nullopt);
}

void LiveSimulationStudioViewModel::setImportState(bool importing, std::optional<QString> status) {
    // Both values are compared, so a new progress text during the same import still emits the
    // signal, while an exact repeat does not.
    if (m_isImportingBacktest == importing && m_importStatus == status) {
        return;
    }
    m_isImportingBacktest = importing;
    m_importStatus = std::move(status);
    emit importsChanged();
}

void LiveSimulationStudioViewModel::setAvailableBacktestImports(QStringList files) {
    if (m_availableBacktestImports == files) {
        return;
    }
    m_availableBacktestImports = std::move(files);
    emit importsChanged();
}

void LiveSimulationStudioViewModel::setPathClearanceABState(bool running, std::optional<QString> status) {
    if (m_isRunningPathClearanceAB == running && m_pathClearanceABStatus == status) {
        return;
    }
    m_isRunningPathClearanceAB = running;
    m_pathClearanceABStatus = std::move(status);
    emit pathClearanceABChanged();
}

void LiveSimulationStudioViewModel::storeHistoricalRunCandles(std::vector<SignalKit::Candle> candles,
                                                              const HistoricalRunContext& context) {
    // The candles and the context they were loaded for are replaced together before the signal,
    // because storedCandlesCover() judges the candles by that context alone.
    m_lastHistoricalRunCandles = std::move(candles);
    m_lastHistoricalRunCandlesContext = context;
    emit historicalRunChanged();
}

bool LiveSimulationStudioViewModel::storedCandlesCover(const HistoricalRunContext& context) const {
    if (!m_lastHistoricalRunCandles || m_lastHistoricalRunCandles->empty() || !m_lastHistoricalRunCandlesContext) {
        return false;
    }
    const auto& stored = *m_lastHistoricalRunCandlesContext;
    // The match is exact, not by containment: candles stored for 9:30 to 16:00 do not count for a
    // run of 9:30 to 12:00, although they include it. A different symbol or timeframe rules them
    // out as well.
    return stored.symbol == context.symbol && stored.timeframe == context.timeframe &&
           stored.effectiveStart == context.effectiveStart && stored.effectiveEnd == context.effectiveEnd;
}

} // namespace Corvak

#include "moc_LiveSimulationStudioViewModel.cpp"
