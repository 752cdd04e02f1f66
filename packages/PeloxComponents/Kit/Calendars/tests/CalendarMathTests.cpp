// The calendar arithmetic: month grids of 28, 35 and 42 cells, the states
// of a cell, month steps, quick picks, weeks from a clamped first weekday,
// and days whose midnight does not exist.
#include "PeloxComponents/Kit/Calendars/CalendarMath.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents::Kit;

const QTimeZone calendarUtc = QTimeZone::utc();

QDateTime calendarAt(int year, int month, int day, int hour = 12, int minute = 0,
                     const QTimeZone& zone = calendarUtc) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), zone);
}

// Counts the empty cells before the first day. The size check comes first, so an all-blank or
// empty list ends the loop instead of reading past its end.
int calendarLeadingBlanks(const QList<std::optional<QDateTime>>& cells) {
    int blanks = 0;
    while (blanks < cells.size() && !cells[blanks]) {
        ++blanks;
    }
    return blanks;
}

// Each row must add up to whole weeks: August 2026 has 6 + 31 + 5 = 42 cells. The calendar passed
// in starts its week on Monday (2), yet the grid is expected to start on Sunday; a Monday grid
// would give August 5 leading blanks, not 6.
TEST(CalendarMath, MonthGridsHave28_35Or42CellsStartingOnSunday) {
    struct Case {
        int year, month, leading, days, trailing;
    };
    const Case cases[] = {
        {2026, 2, 0, 28, 0},  // starts on a Sunday, 4 rows
        {2026, 8, 6, 31, 5},  // starts on a Saturday, 6 rows
        {2026, 11, 0, 30, 5}, // starts on a Sunday, 5 rows
        {2024, 2, 4, 29, 2},  // leap February, starts on a Thursday
        {2026, 3, 0, 31, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        // The 17th stands for the whole month, so the grid must find the 1st by itself.
        const auto cells = monthGridDays(calendarAt(c.year, c.month, 17), {calendarUtc, 2});
        EXPECT_EQ(cells.size(), c.leading + c.days + c.trailing);
        EXPECT_EQ(cells.size() % 7, 0);
        EXPECT_EQ(calendarLeadingBlanks(cells), c.leading);
        // ASSERT rather than EXPECT, because the next line dereferences the optional and must not
        // run on a blank cell.
        ASSERT_TRUE(cells[c.leading].has_value());
        EXPECT_EQ(*cells[c.leading], QDateTime(QDate(c.year, c.month, 1), QTime(0, 0), calendarUtc));
        ASSERT_TRUE(cells[c.leading + c.days - 1].has_value());
        EXPECT_EQ(cells[c.leading + c.days - 1]->date().day(), c.days);
        for (int index = c.leading + c.days; index < cells.size(); ++index) {
            EXPECT_FALSE(cells[index].has_value());
        }
    }
}

TEST(CalendarMath, TheMonthIsTheOneOfTheCalendarsTimeZone) {
    // 1 March 02:00 in UTC is still 28 February in New York.
    const QTimeZone newYork("America/New_York");
    // An identifier missing from the system's time zone data gives an invalid zone; stopping here
    // keeps that apart from a failure in the arithmetic.
    ASSERT_TRUE(newYork.isValid());
    const auto cells = monthGridDays(calendarAt(2026, 3, 1, 2), {newYork, 1});
    // February 2026 starts on a Sunday and fills exactly 28 cells, while March would need 35, so
    // the size alone tells which month was chosen. It also means cell 0 is a day and can be
    // dereferenced.
    EXPECT_EQ(cells.size(), 28);
    EXPECT_EQ(cells[0]->toTimeZone(newYork).date(), QDate(2026, 2, 1));
}

TEST(CalendarMath, ADayWithoutMidnightStartsAtItsFirstExistingMoment) {
    // Chile moves its clocks from 00:00 to 01:00 on 6 September 2026.
    const QTimeZone santiago("America/Santiago");
    ASSERT_TRUE(santiago.isValid());
    const KitCalendar calendar{santiago, 1};
    const QDateTime start = calendar.startOfDay(QDate(2026, 9, 6));
    ASSERT_TRUE(start.isValid());
    EXPECT_EQ(start.toTimeZone(santiago).date(), QDate(2026, 9, 6));
    EXPECT_EQ(start.toTimeZone(santiago).time(), QTime(1, 0));
    const auto cells = monthGridDays(calendarAt(2026, 9, 10, 12, 0, santiago), calendar);
    const int leading = calendarLeadingBlanks(cells);
    int days = 0;
    for (const auto& cell : cells) {
        days += cell ? 1 : 0;
    }
    // The day without a midnight is neither dropped nor counted twice.
    EXPECT_EQ(days, 30);
    // Day n sits at index leading + n - 1. September 2026 starts on a Tuesday, so there are 2
    // blanks and the 6th is cell 7.
    EXPECT_EQ(*cells[leading + 5], start);
    // A day before it stays on its own date, the day after starts at midnight.
    EXPECT_EQ(cells[leading + 4]->toTimeZone(santiago).date(), QDate(2026, 9, 5));
    EXPECT_EQ(cells[leading + 6]->toTimeZone(santiago).time(), QTime(0, 0));
    // "Tomorrow" from 00:30 on 5 September lands on the first moment of the 6th.
    const auto tomorrow = quickPickDate(CalendarQuickPick::tomorrow, calendarAt(2026, 9, 5, 0, 30, santiago), calendar);
    // One day after 00:30 on the 5th is 00:30 on the 6th, which lies in the skipped hour, so the
    // time of day cannot be kept and 01:00 is expected.
    ASSERT_TRUE(tomorrow.has_value());
    EXPECT_EQ(tomorrow->toTimeZone(santiago).date(), QDate(2026, 9, 6));
    EXPECT_EQ(tomorrow->toTimeZone(santiago).time(), QTime(1, 0));
}

TEST(CalendarMath, CellStatesMarkSelectionTodayAndThePast) {
    const KitCalendar calendar{calendarUtc, 1};
    const QDateTime now = calendarAt(2026, 3, 10, 15);
    struct Case {
        std::optional<QDateTime> day;
        std::optional<QDateTime> selected;
        CalendarDayState expected;
    };
    // The expected flags read selected, today, past. Days are compared by date: 00:00 on the 10th
    // is earlier than now at 15:00 but is today, not past. A blank cell has no flags even with a
    // selection, and a past day can still be selected.
    const Case cases[] = {
        {std::nullopt, now, {}},
        {calendarAt(2026, 3, 10, 0), std::nullopt, {false, true, false}},
        {calendarAt(2026, 3, 10, 0), calendarAt(2026, 3, 10, 23), {true, true, false}},
        {calendarAt(2026, 3, 9, 0), std::nullopt, {false, false, true}},
        {calendarAt(2026, 3, 9, 0), calendarAt(2026, 3, 9, 8), {true, false, true}},
        {calendarAt(2026, 3, 11, 0), calendarAt(2026, 3, 10, 8), {false, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calendarDayState(c.day, c.selected, now, calendar), c.expected);
    }
}

TEST(CalendarMath, MonthStepsClampTheDayAndNeverStop) {
    const KitCalendar calendar{calendarUtc, 1};
    // February has no 31st, so the day falls back to the last one there is: 28 in 2026, 29 in the
    // leap year 2024 below.
    EXPECT_EQ(calendar.addingMonths(calendarAt(2026, 1, 31), 1), calendarAt(2026, 2, 28));
    EXPECT_EQ(calendar.addingMonths(calendarAt(2024, 3, 31), -1), calendarAt(2024, 2, 29));
    EXPECT_EQ(calendar.addingMonths(calendarAt(2026, 12, 15), 1), calendarAt(2027, 1, 15));
    // 1200 months are 100 years, so a long step must land on the same month and day without
    // hitting a limit.
    EXPECT_EQ(calendar.addingMonths(calendarAt(2026, 5, 15), -1200), calendarAt(1926, 5, 15));
    // An invalid start date gives an empty result rather than some default date.
    EXPECT_FALSE(calendar.addingMonths(QDateTime(), 1).has_value());
}

TEST(CalendarMath, QuickPicksKeepTheTimeOfDay) {
    const KitCalendar calendar{calendarUtc, 1};
    const QDateTime now = calendarAt(2026, 3, 28, 16, 45);
    struct Case {
        CalendarQuickPick pick;
        QDateTime expected;
    };
    // Starting on 28 March makes the week step cross the month's end: 28 + 7 = 35, which is 4
    // April, still at 16:45.
    const Case cases[] = {
        {CalendarQuickPick::today, now},
        {CalendarQuickPick::tomorrow, calendarAt(2026, 3, 29, 16, 45)},
        {CalendarQuickPick::oneWeek, calendarAt(2026, 4, 4, 16, 45)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quickPickDate(c.pick, now, calendar), c.expected);
    }
    const auto picks = calendarQuickPicks();
    // The size is asserted first because the lines below index the list.
    ASSERT_EQ(picks.size(), 3);
    EXPECT_EQ(picks[0].title, QStringLiteral("Today"));
    EXPECT_EQ(picks[1].title, QStringLiteral("Tomorrow"));
    EXPECT_EQ(picks[2].title, QStringLiteral("+1 Week"));
}

TEST(CalendarMath, WeeksStartOnTheClampedFirstWeekday) {
    const QDateTime wednesday = calendarAt(2026, 3, 4, 9);
    const QDateTime sunday = calendarAt(2026, 3, 8, 9);
    struct Case {
        QDateTime selected;
        int firstWeekday;
        QDate first;
    };
    // Weekdays count from 1 for Sunday to 7 for Saturday. Out-of-range values go to the nearer
    // end: 0 and -40 act as 1 and give 1 March, 9 acts as 7 and gives Saturday 28 February. Sunday
    // the 8th closes a Monday week, so its first day is the 2nd; the last row crosses a year.
    const Case cases[] = {
        {wednesday, 1, QDate(2026, 3, 1)},   {wednesday, 2, QDate(2026, 3, 2)},
        {sunday, 2, QDate(2026, 3, 2)},      {sunday, 1, QDate(2026, 3, 8)},
        {wednesday, 0, QDate(2026, 3, 1)},   {wednesday, -40, QDate(2026, 3, 1)},
        {wednesday, 9, QDate(2026, 2, 28)},  {wednesday, 7, QDate(2026, 2, 28)},
        {calendarAt(2026, 1, 1), 2, QDate(2025, 12, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first weekday " << c.firstWeekday);
        const KitCalendar calendar = KitCalendar::withFirstWeekday(calendarUtc, c.firstWeekday);
        EXPECT_GE(calendar.firstWeekday, 1);
        EXPECT_LE(calendar.firstWeekday, 7);
        const QList<QDateTime> days = weekDays(c.selected, calendar);
        ASSERT_EQ(days.size(), 7);
        EXPECT_EQ(days.front(), QDateTime(c.first, QTime(0, 0), calendarUtc));
        EXPECT_EQ(days.back().date(), c.first.addDays(6));
        // Together with the next check this puts the selected instant inside the week, even on its
        // last day: 8 March 09:00 lies after the last cell's 00:00 but before 9 March.
        EXPECT_LE(days.front(), c.selected);
        EXPECT_GT(days.back().addDays(1), c.selected);
    }
    // A field of KitCalendar set out of range is clamped where it is read.
    EXPECT_EQ(startOfWeek(wednesday, {calendarUtc, 12}), QDateTime(QDate(2026, 2, 28), QTime(0, 0), calendarUtc));
}

TEST(CalendarMath, TitlesAreFormattedInTheGivenLocale) {
    const KitCalendar calendar{calendarUtc, 1};
    // Named locales keep the expected strings independent of the machine's own settings.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(calendarMonthTitle(calendarAt(2026, 3, 4), english, calendar), QStringLiteral("March 2026"));
    // The title names the first day of the week, here Sunday the 1st, while the caption checked
    // below names the selected day, the 4th.
    EXPECT_EQ(weekTitle(calendarAt(2026, 3, 4), english, calendar), QStringLiteral("Week of Mar 1"));
    EXPECT_EQ(weekdayAbbreviation(calendarAt(2026, 3, 2), english, calendar), QStringLiteral("MON"));
    EXPECT_EQ(weekSelectionCaption(calendarAt(2026, 3, 4), english, calendar), QStringLiteral("Mar 4, 2026"));
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(calendarMonthTitle(calendarAt(2026, 3, 4), german, calendar), QStringLiteral("März 2026"));
    // This call takes no locale, so the English "Su" is expected whatever locale was used above.
    EXPECT_EQ(calendarWeekdaySymbols().front(), QStringLiteral("Su"));
}

} // namespace
