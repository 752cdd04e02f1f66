// The vertical pager: the context by safe-area mode, the resolved flags and
// the page arithmetic; then the pager paged with the keys, the wheel and
// from code, with the selection and the scroll position kept in step.
#include "NavigationTestSupport.h"

#include "PeloxComponents/Kit/Navigation/VerticalPagingView.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

#include "testing/WaitUntil.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using namespace NavigationTests;
using namespace PeloxComponents::Kit;

// Covers the free functions on plain values, so no window is needed; the tests below see the same
// rules through a real pager.
TEST(VerticalPagingGeometry, ContextByModeAndTheResolvedFlags) {
    // All four insets differ, so a mixed-up side shows. The first and third add to the height, 400
    // + 20 + 30 = 450; 5 and 7 would make the width 312 if they were counted.
    const EdgeInsets insets{20, 5, 30, 7};
    const QSizeF container(300, 400);
    struct Case {
        VerticalPagingSafeAreaMode mode;
        double pageHeight;
        EdgeInsets contentInsets;
    };
    const Case cases[] = {{VerticalPagingSafeAreaMode::none, 400, {}},
                          {VerticalPagingSafeAreaMode::includeInsets, 450, {}},
                          {VerticalPagingSafeAreaMode::automaticPadding, 450, insets}};
    for (const Case& sample : cases) {
        const VerticalPagingContext context = verticalPagingContext(container, insets, sample.mode, 3);
        EXPECT_EQ(context.pageSize, QSizeF(300, sample.pageHeight)) << "the width never takes the side insets";
        EXPECT_EQ(context.contentInsets, sample.contentInsets);
        EXPECT_EQ(context.safeAreaInsets, insets);
        EXPECT_EQ(context.pageIndex, 0);
        EXPECT_EQ(context.pageCount, 3);
    }
    // Without an explicit value the mode decides. An explicit one wins in both directions: false
    // over automaticPadding, true over none.
    const std::tuple<VerticalPagingSafeAreaMode, std::optional<bool>, bool> flags[] = {
        {VerticalPagingSafeAreaMode::none, std::nullopt, false},
        {VerticalPagingSafeAreaMode::includeInsets, std::nullopt, true},
        {VerticalPagingSafeAreaMode::automaticPadding, false, false},
        {VerticalPagingSafeAreaMode::none, true, true}};
    for (const auto& [mode, ignores, resolved] : flags) {
        VerticalPagingConfig config = VerticalPagingConfig::default_();
        config.safeAreaMode = mode;
        config.ignoresSafeArea = ignores;
        EXPECT_EQ(verticalPagingIgnoresSafeArea(config), resolved);
    }
    const ThemePointer theme = navigationTheme();
    EXPECT_EQ(verticalPagingSpacing(VerticalPagingConfig::default_(), *theme), theme->layout()->spacingSmall());
    EXPECT_EQ(verticalPagingSpacing(VerticalPagingConfig::immersive(), *theme), 0) << "zero is a spacing too";
    EXPECT_FALSE(VerticalPagingConfig::immersive().showsIndicators);
    EXPECT_TRUE(VerticalPagingConfig::default_().enablePaging);

    // One step is page height plus spacing, 400 + 16 = 416. Offset 200 is under half a step and
    // stays on page 0, while 260 is over half and gives 1. Offsets past either end are held to the
    // first or last page: 5000 / 416 is about 12, but the result is 3.
    const std::tuple<double, int> pages[] = {{0, 0}, {200, 0}, {260, 1}, {416, 1}, {5000, 3}, {-40, 0}};
    for (const auto& [offset, page] : pages) {
        EXPECT_EQ(verticalPagingPageAt(offset, 400, 16, 4), page) << offset;
    }
    // With no pages there is no valid index, so the answer is -1 and not 0.
    EXPECT_EQ(verticalPagingPageAt(0, 400, 16, 0), -1);
    EXPECT_EQ(verticalPagingOffset(2, 400, 16), 832);
}

class VerticalPagerTest : public ::testing::Test {
protected:
    // The window gets its theme and size before the pager is built inside it. The window is the
    // pager's parent and deletes it, so tests must not. The default immersive config has zero
    // spacing, so with a height of 200 page n starts at scroll value n * 200.
    VerticalPagingView* makePager(QString selection, VerticalPagingConfig config = VerticalPagingConfig::immersive()) {
        setTheme(&window, navigationTheme());
        window.resize(300, 200);
        auto* pager = new VerticalPagingView(
            pages, std::move(selection), config,
            [this](const VerticalPagingContext& context, QWidget* parent) {
                // Each builder call leaves its context behind, so tests can check both how often a
                // builder ran and what it was given.
                backgroundContexts.push_back(context);
                return new QWidget(parent);
            },
            [this](const QString& page, const VerticalPagingContext& context, QWidget* parent) {
                // The label carries the page's id and is what the safe-area test later looks up
                // inside the page widget.
                pageContexts.push_back(context);
                return new QLabel(page, parent);
            },
            &window);
        pager->setGeometry(0, 0, 300, 200);
        return pager;
    }

    // Scroll values and built pages are read only after this wait. A failed ASSERT ends this
    // helper, not the test that called it.
    void showWindow() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    int scrollValue(VerticalPagingView* pager) const { return pager->scrollArea()->verticalScrollBar()->value(); }

    QWidget window;
    QStringList pages{QStringLiteral("open"), QStringLiteral("adjust"), QStringLiteral("close"), QStringLiteral("review")};
    std::vector<VerticalPagingContext> backgroundContexts;
    std::vector<VerticalPagingContext> pageContexts;
};

TEST_F(VerticalPagerTest, OpensOnTheSelectionAndPagesWithTheKeys) {
    VerticalPagingView* pager = makePager(QStringLiteral("close"));
    showWindow();
    EXPECT_EQ(pager->scrollPosition(), QStringLiteral("close"));
    EXPECT_EQ(scrollValue(pager), 400) << "two pages of 200 points, no spacing";
    // All four pages are built at once, including those off screen, and in page order, so entry 3
    // belongs to index 3.
    ASSERT_EQ(pageContexts.size(), 4u);
    EXPECT_EQ(pageContexts[3].pageIndex, 3);
    EXPECT_EQ(pageContexts[3].pageSize, QSizeF(300, 200));
    ASSERT_EQ(backgroundContexts.size(), 1u);
    // The background is built once for the whole pager, with index 0 even though the pager opens
    // on index 2.
    EXPECT_EQ(backgroundContexts[0].pageIndex, 0);
    EXPECT_EQ(pager->pageWidget(QStringLiteral("adjust"))->height(), 200);

    // Attached after opening, so the count covers only the key presses.
    QSignalSpy changes(pager, &VerticalPagingView::selectionChanged);
    pager->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(pager, Qt::Key_PageDown);
    EXPECT_EQ(pager->selection(), QStringLiteral("review"));
    EXPECT_EQ(changes.count(), 1) << "the selection is written once";
    QTest::keyClick(pager, Qt::Key_PageDown);
    EXPECT_EQ(pager->selection(), QStringLiteral("review")) << "no page after the last";
    QTest::keyClick(pager, Qt::Key_Up);
    QTest::keyClick(pager, Qt::Key_Up);
    EXPECT_EQ(pager->selection(), QStringLiteral("adjust"));
    QTest::keyClick(pager, Qt::Key_Home);
    EXPECT_EQ(pager->selection(), QStringLiteral("open"));
    EXPECT_EQ(scrollValue(pager), 0);
    // One change from the first PageDown, two from Up and one from Home; the PageDown on the last
    // page adds none.
    EXPECT_EQ(changes.count(), 4);
}

TEST_F(VerticalPagerTest, SelectionFromCodeScrollsAndTheWheelPagesOneAtATime) {
    VerticalPagingView* pager = makePager(QStringLiteral("open"));
    showWindow();
    QSignalSpy changes(pager, &VerticalPagingView::selectionChanged);
    pager->setSelection(QStringLiteral("close"));
    // Read with no wait in between, so the scroll must have arrived by the time setSelection
    // returns.
    EXPECT_EQ(scrollValue(pager), 400);
    EXPECT_EQ(pager->scrollPosition(), QStringLiteral("close"));
    EXPECT_EQ(changes.count(), 1) << "only the caller's own write";
    pager->setSelection(QStringLiteral("close"));
    EXPECT_EQ(changes.count(), 1);

    QWidget* viewport = pager->scrollArea()->viewport();
    // An angle delta of 120 is one notch of an ordinary wheel, and a negative y moves down the
    // pages.
    QWheelEvent down(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &down);
    EXPECT_EQ(pager->selection(), QStringLiteral("review"));
    EXPECT_EQ(scrollValue(pager), 600);
    QWheelEvent halfUp(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 60), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &halfUp);
    EXPECT_EQ(pager->selection(), QStringLiteral("review")) << "half a notch stays";
    // Half notches add up: 60 + 60 = 120 makes one page up, from index 3 to 2.
    QApplication::sendEvent(viewport, &halfUp);
    EXPECT_EQ(pager->selection(), QStringLiteral("close"));

    // A resize keeps the page on screen.
    pager->resize(300, 260);
    // Page 2 now starts at 520. Left at 400, the view would sit between pages 1 and 2.
    EXPECT_EQ(scrollValue(pager), 2 * 260);
}

TEST_F(VerticalPagerTest, ASelectionOutsideThePagesIsNeverScrolledTo) {
    VerticalPagingView* pager = makePager(QStringLiteral("nowhere"));
    showWindow();
    EXPECT_FALSE(pager->scrollPosition());
    EXPECT_EQ(scrollValue(pager), 0) << "the first page shows";
    pager->setSelection(QStringLiteral("elsewhere"));
    EXPECT_EQ(scrollValue(pager), 0);
    EXPECT_EQ(pager->selection(), QStringLiteral("elsewhere"));
    // The unknown selection has no index, so paging counts from the page on screen: 0 to 1, which
    // is "adjust".
    QTest::keyClick(pager, Qt::Key_PageDown);
    EXPECT_EQ(pager->selection(), QStringLiteral("adjust")) << "the first scroll writes the page on screen";

    // New pages alone leave selection and position as they are.
    pager->setPages({QStringLiteral("adjust"), QStringLiteral("hedge")});
    // "adjust" has moved from index 1 to 0; selection and position follow the id, not the index.
    EXPECT_EQ(pager->selection(), QStringLiteral("adjust"));
    EXPECT_EQ(pager->scrollPosition(), QStringLiteral("adjust"));
    EXPECT_EQ(pager->pageWidget(QStringLiteral("hedge"))->height(), 200);
}

TEST_F(VerticalPagerTest, WithoutPagesOnlyTheBackgroundIsBuilt) {
    // Must come before makePager, which hands the list to the pager's constructor.
    pages.clear();
    VerticalPagingView* pager = makePager(QStringLiteral("open"), VerticalPagingConfig::default_());
    showWindow();
    EXPECT_TRUE(pageContexts.empty());
    ASSERT_EQ(backgroundContexts.size(), 1u);
    EXPECT_EQ(backgroundContexts[0].pageCount, 0);
    EXPECT_FALSE(pager->scrollPosition());
    // False reports that there was no page to move to.
    EXPECT_FALSE(pager->pageDown());
}

TEST_F(VerticalPagerTest, SafeAreaInsetsPadThePagesUnderAutomaticPadding) {
    VerticalPagingView* pager = makePager(QStringLiteral("open"), VerticalPagingConfig::default_());
    // Set before the window shows, because the first recorded page context is expected to carry
    // these insets already.
    pager->setSafeAreaInsets({10, 0, 20, 0});
    showWindow();
    ASSERT_FALSE(pageContexts.empty());
    // 200 - 10 - 20 leaves 170 inside, and automatic padding adds both insets back to the page
    // height.
    EXPECT_EQ(pageContexts[0].pageSize, QSizeF(300, 200)) << "170 points inside the insets, plus both";
    EXPECT_EQ(pageContexts[0].contentInsets.top, 10);
    auto* label = pager->pageWidget(QStringLiteral("open"))->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->geometry().top(), 10);
    // QRect's bottom is top + height - 1, so a label filling the padded area from 10 to 180
    // reports 179.
    EXPECT_LE(label->geometry().bottom(), 200 - 20);
}

} // namespace
