/*
 * Implements the lock on a State that the mutex and its guards share, so a guard can still unlock
 * after the mutex is gone. lock() takes a free lock at once or queues a waiter; unlocking a guard
 * calls State::release(), which settles the next live waiter with a new guard or marks the lock
 * free. The locked flag stays true throughout a hand-off, so code running in between cannot take
 * the lock.
 */
#include "platform/Concurrency/AsyncMutex.h"

#include "platform/Concurrency/detail/Waiter.h"

#include <deque>
#include <utility>

namespace Concurrency {

struct AsyncMutex::State : std::enable_shared_from_this<State> {
    using Waiter = detail::Waiter<Cancellable<Guard>>;

    static Cancellable<Guard> cancelled() { return tl::unexpected(Cancelled{}); }

    // Built outside the coroutine: g++ 12 mishandles braced lists of owning
    // values inside coroutine bodies.
    static Cancellable<Guard> granted(std::shared_ptr<State> state) { return Guard(std::move(state)); }

    // Waiters already woken by their tokens stay queued until they reach the
    // front; they are skipped there.
    std::shared_ptr<Waiter> takeFirstWaiting() {
        while (!waiters.empty()) {
            auto waiter = std::move(waiters.front());
            waiters.pop_front();
            if (!waiter->isSettled()) {
                return waiter;
            }
        }
        return nullptr;
    }

    // Suppose A holds the lock while B and C wait. A's release settles B; if B unlocks before
    // settle() returns, that nested call only sets releasedDuringHandOff, and the loop here goes
    // on to settle C.
    void release() {
        if (handingOff) {
            releasedDuringHandOff = true;
            return;
        }
        handingOff = true;
        // Settling runs the woken coroutine, which may drop the last other reference to this
        // State; self keeps it alive for the flag accesses that follow.
        const auto self = shared_from_this();
        do {
            releasedDuringHandOff = false;
            const auto next = takeFirstWaiting();
            if (!next) {
                locked = false;
                break;
            }
            // The lock stays taken: ownership passes to the woken waiter.
            next->settle(Guard(self));
        } while (releasedDuringHandOff);
        handingOff = false;
    }

    bool locked = false;
    bool handingOff = false;
    bool releasedDuringHandOff = false;
    std::deque<std::shared_ptr<Waiter>> waiters;
};

AsyncMutex::Guard& AsyncMutex::Guard::operator=(Guard&& other) noexcept {
    if (this != &other) {
        unlock();
        m_state = std::move(other.m_state);
    }
    return *this;
}

void AsyncMutex::Guard::unlock() {
    // Emptying m_state first makes a repeated unlock do nothing, even one made by code that
    // release() resumes.
    if (const auto state = std::exchange(m_state, nullptr)) {
        state->release();
    }
}

AsyncMutex::AsyncMutex() : m_state(std::make_shared<State>()) {}

AsyncMutex::~AsyncMutex() {
    // The queue is moved out before any waiter runs, so the loop never walks a deque that resumed
    // code could change.
    const auto waiters = std::exchange(m_state->waiters, {});
    for (const auto& waiter : waiters) {
        waiter->settle(State::cancelled());
    }
}

QCoro::Task<Cancellable<AsyncMutex::Guard>> AsyncMutex::lock(CancellationToken token) {
    // The coroutine works on its own reference to the state and does not need the mutex object
    // after suspending.
    const auto state = m_state;
    if (token.isCancelled()) {
        co_return State::cancelled();
    }
    if (!state->locked) {
        state->locked = true;
        co_return State::granted(state);
    }
    auto waiter = State::Waiter::create();
    waiter->settleOnCancel(token, &State::cancelled);
    state->waiters.push_back(waiter);
    co_return co_await detail::wait(std::move(waiter));
}

std::optional<AsyncMutex::Guard> AsyncMutex::tryLock() {
    if (m_state->locked) {
        return std::nullopt;
    }
    m_state->locked = true;
    return Guard(m_state);
}

bool AsyncMutex::isLocked() const {
    return m_state->locked;
}

} // namespace Concurrency
