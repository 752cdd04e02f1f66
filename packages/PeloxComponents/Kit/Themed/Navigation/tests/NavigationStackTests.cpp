// The navigation stack: the path's signalling (push always, pop only when it
// removed a value, pop to root always, an equal path silently), the title
// display mapping, and a stack whose pages follow the path, pushed by code,
// by a navigation link and popped with Back.
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationLink.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationStack.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using namespace ThemedAreaTests;

// Follows one running signal count through the calls, so each expected number includes the signals
// before it. A new step in the middle shifts the counts after it.
TEST(ThemedNavigationStack, PathChangesSignalByTheirRule) {
    ThemedNavigationStackViewModel viewModel(ThemedNavigationStackModel::inline_(QStringLiteral("Root")));
    QSignalSpy changes(&viewModel, &ThemedViewModel::changed);
    viewModel.pop();
    EXPECT_EQ(changes.count(), 0) << "pop on an empty path changes nothing";
    viewModel.popToRoot();
    EXPECT_EQ(changes.count(), 1) << "pop to root always signals";
    viewModel.push(7);
    // A repeated value is a new entry, not a duplicate to drop: the path grows to two sevens and
    // the count goes from 1 to 3.
    viewModel.push(7);
    EXPECT_EQ(viewModel.navigationPath(), (QVariantList{7, 7}));
    EXPECT_EQ(changes.count(), 3);
    viewModel.setNavigationPath({7, 7});
    EXPECT_EQ(changes.count(), 3) << "an equal path is stored silently";
    // Removes a single entry from the end, leaving one 7, and raises the count to 4.
    viewModel.pop();
    EXPECT_EQ(viewModel.navigationPath(), (QVariantList{7}));
    EXPECT_EQ(changes.count(), 4);
    // The model is built afresh but equals the stored one in value, so the count stays at 4.
    viewModel.setModel(ThemedNavigationStackModel::inline_(QStringLiteral("Root")));
    EXPECT_EQ(changes.count(), 4);
}

TEST(ThemedNavigationStack, LargeShowsAsAutomaticAndInlineLargeKeepsItsMode) {
    using Mode = ToolbarTitleDisplayMode;
    // Large is the one mode here that maps to another; the next two come back unchanged.
    EXPECT_EQ(effectiveTitleDisplayMode(Mode::large), Mode::automatic);
    EXPECT_EQ(effectiveTitleDisplayMode(Mode::inlineLarge), Mode::inlineLarge);
    EXPECT_EQ(effectiveTitleDisplayMode(Mode::inline_), Mode::inline_);
    EXPECT_EQ(ThemedNavigationStackTheme::transparent().backgroundColor,
              ThemedNavigationStackTheme::BackgroundStyle::clear);
    EXPECT_EQ(ThemedNavigationStackTheme::solid().backgroundColor, ThemedNavigationStackTheme::BackgroundStyle::primary);
}

TEST(ThemedNavigationStack, PagesFollowThePathAndBackPopsIt) {
    QWidget root;
    setTheme(&root, areaTheme());
    auto* viewModel = new ThemedNavigationStackViewModel({std::nullopt, true, ToolbarTitleDisplayMode::automatic}, &root);
    auto* rootPage = new QLabel(QStringLiteral("root page"));
    // The builder turns a path value into a page whose object name carries the value, so pushing 2
    // can be recognised later as detail2.
    auto* stack = new ThemedNavigationStack(
        viewModel, ThemedNavigationStackTheme::standard(), rootPage,
        [](const QVariant& value) -> QWidget* {
            auto* page = new QLabel(QStringLiteral("detail %1").arg(value.toInt()));
            page->setObjectName(QStringLiteral("detail%1").arg(value.toInt()));
            return page;
        },
        &root);
    // A child of an unshown window reports isVisible() as false, so the root is shown first.
    // Otherwise the check on the hidden Back button would pass for the wrong reason.
    root.show();
    auto* back = stack->findChild<QToolButton*>(QStringLiteral("themed.navigationStack.back"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(stack->currentPage(), rootPage);
    EXPECT_EQ(stack->shownTitle(), QString()) << "no title shows an empty one";
    EXPECT_FALSE(back->isVisible());

    viewModel->push(1);
    viewModel->push(2);
    EXPECT_EQ(stack->depth(), 2);
    EXPECT_EQ(stack->currentPage()->objectName(), QStringLiteral("detail2"));
    EXPECT_TRUE(back->isVisible());

    // The click is expected to shorten the view model's path from 1, 2 to 1, and the page is then
    // expected to follow the path.
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(viewModel->navigationPath(), (QVariantList{1}));
    EXPECT_EQ(stack->currentPage()->objectName(), QStringLiteral("detail1"));

    viewModel->push(3);
    // The path holds 1 and 3 here, so popping to the root has to drop two entries at once.
    viewModel->popToRoot();
    EXPECT_EQ(stack->currentPage(), rootPage);
    EXPECT_EQ(stack->depth(), 0);
}

// The stack gets an empty page builder, so the destination can come only from the link. The link
// is also created before the stack exists, so it cannot learn of its stack at construction.
TEST(ThemedNavigationStack, ALinkShowsItsDestinationInTheEnclosingStack) {
    QWidget root;
    setTheme(&root, areaTheme());
    auto* viewModel = ThemedNavigationStackViewModel::automatic(QStringLiteral("Settings"), &root);
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    auto* link = new ThemedNavigationLink(QStringLiteral("gear"), QStringLiteral("General"),
                                          ThemedNavigationLinkTheme::standard(),
                                          [] { return new QLabel(QStringLiteral("general page")); });
    column->addWidget(link);
    auto* stack = new ThemedNavigationStack(viewModel, ThemedNavigationStackTheme::standard(), list, {}, &root);
    root.show();
    EXPECT_EQ(stack->shownTitle(), QStringLiteral("Settings"));
    QTest::mouseClick(link, Qt::LeftButton);
    // Opening the link adds one path entry like a push does, which is why the plain pop() below
    // can close it.
    EXPECT_EQ(viewModel->navigationPath().size(), 1);
    EXPECT_EQ(stack->currentPage(), link->destination());
    EXPECT_EQ(stack->shownTitle(), QStringLiteral("General"));
    viewModel->pop();
    // The list page was never rebuilt: the same widget handed in as the root is current again.
    EXPECT_EQ(stack->currentPage(), list);
    // The destination survives the pop and shows again on the next click.
    ASSERT_NE(link->destination(), nullptr);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(stack->currentPage(), link->destination());
    EXPECT_FALSE(link->viewModel()->isActive()) << "opening does not change the caller's flag";
}

} // namespace
