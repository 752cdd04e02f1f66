// The ticks of a date axis: where they go and what they read, computed in a
// named time zone (the market's, America/New_York, by default), never in the
// machine's. Keys are seconds since 1970 (UTC).
//
// The step is the smallest of a fixed ladder that gives at most the desired
// number of ticks over the range: 1, 2, 5, 10, 15 or 30 minutes; 1, 2, 3, 6
// or 12 hours; 1 or 2 days; a week; 1, 3 or 6 months; then 1, 2, 5, 10, 20,
// 50, ... years. Ticks sit on round wall-clock values of the zone: minute and
// hour steps on multiples of the step counted from midnight, days at
// midnight, weeks on Mondays, months on the first of a month whose number
// (from January 0000) is a multiple of the step, years on 1 January of a
// multiple of the step. A wall-clock time that a clock change skips has no
// tick, and one that occurs twice has a tick at its first occurrence only.
//
// Labels, in the given locale (the C locale reads as US English): times of
// day in its short time format without seconds ("9:30 AM", "09:30"), except
// that a tick at midnight reads as its date ("Mar 5", "5. März"); days and
// weeks as the shown day and month; months as "MMM", with the year added
// ("Jan 2025") on the first tick and in January; years as "yyyy".
#pragma once

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <vector>

namespace ChartKit {

enum class DateTickUnit { minute, hour, day, week, month, year };

struct DateTickStep {
    DateTickUnit unit = DateTickUnit::minute;
    int count = 1;

    bool operator==(const DateTickStep&) const = default;
};

struct DateTick {
    double seconds = 0;
    QString label;

    bool operator==(const DateTick&) const = default;
};

struct DateTicks {
    DateTickStep step;
    std::vector<DateTick> ticks;
};

// The market's zone.
const QTimeZone& newYorkTimeZone();

// The step for a range `seconds` wide with at most `desiredCount` ticks.
DateTickStep dateTickStep(double seconds, int desiredCount);

// The ticks within [from, to], both bounds included. An empty or inverted
// range, or one with a non-finite bound, has no ticks.
DateTicks dateTicks(double from, double to, int desiredCount, const QTimeZone& zone = newYorkTimeZone(),
                    const QLocale& locale = QLocale());

// A moment as the read-out shows it: "Mar 5, 9:35 AM" in the zone.
QString dateTimeText(double seconds, const QTimeZone& zone = newYorkTimeZone(), const QLocale& locale = QLocale());

} // namespace ChartKit
