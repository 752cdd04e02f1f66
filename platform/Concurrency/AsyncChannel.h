// A stream of values from a producer to consumers that await them: the
// stand-in for an async stream. The producer push()es and finally finish()es;
// consumers loop on co_await next() until it yields nothing, declaring the value
// in the loop's condition: `while (auto value = co_await channel.next())` (an
// await in a condition that declares nothing can be miscompiled; see Sleep.h).
//
// Rules it keeps:
// - FIFO: values come out in the order they were pushed. Consumers waiting in
//   next() are served in the order they called it, one value each; a value
//   pushed while a consumer waits goes straight to it (resuming it inside push()).
// - finish() ends the stream gracefully: values already buffered are still
//   delivered, then next() yields nothing. cancel() ends it at once: buffered
//   values are dropped and every waiting consumer wakes with nothing. The
//   destructor cancels.
// - push() after finish() or cancel() is ignored and reports Closed.
// - A consumer whose token is cancelled wakes with nothing; a cancelled token
//   receives nothing even when values are buffered. The stream goes on for the
//   others.
// - Buffering: unbounded by default. With a capacity, a full buffer either keeps
//   the newest values (the oldest buffered one is dropped to make room; for
//   quotes, where only the latest matters) or keeps the oldest (the new value is
//   dropped). A consumer already waiting takes a value directly, so a capacity
//   of zero delivers only to waiting consumers.
// - One thread: push, next, finish, cancel and the wake-ups happen on the
//   owner's thread.
#pragma once

#include "platform/Concurrency/CancellationToken.h"
#include "platform/Concurrency/detail/Waiter.h"

#include <QCoro/QCoroTask>

#include <cstddef>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace Concurrency {

struct ChannelBuffering {
    enum class Overflow { KeepNewest, KeepOldest };

    static ChannelBuffering unbounded() { return {std::numeric_limits<std::size_t>::max(), Overflow::KeepNewest}; }
    static ChannelBuffering keepNewest(std::size_t capacity) { return {capacity, Overflow::KeepNewest}; }
    static ChannelBuffering keepOldest(std::size_t capacity) { return {capacity, Overflow::KeepOldest}; }

    std::size_t capacity;
    Overflow overflow;
};

enum class PushResult {
    Delivered,            // handed to a waiting consumer
    Buffered,             // stored for a later next()
    BufferedDroppingOldest, // stored; the oldest buffered value was dropped
    Dropped,              // the buffer was full and keeps its oldest values
    Closed,               // the channel was finished or cancelled; ignored
};

template<typename T>
class AsyncChannel {
public:
    explicit AsyncChannel(ChannelBuffering buffering = ChannelBuffering::unbounded()) : m_buffering(buffering) {}
    AsyncChannel(const AsyncChannel&) = delete;
    AsyncChannel& operator=(const AsyncChannel&) = delete;
    ~AsyncChannel() { cancel(); }

    PushResult push(T value);

    // The next value, or nothing once the channel is finished and drained, is
    // cancelled, or `token` is cancelled.
    QCoro::Task<std::optional<T>> next(CancellationToken token = {});
    // The oldest buffered value, taken at once: what next() would give
    // without making a coroutine. Nothing when none is buffered or `token` is
    // cancelled; next() then says whether one is still to come.
    std::optional<T> takeBuffered(CancellationToken token = {});
    // Resumes once nothing is buffered (at once when nothing is), the channel
    // is closed, or `token` is cancelled: for a producer that keeps only a few
    // values ahead of its consumers. The consumer whose take empties the
    // buffer resumes it inside that take, after the value is taken.
    QCoro::Task<> drained(CancellationToken token = {});

    void finish();
    void cancel();

    bool isClosed() const { return m_closed; }
    std::size_t bufferedCount() const { return m_buffer.size(); }

private:
    using Waiter = detail::Waiter<std::optional<T>>;
    using DrainWaiter = detail::Waiter<bool>;

    static std::optional<T> nothing() { return std::nullopt; }
    static bool drainCancelled() { return false; }
    std::shared_ptr<Waiter> takeFirstWaiting();
    void wakeAllWithNothing();
    T takeFront();
    void wakeDrainWaiters();

    ChannelBuffering m_buffering;
    bool m_closed = false;
    std::deque<T> m_buffer;
    // Non-empty only while the buffer is empty. Consumers woken by their tokens
    // stay queued until they reach the front and are skipped there.
    std::deque<std::shared_ptr<Waiter>> m_waiters;
    // Producers waiting in drained().
    std::deque<std::shared_ptr<DrainWaiter>> m_drainWaiters;
};

template<typename T>
PushResult AsyncChannel<T>::push(T value) {
    if (m_closed) {
        return PushResult::Closed;
    }
    if (const auto waiter = takeFirstWaiting()) {
        waiter->settle(std::optional<T>(std::move(value)));
        return PushResult::Delivered;
    }
    if (m_buffer.size() < m_buffering.capacity) {
        m_buffer.push_back(std::move(value));
        return PushResult::Buffered;
    }
    if (m_buffering.overflow == ChannelBuffering::Overflow::KeepOldest || m_buffering.capacity == 0) {
        return PushResult::Dropped;
    }
    m_buffer.pop_front();
    m_buffer.push_back(std::move(value));
    return PushResult::BufferedDroppingOldest;
}

template<typename T>
QCoro::Task<std::optional<T>> AsyncChannel<T>::next(CancellationToken token) {
    if (token.isCancelled()) {
        co_return std::nullopt;
    }
    if (!m_buffer.empty()) {
        std::optional<T> value(takeFront());
        co_return value;
    }
    if (m_closed) {
        co_return std::nullopt;
    }
    auto waiter = Waiter::create();
    waiter->settleOnCancel(token, &nothing);
    m_waiters.push_back(waiter);
    // Nothing of `this` is touched after the await: the channel may be gone.
    co_return co_await detail::wait(std::move(waiter));
}

template<typename T>
std::optional<T> AsyncChannel<T>::takeBuffered(CancellationToken token) {
    if (token.isCancelled() || m_buffer.empty()) {
        return std::nullopt;
    }
    std::optional<T> value(takeFront());
    return value;
}

template<typename T>
QCoro::Task<> AsyncChannel<T>::drained(CancellationToken token) {
    if (token.isCancelled() || m_buffer.empty() || m_closed) {
        co_return;
    }
    auto waiter = DrainWaiter::create();
    waiter->settleOnCancel(token, &drainCancelled);
    m_drainWaiters.push_back(waiter);
    // Nothing of `this` is touched after the await: the channel may be gone.
    const bool done = co_await detail::wait(std::move(waiter));
    static_cast<void>(done);
}

template<typename T>
T AsyncChannel<T>::takeFront() {
    T value(std::move(m_buffer.front()));
    m_buffer.pop_front();
    if (m_buffer.empty()) {
        wakeDrainWaiters();
    }
    return value;
}

template<typename T>
void AsyncChannel<T>::wakeDrainWaiters() {
    const auto waiters = std::exchange(m_drainWaiters, {});
    for (const auto& waiter : waiters) {
        waiter->settle(true);
    }
}

template<typename T>
void AsyncChannel<T>::finish() {
    if (m_closed) {
        return;
    }
    m_closed = true;
    wakeAllWithNothing();
    wakeDrainWaiters();
}

template<typename T>
void AsyncChannel<T>::cancel() {
    if (m_closed && m_buffer.empty() && m_waiters.empty() && m_drainWaiters.empty()) {
        return;
    }
    m_closed = true;
    m_buffer.clear();
    wakeAllWithNothing();
    wakeDrainWaiters();
}

template<typename T>
std::shared_ptr<typename AsyncChannel<T>::Waiter> AsyncChannel<T>::takeFirstWaiting() {
    while (!m_waiters.empty()) {
        auto waiter = std::move(m_waiters.front());
        m_waiters.pop_front();
        if (!waiter->isSettled()) {
            return waiter;
        }
    }
    return nullptr;
}

template<typename T>
void AsyncChannel<T>::wakeAllWithNothing() {
    // Taken out first, so a woken consumer that calls next() again finds the
    // channel closed instead of a queue being walked.
    const auto waiters = std::exchange(m_waiters, {});
    for (const auto& waiter : waiters) {
        waiter->settle(std::nullopt);
    }
}

} // namespace Concurrency
