// The timeline view's schedule maths and guards, its corner mark, its view
// model's signalling, and the widget's wiring: content gone while paused,
// updates only while visible.
#include "PeloxComponents/Kit/Themed/Gauges/ThemedTimelineView.h"

#include "PeloxComponents/Kit/Themed/Containers/tests/ThemedTestThemes.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using Schedule = ThemedTimelineViewModel::ScheduleType;

// Times are offsets in milliseconds from one fixed UTC instant, so results depend on neither the
// clock nor the local time zone.
QDateTime timelineAt(qint64 milliseconds) {
    return QDateTime::fromMSecsSinceEpoch(1'800'000'000'000 + milliseconds, Qt::UTC);
}

// Every row's schedule starts at offset 0, and only the current time varies. The next update must
// lie strictly after now: exactly on the beat at 3000, the answer is 4000, not 3000.
TEST(ThemedTimelineSchedule, NextUpdatesCountFromTheStartAndGuardBrokenSchedules) {
    struct Case {
        const char* name;
        Schedule schedule;
        qint64 now;
        std::optional<qint64> next;
    };
    // With a 2.5 s period at 6000, two beats have passed (2500 and 5000), so the next is 7500. The
    // explicit dates are unsorted: at 150 the date 100 is past, and 300 wins over 900 though it is
    // listed second. Animation counts from now, not from the start: 1000 gives 1016, although 1008
    // would be the next multiple of 16.
    const Case cases[] = {
        {"every second, just started", Schedule::everySecond(), 0, 1000},
        {"every second, mid way", Schedule::everySecond(), 2500, 3000},
        {"every second, on the beat", Schedule::everySecond(), 3000, 4000},
        {"every minute counts from the start, not the clock", Schedule::everyMinute(), 59'999, 60'000},
        {"periodic 2.5 s", Schedule::periodic(2.5), 6000, 7500},
        {"periodic 0 schedules nothing", Schedule::periodic(0), 10, std::nullopt},
        {"negative interval schedules nothing", Schedule::periodic(-3), 10, std::nullopt},
        {"NaN interval schedules nothing", Schedule::periodic(std::numeric_limits<double>::quiet_NaN()), 10,
         std::nullopt},
        {"infinite interval schedules nothing", Schedule::periodic(std::numeric_limits<double>::infinity()), 10,
         std::nullopt},
        {"explicit: the earliest date still ahead", Schedule::explicit_({timelineAt(900), timelineAt(300), timelineAt(100)}),
         150, 300},
        {"explicit: all dates past", Schedule::explicit_({timelineAt(100)}), 150, std::nullopt},
        {"explicit: no dates", Schedule::explicit_({}), 0, std::nullopt},
        {"animation: the next frame", Schedule::animation(), 1000, 1016},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        const std::optional<QDateTime> next = nextTimelineUpdate(sample.schedule, timelineAt(0), timelineAt(sample.now));
        // Stops before either optional is read when only one of them holds a date.
        ASSERT_EQ(next.has_value(), sample.next.has_value());
        if (next) {
            EXPECT_EQ(*next, timelineAt(*sample.next));
        }
    }
}

TEST(ThemedTimelineSchedule, EqualityComparesCaseAndValuesInOrder) {
    // Both tick once a second, yet they are unequal because the case is compared and not only the
    // resulting rhythm.
    EXPECT_NE(ThemedTimelineViewModel::periodic(1), ThemedTimelineViewModel::everySecond());
    EXPECT_EQ(Schedule::periodic(2), Schedule::periodic(2));
    EXPECT_NE(Schedule::periodic(2), Schedule::periodic(3));
    EXPECT_EQ(Schedule::explicit_({timelineAt(1), timelineAt(2)}), Schedule::explicit_({timelineAt(1), timelineAt(2)}));
    // The same dates in another order make a different schedule, even though the next update would
    // be the same.
    EXPECT_NE(Schedule::explicit_({timelineAt(1), timelineAt(2)}), Schedule::explicit_({timelineAt(2), timelineAt(1)}));
    // The paused model also uses the every-second schedule, so only the pause flag separates the
    // two.
    EXPECT_NE(ThemedTimelineViewModel::everySecond(), ThemedTimelineViewModel::paused());
}

TEST(ThemedTimelineMark, StyleChoosesTheDotAndPauseShowsTheSymbol) {
    const ResolvedTheme theme = ThemedWrapperTests::firstTheme();
    const ResolvedTheme other = ThemedWrapperTests::secondTheme();
    using Style = ThemedTimelineViewTheme::TimelineStyle;
    struct Case {
        Style style;
        ColorRole role;
    };
    // Debug is left out of this table because its red belongs to no colour role.
    for (const Case sample : {Case{Style::standard, ColorRole::brandPrimary}, Case{Style::minimal, ColorRole::brandPrimary},
                              Case{Style::prominent, ColorRole::success}}) {
        EXPECT_EQ(themedTimelineDotColor(sample.style, theme), theme.color(sample.role));
    }
    EXPECT_EQ(themedTimelineDotColor(Style::debug, theme), QColor(Qt::red));
    // A second theme shows that the red stays fixed when the theme changes.
    EXPECT_EQ(themedTimelineDotColor(Style::debug, other), QColor(Qt::red));

    using Kind = ThemedTimelineMarkLook::Kind;
    EXPECT_EQ(themedTimelineMarkLook(ThemedTimelineViewModel::everySecond(), ThemedTimelineViewTheme::debug(), theme).kind,
              Kind::runningDot);
    // Prominent has a dot colour of its own but no mark here: the style picks the colour, while
    // the indicator flag decides whether a mark appears.
    EXPECT_EQ(themedTimelineMarkLook(ThemedTimelineViewModel::everySecond(), ThemedTimelineViewTheme::prominent(), theme).kind,
              Kind::none);
    const ThemedTimelineMarkLook paused =
        themedTimelineMarkLook(ThemedTimelineViewModel::paused(), ThemedTimelineViewTheme::withIndicator(), theme);
    EXPECT_EQ(paused.kind, Kind::pausedSymbol);
    EXPECT_EQ(paused.color, theme.color(ColorRole::secondaryText));
    // Pausing hides the content as well as changing the mark.
    EXPECT_FALSE(paused.showsContent);
    EXPECT_EQ(themedTimelineMarkLook(ThemedTimelineViewModel::paused(), ThemedTimelineViewTheme::default_(), theme).kind,
              Kind::none);
}

// The pause operations signal even when nothing changes. Resuming a running model counts 1, and
// two pauses in a row bring it to 3.
TEST(ThemedTimelineViewModel, PauseOperationsSignalOnceEveryTime) {
    ThemedTimelineViewViewModel viewModel(ThemedTimelineViewModel::everySecond());
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    viewModel.resume();
    EXPECT_EQ(changes.count(), 1);
    viewModel.pause();
    viewModel.pause();
    EXPECT_TRUE(viewModel.model().isPaused);
    EXPECT_EQ(changes.count(), 3);
    viewModel.togglePause();
    EXPECT_FALSE(viewModel.model().isPaused);
    EXPECT_EQ(changes.count(), 4);
    // The toggle left a running every-second model, so this one is equal and adds no signal.
    viewModel.setModel(ThemedTimelineViewModel::everySecond());
    EXPECT_EQ(changes.count(), 4);
    viewModel.setModel(ThemedTimelineViewModel::everyMinute());
    EXPECT_EQ(changes.count(), 5);
}

// The counter is held by pointer and written on each build, so it must outlive the view, which
// builds again after a resume.
ThemedTimelineContent countingContent(int* builds) {
    return {[builds] {
                ++*builds;
                auto* label = new QLabel;
                // The name lets a test search the view for a label left behind after a pause.
                label->setObjectName(QStringLiteral("timelineContent"));
                return label;
            },
            [](QWidget* widget, const ThemedTimelineContext& context) {
                // The cast relies on the builder above returning a QLabel; the two closures must
                // change together.
                static_cast<QLabel*>(widget)->setText(context.date.toString(Qt::ISODateWithMs));
            }};
}

// Follows one view through showing, pausing, resuming, schedule changes and hiding. The build
// count tells a kept content widget from a new one.
TEST(ThemedTimelineWidget, PausingRemovesTheContentAndOnlyAVisibleViewTicks) {
    int builds = 0;
    ThemedTimelineViewViewModel viewModel(ThemedTimelineViewModel::periodic(0.02));
    ThemedTimelineView view(&viewModel, ThemedTimelineViewTheme::withIndicator(), countingContent(&builds));
    // The content is built by the constructor, before the view is shown, while ticking waits for
    // visibility.
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(view.isTicking());
    view.show();
    EXPECT_TRUE(view.isTicking());
    const int before = view.updateCount();
    // Waiting runs the event loop, which the timer needs to fire. The count is compared with an
    // earlier reading because updates may already have happened before the first tick.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.updateCount() >= before + 2; }));

    viewModel.pause();
    EXPECT_EQ(view.content(), nullptr);
    EXPECT_FALSE(view.isTicking());
    // No events are processed after the pause, so the label must leave the view's children at
    // once. Deferred deletion alone would leave it to be found here.
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("timelineContent")), nullptr);
    viewModel.resume();
    ASSERT_NE(view.content(), nullptr);
    EXPECT_EQ(builds, 2);
    // A new interval keeps the content; another case replaces it.
    viewModel.setModel(ThemedTimelineViewModel::periodic(0.05));
    EXPECT_EQ(builds, 2);
    // Periodic to every minute changes the case, so the content is built a third time; going from
    // 0.02 to 0.05 seconds changed only the interval.
    viewModel.setModel(ThemedTimelineViewModel::everyMinute());
    EXPECT_EQ(builds, 3);

    view.hide();
    EXPECT_FALSE(view.isTicking());
}

TEST(ThemedTimelineWidget, BrokenSchedulesDrawOnceAndScheduleNothing) {
    for (const ThemedTimelineViewModel& model :
         {ThemedTimelineViewModel::periodic(0), ThemedTimelineViewModel::periodic(-1),
          ThemedTimelineViewModel{Schedule::explicit_({}), false}}) {
        int builds = 0;
        ThemedTimelineViewViewModel viewModel(model);
        ThemedTimelineView view(&viewModel, ThemedTimelineViewTheme::debug(), countingContent(&builds));
        // The view is shown first, so the missing tick below comes from the schedule and not from
        // the view being hidden.
        view.show();
        ASSERT_NE(view.content(), nullptr);
        // The label starts empty and only the update closure sets its text, so a text here proves
        // that one drawing took place without a timer.
        EXPECT_FALSE(static_cast<QLabel*>(view.content())->text().isEmpty());
        EXPECT_FALSE(view.isTicking());
    }
}

} // namespace
