// The view's link confirmation as the user meets it, on a clock the tests
// move: "Open in Browser" ignores the clicks and keys of the moment after the
// dialog shows (a double click meant for the page included) and takes them
// after it, and the dialog never shows the button under the pointer.
#include "platform/WebHost/WebView.h"

#include "platform/Clock/ManualClock.h"

#include <QCursor>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

class LinkConfirmationTest : public ::testing::Test {
protected:
    LinkConfirmationTest() {
        parent.setGeometry(0, 0, 800, 600);
        parent.show();
    }

    struct Shown {
        std::unique_ptr<QDialog> dialog;
        QPushButton* open = nullptr;
    };

    Shown show(const Clock::TimeSource& clock) {
        Shown shown;
        shown.dialog.reset(WebHost::linkConfirmationDialog(QUrl(QStringLiteral("https://example.com/collect?notes=1")),
                                                           &parent, clock));
        shown.dialog->open();
        shown.open = shown.dialog->findChild<QPushButton*>(QStringLiteral("webHostOpenLink"));
        return shown;
    }

    static QRect globalRect(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

    QWidget parent;
};

TEST_F(LinkConfirmationTest, OpenInBrowserTakesNoClickOrKeyForAMomentAfterTheDialogShows) {
    enum class Input { click, doubleClick, space, returnKey };
    struct Case {
        const char* what;
        // Each input at its time after the dialog showed.
        std::vector<std::pair<Input, std::chrono::milliseconds>> inputs;
        bool opens;
    };
    const Case cases[] = {
        {"a click as it shows", {{Input::click, 0ms}}, false},
        {"the second click of a double click", {{Input::click, 120ms}}, false},
        {"a slow second click", {{Input::click, 400ms}}, false},
        {"a double click", {{Input::doubleClick, 250ms}}, false},
        {"a click just before the moment ends", {{Input::click, 999ms}}, false},
        {"a click once the moment is over", {{Input::click, 1000ms}}, true},
        {"Space as it shows", {{Input::space, 0ms}}, false},
        {"Space once the moment is over", {{Input::space, 1000ms}}, true},
        // Return goes to the default button, Cancel, before and after.
        {"Return as it shows", {{Input::returnKey, 0ms}}, false},
        {"Return once the moment is over", {{Input::returnKey, 1000ms}}, false},
        // Clicking on and on: each ignored click starts the moment again.
        {"a run of clicks", {{Input::click, 0ms}, {Input::click, 600ms}, {Input::click, 1200ms}, {Input::click, 1900ms}},
         false},
        {"a run of clicks, then a pause", {{Input::click, 600ms}, {Input::click, 1600ms}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clock::ManualClock clock;
        const Clock::Instant shownAt = clock.now();
        Shown shown = show(clock);
        ASSERT_NE(shown.open, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.dialog.get()));
        QSignalSpy accepted(shown.dialog.get(), &QDialog::accepted);
        for (const auto& [input, at] : c.inputs) {
            ASSERT_TRUE(clock.set(shownAt + at));
            switch (input) {
            case Input::click:
                QTest::mouseClick(shown.open, Qt::LeftButton);
                break;
            case Input::doubleClick:
                QTest::mouseClick(shown.open, Qt::LeftButton);
                QTest::mouseDClick(shown.open, Qt::LeftButton);
                break;
            case Input::space:
                shown.open->setFocus();
                QTest::keyClick(shown.open, Qt::Key_Space);
                break;
            case Input::returnKey:
                shown.open->setFocus();
                QTest::keyClick(shown.open, Qt::Key_Return);
                break;
            }
        }
        EXPECT_EQ(accepted.count(), c.opens ? 1 : 0);
    }
}

TEST_F(LinkConfirmationTest, OpenInBrowserIsNeverUnderThePointerAsTheDialogShows) {
    Clock::ManualClock clock;
    // Where the button is with the pointer out of its way.
    QCursor::setPos(QPoint(2, 2));
    ASSERT_EQ(QCursor::pos(), QPoint(2, 2));
    QRect button;
    QRect address;
    {
        Shown shown = show(clock);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.dialog.get()));
        button = globalRect(shown.open);
        address = globalRect(shown.dialog->findChild<QPlainTextEdit*>(QStringLiteral("webHostLinkAddress")));
    }
    ASSERT_FALSE(button.isEmpty());

    // The pointer where the click that opened the dialog left it.
    for (const QPoint pointer : {button.center(), button.topLeft(), button.bottomRight(),
                                 button.topLeft() - QPoint(10, 10), button.bottomRight() + QPoint(10, 10)}) {
        SCOPED_TRACE(testing::Message() << "pointer at " << pointer.x() << ", " << pointer.y());
        QCursor::setPos(pointer);
        Shown shown = show(clock);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.dialog.get()));
        const QRect now = globalRect(shown.open);
        EXPECT_FALSE(now.adjusted(-20, -20, 20, 20).contains(pointer))
            << "button at " << now.x() << ", " << now.y() << " " << now.width() << "x" << now.height();
        EXPECT_TRUE(shown.dialog->screen()->availableGeometry().contains(shown.dialog->frameGeometry()));
    }

    // Elsewhere, the dialog stays where it was.
    QCursor::setPos(address.center());
    Shown shown = show(clock);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.dialog.get()));
    EXPECT_EQ(globalRect(shown.open), button);
}

} // namespace
