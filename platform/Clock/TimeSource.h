// The one way time enters Corvak. Code that needs "now" is handed a TimeSource:
// the wall clock when live, a ManualClock in tests and replays. Nothing reads the
// system time directly, so every result that depends on time can be reproduced.
//
// A sleeper cannot use a timer against a manual clock, because manual time moves
// only when someone moves it. Such a clock says so through isManual() and calls
// its observers after every change, on the thread that made the change; a
// sleeper registers with its deadline and re-checks it there. The wall clock
// moves continuously and never calls observers, so sleepers use timers against it.
#pragma once

#include "platform/Clock/Instant.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Clock {

// Names one registration made with TimeSource::observe(); `none` names nothing.
enum class ObserverId : std::uint64_t { none = 0 };

class TimeSource {
public:
    virtual ~TimeSource() = default;

    virtual Instant now() const = 0;

    // True when time moves only when told to. Sleepers then wait for change
    // notifications instead of arming timers.
    virtual bool isManual() const = 0;

    // Registers `observer` to be called after every change of now(). Clocks that
    // never announce changes return ObserverId::none and keep nothing.
    // Registration does not change the time, so it is allowed on a const clock.
    virtual ObserverId observe(std::function<void()> observer) const = 0;

    // Registers `observer` like observe(), for an observer that waits for
    // `deadline` (a sleeper). A manual clock moved past several such deadlines at
    // once stops at each of them on the way, so sleepers wake in deadline order;
    // clocks that never announce changes keep nothing, as with observe().
    virtual ObserverId observeDeadline(Instant deadline, std::function<void()> observer) const {
        static_cast<void>(deadline);
        return observe(std::move(observer));
    }

    // Removes a registration; unknown ids and ObserverId::none are ignored.
    virtual void unobserve(ObserverId id) const = 0;

protected:
    TimeSource() = default;
    TimeSource(const TimeSource&) = default;
    TimeSource& operator=(const TimeSource&) = default;
};

} // namespace Clock
