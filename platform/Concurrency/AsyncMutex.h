// A mutex for coroutines: co_await lock() suspends instead of blocking, and the
// returned guard unlocks when destroyed. It keeps "never two callers inside at
// once" across awaits, which a thread mutex cannot do on one thread.
//
// Rules it keeps:
// - Strict FIFO: waiters get the lock in the order they called lock(). Unlock
//   hands the lock straight to the first waiter (resuming it inside the unlock),
//   so a caller arriving meanwhile cannot overtake the queue.
// - A waiter whose token is cancelled leaves the queue and gets Cancelled; it
//   never holds the lock.
// - Hand-offs are unrolled: when a woken holder finishes without suspending and
//   unlocks, the next waiter is woken by the unlock that is already handing off,
//   not by a nested one, so a long queue of quick critical sections does not
//   deepen the stack.
// - Destroying the mutex wakes its waiters with Cancelled. A guard still held
//   then stays valid; the mutex's shared state lives until the last guard goes.
// - One thread: lock, unlock and the hand-offs happen on the owner's thread.
#pragma once

#include "platform/Concurrency/Cancelled.h"
#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace Concurrency {

class AsyncMutex {
    struct State;

public:
    class Guard {
    public:
        Guard(Guard&& other) noexcept = default;
        Guard& operator=(Guard&& other) noexcept;
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { unlock(); }

        bool ownsLock() const { return m_state != nullptr; }

        // Releases the lock early; the destructor then does nothing.
        void unlock();

    private:
        friend class AsyncMutex;
        explicit Guard(std::shared_ptr<State> state) : m_state(std::move(state)) {}

        std::shared_ptr<State> m_state;
    };

    AsyncMutex();
    AsyncMutex(const AsyncMutex&) = delete;
    AsyncMutex& operator=(const AsyncMutex&) = delete;
    ~AsyncMutex();

    // Resolves with the guard once the lock is ours, or with Cancelled when
    // `token` is cancelled first (or already is) or the mutex is destroyed.
    QCoro::Task<Cancellable<Guard>> lock(CancellationToken token = {});

    // The guard if the lock is free and nobody waits; otherwise nothing.
    std::optional<Guard> tryLock();

    bool isLocked() const;

private:
    std::shared_ptr<State> m_state;
};

} // namespace Concurrency
