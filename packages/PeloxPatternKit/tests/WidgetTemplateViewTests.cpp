// Wiring of the widget templates: the whole-card open action, the timer's
// toggle, restart and skip and its ticking from the injected clock, and the
// month widget's paging and day selection.
#include "PeloxPatternKit/Templates/MetricWidget.h"
#include "PeloxPatternKit/Templates/MonthWidget.h"
#include "PeloxPatternKit/Templates/RankedListWidget.h"
#include "PeloxPatternKit/Templates/StreakWidget.h"
#include "PeloxPatternKit/Templates/TimerWidget.h"
#include "PeloxPatternKit/Templates/WidgetCalendarEnvironment.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"

#include "PeloxDesignSystem/WidgetGauges.h"
#include "SharedInterfaces/Environment.h"
#include "platform/Clock/ManualClock.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

namespace PeloxPatternKit {
namespace {

using namespace std::chrono_literals;

// Clicks a widget in its middle once it is laid out on screen.
void clickMiddle(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    // A null widget fails the check and returns from this helper only, so the calling test still
    // runs its later lines. The click position is in the widget's own coordinates, which is why
    // rect() is used and not geometry().
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Gives each test a fresh host window, slightly larger than the 800 by 340 area that show() gives
// a card, so a card placed by show() is not clipped by the window's edge.
class TemplateHost : public ::testing::Test {
protected:
    TemplateHost() { host.resize(820, 360); }

    template <typename W>
    W* show(W* widget) {
        // Reparenting hands ownership to the host, so tests create cards with new and do not
        // delete them. It comes before host.show(), because showing a parent also shows the
        // children it already has.
        widget->setParent(&host);
        widget->setGeometry(0, 0, 800, 340);
        host.show();
        // Handles the pending show and layout events, so that child widgets have their final sizes
        // before a test clicks their middles.
        QCoreApplication::processEvents();
        return widget;
    }

    QWidget host;
};

TEST_F(TemplateHost, CardWithAnOpenActionOpensOnceFromAnywhere) {
    int opened = 0;
    auto* card = show(new MetricWidget(QStringLiteral("+$412"), QStringLiteral("today"), std::nullopt,
                                       QStringLiteral("3 trades closed"), std::nullopt, [&] { ++opened; }));
    // The click goes to the detail text, a child of the card, and not to the card itself. A count
    // of exactly 1 shows that it reaches the card's action and is not handled twice on the way.
    clickMiddle(card->findChild<QWidget*>(QStringLiteral("metricDetail")));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(card->accessibleName(), QStringLiteral("+$412 today. 3 trades closed"));
}

TEST_F(TemplateHost, RankedRowsTheEdgeWouldCutAreHiddenAndCounted) {
    std::vector<WidgetRankedRow> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back({QString::number(i), QStringLiteral("Contract %1").arg(i), std::nullopt, std::nullopt,
                        std::nullopt, QStringLiteral("0.%1").arg(i)});
    }
    auto* card = new RankedListWidget(std::nullopt, QStringLiteral("alternates"), std::nullopt, rows,
                                      QStringLiteral("None"), QStringLiteral("Nothing here yet."), std::nullopt,
                                      WidgetBrick::regular, {});
    card->setParent(&host);
    // Placed by hand and not through show(), because the test needs a narrow card tall enough for
    // all three rows. The card is taller than the host (600 against 360), so rows are counted with
    // isVisibleTo(card), which looks at hidden flags up to the card and not at clipping by the
    // window.
    card->setGeometry(0, 0, 360, 600);
    host.show();
    QCoreApplication::processEvents();
    const auto visibleRows = [&] {
        int count = 0;
        for (auto* row : card->findChildren<QWidget*>(QStringLiteral("rankedRow"))) {
            count += row->isVisibleTo(card) ? 1 : 0;
        }
        return count;
    };
    auto* footer = card->findChild<QWidget*>(QStringLiteral("rankedFooter"));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(visibleRows(), 3);
    EXPECT_FALSE(footer->isVisibleTo(card)) << "every row shows: nothing more to count";

    // Too short for the third row: it is not drawn half, and the footer counts it.
    const auto built = card->findChildren<QWidget*>(QStringLiteral("rankedRow"));
    ASSERT_EQ(built.size(), 3);
    QWidget* last = built.back();
    // Free height below the last row inside its parent. QRect::bottom() is the last pixel inside
    // the rectangle, hence the + 1: a row at y 100 that is 40 high has bottom 139 and ends at 140,
    // which leaves 360 in a parent of height 500.
    const int room = last->parentWidget()->height() - (last->geometry().bottom() + 1);
    // Takes away the free space, half of the last row and the footer's height, so the third row
    // cannot fit whole. With room 360, a row of 40 and a footer of 16, the card shrinks from 600
    // to 204.
    card->setGeometry(0, 0, 360, card->height() - room - last->height() / 2 - footer->sizeHint().height());
    // The rows may be hidden only when later events are handled, so the test waits for the count
    // to drop instead of checking straight after the resize.
    ASSERT_TRUE(Testing::waitUntil([&] { return visibleRows() < 3; }));
    for (auto* row : card->findChildren<QWidget*>(QStringLiteral("rankedRow"))) {
        if (!row->isVisibleTo(card)) continue;
        // A row's geometry is relative to its direct parent, so it is mapped into the card's
        // coordinates before being compared with the card's rect.
        const QRect box(row->mapTo(card, QPoint(0, 0)), row->size());
        EXPECT_TRUE(card->rect().contains(box)) << "a shown row is whole";
    }
    ASSERT_TRUE(footer->isVisibleTo(card));
    const auto* label = qobject_cast<WidgetLabel*>(footer);
    ASSERT_NE(label, nullptr);
    // The expected number comes from the rows still visible, not from a fixed 1, because the
    // footer needs space too and may push out a second row: two rows left read "1 more", one row
    // left reads "2 more".
    EXPECT_EQ(label->text(), QStringLiteral("%1 more").arg(3 - visibleRows()));
}

TEST_F(TemplateHost, CardWithoutAnOpenActionIgnoresClicks) {
    // An empty action makes the card passive: it is not openable and takes no keyboard focus. With
    // no value either, the spoken name is the empty-state sentence, and the caption "today" is
    // left out of it.
    auto* card = show(new MetricWidget(std::nullopt, QStringLiteral("today"), std::nullopt, std::nullopt,
                                       std::nullopt, {}));
    EXPECT_FALSE(card->isOpenable());
    EXPECT_EQ(card->focusPolicy(), Qt::NoFocus);
    clickMiddle(card);  // nothing to call; must not crash
    EXPECT_EQ(card->accessibleName(), QStringLiteral("Nothing measured yet"));
}

TEST_F(TemplateHost, TimerButtonsCallTheirActions) {
    Clock::ManualClock clock(Clock::fromEpochMilliseconds(1'798'000'000'000));
    int toggles = 0;
    int restarts = 0;
    int skips = 0;
    // The three actions are given in the order toggle, restart, skip. Each has its own counter, so
    // a button wired to the wrong action would show up as a 0 and a 2 below.
    auto* timer = show(new TimerWidget(QStringLiteral("Opening range"), 1500, WidgetTimerState::idle(), std::nullopt,
                                       true, std::nullopt, WidgetBrick::regular,
                                       {[&] { ++toggles; }, [&] { ++restarts; }, [&] { ++skips; }}, clock));
    auto* toggle = timer->findChild<QAbstractButton*>(QStringLiteral("timerToggle"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), QStringLiteral("Start"));
    clickMiddle(toggle);
    clickMiddle(timer->findChild<QAbstractButton*>(QStringLiteral("timerRestart")));
    clickMiddle(timer->findChild<QAbstractButton*>(QStringLiteral("timerSkip")));
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(skips, 1);
    // The timer's title is put in lower case inside the sentence: "Opening range" becomes "Restart
    // opening range".
    EXPECT_EQ(timer->findChild<QAbstractButton*>(QStringLiteral("timerRestart"))->accessibleName(),
              QStringLiteral("Restart opening range"));
    // The card itself is not a button in the wider classes.
    EXPECT_FALSE(timer->isOpenable());
}

TEST_F(TemplateHost, NarrowTimerTogglesFromAnywhereAndHasNoOtherControls) {
    Clock::ManualClock clock(Clock::fromEpochMilliseconds(1'798'000'000'000));
    int toggles = 0;
    // In the sixth brick the card itself takes the toggle's place: there are no button children to
    // find, and a click in its middle runs the toggle action once.
    auto* timer = show(new TimerWidget(QStringLiteral("Focus"), 1500, WidgetTimerState::paused(300), std::nullopt,
                                       false, std::nullopt, WidgetBrick::sixth,
                                       {[&] { ++toggles; }, [] {}, [] {}}, clock));
    EXPECT_EQ(timer->findChild<QAbstractButton*>(QStringLiteral("timerRestart")), nullptr);
    EXPECT_EQ(timer->findChild<QAbstractButton*>(QStringLiteral("timerToggle")), nullptr);
    clickMiddle(timer);
    EXPECT_EQ(toggles, 1);

    auto* inert = show(new TimerWidget(QStringLiteral("Focus"), 1500, WidgetTimerState::idle(), std::nullopt, false,
                                       std::nullopt, WidgetBrick::sixth, {}, clock));
    // Without a toggle action the narrow card has nothing to run, so it must not present itself as
    // openable.
    EXPECT_FALSE(inert->isOpenable());
}

TEST_F(TemplateHost, RunningTimerRedrawsFromTheInjectedClock) {
    Clock::ManualClock clock(Clock::fromEpochMilliseconds(1'798'000'000'000));
    // The running state stores its end time, not a count of seconds. An end 61 s ahead of the
    // clock gives a ring of 61/1500, about 0.041, while the spoken time rounds up to 2 minutes.
    auto* timer = show(new TimerWidget(QStringLiteral("Opening range"), 1500,
                                       WidgetTimerState::running(clock.now() + 61s), QStringLiteral("Watch 9:45"),
                                       false, std::nullopt, WidgetBrick::regular, {}, clock));
    auto* ring = timer->findChild<PeloxDesignSystem::WidgetRingGauge*>(QStringLiteral("timerRing"));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(timer->accessibleName(), QStringLiteral("Opening range, running, 2 minutes left. Watch 9:45"));
    EXPECT_NEAR(ring->fraction(), 61.0 / 1500, 1e-9);
    // Moving the manual clock by 31 s leaves 61 - 31 = 30 s, a fraction of 0.02. tick() is called
    // directly, so the test does not wait for real time to pass.
    clock.set(clock.now() + 31s);
    timer->tick();
    EXPECT_NEAR(ring->fraction(), 30.0 / 1500, 1e-9);
    // The sentence is built once, with the card.
    EXPECT_EQ(timer->accessibleName(), QStringLiteral("Opening range, running, 2 minutes left. Watch 9:45"));
}

// Adds a fixed calendar, a fixed "today" and a fixed locale to the host. The base class is built
// first, so the host already exists when the calendar is put in its environment.
class MonthHost : public TemplateHost {
protected:
    MonthHost() {
        // Day cells speak their date in the user's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SharedInterfaces::setEnvironment<WidgetCalendarKey>(&host, calendar);
    }
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    ~MonthHost() override { QLocale::setDefault(previousLocale); }

    WidgetMonthLayout::Weeks weeks(Clock::Instant month) const {
        return WidgetMonthLayout::weeks(month, today, calendar, {});
    }

    // Initialised before the constructor's body runs, so it captures the default locale as it was
    // before setDefault() replaces it.
    QLocale previousLocale;
    // A zone far east of the machine's, so a day read in the wrong zone
    // would be the day before.
    WidgetCalendar calendar{*SignalKit::MarketTimeZone::named("Asia/Tokyo"), 1};
    // Must stay declared after calendar, which it is computed from. It is 10:00 on December 18 in
    // Tokyo, which is still 20:00 on December 17 in New York.
    Clock::Instant today = calendar.startOfDay(std::chrono::year{2026} / 12 / 18) + 10h;
};

TEST_F(MonthHost, ArrowsPageByOneMonthEachWay) {
    std::vector<int> pages;
    auto* month = show(new MonthWidget(QStringLiteral("14"), QStringLiteral("trading days"), std::nullopt,
                                       std::nullopt, {}, weeks(today), QStringLiteral("December"),
                                       calendar.weekdayLettersFromFirstWeekday(), WidgetBrick::medium, {},
                                       [&](int step) { pages.push_back(step); }));
    clickMiddle(month->findChild<QAbstractButton*>(QStringLiteral("previousMonth")));
    clickMiddle(month->findChild<QAbstractButton*>(QStringLiteral("nextMonth")));
    // The paging action receives a step relative to the month shown, -1 for back and 1 for
    // forward, and the order of the list matches the order of the clicks.
    EXPECT_EQ(pages, (std::vector<int>{-1, 1}));
    EXPECT_EQ(month->findChild<QAbstractButton*>(QStringLiteral("previousMonth"))->accessibleName(),
              QStringLiteral("Previous month"));
}

TEST_F(MonthHost, NoArrowsWithoutPagingAndDaysSelectOnlyWithAnAction) {
    auto* still = show(new MonthWidget(std::nullopt, QStringLiteral("trading days"), std::nullopt, std::nullopt, {},
                                       weeks(today), QStringLiteral("December"), {}, WidgetBrick::regular, {}, {}));
    EXPECT_EQ(still->findChild<QAbstractButton*>(QStringLiteral("previousMonth")), nullptr);
    // Without a select action the day cells are still built, but disabled.
    for (auto* cell : still->findChildren<WidgetMonthDayCell*>()) {
        EXPECT_FALSE(cell->isEnabled());
    }

    std::vector<Clock::Instant> selected;
    const std::vector<WidgetMonthItem> upcoming{{"cpi", "CPI print", "8:30", today + 48h, false}};
    auto* month = show(new MonthWidget(QStringLiteral("14"), QStringLiteral("trading days"), std::nullopt,
                                       std::nullopt, upcoming, weeks(today), QStringLiteral("December"), {},
                                       WidgetBrick::regular, [&](Clock::Instant date) { selected.push_back(date); },
                                       {}, &host));
    const auto cells = month->findChildren<WidgetMonthDayCell*>();
    // Today's cell is found by its flag, not by position, so the test does not depend on where the
    // 18th falls in the grid.
    const auto todayCell = std::find_if(cells.begin(), cells.end(), [](auto* c) { return c->day().isToday; });
    ASSERT_NE(todayCell, cells.end());
    clickMiddle(*todayCell);
    clickMiddle(month->findChild<QAbstractButton*>(QStringLiteral("monthItem")));
    ASSERT_EQ(selected.size(), 2u);
    // A day cell reports the start of its day in the calendar's zone, although today is 10:00. The
    // upcoming item reports its own instant unchanged, 48 hours after today.
    EXPECT_EQ(selected[0], calendar.startOfDay(std::chrono::year{2026} / 12 / 18));
    EXPECT_EQ(selected[1], today + 48h);
    EXPECT_EQ((*todayCell)->accessibleName(), QStringLiteral("Friday, December 18"));
}

TEST_F(MonthHost, StreakCardReadsTheCalendarFromItsEnvironment) {
    // The calendar is not an argument; the cards find it through the host passed as parent. The
    // weeks are read straight after construction, without showing anything.
    auto* narrow = new StreakWidget(3, QStringLiteral("green days"), std::nullopt, true, {}, today,
                                    WidgetBrick::sixth, {}, &host);
    auto* wide = new StreakWidget(3, QStringLiteral("green days"), std::nullopt, true, {}, today,
                                  WidgetBrick::regular, {}, &host);
    const auto narrowWeeks = narrow->findChild<StreakCalendarView*>()->weeks();
    ASSERT_EQ(narrowWeeks.size(), 1u);
    // The calendar's week starts on Sunday (1), so the single week holding Friday, December 18
    // begins on December 13. The wider brick shows four weeks.
    EXPECT_EQ(calendar.day(narrowWeeks[0][0].date), std::chrono::year{2026} / 12 / 13);
    EXPECT_EQ(wide->findChild<StreakCalendarView*>()->weeks().size(), 4u);
}

TEST(WidgetCalendarEnvironmentTest, LocaleGivesFirstWeekdayNamesAndZone) {
    // firstWeekday counts from Sunday as 1, so Monday is 2 and Saturday 7, unlike Qt's own
    // numbering, where Monday is 1. A null firstLetter skips both text checks for that row.
    struct Row {
        QLocale locale;
        int firstWeekday;
        const char* firstLetter;
        const char* march;
    };
    const Row rows[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 1, "S", "March"},
        {QLocale(QLocale::German, QLocale::Germany), 2, "M", "M\u00e4rz"},
        {QLocale(QLocale::Arabic, QLocale::Egypt), 7, nullptr, nullptr},
    };
    for (const auto& row : rows) {
        const auto calendar = localeWidgetCalendar(row.locale, "America/New_York");
        EXPECT_EQ(calendar.firstWeekday(), row.firstWeekday) << row.locale.name().toStdString();
        EXPECT_EQ(calendar.timeZone().name(), "America/New_York");
        ASSERT_EQ(calendar.standaloneMonthNames().size(), 12u);
        ASSERT_EQ(calendar.veryShortStandaloneWeekdaySymbols().size(), 7u);
        if (row.firstLetter != nullptr) {
            EXPECT_EQ(calendar.weekdayLettersFromFirstWeekday().front(), row.firstLetter);
            EXPECT_EQ(calendar.standaloneMonthNames()[2], row.march);
        }
    }
    // An unknown zone name falls back to UTC instead of failing.
    EXPECT_EQ(localeWidgetCalendar(QLocale::c(), "No/Such_Zone").timeZone().name(), "UTC");
}

} // namespace
} // namespace PeloxPatternKit
