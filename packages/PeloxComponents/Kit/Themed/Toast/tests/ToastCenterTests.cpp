// The toast centre's queue and timers, against a manual clock.
#include "PeloxComponents/Kit/Themed/Toast/ToastCenter.h"

#include "platform/Clock/ManualClock.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace PeloxComponents::Kit;
using namespace std::chrono_literals;

// Keeps the queue's order, oldest first, so one comparison checks both which toasts are on screen
// and where they stand.
QList<QString> titles(const ToastCenter& centre) {
    QList<QString> shown;
    for (const ToastMessage& message : centre.messages()) {
        shown.append(message.title);
    }
    return shown;
}

// Each call makes a new id, so two toasts from here never replace one another, even with equal
// titles. A test that needs the id later keeps the returned message.
ToastMessage timed(const char* title, double seconds) {
    return ToastMessage::info(QString::fromLatin1(title), std::nullopt, seconds);
}

class ToastCenterTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the clock outlives the centre
    // that points to it.
    Clock::ManualClock clock{Clock::Instant{} + 1000h};
    ToastCenter centre{clock};
};

TEST_F(ToastCenterTest, AFourthToastPushesOutTheOldestAndCancelsOnlyItsTimer) {
    const ToastMessage first = timed("one", 10);
    centre.show(first);
    centre.show(timed("two", 10));
    centre.show(timed("three", 10));
    EXPECT_EQ(centre.timedIds().size(), 3u);
    // Four toasts exceed the limit of three by one, so "one" goes and its timer with it. That
    // leaves three timers for three toasts.
    centre.show(timed("four", 10));
    EXPECT_EQ(titles(centre), (QList<QString>{"two", "three", "four"}));
    EXPECT_FALSE(centre.hasTimer(first.id));
    EXPECT_EQ(centre.timedIds().size(), 3u);
    // This count also includes cancelled tasks that have not yet returned, so exactly 3 shows that
    // the cancelled task has already finished and not merely lost its entry in the timer map.
    EXPECT_EQ(centre.runningTimerTasks(), 3);
    // The three left still go when their time is up.
    clock.advance(10s);
    EXPECT_TRUE(centre.messages().isEmpty());
    EXPECT_TRUE(centre.timedIds().empty());
    EXPECT_EQ(centre.runningTimerTasks(), 0);
}

TEST_F(ToastCenterTest, EachToastGoesAfterItsOwnDuration) {
    centre.show(timed("short", 2));
    centre.show(timed("long", 5));
    centre.show(ToastMessage::info(QStringLiteral("sticky")));  // no duration: no timer
    EXPECT_EQ(centre.timedIds().size(), 2u);
    // One millisecond short of the 2 second toast's due time, so nothing may have left yet. The
    // next step lands exactly on it, which shows that a timer fires at its due time and not only
    // after it.
    clock.advance(1999ms);
    EXPECT_EQ(titles(centre), (QList<QString>{"short", "long", "sticky"}));
    clock.advance(1ms);
    EXPECT_EQ(titles(centre), (QList<QString>{"long", "sticky"}));
    // Far beyond the 5 second toast's end, yet the toast without a duration remains, since it
    // never had a timer.
    clock.advance(1h);
    EXPECT_EQ(titles(centre), QList<QString>{"sticky"});
    EXPECT_TRUE(centre.timedIds().empty());
}

TEST_F(ToastCenterTest, ShortcutsStayForTheirFixedDurations) {
    struct Case {
        // A pointer to member carries no default arguments, so the call in the loop passes the
        // body explicitly.
        void (ToastCenter::*show)(QString, std::optional<QString>);
        ToastStyle style;
        Clock::Duration stays;
    };
    const Case cases[] = {
        {&ToastCenter::success, ToastStyle::success, 3500ms},
        {&ToastCenter::info, ToastStyle::info, 3500ms},
        {&ToastCenter::warning, ToastStyle::warning, 4000ms},
        {&ToastCenter::error, ToastStyle::error, 5000ms},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.style));
        (centre.*sample.show)(QStringLiteral("Saved"), QStringLiteral("body"));
        // One toast is expected in each round because the round before ended with its own toast
        // expiring; a leftover would make this 2.
        ASSERT_EQ(centre.messages().size(), 1);
        EXPECT_EQ(centre.messages()[0].style, sample.style);
        EXPECT_EQ(centre.messages()[0].body, QStringLiteral("body"));
        EXPECT_FALSE(centre.messages()[0].icon || centre.messages()[0].actionLabel);
        clock.advance(sample.stays - 1ms);
        EXPECT_EQ(centre.messages().size(), 1);
        clock.advance(1ms);
        EXPECT_TRUE(centre.messages().isEmpty());
    }
}

TEST_F(ToastCenterTest, ShowingAnIdAgainReplacesItAndItsTimer) {
    ToastMessage message = timed("Uploading", 2);
    centre.show(message);
    centre.show(timed("other", 100));
    clock.advance(1s);
    message.title = QStringLiteral("Uploaded");
    message.duration = 5;
    // The id is unchanged, so this replaces the toast at 1 s on the clock. The new 5 second
    // duration counts from now and makes it due at 6 s.
    centre.show(message);
    // The replacement keeps its old place at the front instead of moving behind "other", and the
    // timer count stays at two.
    EXPECT_EQ(titles(centre), (QList<QString>{"Uploaded", "other"}));
    EXPECT_EQ(centre.timedIds().size(), 2u);
    // The first timer (due at 2 s) was cancelled: the toast stays until 6 s.
    clock.advance(2s);
    EXPECT_EQ(titles(centre), (QList<QString>{"Uploaded", "other"}));
    clock.advance(3s);
    EXPECT_EQ(titles(centre), QList<QString>{"other"});
}

TEST_F(ToastCenterTest, DismissAndDismissAllCancelTimersAndIgnoreTheUnknown) {
    QSignalSpy changes(&centre, &ToastCenter::messagesChanged);
    // An unknown id and an empty queue change nothing, so neither call may signal. The spy is
    // attached first so that it would catch one.
    centre.dismiss(QUuid::createUuid());
    centre.dismissAll();
    EXPECT_EQ(changes.count(), 0);
    const ToastMessage first = timed("one", 3);
    centre.show(first);
    centre.show(timed("two", 3));
    centre.dismiss(first.id);
    EXPECT_EQ(titles(centre), QList<QString>{"two"});
    EXPECT_FALSE(centre.hasTimer(first.id));
    centre.dismissAll();
    EXPECT_TRUE(centre.messages().isEmpty());
    EXPECT_TRUE(centre.timedIds().empty());
    EXPECT_EQ(centre.runningTimerTasks(), 0);
    // dismissAll() counts once however many toasts it removes, and the two calls at the top add
    // nothing.
    EXPECT_EQ(changes.count(), 4);  // two shows, one dismiss, one dismissAll
}

TEST_F(ToastCenterTest, StackLimitEdgeCases) {
    centre.show(timed("a", 10));
    centre.show(timed("b", 10));
    centre.show(timed("c", 10));
    // Lowering the limit removes nothing until the next show.
    centre.setMaxStack(1);
    EXPECT_EQ(centre.messages().size(), 3);
    // The new toast is appended before trimming, so four are on screen against a limit of 1. The
    // three oldest leave and the newest survives.
    centre.show(timed("d", 10));
    EXPECT_EQ(titles(centre), QList<QString>{"d"});
    EXPECT_EQ(centre.timedIds().size(), 1u);
    // Zero: the toast leaves in the same show; its timer later removes nothing.
    centre.setMaxStack(0);
    centre.show(timed("e", 1));
    EXPECT_TRUE(centre.messages().isEmpty());
    clock.advance(1s);
    EXPECT_TRUE(centre.timedIds().empty());
    centre.setMaxStack(-2);  // treated as zero, and show still works
    centre.show(timed("f", 1));
    EXPECT_TRUE(centre.messages().isEmpty());
}

TEST_F(ToastCenterTest, ADurationOfZeroLeavesOnTheNextTurn) {
    centre.show(timed("flash", 0));
    // Even with no time to wait, show() returns with the toast still in the queue; the dismissal
    // comes later from the event loop.
    EXPECT_EQ(centre.messages().size(), 1);
    // qWaitFor runs the event loop until the condition holds. The manual clock is never advanced
    // here, so the dismissal cannot depend on it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return centre.messages().isEmpty(); }));
    EXPECT_TRUE(centre.timedIds().empty());
    // Waited for separately because a task may still be returning after its entry has left the
    // timer map.
    EXPECT_TRUE(QTest::qWaitFor([&] { return centre.runningTimerTasks() == 0; }));
}

TEST(ToastCenterLifetime, ATimerOutlivingItsCentreEndsQuietly) {
    Clock::ManualClock clock{Clock::Instant{} + 10h};
    auto centre = std::make_unique<ToastCenter>(clock);
    centre->show(timed("bye", 1));
    // Destroys the centre while its timer is pending. The clock lives on, so the advance below
    // passes the 1 second mark with no centre left to dismiss from.
    centre.reset();
    clock.advance(2s);  // nothing to dismiss, nothing crashes
    SUCCEED();
}

TEST(ToastMessages, EqualityCoversEveryFieldAndShortcutsMakeFreshIds) {
    ToastMessage a = ToastMessage::success(QStringLiteral("Saved"));
    // A copy keeps the id, which is why it compares equal. Two messages made separately differ by
    // id even when their titles match, as checked below.
    ToastMessage b = a;
    EXPECT_EQ(a, b);
    b.actionLabel = QStringLiteral("Undo");
    EXPECT_NE(a, b);
    EXPECT_NE(ToastMessage::success(QStringLiteral("Saved")).id, ToastMessage::success(QStringLiteral("Saved")).id);
    EXPECT_EQ(toastIconName(ToastStyle::warning), QStringLiteral("exclamationmark.triangle.fill"));
    EXPECT_EQ(toastIconName(ToastStyle::error), QStringLiteral("xmark.octagon.fill"));
    EXPECT_EQ(&ToastCenter::shared(), &ToastCenter::shared());
    // The shared centre lives as long as the process, so these defaults hold only while no earlier
    // test in the same run has changed them.
    EXPECT_EQ(ToastCenter::shared().maxStack(), 3);
    EXPECT_EQ(ToastCenter::shared().position(), ToastPosition::bottom);
}

} // namespace
