// The one representation of a point in time across Corvak: microseconds since
// 1970-01-01 UTC. Microseconds keep every stored form exact: epoch seconds and
// milliseconds, ISO 8601 with fractions, and seconds since 2001-01-01 held in a
// double. A microsecond count below 2^53 fits a double exactly; a count of
// seconds with a microsecond fraction round-trips through a double while it
// stays within 2^33 seconds (about 272 years) of its origin, because there the
// double's resolution is finer than a microsecond.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>

namespace Clock {

using Duration = std::chrono::microseconds;
using Instant = std::chrono::sys_time<Duration>;

// Seconds between 1970-01-01 and 2001-01-01, the reference date of stored records.
inline constexpr std::int64_t referenceDateOffsetSeconds = 978'307'200;

// The largest magnitude of seconds the double conversions accept. Beyond it the
// microsecond count could leave the 64-bit range; stored times never get near.
inline constexpr double maxConvertibleSeconds = 9.0e12;

constexpr Instant fromEpochMilliseconds(std::int64_t milliseconds) {
    return Instant{std::chrono::milliseconds{milliseconds}};
}

constexpr std::int64_t toEpochMilliseconds(Instant instant) {
    return std::chrono::floor<std::chrono::milliseconds>(instant.time_since_epoch()).count();
}

constexpr Instant fromEpochMicroseconds(std::int64_t microseconds) {
    return Instant{Duration{microseconds}};
}

constexpr std::int64_t toEpochMicroseconds(Instant instant) {
    return instant.time_since_epoch().count();
}

namespace detail {

// Rounds seconds held in a double to the nearest microsecond (halves upwards,
// towards the later instant). The whole and fractional parts are converted separately: subtracting
// the floor is exact in binary floating point, so the only rounding left is the
// one to whole microseconds of a value below one million.
inline std::optional<std::int64_t> secondsToMicroseconds(double seconds) {
    if (!std::isfinite(seconds) || std::fabs(seconds) > maxConvertibleSeconds) {
        return std::nullopt;
    }
    const double whole = std::floor(seconds);
    const double fraction = seconds - whole;
    return static_cast<std::int64_t>(whole) * 1'000'000 + std::llround(fraction * 1e6);
}

// Division of two exactly held integers, so the result is the double nearest to
// the true number of seconds.
inline double microsecondsToSeconds(std::int64_t microseconds) {
    return static_cast<double>(microseconds) / 1e6;
}

inline constexpr std::int64_t referenceDateOffsetMicroseconds = referenceDateOffsetSeconds * 1'000'000;

} // namespace detail

// Seconds since 1970-01-01 held in a double, as JSON and the brokers send them.
// Not-a-number, infinities and magnitudes above maxConvertibleSeconds have no
// instant.
inline std::optional<Instant> fromEpochSeconds(double seconds) {
    const auto microseconds = detail::secondsToMicroseconds(seconds);
    if (!microseconds) {
        return std::nullopt;
    }
    return fromEpochMicroseconds(*microseconds);
}

inline double toEpochSeconds(Instant instant) {
    return detail::microsecondsToSeconds(toEpochMicroseconds(instant));
}

// Seconds since 2001-01-01 held in a double, the form of stored records. The
// offset between the two origins is added in whole microseconds, never in the
// double, so it costs no precision.
inline std::optional<Instant> fromReferenceDateSeconds(double seconds) {
    const auto microseconds = detail::secondsToMicroseconds(seconds);
    if (!microseconds) {
        return std::nullopt;
    }
    return fromEpochMicroseconds(*microseconds + detail::referenceDateOffsetMicroseconds);
}

inline double toReferenceDateSeconds(Instant instant) {
    return detail::microsecondsToSeconds(toEpochMicroseconds(instant) - detail::referenceDateOffsetMicroseconds);
}

} // namespace Clock
