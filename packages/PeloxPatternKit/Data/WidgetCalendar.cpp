/*
 * Does day, week and month arithmetic by turning an instant into local time in the zone, working
 * on the calendar date there, and turning the result back into an instant. Each step that could
 * leave the countable range is checked before the date is built or converted, and the failure
 * comes back as an invalid Day or an empty optional. The object holds only what its constructor
 * was given.
 */
#include "PeloxPatternKit/Data/WidgetCalendar.h"

#include <algorithm>

namespace PeloxPatternKit {

namespace {

using std::chrono::days;
using std::chrono::local_days;

// The days the calendar counts: those whose year the standard calendar holds
// with a year to spare, so one more week or month never leaves the range.
constexpr local_days firstCountable{std::chrono::year{-32000} / 1 / 1};
constexpr local_days lastCountable{std::chrono::year{32000} / 12 / 31};

bool countable(local_days day) {
    return day >= firstCountable && day <= lastCountable;
}

// ok() has to come first: an invalid date has no meaningful local_days value to compare.
bool countable(const WidgetCalendar::Day& day) {
    return day.ok() && countable(local_days{day});
}

// A day the standard calendar cannot hold reads as an invalid date.
WidgetCalendar::Day dayOf(local_days day) {
    return countable(day) ? WidgetCalendar::Day{day} : WidgetCalendar::Day{};
}

} // namespace

WidgetCalendar::WidgetCalendar(SignalKit::MarketTimeZone zone, int firstWeekday, std::vector<std::string> monthNames,
                               std::vector<std::string> veryShortWeekdaySymbols)
    : zone_(zone), firstWeekday_(firstWeekday),
      monthNames_(monthNames.empty() ? englishMonthNames() : std::move(monthNames)),
      weekdaySymbols_(veryShortWeekdaySymbols.empty() ? englishVeryShortWeekdaySymbols()
                                                      : std::move(veryShortWeekdaySymbols)) {}

WidgetCalendar::Day WidgetCalendar::day(Clock::Instant instant) const {
    return dayOf(std::chrono::floor<days>(zone_.toLocal(instant)));
}

// Checks nothing itself, so the day passed in must be valid and countable; the overload below
// tests that first.
Clock::Instant WidgetCalendar::startOfDay(Day day) const {
    return zone_.toInstant(SignalKit::LocalTime{local_days{day}});
}

std::optional<Clock::Instant> WidgetCalendar::startOfDay(Clock::Instant instant) const {
    const auto d = day(instant);
    if (!countable(d)) {
        return std::nullopt;
    }
    return startOfDay(d);
}

// The days are added to the local time, not to the instant, so 09:00 stays 09:00 across a clock
// change, where the real distance is 23 or 25 hours.
std::optional<Clock::Instant> WidgetCalendar::addingDays(Clock::Instant instant, long long count) const {
    const auto local = zone_.toLocal(instant);
    const auto moved = local + days{count};
    if (!countable(std::chrono::floor<days>(moved))) {
        return std::nullopt;
    }
    return zone_.toInstant(moved);
}

// Asks the zone directly and makes no range check, unlike startOfWeek, which works from the
// checked day.
int WidgetCalendar::weekday(Clock::Instant instant) const {
    return zone_.weekday(instant);
}

std::optional<Clock::Instant> WidgetCalendar::startOfWeek(Clock::Instant instant) const {
    const auto d = day(instant);
    if (!countable(d)) {
        return std::nullopt;
    }
    // c_encoding gives 0 for Sunday, so adding 1 matches the numbering of firstWeekday_.
    const int weekdayIndex = static_cast<int>(std::chrono::weekday(local_days{d}).c_encoding()) + 1;
    // The remainder of a negative number is negative in C++, hence the added 7. With Monday first
    // (2), a Sunday (1) gives -1, then 6 days back.
    const int back = ((weekdayIndex - firstWeekday_) % 7 + 7) % 7;
    const auto start = local_days{d} - days{back};
    // A countable day near the lower bound can belong to a week that starts before it.
    if (!countable(start)) {
        return std::nullopt;
    }
    return startOfDay(Day{start});
}

// The first of the month needs no second check, because the countable range begins on the first of
// January.
std::optional<Clock::Instant> WidgetCalendar::startOfMonth(Clock::Instant instant) const {
    const auto d = day(instant);
    if (!countable(d)) {
        return std::nullopt;
    }
    return startOfDay(Day{d.year(), d.month(), std::chrono::day{1}});
}

bool WidgetCalendar::isSameDay(Clock::Instant a, Clock::Instant b) const {
    return day(a) == day(b);
}

bool WidgetCalendar::isSameMonth(Clock::Instant a, Clock::Instant b) const {
    const auto x = day(a);
    const auto y = day(b);
    return x.year() == y.year() && x.month() == y.month();
}

std::vector<std::string> WidgetCalendar::weekdayLettersFromFirstWeekday() const {
    const auto& symbols = weekdaySymbols_;
    if (symbols.empty()) {
        return {};
    }
    // Turns the 1-based weekday into an index and keeps it inside the list whatever its length.
    // The empty list must be gone by now, as clamp with an upper bound of -1 is undefined. With
    // Monday first the index is 1, which gives M T W T F S S.
    const auto k = static_cast<std::ptrdiff_t>(
        std::clamp(firstWeekday_ - 1, 0, static_cast<int>(symbols.size()) - 1));
    std::vector<std::string> letters(symbols.begin() + k, symbols.end());
    letters.insert(letters.end(), symbols.begin(), symbols.begin() + k);
    return letters;
}

std::vector<std::string> WidgetCalendar::englishMonthNames() {
    return {"January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December"};
}

std::vector<std::string> WidgetCalendar::englishVeryShortWeekdaySymbols() {
    return {"S", "M", "T", "W", "T", "F", "S"};
}

} // namespace PeloxPatternKit
