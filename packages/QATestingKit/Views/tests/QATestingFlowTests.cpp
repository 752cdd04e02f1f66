// A tester's road through the screens against the fake back end: the list
// configures the view model and loads the plans, a plan opens with its run
// started, a section opens, the feedback sheet saves a status, notes and a
// screenshot, a failed upload keeps the sheet open and saves nothing, a
// second visit opens the sheet with what was saved, and a new screenshot goes
// to the item last worked on or to one picked from the plan. A termination
// signal ends the program past a busy feedback sheet and an edit sheet, both
// of which refuse to close, and leaves their drafts as they were.
#include "ViewsFixture.h"

#include "QATestingKit/Views/QAFeedbackSheet.h"
#include "QATestingKit/Views/QATestItemRow.h"
#include "QATestingKit/Views/QATestPlanDetailView.h"
#include "QATestingKit/Views/QATestPlanListView.h"
#include "QATestingKit/Views/QATestSectionView.h"
#include "QATestingKit/Views/QATestingPage.h"
#include "QATestingKit/Views/QAClickableCard.h"
#include "QATestingKit/Views/QAMessageThread.h"
#include "QATestingKit/Views/QAScreenshotItemPicker.h"

#include "PeloxPatternKit/EditSheet.h"

#include "platform/Concurrency/QuitOnSignals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <chrono>
#include <csignal>

#include <gtest/gtest.h>

namespace {

using namespace QAViewsTest;

// Drives whole screens through the page, with the fake back end and the view model both open to
// inspection. The helpers report failures with EXPECT and return null, because ASSERT works only
// in functions that return void. A test must therefore check each returned pointer before it goes
// on.
class QATestingFlow : public QAViewsTestBase {
protected:
    // The page at the first section of the plan, the run started.
    QATestSectionView* openFirstSection(QATestingPage& page) {
        page.resize(900, 700);
        page.show();
        // Showing the page sets off the loading, which finishes later in the event loop, so the
        // plans have to be waited for.
        EXPECT_TRUE(waitUntil([&] { return !viewModel->testPlans().empty(); }));
        EXPECT_TRUE(viewModel->isConfigured());
        // The model can hold the plans before the list has built its rows, hence a second wait for
        // the row itself.
        EXPECT_TRUE(waitUntil([&] { return page.findChild<QAClickableCard*>(QStringLiteral("qaPlanRow:views-plan")) != nullptr; }));
        auto* row = page.findChild<QAClickableCard*>(QStringLiteral("qaPlanRow:views-plan"));
        if (!row) {
            return nullptr;
        }
        // The plan is opened with the keyboard and the section below with the mouse, so each card
        // is tried one way and both ways of pressing are covered.
        QTest::keyClick(row, Qt::Key_Return);
        // Depth counts the screens on the stack: the list and the plan.
        EXPECT_EQ(page.depth(), 2);
        // Opening the plan starts the run asynchronously. Once item-a has a result the run exists,
        // and statuses can be saved.
        EXPECT_TRUE(waitUntil([&] { return viewModel->itemResult("item-a").has_value(); }));
        // The search is limited to the current screen, so a widget on a screen lower in the stack
        // cannot be found by mistake.
        auto* section = page.currentScreen()->findChild<QAClickableCard*>(QStringLiteral("qaSectionRow:first"));
        EXPECT_NE(section, nullptr);
        if (!section) {
            return nullptr;
        }
        QTest::mouseClick(section, Qt::LeftButton);
        EXPECT_EQ(page.currentTitle(), QStringLiteral("First section"));
        // The cast gives null if some other kind of screen came up, which the caller's check then
        // catches.
        return qobject_cast<QATestSectionView*>(page.currentScreen());
    }

    QAFeedbackSheet* openSheet(QATestSectionView& screen, const char* itemId) {
        // The search goes through all depths, so the id of a group's child works as well as that
        // of an item at the top.
        auto* row = screen.findChild<QATestItemRow*>(QStringLiteral("qaItemRow:") + QString::fromLatin1(itemId));
        EXPECT_NE(row, nullptr);
        if (!row) {
            return nullptr;
        }
        row->findChild<QToolButton*>(QStringLiteral("qaItemFeedback"))->click();
        return screen.feedbackSheet();
    }

    std::optional<Coding::Json> backEndRow(const std::string& itemId) {
        // Reads the stored rows and not the view model, which is how a test tells a saved result
        // from one that is only held locally. The first row with the item's id is returned, or
        // nothing when the result has not arrived.
        for (const auto& row : fake.rows(QStringLiteral("qa_test_item_results"))) {
            if (row.value("item_id", std::string()) == itemId) {
                return row;
            }
        }
        return std::nullopt;
    }
};

TEST_F(QATestingFlow, APlanGoesFromTheListToASavedFeedbackWithAScreenshot) {
    QATestingPage page(environment);
    auto* screen = openFirstSection(page);
    ASSERT_NE(screen, nullptr);
    auto* sheet = openSheet(*screen, "item-a");
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !sheet->isLoadingMessages(); }));
    EXPECT_EQ(sheet->draft().status(), QATestStatus::pending);

    sheet->setStatus(QATestStatus::failed);
    sheet->findChild<QPlainTextEdit*>(QStringLiteral("qaFeedbackNotes"))->setPlainText(QStringLiteral("The chart stays empty"));
    // The picker's answer has to be set before the button is pressed. The second file is refused
    // at 10,000,001 bytes, so the limit lies below 10,485,760: the 10MB of the message is not
    // counted in units of 1024.
    picked = {pictureFile(QStringLiteral("good.png"), 2048), pictureFile(QStringLiteral("huge.png"), 10'000'001)};
    sheet->findChild<QAbstractButton*>(QStringLiteral("qaAddScreenshots"))->click();
    // Both pictures are accepted into the draft. The size is judged during upload, not when
    // picking.
    ASSERT_EQ(sheet->draft().images().size(), 2u);

    // The second picture is refused: the sheet stays, with the error, and nothing is saved.
    sheet->findChild<QAbstractButton*>(QStringLiteral("qaFeedbackSave"))->click();
    ASSERT_TRUE(waitUntil([&] { return !sheet->isUploading(); }));
    EXPECT_TRUE(sheet->isVisible());
    ASSERT_TRUE(sheet->errorMessage().has_value());
    EXPECT_EQ(*sheet->errorMessage(), QStringLiteral("Failed to upload screenshot: File exceeds maximum size of 10MB"));
    // A picture that has been uploaded leaves the draft and the refused one stays. A second Save
    // therefore does not send good.png again.
    ASSERT_EQ(sheet->draft().images().size(), 1u);
    EXPECT_EQ(sheet->draft().images()[0].name, QStringLiteral("huge.png"));
    // Status and notes are written only after every picture has gone through, so they still hold
    // the values from before the Save.
    EXPECT_EQ(viewModel->itemResult("item-a")->status, QATestStatus::pending);
    EXPECT_FALSE(viewModel->itemResult("item-a")->notes.has_value());
    // The picture that did go through is already attached to the result, although the rest of the
    // draft was not saved.
    EXPECT_EQ(viewModel->itemResult("item-a")->screenshotUrls.size(), 1u);

    // Removing the refused picture lets the save through.
    sheet->removeImage(sheet->draft().images()[0].id);
    sheet->findChild<QAbstractButton*>(QStringLiteral("qaFeedbackSave"))->click();
    // From here on the sheet pointer must not be used, as the screen has let go of the sheet.
    ASSERT_TRUE(waitUntil([&] { return screen->feedbackSheet() == nullptr; }));
    const auto saved = viewModel->itemResult("item-a");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->status, QATestStatus::failed);
    EXPECT_EQ(saved->notes, std::optional<std::string>("The chart stays empty"));
    // Still one and not two: the retry neither repeated nor lost the upload from the first
    // attempt.
    ASSERT_EQ(saved->screenshotUrls.size(), 1u);
    // What the result keeps is the object's path in the store, so it can be used directly to look
    // the picture up.
    EXPECT_TRUE(fake.object(QStringLiteral("qa-testing"), QString::fromStdString(saved->screenshotUrls[0])).has_value());
    // The view model has the new result before the back end is sure to have it, so the stored row
    // gets its own wait.
    ASSERT_TRUE(waitUntil([&] {
        const auto row = backEndRow("item-a");
        return row && row->value("status", std::string()) == "failed";
    }));
    EXPECT_EQ(backEndRow("item-a")->value("notes", std::string()), "The chart stays empty");

    // The row shows what was saved, the plan figures follow.
    auto* row = screen->findChild<QATestItemRow*>(QStringLiteral("qaItemRow:item-a"));
    EXPECT_EQ(row->shownStatusSymbol(), QStringLiteral("xmark.circle.fill"));
    EXPECT_EQ(row->indicatorText(), QStringLiteral("Failed"));
    // Failed counts as completed here: progress measures what has been worked through, not what
    // passed.
    EXPECT_EQ(viewModel->sectionProgress(viewsPlan().sections[0]).completed, 1);

    // The sheet opens again with the saved result; a Save of nothing new keeps it.
    auto* again = openSheet(*screen, "item-a");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->draft().status(), QATestStatus::failed);
    EXPECT_EQ(again->draft().notes(), QStringLiteral("The chart stays empty"));
    // Pictures already saved are only counted in the draft, apart from the images still to be
    // uploaded.
    EXPECT_EQ(again->draft().storedScreenshots(), 1);
    // The draft holds no new picture this time. The checks below would catch a Save that cleared
    // the notes or dropped or doubled the stored screenshot.
    again->findChild<QAbstractButton*>(QStringLiteral("qaFeedbackSave"))->click();
    ASSERT_TRUE(waitUntil([&] { return screen->feedbackSheet() == nullptr; }));
    EXPECT_EQ(viewModel->itemResult("item-a")->status, QATestStatus::failed);
    EXPECT_EQ(viewModel->itemResult("item-a")->notes, std::optional<std::string>("The chart stays empty"));
    EXPECT_EQ(viewModel->itemResult("item-a")->screenshotUrls.size(), 1u);

    // Back to the plan: its figures have followed.
    page.pop();
    auto* detail = qobject_cast<QATestPlanDetailView*>(page.currentScreen());
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->showsCompleteMark());
    auto* count = detail->findChild<QLabel*>(QStringLiteral("qaSectionCount"));
    ASSERT_NE(count, nullptr);
    // The three are item-a and the two children of the group. The group itself is not counted, in
    // line with its having no status.
    EXPECT_EQ(count->text(), QStringLiteral("1 of 3 items"));
}

TEST_F(QATestingFlow, TheSheetCannotBeClosedWhileItUploadsAndHoldsFiveScreenshotsInAll) {
    QATestingPage page(environment);
    auto* screen = openFirstSection(page);
    ASSERT_NE(screen, nullptr);
    auto* sheet = openSheet(*screen, "item-a");
    ASSERT_NE(sheet, nullptr);
    QStringList six;
    for (int index = 0; index < 6; ++index) {
        six.append(pictureFile(QStringLiteral("shot-%1.png").arg(index), 512));
    }
    sheet->addImageFiles(six);
    // The first five files are taken and the sixth is refused with an error, rather than the whole
    // selection being turned away.
    EXPECT_EQ(sheet->draft().images().size(), 5u);
    ASSERT_TRUE(sheet->errorMessage().has_value());
    EXPECT_FALSE(sheet->findChild<QAbstractButton*>(QStringLiteral("qaAddScreenshots"))->isEnabled());

    auto save = sheet->saveFeedback();
    // The sheet is busy as soon as the call returns, without a turn of the event loop. The
    // attempts to close it below therefore meet a running upload.
    EXPECT_TRUE(sheet->isUploading());
    // Both ways out are tried, since rejecting a dialog and closing its window take different
    // paths in Qt, and blocking one does not block the other.
    sheet->reject();
    sheet->close();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->findChild<QAbstractButton*>(QStringLiteral("qaFeedbackCancel"))->isEnabled());
    // The waiting also lets the upload run. When it has finished the sheet closes by itself, so
    // the refusal above lasted only as long as the work.
    ASSERT_TRUE(waitUntil([&] { return screen->feedbackSheet() == nullptr; }));
    EXPECT_EQ(viewModel->itemResult("item-a")->screenshotUrls.size(), 5u);

    // With five on the result nothing more can be picked.
    auto* full = openSheet(*screen, "item-a");
    ASSERT_NE(full, nullptr);
    // Stored pictures use up places as new ones do: five allowed less five on the result leaves
    // none.
    EXPECT_EQ(full->draft().remainingSlots(), 0);
    full->addImageFiles({six[5]});
    EXPECT_TRUE(full->draft().images().empty());
    // With no upload running the same call does close the sheet.
    full->reject();
    EXPECT_FALSE(full->isVisible());
}

TEST_F(QATestingFlow, ATerminationSignalEndsTheProgramPastSheetsThatRefuseToCloseAndKeepsTheirDrafts) {
    QATestingPage page(environment);
    auto* screen = openFirstSection(page);
    ASSERT_NE(screen, nullptr);
    // A QPointer turns null when its object is destroyed, so the checks at the end can tell a
    // sheet that survived from one that was deleted.
    QPointer<QAFeedbackSheet> feedback = openSheet(*screen, "item-a");
    ASSERT_NE(feedback, nullptr);
    // The upload is under way for as long as the test runs: the sheet is busy.
    fake.interceptor = [](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        // Only storage requests are held back, for an hour, far beyond the deadline below. The
        // others fall through to the fake's usual answers, so the rest of the app keeps working.
        if (request.path.startsWith(QStringLiteral("/storage/"))) {
            return Testing::HttpResponse::json("{}").delayedBy(std::chrono::hours(1));
        }
        return std::nullopt;
    };
    feedback->setStatus(QATestStatus::failed);
    feedback->findChild<QPlainTextEdit*>(QStringLiteral("qaFeedbackNotes"))->setPlainText(QStringLiteral("Blank chart"));
    feedback->addImageFiles({pictureFile(QStringLiteral("shot.png"), 512)});
    auto upload = feedback->saveFeedback();
    // This has to hold before the signal is sent. An idle sheet would close willingly and the test
    // would prove nothing.
    ASSERT_TRUE(feedback->isUploading());

    // An edit sheet with an unsaved draft, which closes only through its buttons.
    using Sheet = PeloxPatternKit::EditSheet<QString>;
    // Builds the sheet's content: a line edit that writes each change of its text into the draft
    // through the binding. The object name is how the test finds it afterwards.
    const auto field = [](PeloxPatternKit::DraftBinding<QString> draft) {
        auto* edit = new QLineEdit(draft.value());
        edit->setObjectName(QStringLiteral("draftField"));
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [draft](const QString& text) { draft.modify([&](QString& value) { value = text; }); });
        return edit;
    };
    // The draft starts empty, and the two lambdas after it raise no objection and report success,
    // so neither stands in the way of a save. The sheet has no parent, which is why the test
    // deletes it at the end.
    QPointer<Sheet> edit = new Sheet(
        QStringLiteral("New Idea"), QString(), [](const QString&) { return QStringList(); },
        [](const QString&) -> tl::expected<void, QString> { return {}; }, field);
    edit->show();
    edit->findChild<QLineEdit*>(QStringLiteral("draftField"))->setText(QStringLiteral("Fade the open"));
    // close returns false when a widget refuses the close event. A quit that first closed all
    // windows would get stuck on this sheet.
    ASSERT_FALSE(edit->close());

    // The handler must be in place before the signal is raised, because by default SIGTERM ends
    // the whole test process.
    ASSERT_TRUE(Concurrency::quitOnTerminationSignals(*QCoreApplication::instance()));
    QSignalSpy quitting(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
    // A timer of zero fires only once the event loop runs, so the signal arrives inside exec and
    // not before it.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    // Only a loop the signal failed to end meets this deadline.
    QTimer deadline;
    // The deadline leaves the loop with code 1, so the check for 0 on exec fails instead of the
    // test hanging.
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    deadline.start(std::chrono::seconds(20));
    EXPECT_EQ(QApplication::exec(), 0);
    deadline.stop();
    // The program went through its regular quit once, so code that cleans up on aboutToQuit had
    // its turn.
    EXPECT_EQ(quitting.count(), 1);

    // Both sheets are as the signal found them.
    ASSERT_NE(feedback, nullptr);
    // The upload was neither finished nor called off by the quit.
    EXPECT_TRUE(feedback->isUploading());
    EXPECT_EQ(feedback->draft().status(), QATestStatus::failed);
    EXPECT_EQ(feedback->draft().notes(), QStringLiteral("Blank chart"));
    ASSERT_EQ(feedback->draft().images().size(), 1u);
    EXPECT_EQ(feedback->draft().images()[0].name, QStringLiteral("shot.png"));
    // The failed status is still only in the draft. Leaving the program did not save it on the
    // tester's behalf.
    EXPECT_EQ(viewModel->itemResult("item-a")->status, QATestStatus::pending);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->draft(), QStringLiteral("Fade the open"));
    EXPECT_FALSE(edit->isSaving());
    // Deleting does not ask the sheet whether it may close, so this works although close was
    // refused.
    delete edit;
    // Later requests get the fake's own answers again instead of the hour's delay.
    fake.interceptor = nullptr;
}

TEST_F(QATestingFlow, TheSheetShowsTheAnswerAndTheThreadAndSendsAReply) {
    QATestingPage page(environment);
    auto* screen = openFirstSection(page);
    ASSERT_NE(screen, nullptr);
    auto result = *viewModel->itemResult("child-1");
    // The result is saved first so that the back end has a row for the administrator's answer and
    // the message to refer to.
    finish(testing->saveItemResult(result));
    const auto resultId = QString::fromStdString(result.id.toString());
    Testing::answerQAItemResult(fake, resultId, QStringLiteral("Known issue, fixed next build"), true);
    const auto admin = Uuid::random();
    // The message is tied to the result by item_result_id. It carries no read_at, which is what
    // makes it unread.
    fake.upsertRow(QStringLiteral("qa_messages"),
                   Coding::Json{{"id", Uuid::random().toString()},
                                {"item_result_id", result.id.toString()},
                                {"sender_id", admin.toString()},
                                {"sender_role", "admin"},
                                {"message", "Which build did you use?"},
                                {"attachments", Coding::Json::array()},
                                {"created_at", "2026-01-01T08:00:00.000Z"}},
                   {QStringLiteral("id")});
    // The answer as the sheet's presenter holds it after a sync.
    auto answered = result;
    // Only the stored row was answered above. The local copy knows nothing of it and gets the same
    // answer and flag by hand.
    answered.adminResponse = "Known issue, fixed next build";
    answered.isFlagged = true;
    const auto plan = viewsPlan();
    // The item is the group's first child, child-1, the one the result belongs to. The sheet is
    // built directly so that the answered copy can be passed in, where opening it from the row
    // would use the view model's result.
    auto* sheet = new QAFeedbackSheet(environment, plan.sections[0].items[1].items->at(0), answered, {}, screen);
    sheet->show();
    ASSERT_TRUE(waitUntil([&] { return !sheet->isLoadingMessages() && !sheet->messages().empty(); }))
        << sheet->errorMessage().value_or(QString()).toStdString();
    EXPECT_TRUE(sheet->showsConversation());
    EXPECT_NE(sheet->findChild<QWidget*>(QStringLiteral("qaFlaggedBadge")), nullptr);
    EXPECT_NE(sheet->findChild<QWidget*>(QStringLiteral("qaAdminResponse")), nullptr);
    // The administrator's unread message is marked read on the back end.
    ASSERT_TRUE(waitUntil([&] {
        // The rows are fetched again on every poll. They are checked for being empty before the
        // first one is read, and read_at must be present and not null.
        const auto rows = fake.rows(QStringLiteral("qa_messages"));
        return !rows.isEmpty() && rows[0].contains("read_at") && !rows[0]["read_at"].is_null();
    }));

    auto* input = sheet->findChild<QAMessageInput*>(QStringLiteral("qaMessageInput"));
    ASSERT_NE(input, nullptr);
    // The blanks and the line break are there to be removed: the thread below holds just "Build
    // 77".
    input->setText(QStringLiteral("  Build 77  \n"));
    input->send();
    ASSERT_TRUE(waitUntil([&] { return sheet->messages().size() == 2u; }));
    EXPECT_EQ(sheet->messages()[1].message, "Build 77");
    EXPECT_EQ(sheet->messages()[1].senderRole, "tester");
    // The field is emptied after the message went out. The sheet does this, since the input keeps
    // its own text on send.
    EXPECT_TRUE(input->text().isEmpty());
    // The reply is counted in the store as well, so it was not merely added to the list on screen.
    EXPECT_EQ(fake.rows(QStringLiteral("qa_messages")).size(), 2);
    // The sheet is deleted before the plan and the page go out of scope.
    delete sheet;
}

TEST_F(QATestingFlow, GoToFeatureAsksTheHostAndTheQuickTestOpensFromThePlan) {
    QATestingPage page(environment);
    auto* screen = openFirstSection(page);
    ASSERT_NE(screen, nullptr);
    screen->findChild<QAbstractButton*>(QStringLiteral("qaGoToFeature"))->click();
    // The screen does not open the feature itself. It hands the name to the host, which is
    // expected to record it exactly once.
    EXPECT_EQ(host.opened, QStringList{QStringLiteral("optionsPicker")});
    page.pop();
    auto* entry = page.currentScreen()->findChild<QAClickableCard*>(QStringLiteral("qaQuickTestEntry"));
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(entry, Qt::LeftButton);
    EXPECT_EQ(page.currentTitle(), QStringLiteral("Smoke"));
    EXPECT_EQ(page.currentScreen()->objectName(), QStringLiteral("qaQuickTest"));
    page.pop();
    // Two steps back, from the quick test to the plan and from the plan to the list, leave a depth
    // of 1.
    page.pop();
    EXPECT_EQ(page.depth(), 1);
    EXPECT_EQ(page.currentTitle(), QStringLiteral("Beta Testing"));
}

TEST_F(QATestingFlow, ANewScreenshotOffersToAttachItToTheItemLastWorkedOn) {
    // This picture is there before the page is built, so it must not count as new. It is filled
    // with a different letter from the later one, which shows which file was uploaded.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Screenshots/old.png"), QByteArray(64, 'o')));
    // The folder is set before the page is made from the environment, so that the section screen
    // gets to watch it.
    environment.screenshotFolder = folder.filePath(QStringLiteral("Screenshots"));
    QATestingPage page(environment);
    auto* screen = openFirstSection(page);
    ASSERT_NE(screen, nullptr);
    // The child of the group is the item last worked on.
    auto* child = screen->findChild<QATestItemRow*>(QStringLiteral("qaItemRow:child-2"));
    ASSERT_NE(child, nullptr);
    // Pressing a status is what makes the item the current one; no separate selection is needed.
    child->findChild<QToolButton*>(QStringLiteral("qaItemStatus"))->click();
    ASSERT_TRUE(screen->currentItemForScreenshot().has_value());
    EXPECT_EQ(screen->currentItemForScreenshot()->id, "child-2");

    ASSERT_TRUE(folder.writeFile(QStringLiteral("Screenshots/new.png"), QByteArray(256, 'n')));
    ASSERT_TRUE(waitUntil([&] { return screen->screenshotPrompt() != nullptr; }));
    EXPECT_EQ(screen->screenshotPrompt()->text(), QStringLiteral("You took a screenshot. Attach it to your test feedback?"));
    // The action is called directly instead of through the prompt's button, so finish can wait for
    // the upload and the checks need no polling.
    finish(screen->chooseScreenshotAction(QATestSectionView::ScreenshotChoice::attachToCurrent));
    EXPECT_TRUE(screen->screenshotError().isEmpty()) << screen->screenshotError().toStdString();
    ASSERT_EQ(viewModel->itemResult("child-2")->screenshotUrls.size(), 1u);
    const auto stored = fake.object(QStringLiteral("qa-testing"), QString::fromStdString(viewModel->itemResult("child-2")->screenshotUrls[0]));
    ASSERT_TRUE(stored.has_value());
    // Comparing the bytes shows that the new file was sent, 256 times the letter n, and not the
    // older one.
    EXPECT_EQ(stored->data, QByteArray(256, 'n'));
    EXPECT_TRUE(waitUntil([&] { return screen->screenshotPrompt() == nullptr; }));

    finish(screen->chooseScreenshotAction(QATestSectionView::ScreenshotChoice::attachToDifferent));
    // Choosing another item only raises the flag for the picker at this point. Nothing is attached
    // yet.
    EXPECT_TRUE(viewModel->showItemPickerForScreenshot());
}

TEST_F(QATestingFlow, AttachToDifferentTestPicksAnyItemOfThePlan) {
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Screenshots/old.png"), QByteArray(64, 'o')));
    environment.screenshotFolder = folder.filePath(QStringLiteral("Screenshots"));
    QATestingPage page(environment);
    auto* screen = openFirstSection(page);
    ASSERT_NE(screen, nullptr);
    // Makes child-2 the current item, so the picker has something to mark and the end of the test
    // has an item that must stay without a picture.
    screen->findChild<QATestItemRow*>(QStringLiteral("qaItemRow:child-2"))->findChild<QToolButton*>(QStringLiteral("qaItemStatus"))->click();
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Screenshots/new.png"), QByteArray(300, 'd')));
    ASSERT_TRUE(waitUntil([&] { return screen->screenshotPrompt() != nullptr; }));
    // This time the prompt's own button is pressed, which covers the connection the previous test
    // went around.
    screen->screenshotPrompt()->findChild<QAbstractButton*>(QStringLiteral("qaAttachToDifferent"))->click();

    auto* picker = screen->findChild<QAScreenshotItemPicker*>(QStringLiteral("qaScreenshotItemPicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(viewModel->showItemPickerForScreenshot());
    auto* list = picker->findChild<QTreeWidget*>(QStringLiteral("qaItemPickerList"));
    auto* search = picker->findChild<QLineEdit*>(QStringLiteral("qaItemPickerSearch"));
    auto* attach = picker->findChild<QAbstractButton*>(QStringLiteral("qaItemPickerAttach"));
    ASSERT_TRUE(list && search && attach);
    // Both sections of the plan, opened on the item last worked on.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("Second section"));
    ASSERT_NE(list->currentItem(), nullptr);
    // The current item is chosen from the start, so Attach is enabled without a click.
    EXPECT_EQ(list->currentItem()->text(0), QStringLiteral("Child two"));
    EXPECT_EQ(list->currentItem()->text(1), QStringLiteral("Current"));
    EXPECT_TRUE(attach->isEnabled());

    // Searching hides the current item; a click on the one found chooses it.
    QTest::keyClicks(search, QStringLiteral("item c"));
    // The search ignores case, as "item c" finds "Item C works". A section with no match
    // disappears, which leaves one of the two.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // The choice is dropped when the search hides it. Otherwise Attach would send the picture to
    // an item that is no longer in sight.
    EXPECT_EQ(list->currentItem(), nullptr);
    EXPECT_FALSE(attach->isEnabled());
    QTreeWidgetItem* found = nullptr;
    // The iterator walks every level of the tree, since the items sit below their sections.
    for (QTreeWidgetItemIterator each(list); *each; ++each) {
        if ((*each)->text(0) == QStringLiteral("Item C works")) {
            found = *each;
        }
    }
    ASSERT_NE(found, nullptr);
    // The click below goes to a position on the screen, so the window must be exposed and laid out
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
    list->scrollToItem(found);
    // The item's whole rectangle has to lie within the viewport, or the click at its centre could
    // miss it.
    ASSERT_TRUE(waitUntil([&] { return list->viewport()->rect().contains(list->visualItemRect(found)); }));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found).center());
    // The choice is the item's id, not the title shown in the list.
    EXPECT_EQ(picker->choice(), std::optional<std::string>("item-c"));
    ASSERT_TRUE(attach->isEnabled());
    attach->click();

    ASSERT_TRUE(waitUntil([&] { return screen->screenshotItemPicker() == nullptr; }));
    EXPECT_FALSE(viewModel->showItemPickerForScreenshot());
    // The picker closes before the upload has ended, so the screenshot needs a wait of its own.
    ASSERT_TRUE(waitUntil([&] { return viewModel->itemResult("item-c")->screenshotUrls.size() == 1; }));
    EXPECT_TRUE(screen->screenshotError().isEmpty()) << screen->screenshotError().toStdString();
    const auto stored = fake.object(QStringLiteral("qa-testing"), QString::fromStdString(viewModel->itemResult("item-c")->screenshotUrls[0]));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->data, QByteArray(300, 'd'));
    // The item last worked on got nothing: the picker's choice replaces it and does not add to it.
    EXPECT_TRUE(viewModel->itemResult("child-2")->screenshotUrls.empty());

    // Cancel attaches nothing and lowers the flag.
    auto* again = screen->showScreenshotItemPicker();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(viewModel->showItemPickerForScreenshot());
    again->findChild<QAbstractButton*>(QStringLiteral("qaItemPickerCancel"))->click();
    ASSERT_TRUE(waitUntil([&] { return screen->screenshotItemPicker() == nullptr; }));
    EXPECT_FALSE(viewModel->showItemPickerForScreenshot());
    // The count is still 1 from the attachment above, so cancelling neither added the picture a
    // second time nor removed it.
    EXPECT_EQ(viewModel->itemResult("item-c")->screenshotUrls.size(), 1u);
    EXPECT_TRUE(viewModel->itemResult("child-2")->screenshotUrls.empty());

    // Without a view model there is nothing to pick from.
    QATestingEnvironment bare;
    QATestSectionView alone(bare, viewsPlan().sections[0]);
    EXPECT_EQ(alone.showScreenshotItemPicker(), nullptr);
    // The action still completes without a view model, and no picker is left behind by it.
    finish(alone.chooseScreenshotAction(QATestSectionView::ScreenshotChoice::attachToDifferent));
    EXPECT_EQ(alone.findChild<QAScreenshotItemPicker*>(), nullptr);
}

TEST_F(QATestingFlow, SignedOutTheTesterIdIsMadeOnceAndKeptInTheSettings) {
    QATestingEnvironment offline = environment;
    // The environment and the host can each supply a client, so both are cleared to be signed out.
    offline.client = nullptr;
    host.client = nullptr;
    const auto first = finish(offline.resolveTesterId());
    // The second call gives the first id again. Making a new one each time would separate a tester
    // from the results saved earlier.
    EXPECT_EQ(finish(offline.resolveTesterId()), first);
    QATestingEnvironment later;
    // An environment built from scratch finds the same id, so it is stored outside the object and
    // outlives it.
    EXPECT_EQ(later.storedTesterId(), first);
    // Signed in, the session's user is the tester.
    host.client = client.get();
    // The stored id gives way to the session's user as soon as there is a client, even though it
    // is still in the settings.
    EXPECT_NE(finish(environment.resolveTesterId()), first);
}

} // namespace
