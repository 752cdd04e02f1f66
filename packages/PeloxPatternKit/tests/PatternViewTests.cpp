// The pattern kit's widgets: the toast queue and presenter, toast windows and
// their in-window fallback, and the digit entry.
#include "PeloxPatternKit/MacToastCenter.h"
#include "PeloxPatternKit/MacToastView.h"
#include "PeloxPatternKit/MacToastWindow.h"
#include "PeloxPatternKit/OvalynDigitEntry.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "testing/WaitUntil.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace PeloxPatternKit {
namespace {

// Everything but the id and duration is fixed, so tests tell toasts apart by id and can rely on
// the texts "Saved" and "Two files".
MacToast toast(std::string id, double duration = 5) {
    return {std::move(id), MacToast::ToastStyle::vertical, "checkmark.circle", "Saved", "Two files",
            MacToast::anchorFor(MacToast::Position::top), duration};
}

TEST(MacToastCenterTest, QueueNotifiesOncePerChange) {
    MacToastCenter center;
    QSignalSpy changes(&center, &MacToastCenter::pendingChanged);
    center.show(toast("a"));
    center.show(toast("a"));  // duplicates stay
    EXPECT_EQ(center.pending().size(), 2);
    EXPECT_EQ(changes.count(), 2);
    center.setPending(center.pending());  // equal: no notification
    EXPECT_EQ(changes.count(), 2);
    center.clear();
    EXPECT_TRUE(center.pending().isEmpty());
    // The tally so far: two shows make 2, the equal write adds nothing, and clearing a filled
    // queue makes 3. Clearing the now empty queue must leave it at 3.
    EXPECT_EQ(changes.count(), 3);
    center.clear();
    EXPECT_EQ(changes.count(), 3);
}

class ToastPresenterTest : public ::testing::Test {
protected:
    ToastPresenterTest() {
        host.resize(600, 400);
        host.show();
        // Set on the host, from which toast windows take it; without it the opacity check right
        // after opening could meet a toast still fading in.
        SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(&host, true);
    }
    MacToastCenter center;
    QWidget host;
};

TEST_F(ToastPresenterTest, QueuedToastsOpenInOrderInOneRun) {
    center.show(toast("one"));
    center.show(toast("two"));
    center.show(toast("three"));
    // Attached after the three shows, so it counts just the presenter's own emptying of the queue.
    QSignalSpy changes(&center, &MacToastCenter::pendingChanged);
    // The queue is already full when the presenter is built. The spy below is connected after
    // construction and still sees three toasts, so opening has to wait for the event loop.
    MacToastPresenter presenter(center, &host, true);
    QSignalSpy opened(&presenter, &MacToastPresenter::toastOpened);
    ASSERT_TRUE(Testing::waitUntil([&] { return opened.count() == 3; }));
    EXPECT_TRUE(center.pending().isEmpty());
    EXPECT_EQ(changes.count(), 1);  // emptied once
    QStringList order;
    for (const auto& call : opened) {
        order << QString::fromStdString(call.at(0).value<MacToastHost*>()->toast().id);
    }
    EXPECT_EQ(order, (QStringList{"one", "two", "three"}));

    // A toast shown later opens at once.
    center.show(toast("four"));
    // No wait here: once the presenter is running, show() opens the toast before it returns.
    EXPECT_EQ(opened.count(), 4);
    EXPECT_TRUE(center.pending().isEmpty());
}

TEST_F(ToastPresenterTest, ToastWindowsFloatWithoutFocusOrClicks) {
    MacToastPresenter presenter(center, &host, true);
    QSignalSpy opened(&presenter, &MacToastPresenter::toastOpened);
    host.activateWindow();
    center.show(toast("w", 0.05));
    ASSERT_EQ(opened.count(), 1);
    // The cast yields null for the in-window kind, so it also proves which host the presenter
    // chose when built with true.
    auto* window = qobject_cast<MacToastWindow*>(opened.at(0).at(0).value<MacToastHost*>());
    ASSERT_NE(window, nullptr);
    const Qt::WindowFlags flags = window->windowFlags();
    for (Qt::WindowType flag : {Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::WindowTransparentForInput,
                                Qt::WindowDoesNotAcceptFocus}) {
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    }
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->shownOpacity(), 1.0);  // reduce motion: opaque at once
    EXPECT_NE(QApplication::activeWindow(), window);
    ASSERT_TRUE(window->placement());
    // The placement is fractional while a window position is whole pixels, so each coordinate is
    // rounded to the nearest integer, not cut off.
    EXPECT_EQ(window->pos(), QPoint(static_cast<int>(std::lround(window->placement()->x)),
                                    static_cast<int>(std::lround(window->placement()->y))));
    // QPointer turns null when the window is destroyed; the raw pointer would dangle, so the wait
    // must not use it.
    QPointer<MacToastWindow> watched(window);
    EXPECT_TRUE(Testing::waitUntil([&] { return watched.isNull(); }));  // closed and deleted after its duration
}

TEST_F(ToastPresenterTest, WithoutWindowPlacementToastsShowInTheHostWindow) {
    MacToastPresenter presenter(center, &host, false);
    QSignalSpy opened(&presenter, &MacToastPresenter::toastOpened);
    center.show(toast("inside"));
    ASSERT_EQ(opened.count(), 1);
    auto* shown = opened.at(0).at(0).value<MacToastHost*>();
    EXPECT_NE(qobject_cast<MacToastInWindow*>(shown), nullptr);
    EXPECT_EQ(shown->parentWidget(), &host);
    EXPECT_FALSE(shown->isWindow());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->y(), 12);
    // Centred with integer division: in this 600 wide host, a toast 201 wide would sit at x = 399
    // / 2 = 199.
    EXPECT_EQ(shown->x(), (host.width() - shown->width()) / 2);
}

TEST_F(ToastPresenterTest, ToastViewTextsAndContrastBorder) {
    MacToast horizontal = toast("h");
    horizontal.toastStyle = MacToast::ToastStyle::horizontal;
    horizontal.subtitle = std::string(400, 'w');
    MacToastView view(horizontal, &host);
    // Four hundred letters overflow the view, so the drawn text ends in an ellipsis, while the
    // accessible name still carries the whole subtitle.
    EXPECT_TRUE(view.drawnSubtitle().endsWith(QChar(0x2026)));
    EXPECT_EQ(view.accessibleName(), QString::fromStdString("Saved. " + std::string(400, 'w')));
    EXPECT_FALSE(view.drawsContrastBorder());
    // Set after the view was built: the same view has to pick up the change from its parent.
    SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemIncreasedContrastKey>(&host, true);
    EXPECT_TRUE(view.drawsContrastBorder());
    horizontal.subtitle = "";
    MacToastView empty(horizontal, &host);
    EXPECT_TRUE(empty.drawnSubtitle().isEmpty());
    EXPECT_LT(empty.sizeHint().width(), view.sizeHint().width());
}

TEST(OvalynDigitEntryTest, FiltersEveryWayTextArrives) {
    QWidget window;
    OvalynDigitEntry entry(QStringLiteral("Code"), DigitCodeLength::six, &window);
    EXPECT_EQ(entry.accessibleDescription(), "Enter 6 digits, zero through nine");
    // Dropping "a" and "-" leaves 12345678, which is then cut to the six allowed digits.
    QTest::keyClicks(&entry, QStringLiteral("12a34-5678"));
    EXPECT_EQ(entry.code(), "123456");
    entry.setCode(QStringLiteral("ab12cd34"));
    EXPECT_EQ(entry.code(), "1234");
    entry.setCode(QStringLiteral("123456"));
    QSignalSpy changes(&entry, &QLineEdit::textChanged);
    // Shrinking cuts 123456 to 1234 and notifies once. Growing back neither restores the lost
    // digits nor notifies, so the count stays at 1.
    entry.setLength(DigitCodeLength::four);
    EXPECT_EQ(entry.code(), "1234");
    entry.setLength(DigitCodeLength::six);
    EXPECT_EQ(entry.code(), "1234");
    EXPECT_EQ(changes.count(), 1);
    // Non-ASCII input is dropped and the plain 9 survives. The literal is split because a 9
    // directly after \x92 would be read as part of that hex escape.
    entry.setCode(QString::fromUtf8("\xEF\xBC\x91\xEF\xBC\x92" "9"));
    EXPECT_EQ(entry.code(), "9");

    // QLineEdit's own paths are filtered too, and a clean text is written once.
    entry.setText(QStringLiteral("ab12cd34"));
    EXPECT_EQ(entry.code(), "1234");
    changes.clear();
    entry.setText(QStringLiteral("9876"));
    EXPECT_EQ(entry.code(), "9876");
    EXPECT_EQ(changes.count(), 1);
    // Inserted at the end of 9876, the filtered 567 would make seven digits, so the last one is
    // dropped: 987656.
    entry.insert(QStringLiteral("5x6-7"));
    EXPECT_EQ(entry.code(), "987656");
    entry.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("12 34-56 78"));
    entry.paste();
    EXPECT_EQ(entry.code(), "123456");
    entry.setText(QStringLiteral("12"));
    // The caret sits between the two digits, so a filter that rewrote the text and sent the caret
    // to the end would show up as position 2.
    entry.setCursorPosition(1);
    QTest::keyClicks(&entry, QStringLiteral("a"));
    EXPECT_EQ(entry.code(), "12");
    EXPECT_EQ(entry.cursorPosition(), 1) << "the caret stays where the refused letter went";

    EXPECT_EQ(entry.borderWidth(), 0);
    // Set on the parent window; the entry's border follows without the entry being rebuilt.
    SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemIncreasedContrastKey>(&window, true);
    EXPECT_EQ(entry.borderWidth(), 1.5);
}

} // namespace
} // namespace PeloxPatternKit
