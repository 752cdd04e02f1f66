// The interactive presentation demos, run to their result and back.
#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Kit/Themed/Presentations/PresentationPreviews.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace PeloxComponents::Kit;

// Drives the presentation demos as a user would: each test builds one demo in its own window,
// clicks buttons by object name and checks the result line, the opened layer or the linked
// controls. The holder owns the demo and every lookup starts at that root widget, so a layer can
// be found or pressed only while it is a descendant of the demo. Tests wait for the window to be
// exposed first, because a child counts as visible only when its window is shown. Clicks run their
// handlers at once, while the removal of a closed layer is waited for in the event loop.
struct ShownDemo {
    std::unique_ptr<QWidget> demo;
    explicit ShownDemo(QWidget* built) : demo(built) {
        demo->resize(1000, 720);
        demo->show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(demo.get()); }
    template <typename Widget = QWidget>
    Widget* find(const QString& name) {
        // Searches the whole tree below the demo for an exact name and type, and gives null when
        // nothing matches. The type counts: a tool button is not found as a QPushButton.
        return demo->findChild<Widget*>(name);
    }
    // Reads the text whether or not the result row is visible, so it needs resultShown() beside it
    // to prove that something is on screen.
    QString result() { return find<QLabel>(QStringLiteral("preview.result.text"))->text(); }
    bool resultShown() { return find<QWidget>(QStringLiteral("preview.result"))->isVisible(); }
    void press(const QString& name) {
        auto* button = find<QPushButton>(name);
        // The assertion macro returns from press() only, which is why this is a void method. After
        // a missing button the test is marked failed but still goes on with its next line.
        ASSERT_NE(button, nullptr) << name.toStdString();
        // A disabled button ignores click(), so a press that should have had an effect shows up as
        // a failed check afterwards.
        button->click();
    }
};

TEST(ThemedPreviewDemos, TheAlertDemoShowsTheChosenButtonAndClears) {
    ShownDemo shown(makeThemedAlertPreview());
    ASSERT_TRUE(shown.exposed());
    EXPECT_FALSE(shown.resultShown());
    // Clear has to be disabled while there is no result, both at the start and again after it has
    // been used.
    EXPECT_FALSE(shown.find<QPushButton>(QStringLiteral("preview.clear"))->isEnabled());
    shown.press(QStringLiteral("preview.simple"));
    shown.press(QStringLiteral("themedAlert.button.OK"));
    EXPECT_FALSE(shown.resultShown());  // OK sets nothing
    shown.press(QStringLiteral("preview.confirm"));
    shown.press(QStringLiteral("themedAlert.button.Confirm"));
    EXPECT_TRUE(shown.resultShown());
    EXPECT_TRUE(shown.result().startsWith(QStringLiteral("Confirmed at ")));
    // The text ends in a varying time, so the earlier check compares only its start. The whole
    // string is kept here to show that Cancel does not rewrite it.
    const QString confirmed = shown.result();
    shown.press(QStringLiteral("preview.destructive"));
    shown.press(QStringLiteral("themedAlert.button.Cancel"));
    EXPECT_EQ(shown.result(), confirmed);  // Cancel leaves the last result
    shown.press(QStringLiteral("preview.custom"));
    shown.press(QStringLiteral("themedAlert.button.Discard"));
    EXPECT_TRUE(shown.result().startsWith(QStringLiteral("Discarded at ")));
    shown.press(QStringLiteral("preview.clear"));
    EXPECT_FALSE(shown.resultShown());
    EXPECT_FALSE(shown.find<QPushButton>(QStringLiteral("preview.clear"))->isEnabled());
}

TEST(ThemedPreviewDemos, TheDialogDemoSetsExactResults) {
    ShownDemo shown(makeThemedConfirmationDialogPreview());
    ASSERT_TRUE(shown.exposed());
    shown.press(QStringLiteral("preview.actionSheet"));
    shown.press(QStringLiteral("themedConfirmationDialog.button.Option 2"));
    EXPECT_EQ(shown.result(), QStringLiteral("Selected Option 2"));
    shown.press(QStringLiteral("preview.customDialog"));
    shown.press(QStringLiteral("themedConfirmationDialog.button.Export as JSON"));
    EXPECT_EQ(shown.result(), QStringLiteral("Exported as JSON"));
    shown.press(QStringLiteral("preview.delete"));
    shown.press(QStringLiteral("themedConfirmationDialog.button.Delete"));
    EXPECT_TRUE(shown.result().startsWith(QStringLiteral("Item deleted at ")));
    shown.press(QStringLiteral("preview.clear"));
    EXPECT_FALSE(shown.resultShown());
}

TEST(ThemedPreviewDemos, SheetAndCoverFormsOpenAndTheManualCloseCloses) {
    // Both builders go through the same steps. The holder is local to the loop body, so the first
    // demo is destroyed before the second is built.
    for (QWidget* (*build)() : {&makeThemedSheetPreview, &makeThemedFullScreenCoverPreview}) {
        ShownDemo shown(build());
        ASSERT_TRUE(shown.exposed());
        // The page's own object name tells which demo this is, and the layer's names follow from
        // it: "themed-sheet" gives the prefix "themedSheet" and the button "themedSheet.dismiss".
        const bool sheet = shown.demo->objectName() == QStringLiteral("themed-sheet");
        const QString prefix = sheet ? QStringLiteral("themedSheet") : QStringLiteral("themedFullScreenCover");
        // The layer does not exist at all before it is opened, so the test looks for null instead
        // of a hidden widget.
        EXPECT_EQ(shown.find(prefix), nullptr);
        shown.press(QStringLiteral("preview.noDismiss"));
        ASSERT_NE(shown.find(prefix), nullptr);
        // Without dismissal the button must still exist, merely hidden, since the result of the
        // lookup is used directly.
        EXPECT_FALSE(shown.find(prefix + QStringLiteral(".dismiss"))->isVisible());
        shown.press(QStringLiteral("preview.closeManually"));
        // The layer may outlive the click that closes it, so the event loop runs until the lookup
        // finds nothing or the wait times out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.find(prefix) == nullptr; }));
        shown.press(QStringLiteral("preview.standard"));
        ASSERT_NE(shown.find(prefix), nullptr);
        // Looked up as QAbstractButton because press() accepts only a QPushButton.
        auto* dismiss = shown.find<QAbstractButton>(prefix + QStringLiteral(".dismiss"));
        ASSERT_TRUE(dismiss && dismiss->isVisible());
        dismiss->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.find(prefix) == nullptr; }));
    }
}

TEST(ThemedPreviewDemos, ThePopoverDemoOpensFromEachEdge) {
    ShownDemo shown(makeThemedPopoverPreview());
    ASSERT_TRUE(shown.exposed());
    shown.press(QStringLiteral("preview.leading"));
    // This first match may be null or a hidden label of the same name. The wait below replaces it,
    // through the captured reference, with the label that is really visible.
    auto* headline = shown.find<QLabel>(QStringLiteral("preview.popoverHeadline"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QLabel* label : shown.demo->findChildren<QLabel*>(QStringLiteral("preview.popoverHeadline"))) {
            if (label->isVisible()) {
                headline = label;
                return true;
            }
        }
        return false;
    }));
    EXPECT_EQ(headline->text(), QStringLiteral("Popover from Leading"));
    // "Dismiss" inside does nothing: the popover stays.
    auto* dismiss = headline->parentWidget()->findChild<QPushButton*>(QStringLiteral("preview.popoverDismiss"));
    // The search started at the visible headline's parent, so a button of the same name elsewhere
    // in the demo cannot be picked by mistake.
    ASSERT_NE(dismiss, nullptr);
    dismiss->click();
    EXPECT_TRUE(headline->isVisible());
}

TEST(ThemedPreviewDemos, TheInspectorDemoFollowsItemsToggleAndCloseButton) {
    ShownDemo shown(makeThemedInspectorPreview());
    ASSERT_TRUE(shown.exposed());
    auto* selected = shown.find<QLabel>(QStringLiteral("preview.selected"));
    auto* toggle = shown.find<QCheckBox>(QStringLiteral("preview.toggle"));
    // Unlike the sheet's layer, the inspector panel exists from the start and is only hidden, so
    // one pointer serves the whole test.
    auto* panel = shown.find(QStringLiteral("themedInspector"));
    ASSERT_TRUE(selected && toggle && panel);
    EXPECT_EQ(selected->text(), QStringLiteral("Selected: Item 1"));
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(panel->isVisible());
    shown.press(QStringLiteral("preview.item.3"));
    EXPECT_EQ(selected->text(), QStringLiteral("Selected: Item 3"));
    // Choosing an item also opens the inspector, and the checkbox has to follow although nobody
    // clicked it.
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(shown.find<QLabel>(QStringLiteral("preview.inspectorName"))->text(), QStringLiteral("Item 3"));
    shown.press(QStringLiteral("preview.item.3"));
    EXPECT_TRUE(panel->isVisible());  // an item never closes it
    shown.find<QAbstractButton>(QStringLiteral("themedInspector.close"))->click();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(panel->isVisible());
    // The third way to change the same state: the toolbar button opens the panel again and the
    // checkbox must agree.
    shown.find<QAbstractButton>(QStringLiteral("preview.toolbarInfo"))->click();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(panel->isVisible());
}

} // namespace
