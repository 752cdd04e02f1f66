// Runs jobs one at a time, in the order they were submitted: the stand-in for
// an actor. A service that must never have two callers inside at once (a
// session refresh, a store writer) sends every operation through one executor.
//
// Rules it keeps:
// - A job is a callable returning QCoro::Task<R>; it is called only when its
//   turn comes, after the previous job has finished, even when that job awaited
//   for a long time. Never two jobs inside at once.
// - Turns are taken in submission (run()) order.
// - A job whose token is cancelled while it waits for its turn is skipped (never
//   called) and its run() resolves with Cancelled at once. A job that already
//   started receives the token, if it takes one, and decides for itself.
// - An exception thrown by a job propagates to the awaiter of its run(); the
//   next job still gets its turn.
// - Destroying the executor skips the jobs still waiting (Cancelled); a job
//   already inside runs on.
// - One thread: run() and the jobs run on the owner's thread.
#pragma once

#include "platform/Concurrency/AsyncMutex.h"
#include "platform/Concurrency/Cancelled.h"
#include "platform/Concurrency/CancellationToken.h"
#include "platform/Concurrency/detail/InvokeWithToken.h"

#include <QCoro/QCoroTask>

#include <type_traits>

namespace Concurrency {

namespace detail {

template<typename Job>
using JobValue = typename InvokeResult<Job>::value_type;

} // namespace detail

class SerialExecutor {
public:
    SerialExecutor() = default;
    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    // Waits for the turn of `job`, runs it and resolves with its result.
    // `job` is called with the token if it accepts one, otherwise with nothing.
    template<typename Job>
    QCoro::Task<Cancellable<detail::JobValue<Job>>> run(Job job, CancellationToken token = {});

    // True while a job is inside.
    bool isBusy() const { return m_mutex.isLocked(); }

private:
    AsyncMutex m_mutex;
};

template<typename Job>
QCoro::Task<Cancellable<detail::JobValue<Job>>> SerialExecutor::run(Job job, CancellationToken token) {
    using Value = detail::JobValue<Job>;
    // The mutex's state outlives this executor, so the turn may be held after
    // `this` is gone; nothing of `this` is touched after the await.
    auto turn = co_await m_mutex.lock(token);
    if (!turn) {
        co_return Cancellable<Value>{tl::unexpected(Cancelled{})};
    }
    // The job's task is made first and awaited by name, and its value wrapped
    // outside any braced list: both g++ 12 pitfalls inside coroutine bodies.
    auto task = detail::invokeWithToken(job, token);
    if constexpr (std::is_void_v<Value>) {
        co_await task;
        co_return Cancellable<void>();
    } else {
        auto value = co_await task;
        co_return Cancellable<Value>(std::move(value));
    }
}

} // namespace Concurrency
