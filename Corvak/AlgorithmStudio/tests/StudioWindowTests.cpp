// Wiring of the studio window over the fixture research checkout: the
// browser's selection and pane picker, the documents they choose, the
// inspector's pages and console, and the settings pane (saved on every
// change, the doctor's report).
#include "AlgorithmStudioFixture.h"

#include "Corvak/AlgorithmStudio/AlgorithmRunConsole.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunInspector.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioBrowser.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioInspector.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioSettingsView.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioView.h"
#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/AlgorithmStudio/WorkspaceSettingsStore.h"
#include "PeloxDesignSystem/DisclosureStyles.h"
#include "testing/WaitUntil.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioTest;
using namespace AlgorithmStudioKit;
using namespace Corvak;

FetchCandlesLaunchConfiguration fetchOf(const std::string& symbol) {
    auto configuration = FetchCandlesLaunchConfiguration::defaults(Clock::fromEpochMilliseconds(1'741'046'400'000));
    configuration.symbol = symbol;
    configuration.frequency = 5;
    configuration.warmupDays = 1;
    return configuration;
}

std::shared_ptr<AlgorithmRunCoordinator> borrowed(StudioFixture& fixture) {
    return {&fixture.coordinator(), [](AlgorithmRunCoordinator*) {}};
}

// Two candle fetches and a comparison of them, all real runs of the fixture checkout.
void runTwoFetchesAndCompare(StudioFixture& fixture) {
    auto& coordinator = fixture.coordinator();
    QCoro::waitFor(coordinator.startFetchCandles(fetchOf("SPY")));
    QCoro::waitFor(coordinator.startFetchCandles(fetchOf("QQQ")));
    const auto runs = fixture.runs();
    QCoro::waitFor(coordinator.startComparison(runs.front(), runs.back()));
}

RunRef newestRun(StudioFixture& fixture) {
    auto runs = fixture.runs();
    std::stable_sort(runs.begin(), runs.end(), [](const RunRef& a, const RunRef& b) { return a->createdAt > b->createdAt; });
    return runs.front();
}

void waitForSnapshot(AlgorithmStudioView& view, const ObjectStore::Uuid& runID) {
    ASSERT_TRUE(Testing::waitUntil([&] { return view.runSnapshot() && view.runSnapshot()->key.runID == runID; }));
}

TEST(StudioWindowTests, EmptyStoreShowsNoRunsYetWithItsFiveActions) {
    StudioFixture fixture;
    AlgorithmStudioView view(borrowed(fixture));
    auto* empty = view.currentDocument();
    ASSERT_EQ(empty->objectName(), QStringLiteral("runsEmptyState"));
    EXPECT_TRUE(empty->findChild<QLabel*>() != nullptr);
    const auto titles = [&] {
        QStringList texts;
        for (auto* label : empty->findChildren<QLabel*>()) texts << label->text();
        return texts;
    }();
    EXPECT_TRUE(titles.contains(QStringLiteral("No Runs Yet")));
    for (const char* name : {"emptyRunDoctor", "emptyFetchCandles", "emptyRunBacktest", "emptyStockResearch", "emptyOpenStudy"})
        EXPECT_TRUE(empty->findChild<QPushButton*>(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(view.browser()->findChild<QWidget*>(QStringLiteral("noRunsText")));
    EXPECT_TRUE(view.browser()->findChild<QWidget*>(QStringLiteral("noComparisonsText")));
    // The hints name this keyboard's keys.
    EXPECT_EQ(view.findChild<QPushButton*>(QStringLiteral("runDoctorAction"))->toolTip(),
              QStringLiteral("Check the environment (Ctrl+Shift+D)"));
    auto* toggle = view.findChild<QPushButton*>(QStringLiteral("inspectorToggle"));
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Hide Inspector (Ctrl+Alt+I)"));
    toggle->click();
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Show Inspector (Ctrl+Alt+I)"));
}

TEST(StudioWindowTests, BrowserSelectionAndPanePickerChooseTheDocument) {
    StudioFixture fixture;
    runTwoFetchesAndCompare(fixture);
    AlgorithmStudioView view(borrowed(fixture));
    const auto newest = newestRun(fixture);
    EXPECT_EQ(view.selection().browserSelection, AlgorithmStudioItem::run(newest->id));
    EXPECT_EQ(view.currentDocument()->objectName(), QStringLiteral("runDocument"));
    waitForSnapshot(view, newest->id);
    EXPECT_FALSE(view.runSnapshot()->candles.empty()) << "the fixture's fetch writes candles";

    // Clicking the comparison row switches to Compare.
    auto* list = view.browser()->list();
    for (int row = 0; row < list->count(); ++row)
        if (list->itemWidget(list->item(row))->objectName() == QStringLiteral("comparisonRow"))
            list->setCurrentRow(row);
    EXPECT_EQ(view.coordinator().selectedPane(), StudioPane::compare);
    EXPECT_EQ(view.currentDocument()->objectName(), QStringLiteral("comparisonDocument"));
    EXPECT_TRUE(view.currentDocument()->findChild<QWidget*>(QStringLiteral("deltaChart")));

    // The pane picker goes back to Runs and the remembered run.
    auto* picker = view.findChild<QTabBar*>(QStringLiteral("workspacePicker"));
    picker->setCurrentIndex(0);
    EXPECT_EQ(view.selection().browserSelection, AlgorithmStudioItem::run(newest->id));
    EXPECT_EQ(view.currentDocument()->objectName(), QStringLiteral("runDocument"));
    picker->setCurrentIndex(3);
    EXPECT_EQ(view.currentDocument()->objectName(), QStringLiteral("researchDocument"));
    EXPECT_EQ(view.selection().browserSelection, AlgorithmStudioItem::run(newest->id)) << "Research keeps the selection";
    picker->setCurrentIndex(4);
    EXPECT_EQ(view.currentDocument()->objectName(), QStringLiteral("studioSettings"));
}

// After a run, in a 1240 px window with the sidebar at its widest (280 px):
// the studio and its toolbar fit the section's width on every pane.
TEST(StudioWindowTests, TheStudioAfterARunFitsTheSectionOfADefaultWindow) {
    StudioFixture fixture;
    runTwoFetchesAndCompare(fixture);
    AlgorithmStudioView view(borrowed(fixture));
    const int section = 1240 - 280;
    view.resize(section, 700);
    view.show();
    waitForSnapshot(view, newestRun(fixture)->id);
    auto* picker = view.findChild<QTabBar*>(QStringLiteral("workspacePicker"));
    for (int pane = 0; pane < picker->count(); ++pane) {
        picker->setCurrentIndex(pane);
        EXPECT_LE(view.findChild<QWidget*>(QStringLiteral("studioToolbar"))->minimumSizeHint().width(), section)
            << picker->tabText(pane).toStdString();
        EXPECT_LE(view.minimumSizeHint().width(), section) << picker->tabText(pane).toStdString();
    }

    // A run in progress shows Cancel Run without making the toolbar wider.
    auto* toolbar = view.findChild<QWidget*>(QStringLiteral("studioToolbar"));
    const int idle = toolbar->minimumSizeHint().width();
    fixture.setSwitches({{"FIXTURE_SLEEP_SECONDS", "30"}});
    fixture.coordinator().startFetchCandlesInBackground(fetchOf("SPY"));
    ASSERT_TRUE(Testing::waitUntil([&] { return fixture.coordinator().isRunning(); }));
    auto* cancel = view.findChild<QPushButton*>(QStringLiteral("cancelRunAction"));
    EXPECT_TRUE(cancel->isVisibleTo(&view));
    EXPECT_LE(toolbar->minimumSizeHint().width(), idle);
    EXPECT_LE(view.minimumSizeHint().width(), section);
    cancel->click();
    EXPECT_TRUE(Testing::waitUntil([&] { return !fixture.coordinator().isRunning(); }, std::chrono::seconds(20)));
}

TEST(StudioWindowTests, SwitchingRunsDropsTheOtherRunsSnapshotAtOnce) {
    StudioFixture fixture;
    runTwoFetchesAndCompare(fixture);
    AlgorithmStudioView view(borrowed(fixture));
    const auto newest = newestRun(fixture);
    waitForSnapshot(view, newest->id);
    RunRef older = newest;
    for (const auto& run : fixture.runs())
        if (run->id != newest->id && run->runKindRaw == "fetch-candles") older = run;
    ASSERT_NE(older->id, newest->id);
    emit view.browser()->selectionChanged(AlgorithmStudioItem::run(older->id));
    EXPECT_FALSE(view.runSnapshot()) << "no snapshot of another run is shown while the new one loads";
    waitForSnapshot(view, older->id);
}

TEST(StudioWindowTests, BrowserContextMenuOffersTheRunsFiles) {
    StudioFixture fixture;
    runTwoFetchesAndCompare(fixture);
    AlgorithmStudioView view(borrowed(fixture));
    const auto run = newestRun(fixture);
    std::unique_ptr<QMenu> menu(view.browser()->contextMenu(AlgorithmStudioItem::run(run->id), nullptr));
    QStringList texts;
    for (auto* action : menu->actions())
        if (!action->isSeparator()) texts << action->text();
    QStringList expected{QStringLiteral("Show in File Manager")};
    if (run->reportMarkdownPath) expected << QStringLiteral("Open Markdown Report");
    if (run->reportPDFPath) expected << QStringLiteral("Open PDF Report");
    if (run->summaryData) expected << QStringLiteral("Regenerate Report");
    EXPECT_EQ(texts, expected);
    EXPECT_GT(texts.size(), 1) << "the fixture's fetch writes reports";
}

TEST(StudioWindowTests, ReportsPaneOffersEachReportActionOnce) {
    StudioFixture fixture;
    runTwoFetchesAndCompare(fixture);
    fixture.coordinator().setSelectedPane(StudioPane::reports);
    AlgorithmStudioView view(borrowed(fixture));
    const auto run = newestRun(fixture);
    waitForSnapshot(view, run->id);
    ASSERT_TRUE(run->reportMarkdownPath && run->reportPDFPath && run->summaryData);
    // The document carries the report's actions; the inspector beside it
    // names the files and repeats none of them.
    auto* document = view.findChild<QWidget*>(QStringLiteral("reportsDocument"));
    ASSERT_TRUE(document && document->isVisibleTo(&view));
    for (const char* name : {"regenerateReportButton", "openReportMarkdownButton", "openReportPDFButton"})
        EXPECT_FALSE(document->findChildren<QPushButton*>(QString::fromUtf8(name)).isEmpty()) << name;
    auto* inspector = view.inspector()->findChild<QWidget*>(QStringLiteral("reportsInspector"));
    ASSERT_TRUE(inspector && inspector->isVisibleTo(&view));
    EXPECT_TRUE(inspector->findChildren<QPushButton*>().isEmpty());
    EXPECT_FALSE(inspector->findChildren<QLabel*>().isEmpty());
}

TEST(StudioWindowTests, OverviewOfADoctorRunShowsNoEmptyFactsAndFoldsTheCommandLineAway) {
    StudioFixture fixture;
    QCoro::waitFor(fixture.coordinator().runDoctor());
    AlgorithmStudioView view(borrowed(fixture));
    const auto run = newestRun(fixture);
    waitForSnapshot(view, run->id);
    auto* overview = view.inspector()->runInspector()->page();
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->findChild<QWidget*>(QStringLiteral("row-Symbol")), nullptr) << "a doctor run has no symbol";
    EXPECT_EQ(overview->findChild<QWidget*>(QStringLiteral("row-Dates")), nullptr) << "nor dates";
    auto* command = overview->findChild<PeloxDesignSystem::BrandDisclosureGroup*>(QStringLiteral("commandLineDisclosure"));
    ASSERT_TRUE(command);
    EXPECT_FALSE(command->isExpanded());
    const auto* shown = command->content()->findChild<QLabel*>();
    const auto* text = shown ? shown : qobject_cast<QLabel*>(command->content());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text().toStdString(), run->commandLine);
}

TEST(StudioWindowTests, InspectorPagesShowTheRunsMetricsFilesAndConsole) {
    StudioFixture fixture;
    runTwoFetchesAndCompare(fixture);
    AlgorithmStudioView view(borrowed(fixture));
    const auto run = newestRun(fixture);
    waitForSnapshot(view, run->id);
    auto* inspector = view.inspector()->runInspector();
    auto* pages = inspector->findChild<QTabBar*>(QStringLiteral("inspectorPagePicker"));
    ASSERT_EQ(pages->count(), 5);

    pages->setCurrentIndex(4);
    const auto& files = view.runSnapshot()->artifacts;
    ASSERT_FALSE(files.empty());
    auto* count = inspector->page()->findChild<QLabel*>(QStringLiteral("fileCount"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), files.size() == 1 ? QStringLiteral("1 file") : QString::number(files.size()) + " files");
    EXPECT_EQ(inspector->page()->findChildren<QWidget*>(QStringLiteral("artifactRow")).size(),
              static_cast<qsizetype>(files.size()));

    pages->setCurrentIndex(3);
    auto* console = qobject_cast<AlgorithmRunConsole*>(inspector->page());
    ASSERT_TRUE(console);
    EXPECT_EQ(console->stream(), AlgorithmRunConsole::Stream::stdoutStream);
    EXPECT_EQ(console->lines(), view.runSnapshot()->stdoutLines);
    console->findChild<QTabBar*>(QStringLiteral("consoleStreamPicker"))->setCurrentIndex(1);
    EXPECT_EQ(console->lines(), view.runSnapshot()->stderrLines);

    // The page stays when another run is selected; the console starts at Output again.
    RunRef other = run;
    for (const auto& each : fixture.runs())
        if (each->id != run->id) other = each;
    emit view.browser()->selectionChanged(AlgorithmStudioItem::run(other->id));
    EXPECT_EQ(inspector->tab(), AlgorithmRunInspectorTab::console);
    auto* fresh = qobject_cast<AlgorithmRunConsole*>(inspector->page());
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->stream(), AlgorithmRunConsole::Stream::stdoutStream);
}

TEST(StudioWindowTests, ConsoleOfTheActiveRunReadsTheLiveEntries) {
    StudioFixture fixture;
    auto& coordinator = fixture.coordinator();
    QCoro::waitFor(coordinator.startFetchCandles(fetchOf("SPY")));
    const auto run = fixture.onlyRun();
    RunArtifactsSnapshot snapshot;
    snapshot.stdoutLines = {"from the file"};
    AlgorithmRunConsole console(coordinator, run->id, snapshot);
    EXPECT_EQ(console.lines(), std::vector<std::string>{"from the file"}) << "not the active run";
    AlgorithmRunConsole other(coordinator, ObjectStore::Uuid::random(), std::nullopt);
    EXPECT_TRUE(other.lines().empty());
    EXPECT_TRUE(other.findChild<QWidget*>(QStringLiteral("consoleEmpty")));
}

TEST(StudioWindowTests, SettingsSaveOnEveryChangeAndShowTheDoctorReport) {
    StudioFixture fixture;
    auto& coordinator = fixture.coordinator();
    auto settings = coordinator.settings();
    settings.environmentFilePath = "/tmp/studio.env";
    coordinator.setSettings(settings);
    AlgorithmStudioSettingsView view(coordinator, [](AlgorithmStudioSettingsView::PathField, QWidget*) {
        return std::optional<QString>(QStringLiteral("/chosen/checkout"));
    });

    view.findChild<QWidget*>(QStringLiteral("settingsRow-repository"))->findChild<QPushButton*>(QStringLiteral("chooseButton"))->click();
    EXPECT_EQ(coordinator.settings().algorithmsRepositoryPath, "/chosen/checkout");
    EXPECT_EQ(loadWorkspaceSettings().algorithmsRepositoryPath, "/chosen/checkout");

    auto* environment = view.findChild<QWidget*>(QStringLiteral("settingsRow-environmentFile"));
    environment->findChild<QPushButton*>(QStringLiteral("clearButton"))->click();
    EXPECT_EQ(loadWorkspaceSettings().environmentFilePath, "");
    environment = view.findChild<QWidget*>(QStringLiteral("settingsRow-environmentFile"));
    EXPECT_FALSE(environment->findChild<QPushButton*>(QStringLiteral("clearButton")));
    EXPECT_EQ(environment->findChild<QLabel*>(QStringLiteral("pathText"))->text(), QStringLiteral("None"));

    settings = coordinator.settings();
    settings.algorithmsRepositoryPath = checkoutPath().toStdString();
    coordinator.setSettings(settings);
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("doctorReport")));
    view.findChild<QPushButton*>(QStringLiteral("runDoctorButton"))->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return view.findChild<QWidget*>(QStringLiteral("doctorReport")) != nullptr; },
                                   std::chrono::seconds(20)));
    const auto& report = coordinator.doctorReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(view.findChildren<QWidget*>(QStringLiteral("doctorCheck")).size(), static_cast<qsizetype>(report->checks.size()));
}

} // namespace
