// The algorithm studio's one state holder, kept per window by the feature
// state: the workspace settings, the launch values the forms edit, the one
// run (or comparison) that may be in progress with its live console and
// events, and a one-line status. It launches the research checkout's scripts
// through the process runner, follows their logs every 0.25 s with a
// carry-over buffer (a line or character split across reads is joined),
// completes each run by its exit code, records outputs, metrics, artifacts
// and reports in the main store, opens saved studies and compares runs.
//
// Rules it keeps:
// - At most one run or comparison at a time; isRunning() is the only guard,
//   tested and set before the first suspension of a launch.
// - A run is "cancelled" only when cancelCurrentRun() ended it; a script that
//   exits with any non-zero code by itself has failed.
// - A secret given to a run (the candle fetch's refresh token) reaches the
//   child only through its environment; console lines, stored logs, stored
//   command lines and failure texts go through one redaction rule first.
// - An operation that fails rolls back the records it changed, so no
//   half-made record is saved later by another save.
// Main thread only.
#pragma once

#include "AlgorithmStudioKit/LaunchConfigurations.h"
#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "AlgorithmStudioKit/RunVocabulary.h"
#include "AlgorithmStudioKit/TextLines.h"
#include "AlgorithmStudioKit/WorkspaceSettings.h"
#include "Corvak/AlgorithmStudio/AlgorithmReportService.h"
#include "Corvak/Persistence/AlgorithmComparisonRecord.h"
#include "Corvak/Persistence/AlgorithmRunRecord.h"
#include "ResearchProcess/PythonProcessService.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"
#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Context.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvak {

struct AlgorithmConsoleEntry {
    ObjectStore::Uuid id;
    Clock::Instant timestamp{};
    AlgorithmStudioKit::ConsoleStream stream = AlgorithmStudioKit::ConsoleStream::event;
    std::string text;
};

using RunRef = ObjectStore::Ref<AlgorithmRunRecord>;
using ComparisonRef = ObjectStore::Ref<AlgorithmComparisonRecord>;

inline constexpr std::size_t consoleEntryLimit = 600;
inline constexpr std::size_t activeEventLimit = 300;

class AlgorithmRunCoordinator : public QObject {
    Q_OBJECT
public:
    // `context` is the coordinator's own unit of work on the main store.
    AlgorithmRunCoordinator(std::shared_ptr<ObjectStore::Context> context,
                            AlgorithmStudioKit::AlgorithmWorkspaceSettings settings, const Clock::TimeSource& clock,
                            QObject* parent = nullptr);
    ~AlgorithmRunCoordinator() override;

    ObjectStore::Context& modelContext() { return *m_context; }

    const AlgorithmStudioKit::AlgorithmWorkspaceSettings& settings() const { return m_settings; }
    void setSettings(const AlgorithmStudioKit::AlgorithmWorkspaceSettings& settings);
    AlgorithmStudioKit::StudioPane selectedPane() const { return m_selectedPane; }
    void setSelectedPane(AlgorithmStudioKit::StudioPane pane);
    const AlgorithmStudioKit::FetchCandlesLaunchConfiguration& fetchCandlesConfiguration() const { return m_fetchCandles; }
    void setFetchCandlesConfiguration(const AlgorithmStudioKit::FetchCandlesLaunchConfiguration& configuration);
    const AlgorithmStudioKit::BacktestLaunchConfiguration& backtestConfiguration() const { return m_backtest; }
    void setBacktestConfiguration(const AlgorithmStudioKit::BacktestLaunchConfiguration& configuration);
    const AlgorithmStudioKit::StockResearchLaunchConfiguration& stockResearchConfiguration() const { return m_stockResearch; }
    void setStockResearchConfiguration(const AlgorithmStudioKit::StockResearchLaunchConfiguration& configuration);
    const std::vector<AlgorithmStudioKit::AlgorithmEvent>& activeEvents() const { return m_activeEvents; }
    const std::vector<AlgorithmConsoleEntry>& consoleEntries() const { return m_consoleEntries; }
    const QString& statusMessage() const { return m_statusMessage; }
    void setStatusMessage(const QString& message);
    const std::optional<AlgorithmStudioKit::AlgorithmDoctorReport>& doctorReport() const { return m_doctorReport; }
    std::optional<ObjectStore::Uuid> activeRunID() const { return m_activeRunID; }
    bool isRunning() const { return m_isRunning; }
    const std::vector<std::string>& configPaths() const { return m_configPaths; }

    void saveWorkspaceSettings();
    // Lists the checkout's strategy configurations off the UI thread.
    QCoro::Task<> refreshConfigPaths();
    // The newest succeeded run of a kind.
    std::optional<RunRef> latestRun(AlgorithmStudioKit::AlgorithmRunKind kind);

    QCoro::Task<> runDoctor();
    QCoro::Task<> startFetchCandles(AlgorithmStudioKit::FetchCandlesLaunchConfiguration configuration);
    // The back-test values with a blank candles path replaced by the candles
    // of the latest successful fetch; the coordinator's own values stay.
    AlgorithmStudioKit::BacktestLaunchConfiguration resolveCandlesPath();
    QCoro::Task<> startBacktest(AlgorithmStudioKit::BacktestLaunchConfiguration configuration);

    struct LaunchInputs {
        AlgorithmStudioKit::AlgorithmRunKind kind = AlgorithmStudioKit::AlgorithmRunKind::doctor;
        std::string title;
        std::optional<std::string> symbol;
        std::optional<Clock::Instant> startDate;
        std::optional<Clock::Instant> endDate;
        std::optional<std::string> configurationData;
        std::vector<std::string> arguments;
        std::map<std::string, std::string> secretEnvironment;
        std::optional<std::string> artifactFolder;
    };
    // Returns once the run is over or was refused.
    QCoro::Task<> launchRun(LaunchInputs inputs);

    // Starts the configured stock-research stage in the background.
    void startStockResearch();
    QCoro::Task<> startStockResearchOperation(AlgorithmStudioKit::StockResearchLaunchConfiguration configuration,
                                              std::string outputFolder);
    void continueStockResearch(const RunRef& run, AlgorithmStudioKit::StockResearchStage stage);
    // The id of the opened record, or none (the reason is in the status).
    QCoro::Task<std::optional<ObjectStore::Uuid>> openSavedStudy(QString folder);

    void compareRuns(const RunRef& baseline, const RunRef& candidate);
    QCoro::Task<> startComparison(RunRef baseline, RunRef candidate);
    void regenerateReport(const RunRef& run);

    // Starts the doctor without a caller waiting for it (the studio's buttons).
    void runDoctorInBackground();
    // Starts a fetch or back-test launch that no caller waits for (the launch sheet).
    void startFetchCandlesInBackground(AlgorithmStudioKit::FetchCandlesLaunchConfiguration configuration);
    void startBacktestInBackground(AlgorithmStudioKit::BacktestLaunchConfiguration configuration);
    // Terminates the running child; the run then ends as cancelled.
    void cancelCurrentRun();

    // Rewrites stored records so no token argument stays in a command line and
    // no refresh token in a fetch configuration; saves only when one changed.
    void saveRedactedRunRecords();

    // The steps of a run's completion, public for their tests.
    void finishRun(const RunRef& run, int exitCode);
    void captureMetricSnapshots(const std::vector<AlgorithmStudioKit::AlgorithmMetricValue>& metrics, const RunRef& run);
    void registerArtifacts(const RunRef& run);

signals:
    void settingsChanged();
    void selectedPaneChanged();
    void fetchCandlesConfigurationChanged();
    void backtestConfigurationChanged();
    void stockResearchConfigurationChanged();
    void activeEventsChanged();
    void consoleEntriesChanged();
    void statusMessageChanged();
    void doctorReportChanged();
    void activeRunIDChanged();
    void isRunningChanged();
    void configPathsChanged();

private:
    struct LogFollower;

    QCoro::Task<> followRunLogs(std::shared_ptr<ResearchProcess::Execution> execution, std::optional<RunRef> run);
    void pollRunLog(LogFollower& follower, const std::optional<RunRef>& run, bool last);
    void takeLine(const std::string& line, AlgorithmStudioKit::ConsoleStream stream, const std::optional<RunRef>& run);
    void ingestRunOutputs(const RunRef& run);
    void writeRunReport(const RunRef& run);
    void redactRunLogs(const RunRef& run);
    std::string redactedText(std::string_view text) const;
    void clearLiveLists();
    void setRunningState(bool running, std::optional<ObjectStore::Uuid> runID);
    ResearchProcess::PythonProcessLaunchRequest processRequest(const std::vector<std::string>& arguments,
                                                               const std::string& outputFolder,
                                                               const std::map<std::string, std::string>& secrets,
                                                               std::optional<std::string> logFileStem) const;
    std::string newArtifactFolder() const;
    void startInBackground(std::function<QCoro::Task<>()> work);

    std::shared_ptr<ObjectStore::Context> m_context;
    const Clock::TimeSource& m_clock;
    AlgorithmStudioKit::AlgorithmWorkspaceSettings m_settings;
    AlgorithmStudioKit::StudioPane m_selectedPane = AlgorithmStudioKit::StudioPane::runs;
    AlgorithmStudioKit::FetchCandlesLaunchConfiguration m_fetchCandles;
    AlgorithmStudioKit::BacktestLaunchConfiguration m_backtest;
    AlgorithmStudioKit::StockResearchLaunchConfiguration m_stockResearch;
    std::vector<AlgorithmStudioKit::AlgorithmEvent> m_activeEvents;
    std::vector<AlgorithmConsoleEntry> m_consoleEntries;
    QString m_statusMessage = QStringLiteral("Algorithm Studio is ready.");
    std::optional<AlgorithmStudioKit::AlgorithmDoctorReport> m_doctorReport;
    std::optional<ObjectStore::Uuid> m_activeRunID;
    bool m_isRunning = false;
    std::vector<std::string> m_configPaths;

    ResearchProcess::PythonProcessService m_processService;
    AlgorithmReportService m_reportService;
    std::shared_ptr<ResearchProcess::Execution> m_currentExecution;
    // Set by cancelCurrentRun() for the run in progress; decides "cancelled".
    bool m_cancelRequested = false;
    // The secret values of the run in progress, for redaction.
    std::vector<std::string> m_runSecrets;

    Concurrency::TaskOwner m_configTask;
    Concurrency::TaskOwner m_runTask; // last: cancelled first on destruction
};

// The loadable state of a run record: a view loads its folder again when it changes.
AlgorithmStudioKit::RunArtifactsKey runArtifactsKey(const AlgorithmRunRecord& run);

// A coordinator over its own context on the main store, with the stored
// workspace settings and the wall clock: what a window's feature state keeps.
std::shared_ptr<AlgorithmRunCoordinator> makeAlgorithmRunCoordinator(const ObjectStore::Container& mainStore);

} // namespace Corvak
