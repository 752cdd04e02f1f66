// The tab section and tab view demos: clicking a section selects it and shows
// its content; the counters drop to 0 or grow and their badges follow.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabSection.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabView.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using namespace ThemedAreaTests;

// Each test gets a fresh demo in a shown, themed window. The helpers look widgets up by object
// name at every call, so they see what the demo holds at that moment and keep no pointers across
// clicks.
class TabSectionDemo : public ::testing::Test {
protected:
    void SetUp() override {
        setTheme(&root, areaTheme());
        demo.reset(makeThemedTabSectionInteractivePreview());
        demo->setParent(&root);
        root.resize(900, 600);
        demo->resize(900, 600);
        root.show();
    }
    // The demo is a child of root as well as owned by the pointer, so it must be deleted while
    // root still exists. Otherwise root would delete it first and the pointer a second time.
    void TearDown() override { demo.reset(); }

    ThemedTabSection* item(int index) const {
        return demo->findChild<ThemedTabSection*>(QStringLiteral("tabSectionDemo.item%1").arg(index));
    }
    // Nothing checks for a missing item here or in text(), so they may be called only with indexes
    // and names that the demo has.
    std::optional<QString> badge(int index) const { return item(index)->viewModel()->model().badge; }
    int shownPage() const { return demo->findChild<QStackedWidget*>(QStringLiteral("tabSectionDemo.content"))->currentIndex(); }
    QString text(const char* name) const {
        return demo->findChild<ThemedText*>(QString::fromLatin1(name))->text();
    }
    void click(QWidget* widget) const {
        // A failed assertion returns from this helper alone, and the calling test goes on.
        ASSERT_NE(widget, nullptr);
        // Sends a press and a release to the middle of the widget, so the section's own mouse
        // handling is tested and not just a click() call.
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // Returns the flags of all four sections, so a comparison shows both that the right one is
    // selected and that the others are not.
    QList<bool> selection() const {
        QList<bool> selected;
        for (int index = 0; index < 4; ++index) {
            selected.append(item(index)->viewModel()->isSelected());
        }
        return selected;
    }

    // Declared before the demo, so that even without the explicit reset the demo would be
    // destroyed first.
    QWidget root;
    std::unique_ptr<QWidget> demo;
};

// Home and Profile, at 0 and 3, have no badge at all, which differs from a badge of empty text.
TEST_F(TabSectionDemo, StartsOnHomeWithBothCountersAsBadges) {
    EXPECT_EQ(selection(), (QList<bool>{true, false, false, false}));
    EXPECT_EQ(shownPage(), 0);
    EXPECT_EQ(badge(0), std::nullopt);
    EXPECT_EQ(badge(1), QStringLiteral("5"));
    EXPECT_EQ(badge(2), QStringLiteral("12"));
    EXPECT_EQ(badge(3), std::nullopt);
}

TEST_F(TabSectionDemo, ClearAllDropsOnlyTheNotificationBadge) {
    click(item(2));
    EXPECT_EQ(shownPage(), 2);
    EXPECT_EQ(text("tabSectionDemo.notificationText"), QStringLiteral("12 new notifications"));
    click(demo->findChild<QPushButton*>(QStringLiteral("tabSectionDemo.clearAll")));
    // At a count of 0 the badge is absent and does not read "0", while the text below still states
    // the zero.
    EXPECT_EQ(badge(2), std::nullopt);
    EXPECT_EQ(badge(1), QStringLiteral("5"));
    EXPECT_EQ(text("tabSectionDemo.notificationText"), QStringLiteral("0 new notifications"));
}

TEST_F(TabSectionDemo, MarkAllReadKeepsTheTabSelectable) {
    click(item(1));
    click(demo->findChild<QPushButton*>(QStringLiteral("tabSectionDemo.markAllRead")));
    EXPECT_EQ(badge(1), std::nullopt);
    // The section is left and chosen again, because a click on the section already selected would
    // prove nothing about a section without a badge.
    click(item(0));
    click(item(1));
    EXPECT_EQ(shownPage(), 1);
    EXPECT_EQ(selection(), (QList<bool>{false, true, false, false}));
    EXPECT_EQ(text("tabSectionDemo.messageText"), QStringLiteral("0 unread messages"));
}

TEST_F(TabSectionDemo, ProfileLeavesOnlyItselfSelected) {
    click(item(3));
    EXPECT_EQ(shownPage(), 3);
    // Comparing all four flags catches a Home section that stayed selected next to the new one.
    EXPECT_EQ(selection(), (QList<bool>{false, false, false, true}));
}

} // namespace

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

// The tab view demo: the counters start as badges 5 and 3; "Mark All Read"
// takes the message badge, twice changing nothing more; "Add Notification"
// raises the count badge.
TEST(TabViewDemo, CountersDriveTheBadges) {
    QWidget root;
    ThemedAreaTests::setTheme(&root, ThemedAreaTests::areaTheme());
    // Owned by the pointer and also a child of root. Root is declared earlier, so the demo goes
    // first and is deleted once.
    std::unique_ptr<QWidget> demo(makeThemedTabViewInteractivePreview());
    demo->setParent(&root);
    root.resize(900, 700);
    root.show();
    auto* tabs = demo->findChild<ThemedTabView*>();
    ASSERT_NE(tabs, nullptr);
    // The badge is read from the tab's own view model at each call, so it shows the value after
    // the latest click.
    const auto badge = [&](int index) { return tabs->tabItem(index)->viewModel()->model().badge; };
    const auto text = [&](const char* name) { return demo->findChild<ThemedText*>(QString::fromLatin1(name))->text(); };
    EXPECT_EQ(badge(1), QStringLiteral("5"));
    EXPECT_EQ(badge(2), QStringLiteral("3"));
    EXPECT_EQ(text("tabViewDemo.messageText"), QStringLiteral("5 unread messages"));
    auto* markRead = demo->findChild<QPushButton*>(QStringLiteral("tabViewDemo.markAllRead"));
    ASSERT_NE(markRead, nullptr);
    // click() needs no visible button, so no tab has to be chosen first.
    markRead->click();
    markRead->click();
    // The second press starts from a count of 0 and must leave the badge absent and the text at 0.
    EXPECT_EQ(badge(1), std::nullopt);
    EXPECT_EQ(text("tabViewDemo.messageText"), QStringLiteral("0 unread messages"));
    auto* add = demo->findChild<QPushButton*>(QStringLiteral("tabViewDemo.addNotification"));
    ASSERT_NE(add, nullptr);
    add->click();
    add->click();
    // Two presses raise the count from 3 to 5. It now equals the messages' starting count, but
    // those were cleared above, so the value cannot come from the wrong counter.
    EXPECT_EQ(badge(2), QStringLiteral("5"));
    EXPECT_EQ(text("tabViewDemo.notificationText"), QStringLiteral("5 new notifications"));
    // The tab is clicked as a widget and the result read from the tab view's view model, which
    // shows that the two are connected. Indexes start at 0, so this is the fourth tab.
    tabs->tabItem(3)->click();
    EXPECT_EQ(tabs->viewModel()->selectedIndex(), 3);
}

} // namespace
