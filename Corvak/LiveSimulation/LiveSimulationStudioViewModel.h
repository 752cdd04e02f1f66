// The state holder of the Live Simulation section: the inputs of the next
// simulation, the state of the running one, and the studio's own simulation
// stack. Views read it and call its operations; it owns every task it starts.
//
// Behind this one façade the work is split:
// - StudioInputs (kit): the inputs as one value. Every setter stores a value,
//   notifies only when it changed, then runs its action on every call: the
//   preferences are saved (StudioPreferencesStore), a new preset selection
//   takes over the first preset's sizing and timeframe, and choosing recorded
//   mode reloads the capture sessions. While saved preferences are being
//   applied, nothing is saved and no preset sizing is taken over.
// - StudioRunPlan (kit): session, replay request, configurations and hash of
//   a run, and the record of a historical run.
// - StudioEventState (kit): everything one event changes (tape of 500,
//   counters, metrics, gates, orders and positions, 2,000 chart candles, the
//   VWAP, EMA and level lines, 300 trade marks, the status line, the focus).
// - LiveSimPresetStore, StudioPreferencesStore, RecordedMarketDataSource and
//   the simulation kit's service, recorder, replay service and historical
//   source, made once by the set-up.
//
// Runs. start() saves the inputs, stops what runs, clears the previous run's
// state (a historical run keeps earlier historical runs' closed positions) and
// starts a run of the chosen mode: forward on the live stream, replay of the
// newest stored session, historical over the trading days of the chosen
// range, or recorded over a capture session's quotes. Each run has its own
// id: the end of a run task, and anything a stopped run still does, touches
// the running flags only while its run is the current one, so an old run
// never ends a newer one.
//
// A replay speed of 0 is step mode: the run holds every bar (or, in replay
// mode, every event) until step() releases it, and canStep tells the views
// the Step control has something to release.
//
// Main thread. The set-up runs on the first turn of the event loop after
// creation; until it has made the services, start() only answers "Still
// initializing... Please wait a moment.".
#pragma once

#include "Corvak/LiveSimulation/BacktestImportService.h"
#include "Corvak/LiveSimulation/LiveSimPresetStore.h"
#include "Corvak/LiveSimulation/StudioPreferencesStore.h"
#include "LiveSimKit/engine/ExperimentScoringRule.h"
#include "LiveSimKit/engine/OptimizationResult.h"
#include "LiveSimKit/engine/ParameterGrid.h"
#include "LiveSimKit/engine/runtime/HistoricalDataProvider.h"
#include "LiveSimKit/engine/runtime/HistoricalMarketDataSource.h"
#include "LiveSimKit/engine/runtime/LiveSimReplayService.h"
#include "LiveSimKit/engine/runtime/MarketDataStream.h"
#include "LiveSimKit/engine/runtime/OptionChainProvider.h"
#include "LiveSimKit/engine/runtime/ParameterOptimizer.h"
#include "LiveSimKit/service/LiveSimService.h"
#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "LiveSimStudioKit/ChartOrigin.h"
#include "LiveSimStudioKit/HistoricalRunContext.h"
#include "LiveSimStudioKit/HistoricalRunExportPackage.h"
#include "LiveSimStudioKit/HistoricalTradeExport.h"
#include "LiveSimStudioKit/MarketCalendar.h"
#include "LiveSimStudioKit/PathClearanceABResult.h"
#include "LiveSimStudioKit/StudioEventState.h"
#include "LiveSimStudioKit/StudioInputs.h"
#include "LiveSimStudioKit/OptimizationSheetRules.h"
#include "LiveSimStudioKit/StudioPreferences.h"
#include "LiveSimStudioKit/StudioRunPlan.h"
#include "options-data/CaptureSession.h"
#include "options-data/CaptureSessionStore.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/SQLiteDatabase.h"
#include "options-data/UnderlyingQuoteStore.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Corvak {

class BacktestImporter;
class DebugLogManager;
class HistoricalRunExporter;
class PathClearanceABRunner;
class RecordedMarketDataSource;
class SchwabConnection;

// What the studio is built from; everything that reaches outside the process
// comes in here, so tests hand in stores in temporary folders and fake feeds.
struct LiveSimulationStudioDependencies {
    using SessionStoreOpener =
        std::function<tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string>()>;
    using CaptureDatabaseOpener =
        std::function<tl::expected<std::shared_ptr<OptionsDataKit::SQLiteDatabase>, std::string>()>;
    using CandleProviderFactory = std::function<std::shared_ptr<LiveSimKit::HistoricalDataProvider>()>;

    // Now, stamps and pacing; the system clock when null.
    const Clock::TimeSource* time = nullptr;
    // Ids of sessions, presets and marks; random when null.
    std::shared_ptr<SignalKit::UuidSource> ids;
    // The "livesim" store; without it the studio is unavailable.
    SessionStoreOpener sessionStore;
    // The capture database, opened and migrated; without it recorded runs are.
    CaptureDatabaseOpener captureDatabase;
    // A new candle provider for each historical run and optimizer source;
    // without it historical runs report that the services are not ready.
    CandleProviderFactory historicalDataProvider;
    std::shared_ptr<LiveSimKit::OptionChainProvider> optionChainProvider;
    // The live market-data stream of forward runs.
    std::shared_ptr<LiveSimKit::MarketDataStream> liveMarketData;
    // Breakout acceptance (V10) then mean reversion when empty.
    LiveSimKit::LiveSimService::Engines signalEngines;
    LiveSimPresetStore::BundleLocations presetBundles;
    // Without it nothing is saved or restored.
    std::shared_ptr<StudioPreferencesStore> preferences;
    // Where "[LiveSimStudio] " lines go; standard output when empty.
    std::function<void(const QString& line)> diagnostics;
    // Hands the live stream a function it calls with why its bars pause
    // ("Bars paused: SPY is not streaming (last quote as of 10:42:13 AM
    // ET)"), and with an empty text once they move again. None when empty.
    std::function<void(std::function<void(const QString& text)>)> watchQuotePause;
    // Whether the broker feeds above can serve now; forward and historical
    // runs and parameter searches report "Services not ready" while they
    // can't. Always ready when empty.
    std::function<bool()> brokerReady;
    // The folder exported runs are imported from; none when empty.
    QString importFolder;
    // Where import failures are logged; the shared log when null.
    DebugLogManager* debugLog = nullptr;

    // The process's stores and files; with a Schwab connection, the feeds of
    // its signed-in user (the live stream and candles), which follow the user
    // signing in, out or changing.
    static LiveSimulationStudioDependencies standard(SchwabConnection* connection = nullptr);
};

class LiveSimulationStudioViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY runStateChanged)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY runStateChanged)
    Q_PROPERTY(bool canStep READ canStep NOTIFY runStateChanged)
    Q_PROPERTY(bool isInitializing READ isInitializing NOTIFY initializationChanged)
    Q_PROPERTY(QString initializationStatus READ initializationStatus NOTIFY initializationChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)

public:
    using SimulationStatusMessage = LiveSimStudioKit::SimulationStatusMessage;
    using GateState = LiveSimStudioKit::GateState;
    using HistoricalRunContext = LiveSimStudioKit::HistoricalRunContext;
    using HistoricalRunExportPackage = LiveSimStudioKit::HistoricalRunExportPackage;
    using PathClearanceABResult = LiveSimStudioKit::PathClearanceABResult;
    using Uuid = SignalKit::Uuid;

    static constexpr std::size_t maxTapeEventCount = LiveSimStudioKit::StudioEventState::maxTapeEventCount;
    static constexpr std::size_t maxChartAnnotationCount = LiveSimStudioKit::ChartAnnotationList::maxCount;

    explicit LiveSimulationStudioViewModel(LiveSimulationStudioDependencies dependencies = {},
                                           QObject* parent = nullptr);
    ~LiveSimulationStudioViewModel() override;

    // Inputs.
    const LiveSimStudioKit::StudioInputs& inputs() const { return m_inputs; }
    LiveSimKit::LiveSimMode mode() const { return m_inputs.mode; }
    double replaySpeed() const { return m_inputs.replaySpeed; }
    Clock::Instant historicalStartDate() const { return m_inputs.historicalStartDate; }
    Clock::Instant historicalEndDate() const { return m_inputs.historicalEndDate; }
    double startingCapital() const { return m_inputs.startingCapital; }
    double riskPerTrade() const { return m_inputs.riskPerTrade; }
    std::int64_t minContracts() const { return m_inputs.minContracts; }
    std::int64_t maxContracts() const { return m_inputs.maxContracts; }
    std::optional<std::int64_t> maxTrades() const { return m_inputs.maxTrades; }
    const std::string& selectedSymbol() const { return m_inputs.selectedSymbol; }
    SignalKit::Timeframe timeframe() const { return m_inputs.timeframe; }
    // In display order.
    const std::vector<Uuid>& selectedPresetIDs() const { return m_inputs.selectedPresetIDs; }
    const std::optional<OptionsDataKit::Uuid>& selectedRecordedSessionID() const {
        return m_inputs.selectedRecordedSessionID;
    }
    bool enablePathClearanceStagePatch() const { return m_inputs.enablePathClearanceStagePatch; }
    LiveSimStudioKit::TierBOptimizationDepth tierBOptimizationDepth() const { return m_inputs.tierBOptimizationDepth; }
    const std::vector<LiveSimKit::StrategyPreset>& availablePresets() const { return m_availablePresets; }

    // Leaving the mode of a running run stops the run first.
    void setMode(LiveSimKit::LiveSimMode mode);
    void setReplaySpeed(double speed);
    void setHistoricalStartDate(Clock::Instant date);
    void setHistoricalEndDate(Clock::Instant date);
    void setStartingCapital(double capital);
    void setRiskPerTrade(double percent);
    void setMinContracts(std::int64_t contracts);
    void setMaxContracts(std::int64_t contracts);
    void setMaxTrades(std::optional<std::int64_t> trades);
    void setSelectedSymbol(std::string symbol);
    void setTimeframe(SignalKit::Timeframe timeframe);
    // Kept in display order; ids of no available preset are dropped.
    void setSelectedPresetIDs(std::vector<Uuid> ids);
    void setSelectedRecordedSessionID(std::optional<OptionsDataKit::Uuid> id);
    void setEnablePathClearanceStagePatch(bool enabled);
    void setTierBOptimizationDepth(LiveSimStudioKit::TierBOptimizationDepth depth);

    // Run state.
    bool isRunning() const { return m_isRunning; }
    // Why the live stream's bars stand still; empty while they move.
    const QString& quotePause() const { return m_quotePause; }
    bool isPaused() const { return m_isPaused; }
    bool canStep() const;
    const std::optional<SimulationStatusMessage>& status() const { return m_events.status(); }
    QString statusText() const;
    void setStatus(std::optional<SimulationStatusMessage> status);
    const LiveSimStudioKit::StudioEventState& events() const { return m_events; }
    std::int64_t eventCount() const { return m_events.eventCount(); }
    std::int64_t snapshotCount() const { return m_events.snapshotCount(); }
    void selectEvent(std::optional<Uuid> id);
    // The preset whose gates, order and position the studio follows.
    void setFocusPresetID(std::optional<Uuid> id);

    // Set-up.
    bool isInitializing() const { return m_isInitializing; }
    QString initializationStatus() const { return m_initializationStatus; }
    const std::optional<QString>& storageError() const { return m_storageError; }
    bool servicesReady() const { return m_liveSimService && m_presetStore; }
    bool brokerReady() const { return !m_deps.brokerReady || m_deps.brokerReady(); }

    // Recorded sessions, newest first.
    const std::vector<OptionsDataKit::CaptureSession>& recordedSessions() const { return m_recordedSessions; }
    std::optional<OptionsDataKit::CaptureSession> selectedRecordedSession() const;
    // Starts a reload of the capture sessions (the "Refresh Sessions" button).
    void refreshRecordedSessions();

    // The last historical run.
    const std::optional<Uuid>& lastHistoricalSessionID() const { return m_lastHistoricalSessionID; }
    const std::optional<HistoricalRunContext>& lastHistoricalRunContext() const { return m_lastHistoricalRunContext; }
    const std::optional<std::vector<SignalKit::Candle>>& lastHistoricalRunCandles() const {
        return m_lastHistoricalRunCandles;
    }

    // Now, as the studio reads it (the injected clock in tests).
    const Clock::TimeSource& clock() const;

    // Derived values.
    bool canExportHistoricalRun() const;
    bool canRunPathClearanceAB() const;
    // The next historical run's range, ending at now while its session still
    // trades, with a note saying so.
    std::optional<QString> effectiveRangeText() const;
    // The range the last historical run covered: to its last bar run, or the
    // whole range of an imported run; absent before the run's first bar.
    std::optional<LiveSimStudioKit::TradingRange> lastExecutedRange() const;
    // Why a recorded run's opening range and VWAP start at its recording
    // ("Opening range and VWAP start at the recording (10:12 AM ET): …");
    // absent when they count from the session's open.
    const std::optional<QString>& sessionLevelsNote() const { return m_sessionLevelsNote; }
    // Whether the chart's bars belong to the mode (and recording) now chosen;
    // while they don't the screen shows chartWaitingText() instead of them.
    bool chartMatchesSelection() const;
    QString chartWaitingText() const;

    // Switches and records the other studio screens keep here.
    bool showOptimization() const { return m_showOptimization; }
    void setShowOptimization(bool shown);
    bool isRunningPathClearanceAB() const { return m_isRunningPathClearanceAB; }
    const std::optional<PathClearanceABResult>& pathClearanceABResult() const { return m_pathClearanceABResult; }
    const std::vector<HistoricalRunExportPackage>& importedBacktestPackages() const { return m_importedPackages; }
    const std::optional<QString>& pathClearanceABStatus() const { return m_pathClearanceABStatus; }

    // Run history: export of the last historical run, import of exported
    // runs, and the path-clearance A/B evaluation.
    using ExportResult =
        tl::expected<LiveSimStudioKit::HistoricalTradeExportFile, LiveSimStudioKit::HistoricalTradeExportError>;
    QCoro::Task<ExportResult> prepareHistoricalExport(LiveSimStudioKit::HistoricalTradeExportFormat format);
    // New export files waiting in the import folder, newest first.
    const QStringList& availableBacktestImports() const { return m_availableBacktestImports; }
    bool isImportingBacktest() const { return m_isImportingBacktest; }
    const std::optional<QString>& importStatus() const { return m_importStatus; }
    // Lists the waiting files again (the screen's appearance); applies nothing.
    void refreshAvailableBacktestImports();
    void importBacktests();
    // Restores the studio from one loaded run (with the loaded runs of its
    // symbol and timeframe); an id that is not loaded changes nothing.
    void applyImportedRun(const Uuid& runID);
    void runPathClearanceAB();
    // Ends a running A/B evaluation; it has stopped when this returns and
    // leaves no result.
    void stopPathClearanceAB();
    bool isTierBOptimizing() const { return false; }
    std::optional<LiveSimStudioKit::TierBOptimizationProgress> tierBOptimizationProgress() const { return {}; }
    std::optional<QString> tierBOptimizationStatus() const { return {}; }

    // Run control.
    void start();
    void togglePause();
    void stop();
    // Releases one bar (or event) of a run in step mode.
    void step();
    void useLatestTradingSession();
    // Stops the studio's own work (the run task, the set-up, reloads) without
    // asking the service to stop; the window's state store calls it when the
    // window goes away.
    void cancelTasks();

    // One event of the running simulation, applied in stream order.
    void handleEvent(const LiveSimKit::SimEvent& event);

    // The optimization sheet's hooks. The search simulates what a historical
    // run would: the range clipped to its trading days, the first selected
    // preset's configuration with the studio's sizing (capital, contract
    // limits), the studio's fill model and trade limit, on the studio's own
    // simulation service. Before the set-up the stream finishes at once. It
    // is refused the same way, with a status, when the range holds no trading
    // day, while a run or an A/B evaluation uses the simulation service, or
    // while another search is under way.
    LiveSimKit::SimStream<LiveSimKit::OptimizationProgress> runParameterOptimization(
        LiveSimKit::ParameterGrid grid, LiveSimKit::ExperimentScoringRule scoringRule);
    // Stops the search under way: no further combination starts, the run in
    // progress completes and the progress stream then finishes.
    void cancelParameterOptimization();
    // A search's progress stream is still open: its runs hold the service.
    bool isOptimizing() const;
    static constexpr const char* optimizationRunningText =
        "Parameter optimization is running. Please wait for completion.";
    // Takes over the result's whole configuration, as the search ran it: the
    // searched preset becomes the only selected one and runs that
    // configuration in place of its stored one (until the selection
    // changes), and the risk per trade input takes the combination's risk;
    // the status says so. A search without a stored preset hands over only
    // its risk.
    void applyOptimalConfig(const LiveSimKit::OptimizationResult& result);
    // The configuration a run gives the searched preset, once one is applied.
    const std::optional<LiveSimStudioKit::AppliedConfiguration>& appliedConfiguration() const {
        return m_appliedConfiguration;
    }

    // The historical source over a candle provider, for the optimizer: the
    // studio's snapshot builder, no pacing.
    static std::shared_ptr<LiveSimKit::MarketDataSource> makeHistoricalSource(
        std::shared_ptr<LiveSimKit::HistoricalDataProvider> provider, SignalKit::StrategyConfig config);

signals:
    void inputsChanged();
    void runStateChanged();
    void statusChanged();
    void quotePauseChanged();
    void countersChanged();
    void tapeChanged();
    void selectedEventChanged();
    void metricsChanged();
    void gatesChanged();
    void ordersChanged();
    void positionsChanged();
    void closedPositionsChanged();
    void candlesChanged();
    void chartOverlaysChanged();
    void chartAnnotationsChanged();
    void focusChanged();
    void initializationChanged();
    void recordedSessionsChanged();
    void historicalRunChanged();
    void showOptimizationChanged();
    void importsChanged();
    void pathClearanceABChanged();

private:
    friend class BacktestImporter;
    friend class HistoricalRunExporter;
    friend class PathClearanceABRunner;
    struct RunContext;

    void print(const QString& line) const;
    void publish(unsigned changes);
    void setRunFlags(bool running, bool paused);
    void finishRun(std::uint64_t runID);
    bool isCurrentRun(std::uint64_t runID) const { return runID == m_runID; }

    // Inputs: store the value (notifying on a change), then the action.
    template <typename T>
    bool assignInput(T& field, T value);
    void afterInput();
    void persistPreferences();
    DebugLogManager& debugLog() const;
    void setImportState(bool importing, std::optional<QString> status);
    void setAvailableBacktestImports(QStringList files);
    void setPathClearanceABState(bool running, std::optional<QString> status);
    // The candles of the last historical run, and the run they were fetched for.
    void storeHistoricalRunCandles(std::vector<SignalKit::Candle> candles, const HistoricalRunContext& context);
    // Whether the stored candles were fetched for this run's symbol,
    // timeframe and effective range.
    bool storedCandlesCover(const HistoricalRunContext& context) const;
    void restorePreferences();
    // On a change of mode: clears what the previous mode's run left shown.
    void clearOtherModesRun();
    // The exchange's session close, early closes included, for every run.
    LiveSimKit::LiveSimService::SessionClose sessionClose() const;
    void restoreAppliedConfiguration(const std::optional<LiveSimStudioKit::PersistedAppliedConfiguration>& saved);
    void applyRestoredInputs(const LiveSimStudioKit::StudioInputs& restored);
    void applyPresetDefaults();

    void initializeServices();
    void loadRecordedSessions();
    // The running flags go false unless a newer run owns them.
    void failStart(const std::string& text);
    void resetGateStates();
    void resetRunState(bool preserveClosedPositions);

    void startForward();
    void startHistorical();
    void startReplay();
    void startRecorded();
    std::shared_ptr<const LiveSimKit::ReplayClock> replayClock() const;
    LiveSimStudioKit::StudioRunPlan plan() const;

    static QCoro::Task<> readEvents(QPointer<LiveSimulationStudioViewModel> self, std::uint64_t runID,
                                    LiveSimKit::SimStream<LiveSimKit::SimEvent> stream,
                                    Concurrency::CancellationToken token);
    static QCoro::Task<> runRecorded(QPointer<LiveSimulationStudioViewModel> self, std::uint64_t runID,
                                     Clock::Instant recordingStart, LiveSimKit::LiveSimSession session,
                                     std::shared_ptr<RecordedMarketDataSource> source,
                                     Concurrency::CancellationToken token);
    static QCoro::Task<> runHistorical(QPointer<LiveSimulationStudioViewModel> self, std::uint64_t runID,
                                       Clock::Instant start, Clock::Instant end, SignalKit::StrategyConfig config,
                                       LiveSimKit::LiveSimSession session, Concurrency::CancellationToken token);
    struct SearchRequest {
        std::string symbol;
        SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
        Clock::Instant start{};
        Clock::Instant end{};
        LiveSimKit::ParameterGrid grid;
        LiveSimKit::ExperimentScoringRule rule = LiveSimKit::ExperimentScoringRule::profitFactor;
        SignalKit::StrategyConfig base;
        LiveSimKit::ParameterOptimizer::RunSettings settings;
        std::function<LiveSimKit::LiveSimService::Engines()> engines;
    };
    static QCoro::Task<> runSearch(QPointer<LiveSimulationStudioViewModel> self,
                                   std::shared_ptr<LiveSimKit::HistoricalDataProvider> provider, SearchRequest search,
                                   LiveSimKit::SimStream<LiveSimKit::OptimizationProgress> out,
                                   Concurrency::CancellationToken token);

    LiveSimulationStudioDependencies m_deps;
    std::shared_ptr<SignalKit::UuidSource> m_ids;
    LiveSimStudioKit::MarketCalendar m_calendar;

    std::vector<LiveSimKit::StrategyPreset> m_availablePresets;
    LiveSimStudioKit::StudioInputs m_inputs;
    bool m_isRestoringPersistedPreferences = false;
    bool m_preferencesRead = false;

    bool m_isRunning = false;
    QString m_quotePause;
    bool m_isPaused = false;
    std::uint64_t m_runID = 0;
    LiveSimStudioKit::StudioEventState m_events;

    bool m_setUpPending = true;
    bool m_isInitializing = true;
    QString m_initializationStatus = QStringLiteral("Loading...");
    std::optional<QString> m_storageError;

    std::vector<OptionsDataKit::CaptureSession> m_recordedSessions;
    std::optional<Uuid> m_lastHistoricalSessionID;
    std::optional<HistoricalRunContext> m_lastHistoricalRunContext;
    std::optional<std::vector<SignalKit::Candle>> m_lastHistoricalRunCandles;
    std::optional<HistoricalRunContext> m_lastHistoricalRunCandlesContext;
    // The first and last bar the last historical run has run so far.
    struct ExecutedBars {
        Uuid sessionID;
        std::optional<Clock::Instant> first;
        std::optional<Clock::Instant> last;
    };
    std::optional<ExecutedBars> m_historicalBars;
    std::optional<QString> m_sessionLevelsNote;
    std::optional<LiveSimStudioKit::ChartOrigin> m_chartOrigin;
    bool m_showOptimization = false;
    bool m_isRunningPathClearanceAB = false;
    std::optional<PathClearanceABResult> m_pathClearanceABResult;
    std::optional<QString> m_pathClearanceABStatus;
    std::vector<HistoricalRunExportPackage> m_importedPackages;
    BacktestImportService m_backtestImportService;
    QStringList m_availableBacktestImports;
    bool m_isImportingBacktest = false;
    std::optional<QString> m_importStatus;

    // Services, made once by the set-up.
    std::shared_ptr<LiveSimKit::LiveSimRecordStore> m_sessionStore;
    std::shared_ptr<LiveSimPresetStore> m_presetStore;
    std::shared_ptr<LiveSimKit::LiveSimService> m_liveSimService;
    std::shared_ptr<LiveSimKit::LiveSimReplayService> m_replayService;
    std::shared_ptr<OptionsDataKit::SQLiteDatabase> m_optionsDB;
    std::shared_ptr<OptionsDataKit::CaptureSessionStore> m_captureSessionStore;
    std::shared_ptr<OptionsDataKit::OptionsQuoteStore> m_optionsStore;
    std::shared_ptr<OptionsDataKit::UnderlyingQuoteStore> m_underlyingStore;
    std::shared_ptr<LiveSimKit::HistoricalMarketDataSource> m_historicalDataSource;
    std::shared_ptr<LiveSimKit::MarketDataSource> m_recordedDataSource;
    // The source of the current run, for pause and step.
    std::shared_ptr<LiveSimKit::MarketDataSource> m_activeSource;
    bool m_runStepsReplay = false;
    bool m_runStepMode = false;
    std::unique_ptr<LiveSimKit::ParameterOptimizer> m_optimizer;
    LiveSimKit::SimStream<LiveSimKit::OptimizationProgress> m_optimizationStream;
    // A Stop that came before the search's bars did.
    bool m_optimizationCancelled = false;
    // What the latest search wrote its combinations into, and for which
    // stored preset (none when it searched the default configuration).
    std::optional<SignalKit::Uuid> m_optimizedPresetID;
    SignalKit::StrategyConfig m_optimizationBase;
    // The settings it swept, which the applied status names.
    std::vector<LiveSimStudioKit::GridParameter> m_optimizationSwept;
    std::optional<LiveSimStudioKit::AppliedConfiguration> m_appliedConfiguration;

    // The run-history operations; their tasks are cancelled before the rest.
    std::unique_ptr<BacktestImporter> m_backtestImporter;
    std::unique_ptr<PathClearanceABRunner> m_pathClearanceABRunner;

    // Last: cancelled first on destruction.
    Concurrency::TaskOwner m_optimizationTask;
    Concurrency::TaskOwner m_runTask;
};

} // namespace Corvak
