/*
 * Runs one Python research process at a time and keeps its record, results and files in the object
 * store. The start methods build LaunchInputs for launchRun(), which writes the record, starts the
 * process, follows its two logs and leaves status and results to finishRun(). Comparisons use the
 * same process service, log following and live lists, but keep their own kind of record.
 * m_isRunning, m_currentExecution, m_runSecrets and m_cancelRequested describe the operation in
 * progress, so their order of change matters. Coroutines hold a QPointer and test it after
 * waiting, since the coordinator may be gone by then.
 */
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"

#include "Corvak/AlgorithmStudio/WorkspaceSettingsStore.h"

#include "AlgorithmStudioKit/LaunchRules.h"
#include "AlgorithmStudioKit/LogFileFollower.h"
#include "AlgorithmStudioKit/RunArguments.h"
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "AlgorithmStudioKit/StockResearchStudyImport.h"
#include "Corvak/Persistence/AlgorithmArtifactRecord.h"
#include "Corvak/Persistence/AlgorithmRunMetricSnapshot.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/RunOnWorker.h"
#include "platform/Concurrency/Sleep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <chrono>

namespace Corvak {

using namespace AlgorithmStudioKit;

namespace {

bool fileExists(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); }

// Null means the file could not be opened; an existing empty file gives an empty string instead.
std::optional<std::string> readBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

// Null covers both a run with no stored summary and one whose bytes do not decode, so callers need
// a single test.
std::optional<AlgorithmRunSummary> decodedRunSummary(const AlgorithmRunRecord& run) {
    if (!run.summaryData) return std::nullopt;
    return decodeRunSummary(run.summaryData->view());
}

// Changes the first byte only, so "succeeded" becomes "Succeeded". The cast to unsigned char is
// needed because toupper is undefined for negative char values.
std::string capitalized(std::string_view text) {
    std::string result(text);
    if (!result.empty()) result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

} // namespace

// Ties the reader of one log file to the stream its lines are filed under: standard output counts
// as events, standard error as plain console text.
struct AlgorithmRunCoordinator::LogFollower {
    LogFileFollower file;
    ConsoleStream stream;
};

// The candle fetch defaults are worked out once, from the clock at construction, and stay until
// setFetchCandlesConfiguration() replaces them.
AlgorithmRunCoordinator::AlgorithmRunCoordinator(std::shared_ptr<ObjectStore::Context> context,
                                                 AlgorithmWorkspaceSettings settings, const Clock::TimeSource& clock,
                                                 QObject* parent)
    : QObject(parent), m_context(std::move(context)), m_clock(clock), m_settings(std::move(settings)),
      m_fetchCandles(FetchCandlesLaunchConfiguration::defaults(clock.now())) {}

AlgorithmRunCoordinator::~AlgorithmRunCoordinator() = default;

// Changes the settings in memory only; saveWorkspaceSettings() is the step that stores them.
void AlgorithmRunCoordinator::setSettings(const AlgorithmWorkspaceSettings& settings) {
    if (settings == m_settings) return;
    m_settings = settings;
    emit settingsChanged();
}

void AlgorithmRunCoordinator::setSelectedPane(StudioPane pane) {
    if (pane == m_selectedPane) return;
    m_selectedPane = pane;
    emit selectedPaneChanged();
}

// Emits for an equal configuration too, unlike setStockResearchConfiguration(), so a slot on this
// signal must not call the setter again unconditionally.
void AlgorithmRunCoordinator::setFetchCandlesConfiguration(const FetchCandlesLaunchConfiguration& configuration) {
    m_fetchCandles = configuration;
    emit fetchCandlesConfigurationChanged();
}

void AlgorithmRunCoordinator::setBacktestConfiguration(const BacktestLaunchConfiguration& configuration) {
    m_backtest = configuration;
    emit backtestConfigurationChanged();
}

void AlgorithmRunCoordinator::setStockResearchConfiguration(const StockResearchLaunchConfiguration& configuration) {
    if (configuration == m_stockResearch) return;
    m_stockResearch = configuration;
    emit stockResearchConfigurationChanged();
}

void AlgorithmRunCoordinator::setStatusMessage(const QString& message) {
    if (message == m_statusMessage) return;
    m_statusMessage = message;
    emit statusMessageChanged();
}


void AlgorithmRunCoordinator::saveWorkspaceSettings() { storeWorkspaceSettings(m_settings); }

// Lists the config files on a worker, then repairs the two launch configurations from the result.
// The repository path is copied first, so the worker never reads m_settings and the default path
// below belongs to the same checkout as the list.
QCoro::Task<> AlgorithmRunCoordinator::refreshConfigPaths() {
    QPointer<AlgorithmRunCoordinator> self(this);
    const auto repository = m_settings.algorithmsRepositoryPath;
    // A named work object: GCC 12 destroys a lambda temporary of a co_await expression twice.
    auto work = [repository] { return listConfigPaths(repository); };
    auto listed = co_await Concurrency::runOnWorker(std::move(work));
    if (!self || !listed) co_return;
    if (*listed != m_configPaths) {
        m_configPaths = std::move(*listed);
        emit configPathsChanged();
    }
    // A chosen path that is still listed stays. If the list is a.json and b.json and the choice
    // was c.json, it becomes a.json; an empty list clears the choice.
    if (std::find(m_configPaths.begin(), m_configPaths.end(), m_backtest.configPath) == m_configPaths.end()) {
        auto backtest = m_backtest;
        backtest.configPath = m_configPaths.empty() ? std::string() : m_configPaths.front();
        setBacktestConfiguration(backtest);
    }
    // Only an empty path gets the default, so a path that was chosen earlier survives a refresh.
    if (m_stockResearch.configPath.empty()) {
        auto stock = m_stockResearch;
        stock.configPath = joinPath(repository, "configs/stock_autoresearch/pilot.json");
        setStockResearchConfiguration(stock);
    }
}

// The records come newest first, so the first succeeded one of the kind is the latest. A failed
// fetch from the store gives the same null as having no such run.
std::optional<RunRef> AlgorithmRunCoordinator::latestRun(AlgorithmRunKind kind) {
    auto records = m_context->fetch(ObjectStore::FetchDescriptor<AlgorithmRunRecord>().sortedBy(
        &AlgorithmRunRecord::createdAt, ObjectStore::SortOrder::reverse));
    if (!records) return std::nullopt;
    for (const auto& record : *records) {
        if (runKindFromStored(record->runKindRaw) == kind && record->statusRaw == "succeeded") return record;
    }
    return std::nullopt;
}

QCoro::Task<> AlgorithmRunCoordinator::runDoctor() {
    LaunchInputs inputs;
    inputs.kind = AlgorithmRunKind::doctor;
    inputs.title = "Doctor";
    inputs.arguments = doctorArguments(m_settings.algorithmsRepositoryPath);
    co_await launchRun(std::move(inputs));
}

QCoro::Task<> AlgorithmRunCoordinator::startFetchCandles(FetchCandlesLaunchConfiguration configuration) {
    LaunchInputs inputs;
    inputs.kind = AlgorithmRunKind::fetchCandles;
    inputs.title = configuration.symbol + " Candles";
    inputs.symbol = configuration.symbol;
    inputs.startDate = configuration.startDate;
    inputs.endDate = configuration.endDate;
    inputs.configurationData = encodeConfiguration(configuration);
    inputs.arguments = fetchCandlesArguments(configuration, m_settings.algorithmsRepositoryPath);
    // launchRun() also collects these values in m_runSecrets, so whatever is put here is what
    // redactedText() looks for in the console, the logs and the command line.
    inputs.secretEnvironment = runEnvironment(configuration);
    co_await launchRun(std::move(inputs));
}

// Fills a blank candles path with the candles.csv of the latest succeeded fetch and returns a
// copy, leaving m_backtest as it was. Without such a fetch the path stays blank, which
// startBacktest() turns away.
BacktestLaunchConfiguration AlgorithmRunCoordinator::resolveCandlesPath() {
    auto resolved = m_backtest;
    if (trimmed(resolved.candlesPath).empty()) {
        if (const auto fetch = latestRun(AlgorithmRunKind::fetchCandles))
            resolved.candlesPath = joinPath((*fetch)->artifactDirectoryPath, "candles.csv");
    }
    return resolved;
}

QCoro::Task<> AlgorithmRunCoordinator::startBacktest(BacktestLaunchConfiguration configuration) {
    // Without candles the research script would test a price series of its
    // own making, and its results would read as the market's.
    if (trimmed(configuration.candlesPath).empty()) {
        setStatusMessage(QString::fromUtf8(backtestNeedsCandlesMessage.data(),
                                           static_cast<qsizetype>(backtestNeedsCandlesMessage.size())));
        co_return;
    }
    LaunchInputs inputs;
    inputs.kind = AlgorithmRunKind::backtest;
    inputs.title = backtestRunTitle(configuration);
    inputs.symbol = symbolFromCandlesPath(configuration.candlesPath);
    // Candles of a fetch made here: the run is of that fetch's symbol and dates.
    if (auto records = m_context->fetch<AlgorithmRunRecord>()) {
        // The first fetch whose folder holds this candles file decides. Its dates are taken as
        // they are, while its symbol replaces the one derived from the path only when the record
        // has one. Candles from elsewhere leave the run without dates.
        for (const auto& record : *records) {
            if (record->runKindRaw != "fetch-candles" ||
                !isCandlesFileOf(configuration.candlesPath, record->artifactDirectoryPath))
                continue;
            if (record->symbol) inputs.symbol = record->symbol;
            inputs.startDate = record->startDate;
            inputs.endDate = record->endDate;
            break;
        }
    }
    inputs.configurationData = encodeConfiguration(configuration);
    inputs.arguments = backtestArguments(configuration, m_settings.algorithmsRepositoryPath);
    co_await launchRun(std::move(inputs));
}

// Only builds a path, it creates nothing on disk. The random name keeps the outputs of separate
// runs apart under the artifact root.
std::string AlgorithmRunCoordinator::newArtifactFolder() const {
    return joinPath(m_settings.artifactRootPath, ObjectStore::Uuid::random().toString());
}

// Translates the settings and one launch into the process service's request. Secrets travel as
// environment entries rather than arguments, and the environment file and log stem are set only
// when there is one.
ResearchProcess::PythonProcessLaunchRequest AlgorithmRunCoordinator::processRequest(
    const std::vector<std::string>& arguments, const std::string& outputFolder,
    const std::map<std::string, std::string>& secrets, std::optional<std::string> logFileStem) const {
    ResearchProcess::PythonProcessLaunchRequest request;
    request.executablePath = QString::fromStdString(m_settings.pythonExecutablePath);
    for (const auto& argument : arguments) request.arguments << QString::fromStdString(argument);
    request.workingDirectory = QString::fromStdString(m_settings.defaultWorkingDirectoryPath);
    request.outputDirectory = QString::fromStdString(outputFolder);
    if (const auto file = m_settings.environmentFile()) request.environmentFile = QString::fromStdString(*file);
    for (const auto& [name, value] : secrets) request.secretEnvironment[QString::fromStdString(name)] = QString::fromStdString(value);
    if (logFileStem) request.logFileStem = QString::fromStdString(*logFileStem);
    return request;
}

void AlgorithmRunCoordinator::clearLiveLists() {
    m_activeEvents.clear();
    m_consoleEntries.clear();
    emit activeEventsChanged();
    emit consoleEntriesChanged();
}

// The ID changes before the running flag, so a slot on isRunningChanged already sees the right
// run. Each signal is sent only for a real change. A comparison is running with no ID, so the two
// values must not be taken for one another.
void AlgorithmRunCoordinator::setRunningState(bool running, std::optional<ObjectStore::Uuid> runID) {
    if (runID != m_activeRunID) {
        m_activeRunID = runID;
        emit activeRunIDChanged();
    }
    if (running != m_isRunning) {
        m_isRunning = running;
        emit isRunningChanged();
    }
}

std::string AlgorithmRunCoordinator::redactedText(std::string_view text) const { return redacted(text, m_runSecrets); }

// Carries a run from its record to its final status: find or insert the record, mark it queued,
// launch, save it as running, follow the logs to the exit and call finishRun(). A call while
// another operation is running changes nothing but the status message.
QCoro::Task<> AlgorithmRunCoordinator::launchRun(LaunchInputs inputs) {
    if (m_isRunning) {
        setStatusMessage(QStringLiteral("A run is already in progress."));
        co_return;
    }
    const bool stockResearch = inputs.kind == AlgorithmRunKind::stockResearch;
    const std::string folder = inputs.artifactFolder.value_or(newArtifactFolder());
    auto arguments = inputs.arguments;
    std::optional<RunRef> reused;
    // The later stages of a stock study write into the same folder, so its existing record is
    // taken up again instead of adding a second one for that folder. The other kinds get their
    // output arguments here; stock research already had its folder put into the arguments by
    // startStockResearchOperation().
    if (stockResearch) {
        if (auto records = m_context->fetch<AlgorithmRunRecord>()) {
            for (const auto& record : *records) {
                if (record->runKindRaw == "stock-autoresearch" && record->artifactDirectoryPath == folder) {
                    reused = record;
                    break;
                }
            }
        }
    } else {
        const auto output = outputArguments(folder, m_settings.artifactRootPath);
        arguments.insert(arguments.end(), output.begin(), output.end());
    }

    const auto now = m_clock.now();
    RunRef run = reused ? *reused : RunRef();
    if (!reused) {
        AlgorithmRunRecord record;
        record.id = ObjectStore::Uuid::random();
        record.createdAt = now;
        record.updatedAt = now;
        record.runKindRaw = std::string(Coding::toString(inputs.kind));
        record.symbol = inputs.symbol;
        record.startDate = inputs.startDate;
        record.endDate = inputs.endDate;
        record.workingDirectoryPath = m_settings.defaultWorkingDirectoryPath;
        record.artifactDirectoryPath = folder;
        run = m_context->insert(std::move(record));
    }
    {
        // These fields are set for new and reused records alike. A reused one still carries the
        // failure, progress and summary of the previous stage, which would otherwise show as those
        // of the run now starting.
        auto& record = run.edit();
        record.title = inputs.title;
        record.configurationData =
            inputs.configurationData ? std::optional(ObjectStore::Bytes(*inputs.configurationData)) : std::nullopt;
        record.statusRaw = "queued";
        record.failureMessage.reset();
        record.progressValue.reset();
        record.summaryData.reset();
    }

    // Must be filled before the launch, because the launch error, the command line and each
    // console line go through redactedText(), which reads this list.
    m_runSecrets.clear();
    for (const auto& [name, value] : inputs.secretEnvironment) m_runSecrets.push_back(value);
    m_cancelRequested = false;
    // The lists are emptied before the run becomes active, so a view that reacts to
    // activeRunIDChanged finds none of the previous operation's lines.
    clearLiveLists();
    setRunningState(true, run->id);
    setStatusMessage(QStringLiteral("Launching %1\u2026").arg(QString::fromStdString(inputs.title)));

    std::optional<std::string> stem;
    // Several stages share one study folder, so each gets a log name of its own and does not write
    // over the logs of the stage before. Other runs start in a new folder and need no stem.
    if (stockResearch) stem = "invocation-" + ObjectStore::Uuid::random().toString();
    auto launched = m_processService.launch(processRequest(arguments, folder, inputs.secretEnvironment, stem));
    // Nothing was started, so this path closes the record itself instead of going through
    // finishRun(). The secrets are cleared only after the error text has been redacted with them.
    if (!launched) {
        const auto description = redactedText(launched.error().toStdString());
        auto& record = run.edit();
        record.statusRaw = "failed";
        record.failureMessage = description;
        record.updatedAt = m_clock.now();
        (void)m_context->save();
        setStatusMessage(QStringLiteral("Run failed to launch: %1").arg(QString::fromStdString(description)));
        m_runSecrets.clear();
        setRunningState(false, std::nullopt);
        co_return;
    }

    QPointer<AlgorithmRunCoordinator> self(this);
    auto execution = *launched;
    // Kept as a member so that cancelCurrentRun() can reach the process; the local copy keeps the
    // execution alive for this coroutine even if the coordinator goes away.
    m_currentExecution = execution;
    {
        auto& record = run.edit();
        record.commandLine = redactedText(execution->commandLine().toStdString());
        record.stdoutLogPath = execution->stdoutPath().toStdString();
        record.stderrLogPath = execution->stderrPath().toStdString();
        record.statusRaw = "running";
        record.updatedAt = m_clock.now();
    }
    (void)m_context->save();

    // A QCoro task starts running when it is created, so the logs are followed while the next line
    // waits for the exit. Awaiting it afterwards makes sure the last lines were read before
    // finishRun(), which searches the events for an error and may rewrite the log files.
    auto polling = followRunLogs(execution, run);
    const int exitCode = co_await execution->waitForExit();
    co_await std::move(polling);
    if (!self) co_return;
    // Comes before the resets because it still needs m_runSecrets and m_cancelRequested. The
    // running state is dropped last, so a slot on isRunningChanged finds the record in its final
    // status.
    finishRun(run, exitCode);
    m_currentExecution.reset();
    m_runSecrets.clear();
    m_cancelRequested = false;
    setRunningState(false, std::nullopt);
}

// Reads both logs every 250 milliseconds until the process ends, then once more. The execution and
// the run are taken by value so that they outlive the waits. Without a run, as for a comparison,
// only the live lists are fed.
QCoro::Task<> AlgorithmRunCoordinator::followRunLogs(std::shared_ptr<ResearchProcess::Execution> execution,
                                                     std::optional<RunRef> run) {
    QPointer<AlgorithmRunCoordinator> self(this);
    const Clock::TimeSource& clock = m_clock;
    LogFollower out{LogFileFollower(execution->stdoutPath().toStdString()), ConsoleStream::event};
    LogFollower err{LogFileFollower(execution->stderrPath().toStdString()), ConsoleStream::stderrStream};
    while (execution->isRunning()) {
        pollRunLog(out, run, false);
        pollRunLog(err, run, false);
        co_await Concurrency::sleep(clock, std::chrono::milliseconds(250));
        if (!self) co_return;
    }
    // Collects what was written after the last poll in the loop: a process that ends 100
    // milliseconds after a poll has its final lines read here, and one that ended before the first
    // poll is read only here.
    pollRunLog(out, run, true);
    pollRunLog(err, run, true);
}

// Takes over the new lines of one log, trims the lists and then signals once for the whole batch
// rather than once per line.
void AlgorithmRunCoordinator::pollRunLog(LogFollower& follower, const std::optional<RunRef>& run, bool last) {
    const auto lines = follower.file.poll(last);
    if (lines.empty()) return;
    for (const auto& line : lines) takeLine(line, follower.stream, run);
    // With 10 entries too many, the 10 oldest go. Both streams count towards this limit, and from
    // then on the list stays at it, which is how AlgorithmRunConsole::refresh() knows that a plain
    // append is no longer enough.
    if (m_consoleEntries.size() > consoleEntryLimit)
        m_consoleEntries.erase(m_consoleEntries.begin(),
                               m_consoleEntries.end() - static_cast<std::ptrdiff_t>(consoleEntryLimit));
    if (m_activeEvents.size() > activeEventLimit)
        m_activeEvents.erase(m_activeEvents.begin(), m_activeEvents.end() - static_cast<std::ptrdiff_t>(activeEventLimit));
    emit consoleEntriesChanged();
    if (follower.stream == ConsoleStream::event) emit activeEventsChanged();
}

// Redacts the line before it is kept or parsed, so the console, the events and the status message
// are all made from the redacted text. Lines of standard error become console entries only; those
// of standard output are also read as events.
void AlgorithmRunCoordinator::takeLine(const std::string& rawLine, ConsoleStream stream, const std::optional<RunRef>& run) {
    const auto line = redactedText(rawLine);
    const auto now = m_clock.now();
    m_consoleEntries.push_back({ObjectStore::Uuid::random(), now, stream, line});
    if (stream != ConsoleStream::event) return;
    auto event = eventFromConsoleLine(line, ObjectStore::Uuid::random(), now);
    // The record follows the newest event. The edit is not saved here; finishRun() saves the
    // record when the process has ended.
    if (run) run->edit().progressValue = event.progress;
    // The message has to be read before the event is moved into the list below.
    if (event.kind == AlgorithmEventKind::phase || event.kind == AlgorithmEventKind::error)
        setStatusMessage(QString::fromStdString(event.message));
    m_activeEvents.push_back(std::move(event));
}

// The process writes its log files itself, so what it printed is in them unredacted. This rewrites
// a file only when redaction changes it, and it depends on m_runSecrets still being filled. A log
// that cannot be read is passed over.
void AlgorithmRunCoordinator::redactRunLogs(const RunRef& run) {
    if (m_runSecrets.empty()) return;
    for (const auto& path : {run->stdoutLogPath, run->stderrLogPath}) {
        if (!path) continue;
        const auto text = readBytes(*path);
        if (!text) continue;
        const auto clean = redactedText(*text);
        if (clean == *text) continue;
        QFile file(QString::fromStdString(*path));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(clean.data(), static_cast<qint64>(clean.size()));
    }
}

// Decides the final status, takes in the outputs and saves. A stock study has its outputs read
// whatever the exit code, as completed attempts stay usable after a cancelled or failed stage;
// other runs are read only when they succeeded.
void AlgorithmRunCoordinator::finishRun(const RunRef& run, int exitCode) {
    {
        auto& record = run.edit();
        record.exitCode = exitCode;
        record.updatedAt = m_clock.now();
    }
    // Has to come before the logs are used: the failure message and the copy kept as events.jsonl
    // are both taken from these files.
    redactRunLogs(run);
    const auto stderrText = std::string(trimmed(readTextFile(run->stderrLogPath)));
    const QString title = QString::fromStdString(run->title);

    if (runKindFromStored(run->runKindRaw) == AlgorithmRunKind::stockResearch) {
        ingestRunOutputs(run);
        const auto report = joinPath(run->artifactDirectoryPath, "report.md");
        if (fileExists(report)) run.edit().reportMarkdownPath = report;
        const auto summary = decodedRunSummary(*run);
        const std::string verdict = (summary ? verdictOf(*summary) : std::nullopt).value_or("No research verdict");
        AlgorithmRunStatus status = AlgorithmRunStatus::failed;
        // A cancel request outranks the exit code, since a terminated process usually ends with a
        // non-zero one. Exit code 0 with the verdict "CANCELLED" also counts as cancelled, while
        // exit code 1 without a request is a failure.
        if (m_cancelRequested || (exitCode == 0 && verdict == "CANCELLED")) status = AlgorithmRunStatus::cancelled;
        else if (exitCode == 0) status = AlgorithmRunStatus::succeeded;
        run.edit().statusRaw = std::string(Coding::toString(status));
        if (status == AlgorithmRunStatus::cancelled) {
            run.edit().failureMessage = "Cancelled. The study's completed attempts and budget remain available for resume.";
        } else if (status == AlgorithmRunStatus::failed) {
            // The reason is looked for in order: the text on standard error, then the newest error
            // event, found by walking the list backwards, then a fixed sentence, so a failed study
            // is never left without one.
            std::string failure = stderrText;
            if (failure.empty()) {
                for (auto event = m_activeEvents.rbegin(); event != m_activeEvents.rend(); ++event) {
                    if (event->kind == AlgorithmEventKind::error) {
                        failure = event->message;
                        break;
                    }
                }
            }
            if (failure.empty()) failure = "The operation did not complete. Inspect its evidence and console before continuing.";
            run.edit().failureMessage = redactedText(failure);
        }
        setStatusMessage(QString::fromStdString(capitalized(Coding::toString(status)) + " \u00B7 " + verdict +
                                                ". Process status does not establish an edge."));
        (void)m_context->save();
        return;
    }

    if (run->stdoutLogPath && fileExists(*run->stdoutLogPath)) {
        const auto events = QString::fromStdString(joinPath(run->artifactDirectoryPath, "events.jsonl"));
        // Keeps the events under a fixed name unless the script wrote that file itself. It is made
        // before ingestRunOutputs(), so it is in the folder when registerArtifacts() looks through
        // it.
        if (!QFileInfo::exists(events)) QFile::copy(QString::fromStdString(*run->stdoutLogPath), events);
    }
    QString message;
    // Tested before the exit code, because a process ended by cancelling would otherwise be
    // recorded as failed.
    if (m_cancelRequested) {
        run.edit().statusRaw = "cancelled";
        run.edit().failureMessage = "Run was cancelled.";
        message = title + QStringLiteral(" was cancelled.");
    } else if (exitCode != 0) {
        run.edit().statusRaw = "failed";
        run.edit().failureMessage = redactedText(stderrText);
        message = title + QStringLiteral(" failed.");
    } else {
        run.edit().statusRaw = "succeeded";
        // The order matters: writeRunReport() reads the summary that this call stores on the
        // record, and without one it writes no report.
        ingestRunOutputs(run);
        writeRunReport(run);
        message = title + QStringLiteral(" completed successfully.");
    }
    setStatusMessage(message);
    (void)m_context->save();
}

// A report that cannot be written leaves its reason in failureMessage but does not change the
// status, so a run may be succeeded and carry a message.
void AlgorithmRunCoordinator::writeRunReport(const RunRef& run) {
    const auto summary = decodedRunSummary(*run);
    if (!summary) return;
    const auto written = m_reportService.generateRunReport(*run, summary, QString::fromStdString(run->artifactDirectoryPath));
    if (!written) {
        run.edit().failureMessage = "Report generation failed: " + written.error().toStdString();
        return;
    }
    auto& record = run.edit();
    record.reportMarkdownPath = written->markdownPath.toStdString();
    record.reportPDFPath = written->pdfPath.toStdString();
}

// Reads what the process left in its folder. The summary's bytes are stored even when they do not
// decode; the symbol and the metrics are taken only from a decoded one. Missing files are passed
// over, and the artifacts are registered in any case.
void AlgorithmRunCoordinator::ingestRunOutputs(const RunRef& run) {
    const auto folder = run->artifactDirectoryPath;
    const auto kind = runKindFromStored(run->runKindRaw);
    if (const auto bytes = readBytes(joinPath(folder, "summary.json"))) {
        run.edit().summaryData = ObjectStore::Bytes(*bytes);
        if (const auto summary = decodeRunSummary(*bytes)) {
            // A stock run is launched without a symbol, so this is where its record gets one.
            if (kind == AlgorithmRunKind::stockResearch) run.edit().symbol = summary->symbol;
            captureMetricSnapshots(summary->numericMetrics, run);
        }
    }
    if (kind == AlgorithmRunKind::doctor) {
        if (const auto manifest = readBytes(joinPath(folder, "run.json"))) {
            // A manifest that does not give a report leaves the previous doctor report in place.
            if (auto report = doctorReportFromRunManifest(*manifest)) {
                m_doctorReport = std::move(report);
                emit doctorReportChanged();
            }
        }
    }
    registerArtifacts(run);
}

void AlgorithmRunCoordinator::captureMetricSnapshots(const std::vector<AlgorithmMetricValue>& metrics, const RunRef& run) {
    const auto runID = run->id;
    // A stock study reuses its record across stages and openings, so the earlier metrics are
    // removed first or they would pile up under the same run ID. The other kinds get a new record
    // for each run and have none to remove.
    if (runKindFromStored(run->runKindRaw) == AlgorithmRunKind::stockResearch)
        (void)m_context->removeAll(ObjectStore::key(&AlgorithmRunMetricSnapshot::runID) == runID);
    const auto now = m_clock.now();
    std::int64_t order = 0;
    for (const auto& metric : metrics) {
        AlgorithmRunMetricSnapshot snapshot;
        snapshot.id = ObjectStore::Uuid::random();
        snapshot.runID = runID;
        snapshot.capturedAt = now;
        snapshot.key = metric.name;
        snapshot.label = metric.name;
        snapshot.value = metric.value;
        snapshot.unit = metric.detail;
        // Keeps the order of the summary: three metrics get 0, 1 and 2.
        snapshot.sortOrder = order++;
        m_context->insert(std::move(snapshot));
    }
}

// Can be called again for the same run without adding rows twice: files are matched by relative
// path, a known one only has its size brought up to date, and a new one gets a row. A file that is
// not there is skipped, and a row it already has is left alone.
void AlgorithmRunCoordinator::registerArtifacts(const RunRef& run) {
    const auto runID = run->id;
    std::vector<ObjectStore::Ref<AlgorithmArtifactRecord>> existing;
    if (auto records = m_context->fetch(ObjectStore::FetchDescriptor<AlgorithmArtifactRecord>().where(
            ObjectStore::key(&AlgorithmArtifactRecord::runID) == runID)))
        existing = std::move(*records);
    for (const auto& kind : allArtifactKinds()) {
        const QFileInfo file(QString::fromStdString(joinPath(run->artifactDirectoryPath, kind.fileName)));
        if (!file.exists()) continue;
        const std::int64_t size = file.size();
        const auto known = std::find_if(existing.begin(), existing.end(), [&](const auto& row) {
            return row->relativePath == kind.fileName;
        });
        if (known != existing.end()) {
            if ((*known)->sizeBytes != size) known->edit().sizeBytes = size;
            continue;
        }
        AlgorithmArtifactRecord record;
        record.id = ObjectStore::Uuid::random();
        record.runID = runID;
        record.createdAt = m_clock.now();
        record.artifactKindRaw = std::string(kind.rawValue);
        record.displayName = std::string(kind.displayName);
        record.relativePath = std::string(kind.fileName);
        record.sizeBytes = size;
        // Added to the list as well, so a file name that appears under two kinds still gets one
        // row.
        existing.push_back(m_context->insert(std::move(record)));
    }
}

// Turns a second start away before m_runTask is touched, so the task of the operation in progress
// is left alone. launchRun() and startComparison() test again, as they can also be reached without
// this method.
void AlgorithmRunCoordinator::startInBackground(std::function<QCoro::Task<>()> work) {
    if (m_isRunning) {
        setStatusMessage(QStringLiteral("A run is already in progress."));
        return;
    }
    // The cancellation token is not used; a run is stopped through cancelCurrentRun(), which ends
    // the process and lets the coroutine finish its bookkeeping.
    m_runTask.start([work = std::move(work)](Concurrency::CancellationToken) -> QCoro::Task<> { co_await work(); });
}

void AlgorithmRunCoordinator::runDoctorInBackground() {
    // The work holds a QPointer instead of the bare object, so it does nothing if the coordinator
    // is gone when it starts.
    QPointer<AlgorithmRunCoordinator> self(this);
    startInBackground([self]() -> QCoro::Task<> {
        if (self) co_await self->runDoctor();
    });
}

void AlgorithmRunCoordinator::startFetchCandlesInBackground(FetchCandlesLaunchConfiguration configuration) {
    QPointer<AlgorithmRunCoordinator> self(this);
    startInBackground([self, configuration]() -> QCoro::Task<> {
        if (self) co_await self->startFetchCandles(configuration);
    });
}

void AlgorithmRunCoordinator::startBacktestInBackground(BacktestLaunchConfiguration configuration) {
    QPointer<AlgorithmRunCoordinator> self(this);
    startInBackground([self, configuration]() -> QCoro::Task<> {
        if (self) co_await self->startBacktest(configuration);
    });
}

// Only asks the process to end; launchRun() or startComparison() resumes on its exit and closes
// the record. The flag is set before terminate() so that it is there when they resume. If the
// process has already ended, the flag stays false and a finished run is not labelled cancelled.
void AlgorithmRunCoordinator::cancelCurrentRun() {
    if (!m_currentExecution || !m_currentExecution->isRunning()) return;
    m_cancelRequested = true;
    m_currentExecution->terminate();
}

void AlgorithmRunCoordinator::startStockResearch() {
    // A copy, so edits made to the form after the start do not reach the run.
    const auto configuration = m_stockResearch;
    if (const auto message = configuration.validationMessage()) {
        setStatusMessage(QString::fromStdString(*message));
        return;
    }
    // A stage that continues a study writes into that study's folder, which leads launchRun() to
    // its existing record. Any other stage gets a new folder and with it a new record.
    const std::string folder =
        needsExistingStudy(configuration.stage) ? configuration.existingStudyPath : newArtifactFolder();
    QPointer<AlgorithmRunCoordinator> self(this);
    startInBackground([self, configuration, folder]() -> QCoro::Task<> {
        if (self) co_await self->startStockResearchOperation(configuration, folder);
    });
}

QCoro::Task<> AlgorithmRunCoordinator::startStockResearchOperation(StockResearchLaunchConfiguration configuration,
                                                                  std::string outputFolder) {
    LaunchInputs inputs;
    inputs.kind = AlgorithmRunKind::stockResearch;
    inputs.title = "Stock AutoResearch \u00B7 " + std::string(stageTitle(configuration.stage));
    inputs.configurationData = encodeConfiguration(configuration);
    // The folder is given to the script here and to launchRun() below, and the two must be the
    // same: launchRun() adds no output arguments for this kind and looks for the results in
    // artifactFolder.
    inputs.arguments = configuration.arguments(m_settings.algorithmsRepositoryPath, outputFolder);
    inputs.artifactFolder = outputFolder;
    co_await launchRun(std::move(inputs));
}

// Only prepares the launch configuration, it starts nothing. The config path comes from the run's
// stored configuration and is empty when that is absent or does not decode.
void AlgorithmRunCoordinator::continueStockResearch(const RunRef& run, StockResearchStage stage) {
    std::optional<StockResearchLaunchConfiguration> previous;
    if (run->configurationData) previous = decodeStockResearchConfiguration(run->configurationData->view());
    setStockResearchConfiguration({stage, previous ? previous->configPath : std::string(), run->artifactDirectoryPath});
}

// Brings a study folder into the store without running anything and returns the ID of its record,
// or null with a status message when it was refused or failed. The files are loaded on a worker;
// all store access happens after that, back in this object.
QCoro::Task<std::optional<ObjectStore::Uuid>> AlgorithmRunCoordinator::openSavedStudy(QString folder) {
    if (m_isRunning) {
        setStatusMessage(QStringLiteral("Wait for the current operation before opening another study."));
        co_return std::nullopt;
    }
    QPointer<AlgorithmRunCoordinator> self(this);
    const auto path = folder.toStdString();
    auto work = [path] { return StockResearchStudyImport::load(path); };
    auto loaded = co_await Concurrency::runOnWorker(std::move(work));
    if (!self || !loaded) co_return std::nullopt;
    if (!*loaded) {
        setStatusMessage(QStringLiteral("Could not open study: %1").arg(QString::fromStdString(loaded->error())));
        co_return std::nullopt;
    }
    // Tested a second time because a run may have started while the worker was loading. Nothing
    // waits from here to the end, so none can start in between, and the rollback in failed()
    // cannot discard a running operation's unsaved edits.
    if (m_isRunning) {
        setStatusMessage(QStringLiteral(
            "A research operation started while the study was loading. Open the saved study after it finishes."));
        co_return std::nullopt;
    }
    // The outer value is the worker's result, the inner one the study that load() returned; both
    // were tested above.
    const auto& study = **loaded;
    const auto failed = [&](const std::string& description) {
        // Nothing of a failed opening may be saved later by another operation.
        m_context->rollback();
        setStatusMessage(QStringLiteral("Could not open study: %1").arg(QString::fromStdString(description)));
    };
    auto records = m_context->fetch<AlgorithmRunRecord>();
    if (!records) {
        failed(records.error().description);
        co_return std::nullopt;
    }
    std::optional<RunRef> found;
    for (const auto& record : *records) {
        // The stored path is resolved before comparing, so that a folder recorded under another
        // form of its path is still recognised and does not get a second record.
        if (record->runKindRaw == "stock-autoresearch" && resolvedFolderPath(record->artifactDirectoryPath) == study.directory) {
            found = record;
            break;
        }
    }
    const auto now = m_clock.now();
    if (!found) {
        AlgorithmRunRecord record;
        record.id = ObjectStore::Uuid::random();
        record.createdAt = now;
        record.updatedAt = now;
        record.title = study.manifest.title;
        record.runKindRaw = "stock-autoresearch";
        // Stands only for a moment: the block below writes the manifest's status over it, for new
        // and found records alike.
        record.statusRaw = "queued";
        record.artifactDirectoryPath = study.directory;
        found = m_context->insert(std::move(record));
    }
    const auto& run = *found;
    {
        auto& record = run.edit();
        record.title = study.manifest.title;
        record.statusRaw = std::string(Coding::toString(study.manifest.status));
        record.failureMessage.reset();
        record.symbol = study.summary.symbol;
        record.summaryData = ObjectStore::Bytes(study.summaryData);
        record.updatedAt = now;
        const auto report = joinPath(study.directory, "report.md");
        // Cleared when the file is not there, so a found record does not keep pointing to an
        // earlier report.
        record.reportMarkdownPath = fileExists(report) ? std::optional(report) : std::nullopt;
    }
    captureMetricSnapshots(study.summary.numericMetrics, run);
    registerArtifacts(run);
    // The new or changed record, its metrics and its artifacts are saved together. If that fails,
    // failed() rolls all of them back, and the pane is not switched.
    if (auto saved = m_context->save(); !saved) {
        failed(saved.error().description);
        co_return std::nullopt;
    }
    setSelectedPane(StudioPane::runs);
    setStatusMessage(QStringLiteral("Opened saved study \u00B7 %1. No research operation was run.")
                         .arg(QString::fromStdString(study.research.verdict)));
    co_return run->id;
}

void AlgorithmRunCoordinator::compareRuns(const RunRef& baseline, const RunRef& candidate) {
    QPointer<AlgorithmRunCoordinator> self(this);
    startInBackground([self, baseline, candidate]() -> QCoro::Task<> {
        if (self) co_await self->startComparison(baseline, candidate);
    });
}

// Follows the same course as launchRun() with a comparison record instead of a run. That record
// has no status field set here, so success is shown by the record staying in the store and failure
// by its removal.
QCoro::Task<> AlgorithmRunCoordinator::startComparison(RunRef baseline, RunRef candidate) {
    if (m_isRunning) {
        setStatusMessage(QStringLiteral("A run is already in progress."));
        co_return;
    }
    const std::string folder = newArtifactFolder();
    const auto now = m_clock.now();
    AlgorithmComparisonRecord record;
    record.id = ObjectStore::Uuid::random();
    record.createdAt = now;
    record.updatedAt = now;
    record.title = "Compare " + baseline->title + " vs " + candidate->title;
    record.baselineRunID = baseline->id;
    record.candidateRunID = candidate->id;
    record.artifactDirectoryPath = folder;
    ComparisonRef comparison = m_context->insert(std::move(record));

    m_cancelRequested = false;
    m_runSecrets.clear();
    clearLiveLists();
    // No run is active during a comparison, so open run consoles keep showing their stored log
    // lines instead of the comparison's output.
    setRunningState(true, std::nullopt);
    setStatusMessage(QStringLiteral("Comparing runs\u2026"));

    // A comparison that does not complete leaves no record behind.
    const auto abandon = [&](const QString& message) {
        m_context->remove(comparison);
        setStatusMessage(message);
        m_currentExecution.reset();
        setRunningState(false, std::nullopt);
    };
    const auto arguments = comparisonArguments({m_settings.algorithmsRepositoryPath, baseline->artifactDirectoryPath,
                                                baseline->id.toString(), candidate->artifactDirectoryPath,
                                                candidate->id.toString(), folder, m_settings.artifactRootPath});
    auto launched = m_processService.launch(processRequest(arguments, folder, {}, std::nullopt));
    if (!launched) {
        abandon(QStringLiteral("Comparison failed: %1").arg(launched.error()));
        co_return;
    }
    QPointer<AlgorithmRunCoordinator> self(this);
    auto execution = *launched;
    m_currentExecution = execution;
    auto polling = followRunLogs(execution, std::nullopt);
    const int exitCode = co_await execution->waitForExit();
    co_await std::move(polling);
    if (!self) co_return;

    // A non-zero exit code, a missing comparison.json and one that does not decode all end in a
    // null summary and the same message. Past this test both bytes and summary are present, which
    // the dereferences below rely on.
    const auto bytes = exitCode == 0 ? readBytes(joinPath(folder, "comparison.json")) : std::nullopt;
    const auto summary = bytes ? decodeComparisonSummary(*bytes) : std::nullopt;
    if (!summary) {
        abandon(QStringLiteral("Comparison failed."));
        co_return;
    }
    {
        auto& edited = comparison.edit();
        edited.comparisonData = ObjectStore::Bytes(*bytes);
        edited.updatedAt = m_clock.now();
    }
    const auto written = m_reportService.generateComparisonReport(*comparison, *summary, QString::fromStdString(folder),
                                                                  {&*baseline, &*candidate});
    // The report is part of a complete comparison, so the record is removed when it cannot be
    // written. A run, by contrast, stays succeeded when writeRunReport() fails.
    if (!written) {
        abandon(QStringLiteral("Comparison failed: %1").arg(written.error()));
        co_return;
    }
    {
        auto& edited = comparison.edit();
        edited.reportMarkdownPath = written->markdownPath.toStdString();
        edited.reportPDFPath = written->pdfPath.toStdString();
    }
    (void)m_context->save();
    setStatusMessage(QStringLiteral("Comparison complete."));
    m_currentExecution.reset();
    setRunningState(false, std::nullopt);
}

// Writes the report again from the stored summary, without running anything. A run without a
// readable summary is left alone with no message, and a failed attempt keeps the earlier report
// paths.
void AlgorithmRunCoordinator::regenerateReport(const RunRef& run) {
    if (runKindFromStored(run->runKindRaw) == AlgorithmRunKind::stockResearch) {
        setStatusMessage(QStringLiteral("The stock research report is produced by its frozen evaluator."));
        return;
    }
    const auto summary = decodedRunSummary(*run);
    if (!summary) return;
    const auto written = m_reportService.generateRunReport(*run, summary, QString::fromStdString(run->artifactDirectoryPath));
    if (!written) {
        setStatusMessage(QStringLiteral("Report generation failed: %1").arg(written.error()));
        return;
    }
    {
        auto& record = run.edit();
        record.reportMarkdownPath = written->markdownPath.toStdString();
        record.reportPDFPath = written->pdfPath.toStdString();
        // The report paths may come out the same as before; the new time is what makes
        // runArtifactsKey() differ, so that holders of the old key can tell that the files
        // changed.
        record.updatedAt = m_clock.now();
    }
    registerArtifacts(run);
    (void)m_context->save();
    setStatusMessage(QStringLiteral("Report regenerated for %1.").arg(QString::fromStdString(run->title)));
}

// Goes over the stored runs and masks what redaction finds in their command lines and fetch
// configurations. Records are edited only when the result differs, so when nothing differs there
// is no save.
void AlgorithmRunCoordinator::saveRedactedRunRecords() {
    auto records = m_context->fetch<AlgorithmRunRecord>();
    if (!records) return;
    bool changed = false;
    for (const auto& record : *records) {
        const auto command = redacted(record->commandLine);
        if (command != record->commandLine) {
            record.edit().commandLine = command;
            changed = true;
        }
        // A kind that is not recognised is treated like a candle fetch and tried with the same
        // decoder; if that fails, the stored bytes stay as they are.
        const bool fetchLike = record->runKindRaw == "fetch-candles" ||
                               !Coding::fromString<AlgorithmRunKind>(record->runKindRaw).has_value();
        if (fetchLike && record->configurationData) {
            const auto decoded = decodeFetchCandlesConfiguration(record->configurationData->view());
            // Decoding and encoding again leaves only what encodeConfiguration() writes. The
            // comparison with the stored text avoids edits to configurations already in that form.
            const auto encoded = decoded ? encodeConfiguration(*decoded) : std::nullopt;
            if (encoded && *encoded != record->configurationData->string()) {
                record.edit().configurationData = ObjectStore::Bytes(*encoded);
                changed = true;
            }
        }
    }
    if (!changed) return;
    if (auto saved = m_context->save(); !saved)
        qInfo().noquote() << "[AlgorithmStudio] Could not save redacted run records:"
                          << QString::fromStdString(saved.error().description);
}

// Creates a separate context on the main store for the coordinator, which matters because
// openSavedStudy() rolls back the whole context when it fails.
std::shared_ptr<AlgorithmRunCoordinator> makeAlgorithmRunCoordinator(const ObjectStore::Container& mainStore) {
    return std::make_shared<AlgorithmRunCoordinator>(std::make_shared<ObjectStore::Context>(mainStore),
                                                     loadWorkspaceSettings(), Clock::SystemClock::shared());
}

// Gathers the fields that tell whether artifacts loaded for a run are still current. Code that
// changes a run's files without changing its status or paths has to set updatedAt, or the key
// stays equal.
RunArtifactsKey runArtifactsKey(const AlgorithmRunRecord& run) {
    return {run.id, run.updatedAt, run.statusRaw, run.artifactDirectoryPath, run.stdoutLogPath, run.stderrLogPath,
            run.reportMarkdownPath};
}

} // namespace Corvak

#include "moc_AlgorithmRunCoordinator.cpp"
