/*
 * Reads the system clock, converted to the resolution of Instant; observe() drops the callback it
 * is given, so unobserve() has nothing to remove.
 */
#include "platform/Clock/SystemClock.h"

namespace Clock {

SystemClock& SystemClock::shared() {
    static SystemClock clock;
    return clock;
}

Instant SystemClock::now() const {
    return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
}

ObserverId SystemClock::observe(std::function<void()>) const {
    return ObserverId::none;
}

void SystemClock::unobserve(ObserverId) const {}

} // namespace Clock
