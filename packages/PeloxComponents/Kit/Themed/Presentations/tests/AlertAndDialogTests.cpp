// The themed alert and confirmation dialog: which buttons they show, and
// opening and answering them over a window.
#include "PeloxComponents/Kit/Themed/Presentations/PresentationLayer.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedAlert.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedConfirmationDialog.h"
#include "PresentationTestSupport.h"

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents::Kit;
using Role = ThemedPresentationButtonRole;

// Titles keep the vector's order and any duplicates, so one list comparison checks both which
// buttons exist and how they are ordered. Roles and actions are dropped; tests that care about
// those read the buttons themselves.
QStringList buttonTitles(const std::vector<ThemedPresentationButton>& buttons) {
    QStringList titles;
    for (const ThemedPresentationButton& button : buttons) {
        titles << button.title;
    }
    return titles;
}

// The single button, when set, replaces the pair. Otherwise the pair is shown first then second,
// and an empty slot is skipped rather than leaving a gap.
TEST(ThemedAlertButtons, TheSingleButtonWinsThenThePairInOrder) {
    const ThemedPresentationButton a{QStringLiteral("A"), std::nullopt, {}};
    const ThemedPresentationButton b{QStringLiteral("B"), Role::cancel, {}};
    const ThemedPresentationButton c{QStringLiteral("C"), Role::destructive, {}};
    struct Case {
        const char* name;
        ThemedAlertModel model;
        QStringList shown;
    };
    // The positional initialisers depend on the field order of ThemedAlertModel: title, message,
    // the pair, then the single button. In the first row A and B fill the pair and C the single
    // slot, so C alone is expected. In the second row the pair's first slot is empty and B stands
    // by itself.
    const Case cases[] = {
        {"single wins over the pair", {QStringLiteral("T"), std::nullopt, a, b, c}, {QStringLiteral("C")}},
        {"secondary alone", {QStringLiteral("T"), std::nullopt, std::nullopt, b, std::nullopt}, {QStringLiteral("B")}},
        {"no buttons", {QStringLiteral("T"), std::nullopt, std::nullopt, std::nullopt, std::nullopt}, {}},
        {"simple", ThemedAlertModel::simple(QStringLiteral("T"), std::nullopt), {QStringLiteral("OK")}},
        {"destructive", ThemedAlertModel::destructive(QStringLiteral("T"), std::nullopt, {}),
         {QStringLiteral("Delete"), QStringLiteral("Cancel")}},
        {"confirmation", ThemedAlertModel::confirmation(QStringLiteral("T"), std::nullopt, {}),
         {QStringLiteral("Confirm"), QStringLiteral("Cancel")}},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(buttonTitles(themedAlertButtons(sample.model)), sample.shown);
    }
    // The table compares titles only, so the roles are checked here. The action passed is empty,
    // which shows that a button gets its role without having anything to run.
    const auto destructive = themedAlertButtons(ThemedAlertModel::destructive(QStringLiteral("T"), {}, {}));
    EXPECT_EQ(destructive[0].role, Role::destructive);
    EXPECT_EQ(destructive[1].role, Role::cancel);
    // The plain OK button has no role at all, which is distinct from carrying the cancel role.
    EXPECT_FALSE(themedAlertButtons(ThemedAlertModel::simple(QStringLiteral("T"), {}))[0].role);
}

TEST(ThemedDialogModels, ConvenienceModelsAndEqualityWithoutActions) {
    // The action sheet adds its own Cancel after the caller's entries: three formats go in, four
    // buttons come out. Callers therefore don't supply one themselves.
    const auto sheet = ThemedConfirmationDialogModel::actionSheet(
        QStringLiteral("Export"), {{QStringLiteral("PDF"), std::nullopt, {}}, {QStringLiteral("CSV"), std::nullopt, {}},
                                   {QStringLiteral("JSON"), std::nullopt, {}}});
    EXPECT_EQ(buttonTitles(sheet.buttons),
              (QStringList{QStringLiteral("PDF"), QStringLiteral("CSV"), QStringLiteral("JSON"), QStringLiteral("Cancel")}));
    EXPECT_EQ(sheet.buttons.back().role, Role::cancel);
    EXPECT_FALSE(sheet.message);
    // Even an empty list of entries yields the Cancel button, so the sheet can still be answered.
    EXPECT_EQ(buttonTitles(ThemedConfirmationDialogModel::actionSheet(QStringLiteral("T"), {}).buttons),
              QStringList{QStringLiteral("Cancel")});
    const auto deletion = ThemedConfirmationDialogModel::deleteConfirmation(QStringLiteral("T"), QStringLiteral("M"), {});
    EXPECT_EQ(buttonTitles(deletion.buttons), (QStringList{QStringLiteral("Delete"), QStringLiteral("Cancel")}));
    EXPECT_EQ(deletion.buttons[0].role, Role::destructive);
    // Two models differing only in an action compare equal.
    auto other = ThemedConfirmationDialogModel::deleteConfirmation(QStringLiteral("T"), QStringLiteral("M"), [] {});
    // One model has an empty action and the other a lambda. Equality therefore says nothing about
    // whether the actions match, and code that skips work for equal models must still take over
    // the new actions.
    EXPECT_EQ(deletion, other);
}

TEST(ThemedAlertPresentation, OpensAnswersAndClosesThroughTheBinding) {
    ThemedPresentationTests::PresentingWindow shown;
    ASSERT_TRUE(shown.show());
    ThemedPresentationBinding isPresented;
    int deleted = 0;
    // The factory hands back a raw pointer that the test owns through the unique_ptr. Locals die
    // in reverse order, so the view model and the binding go before the window, and whatever still
    // hangs in the window must cope with that.
    std::unique_ptr<ThemedAlertViewModel> viewModel(ThemedAlertViewModel::destructive(
        QStringLiteral("Delete file?"), QStringLiteral("This cannot be undone."), [&] { ++deleted; }));
    ThemedAlert* alert = themedAlert(shown.presenting, &isPresented, viewModel.get(), ThemedAlertTheme::warning());
    // findChild also finds hidden children, so null means the alert's widget does not exist yet,
    // not merely that it is invisible.
    EXPECT_EQ(shown.find<QWidget>(QStringLiteral("themedAlert")), nullptr);
    isPresented.setPresented(true);
    // Opening happens inside setPresented: the event loop does not run between the two lines.
    ASSERT_TRUE(alert->isShown());
    EXPECT_EQ(shown.find<QLabel>(QStringLiteral("themedAlert.title"))->text(), QStringLiteral("Delete file?"));
    EXPECT_EQ(shown.find<QLabel>(QStringLiteral("themedAlert.message"))->text(), QStringLiteral("This cannot be undone."));
    auto* remove = shown.find<QPushButton>(QStringLiteral("themedAlert.button.Delete"));
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->isVisible());
    // click() calls its handlers before it returns, so the action, the binding and the closed
    // state can be checked straight away.
    remove->click();
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(isPresented.isPresented());
    EXPECT_FALSE(alert->isShown());

    // Escape answers with the cancel button: closes, runs nothing.
    isPresented.setPresented(true);
    // The button is looked up again for the second opening instead of reusing a pointer from the
    // first, whose card has been closed.
    auto* cancel = shown.find<QPushButton>(QStringLiteral("themedAlert.button.Cancel"));
    ASSERT_NE(cancel, nullptr);
    QTest::keyClick(cancel, Qt::Key_Escape);
    EXPECT_FALSE(isPresented.isPresented());
    // The count still stands at 1 from the first round; it would be 2 if Escape had run the
    // destructive action.
    EXPECT_EQ(deleted, 1);
}

TEST(ThemedAlertPresentation, AReplacedModelsActionsRunEvenWhenItComparesEqual) {
    ThemedPresentationTests::PresentingWindow shown;
    ASSERT_TRUE(shown.show());
    ThemedPresentationBinding isPresented;
    QStringList deleted;
    ThemedAlertViewModel viewModel(ThemedAlertModel::destructive(QStringLiteral("Delete?"), std::nullopt,
                                                                 [&] { deleted << QStringLiteral("first"); }));
    themedAlert(shown.presenting, &isPresented, &viewModel);
    isPresented.setPresented(true);
    // The spy is attached after the alert has opened, so it counts only what the following
    // setModel emits.
    QSignalSpy changes(&viewModel, &PeloxComponents::Kit::KitViewModel::changed);
    viewModel.setModel(ThemedAlertModel::destructive(QStringLiteral("Delete?"), std::nullopt,
                                                     [&] { deleted << QStringLiteral("second"); }));
    EXPECT_EQ(changes.count(), 0);  // equal: no redraw
    // The card got no changed signal after it was opened, so a button holding its own copy of the
    // old action would append "first". The view model has to store the new model even when it
    // compares equal.
    shown.find<QPushButton>(QStringLiteral("themedAlert.button.Delete"))->click();
    EXPECT_EQ(deleted, QStringList{QStringLiteral("second")});
}

TEST(ThemedAlertPresentation, AnAlertWithoutButtonsClosesOnEscapeAndFocusStaysInside) {
    ThemedPresentationTests::PresentingWindow shown;
    ASSERT_TRUE(shown.show());
    ThemedPresentationBinding isPresented(true);
    // The message is an optional holding an empty string, which differs from no message at all: it
    // still gets a label. The three empty braces leave the pair and the single button unset.
    ThemedAlertViewModel viewModel(ThemedAlertModel{QStringLiteral("Busy"), QString(), {}, {}, {}});
    // The binding is already true, so the alert opens during construction. As the last local
    // declared, it is destroyed before the view model, the binding and the window it uses.
    ThemedAlert alert(shown.presenting, &isPresented, &viewModel);
    ASSERT_TRUE(alert.isShown());
    EXPECT_TRUE(alert.card()->buttons().isEmpty());
    // An empty message keeps its line.
    EXPECT_TRUE(shown.find<QLabel>(QStringLiteral("themedAlert.message"))->isVisible());
    auto* layer = shown.find<ThemedPresentationLayer>(QStringLiteral("themedPresentationLayer"));
    ASSERT_NE(layer, nullptr);
    shown.presenting->setFocus();
    // Focus may be moved away from the presenting button on a later turn of the event loop, so the
    // check polls instead of reading it once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.presenting->hasFocus(); }));
    // There is no cancel button to answer with here, so the layer itself receives Escape and must
    // turn the binding off.
    QTest::keyClick(layer, Qt::Key_Escape);
    EXPECT_FALSE(isPresented.isPresented());
}

TEST(ThemedDialogPresentation, ChoosingAnEntryClosesThenRunsIt) {
    ThemedPresentationTests::PresentingWindow shown;
    ASSERT_TRUE(shown.show());
    ThemedPresentationBinding isPresented;
    QString exported;
    std::vector<ThemedPresentationButton> formats{
        {QStringLiteral("PDF"), std::nullopt, [&] { exported = QStringLiteral("Exported as PDF"); }},
        {QStringLiteral("CSV"), std::nullopt, [&] { exported = QStringLiteral("Exported as CSV"); }}};
    ThemedConfirmationDialog* dialog = themedActionSheet(shown.presenting, QStringLiteral("Export"), &isPresented,
                                                         ThemedConfirmationDialogTheme::actionSheet(), formats);
    isPresented.setPresented(true);
    ASSERT_TRUE(dialog->isShown());
    // Two formats plus the added Cancel make three.
    EXPECT_EQ(dialog->card()->buttons().size(), 3);
    EXPECT_EQ(shown.find<QLabel>(QStringLiteral("themedConfirmationDialog.title"))->text(), QStringLiteral("Export"));
    // Without a message the label still exists but is hidden, unlike the empty message of an
    // alert, which stays visible.
    EXPECT_FALSE(shown.find<QLabel>(QStringLiteral("themedConfirmationDialog.message"))->isVisible());
    shown.find<QPushButton>(QStringLiteral("themedConfirmationDialog.button.CSV"))->click();
    EXPECT_EQ(exported, QStringLiteral("Exported as CSV"));
    EXPECT_FALSE(isPresented.isPresented());
    EXPECT_FALSE(dialog->isShown());

    // The caller closing it closes it.
    isPresented.setPresented(true);
    ASSERT_TRUE(dialog->isShown());
    // The binding works both ways: answering writes false to it, and a false written by the caller
    // closes the dialog without any button being pressed.
    isPresented.setPresented(false);
    EXPECT_FALSE(dialog->isShown());
}

} // namespace
