// Wiring of the launch sheet, its forms, the algorithm detail page and the
// reports document: what a click or an edit changes in the coordinator, and
// which page a state shows.
#include "AlgorithmStudioFixture.h"

#include "Corvak/AlgorithmStudio/AlgorithmBacktestForm.h"
#include "Corvak/AlgorithmStudio/AlgorithmDetailView.h"
#include "Corvak/AlgorithmStudio/AlgorithmLaunchSheet.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioDocuments.h"
#include "PDFLayoutEngine/Gallery/ReportPDFExportDialog.h"
#include "AlgorithmStudioKit/ComparisonChoices.h"
#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "Corvak/AlgorithmStudio/StockResearchLaunchForm.h"
#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "OnDeviceModel/LanguageModel.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"
#include "testing/WaitUntil.h"

#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QPdfDocument>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioTest;
using namespace AlgorithmStudioKit;
using Corvak::AlgorithmLaunchSheet;

// Finds the button by object name, which stays the same while its text follows the sheet's kind
// and stage. It gives null when there is no such button, and the callers use the result without a
// check.
QPushButton* launchButton(AlgorithmLaunchSheet& sheet) {
    return sheet.findChild<QPushButton*>(QStringLiteral("launchButton"));
}

TEST(StudioViewTests, FetchSheetEditsTheCoordinatorAndDisablesForABlankSymbol) {
    StudioFixture fixture;
    AlgorithmLaunchSheet sheet(AlgorithmLaunchKind::fetchCandles, fixture.coordinator());
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Fetch Candles"));
    ASSERT_EQ(launchButton(sheet)->text(), QStringLiteral("Fetch"));
    EXPECT_TRUE(launchButton(sheet)->isEnabled());
    auto* symbol = sheet.findChild<QLineEdit*>(QStringLiteral("symbolField"));
    // Selecting everything first makes the typed spaces replace the symbol the sheet opened with,
    // instead of being added to it.
    symbol->selectAll();
    QTest::keyClicks(symbol, QStringLiteral("  "));
    // The coordinator gets the text as typed, without trimming, while the button treats two spaces
    // as no symbol. The stored value and the test for blankness are therefore separate.
    EXPECT_EQ(fixture.coordinator().fetchCandlesConfiguration().symbol, "  ");
    EXPECT_FALSE(launchButton(sheet)->isEnabled());
    QTest::keyClicks(symbol, QStringLiteral("QQQ"));
    EXPECT_TRUE(launchButton(sheet)->isEnabled());
    // Cancel closes the sheet but does not undo edits, because they went to the coordinator as
    // they were typed. A second sheet reads them back: two spaces, then QQQ, gives "  QQQ".
    sheet.findChild<QPushButton*>(QStringLiteral("launchCancel"))->click();
    AlgorithmLaunchSheet reopened(AlgorithmLaunchKind::fetchCandles, fixture.coordinator());
    EXPECT_EQ(reopened.findChild<QLineEdit*>(QStringLiteral("symbolField"))->text(), QStringLiteral("  QQQ"));
}

// A sheet opens tall enough to show its whole form, within the screen.
TEST(StudioViewTests, EachLaunchSheetOpensShowingItsWholeForm) {
    StudioFixture fixture;
    for (const auto kind : {AlgorithmLaunchKind::fetchCandles, AlgorithmLaunchKind::backtest, AlgorithmLaunchKind::stockResearch}) {
        AlgorithmLaunchSheet sheet(kind, fixture.coordinator());
        sheet.show();
        auto* scroll = sheet.findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        const int available = sheet.screen()->availableGeometry().height();
        const int form = sheet.form()->sizeHint().height();
        // A precondition of the two checks below: with less room than the form plus 100 pixels for
        // the sheet's other parts, no sheet could both show the whole form and stay on the screen.
        // A failure here points at the test's screen, not at the sheet.
        ASSERT_LT(form + 100, available) << "the screen holds the form";
        // The viewport is measured and not the scroll area, since the viewport is the part in
        // which the form can be seen without scrolling.
        EXPECT_GE(scroll->viewport()->height(), form) << sheet.windowTitle().toStdString();
        EXPECT_LE(sheet.frameGeometry().height(), available) << sheet.windowTitle().toStdString();
    }
}

TEST(StudioViewTests, BacktestFormFillsOnlyTheChosenRow) {
    StudioFixture fixture;
    AlgorithmLaunchSheet sheet(AlgorithmLaunchKind::backtest, fixture.coordinator());
    EXPECT_FALSE(launchButton(sheet)->isEnabled()) << "no strategy configuration chosen";
    EXPECT_EQ(sheet.findChild<QComboBox*>(QStringLiteral("configPicker"))->currentText(), QStringLiteral("No configs found"));
    auto* form = qobject_cast<Corvak::AlgorithmBacktestForm*>(sheet.form());
    ASSERT_TRUE(form);
    // The replaced chooser returns a path at once, so the click does not open a modal file dialog
    // that would wait for a person.
    form->setFileChooser([](QWidget*) { return QStringLiteral("/data/options.json"); });
    // The search starts at the row because the button's object name does not say which file it
    // chooses. Checking the candles path as well shows that the choice landed in this row's
    // setting alone.
    sheet.findChild<QWidget*>(QStringLiteral("optionsRow"))->findChild<QPushButton*>(QStringLiteral("chooseFile"))->click();
    EXPECT_EQ(fixture.coordinator().backtestConfiguration().optionsPath, "/data/options.json");
    EXPECT_EQ(fixture.coordinator().backtestConfiguration().candlesPath, "");
    auto* clear = sheet.findChild<QWidget*>(QStringLiteral("optionsRow"))->findChild<QPushButton*>(QStringLiteral("clearFile"));
    // isHidden reports the widget's own flag. This sheet is never shown, so isVisible would be
    // false for the button in either state and would prove nothing.
    EXPECT_FALSE(clear->isHidden());
    clear->click();
    EXPECT_EQ(fixture.coordinator().backtestConfiguration().optionsPath, "");
    EXPECT_TRUE(clear->isHidden());

    // The refresh is a coroutine, and waitFor runs the event loop until it is done. The sheet
    // built next therefore starts with the paths already found and picks breakout.json.
    QCoro::waitFor(fixture.coordinator().refreshConfigPaths());
    AlgorithmLaunchSheet withConfigs(AlgorithmLaunchKind::backtest, fixture.coordinator());
    EXPECT_EQ(withConfigs.findChild<QComboBox*>(QStringLiteral("configPicker"))->currentText(), QStringLiteral("breakout.json"));
    // No candles chosen and none fetched: the sheet says so and runs nothing.
    auto* hint = withConfigs.findChild<QWidget*>(QStringLiteral("launchBlockedHint"));
    ASSERT_TRUE(hint);
    EXPECT_FALSE(launchButton(withConfigs)->isEnabled());
    // isVisibleTo asks whether the hint would be seen if the sheet were shown, which works
    // although the sheet never is.
    EXPECT_TRUE(hint->isVisibleTo(&withConfigs));
    EXPECT_EQ(withConfigs.blockedHint(), QStringLiteral("Fetch candles first, or choose a candles file."));
    EXPECT_EQ(qobject_cast<QLabel*>(hint)->text(), withConfigs.blockedHint());
    // The configuration is copied, changed and set as a whole, so the other choices are kept. The
    // sheet is not touched here: its button and hint must follow the coordinator's change by
    // themselves.
    auto configuration = fixture.coordinator().backtestConfiguration();
    configuration.candlesPath = "/data/spy.csv";
    fixture.coordinator().setBacktestConfiguration(configuration);
    EXPECT_TRUE(launchButton(withConfigs)->isEnabled());
    EXPECT_TRUE(qobject_cast<QLabel*>(hint)->text().isEmpty());
}

TEST(StudioViewTests, StockSheetEnablesAfterItsCheckAndFollowsTheStage) {
    StudioFixture fixture;
    auto& coordinator = fixture.coordinator();
    // Set before the sheet is built, so that the sheet opens on the audit stage with this file and
    // starts its check from it.
    coordinator.setStockResearchConfiguration(
        {StockResearchStage::audit, checkoutPath().toStdString() + "/configs/stock_autoresearch/pilot.json", ""});
    AlgorithmLaunchSheet sheet(AlgorithmLaunchKind::stockResearch, coordinator);
    EXPECT_EQ(launchButton(sheet)->text(), QStringLiteral("Audit"));
    EXPECT_FALSE(launchButton(sheet)->isEnabled()) << "not before the check has finished";
    // The check finishes in a later turn of the event loop. The button becoming enabled is the
    // sign that its result is in, so the preview can be read after this.
    ASSERT_TRUE(Testing::waitUntil([&] { return launchButton(sheet)->isEnabled(); }));
    auto* form = qobject_cast<Corvak::StockResearchLaunchForm*>(sheet.form());
    ASSERT_TRUE(form && form->preview());
    EXPECT_EQ(form->preview()->symbols, "AAPL, MSFT");
    EXPECT_TRUE(sheet.findChild<QWidget*>(QStringLiteral("existingStudyRow"))->isHidden());

    // Index 2 of the picker is the resume stage. The change must reach the coordinator, the
    // button's text and the study row at once, while the new check is still to come.
    sheet.findChild<QComboBox*>(QStringLiteral("stagePicker"))->setCurrentIndex(2);
    EXPECT_EQ(coordinator.stockResearchConfiguration().stage, StockResearchStage::resume);
    EXPECT_EQ(launchButton(sheet)->text(), QStringLiteral("Resume"));
    EXPECT_FALSE(launchButton(sheet)->isEnabled());
    EXPECT_FALSE(sheet.findChild<QWidget*>(QStringLiteral("existingStudyRow"))->isHidden());
    // Resuming needs a study folder, and the last field of the configuration was left empty above.
    // The check therefore ends in an error, and the button that audit had enabled is disabled
    // again.
    ASSERT_TRUE(Testing::waitUntil([&] { return form->error().has_value(); }));
    EXPECT_EQ(*form->error(), QStringLiteral("Choose the existing study folder to preserve its protocol and budget."));
}

// The definition the detail page tests share. Its gaps are deliberate test data: it has no inputs
// and no equations, and one of its two steps has no pseudocode. The step numbered 12 is stored
// before the step numbered 1, so a page that sorted by number would show a different order from
// one that keeps the stored order.
AlgorithmDefinition sampleAlgorithm() {
    AlgorithmDefinition algorithm;
    algorithm.id = "delta-fit";
    algorithm.name = "Delta Fit";
    algorithm.category = AlgorithmCategory::riskManagement;
    algorithm.shortDescription = "Scores how close a contract's delta is to the target.";
    algorithm.overview = "Delta fit compares each contract's delta with the target delta.";
    algorithm.steps = {{"s2", 12, "Score", "Map the gap to a score.", std::nullopt}, {"s1", 1, "Gap", "Take the gap.", "gap = |d - t|"}};
    algorithm.staticExplanation = "It prefers contracts that move like the target.";
    return algorithm;
}

// The platform's model as the service sees it: a session answers every
// prompt with `answer`, after `delay` when one is given, and records what it
// was asked. Without `givesSessions` the model is available but opens none.
struct ScriptedModel final : OnDeviceModel::LanguageModel {
    // A session keeps no state of its own: it reads its replies from the model and writes its
    // counts there, so a test can look at them after the session is gone. The model must outlive
    // each session, which the tests ensure by holding it in a shared pointer.
    class Session final : public OnDeviceModel::LanguageModelSession {
    public:
        explicit Session(ScriptedModel& model) : m_model(model) {}
        QCoro::Task<tl::expected<QString, QString>> respond(QString prompt) override {
            // The model's address, the answer and the delay are copied to locals before the
            // coroutine can suspend. Nothing after the wait reads the session, which may have been
            // destroyed by then if the request was closed. The model itself is still used after
            // the wait.
            ScriptedModel* model = &m_model;
            model->prompts.append(prompt);
            const tl::expected<QString, QString> answer = model->answer;
            const std::chrono::milliseconds delay = model->delay;
            if (delay.count() > 0) {
                // With no delay this is skipped and the reply comes without suspending here. With
                // one, the request stays open long enough for a test to act on it.
                const bool slept = co_await Concurrency::sleep(Clock::SystemClock::shared(), delay);
                // How the sleep ended makes no difference: the answer is counted and returned
                // either way.
                static_cast<void>(slept);
            }
            // The caller resumes as this returns, so once the count is up it has had the answer.
            ++model->answers;
            co_return answer;
        }
        // The streaming call returns an error, so a page that used it would end up with the
        // built-in text and fail the tests that expect the model's answer.
        QCoro::Task<tl::expected<void, QString>> streamResponse(QString, std::function<void(const QString&)>) override {
            co_return tl::unexpected(QStringLiteral("not used"));
        }

    private:
        ScriptedModel& m_model;
    };

    explicit ScriptedModel(tl::expected<QString, QString> reply, bool sessions = true)
        : answer(std::move(reply)), givesSessions(sessions) {}
    bool isAvailable() const override { return true; }
    std::unique_ptr<OnDeviceModel::LanguageModelSession> makeSession() override {
        // Counted before the choice below, so a request that gets no session counts as well. The
        // "no session" case relies on this: it expects a count of 1.
        ++sessions;
        return givesSessions ? std::make_unique<Session>(*this) : nullptr;
    }

    tl::expected<QString, QString> answer;
    bool givesSessions = true;
    std::chrono::milliseconds delay{0};
    int sessions = 0;
    int answers = 0;
    QStringList prompts;
};

// The label is used without a null check, so call this once the explanation is shown.
QString caption(const Corvak::AlgorithmDetailView& view) {
    return view.findChild<Corvak::StudioLabel*>(QStringLiteral("explanationCaption"))->text();
}

TEST(StudioViewTests, DetailPageShowsTheSelectedTabsSectionsInStoredOrder) {
    Corvak::AlgorithmDetailView view(sampleAlgorithm());
    EXPECT_EQ(view.findChild<Corvak::StudioLabel*>(QStringLiteral("categoryTitle"))->text(), QStringLiteral("Risk Management"));
    EXPECT_TRUE(view.findChild<QGroupBox*>(QStringLiteral("section-Overview")));
    EXPECT_FALSE(view.findChild<QGroupBox*>(QStringLiteral("section-Inputs"))) << "no empty Inputs section";
    // Index 1 is the Equations tab. Choosing it through the tab bar, as a click would, checks that
    // the bar drives the page's selected tab.
    view.findChild<QTabBar*>(QStringLiteral("detailTabs"))->setCurrentIndex(1);
    EXPECT_EQ(view.selectedTab(), DetailTab::equations);
    auto* equations = view.findChild<QGroupBox*>(QStringLiteral("section-Equations"));
    ASSERT_TRUE(equations);
    // The section may hold several labels, and their order is not part of the test, so it is
    // enough that one of them has the sentence.
    bool emptySentence = false;
    for (auto* label : equations->findChildren<Corvak::StudioLabel*>())
        emptySentence |= label->text() == QStringLiteral("No equations are defined for this algorithm.");
    EXPECT_TRUE(emptySentence);
    // This switch goes through the setter instead of the tab bar, so both ways of changing the tab
    // are covered.
    view.setSelectedTab(DetailTab::steps);
    // findChildren gives the rows in the order they were added. The first must be the step
    // numbered 12, which has no pseudocode, and the second the step numbered 1, which has some.
    // The toggles below therefore prove the order as well as their own rule.
    const auto steps = view.findChildren<QWidget*>(QStringLiteral("stepRow"));
    ASSERT_EQ(steps.size(), 2);
    EXPECT_FALSE(steps[0]->findChild<QToolButton*>(QStringLiteral("codeToggle"))) << "no pseudocode, no Code disclosure";
    EXPECT_TRUE(steps[1]->findChild<QToolButton*>(QStringLiteral("codeToggle")));
    // Checked without a turn of the event loop since the switch, so the old tab's section must
    // already be out of the page. A section merely waiting for a deferred delete would still be
    // found here.
    EXPECT_FALSE(view.findChild<QGroupBox*>(QStringLiteral("section-Equations")));
}

TEST(StudioViewTests, OnlyAnUnavailableModelIsReportedAsUnavailable) {
    using Error = OnDeviceModel::FoundationModelsService::ServiceError;
    const struct {
        Error error;
        SimpleExplanation::Source reason;
    } cases[] = {
        {Error::notAvailable(), SimpleExplanation::Source::unavailable},
        {Error::sessionCreationFailed(), SimpleExplanation::Source::generationFailed},
        {Error::generationFailed(QStringLiteral("The model ran out of memory")), SimpleExplanation::Source::generationFailed},
    };
    // The three errors give two reasons. The message carried by the last one has no effect on its
    // reason.
    for (const auto& c : cases) EXPECT_EQ(Corvak::explanationFallbackReason(c.error), c.reason) << c.error.description().toStdString();
}

TEST(StudioViewTests, ExplanationComesFromTheModelOrTheBuiltInTextWithItsReason) {
    const QString builtIn = QStringLiteral("It prefers contracts that move like the target.");
    const QString modelError = QStringLiteral("The model ran out of memory");
    // One way a request can end, with the text and the source the page must then show. The caption
    // is not listed because it follows from the source.
    struct Case {
        const char* name;
        std::shared_ptr<ScriptedModel> model; // null: this platform's model, which is unavailable
        QString text;
        SimpleExplanation::Source source;
    };
    // The answer case shows the trimming: the newline before "- One" and the space and newline
    // after "- Two" go, while the blank line between the two items stays, since Markdown gives it
    // meaning. A reply of spaces and a newline has nothing left after that, so the built-in text
    // is used with a reason of its own.
    const std::vector<Case> cases = {
        {"no on-device model", nullptr, builtIn, SimpleExplanation::Source::unavailable},
        {"no session", std::make_shared<ScriptedModel>(QStringLiteral("unused"), false), builtIn,
         SimpleExplanation::Source::generationFailed},
        {"generation fails", std::make_shared<ScriptedModel>(tl::unexpected(modelError)), builtIn,
         SimpleExplanation::Source::generationFailed},
        {"an answer", std::make_shared<ScriptedModel>(QStringLiteral("\n- One\n\n- Two \n")), QStringLiteral("- One\n\n- Two"),
         SimpleExplanation::Source::generated},
        {"a blank answer", std::make_shared<ScriptedModel>(QStringLiteral(" \n ")), builtIn, SimpleExplanation::Source::emptyResponse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Corvak::AlgorithmDetailView view(sampleAlgorithm(), c.model);
        EXPECT_FALSE(view.explanation()) << "nothing is asked while the disclosure is closed";
        view.findChild<QToolButton*>(QStringLiteral("explainSimply"))->click();
        // The click starts the request and the result is stored later, so this wait is needed
        // before the source and the text are read.
        ASSERT_TRUE(Testing::waitUntil([&] { return view.explanation().has_value(); }));
        EXPECT_EQ(view.explanation()->source, c.source);
        EXPECT_EQ(view.findChild<Corvak::StudioLabel*>(QStringLiteral("explanationText"))->text(), c.text);
        // The caption is passed with its length, so the conversion does not depend on a
        // terminating zero.
        const auto expected = explanationCaption(c.source);
        EXPECT_EQ(caption(view), QString::fromUtf8(expected.data(), static_cast<qsizetype>(expected.size())));
        // Every label on the page is searched, not just the caption, so the message cannot show up
        // somewhere else. The cases that do not fail with it pass this trivially.
        for (auto* label : view.findChildren<Corvak::StudioLabel*>())
            EXPECT_FALSE(label->text().contains(modelError)) << "the error's own message is never shown";
        if (c.model) {
            EXPECT_EQ(c.model->sessions, 1);
            // A model that opened no session was never given a prompt, so the prompt is compared
            // just for the others. The list must hold exactly one entry, which also rules out a
            // second request.
            if (c.model->givesSessions) {
                EXPECT_EQ(c.model->prompts, QStringList{QString::fromStdString(explanationPrompt(sampleAlgorithm()))});
            }
        }
        view.setSelectedTab(DetailTab::config);
        EXPECT_TRUE(view.explanation()) << "switching tabs keeps the explanation";
    }
}

TEST(StudioViewTests, ClosingTheExplanationWhileItIsWrittenStoresNothingAndReopeningAsksAgain) {
    auto model = std::make_shared<ScriptedModel>(QStringLiteral("Slow answer"));
    // The 150 milliseconds keep the first request open across the next two clicks. With an
    // immediate answer there would be no request in progress to close.
    model->delay = std::chrono::milliseconds{150};
    Corvak::AlgorithmDetailView view(sampleAlgorithm(), model);
    auto* disclosure = view.findChild<QToolButton*>(QStringLiteral("explainSimply"));
    disclosure->click();
    EXPECT_TRUE(view.isGeneratingExplanation());
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("explanationProgress"))->isHidden());
    // The second click closes the disclosure. The page must stop counting itself as generating at
    // once, although the model has yet to answer.
    disclosure->click();
    EXPECT_FALSE(view.isGeneratingExplanation());
    // Without this wait the next check would pass merely because the answer was still on its way.
    // Once the count is 1 the late answer has arrived, so an empty explanation means it was
    // dropped.
    ASSERT_TRUE(Testing::waitUntil([&] { return model->answers == 1; })) << "the closed request is answered";
    EXPECT_FALSE(view.explanation()) << "the answer of a closed request is dropped";
    disclosure->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return view.explanation().has_value(); }));
    EXPECT_EQ(view.explanation()->text, "Slow answer");
    // Both the closed request and the new one reached the model, so the reopened page did not wait
    // for the earlier answer.
    EXPECT_EQ(model->prompts.size(), 2);
    EXPECT_EQ(model->sessions, 2) << "every request makes its own service and session";
    // The first of these clicks closes the disclosure and the second opens it again. The prompt
    // count stays at 2 because the explanation is already stored.
    disclosure->click();
    disclosure->click();
    EXPECT_EQ(model->prompts.size(), 2) << "a stored explanation is shown again without a request";
}

} // namespace

namespace {

TEST(StudioViewTests, AnElidedPathKeepsItsStartAndFileNameAndShowsItWholeAsTheTooltip) {
    const QString path = QStringLiteral("/home/trader/research/checkouts/algorithms/strategies/opening-range/backtest.py");
    Corvak::StudioLabel label;
    label.setElidedText(path);
    // Half the width of the whole path is too narrow for it in any font, so the text has to be
    // shortened whatever font the machine has.
    label.resize(QFontMetrics(label.font()).horizontalAdvance(path) / 2, 24);
    // Qt holds back the resize event of a hidden widget until it is shown, so the text is checked
    // after this call.
    label.show();
    EXPECT_TRUE(label.text().contains(QChar(0x2026))) << label.text().toStdString();
    EXPECT_TRUE(label.text().startsWith(QStringLiteral("/home"))) << label.text().toStdString();
    EXPECT_TRUE(label.text().endsWith(QStringLiteral(".py"))) << label.text().toStdString();
    // Measured in the label's own font against the room inside its margins: the shortened text
    // must really fit and not just contain an ellipsis.
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), label.contentsRect().width());
    EXPECT_EQ(label.toolTip(), path);
    // Wide enough again, it shows the whole path.
    label.resize(QFontMetrics(label.font()).horizontalAdvance(path) + 20, 24);
    EXPECT_EQ(label.text(), path);
}

TEST(StudioViewTests, ExportPDFWritesTheRunsReportToTheChosenFileInTheBackground) {
    StudioFixture fixture;
    Corvak::AlgorithmRunRecord record;
    record.title = "Backtest breakout";
    record.runKindRaw = "backtest";
    record.statusRaw = "succeeded";
    record.artifactDirectoryPath = fixture.folder().filePath(QStringLiteral("run")).toStdString();
    // The summary has a title different from the record's. The checks further down expect the
    // record's title in both the suggested file name and the PDF's metadata, so using the
    // summary's would fail them.
    AlgorithmRunSummary summary;
    summary.title = "Summary";
    record.summaryData = ObjectStore::Bytes(encodeRunSummary(summary));
    const Corvak::RunRef run = fixture.context().insert(std::move(record));

    Corvak::AlgorithmReportsDocumentView view;
    QString suggested;
    const QString chosen = fixture.folder().filePath(QStringLiteral("exported.pdf"));
    // Stands in for the save dialog: it notes the name it was offered and answers with a path in
    // the fixture's folder, so the click returns without waiting for a person.
    view.setSavePathChooser([&](QWidget*, const QString& name) {
        suggested = name;
        return chosen;
    });
    view.show(run, std::string("# Report"), std::nullopt);
    auto* button = view.findChild<QPushButton*>(QStringLiteral("exportReportPDFButton"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(suggested, QStringLiteral("Backtest breakout.pdf"));
    auto* dialog = view.findChild<PDFLayoutEngine::ReportPDFExportDialog*>(QStringLiteral("reportExportDialog"));
    ASSERT_NE(dialog, nullptr);
    // Checked straight after the click, before the event loop has had a turn, so an export done
    // inside the click would already have finished here.
    EXPECT_TRUE(dialog->report()->isRunning()) << "the report is laid out in later turns, not in the click";
    ASSERT_TRUE(Testing::waitUntil([&] { return !dialog->report()->isRunning(); }));
    // An export that failed is no longer running either, so the end of the wait does not prove
    // success. The phase does, and the error text is printed when it is another one.
    EXPECT_EQ(dialog->report()->state().phase, PDFLayoutEngine::ReportExportState::Phase::finished)
        << dialog->report()->state().error.toStdString();
    // Reading the file back with a separate PDF reader shows that a valid document reached the
    // chosen path, which the export's own state cannot show.
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(chosen), QPdfDocument::Error::None);
    EXPECT_GE(pdf.pageCount(), 1);
    EXPECT_EQ(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), QStringLiteral("Backtest breakout"));

    // A run without a summary offers neither Regenerate Report nor Export PDF….
    Corvak::AlgorithmRunRecord bare;
    bare.title = "Fetch";
    bare.runKindRaw = "backtest";
    // The same view is shown a second run, so this also checks that the first run's button is gone
    // and not left over.
    view.show(fixture.context().insert(std::move(bare)), std::nullopt, std::nullopt);
    EXPECT_EQ(view.findChild<QPushButton*>(QStringLiteral("exportReportPDFButton")), nullptr);
}

// The reports document's wiring: the sections the model names, the spinner
// while a report is read, the Markdown source in the monospaced font, the open
// buttons of both sections, Regenerate, and a comparison report read again
// when the comparison is updated.
TEST(StudioViewTests, ReportsDocumentShowsTheReportSourcesAndOpensTheirFiles) {
    StudioFixture fixture;
    const QString markdown = fixture.folder().filePath(QStringLiteral("comparison.md"));
    // The file is closed when the lambda returns, so its text is on disk before the view is told
    // to read it. Truncating matters for the second, shorter report, which would otherwise keep
    // the tail of the first. A failed ASSERT leaves just the lambda, not the test.
    const auto writeReport = [&](const QByteArray& text) {
        QFile file(markdown);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    writeReport("# Comparison\n\n**A** beats B\n");
    Corvak::AlgorithmRunRecord record;
    record.title = "Breakout";
    record.runKindRaw = "backtest";
    record.reportPDFPath = "/runs/breakout/report.pdf";
    record.summaryData = ObjectStore::Bytes(encodeRunSummary(AlgorithmRunSummary{}));
    const Corvak::RunRef run = fixture.context().insert(std::move(record));
    Corvak::AlgorithmComparisonRecord compared;
    compared.title = "A vs B";
    compared.reportMarkdownPath = markdown.toStdString();
    const Corvak::ComparisonRef comparison = fixture.context().insert(std::move(compared));

    Corvak::AlgorithmReportsDocumentView view;
    std::vector<std::string> opened;
    // With the opener replaced, the buttons record their path and nothing is handed to the
    // desktop.
    view.setPathOpener([&](const std::string& path) { opened.push_back(path); });
    std::vector<std::string> regenerated;
    QObject::connect(&view, &Corvak::AlgorithmReportsDocumentView::regenerateReport,
                     [&](const Corvak::RunRef& asked) { regenerated.push_back(asked->title); });
    // The section is looked up by name on each call because show builds the page again, and a
    // pointer kept from before could be stale. It is null when the page has no such section.
    const auto section = [&](const char* title) { return view.findChild<QWidget*>(QString::fromUtf8(title)); };
    // Gives an empty string while the section still shows its spinner, which lets the waits below
    // poll it. The section itself must exist.
    const auto shownText = [&](const char* title) {
        auto* text = section(title)->findChild<Corvak::StudioLabel*>(QStringLiteral("reportText"));
        return text ? text->text() : QString();
    };
    const char* const runSection = "section-Run Report: Breakout";
    const char* const comparisonSection = "section-Comparison Report: A vs B";

    // The run's report text is passed in by the caller, so without it the run's section shows as
    // loading. The comparison's report is read by the view from the record's path, so that section
    // loads now and fills in by itself.
    view.show(run, std::nullopt, comparison);
    ASSERT_NE(section(runSection), nullptr);
    ASSERT_NE(section(comparisonSection), nullptr);
    EXPECT_NE(section(runSection)->findChild<QWidget*>(QStringLiteral("reportLoading")), nullptr);
    EXPECT_NE(section(comparisonSection)->findChild<QWidget*>(QStringLiteral("reportLoading")), nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return !shownText(comparisonSection).isEmpty(); }));
    EXPECT_EQ(shownText(comparisonSection), QStringLiteral("# Comparison\n\n**A** beats B\n"));
    // Laid out as a document, not shown as its source.
    auto* text = section(comparisonSection)->findChild<Corvak::StudioLabel*>(QStringLiteral("reportText"));
    EXPECT_EQ(text->textFormat(), Qt::MarkdownText);
    EXPECT_TRUE(text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));

    section(comparisonSection)->findChild<QPushButton*>(QStringLiteral("openReportMarkdownButton"))->click();
    section(runSection)->findChild<QPushButton*>(QStringLiteral("openReportPDFButton"))->click();
    // The clicks were made on the comparison first and the run second, and the list keeps that
    // order. Each button must pass its own section's file.
    EXPECT_EQ(opened, (std::vector<std::string>{markdown.toStdString(), "/runs/breakout/report.pdf"}));
    auto* regenerate = section(runSection)->findChild<QPushButton*>(QStringLiteral("regenerateReportButton"));
    ASSERT_NE(regenerate, nullptr);
    EXPECT_EQ(regenerate->text(), QStringLiteral("Regenerate"));
    EXPECT_FALSE(regenerate->icon().isNull());
    regenerate->click();
    EXPECT_EQ(regenerated, std::vector<std::string>{"Breakout"});

    // The run's report arrives; the comparison's, rebuilt, is read again.
    writeReport("# Rebuilt\n");
    // The path is the same as before, so the later update time is what tells the view that the
    // text it has read is out of date.
    comparison.edit().updatedAt += std::chrono::seconds(1);
    view.show(run,
              std::string("# Run\n\n- Command: `python3 /tmp/corvak-a1/run.py`\n- Artifact Directory: `/tmp/corvak-a1`\n"
                          "- Symbol: `SPY`\n"),
              comparison);
    // Of the three list items passed in, the Command and Artifact Directory lines hold the
    // temporary folder and are dropped whole. The Symbol line stays, as do the heading and the
    // blank line after it.
    EXPECT_EQ(shownText(runSection), QStringLiteral("# Run\n\n- Symbol: `SPY`\n")) << "no temporary path is shown";
    // The rebuilt comparison goes back to its spinner instead of showing the old text until the
    // new one has been read.
    EXPECT_NE(section(comparisonSection)->findChild<QWidget*>(QStringLiteral("reportLoading")), nullptr);
    // The wait is for the new text itself. Waiting for any text would also accept the old report.
    ASSERT_TRUE(Testing::waitUntil([&] { return shownText(comparisonSection) == QStringLiteral("# Rebuilt\n"); }));

    // Without a selection the page holds its placeholder only.
    view.show(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("noReports")), nullptr);
    EXPECT_EQ(section(runSection), nullptr);
}

} // namespace

namespace {

// Stores a run whose kind is set in both the record and its summary, so the two agree whichever of
// them is read. The runs differ in title, kind and metric names, which is what the comparison test
// varies.
Corvak::RunRef insertRun(StudioFixture& fixture, const char* title, const char* kind,
                         std::vector<std::string> metricNames) {
    Corvak::AlgorithmRunRecord record;
    record.title = title;
    record.runKindRaw = kind;
    AlgorithmRunSummary summary;
    summary.kind = kind;
    // Each metric gets a fresh random id and the value 1, so two runs can match by a metric's name
    // but not by its id. The names are moved out of the vector, which is this function's own copy.
    for (auto& name : metricNames) summary.numericMetrics.push_back({ObjectStore::Uuid::random(), std::move(name), 1, {}});
    record.summaryData = ObjectStore::Bytes(encodeRunSummary(summary));
    return fixture.context().insert(std::move(record));
}

// Lists the entries in the order shown, including the "None" at the top, so a test compares
// contents and order in one step.
QStringList offered(const QComboBox* box) {
    QStringList titles;
    for (int i = 0; i < box->count(); ++i) titles << box->itemText(i);
    return titles;
}

} // namespace

// The comparison form offers only runs that compare, starts on the newest
// pair with the older run as the baseline, and says so when no two compare.
TEST(StudioViewTests, TheComparisonFormOffersOnlyRunsThatCompare) {
    StudioFixture fixture;
    // Newest first, as the studio lists them.
    const auto newer = insertRun(fixture, "Backtest B", "backtest", {"win_rate", "net_pnl"});
    const auto fetch = insertRun(fixture, "SPY candles", "fetch-candles", {"bars"});
    Corvak::AlgorithmComparisonDocumentView view(fixture.coordinator());

    // The two runs differ in kind and have no metric name in common, so there is no pair to offer
    // and the pickers are not built at all.
    view.show({newer, fetch}, std::nullopt, std::nullopt);
    EXPECT_EQ(view.findChild<QComboBox*>(QStringLiteral("baselinePicker")), nullptr);
    auto* none = view.findChild<QLabel*>(QStringLiteral("noComparableRuns"));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->text().toStdString(), noComparableRunsText);

    // Shares win_rate with Backtest B but not net_pnl, so one metric in common is enough for the
    // two to compare.
    const auto older = insertRun(fixture, "Backtest A", "backtest", {"win_rate"});
    // Has win_rate too, yet it must not be offered with the backtests: a shared metric name is not
    // enough when the kinds differ.
    const auto research = insertRun(fixture, "Study", "stock-research", {"win_rate"});
    // The older backtest comes after the fetch, so the two runs that compare are not neighbours in
    // the list. The form has to skip the run between them.
    view.show({newer, fetch, older, research}, std::nullopt, std::nullopt);
    auto* baseline = view.findChild<QComboBox*>(QStringLiteral("baselinePicker"));
    auto* candidate = view.findChild<QComboBox*>(QStringLiteral("candidatePicker"));
    auto* compare = view.findChild<QPushButton*>(QStringLiteral("compareRunsButton"));
    ASSERT_TRUE(baseline && candidate && compare);
    // The list keeps the newest-first order after "None", yet the form starts on its last entry,
    // because the older run of the pair is the baseline.
    EXPECT_EQ(offered(baseline), (QStringList{"None", "Backtest B", "Backtest A"}));
    EXPECT_EQ(baseline->currentText(), QStringLiteral("Backtest A"));
    EXPECT_EQ(offered(candidate), (QStringList{"None", "Backtest B"}));
    EXPECT_EQ(candidate->currentText(), QStringLiteral("Backtest B"));
    EXPECT_TRUE(compare->isEnabled());

    // Another baseline offers its own partners; no run is offered beside itself.
    baseline->setCurrentIndex(1);
    // Index 1 is Backtest B, which was the candidate until now. It cannot be compared with itself,
    // so it leaves the candidate list and the pick falls back to "None". The form does not choose
    // the one remaining partner by itself, and Compare stays disabled until it is picked.
    EXPECT_EQ(offered(candidate), (QStringList{"None", "Backtest A"}));
    EXPECT_EQ(candidate->currentText(), QStringLiteral("None"));
    EXPECT_FALSE(compare->isEnabled());
    candidate->setCurrentIndex(1);
    EXPECT_TRUE(compare->isEnabled());
    // The picks survive the page being built again.
    view.show({newer, fetch, older, research}, std::nullopt, std::nullopt);
    // These picks are the reverse of the pair the form starts on, so a rebuild that fell back to
    // its defaults would fail here. The pickers are looked up again because the earlier pointers
    // may belong to the page that was replaced.
    EXPECT_EQ(view.findChild<QComboBox*>(QStringLiteral("baselinePicker"))->currentText(), QStringLiteral("Backtest B"));
    EXPECT_EQ(view.findChild<QComboBox*>(QStringLiteral("candidatePicker"))->currentText(), QStringLiteral("Backtest A"));
}
