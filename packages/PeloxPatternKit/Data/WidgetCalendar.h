// The calendar the calendar-shaped widget templates count days with: the
// Gregorian calendar in one time zone, with a first weekday and the locale's
// stand-alone month names and very short weekday symbols. Days start at
// midnight wall-clock time in the zone (or where a clock change skips
// midnight, at the end of that gap); weeks start on the first weekday.
//
// The calendar never reads the clock: every "today" is handed in. The Qt side
// builds one from the user's locale and time zone (WidgetCalendarKey); tests
// build their own with a named zone and a chosen first weekday.
//
// A small value; safe to share between threads.
#pragma once

#include "platform/Clock/Instant.h"
#include "signals/time/MarketTimeZone.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace PeloxPatternKit {

class WidgetCalendar {
public:
    using Day = std::chrono::year_month_day;

    // `firstWeekday` counts 1 for Sunday through 7 for Saturday; the symbol
    // lists start with January and with Sunday. Empty lists take the English
    // names.
    explicit WidgetCalendar(SignalKit::MarketTimeZone zone = SignalKit::MarketTimeZone::utc(), int firstWeekday = 1,
                            std::vector<std::string> monthNames = {},
                            std::vector<std::string> veryShortWeekdaySymbols = {});

    const SignalKit::MarketTimeZone& timeZone() const { return zone_; }
    int firstWeekday() const { return firstWeekday_; }
    const std::vector<std::string>& standaloneMonthNames() const { return monthNames_; }
    const std::vector<std::string>& veryShortStandaloneWeekdaySymbols() const { return weekdaySymbols_; }

    // The calendar day of an instant; not ok() beyond the years the calendar
    // can count (about ±32,000).
    Day day(Clock::Instant instant) const;
    Clock::Instant startOfDay(Day day) const;
    std::optional<Clock::Instant> startOfDay(Clock::Instant instant) const;

    // The same wall-clock time `days` calendar days later (earlier when
    // negative); none when that day cannot be counted.
    std::optional<Clock::Instant> addingDays(Clock::Instant instant, long long days) const;

    // 1 for Sunday through 7 for Saturday.
    int weekday(Clock::Instant instant) const;
    // The start of the week (from the first weekday) that holds the instant.
    std::optional<Clock::Instant> startOfWeek(Clock::Instant instant) const;
    // The start of the month that holds the instant.
    std::optional<Clock::Instant> startOfMonth(Clock::Instant instant) const;

    bool isSameDay(Clock::Instant a, Clock::Instant b) const;
    bool isSameMonth(Clock::Instant a, Clock::Instant b) const;

    // The very short weekday symbols rotated so that the first weekday comes
    // first (the symbols from the first weekday's on, then those before it).
    std::vector<std::string> weekdayLettersFromFirstWeekday() const;

    static std::vector<std::string> englishMonthNames();
    static std::vector<std::string> englishVeryShortWeekdaySymbols();

private:
    SignalKit::MarketTimeZone zone_;
    int firstWeekday_;
    std::vector<std::string> monthNames_;
    std::vector<std::string> weekdaySymbols_;
};

} // namespace PeloxPatternKit
