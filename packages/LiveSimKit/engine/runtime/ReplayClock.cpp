/*
 * Turns the gap between two bar times into a real delay: waitFor does the arithmetic alone, and
 * the paced wait sleeps for its answer or returns at once when that is zero.
 */
#include "LiveSimKit/engine/runtime/ReplayClock.h"

#include "platform/Concurrency/Sleep.h"

#include <chrono>
#include <cmath>

namespace LiveSimKit {

QCoro::Task<> InstantReplayClock::waitBetweenBars(Clock::Instant, Clock::Instant, double,
                                                  Concurrency::CancellationToken) const {
    co_return;
}

Clock::Duration PacedReplayClock::waitFor(Clock::Instant from, Clock::Instant to, double speed) {
    // Negated so that a NaN speed also gives no wait.
    if (!(speed > 0)) {
        return Clock::Duration::zero();
    }
    const double gapSeconds = std::chrono::duration<double>(to - from).count();
    if (!(gapSeconds > 0)) {
        return Clock::Duration::zero();
    }
    constexpr double oneDayNanoseconds = 86'400.0 * 1e9;
    // A 60 s gap at speed 120 gives 500,000,000 ns, returned as 500,000 µs; the cap also keeps an
    // infinite quotient out of the integer cast below.
    const double nanoseconds = std::min(std::trunc(gapSeconds / speed * 1e9), oneDayNanoseconds);
    if (!(nanoseconds >= 1)) {
        return Clock::Duration::zero();
    }
    // The sleep counts microseconds; a wait under one rounds up to one, so a
    // due wait is never skipped.
    const auto micro = static_cast<std::int64_t>(std::ceil(nanoseconds / 1000.0));
    return Clock::Duration(micro);
}

QCoro::Task<> PacedReplayClock::waitBetweenBars(Clock::Instant from, Clock::Instant to, double speed,
                                                Concurrency::CancellationToken token) const {
    const auto wait = waitFor(from, to, speed);
    if (wait <= Clock::Duration::zero()) {
        co_return;
    }
    // A cancelled sleep returns like a full one, so the caller must check its token itself.
    const bool slept = co_await Concurrency::sleep(*time_, wait, token);
    static_cast<void>(slept);
}

} // namespace LiveSimKit
