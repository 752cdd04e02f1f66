// The wall clock: the only place in Corvak that reads the system time. It moves
// continuously, so it never calls observers; sleepers against it use timers.
// Stateless and safe to use from any thread.
#pragma once

#include "platform/Clock/TimeSource.h"

namespace Clock {

class SystemClock final : public TimeSource {
public:
    // The instance the live application hands to everything that needs time.
    static SystemClock& shared();

    Instant now() const override;
    bool isManual() const override { return false; }
    ObserverId observe(std::function<void()> observer) const override;
    void unobserve(ObserverId id) const override;
};

} // namespace Clock
