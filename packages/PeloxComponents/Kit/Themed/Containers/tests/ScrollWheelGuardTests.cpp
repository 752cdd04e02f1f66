// The wheel over a slider, spin box or combo box on a scrolled page: without
// focus it scrolls the page and leaves the value; with focus it changes the
// value. Controls outside a scroll area keep the wheel as Qt gives it.
#include "PeloxComponents/Kit/Themed/Containers/ScrollWheelGuard.h"

#include "testing/WaitUntil.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using PeloxComponents::Kit::ScrollWheelGuard;

struct ControlCase {
    const char* name;
    std::function<QWidget*()> make;
    std::function<int(QWidget*)> value;
};

const ControlCase controlCases[] = {
    {"slider",
     [] {
         auto* slider = new QSlider(Qt::Horizontal);
         slider->setRange(0, 100);
         slider->setValue(50);
         return slider;
     },
     [](QWidget* widget) { return static_cast<QSlider*>(widget)->value(); }},
    {"spin box",
     [] {
         auto* spin = new QSpinBox;
         spin->setRange(0, 100);
         spin->setValue(50);
         return spin;
     },
     [](QWidget* widget) { return static_cast<QSpinBox*>(widget)->value(); }},
    {"combo box",
     [] {
         auto* combo = new QComboBox;
         combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
         combo->setCurrentIndex(1);
         return combo;
     },
     [](QWidget* widget) { return static_cast<QComboBox*>(widget)->currentIndex(); }},
};

// One notch down over the middle of `target`.
void turnWheelDown(QWidget* target) {
    const QPointF local = QRectF(target->rect()).center();
    QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// A page far taller than its scroll area, the control at its top.
struct ScrolledPage {
    std::unique_ptr<QScrollArea> area = std::make_unique<QScrollArea>();
    QWidget* control = nullptr;

    explicit ScrolledPage(const ControlCase& sample) {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        control = sample.make();
        column->addWidget(control);
        column->addSpacing(2000);
        area->setWidget(content);
        area->setWidgetResizable(true);
        area->resize(300, 200);
        area->show();
        area->activateWindow();
    }
    int scrolled() const { return area->verticalScrollBar()->value(); }
};

class ScrollWheelGuardTest : public ::testing::Test {
protected:
    void SetUp() override { ScrollWheelGuard::install(); }
};

TEST_F(ScrollWheelGuardTest, AnUnfocusedControlLetsTheWheelScrollThePageAndAFocusedOneTakesIt) {
    ASSERT_TRUE(ScrollWheelGuard::isInstalled());
    for (const auto& sample : controlCases) {
        SCOPED_TRACE(sample.name);
        ScrolledPage page(sample);
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.area.get()));
        // The window gives its first control the focus; the page is read with it elsewhere.
        page.area->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(Testing::waitUntil([&] { return !page.control->hasFocus(); }));
        // The wheel never gives such a control the focus: a click or Tab does.
        EXPECT_EQ(page.control->focusPolicy(), Qt::StrongFocus);

        const int before = sample.value(page.control);
        turnWheelDown(page.control);
        EXPECT_EQ(sample.value(page.control), before);
        EXPECT_GT(page.scrolled(), 0);
        EXPECT_FALSE(page.control->hasFocus());

        page.area->verticalScrollBar()->setValue(0);
        page.control->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(Testing::waitUntil([&] { return page.control->hasFocus(); }));
        turnWheelDown(page.control);
        EXPECT_NE(sample.value(page.control), before);
        EXPECT_EQ(page.scrolled(), 0);
    }
}

// A page inside a page, as a settings form sits in the window's scrolled
// page: the inner area holds the control and is `innerHeight` tall; the outer
// page is far taller than its window.
struct NestedPage {
    std::unique_ptr<QScrollArea> outer = std::make_unique<QScrollArea>();
    QScrollArea* inner = nullptr;
    QWidget* control = nullptr;

    NestedPage(const ControlCase& sample, int innerContentHeight) {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        inner = new QScrollArea;
        auto* form = new QWidget;
        auto* rows = new QVBoxLayout(form);
        control = sample.make();
        rows->addWidget(control);
        rows->addSpacing(innerContentHeight);
        inner->setWidget(form);
        inner->setWidgetResizable(true);
        inner->setFixedHeight(150);
        column->addWidget(inner);
        column->addSpacing(2000);
        outer->setWidget(page);
        outer->setWidgetResizable(true);
        outer->resize(300, 300);
        outer->show();
        outer->activateWindow();
    }
};

TEST_F(ScrollWheelGuardTest, TheWheelScrollsTheNearestAreaThatCanMoveAroundAnUnfocusedControl) {
    struct Nesting {
        const char* name;
        int innerContentHeight;
        bool innerMoves;
    };
    const Nesting nestings[] = {{"an inner area that fits its rows", 0, false},
                                {"an inner area taller than its window", 1000, true}};
    for (const auto& nesting : nestings) {
        for (const auto& sample : controlCases) {
            SCOPED_TRACE(std::string(nesting.name) + ", " + sample.name);
            NestedPage page(sample, nesting.innerContentHeight);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(page.outer.get()));
            page.outer->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(Testing::waitUntil([&] { return !page.control->hasFocus(); }));
            const int before = sample.value(page.control);
            turnWheelDown(page.control);
            EXPECT_EQ(sample.value(page.control), before);
            EXPECT_EQ(page.inner->verticalScrollBar()->value() > 0, nesting.innerMoves);
            EXPECT_EQ(page.outer->verticalScrollBar()->value() > 0, !nesting.innerMoves);
        }
    }
}

TEST_F(ScrollWheelGuardTest, ControlsOutsideAScrollAreaAndScrollBarsKeepTheWheel) {
    for (const auto& sample : controlCases) {
        SCOPED_TRACE(sample.name);
        std::unique_ptr<QWidget> control(sample.make());
        control->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(control.get()));
        const int before = sample.value(control.get());
        turnWheelDown(control.get());
        EXPECT_NE(sample.value(control.get()), before);
    }
    ScrolledPage page(controlCases[0]);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.area.get()));
    EXPECT_EQ(ScrollWheelGuard::enclosingScrollArea(page.control), page.area.get());
    EXPECT_FALSE(ScrollWheelGuard::isGuardedControl(page.area->verticalScrollBar()));
    turnWheelDown(page.area->verticalScrollBar());
    EXPECT_GT(page.scrolled(), 0);
}

} // namespace
