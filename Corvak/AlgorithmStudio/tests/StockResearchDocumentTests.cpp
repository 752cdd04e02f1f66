// Wiring of the stock-research document: which page each evidence state
// shows, the four actions (continue buttons send their stage, the folder
// button reveals the study folder, all disabled while running), the pickers
// and the table row driving the evidence, and the studio choosing the
// document for a real study of the fixture checkout and pre-filling the
// launch sheet from a continue button.
#include "AlgorithmStudioFixture.h"

#include "ChartKit/Chart.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunDocumentView.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioView.h"
#include "Corvak/AlgorithmStudio/StockResearchDocumentView.h"
#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "testing/WaitUntil.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioTest;
using namespace AlgorithmStudioKit;
using namespace Corvak;

// Feeds the stock-research document hand-made run records and evidence, then checks the widgets it
// builds by their object names. Each call to show hands over the run, the evidence, the events and
// whether an operation is running; the reader's symbol, session, signal and overlay choices are
// kept by the view between calls. Most tests therefore need neither a script nor a store. The last
// one runs a real study and reaches the document through the studio window, to check that a
// continue button fills in the launch configuration without starting anything.
StockResearchSignal observation(std::string id, std::string symbol, std::string timestamp, std::string action,
                                std::optional<double> roc) {
    StockResearchSignal signal;
    signal.id = std::move(id);
    signal.symbol = std::move(symbol);
    signal.timestamp = std::move(timestamp);
    signal.close = 187.5;
    signal.action = std::move(action);
    signal.reason = "Because " + signal.id;
    signal.roc = roc;
    return signal;
}

// The picker test depends on how these rows are spread. AAPL has one observation with a ROC value
// on 2025-03-03 and two without on 2025-03-04, while MSFT has one, on 2025-03-04 only. No row has
// a speed value. Changing a row changes the expected counts and charts.
RunArtifactsSnapshot loadedFolder() {
    StockResearchSnapshot research;
    research.schemaVersion = 1;
    research.stage = "run";
    research.verdict = "NO_EDGE";
    research.verdictReason = "Costs exceed the move.";
    research.coverageStatus = "complete";
    research.symbols = {"AAPL", "MSFT"};
    research.featureFamilies = {{"B0", "B0 fixed baseline", -0.5, "hurts", "Below costs."}};
    research.researchSignals = {
        observation("a1", "AAPL", "2025-03-03T14:30:00Z", "enter_long", 0.1),
        observation("a2", "AAPL", "2025-03-04T14:30:00Z", "hold", std::nullopt),
        observation("a3", "AAPL", "2025-03-04T14:35:00Z", "exit_long", std::nullopt),
        observation("m1", "MSFT", "2025-03-04T15:00:00Z", "flat", 0.2),
    };
    RunArtifactsSnapshot snapshot;
    snapshot.stockResearch = research;
    return snapshot;
}

// The record is never put in a store, and its folder need not exist: the evidence is passed to the
// view directly, and the path is only handed on to the folder button.
AlgorithmRunRecord studyRun(const std::string& status = "succeeded") {
    AlgorithmRunRecord run;
    run.runKindRaw = "stock-autoresearch";
    run.statusRaw = status;
    run.artifactDirectoryPath = "/studies/s1";
    return run;
}

// Searches the whole tree below root and gives null when nothing has both the name and the type T,
// so it serves for absence checks too. Look a widget up again after the view has changed, as the
// tests do, because an earlier pointer may no longer be the one shown.
template <typename T = QWidget>
T* named(QWidget& root, const char* name) {
    return root.findChild<T*>(QString::fromUtf8(name));
}

TEST(StockResearchDocumentTests, EachEvidenceStateShowsItsOwnPage) {
    StockResearchDocumentView view;
    RunArtifactsSnapshot unavailable;
    unavailable.stockResearchError = std::string(invalidProjectionMessage);
    struct Case {
        std::optional<RunArtifactsSnapshot> snapshot;
        const char* shown;
        std::vector<const char*> hidden;
    };
    // No snapshot means that the evidence is still loading, and an empty one that the folder was
    // read but holds no study yet. A stored error gives the unavailable page, and a study gives
    // the verdict.
    const std::vector<Case> cases = {
        {std::nullopt, "stockEvidenceLoading", {"stockEvidencePending", "stockVerdictSection"}},
        {RunArtifactsSnapshot{}, "stockEvidencePending", {"stockEvidenceLoading", "stockVerdictSection"}},
        {unavailable, "stockEvidenceUnavailable", {"stockEvidencePending", "stockVerdictSection"}},
        {loadedFolder(), "stockVerdictSection", {"stockEvidenceLoading", "stockEvidenceUnavailable"}},
    };
    for (const auto& c : cases) {
        // The same view goes through the cases in turn, so each step also checks that the page of
        // the step before has been taken down.
        view.show(studyRun(), c.snapshot, {}, false);
        EXPECT_TRUE(named(view, c.shown)) << c.shown;
        for (const char* other : c.hidden) EXPECT_FALSE(named(view, other)) << c.shown << " hides " << other;
        EXPECT_TRUE(named(view, "stockHeader")) << "the header shows in every state";
    }
    // The loop ended on the loaded evidence, so the unavailable state is shown once more before
    // its message is examined.
    view.show(studyRun(), unavailable, {}, false);
    auto* error = named<StudioLabel>(view, "stockEvidenceError");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text(), QString::fromUtf8(invalidProjectionMessage.data()));
    EXPECT_TRUE(error->textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST(StockResearchDocumentTests, ContinueButtonsSendTheirStageAndTheFolderButtonRevealsTheStudy) {
    std::vector<std::string> revealed;
    // The callback takes the place of opening a folder on the desktop, so the test can record the
    // path. The vector is declared before the view and so outlives it.
    StockResearchDocumentView view(nullptr, [&](const std::string& folder) { revealed.push_back(folder); });
    std::vector<StockResearchStage> asked;
    QObject::connect(&view, &StockResearchDocumentView::continueRequested,
                     [&](StockResearchStage stage) { asked.push_back(stage); });
    view.show(studyRun(), std::nullopt, {}, false);
    for (const char* name : {"continueResume", "continueFinal", "continuePaper", "openStudyFolder"}) {
        auto* button = named<QPushButton>(view, name);
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(button->isEnabled()) << name << " works while the evidence loads";
        button->click();
    }
    // The stages arrive in the order of the clicks, and the folder button adds none: it reports
    // only through the callback.
    EXPECT_EQ(asked, (std::vector{StockResearchStage::resume, StockResearchStage::final, StockResearchStage::paper}));
    EXPECT_EQ(revealed, (std::vector<std::string>{"/studies/s1"}));

    view.show(studyRun("running"), loadedFolder(), {}, true);
    for (const char* name : {"continueResume", "continueFinal", "continuePaper", "openStudyFolder"})
        EXPECT_FALSE(named<QPushButton>(view, name)->isEnabled()) << name << " while an operation runs";
}

TEST(StockResearchDocumentTests, HeaderShowsProgressActivityAndFailure) {
    StockResearchDocumentView view;
    auto run = studyRun("running");
    run.progressValue = 0.4;
    AlgorithmEvent event;
    event.message = "Attempt 3 of 90";
    view.show(run, loadedFolder(), {event}, true);
    auto* progress = named<QProgressBar>(view, "stockProgress");
    ASSERT_TRUE(progress);
    // Compares the filled share in tenths, so the test doesn't depend on the bar's scale: with a
    // maximum of 100, a value of 40 gives 40 * 10 / 100 = 4.
    EXPECT_EQ(progress->value() * 10 / progress->maximum(), 4);
    EXPECT_EQ(named<StudioLabel>(view, "stockActivity")->text(), QStringLiteral("Attempt 3 of 90"));

    run.progressValue.reset();
    view.show(run, loadedFolder(), {}, true);
    EXPECT_FALSE(named(view, "stockProgress"));
    EXPECT_EQ(named<StudioLabel>(view, "stockActivity")->text(), QStringLiteral("Starting\u2026"));

    // The run has succeeded but still carries a failure message, and the message is shown: the
    // label follows the text, not the status. An empty text counts as no failure, as the last
    // check shows.
    run = studyRun("succeeded");
    run.failureMessage = "Coverage audit failed";
    view.show(run, loadedFolder(), {}, false);
    EXPECT_EQ(named<StudioLabel>(view, "stockFailure")->text(), QStringLiteral("Coverage audit failed"));
    EXPECT_FALSE(named(view, "stockCheckpoint"));
    run.failureMessage = "";
    view.show(run, loadedFolder(), {}, false);
    EXPECT_FALSE(named(view, "stockFailure"));
}

TEST(StockResearchDocumentTests, PickersAndRowsDriveTheEvidenceAndSurviveNewInputs) {
    StockResearchDocumentView view;
    view.show(studyRun(), loadedFolder(), {}, false);
    auto* sessions = named<QComboBox>(view, "stockSessionPicker");
    ASSERT_TRUE(sessions);
    EXPECT_EQ(sessions->count(), 2);
    EXPECT_EQ(sessions->currentText(), QStringLiteral("2025-03-04")) << "the latest session first";
    auto* table = named<QTableView>(view, "stockSignalTable");
    EXPECT_EQ(table->model()->rowCount(), 2);
    // Both observations of the latest session lack a ROC value, so the indicator gives way to a
    // notice although the symbol has a value on the day before.
    EXPECT_TRUE(named(view, "stockIndicatorUnavailable")) << "no ROC value in the latest session";
    EXPECT_TRUE(named(view, "stockReasonPrompt"));

    // The rows keep the order of time, 14:30 and then 14:35, so the second row is a3.
    table->selectRow(1);
    EXPECT_EQ(view.choice().selectedSignal, "a3");
    EXPECT_EQ(named<StudioLabel>(view, "stockReasonText")->text(), QStringLiteral("Because a3"));

    // New inputs keep the reader's place.
    view.show(studyRun(), loadedFolder(), {}, false);
    EXPECT_EQ(view.choice().selectedSignal, "a3");
    EXPECT_EQ(named<StudioLabel>(view, "stockReasonText")->text(), QStringLiteral("Because a3"));

    sessions = named<QComboBox>(view, "stockSessionPicker");
    // The signal is emitted by hand because QComboBox sends activated only for a user's choice,
    // not when code sets the index. Index 0 is the earlier session, although the picker opens on
    // the latest.
    emit sessions->activated(0);
    EXPECT_EQ(view.choice().session, "2025-03-03");
    // The selected a3 belongs to the session just left, so the selection is cleared; its reason
    // would otherwise stand beside a table that doesn't contain it.
    EXPECT_EQ(view.choice().selectedSignal, std::nullopt);
    EXPECT_TRUE(named(view, "stockIndicatorChart")) << "ROC exists in the earlier session";
    EXPECT_EQ(named<QTableView>(view, "stockSignalTable")->model()->rowCount(), 1);

    auto* symbols = named<QComboBox>(view, "stockSymbolPicker");
    emit symbols->activated(1);
    EXPECT_EQ(view.choice().symbol, "MSFT");
    // MSFT has no observations on 2025-03-03, so the chosen session can't be kept and the picker
    // moves to the symbol's own latest one.
    EXPECT_EQ(named<QComboBox>(view, "stockSessionPicker")->currentText(), QStringLiteral("2025-03-04"));
    EXPECT_EQ(named<QTableView>(view, "stockSignalTable")->accessibleName(),
              QStringLiteral("Accessible signal observations for MSFT, 2025-03-04"));

    emit named<QComboBox>(view, "stockIndicatorPicker")->activated(1);
    EXPECT_EQ(view.choice().overlay, StockResearchOverlay::speed);
    EXPECT_TRUE(named(view, "stockIndicatorUnavailable")) << "no speed values at all";
}

TEST(StockResearchDocumentTests, TheStudioShowsAStudyAndContinuesItThroughTheLaunchSheet) {
    StudioFixture fixture;
    auto& coordinator = fixture.coordinator();
    const auto pilot = checkoutPath().toStdString() + "/configs/stock_autoresearch/pilot.json";
    QCoro::waitFor(coordinator.startStockResearchOperation(
        {StockResearchStage::run, pilot, ""}, fixture.folder().filePath(QStringLiteral("study")).toStdString()));
    const auto study = fixture.onlyRun();
    ASSERT_EQ(study->statusRaw, "succeeded");

    AlgorithmStudioView view({&coordinator, [](AlgorithmRunCoordinator*) {}});
    // The studio loads the run's folder after it has been built, so the test waits for a snapshot
    // and checks that it belongs to this study before looking at the document.
    ASSERT_TRUE(Testing::waitUntil([&] { return view.runSnapshot() && view.runSnapshot()->key.runID == study->id; }));
    auto* runDocument = qobject_cast<AlgorithmRunDocumentView*>(view.currentDocument());
    ASSERT_TRUE(runDocument);
    auto* document = runDocument->stockResearchDocument();
    // The window is never shown, so isVisible() would be false for each of its children.
    // isHidden() tells whether the document itself was hidden, which is what the choice of
    // document controls.
    EXPECT_FALSE(document->isHidden());
    EXPECT_EQ(document->evidence(), StockResearchEvidence::loaded) << "the fixture's display file loads";
    EXPECT_TRUE(named<ChartKit::Chart>(*document, "stockPriceChart"));

    named<QPushButton>(*document, "continueFinal")->click();
    EXPECT_EQ(coordinator.stockResearchConfiguration(),
              (StockResearchLaunchConfiguration{StockResearchStage::final, pilot, study->artifactDirectoryPath}));
    ASSERT_TRUE(view.launchSheet());
    EXPECT_FALSE(coordinator.isRunning()) << "a continue button starts nothing";
}

} // namespace
