// The date arithmetic of the kit's calendar views, as plain functions of a
// calendar (a time zone and a first weekday) and, where "today" matters, an
// instant handed in by the caller, so every rule is reproducible in tests.
//
// Weekdays are numbered 1 = Sunday through 7 = Saturday. A day's start is
// its first existing moment in the calendar's time zone: on a day whose
// midnight falls into a time-zone change (a clock jump at 00:00) that is the
// moment the clocks jump to, never an instant of the day before.
//
// Month grid: blanks for the weekdays before the 1st (the grid always starts
// on Sunday, matching its fixed labels), then each day's start, then blanks
// up to a multiple of 7, so 28, 35 or 42 cells.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

class QLocale;

namespace PeloxComponents::Kit {

struct KitCalendar {
    QTimeZone timeZone = QTimeZone::systemTimeZone();
    // 1 = Sunday ... 7 = Saturday; use withFirstWeekday to clamp.
    int firstWeekday = 1;

    // The system time zone, week starting on Sunday.
    static KitCalendar current();
    // `firstWeekday` clamped into 1...7.
    static KitCalendar withFirstWeekday(QTimeZone zone, int firstWeekday);

    QDate dayOf(const QDateTime& instant) const;
    QDateTime startOfDay(const QDate& day) const;
    QDateTime startOfDay(const QDateTime& instant) const { return startOfDay(dayOf(instant)); }
    bool isSameDay(const QDateTime& a, const QDateTime& b) const { return dayOf(a) == dayOf(b); }
    // The same wall-clock time `days` days later (the next existing moment
    // when that time does not exist on the target day).
    std::optional<QDateTime> addingDays(const QDateTime& instant, qint64 days) const;
    // The same wall-clock time `months` months later; the day is clamped to
    // the target month's length (31 January + 1 month = 28/29 February).
    std::optional<QDateTime> addingMonths(const QDateTime& instant, int months) const;
};

int clampedFirstWeekday(int firstWeekday);
// 1 = Sunday ... 7 = Saturday.
int sundayBasedWeekday(const QDate& day);

// The month picker's fixed weekday labels, Sunday first.
QStringList calendarWeekdaySymbols();

// The cells of the month containing `displayedMonth`; a blank is absent.
QList<std::optional<QDateTime>> monthGridDays(const QDateTime& displayedMonth, const KitCalendar& calendar);

struct CalendarDayState {
    bool isSelected = false;
    bool isToday = false;
    bool isPast = false;
    bool operator==(const CalendarDayState&) const = default;
};

CalendarDayState calendarDayState(const std::optional<QDateTime>& day, const std::optional<QDateTime>& selected,
                                  const QDateTime& now, const KitCalendar& calendar);

// "MMMM yyyy" in `locale`, e.g. "March 2026".
QString calendarMonthTitle(const QDateTime& displayedMonth, const QLocale& locale, const KitCalendar& calendar);

enum class CalendarQuickPick { today, tomorrow, oneWeek };

struct CalendarQuickPickEntry {
    CalendarQuickPick pick;
    QString title;
    QString icon;
};

// "Today", "Tomorrow", "+1 Week" with their symbols.
QList<CalendarQuickPickEntry> calendarQuickPicks();
// The instant a quick pick chooses (keeping the time of day); none when the
// calendar cannot form it.
std::optional<QDateTime> quickPickDate(CalendarQuickPick pick, const QDateTime& now, const KitCalendar& calendar);

// The weekly calendar: the start of the week holding `selected`, counted
// from the calendar's first weekday, and its seven day starts.
QDateTime startOfWeek(const QDateTime& selected, const KitCalendar& calendar);
QList<QDateTime> weekDays(const QDateTime& selected, const KitCalendar& calendar);
// "Week of Mar 2" (translated; the date in `locale`).
QString weekTitle(const QDateTime& selected, const QLocale& locale, const KitCalendar& calendar);
// "MON": the locale's short weekday name in upper case.
QString weekdayAbbreviation(const QDateTime& day, const QLocale& locale, const KitCalendar& calendar);
// "Mar 4, 2026" in an English locale: the selected day above its items.
QString weekSelectionCaption(const QDateTime& selected, const QLocale& locale, const KitCalendar& calendar);

} // namespace PeloxComponents::Kit
