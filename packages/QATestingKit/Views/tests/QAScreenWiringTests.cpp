// The wiring of the smaller screens: an item row moves its status one step
// per press and sets any status from its menu, a group shows each child
// once and folds them away, the quick test runs to its completion view, the
// thread tells own messages from others', and the progress views land on
// their values at once under reduce motion.
#include "ViewsFixture.h"

#include "QATestingKit/Views/QAMessageThread.h"
#include "QATestingKit/Views/QAProgressViews.h"
#include "QATestingKit/Views/QAQuickTestView.h"
#include "QATestingKit/Views/QATestItemRow.h"
#include "QATestingKit/Views/QATestPlanListView.h"
#include "QATestingKit/Views/QAViewRules.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace QAViewsTest;

// Drives single widgets directly against the base's view model, host and cache, with no page
// around them. Tests that read or write item results call startOffline first. The plan list test
// starts its own run later, because it first checks the grouping with no run at all.
class QAScreenWiring : public QAViewsTestBase {
protected:
    // Loads the host's plans, then starts a run of the views plan for a random tester id. finish
    // takes the result of the asynchronous start, so the run is in place before a test presses
    // anything. A status press before that would have no run to write into.
    void startOffline() {
        viewModel->loadTestPlans(host);
        finish(viewModel->startTest(viewsPlan(), Uuid::random()));
    }
};

TEST_F(QAScreenWiring, TheStatusSymbolCyclesAndTheMenuSetsAnyStatus) {
    startOffline();
    const auto plan = viewsPlan();
    const auto& item = plan.sections[0].items[0];
    QATestItemRow row(item, viewModel.get(), 0, {});
    auto* symbol = row.findChild<QToolButton*>(QStringLiteral("qaItemStatus"));
    ASSERT_NE(symbol, nullptr);
    // The order matters, because each press builds on the status the one before it left. From
    // pending the four presses give passed, failed, skipped and pending again, so the loop ends
    // where it began.
    const QATestStatus cycle[] = {QATestStatus::passed, QATestStatus::failed, QATestStatus::skipped, QATestStatus::pending};
    for (const auto expected : cycle) {
        symbol->click();
        EXPECT_EQ(viewModel->itemStatus(item.id), expected);
        // The row is checked next to the view model, since a press that reached the model without
        // redrawing the symbol would pass the line above.
        EXPECT_EQ(row.shownStatusSymbol(), QString::fromLatin1(statusSymbol(expected)));
    }
    // Blocked is not one of the four steps of the cycle, so presses alone do not reach it. It has
    // to be set by the choice itself.
    row.chooseStatus(QATestStatus::blocked);
    EXPECT_EQ(viewModel->itemStatus(item.id), QATestStatus::blocked);
    symbol->click();
    // A status outside the cycle goes back to pending, not on to passed, so one press clears a
    // block.
    EXPECT_EQ(viewModel->itemStatus(item.id), QATestStatus::pending);
    // The change went to the cache as unsynced, for the next sync.
    EXPECT_FALSE(cache->fetchUnsyncedItemResults().empty());
}

TEST_F(QAScreenWiring, AGroupShowsEachChildOnceAndFoldsThemAway) {
    startOffline();
    const auto plan = viewsPlan();
    const auto& group = plan.sections[0].items[1];
    std::vector<std::string> asked;
    // The callback is given to the group's row only. The ids it collects show whether the
    // children's rows pass their requests through it.
    QATestItemRow row(group, viewModel.get(), 0, [&](const QATestItem& item) { asked.push_back(item.id); });
    const auto children = row.findChildren<QATestItemRow*>();
    // findChildren searches all depths, so a child built twice anywhere below the group would
    // raise this count above 2.
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0]->item().id, "child-1");
    EXPECT_EQ(children[1]->item().id, "child-2");
    // The children carry their own results and actions.
    children[1]->findChild<QToolButton*>(QStringLiteral("qaItemStatus"))->click();
    // The first press on a pending child gives passed, under the child's own id and not the
    // group's.
    EXPECT_EQ(viewModel->itemStatus("child-2"), QATestStatus::passed);
    children[0]->requestFeedback();
    // The request made on the child's row arrives at the group's callback with the child's item,
    // once.
    EXPECT_EQ(asked, std::vector<std::string>{"child-1"});
    // A group has no status of its own.
    row.chooseStatus(QATestStatus::passed);
    // The choice is dropped without an error: the model still answers pending for the group after
    // passed was asked for.
    EXPECT_EQ(viewModel->itemStatus("group-b"), QATestStatus::pending);

    // isVisible is true only when all the parents are shown too. Without this call the check after
    // folding would pass even if folding did nothing, and the one after unfolding would fail.
    row.show();
    row.findChild<QToolButton*>(QStringLiteral("qaGroupToggle"))->click();
    EXPECT_FALSE(row.isExpanded());
    EXPECT_FALSE(children[0]->isVisible());
    row.findChild<QToolButton*>(QStringLiteral("qaGroupToggle"))->click();
    EXPECT_TRUE(children[0]->isVisible());
}

TEST_F(QAScreenWiring, WithoutAViewModelRowsShowNoResultAndStillAskForFeedback) {
    const auto plan = viewsPlan();
    const auto& item = plan.sections[0].items[0];
    int asked = 0;
    // The null view model means there is nowhere to read or write a result. The callback is
    // independent of it, so feedback can still be asked for.
    QATestItemRow row(item, nullptr, 2, [&](const QATestItem&) { ++asked; });
    row.findChild<QToolButton*>(QStringLiteral("qaItemStatus"))->click();
    // The press on the line above changes nothing: the symbol stays the one for pending instead of
    // moving on to passed.
    EXPECT_EQ(row.shownStatusSymbol(), QStringLiteral("circle"));
    EXPECT_TRUE(row.indicatorText().isEmpty());
    // The third argument sets how far the row is set in. The value 2 comes out as a left margin of
    // 40.
    EXPECT_EQ(row.layout()->contentsMargins().left(), 40);
    row.findChild<QToolButton*>(QStringLiteral("qaItemFeedback"))->click();
    EXPECT_EQ(asked, 1);
}

TEST_F(QAScreenWiring, TheQuickTestRunsToItsCompletionView) {
    // The plan is a temporary that ends with this statement, so the view cannot lean on a
    // reference into it.
    QAQuickTestView view(*viewsPlan().quickTest);
    view.show();
    auto* passed = view.findChild<QToolButton*>(QStringLiteral("qaQuickTestPassed"));
    auto* failed = view.findChild<QToolButton*>(QStringLiteral("qaQuickTestFailed"));
    auto* steps = view.findChild<QLabel*>(QStringLiteral("qaQuickTestStepText"));
    ASSERT_TRUE(passed && failed && steps);
    EXPECT_EQ(steps->text(), QStringLiteral("Step 1 of 3"));
    passed->click();
    failed->click();
    // Two of three steps are answered but only one passed: 1 / 3 is 33.3 %, shown as 33. A failed
    // step moves the test on without adding to the percentage; if it counted, the label would say
    // 66 or 67.
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("qaQuickTestPercent"))->text(), QStringLiteral("33% Complete"));
    // The third answer ends the test, with steps one and three passed and step two failed. That is
    // why the text below says 2 of 3.
    passed->click();
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("qaQuickTestDone"))->isVisible());
    // The answer buttons go once there is no step left, so a further press cannot count beyond the
    // last one.
    EXPECT_FALSE(passed->isVisible());
    EXPECT_EQ(steps->text(), QStringLiteral("2 of 3 steps passed"));
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("qaQuickTestDoneTitle"))->text(), QStringLiteral("Quick Test Finished"));

    // A second view is needed for the other ending, because the title depends on whether a step
    // failed and the first view already has a failure.
    QAQuickTestView clean(*viewsPlan().quickTest);
    clean.show();
    for (int step = 0; step < 3; ++step) {
        clean.findChild<QToolButton*>(QStringLiteral("qaQuickTestPassed"))->click();
    }
    EXPECT_EQ(clean.findChild<QLabel*>(QStringLiteral("qaQuickTestDoneTitle"))->text(), QStringLiteral("Quick Test Complete!"));
    EXPECT_EQ(clean.findChild<QLabel*>(QStringLiteral("qaQuickTestDoneText"))->text(),
              QStringLiteral("All 3 steps have been verified."));
}

TEST_F(QAScreenWiring, TheThreadCountsAndOwnsMessagesByTheUpperCaseId) {
    // The id is fixed and holds letters, so that its upper and lower case forms differ. A
    // digits-only id would make the case check below meaningless.
    const auto tester = *Uuid::fromString("5b3f1c2e-8d4a-4e61-9a7b-0c2d3e4f5a6b");
    std::vector<QAMessage> messages(3);
    messages[0].senderId = tester;
    messages[0].senderRole = "tester";
    messages[0].message = "Mine";
    messages[1].senderId = Uuid::random();
    messages[1].senderRole = "admin";
    messages[1].message = "Theirs";
    messages[2].senderId = tester;
    // The role is compared exactly: "Admin" with a capital does not make an administrator, only
    // "admin" does.
    messages[2].senderRole = "Admin";
    messages[2].message = "Not an administrator";
    QAMessageThread thread;
    // toString writes the letters in upper case, and ownership is decided on that form of the id.
    thread.setMessages(messages, QString::fromStdString(tester.toString()));
    EXPECT_EQ(thread.countText(), QStringLiteral("3 messages"));
    EXPECT_TRUE(thread.model()->isOwn(0));
    EXPECT_FALSE(thread.model()->isOwn(1));
    EXPECT_FALSE(thread.model()->message(2).isFromAdmin());
    thread.setMessages(messages, QString::fromStdString(tester.toString()).toLower());
    // The same id in lower case owns nothing. A caller must pass the text as toString gives it, or
    // the tester's own messages show as someone else's.
    EXPECT_FALSE(thread.model()->isOwn(0));
    thread.setMessages({}, QString());
    // An empty thread has no count text at all, not "0 messages", and shows its placeholder
    // instead.
    EXPECT_TRUE(thread.countText().isEmpty());
    EXPECT_NE(thread.findChild<QWidget*>(QStringLiteral("qaMessagesEmpty")), nullptr);

    QAMessageInput input(QStringLiteral("Reply to admin..."));
    int sends = 0;
    QObject::connect(&input, &QAMessageInput::sendRequested, [&] { ++sends; });
    input.setText(QStringLiteral(" \n "));
    input.send();
    // Text of blanks and line breaks counts as empty: the button is disabled, and a direct call to
    // send is ignored as well, as the single count below shows.
    EXPECT_FALSE(input.findChild<QToolButton*>(QStringLiteral("qaReplySend"))->isEnabled());
    input.setText(QStringLiteral(" hello "));
    input.send();
    EXPECT_EQ(sends, 1);
    // The input reports that sending was asked for and leaves its text alone, neither trimmed nor
    // cleared. Both are up to whoever handles the signal.
    EXPECT_EQ(input.text(), QStringLiteral(" hello "));
}

TEST_F(QAScreenWiring, ProgressViewsLandAtOnceUnderReduceMotion) {
    QWidget root;
    // Reduce motion is set on the parent before the bars and rings are built under it, so they
    // find it from the start.
    SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(&root, true);
    auto* bar = new QAProgressBar(1.2, 8, true, 4, &root);
    // The bar holds its value within the full length: 1.2 becomes 1.0.
    EXPECT_EQ(bar->progress(), 1.0);
    EXPECT_EQ(bar->labelText(), QStringLiteral("100%"));
    bar->setProgress(0.999);
    EXPECT_EQ(bar->drawnProgress(), 0.999);
    // The percentage is cut off, not rounded: 99.9 shows as 99 %, so 100 % appears only when
    // everything is done.
    EXPECT_EQ(bar->labelText(), QStringLiteral("99%"));
    auto* ring = new QAProgressRing(3, 2, 64, 6, true, &root);
    // Unlike the bar, the ring keeps a value above one: 3 of 2 is 1.5 and reads 150 %.
    EXPECT_EQ(ring->drawnProgress(), 1.5);
    EXPECT_EQ(ring->percentageText(), QStringLiteral("150%"));
    auto* animated = new QAAnimatedProgressBar(1, 2, 12, true, &root);
    root.show();
    // One of two is 0.5, and it is drawn right after show with no event loop turn in between. An
    // animation would still be at its start here.
    EXPECT_EQ(animated->drawnProgress(), 0.5);
    EXPECT_FALSE(animated->isShimmering());
    auto* detailed = new QADetailedProgressBar(5, 0, 8, 4, &root);
    // A total of zero gives 0 % instead of a division by zero, while the count text still names
    // both figures as they were given.
    EXPECT_EQ(detailed->percentageText(), QStringLiteral("0%"));
    EXPECT_EQ(detailed->countText(), QStringLiteral("5 of 0 items"));
}

TEST_F(QAScreenWiring, ThePlanListGroupsAtNinetyNineAndAHundredPercent) {
    QATestPlan small = viewsPlan();
    small.id = "small";
    small.title = "Small";
    // The braces copy the second section before the vector it comes from is replaced.
    small.sections = {small.sections[1]};
    QATestPlan empty = viewsPlan();
    empty.id = "empty";
    // A plan with no items can never be finished by marking items, so it tests the zero total in
    // the grouping.
    empty.sections = {};
    host.plans = {viewsPlan(), small, empty};
    host.client = nullptr;
    QATestPlanListView list(environment);
    list.show();
    ASSERT_TRUE(waitUntil([&] { return viewModel->testPlans().size() == 3u; }));
    // With no client the view model is not configured, yet the host's plans are still listed.
    EXPECT_FALSE(viewModel->isConfigured());
    // The Completed title is absent while no plan belongs under it, so an empty group is not
    // drawn.
    ASSERT_TRUE(waitUntil([&] { return list.groupTitles() == QStringList{QStringLiteral("Active Test Plans")}; }));
    // The small plan done: it moves to Completed; the empty one stays active.
    finish(viewModel->startTest(small, Uuid::random()));
    // Skipped counts as done, and this one item is enough to complete the small plan.
    viewModel->updateItemStatus("item-c", QATestStatus::skipped);
    ASSERT_TRUE(waitUntil([&] {
        return list.groupTitles() == QStringList({QStringLiteral("Active Test Plans"), QStringLiteral("Completed")});
    }));
    EXPECT_NE(list.findChild<QWidget*>(QStringLiteral("qaPlanRow:empty"))->parentWidget()->objectName(),
              QStringLiteral("qaCompletedPlans"));
    EXPECT_EQ(list.findChild<QWidget*>(QStringLiteral("qaPlanRow:small"))->parentWidget()->objectName(),
              QStringLiteral("qaCompletedPlans"));
}

TEST_F(QAScreenWiring, APlanAtNinetyNinePercentStaysActiveAndAtAHundredIsCompleted) {
    QATestPlan hundred;
    hundred.id = "hundred";
    hundred.appIdentifier = "com.corvak.tests";
    QATestSection section;
    section.id = "all";
    // With a hundred items each one is worth exactly one percent, so the number of items done can
    // be compared with the percentage directly.
    for (int index = 0; index < 100; ++index) {
        section.items.push_back({"check-" + std::to_string(index), "Check", QATestItemType::checkbox, std::nullopt});
    }
    hundred.sections = {section};
    host.plans = {hundred};
    viewModel->loadTestPlans(host);
    finish(viewModel->startTest(hundred, Uuid::random()));
    const struct {
        int done;
        std::size_t active;
        std::size_t completed;
    } rows[] = {{0, 1, 0}, {99, 1, 0}, {100, 0, 1}};
    // This counter lives outside the loop, so each row marks only what is new: none, then check-0
    // to check-98, then check-99 alone.
    int marked = 0;
    for (const auto& row : rows) {
        for (; marked < row.done; ++marked) {
            viewModel->updateItemStatus("check-" + std::to_string(marked), QATestStatus::passed);
        }
        // The groups are worked out afresh from the view model for each row. One item short keeps
        // the plan in active, and the last one moves it over, so it is in one group at a time.
        const auto groups = groupPlans(*viewModel);
        EXPECT_EQ(groups.active.size(), row.active) << row.done;
        EXPECT_EQ(groups.completed.size(), row.completed) << row.done;
        EXPECT_EQ(truncatedPercent(viewModel->planProgress("hundred").fraction), row.done) << row.done;
    }
}

} // namespace
