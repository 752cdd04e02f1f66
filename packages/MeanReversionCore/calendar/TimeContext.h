// Where the mean-reversion core takes "now" and the user's calendar from. The
// live application uses the wall clock and the machine's zone; tests and
// replays pass a manual clock and a named zone, so day counts, month returns,
// walk-forward years and "now" are reproducible.
//
// The clock is borrowed: it must outlive every object holding the context.
#pragma once

#include "MeanReversionCore/calendar/Calendar.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Clock/TimeSource.h"

namespace MeanReversionCore {

struct TimeContext {
    Calendar calendar = Calendar::current();
    const Clock::TimeSource* clock = &Clock::SystemClock::shared();

    Clock::Instant now() const { return clock->now(); }
};

} // namespace MeanReversionCore
