// The calendar views wired to their buttons: a day or quick-pick tap writes
// the selection before the callbacks run, "Clear Date" and "Done" keep their
// order, the week strip follows the selection.
#include "PeloxComponents/Kit/Calendars/CalendarDatePickerView.h"
#include "PeloxComponents/Kit/Calendars/WeeklyCalendarView.h"

#include "platform/Clock/ManualClock.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents::Kit;

const QTimeZone viewZone = QTimeZone::utc();

Clock::Instant viewInstant(const QDateTime& at) { return Clock::fromEpochMilliseconds(at.toMSecsSinceEpoch()); }

// Puts the change signal and the three callbacks into one list, so a test can check their order
// across both kinds. The lambdas hold a pointer to this log, so it must stay in place while the
// picker can still report.
struct PickerLog {
    QStringList events;
    void attach(CalendarDatePickerView& picker) {
        QObject::connect(&picker, &CalendarDatePickerView::selectedDateChanged, &picker,
                         [this, &picker] { events << (picker.selectedDate() ? QStringLiteral("write") : QStringLiteral("write-none")); });
        picker.onDateSelected = [this](const QDateTime& date) { events << QStringLiteral("selected %1").arg(date.toUTC().toString(Qt::ISODate)); };
        picker.onClear = [this] { events << QStringLiteral("clear"); };
        picker.onDismiss = [this] { events << QStringLiteral("dismiss"); };
    }
};

TEST(CalendarViews, ADayTapWritesTheDayStartThenReportsThenAsksToClose) {
    Clock::ManualClock clock(viewInstant(QDateTime(QDate(2026, 8, 20), QTime(10, 30), viewZone)));
    CalendarDatePickerView picker(std::nullopt, nullptr, &clock, {viewZone, 1});
    PickerLog log;
    log.attach(picker);
    // isVisible() is false for children of a window that is not shown, so the visibility checks
    // below depend on this call.
    picker.show();
    EXPECT_EQ(picker.findChild<QPushButton*>(QStringLiteral("clearDate"))->isVisible(), false);
    // August 2026: 6 leading blanks; a blank takes no tap.
    QList<CalendarPickerDayButton*> days = picker.dayButtons();
    // Cell 0 is one of the blanks, so the click must leave the log empty.
    QTest::mouseClick(days[0], Qt::LeftButton);
    EXPECT_TRUE(log.events.isEmpty());
    QTest::mouseClick(days[6 + 2], Qt::LeftButton); // 3 August, a past day
    // The date written is the start of the tapped day, 00:00, and not the clock's 10:30. The write
    // comes first, so a callback that reads the picker finds the new selection.
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("write"), QStringLiteral("selected 2026-08-03T00:00:00Z"),
                                       QStringLiteral("dismiss")}));
    // These are the pointers fetched before the tap, so the picker has to update its day buttons
    // in place rather than replace them.
    EXPECT_TRUE(days[8]->state().isSelected);
    EXPECT_TRUE(days[8]->state().isPast);
    EXPECT_TRUE(picker.findChild<QPushButton*>(QStringLiteral("clearDate"))->isVisible());
}

TEST(CalendarViews, QuickPicksClearAndDoneKeepTheirOrder) {
    const QDateTime now(QDate(2026, 3, 28), QTime(16, 45), viewZone);
    Clock::ManualClock clock(viewInstant(now));
    CalendarDatePickerView picker(std::nullopt, nullptr, &clock, {viewZone, 1});
    PickerLog log;
    log.attach(picker);
    picker.show();
    const auto tiles = picker.findChildren<QuickPickerDateButton*>();
    ASSERT_EQ(tiles.size(), 3);
    // Tile 2 is the one-week pick: 28 March 16:45 plus 7 days is 4 April 16:45, time of day
    // included.
    QTest::mouseClick(tiles[2], Qt::LeftButton);
    ASSERT_TRUE(picker.selectedDate().has_value());
    EXPECT_EQ(*picker.selectedDate(), QDateTime(QDate(2026, 4, 4), QTime(16, 45), viewZone));
    // The month shown stays March.
    EXPECT_EQ(picker.displayedMonth().date().month(), 3);
    // Emptied before each click, so the next check sees only the events of that click.
    log.events.clear();
    QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("clearDate")), Qt::LeftButton);
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("write-none"), QStringLiteral("clear"), QStringLiteral("dismiss")}));
    log.events.clear();
    QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("done")), Qt::LeftButton);
    // "Done" only asks to close; a "write" here would mean it had touched the selection.
    EXPECT_EQ(log.events, QStringList{QStringLiteral("dismiss")});
}

TEST(CalendarViews, NavigationMovesTheMonthButNotTheSelection) {
    Clock::ManualClock clock(viewInstant(QDateTime(QDate(2026, 1, 10), QTime(9, 0), viewZone)));
    const QDateTime chosen(QDate(2024, 2, 29), QTime(8, 0), viewZone);
    CalendarDatePickerView picker(chosen, nullptr, &clock, {viewZone, 1});
    picker.show();
    // The picker opens on the month of the chosen date, not on the clock's January 2026.
    EXPECT_EQ(picker.displayedMonth().date(), QDate(2024, 2, 29));
    QTest::mouseClick(picker.findChild<QAbstractButton*>(QStringLiteral("nextMonth")), Qt::LeftButton);
    EXPECT_EQ(picker.displayedMonth().date(), QDate(2024, 3, 29));
    QTest::mouseClick(picker.findChild<QAbstractButton*>(QStringLiteral("previousMonth")), Qt::LeftButton);
    QTest::mouseClick(picker.findChild<QAbstractButton*>(QStringLiteral("previousMonth")), Qt::LeftButton);
    // Two steps back from 29 March pass through 29 February, which exists in 2024, so the day is
    // not clamped on the way to 29 January.
    EXPECT_EQ(picker.displayedMonth().date(), QDate(2024, 1, 29));
    EXPECT_EQ(picker.selectedDate(), chosen);
}

TEST(CalendarViews, TheWeekStripFollowsTapsNavigationAndToday) {
    const QDateTime now(QDate(2026, 3, 4), QTime(14, 0), viewZone);
    Clock::ManualClock clock(viewInstant(now));
    const QDate busyDay(2026, 3, 5);
    // Answers by date in the view's zone, because the view asks with day starts for the cells and
    // with the selected date itself, here 14:00, for the list.
    auto items = [busyDay](const QDateTime& day) {
        QList<WeeklyCalendarItem> list;
        if (day.toTimeZone(viewZone).date() == busyDay) {
            for (int index = 0; index < 5; ++index) {
                list.append({index, QStringLiteral("Item %1").arg(index), std::nullopt, std::nullopt, QColor(Qt::red)});
            }
        }
        return list;
    };
    // With Monday as the first weekday the cells run from 2 to 8 March, so today, the 4th, is cell
    // 2 and the busy 5th is cell 3.
    WeeklyCalendarView view(now, 2, items, nullptr, &clock, viewZone);
    view.show();
    const auto cells = view.dayCells();
    ASSERT_EQ(cells.size(), 7);
    EXPECT_EQ(cells[0]->day().date(), QDate(2026, 3, 2));
    EXPECT_TRUE(cells[2]->look().isToday);
    EXPECT_TRUE(cells[2]->look().isSelected);
    // Five items are cut to three dots in the cell, while the list below shows all five rows once
    // the day is selected.
    EXPECT_EQ(cells[3]->look().dots.size(), 3);
    EXPECT_EQ(view.itemRowCount(), 0);
    QTest::mouseClick(cells[3], Qt::LeftButton);
    EXPECT_EQ(view.selectedDate(), QDateTime(busyDay, QTime(0, 0), viewZone));
    EXPECT_EQ(view.itemRowCount(), 5);
    QTest::mouseClick(view.findChild<QAbstractButton*>(QStringLiteral("previousWeek")), Qt::LeftButton);
    // Stepping back moves the selection itself by 7 days, from 5 March to 26 February, and the
    // strip follows to the Monday before it, the 23rd.
    EXPECT_EQ(view.selectedDate(), QDateTime(QDate(2026, 2, 26), QTime(0, 0), viewZone));
    EXPECT_EQ(cells[0]->day().date(), QDate(2026, 2, 23));
    QTest::mouseClick(view.findChild<QAbstractButton*>(QStringLiteral("thisWeek")), Qt::LeftButton);
    // "Today" selects the clock's full instant, 14:00 included, where the tap above selected
    // 00:00.
    EXPECT_EQ(view.selectedDate(), now);
}

} // namespace
