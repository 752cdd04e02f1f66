// The two time conversions of the capture store: an instant to milliseconds
// since 1970 (truncated toward zero), and the wait until the next sampling
// instant. Sampling instants are the whole multiples of the interval counted
// from 1970-01-01 00:00:00 UTC, whatever the moment sampling started; an
// instant exactly on a multiple waits one full interval, never zero. The wait
// is computed in whole microseconds, so it lands exactly on the boundary.
#pragma once

#include "platform/Clock/Instant.h"

#include <cstdint>

namespace OptionsDataKit::TimeUtils {

std::int64_t epochMilliseconds(Clock::Instant instant);

// The wait until the next multiple of `intervalMs`; zero for an interval of
// zero or less.
Clock::Duration durationUntilNextBoundary(std::int64_t intervalMs, Clock::Instant now);

// The same wait in nanoseconds.
std::uint64_t nanosecondsUntilNextBoundary(std::int64_t intervalMs, Clock::Instant now);

// The UTC calendar day that holds `instant`: its first and last millisecond.
struct UtcDay {
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
};
UtcDay utcDay(Clock::Instant instant);

// The UTC calendar day of `instant` as the integer YYYYMMDD.
std::int64_t utcDayNumber(Clock::Instant instant);

} // namespace OptionsDataKit::TimeUtils
