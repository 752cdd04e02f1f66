// The split view and navigation stack demos. The split view demo: before any choice the detail shows the hint; choosing
// an item shows its detail, and a later choice replaces it.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationLink.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationStack.h"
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

// The detail is a stack of two pages, index 0 for the hint and index 1 for the chosen item. A
// second choice stays on page 1 and must replace its content.
TEST(SplitViewDemo, DetailFollowsTheChosenItem) {
    QWidget root;
    setTheme(&root, areaTheme());
    std::unique_ptr<QWidget> demo(makeThemedNavigationSplitViewInteractivePreview());
    // The demo now has two owners, root and the unique_ptr. Root is declared first, so the demo is
    // destroyed first and takes itself out of root's children. Reparenting must come before
    // root.show(), because a child added to a window already shown stays hidden.
    demo->setParent(&root);
    root.resize(1000, 700);
    root.show();
    auto* detail = demo->findChild<QStackedWidget*>(QStringLiteral("splitDemo.detail"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->currentIndex(), 0);
    const auto choose = [&](int number) {
        auto* link = demo->findChild<ThemedNavigationLink*>(QStringLiteral("splitDemo.item%1").arg(number));
        // A failed assertion leaves only this lambda, not the test, so the expectations after a
        // missing link still run and fail too.
        ASSERT_NE(link, nullptr);
        link->click();
    };
    const auto text = [&](const char* name) {
        const auto* shown = demo->findChild<ThemedText*>(QString::fromLatin1(name));
        // A missing text reads as empty, so the comparison fails with a message instead of a null
        // pointer ending the run.
        return shown ? shown->text() : QString();
    };
    choose(20);
    EXPECT_EQ(detail->currentIndex(), 1);
    EXPECT_EQ(text("splitDemo.itemTitle"), QStringLiteral("Item 20"));
    EXPECT_EQ(text("splitDemo.itemText"), QStringLiteral("This is the detail view for item 20"));
    auto* symbol = demo->findChild<QWidget*>(QStringLiteral("splitDemo.itemSymbol"));
    ASSERT_NE(symbol, nullptr);
    // The symbol's name carries the item number, which ties the symbol to item 20 and not just to
    // some item.
    EXPECT_EQ(symbol->property("symbolName").toString(), QStringLiteral("20.circle.fill"));
    choose(3);
    EXPECT_EQ(text("splitDemo.itemTitle"), QStringLiteral("Item 3"));
    // The earlier item's symbol is gone, not stacked under the new one.
    EXPECT_EQ(demo->findChildren<QWidget*>(QStringLiteral("splitDemo.itemSymbol")).size(), 1);
    // The symbol is looked up again because the pointer found for item 20 must not be used once
    // another item is chosen.
    EXPECT_EQ(demo->findChild<QWidget*>(QStringLiteral("splitDemo.itemSymbol"))->property("symbolName").toString(),
              QStringLiteral("3.circle.fill"));
}

// The stack demo: a level link pushes its level, "Go Deeper" on level 5
// shows 6, "Go Back" returns to 5, "Pop to Root" empties the path.
TEST(NavigationStackDemo, GoesDeeperBackAndToTheRoot) {
    // Root comes before the demo here too, so that the demo is deleted while its parent still
    // exists.
    QWidget root;
    setTheme(&root, areaTheme());
    std::unique_ptr<QWidget> demo(makeThemedNavigationStackInteractivePreview());
    demo->setParent(&root);
    root.resize(1000, 700);
    root.show();
    auto* stack = demo->findChild<ThemedNavigationStack*>();
    ASSERT_NE(stack, nullptr);
    // The title is sought in the current page only. Pages of several levels can exist at once with
    // titles of the same name, and a search through the whole demo could find one that is covered.
    // It is empty when the page has no such title.
    const auto shownLevel = [&]() -> QString {
        QWidget* page = stack->currentPage();
        const auto* title = page ? page->findChild<ThemedText*>(QStringLiteral("navigationDemo.levelTitle")) : nullptr;
        return title ? title->text() : QString();
    };
    const auto press = [&](const char* name) {
        // The page is asked for at each press, since every push or pop changes which page the
        // button must belong to.
        QWidget* page = stack->currentPage();
        ASSERT_NE(page, nullptr);
        auto* button = page->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        button->click();
    };
    demo->findChild<ThemedNavigationLink*>(QStringLiteral("navigationDemo.link5"))->click();
    // The path holds the level number itself, so opening level 5 from the root gives one entry,
    // not five.
    EXPECT_EQ(stack->viewModel()->navigationPath(), (QVariantList{5}));
    EXPECT_EQ(shownLevel(), QStringLiteral("Level 5"));
    press("navigationDemo.goDeeper");
    EXPECT_EQ(shownLevel(), QStringLiteral("Level 6"));
    // Going back removes the last entry, so the path goes from 5, 6 to 5 again.
    press("navigationDemo.goBack");
    EXPECT_EQ(shownLevel(), QStringLiteral("Level 5"));
    press("navigationDemo.goDeeper");
    press("navigationDemo.goDeeper");
    // Two more pushes from level 5 give 5, 6, 7. A "Go Back" that had pushed level 5 anew would
    // have left more than three entries.
    EXPECT_EQ(stack->viewModel()->navigationPath().size(), 3);
    // This button is sought in the whole demo and not in the shown page, unlike those pressed
    // above.
    auto* popToRoot = demo->findChild<QPushButton*>(QStringLiteral("navigationDemo.popToRoot"));
    ASSERT_NE(popToRoot, nullptr);
    popToRoot->click();
    EXPECT_TRUE(stack->viewModel()->navigationPath().isEmpty());
    // The path belongs to the view model and the depth to the widget, so both are checked to see
    // that the pages went with the path. The root page does not count towards the depth.
    EXPECT_EQ(stack->depth(), 0);
}

// The link demo: a row opens its item's page, "Go to Next Item" shows the
// next one, "Back to Root" leaves the path empty whatever it held.
TEST(NavigationLinkDemo, NextItemAndBackToRoot) {
    QWidget root;
    setTheme(&root, areaTheme());
    std::unique_ptr<QWidget> demo(makeThemedNavigationLinkInteractivePreview());
    demo->setParent(&root);
    root.resize(1000, 700);
    root.show();
    auto* stack = demo->findChild<ThemedNavigationStack*>();
    ASSERT_NE(stack, nullptr);
    // As in the stack demo, only the current page is searched, because the pages of items 3, 4 and
    // 5 share one title name.
    const auto shownTitle = [&]() -> QString {
        QWidget* page = stack->currentPage();
        const auto* title = page ? page->findChild<ThemedText*>(QStringLiteral("linkDemo.detailTitle")) : nullptr;
        return title ? title->text() : QString();
    };
    const auto press = [&](const char* name) {
        QWidget* page = stack->currentPage();
        ASSERT_NE(page, nullptr);
        auto* button = page->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        button->click();
    };
    demo->findChild<ThemedNavigationLink*>(QStringLiteral("linkDemo.item3"))->click();
    EXPECT_EQ(shownTitle(), QStringLiteral("Item 3"));
    // The button is found on the page of item 3 and opens item 4. The next press must use the
    // button of the new page, which press() ensures by asking for the current page again.
    press("linkDemo.next");
    EXPECT_EQ(shownTitle(), QStringLiteral("Item 4"));
    press("linkDemo.next");
    EXPECT_EQ(shownTitle(), QStringLiteral("Item 5"));
    press("linkDemo.backToRoot");
    // Two steps onward came before this, so removing just the last entry would not be enough to
    // pass if each step had added one.
    EXPECT_TRUE(stack->viewModel()->navigationPath().isEmpty());
    EXPECT_EQ(stack->depth(), 0);
}

} // namespace
