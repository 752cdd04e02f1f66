/*
 * Chooses and labels ticks for a date axis so that they fall on round local times. dateTicks()
 * picks a step from the length of the range, then walks either wall-clock minutes or calendar days
 * from an aligned start at or before the range, keeping the moments inside it. Working in local
 * time rather than adding fixed seconds keeps ticks on the hour or at midnight across clock
 * changes. Positions are seconds since the epoch throughout, and the time zone matters only for
 * alignment and labels.
 */
#include "ChartKit/Axes/DateTicks.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>

namespace ChartKit {

namespace {

constexpr double minuteSeconds = 60;
constexpr double hourSeconds = 3600;
constexpr double daySeconds = 86400;
// The average Gregorian year, which makes a month about 30.44 days. These lengths only help to
// choose a step; the ticks themselves follow the real calendar.
constexpr double yearSeconds = 365.2425 * daySeconds;
constexpr double monthSeconds = yearSeconds / 12;
// A guard against a runaway loop; no axis shows this many ticks.
constexpr int maximumTicks = 2000;

struct LadderStep {
    DateTickStep step;
    double nominalSeconds;
};

// Must stay in ascending order, because dateTickStep() takes the first entry that fits.
constexpr std::array ladder{
    LadderStep{{DateTickUnit::minute, 1}, minuteSeconds},     LadderStep{{DateTickUnit::minute, 2}, 2 * minuteSeconds},
    LadderStep{{DateTickUnit::minute, 5}, 5 * minuteSeconds}, LadderStep{{DateTickUnit::minute, 10}, 10 * minuteSeconds},
    LadderStep{{DateTickUnit::minute, 15}, 15 * minuteSeconds},
    LadderStep{{DateTickUnit::minute, 30}, 30 * minuteSeconds}, LadderStep{{DateTickUnit::hour, 1}, hourSeconds},
    LadderStep{{DateTickUnit::hour, 2}, 2 * hourSeconds},     LadderStep{{DateTickUnit::hour, 3}, 3 * hourSeconds},
    LadderStep{{DateTickUnit::hour, 6}, 6 * hourSeconds},     LadderStep{{DateTickUnit::hour, 12}, 12 * hourSeconds},
    LadderStep{{DateTickUnit::day, 1}, daySeconds},           LadderStep{{DateTickUnit::day, 2}, 2 * daySeconds},
    LadderStep{{DateTickUnit::week, 1}, 7 * daySeconds},      LadderStep{{DateTickUnit::month, 1}, monthSeconds},
    LadderStep{{DateTickUnit::month, 3}, 3 * monthSeconds},   LadderStep{{DateTickUnit::month, 6}, 6 * monthSeconds},
};

QDateTime localDateTime(double seconds, const QTimeZone& zone) {
    // Rounds down rather than towards zero, so a time before 1970 such as -0.5 s becomes -1 and
    // not 0.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::floor(seconds)) * 1000, zone);
}

// The shown time of day (the locale's short time without seconds: ticks never
// fall between minutes) and day, as every screen writes them.
QString timeOfDayFormat(const QLocale& locale) { return PeloxDesignSystem::DisplayFormat::timePattern(locale); }

QString dayLabel(const QDate& date, const QLocale& locale) { return PeloxDesignSystem::DisplayFormat::dayMonth(date, locale); }

// A wall-clock time that a clock change repeats (1:30 AM when clocks fall
// back) stands for two moments; ticks take the earlier one.
QDateTime firstOccurrence(const QDateTime& moment, const QTimeZone& zone) {
    // Compares the offset a day earlier with the current one. After New York falls back this is -4
    // h minus -5 h, or 3600 s; zero or less means no hour was repeated in between.
    const int shift = zone.offsetFromUtc(moment.addSecs(-static_cast<qint64>(daySeconds))) - zone.offsetFromUtc(moment);
    if (shift <= 0) {
        return moment;
    }
    const QDateTime earlier = moment.addSecs(-shift);
    // Only inside the repeated hour does going back by the shift show the same wall time. 1:30
    // becomes the earlier 1:30, while 3:00 would become 2:00 and is therefore kept.
    return earlier.date() == moment.date() && earlier.time() == moment.time() ? earlier : moment;
}

// Appends the tick at local midnight of `day` when it lies in [from, to];
// false once it is past `to`.
bool appendMidnight(std::vector<QDateTime>& ticks, const QDate& day, double from, double to,
                    const QTimeZone& zone) {
    const QDateTime moment(day, QTime(0, 0), zone);
    const auto seconds = static_cast<double>(moment.toSecsSinceEpoch());
    if (seconds > to) {
        return false;
    }
    // A midnight before the range is dropped but still returns true, so the caller goes on to the
    // next date.
    if (seconds >= from && (ticks.empty() || ticks.back() != moment)) {
        ticks.push_back(moment);
    }
    return true;
}

std::vector<QDateTime> wallClockTicks(double from, double to, int stepMinutes, const QTimeZone& zone) {
    std::vector<QDateTime> ticks;
    const QDateTime first = localDateTime(from, zone);
    QDate day = first.date();
    const int minuteOfDay = first.time().hour() * 60 + first.time().minute();
    // Rounds down to a multiple of the step counted from midnight: 9:47 is minute 587, and a step
    // of 30 gives 570, or 9:30. This may lie before the range, and the check against `from` below
    // then drops it.
    int minute = minuteOfDay / stepMinutes * stepMinutes;
    // The guard counts passes that add no tick as well, so the loop ends even if every time were
    // skipped.
    for (int guard = 0; guard < maximumTicks * 4 && static_cast<int>(ticks.size()) < maximumTicks; ++guard) {
        if (minute >= 24 * 60) {
            // Every step of the ladder divides a day, so the next day starts at midnight.
            day = day.addDays(1);
            minute = 0;
        }
        const QTime wall(minute / 60, minute % 60);
        QDateTime moment(day, wall, zone);
        minute += stepMinutes;
        // A wall time that the clocks jump over comes back either invalid or moved to another
        // time; comparing date and time catches both.
        if (!moment.isValid() || moment.date() != day || moment.time() != wall) {
            continue; // skipped by a clock change
        }
        moment = firstOccurrence(moment, zone);
        const auto seconds = static_cast<double>(moment.toSecsSinceEpoch());
        if (seconds > to) {
            break;
        }
        if (seconds >= from) {
            ticks.push_back(moment);
        }
    }
    return ticks;
}

std::vector<QDateTime> calendarTicks(double from, double to, DateTickStep step, const QTimeZone& zone) {
    std::vector<QDateTime> ticks;
    const QDate firstDay = localDateTime(from, zone).date();
    QDate day;
    switch (step.unit) {
    case DateTickUnit::day:
        // Aligning to the Julian day number keeps two-day ticks on the same dates while the axis
        // is scrolled, instead of letting them follow the first visible day.
        day = firstDay.addDays(-(firstDay.toJulianDay() % step.count));
        break;
    case DateTickUnit::week:
        // Qt numbers Monday as 1, so a Wednesday (3) goes back two days and weeks begin on Monday.
        day = firstDay.addDays(1 - firstDay.dayOfWeek());
        break;
    case DateTickUnit::month: {
        // Counts months from year 0 to align across years. May 2024 is 24292; with a step of 3 it
        // goes down to 24291, which is April 2024.
        const int monthIndex = firstDay.year() * 12 + firstDay.month() - 1;
        const int aligned = monthIndex - monthIndex % step.count;
        day = QDate(aligned / 12, aligned % 12 + 1, 1);
        break;
    }
    case DateTickUnit::year:
        day = QDate(firstDay.year() - firstDay.year() % step.count, 1, 1);
        break;
    case DateTickUnit::minute:
    case DateTickUnit::hour:
        // These units follow the wall clock and are handled by wallClockTicks().
        return ticks;
    }
    // Starts at the aligned day, which may precede the range, and stops at the first midnight past
    // `to`.
    while (day.isValid() && static_cast<int>(ticks.size()) < maximumTicks) {
        if (!appendMidnight(ticks, day, from, to, zone)) {
            break;
        }
        switch (step.unit) {
        case DateTickUnit::day:
            day = day.addDays(step.count);
            break;
        case DateTickUnit::week:
            day = day.addDays(7);
            break;
        case DateTickUnit::month:
            day = day.addMonths(step.count);
            break;
        // Only years reach this branch, as minutes and hours returned above.
        default:
            day = day.addYears(step.count);
            break;
        }
    }
    return ticks;
}

QString tickLabel(const QDateTime& moment, DateTickStep step, bool first, const QLocale& locale) {
    switch (step.unit) {
    case DateTickUnit::minute:
    case DateTickUnit::hour:
        // Midnight shows the date instead of the time, which marks where a new day begins on an
        // intraday axis.
        if (moment.time() == QTime(0, 0)) {
            return dayLabel(moment.date(), locale);
        }
        return locale.toString(moment.time(), timeOfDayFormat(locale));
    case DateTickUnit::day:
    case DateTickUnit::week:
        return dayLabel(moment.date(), locale);
    case DateTickUnit::month:
        // The year appears on the first tick and on each January, enough to place the bare month
        // names between them.
        return locale.toString(moment.date(), first || moment.date().month() == 1 ? QStringLiteral("MMM yyyy")
                                                                                 : QStringLiteral("MMM"));
    case DateTickUnit::year:
        return locale.toString(moment.date(), QStringLiteral("yyyy"));
    }
    return {};
}

} // namespace

const QTimeZone& newYorkTimeZone() {
    // Built once on first use and kept until the program ends, so the returned reference stays
    // valid.
    static const QTimeZone zone("America/New_York");
    return zone;
}

// Takes the finest step that yields fewer than the desired number of intervals. Eight hours with 6
// desired: one hour gives 8, which is too many, and two hours gives 4, so the step is two hours.
DateTickStep dateTickStep(double seconds, int desiredCount) {
    const double desired = std::max(desiredCount, 1);
    for (const LadderStep& candidate : ladder) {
        if (seconds / candidate.nominalSeconds < desired) {
            return candidate.step;
        }
    }
    // Years: 1, 2, 5, 10, 20, 50, ...
    int years = 1;
    for (int multiplier = 0; seconds / (years * yearSeconds) >= desired && years < 1'000'000; ++multiplier) {
        // Doubles twice out of three times and otherwise multiplies by 2.5, written as a halving
        // first to stay in whole numbers: 1, 2, 2 / 2 * 5 = 5, 10.
        years = (multiplier % 3 == 1) ? years / 2 * 5 : years * 2;
    }
    return {DateTickUnit::year, years};
}

DateTicks dateTicks(double from, double to, int desiredCount, const QTimeZone& zone, const QLocale& given) {
    const QLocale locale = PeloxDesignSystem::DisplayFormat::shownLocale(given);
    DateTicks result;
    // Infinite, NaN or reversed ranges and an invalid zone give no ticks. A range of zero length
    // passes and gets the one-minute step.
    if (!std::isfinite(from) || !std::isfinite(to) || to < from || !zone.isValid()) {
        return result;
    }
    result.step = dateTickStep(to - from, desiredCount);
    std::vector<QDateTime> moments;
    switch (result.step.unit) {
    case DateTickUnit::minute:
        moments = wallClockTicks(from, to, result.step.count, zone);
        break;
    case DateTickUnit::hour:
        moments = wallClockTicks(from, to, result.step.count * 60, zone);
        break;
    default:
        moments = calendarTicks(from, to, result.step, zone);
        break;
    }
    result.ticks.reserve(moments.size());
    // Labels depend on the index, since the first tick of a monthly axis also carries its year.
    for (std::size_t index = 0; index < moments.size(); ++index) {
        result.ticks.push_back({static_cast<double>(moments[index].toSecsSinceEpoch()),
                                tickLabel(moments[index], result.step, index == 0, locale)});
    }
    return result;
}

QString dateTimeText(double seconds, const QTimeZone& zone, const QLocale& given) {
    const QLocale locale = PeloxDesignSystem::DisplayFormat::shownLocale(given);
    // Checked before the conversion, because turning NaN or infinity into an integer is undefined.
    if (!std::isfinite(seconds)) {
        return {};
    }
    const QDateTime moment = localDateTime(seconds, zone);
    return dayLabel(moment.date(), locale) + QStringLiteral(", ") +
           locale.toString(moment.time(), timeOfDayFormat(locale));
}

} // namespace ChartKit
