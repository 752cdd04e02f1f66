// The one representation of a point in time across Corvak: microseconds since
// 1970-01-01 UTC. Microseconds keep every stored form exact: epoch seconds and
// milliseconds, ISO 8601 with fractions, and seconds since 2001-01-01 held in a
// double (below 2^53 microseconds a double round-trips the value exactly).
#pragma once

#include <chrono>
#include <cstdint>

namespace Clock {

using Duration = std::chrono::microseconds;
using Instant = std::chrono::sys_time<Duration>;

// Seconds between 1970-01-01 and 2001-01-01, the reference date of stored records.
inline constexpr std::int64_t referenceDateOffsetSeconds = 978'307'200;

constexpr Instant fromEpochMilliseconds(std::int64_t milliseconds) {
    return Instant{std::chrono::milliseconds{milliseconds}};
}

constexpr std::int64_t toEpochMilliseconds(Instant instant) {
    return std::chrono::floor<std::chrono::milliseconds>(instant.time_since_epoch()).count();
}

} // namespace Clock
