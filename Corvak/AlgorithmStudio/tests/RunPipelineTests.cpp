// The run pipeline end to end against the fixture research checkout: launch,
// following, completion by exit code, outputs, reports, comparisons,
// regeneration, stock-research stages and the saved-study import.
#include "AlgorithmStudioFixture.h"

#include "AlgorithmStudioKit/RunArguments.h"
#include "AlgorithmStudioKit/StockResearchSnapshot.h"
#include "Corvak/Persistence/AlgorithmArtifactRecord.h"
#include "Corvak/Persistence/AlgorithmRunMetricSnapshot.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioTest;
using namespace AlgorithmStudioKit;
using Corvak::RunRef;

// Drives a run coordinator through real script launches and checks what each one leaves behind:
// the run record, the log and artifact files, the status message and the in-memory event lists.
// Each test builds its own fixture, sets switches that change the script's behaviour before
// launching, and then either waits on the launch task or polls until a state is reached.
// Assertions on records read the coordinator's context, while those made through the saved view
// show that the data was stored as well. The helpers above the tests build a repeatable fetch
// configuration and read files and artifact rows back; an unopenable file reads as empty text.
std::string readFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The fixed instant is 2025-03-04 00:00 UTC, so the default dates don't move with the day the
// tests run. The first test relies on this: it expects a start of 2025-02-10 and an end of
// 2025-03-03, 21 days apart.
FetchCandlesLaunchConfiguration fetchOf(const std::string& symbol, const std::string& token = "") {
    auto configuration = FetchCandlesLaunchConfiguration::defaults(Clock::fromEpochMilliseconds(1'741'046'400'000));
    configuration.symbol = symbol;
    configuration.frequency = 5;
    configuration.warmupDays = 1;
    configuration.refreshToken = token;
    return configuration;
}

// Returns the relative path of each artifact row stored for one run, duplicates included, so a
// caller can count a name as well as look for it. No sort is requested, so callers must not depend
// on positions.
std::vector<std::string> artifactNames(ObjectStore::Context& context, const ObjectStore::Uuid& runID) {
    std::vector<std::string> names;
    auto rows = context.fetch(ObjectStore::FetchDescriptor<Corvak::AlgorithmArtifactRecord>().where(
        ObjectStore::key(&Corvak::AlgorithmArtifactRecord::runID) == runID));
    for (const auto& row : *rows) names.push_back(row->relativePath);
    return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Follows one successful fetch through its stored and displayed results. The token has to reach
// the script yet stay out of the command line and the stored configuration, so both its presence
// and its absence are checked.
TEST(RunPipelineTests, CandleFetchRunsEndToEndWithItsTokenOnlyInTheEnvironment) {
    StudioFixture fixture;
    auto& coordinator = fixture.coordinator();
    // waitFor runs an event loop until the task finishes, so the coordinator's timers and signals
    // keep working and the assertions below see the final state.
    QCoro::waitFor(coordinator.startFetchCandles(fetchOf("SPY", "rt-secret-123")));

    const auto run = fixture.onlyRun();
    EXPECT_EQ(run->statusRaw, "succeeded");
    EXPECT_EQ(run->exitCode, 0);
    EXPECT_EQ(run->title, "SPY Candles");
    EXPECT_EQ(coordinator.statusMessage(), QStringLiteral("SPY Candles completed successfully."));
    EXPECT_FALSE(coordinator.isRunning());
    EXPECT_FALSE(coordinator.activeRunID());
    EXPECT_EQ(run->commandLine.find("rt-secret-123"), std::string::npos);
    EXPECT_NE(run->commandLine.find("--start 2025-02-10 --end 2025-03-03"), std::string::npos) << run->commandLine;
    // Searching for the shorter "rt-secret" also catches a token that was cut off rather than
    // removed.
    EXPECT_EQ(run->configurationData->string().find("rt-secret"), std::string::npos);

    // Every standard-output line became an event; the script saw the token.
    ASSERT_FALSE(coordinator.activeEvents().empty());
    EXPECT_EQ(coordinator.activeEvents().front().kind, AlgorithmEventKind::phase);
    // The script itself reports the token in an event. Without this check the test would also pass
    // if the token had simply been dropped on the way.
    const auto sawToken = std::any_of(coordinator.activeEvents().begin(), coordinator.activeEvents().end(),
                                      [](const AlgorithmEvent& event) { return event.message == "Refresh token provided"; });
    EXPECT_TRUE(sawToken);
    // One console entry per event holds only for a run that stays below both list limits;
    // ConsoleAndEventListsStayBounded covers a run that goes past them.
    EXPECT_EQ(coordinator.consoleEntries().size(), coordinator.activeEvents().size());
    EXPECT_FALSE(run->progressValue) << "the last event carried no progress";

    // Outputs: summary, metric snapshots in summary order, artifacts, events copy, reports.
    ASSERT_TRUE(run->summaryData);
    auto snapshots = fixture.context().fetch(ObjectStore::FetchDescriptor<Corvak::AlgorithmRunMetricSnapshot>().sortedBy(
        &Corvak::AlgorithmRunMetricSnapshot::sortOrder));
    ASSERT_EQ(snapshots->size(), 2u);
    EXPECT_EQ((*snapshots)[0]->key, "bars");
    EXPECT_EQ((*snapshots)[1]->unit, "days");
    const auto names = artifactNames(fixture.context(), run->id);
    for (const char* name : {"run.json", "events.jsonl", "stdout.log", "stderr.log", "candles.csv", "summary.json"})
        EXPECT_TRUE(contains(names, name)) << name;
    // The copy in the run folder must match the captured standard output byte for byte, so the
    // stored events can be read again without the separate log.
    EXPECT_EQ(readFile(run->artifactDirectoryPath + "/events.jsonl"), readFile(*run->stdoutLogPath));
    ASSERT_TRUE(run->reportMarkdownPath && run->reportPDFPath);
    const auto markdown = readFile(*run->reportMarkdownPath);
    // rfind with position 0 can match only at the very start, so this is a prefix test: the title,
    // status and run kind must open the report in this order.
    EXPECT_EQ(markdown.rfind("# SPY Candles\n\n- Status: Succeeded\n- Run Kind: Fetch Candles\n", 0), 0u);
    EXPECT_NE(markdown.find("- Bars: "), std::string::npos) << markdown;
    EXPECT_EQ(readFile(*run->reportPDFPath).rfind("%PDF", 0), 0u);

    // The run's folder loads for display.
    const auto snapshot = RunArtifactsSnapshot::load(Corvak::runArtifactsKey(*run));
    EXPECT_FALSE(snapshot.candles.empty());
    EXPECT_EQ(snapshot.events.size(), coordinator.activeEvents().size());
    EXPECT_EQ(snapshot.stdoutLines.size(), coordinator.activeEvents().size());
    EXPECT_EQ(snapshot.reportMarkdown, markdown);
    EXPECT_FALSE(snapshot.dailyRanges().empty());

    // Saved, not only held in the coordinator's context.
    auto saved = fixture.savedView()->fetch<Corvak::AlgorithmRunRecord>();
    ASSERT_EQ(saved->size(), 1u);
    EXPECT_EQ(saved->front()->statusRaw, "succeeded");
}

// Makes the script print its token and exit with code 2, then looks for the token in the places a
// failure text reaches: the record, the standard error log and the console.
TEST(RunPipelineTests, FailuresAreRedactedBeforeTheyAreStoredOrShown) {
    StudioFixture fixture;
    fixture.setSwitches({{"FIXTURE_LEAK_TOKEN", "1"}, {"FIXTURE_EXIT_CODE", "2"}});
    auto& coordinator = fixture.coordinator();
    QCoro::waitFor(coordinator.startFetchCandles(fetchOf("QQQ", "rt-secret-123")));

    const auto run = fixture.onlyRun();
    EXPECT_EQ(run->statusRaw, "failed");
    EXPECT_EQ(run->exitCode, 2);
    // The exact text shows that only the token is replaced; the words around it stay, so the user
    // can still tell why the run failed.
    EXPECT_EQ(run->failureMessage, "token rejected: [redacted]");
    EXPECT_EQ(readFile(*run->stderrLogPath).find("rt-secret"), std::string::npos);
    for (const auto& entry : coordinator.consoleEntries()) EXPECT_EQ(entry.text.find("rt-secret"), std::string::npos);
    EXPECT_EQ(coordinator.statusMessage(), QStringLiteral("QQQ Candles failed."));
    EXPECT_FALSE(run->summaryData) << "a failed run's outputs are not ingested";
    EXPECT_TRUE(artifactNames(fixture.context(), run->id).empty());
}

// Exit code 15 equals the number of SIGTERM, so a script that returns it could be mistaken for one
// that was terminated. The status must follow from whether the app asked for the cancellation, not
// from the number.
TEST(RunPipelineTests, OnlyTheAppCancelsARunAScriptExitingFifteenHasFailed) {
    StudioFixture fixture;
    auto& coordinator = fixture.coordinator();
    fixture.setSwitches({{"FIXTURE_EXIT_CODE", "15"}});
    QCoro::waitFor(coordinator.runDoctor());
    EXPECT_EQ(fixture.onlyRun()->statusRaw, "failed");
    EXPECT_EQ(fixture.onlyRun()->failureMessage, "") << "empty standard error gives an empty failure text";

    fixture.setSwitches({{"FIXTURE_SLEEP_SECONDS", "30"}});
    // Launched in the background because waiting on the task would hold the test until the
    // script's 30 second sleep ended, leaving nothing to cancel.
    coordinator.startFetchCandlesInBackground(fetchOf("SPY"));
    // The "Waiting" status comes from the script's own output, so once it appears the process is
    // known to be running. Cancelling or launching again before that would test a different
    // moment.
    ASSERT_TRUE(Testing::waitUntil([&] { return coordinator.statusMessage() == QStringLiteral("Waiting"); },
                                   std::chrono::seconds(20)));
    // A second launch is refused while the first runs.
    QCoro::waitFor(coordinator.runDoctor());
    EXPECT_EQ(coordinator.statusMessage(), QStringLiteral("A run is already in progress."));
    // The two records are the failed doctor run and the fetch still in progress; the refused
    // launch must not add a third.
    EXPECT_EQ(fixture.runs().size(), 2u);

    coordinator.cancelCurrentRun();
    ASSERT_TRUE(Testing::waitUntil([&] { return !coordinator.isRunning(); }, std::chrono::seconds(20)));
    // The last record is taken as the newest, which is the fetch launched after the doctor run.
    const auto cancelled = fixture.runs().back();
    EXPECT_EQ(cancelled->statusRaw, "cancelled");
    EXPECT_EQ(cancelled->failureMessage, "Run was cancelled.");
    EXPECT_EQ(coordinator.statusMessage(), QStringLiteral("SPY Candles was cancelled."));
}

// The log is read in polls, so one line can arrive in two pieces, and the cut can even fall inside
// a character. "é" takes two bytes in UTF-8, C3 A9, and a poll may end between them.
TEST(RunPipelineTests, ALineCutAcrossPollsInsideACharacterBecomesOneEvent) {
    StudioFixture fixture;
    fixture.setSwitches({{"FIXTURE_SPLIT_LINE", "1"}});
    auto& coordinator = fixture.coordinator();
    // The coordinator holds only its latest status, so each change is recorded; the joined phase
    // text would otherwise be overwritten by the completion message before the test could look at
    // it.
    std::vector<QString> statuses;
    QObject::connect(&coordinator, &Corvak::AlgorithmRunCoordinator::statusMessageChanged, &coordinator,
                     [&] { statuses.push_back(coordinator.statusMessage()); });
    QCoro::waitFor(coordinator.runDoctor());
    // Exactly one match is needed: none would mean that the pieces became separate events, and two
    // that the line was handled again when its second half arrived.
    const auto joined = std::count_if(coordinator.activeEvents().begin(), coordinator.activeEvents().end(),
                                      [](const AlgorithmEvent& event) {
                                          return event.kind == AlgorithmEventKind::phase && event.message == "Caf\u00e9 phase";
                                      });
    EXPECT_EQ(joined, 1);
    // EF BF BD is the UTF-8 form of U+FFFD, which decoders put in place of invalid bytes. It would
    // appear if each piece were decoded on its own instead of after the line was complete.
    for (const auto& event : coordinator.activeEvents())
        EXPECT_EQ(event.message.find("\xEF\xBF\xBD"), std::string::npos) << "no half character: " << event.message;
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), QStringLiteral("Caf\u00e9 phase")), statuses.end());
}

// Cancels a study stage in mid-run. A study can be taken up again, so its record carries a
// different message from the "Run was cancelled." of an ordinary run.
TEST(RunPipelineTests, ACancelledStudyStageKeepsItsBudgetForResume) {
    StudioFixture fixture;
    fixture.setSwitches({{"FIXTURE_SLEEP_SECONDS", "30"}});
    auto& coordinator = fixture.coordinator();
    coordinator.setStockResearchConfiguration(
        {StockResearchStage::run, checkoutPath().toStdString() + "/configs/stock_autoresearch/pilot.json", ""});
    // Returns before the stage has ended, unlike the launches wrapped in waitFor, so the test has
    // to poll for the script's status and later for the end of the run.
    coordinator.startStockResearch();
    ASSERT_TRUE(Testing::waitUntil([&] { return coordinator.statusMessage() == QStringLiteral("Waiting"); },
                                   std::chrono::seconds(20)));
    coordinator.cancelCurrentRun();
    ASSERT_TRUE(Testing::waitUntil([&] { return !coordinator.isRunning(); }, std::chrono::seconds(20)));
    const auto study = fixture.onlyRun();
    EXPECT_EQ(study->statusRaw, "cancelled");
    EXPECT_EQ(study->failureMessage, "Cancelled. The study's completed attempts and budget remain available for resume.");
    // The status line joins the process result to the study's verdict, so that even a cancelled
    // stage cannot be read as a statement about an edge.
    EXPECT_EQ(coordinator.statusMessage(),
              QStringLiteral("Cancelled \u00B7 NO EDGE. Process status does not establish an edge."));
}

TEST(RunPipelineTests, ConsoleAndEventListsStayBounded) {
    StudioFixture fixture;
    // The switches travel in the environment file, whose longer values are
    // redacted from the logs like secrets: the raw line stays short.
    fixture.setSwitches({{"FIXTURE_EXTRA_EVENTS", "700"}, {"FIXTURE_RAW_LINE", "no JSON"}});
    auto& coordinator = fixture.coordinator();
    QCoro::waitFor(coordinator.runDoctor());
    EXPECT_EQ(coordinator.consoleEntries().size(), Corvak::consoleEntryLimit);
    EXPECT_EQ(coordinator.activeEvents().size(), Corvak::activeEventLimit);
    // With 700 extra events the list is at its limit, and the last one is still the script's
    // closing message: the oldest entries make way, not the newest.
    EXPECT_EQ(coordinator.activeEvents().back().message, "Doctor finished");
    const auto raw = std::find_if(coordinator.activeEvents().begin(), coordinator.activeEvents().end(),
                                  [](const AlgorithmEvent& event) { return event.message == "no JSON"; });
    ASSERT_NE(raw, coordinator.activeEvents().end());
    // A line of output that isn't JSON is kept as a log event with the line as its message,
    // instead of being dropped or ending the run.
    EXPECT_EQ(raw->kind, AlgorithmEventKind::log);
    ASSERT_TRUE(coordinator.doctorReport());
    EXPECT_EQ(coordinator.doctorReport()->checks.size(), 2u);
}

TEST(RunPipelineTests, BacktestWithoutCandlesIsRefusedAndRunsNothing) {
    StudioFixture fixture;
    auto& coordinator = fixture.coordinator();
    // The configuration paths are loaded first so that a configuration is available. The assertion
    // below confirms it, which leaves the missing candles as the reason for the refusal.
    QCoro::waitFor(coordinator.refreshConfigPaths());
    const auto resolved = coordinator.resolveCandlesPath();
    ASSERT_FALSE(resolved.configPath.empty());
    ASSERT_EQ(resolved.candlesPath, "") << "no fetch has succeeded";
    QCoro::waitFor(coordinator.startBacktest(resolved));
    EXPECT_TRUE(fixture.runs().empty()) << "no run of made-up prices";
    EXPECT_EQ(coordinator.statusMessage(),
              QStringLiteral("Fetch candles first, or choose a candles file: a backtest runs on candles."));
    EXPECT_FALSE(coordinator.isRunning());
}

// Chains a fetch, a back-test and two comparisons, since each step takes its input from the one
// before: the back-test reads the fetched candles, and the comparison reads both finished runs.
TEST(RunPipelineTests, BacktestUsesTheLatestFetchAndComparisonRecordsItsReports) {
    StudioFixture fixture;
    auto& coordinator = fixture.coordinator();
    QCoro::waitFor(coordinator.startFetchCandles(fetchOf("SPY")));
    QCoro::waitFor(coordinator.refreshConfigPaths());
    ASSERT_EQ(coordinator.configPaths().size(), 2u);
    EXPECT_EQ(coordinator.backtestConfiguration().configPath, coordinator.configPaths().front());
    EXPECT_EQ(coordinator.stockResearchConfiguration().configPath,
              checkoutPath().toStdString() + "/configs/stock_autoresearch/pilot.json");

    const auto resolved = coordinator.resolveCandlesPath();
    EXPECT_EQ(resolved.candlesPath, fixture.runs().front()->artifactDirectoryPath + "/candles.csv");
    // resolveCandlesPath hands back a filled-in copy and leaves the form empty. If the path were
    // written into the form, it would look like the user's own choice and could outlive a newer
    // fetch.
    EXPECT_EQ(coordinator.backtestConfiguration().candlesPath, "") << "the form's value stays";
    QCoro::waitFor(coordinator.startBacktest(resolved));
    const auto backtest = fixture.runs().back();
    ASSERT_EQ(backtest->statusRaw, "succeeded") << readFile(*backtest->stderrLogPath);
    EXPECT_EQ(backtest->title, "Backtest breakout");
    // The run names the market it tested: the fetch's symbol and dates.
    const auto fetched = fixture.runs().front();
    EXPECT_EQ(backtest->symbol, std::optional<std::string>("SPY"));
    EXPECT_EQ(backtest->startDate, fetched->startDate);
    EXPECT_EQ(backtest->endDate, fetched->endDate);
    EXPECT_TRUE(backtest->startDate.has_value());
    EXPECT_NE(backtest->artifactDirectoryPath.find(fixture.artifactRoot().toStdString()), std::string::npos);
    // The run folder lies under the artifact root, but its path is not simply the root followed by
    // the run's id, so code must read the stored path and not build it from the id.
    EXPECT_NE(backtest->artifactDirectoryPath, fixture.artifactRoot().toStdString() + "/" + backtest->id.toString());
    // Comparing the results of operator-> compares addresses: latestRun must return the very
    // object held in the context, not an equal copy.
    EXPECT_EQ(coordinator.latestRun(AlgorithmRunKind::backtest)->operator->(), backtest.operator->());

    const auto baseline = fixture.runs().front();
    // The two runs are of different kinds, a candle fetch and a back-test, so a comparison does
    // not need matching kinds.
    QCoro::waitFor(coordinator.startComparison(baseline, backtest));
    EXPECT_EQ(coordinator.statusMessage(), QStringLiteral("Comparison complete."));
    auto comparisons = fixture.savedView()->fetch<Corvak::AlgorithmComparisonRecord>();
    ASSERT_EQ(comparisons->size(), 1u);
    const auto& comparison = comparisons->front();
    EXPECT_EQ(comparison->title, "Compare SPY Candles vs Backtest breakout");
    ASSERT_TRUE(comparison->comparisonData && comparison->reportMarkdownPath && comparison->reportPDFPath);
    const auto comparisonReport = readFile(*comparison->reportMarkdownPath);
    EXPECT_NE(comparisonReport.find("## Notes"), std::string::npos);
    // The report names both runs by what the user knows of them, not by id.
    EXPECT_NE(comparisonReport.find("- Baseline Run: SPY Candles \u00b7 SPY \u00b7 "), std::string::npos) << comparisonReport;
    EXPECT_NE(comparisonReport.find("- Candidate Run: Backtest breakout \u00b7 SPY \u00b7 "), std::string::npos)
        << comparisonReport;
    EXPECT_EQ(comparisonReport.find(baseline->id.toString()), std::string::npos);
    // The back-test's own report shows its money as money under a label.
    const auto backtestReport = readFile(*backtest->reportMarkdownPath);
    EXPECT_NE(backtestReport.find("- Net P&L: $"), std::string::npos) << backtestReport;
    EXPECT_EQ(backtestReport.find("net_pnl"), std::string::npos) << backtestReport;

    // A comparison that fails leaves no half-made record to be saved later.
    fixture.setSwitches({{"FIXTURE_EXIT_CODE", "3"}});
    QCoro::waitFor(coordinator.startComparison(baseline, backtest));
    EXPECT_EQ(coordinator.statusMessage(), QStringLiteral("Comparison failed."));
    // Saving the context here writes out whatever is still pending. A record left behind by the
    // failed comparison would then turn up in the saved view and raise the count from 1 to 2.
    ASSERT_TRUE(fixture.context().save());
    EXPECT_EQ(fixture.savedView()->fetch<Corvak::AlgorithmComparisonRecord>()->size(), 1u);
}

TEST(RunPipelineTests, ReportsRegenerateFromTheStoredSummary) {
    StudioFixture fixture;
    auto& coordinator = fixture.coordinator();
    QCoro::waitFor(coordinator.startFetchCandles(fetchOf("SPY")));
    const auto run = fixture.onlyRun();
    // Both report files are deleted first, so finding the PDF afterwards proves that it was
    // written again and not left over from the fetch.
    QFile::remove(QString::fromStdString(*run->reportMarkdownPath));
    QFile::remove(QString::fromStdString(*run->reportPDFPath));
    coordinator.regenerateReport(run);
    EXPECT_EQ(coordinator.statusMessage(), QStringLiteral("Report regenerated for SPY Candles."));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(*run->reportPDFPath)));
    const auto names = artifactNames(fixture.context(), run->id);
    EXPECT_TRUE(contains(names, "report.md") && contains(names, "report.pdf"));
    EXPECT_EQ(std::count(names.begin(), names.end(), "summary.json"), 1) << "registering again adds no duplicates";

    // Without a stored summary there is nothing to build a report from. The marker text set next
    // shows that the call then returns without touching the status at all.
    run.edit().summaryData.reset();
    coordinator.setStatusMessage(QStringLiteral("unchanged"));
    coordinator.regenerateReport(run);
    EXPECT_EQ(coordinator.statusMessage(), QStringLiteral("unchanged"));
}

// Points the interpreter at a path that doesn't exist, so the failure happens before a process
// runs. The record must still be kept as failed and the coordinator freed for the next launch.
TEST(RunPipelineTests, ALaunchThatCannotStartLeavesAFailedRecord) {
    StudioFixture fixture;
    auto settings = fixture.coordinator().settings();
    settings.pythonExecutablePath = "/nonexistent/python3";
    fixture.coordinator().setSettings(settings);
    QCoro::waitFor(fixture.coordinator().runDoctor());
    const auto run = fixture.onlyRun();
    EXPECT_EQ(run->statusRaw, "failed");
    EXPECT_TRUE(fixture.coordinator().statusMessage().startsWith(QStringLiteral("Run failed to launch: ")));
    EXPECT_FALSE(fixture.coordinator().isRunning());
    EXPECT_FALSE(fixture.coordinator().activeRunID());
}

// Runs an audit and then a resume on the same study folder. Both must end up in one record, whose
// title, log paths and metrics follow the latest stage.
TEST(RunPipelineTests, StockResearchStagesShareOneStudyRecordAndOpenAsSavedStudies) {
    StudioFixture fixture;
    auto& coordinator = fixture.coordinator();
    const auto pilot = checkoutPath().toStdString() + "/configs/stock_autoresearch/pilot.json";
    coordinator.setStockResearchConfiguration({StockResearchStage::audit, pilot, ""});
    coordinator.startStockResearch();
    // Both conditions are needed: right after the background launch the coordinator may not be
    // running yet, and !isRunning() alone would then end the wait before anything had happened.
    ASSERT_TRUE(Testing::waitUntil([&] { return !fixture.runs().empty() && !coordinator.isRunning(); },
                                   std::chrono::seconds(20)));
    auto study = fixture.onlyRun();
    EXPECT_EQ(study->statusRaw, "succeeded");
    EXPECT_EQ(study->title, "Stock AutoResearch \u00B7 Audit historical data");
    EXPECT_EQ(study->symbol, "AAPL");
    EXPECT_EQ(coordinator.statusMessage(),
              QStringLiteral("Succeeded \u00B7 NO EDGE. Process status does not establish an edge."));
    ASSERT_TRUE(study->reportMarkdownPath);
    // Copied now because the resume stage replaces the path in the record. Each stage writes into
    // its own invocation folder, so the earlier log can still be checked at the end.
    const auto firstLogs = *study->stdoutLogPath;
    EXPECT_NE(firstLogs.find("/invocation-"), std::string::npos);

    // Only fills in the launch configuration, here the resume stage with the same configuration
    // file and the study's existing folder; the launch itself is the separate startStockResearch
    // call below.
    coordinator.continueStockResearch(study, StockResearchStage::resume);
    EXPECT_EQ(coordinator.stockResearchConfiguration(),
              (StockResearchLaunchConfiguration{StockResearchStage::resume, pilot, study->artifactDirectoryPath}));
    coordinator.regenerateReport(study);
    EXPECT_EQ(coordinator.statusMessage(), QStringLiteral("The stock research report is produced by its frozen evaluator."));
    coordinator.startStockResearch();
    // Waits first for the start and then for the end. Waiting only for the end could succeed at
    // once, before the second stage had begun.
    ASSERT_TRUE(Testing::waitUntil([&] { return coordinator.isRunning(); }, std::chrono::seconds(5)));
    ASSERT_TRUE(Testing::waitUntil([&] { return !coordinator.isRunning(); }, std::chrono::seconds(20)));
    study = fixture.onlyRun();
    EXPECT_EQ(study->title, "Stock AutoResearch \u00B7 Resume development search");
    EXPECT_NE(*study->stdoutLogPath, firstLogs);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(firstLogs))) << "earlier stages keep their logs";
    auto snapshots = fixture.context().fetch<Corvak::AlgorithmRunMetricSnapshot>();
    EXPECT_EQ(snapshots->size(), 2u) << "a study keeps only its latest capture";

    // Opening the same folder through a symbolic link finds the same record.
    const auto link = fixture.folder().filePath(QStringLiteral("study-link"));
    ASSERT_TRUE(QFile::link(QString::fromStdString(study->artifactDirectoryPath), link));
    const auto opened = QCoro::waitFor(coordinator.openSavedStudy(link));
    // The link's path differs from the stored one as text, so the folder has to be recognised by
    // where it leads. Matching the bare strings would create a second record for the same study.
    ASSERT_EQ(opened, study->id);
    EXPECT_EQ(fixture.runs().size(), 1u);
    EXPECT_EQ(coordinator.statusMessage(), QStringLiteral("Opened saved study \u00B7 NO EDGE. No research operation was run."));
}

TEST(RunPipelineTests, SavedStudyImportRefusesOversizedAndUnfinishedStudies) {
    StudioFixture fixture;
    auto& coordinator = fixture.coordinator();
    const auto pilot = checkoutPath().toStdString() + "/configs/stock_autoresearch/pilot.json";
    // This call takes the study folder explicitly and can be waited on, which lets the test change
    // files in a folder it knows once the study has finished.
    QCoro::waitFor(coordinator.startStockResearchOperation({StockResearchStage::run, pilot, ""},
                                                           fixture.folder().filePath(QStringLiteral("study")).toStdString()));
    const auto studyFolder = fixture.folder().filePath(QStringLiteral("study"));
    ASSERT_EQ(fixture.onlyRun()->statusRaw, "succeeded");

    QFile research(studyFolder + QStringLiteral("/stock_research.json"));
    ASSERT_TRUE(research.open(QIODevice::WriteOnly | QIODevice::Truncate));
    research.write(QByteArray(4'000'001, ' '));
    // QFile buffers its writes, so the file is closed before the import to make sure that all
    // 4,000,001 bytes are on disk.
    research.close();
    EXPECT_FALSE(QCoro::waitFor(coordinator.openSavedStudy(studyFolder)));
    EXPECT_EQ(coordinator.statusMessage(),
              QStringLiteral("Could not open study: %1").arg(QString::fromUtf8(invalidProjectionMessage.data())));

    const auto other = fixture.folder().filePath(QStringLiteral("other"));
    // An empty folder stands for a study without any results. Only the start of its message is
    // checked, as the reason that follows may differ from the oversized case.
    QDir().mkpath(other);
    EXPECT_FALSE(QCoro::waitFor(coordinator.openSavedStudy(other)));
    EXPECT_TRUE(coordinator.statusMessage().startsWith(QStringLiteral("Could not open study: ")));
    EXPECT_EQ(fixture.runs().size(), 1u) << "a refused study creates no record";
}

TEST(RunPipelineTests, AStudyWhoseScriptFailsTakesItsLastErrorEvent) {
    StudioFixture fixture;
    const auto config = fixture.folder().filePath(QStringLiteral("failing.json"));
    // The study's configuration file carries the failure itself, exit code 4 and an error text, so
    // no fixture switches are needed here.
    fixture.folder().writeFile(QStringLiteral("failing.json"),
                               R"({"schema_version":1,"symbols":["AAPL"],"fixture":{"exit_code":4,"error":"Coverage audit failed"}})");
    QCoro::waitFor(fixture.coordinator().startStockResearchOperation(
        {StockResearchStage::audit, config.toStdString(), ""}, fixture.folder().filePath(QStringLiteral("s")).toStdString()));
    const auto run = fixture.onlyRun();
    EXPECT_EQ(run->statusRaw, "failed");
    // The text arrives unchanged from the script's error event, which names the cause better than
    // an exit code would.
    EXPECT_EQ(run->failureMessage, "Coverage audit failed");
}

// Covers records stored with a token still in them. One record holds it twice, in the command line
// and in the configuration JSON, and both places have to be cleaned.
TEST(RunPipelineTests, StoredRecordsAreCleanedOfTokens) {
    StudioFixture fixture;
    Corvak::AlgorithmRunRecord stale;
    // The quoted value contains spaces, so it must be removed as one shell word. Stopping at the
    // first space would leave "b c'" in the command line.
    stale.commandLine = "python3 s.py fetch-candles --refresh-token 'a b c' --symbol SPY";
    stale.configurationData = ObjectStore::Bytes(std::string(
        R"({"symbol":"SPY","startDate":0,"endDate":1,"frequency":1,"extendedHours":false,"warmupDays":3,"refreshToken":"old"})"));
    fixture.context().insert(std::move(stale));
    Corvak::AlgorithmRunRecord clean;
    clean.runKindRaw = "backtest";
    clean.commandLine = "python3 s.py backtest";
    fixture.context().insert(std::move(clean));
    ASSERT_TRUE(fixture.context().save());

    // No save follows this call in the test, yet the result is read through the saved view, so the
    // call has to store its own changes.
    fixture.coordinator().saveRedactedRunRecords();
    auto saved = fixture.savedView()->fetch(ObjectStore::FetchDescriptor<Corvak::AlgorithmRunRecord>().where(
        ObjectStore::key(&Corvak::AlgorithmRunRecord::runKindRaw) == std::string("fetch-candles")));
    ASSERT_EQ(saved->size(), 1u);
    EXPECT_EQ(saved->front()->commandLine, "python3 s.py fetch-candles --refresh-token [redacted] --symbol SPY");
    EXPECT_EQ(saved->front()->configurationData->string().find("old"), std::string::npos);
}

} // namespace
