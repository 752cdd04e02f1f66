/*
 * Converts between instants and calendar days in one time zone and builds the month and week views
 * from them. The steps follow one pattern: dayOf() turns an instant into a date, the arithmetic is
 * done on that date, and startOfDay() or calendarWallClock() turns the result back into an
 * instant. Because no step adds 24-hour spans, days of 23 or 25 hours do not shift the results.
 * Nothing is kept between calls, and the current time comes in as an argument.
 */
#include "PeloxComponents/Kit/Calendars/CalendarMath.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace PeloxComponents::Kit {

namespace {

// A wall-clock time on `day`, or the first existing moment after it when the
// clocks skip that time there.
QDateTime calendarWallClock(const QDate& day, const QTime& time, const QTimeZone& zone) {
    // Date arithmetic that leaves QDate's range yields an invalid date, which callers then see as
    // an invalid result.
    if (!day.isValid()) {
        return {};
    }
    QDateTime candidate(day, time, zone);
    // Qt may move a skipped time to a nearby one and still call it valid, so the date and time are
    // compared with those asked for.
    if (candidate.isValid() && candidate.date() == day && candidate.time() == time) {
        return candidate;
    }
    // The time falls into a gap: step forward a minute at a time (a gap is
    // at most a few hours) to the first moment that exists.
    const QDateTime dayStart = day.startOfDay(zone);
    // If the clocks jump from 02:00 to 03:00 and 02:30 is asked for, 02:31 to 02:59 are rejected
    // and the thirtieth step returns 03:00.
    for (int minute = 1; minute <= 24 * 60; ++minute) {
        const QTime later = time.addSecs(minute * 60);
        // QTime wraps at midnight: 23:30 plus 30 minutes is 00:00, which would be an earlier time
        // on the same day, so the search stops.
        if (later < time) {
            break;
        }
        QDateTime next(day, later, zone);
        if (next.isValid() && next.time() == later) {
            return next;
        }
    }
    return dayStart;
}

} // namespace

KitCalendar KitCalendar::current() { return {QTimeZone::systemTimeZone(), 1}; }

KitCalendar KitCalendar::withFirstWeekday(QTimeZone zone, int firstWeekday) {
    return {std::move(zone), clampedFirstWeekday(firstWeekday)};
}

// The zone decides the day: 23:30 UTC on 4 March is already 5 March in a zone one hour ahead.
QDate KitCalendar::dayOf(const QDateTime& instant) const { return instant.toTimeZone(timeZone).date(); }

QDateTime KitCalendar::startOfDay(const QDate& day) const {
    return day.isValid() ? day.startOfDay(timeZone) : QDateTime();
}

std::optional<QDateTime> KitCalendar::addingDays(const QDateTime& instant, qint64 days) const {
    if (!instant.isValid()) {
        return std::nullopt;
    }
    const QDateTime local = instant.toTimeZone(timeZone);
    // Moves the date and keeps the clock time, so 09:00 stays 09:00 across a clock change even
    // though the two instants are 23 or 25 hours apart.
    const QDateTime moved = calendarWallClock(local.date().addDays(days), local.time(), timeZone);
    return moved.isValid() ? std::optional<QDateTime>(moved) : std::nullopt;
}

std::optional<QDateTime> KitCalendar::addingMonths(const QDateTime& instant, int months) const {
    if (!instant.isValid()) {
        return std::nullopt;
    }
    const QDateTime local = instant.toTimeZone(timeZone);
    // Clamping the day makes this irreversible: 31 January plus one month is 28 February in a
    // common year, and one month back from there is 28 January.
    const QDateTime moved = calendarWallClock(local.date().addMonths(months), local.time(), timeZone);
    return moved.isValid() ? std::optional<QDateTime>(moved) : std::nullopt;
}

int clampedFirstWeekday(int firstWeekday) { return std::clamp(firstWeekday, 1, 7); }

// Qt counts Monday as 1 and Sunday as 7. Sunday becomes 7 % 7 + 1 = 1 and Saturday 6 + 1 = 7. An
// invalid date has weekday 0 and would pass for Sunday, so check validity first.
int sundayBasedWeekday(const QDate& day) { return day.dayOfWeek() % 7 + 1; }

QStringList calendarWeekdaySymbols() {
    return {QStringLiteral("Su"), QStringLiteral("Mo"), QStringLiteral("Tu"), QStringLiteral("We"),
            QStringLiteral("Th"), QStringLiteral("Fr"), QStringLiteral("Sa")};
}

QList<std::optional<QDateTime>> monthGridDays(const QDateTime& displayedMonth, const KitCalendar& calendar) {
    QList<std::optional<QDateTime>> cells;
    if (!displayedMonth.isValid()) {
        return cells;
    }
    const QDate inMonth = calendar.dayOf(displayedMonth);
    const QDate first(inMonth.year(), inMonth.month(), 1);
    if (!first.isValid()) {
        return cells;
    }
    // One blank for each weekday before the 1st: a month starting on Wednesday (4) gets 3.
    const int leading = sundayBasedWeekday(first) - 1;
    const int dayCount = first.daysInMonth();
    cells.reserve(42);
    for (int blank = 0; blank < leading; ++blank) {
        cells.append(std::nullopt);
    }
    for (int day = 0; day < dayCount; ++day) {
        const QDateTime start = calendar.startOfDay(first.addDays(day));
        if (start.isValid()) {
            cells.append(start);
        }
    }
    // Completes the last week. April 2026 has 3 blanks and 30 days, so 33 cells grow to 35.
    while (cells.size() % 7 != 0) {
        cells.append(std::nullopt);
    }
    return cells;
}

CalendarDayState calendarDayState(const std::optional<QDateTime>& day, const std::optional<QDateTime>& selected,
                                  const QDateTime& now, const KitCalendar& calendar) {
    if (!day) {
        return {};
    }
    CalendarDayState state;
    state.isSelected = selected && selected->isValid() && calendar.isSameDay(*day, *selected);
    state.isToday = calendar.isSameDay(*day, now);
    // Both sides are day starts, so today is not past at any hour.
    state.isPast = calendar.startOfDay(*day) < calendar.startOfDay(now);
    return state;
}

QString calendarMonthTitle(const QDateTime& displayedMonth, const QLocale& locale, const KitCalendar& calendar) {
    // The pattern fixes the order, month then year; the locale supplies only the month's name and
    // the digits.
    return locale.toString(calendar.dayOf(displayedMonth), QStringLiteral("MMMM yyyy"));
}

QList<CalendarQuickPickEntry> calendarQuickPicks() {
    return {{CalendarQuickPick::today, QStringLiteral("Today"), QStringLiteral("sun.max")},
            {CalendarQuickPick::tomorrow, QStringLiteral("Tomorrow"), QStringLiteral("sunrise")},
            {CalendarQuickPick::oneWeek, QStringLiteral("+1 Week"), QStringLiteral("calendar.badge.plus")}};
}

std::optional<QDateTime> quickPickDate(CalendarQuickPick pick, const QDateTime& now, const KitCalendar& calendar) {
    switch (pick) {
    case CalendarQuickPick::today:
        // Returned unchanged, so the choice carries the current time of day and not the day's
        // start.
        return now.isValid() ? std::optional<QDateTime>(now) : std::nullopt;
    case CalendarQuickPick::tomorrow:
        return calendar.addingDays(now, 1);
    case CalendarQuickPick::oneWeek:
        return calendar.addingDays(now, 7);
    }
    return std::nullopt;
}

QDateTime startOfWeek(const QDateTime& selected, const KitCalendar& calendar) {
    if (!selected.isValid()) {
        return selected;
    }
    const QDate day = calendar.dayOf(selected);
    // Days to step back to the first weekday. With Monday (2) first, Wednesday (4) goes back 2 and
    // Sunday (1) goes back (1 - 2 + 7) % 7 = 6; without the + 7 the remainder could be negative.
    // The clamp is repeated because firstWeekday is a public field that can be set directly.
    const int back = (sundayBasedWeekday(day) - clampedFirstWeekday(calendar.firstWeekday) + 7) % 7;
    const QDateTime start = calendar.startOfDay(day.addDays(-back));
    return start.isValid() ? start : selected;
}

QList<QDateTime> weekDays(const QDateTime& selected, const KitCalendar& calendar) {
    QList<QDateTime> days;
    const QDateTime start = startOfWeek(selected, calendar);
    if (!start.isValid()) {
        return days;
    }
    const QDate first = calendar.dayOf(start);
    for (int offset = 0; offset < 7; ++offset) {
        // Each start is worked out from its own date, so a clock change within the week does not
        // move the later days.
        const QDateTime day = calendar.startOfDay(first.addDays(offset));
        if (day.isValid()) {
            days.append(day);
        }
    }
    return days;
}

QString weekTitle(const QDateTime& selected, const QLocale& locale, const KitCalendar& calendar) {
    // Names the first day of the week, not the selected day: with Sunday first, Wednesday 4 March
    // 2026 gives "Mar 1".
    const QString date = locale.toString(calendar.dayOf(startOfWeek(selected, calendar)), QStringLiteral("MMM d"));
    return QCoreApplication::translate("WeeklyCalendarView", "Week of %1").arg(date);
}

QString weekdayAbbreviation(const QDateTime& day, const QLocale& locale, const KitCalendar& calendar) {
    // Upper-casing goes through the locale because the rules differ between languages, such as the
    // Turkish dotted i.
    return locale.toUpper(locale.toString(calendar.dayOf(day), QStringLiteral("ddd")));
}

QString weekSelectionCaption(const QDateTime& selected, const QLocale& locale, const KitCalendar& calendar) {
    return locale.toString(calendar.dayOf(selected), QStringLiteral("MMM d, yyyy"));
}

} // namespace PeloxComponents::Kit
