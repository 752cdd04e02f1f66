// The calendar in which the mean-reversion core counts days, months and years:
// the proleptic Gregorian calendar in one time zone. Holding days, month
// boundaries of the metrics, walk-forward years and result periods use the
// user's zone (current()); market-hours dates use New York (newYork()).
//
// Days are counted on the zone's wall clock, so a day across a daylight-saving
// change is still one day. A Calendar is a small value, cheap to copy and safe
// to use from any thread; nothing here reads the time.
#pragma once

#include "platform/Clock/Instant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace date {
class time_zone;
} // namespace date

namespace MeanReversionCore {

struct CalendarDate {
    std::int64_t year = 1970;
    int month = 1;
    int day = 1;

    auto operator<=>(const CalendarDate&) const = default;
};

class Calendar {
public:
    // The machine's zone: the TZ environment variable when it names a known
    // zone, else the system setting; UTC when neither can be read. Looked up
    // once per process.
    static Calendar current();
    static Calendar newYork();
    static Calendar utc();
    // A zone of the system's database, or nothing for an unknown name.
    static std::optional<Calendar> named(std::string_view name);

    std::string zoneName() const;

    CalendarDate date(Clock::Instant instant) const;
    std::int64_t year(Clock::Instant instant) const { return date(instant).year; }
    int month(Clock::Instant instant) const { return date(instant).month; }

    // Whole days from `from` to `to` on this zone's wall clock, truncated
    // toward zero (negative when `to` is earlier): 16:00 one day to 09:00 the
    // next is 0 days.
    std::int64_t dayDifference(Clock::Instant from, Clock::Instant to) const;

    // The same wall-clock time `years` years later (earlier when negative). A
    // 29 February without a counterpart becomes 28 February; a wall-clock time
    // that a clock change skips moves to the end of the gap. Nothing when the
    // result leaves the instant's range.
    std::optional<Clock::Instant> addingYears(Clock::Instant instant, std::int64_t years) const;

    // "yyyy-MM-dd" with ASCII digits, whatever the user's locale.
    std::string formatDay(Clock::Instant instant) const;

private:
    using LocalDuration = Clock::Duration;

    explicit Calendar(const date::time_zone* zone) : m_zone(zone) {}

    LocalDuration toLocal(Clock::Instant instant) const;
    Clock::Instant fromLocal(LocalDuration local) const;

    // Null means UTC.
    const date::time_zone* m_zone = nullptr;
};

} // namespace MeanReversionCore
