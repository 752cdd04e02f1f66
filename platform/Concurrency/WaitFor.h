// Runs the event loop until a task is done, for tests and command-line tools:
// never call it in the application, where a nested event loop re-enters code
// that does not expect it.
//
// Unlike QCoro::waitFor it gives up after a time-out, so a task that never
// finishes fails the test instead of hanging it. After a time-out the task is
// left running; its result is dropped when it finishes. An exception thrown by
// the task is rethrown.
#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace Concurrency {

namespace detail {

struct WaitForState {
    QEventLoop* loop = nullptr;
    bool done = false;
    std::exception_ptr error;
};

// What a finished task leaves behind: its value, or a mark for a void task.
template<typename T>
using WaitForValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template<typename T>
QCoro::Task<> awaitInto(QCoro::Task<T> task, std::shared_ptr<WaitForState> state,
                        std::shared_ptr<std::optional<WaitForValue<T>>> value) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            value->emplace();
        } else {
            value->emplace(co_await task);
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
    if (state->loop) {
        state->loop->quit();
    }
}

// The task's result, or nothing when it did not finish within `timeout`.
template<typename T>
std::optional<WaitForValue<T>> runEventLoopUntilDone(QCoro::Task<T> task, std::chrono::milliseconds timeout) {
    auto state = std::make_shared<WaitForState>();
    auto value = std::make_shared<std::optional<WaitForValue<T>>>();
    awaitInto(std::move(task), state, value);
    if (!state->done) {
        QEventLoop loop;
        state->loop = &loop;
        QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
        loop.exec();
        state->loop = nullptr;
    }
    if (state->error) {
        std::rethrow_exception(state->error);
    }
    if (!state->done) {
        return std::nullopt;
    }
    return std::move(*value);
}

} // namespace detail

inline constexpr std::chrono::milliseconds defaultWaitForTimeout{5000};

// The task's value, or nothing when it did not finish within `timeout`.
template<typename T>
std::optional<T> waitFor(QCoro::Task<T> task, std::chrono::milliseconds timeout = defaultWaitForTimeout) {
    return detail::runEventLoopUntilDone(std::move(task), timeout);
}

// Whether the task finished within `timeout`.
inline bool waitFor(QCoro::Task<> task, std::chrono::milliseconds timeout = defaultWaitForTimeout) {
    return detail::runEventLoopUntilDone(std::move(task), timeout).has_value();
}

} // namespace Concurrency
