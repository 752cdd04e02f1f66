// A wall-clock date and time (proleptic Gregorian calendar) and its conversion
// to and from an instant at a fixed offset from UTC. The date parsers and
// formatters of this library share it, so they validate calendars the same
// way: month 1-12, day within its month (29 February only in leap years), hour
// 0-23, minute and second 0-59 (no leap seconds), microsecond 0-999999.
#pragma once

#include "platform/Clock/Instant.h"

#include <cstdint>
#include <optional>

namespace Coding {

struct CivilTime {
    std::int64_t year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int32_t microsecond = 0;

    bool isValid() const;

    // The instant at which a clock set utcOffsetSeconds east of UTC shows this
    // time; empty when the time is not valid or out of the instant's range.
    std::optional<Clock::Instant> toInstant(std::int32_t utcOffsetSeconds = 0) const;

    static CivilTime fromInstant(Clock::Instant instant, std::int32_t utcOffsetSeconds = 0);

    bool operator==(const CivilTime&) const = default;
};

constexpr bool isLeapYear(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int daysInMonth(std::int64_t year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

} // namespace Coding
