// Waiting for time to pass, against an injected clock, cancellable.
//
// Against the wall clock (any clock that is not manual) the sleep arms a QTimer
// on the current thread's event loop and re-arms it if the clock has not yet
// reached the deadline when it fires, so it never wakes early. Against a manual
// clock there is no real waiting: the sleep observes the clock and completes
// inside the set() or advance() that reaches the deadline, and never before.
//
// Rules it keeps:
// - Resolves with true once the clock reaches the deadline, with false when
//   `token` is cancelled first; cancellation wakes it at once.
// - An already cancelled token resolves with false; a duration of zero or less
//   (a deadline not after now) resolves with true. Both without suspending: the
//   caller does not yield to the event loop.
// - The clock must outlive the sleep.
// - The sleep resumes on the thread that started it; a manual clock moved on
//   another thread wakes it through that thread's event loop.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>

namespace Concurrency {

QCoro::Task<bool> sleep(const Clock::TimeSource& clock, Clock::Duration duration, CancellationToken token = {});

QCoro::Task<bool> sleepUntil(const Clock::TimeSource& clock, Clock::Instant deadline, CancellationToken token = {});

} // namespace Concurrency
