// Runs blocking work (file parsing, a large computation, a synchronous library
// call) on a worker thread of a QThreadPool and awaits it on the calling
// thread, whose event loop keeps running meanwhile.
//
// Rules it keeps:
// - The work is called on a worker thread, with the token if it accepts one, so
//   it can check isCancelled() and stop early. It must not touch objects that
//   belong to the calling thread. The work object is destroyed on the worker.
// - The awaiter resumes on the calling thread, through its event loop.
// - Cancelling the token wakes the awaiter with Cancelled at once; the work
//   runs on until it notices and its result is dropped. If the token is found
//   cancelled when the awaiter resumes, the answer is Cancelled even though a
//   result came in: a cancelled caller never receives work it gave up on.
// - An exception thrown by the work is rethrown to the awaiter.
// - An already cancelled token resolves with Cancelled without starting work.
//
// Name the work object and move it in (`auto work = [...]{...};
// co_await runOnWorker(std::move(work), token);`): GCC 12 destroys a lambda
// temporary written inside a co_await expression twice, which frees its
// captures twice.
#pragma once

#include "platform/Concurrency/Cancelled.h"
#include "platform/Concurrency/CancellationToken.h"
#include "platform/Concurrency/detail/InvokeWithToken.h"
#include "platform/Concurrency/detail/Waiter.h"

#include <QCoro/QCoroTask>
#include <QThread>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Concurrency {

// `pool` defaults to the application's global pool.
template<typename Work>
QCoro::Task<Cancellable<detail::InvokeResult<Work>>> runOnWorker(Work work, CancellationToken token = {},
                                                              QThreadPool* pool = nullptr) {
    using Value = detail::InvokeResult<Work>;
    using Result = Cancellable<Value>;
    using Outcome = std::variant<Result, std::exception_ptr>;

    if (token.isCancelled()) {
        co_return Result{tl::unexpected(Cancelled{})};
    }
    auto waiter = detail::Waiter<Outcome>::create();
    waiter->settleOnCancel(token, [] { return Outcome{Result{tl::unexpected(Cancelled{})}}; });

    // The pool wants a copyable function; the work itself may be move-only.
    auto shared = std::make_shared<Work>(std::move(work));
    QThread* const caller = QThread::currentThread();
    (pool ? pool : QThreadPool::globalInstance())->start([shared, token, caller, weak = std::weak_ptr(waiter)] {
        auto outcome = std::make_shared<std::optional<Outcome>>();
        try {
            if constexpr (std::is_void_v<Value>) {
                detail::invokeWithToken(*shared, token);
                outcome->emplace(Result{});
            } else {
                outcome->emplace(Result{detail::invokeWithToken(*shared, token)});
            }
        } catch (...) {
            outcome->emplace(std::current_exception());
        }
        detail::runOnThread(caller, [weak, outcome] {
            if (const auto self = weak.lock()) {
                self->settle(std::move(**outcome));
            }
        });
    });

    auto outcome = co_await detail::wait(std::move(waiter));
    if (token.isCancelled()) {
        co_return Result{tl::unexpected(Cancelled{})};
    }
    if (auto* error = std::get_if<std::exception_ptr>(&outcome)) {
        std::rethrow_exception(*error);
    }
    co_return std::get<Result>(std::move(outcome));
}

} // namespace Concurrency
