#include "options-data/TimeUtils.h"

#include <chrono>

namespace OptionsDataKit::TimeUtils {

std::int64_t epochMilliseconds(Clock::Instant instant) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
}

Clock::Duration durationUntilNextBoundary(std::int64_t intervalMs, Clock::Instant now) {
    if (intervalMs <= 0) {
        return Clock::Duration::zero();
    }
    const std::int64_t interval = intervalMs * 1000;
    const std::int64_t micros = Clock::toEpochMicroseconds(now);
    std::int64_t periods = micros / interval;
    if (micros % interval != 0 && micros < 0) {
        --periods; // floor, also before 1970
    }
    return Clock::Duration{(periods + 1) * interval - micros};
}

std::uint64_t nanosecondsUntilNextBoundary(std::int64_t intervalMs, Clock::Instant now) {
    return static_cast<std::uint64_t>(durationUntilNextBoundary(intervalMs, now).count()) * 1000u;
}

UtcDay utcDay(Clock::Instant instant) {
    const auto day = std::chrono::floor<std::chrono::days>(instant);
    const std::int64_t start = epochMilliseconds(Clock::Instant{day});
    return {start, start + 86'400'000 - 1};
}

std::int64_t utcDayNumber(Clock::Instant instant) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(instant)};
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

} // namespace OptionsDataKit::TimeUtils
