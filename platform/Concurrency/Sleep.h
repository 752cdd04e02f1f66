// Waiting for time to pass, against an injected clock, cancellable.
//
// Against the wall clock (any clock that is not manual) the sleep arms a QTimer
// on the current thread's event loop and re-arms it if the clock has not yet
// reached the deadline when it fires, so it never wakes early. Against a manual
// clock there is no real waiting: the sleep registers its deadline with the
// clock and completes inside the set() or advance() that reaches the deadline,
// and never before. A manual clock stops at every registered deadline on its way,
// so sleepers woken by one large move wake in deadline order and read their own
// deadline as now() (see ManualClock).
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
//
// g++ 12.2 miscompiles a coroutine that is a plain or member function (not a
// lambda), declares no local variable at all, and awaits inside the condition of
// an if, while or switch: the frame it builds puts the condition's hidden
// variable where the resume address belongs, so the first resumption after that
// await jumps to a null or garbage address. `if (co_await sleep(...))` alone in
// a small helper is exactly that shape. Name the result first:
//
//     const bool slept = co_await Concurrency::sleep(clock, wait, token);
//     if (slept) { ... }
//
// nextTurn() yields to the event loop once: the coroutine resumes after the
// events already posted to its thread have run, never inside the call. Wait for a timer through these rather than
// through QCoro's timer or signal awaiters: those hand QTimer::timeout's private
// tag to a catch-all lambda, which binds a reference to the null argument Qt
// passes for it (undefined behaviour; the sanitized build stops on it).
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>

namespace Concurrency {

QCoro::Task<bool> sleep(const Clock::TimeSource& clock, Clock::Duration duration, CancellationToken token = {});

QCoro::Task<bool> sleepUntil(const Clock::TimeSource& clock, Clock::Instant deadline, CancellationToken token = {});

QCoro::Task<> nextTurn();

} // namespace Concurrency
