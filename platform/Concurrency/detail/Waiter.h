// The building block of every awaitable in Concurrency: one coroutine suspended
// until one outcome arrives. The primitive that will deliver the outcome (a
// channel, a mutex, a shared result, a clock) keeps a shared pointer to the
// waiter; the coroutine awaits it.
//
// Rules it keeps:
// - The outcome is delivered once; later deliveries are refused, so a value and
//   a cancellation racing for the same waiter cannot both land.
// - Everything happens on the thread that created the waiter (the thread the
//   coroutine runs on). Delivery resumes the coroutine right there, inside the
//   call that delivers. A cancellation that happens on another thread is posted
//   to the waiter's thread and delivered from its event loop.
// - A primitive checks isSettled() before building a costly or owning outcome
//   (a lock guard), because a refused outcome is destroyed on the spot.
#pragma once

#include "platform/Concurrency/CancellationToken.h"

#include <QThread>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Concurrency::detail {

// Calls `function` on `thread`: at once when the caller is on that thread,
// otherwise from the thread's event loop.
void runOnThread(QThread* thread, std::function<void()> function);

template<typename Outcome>
class Waiter : public std::enable_shared_from_this<Waiter<Outcome>> {
public:
    Waiter() = default;
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    static std::shared_ptr<Waiter> create() { return std::make_shared<Waiter>(); }

    QThread* thread() const { return m_thread; }
    bool isSettled() const { return m_settled; }

    // Delivers `outcome` and, if the coroutine is suspended, resumes it before
    // returning. Returns false, dropping `outcome`, when already settled.
    bool settle(Outcome outcome) {
        Q_ASSERT(QThread::currentThread() == m_thread);
        if (m_settled) {
            return false;
        }
        m_settled = true;
        m_outcome.emplace(std::move(outcome));
        if (const auto handle = std::exchange(m_handle, {})) {
            handle.resume();
        }
        return true;
    }

    // Settles with `cancelled()` once `token` is cancelled: at once when it
    // already is, otherwise from whichever thread cancels (hopping to ours).
    void settleOnCancel(const CancellationToken& token, Outcome (*cancelled)()) {
        if (!token.canBeCancelled()) {
            return; // nothing to register, and no callback to build for it
        }
        m_cancellation = token.onCancelled([weak = this->weak_from_this(), cancelled] {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            QThread* const thread = self->m_thread;
            runOnThread(thread, [self = std::move(self), cancelled] { self->settle(cancelled()); });
            // Nothing may be touched past this point: delivering on this thread
            // resumed the coroutine, which may have destroyed this callback.
        });
    }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<Waiter> waiter) : m_waiter(std::move(waiter)) {}

        bool await_ready() const noexcept { return m_waiter->m_settled; }

        bool await_suspend(std::coroutine_handle<> handle) noexcept {
            if (m_waiter->m_settled) {
                return false;
            }
            m_waiter->m_handle = handle;
            return true;
        }

        Outcome await_resume() { return std::move(*m_waiter->m_outcome); }

    private:
        std::shared_ptr<Waiter> m_waiter;
    };

private:
    QThread* m_thread = QThread::currentThread();
    bool m_settled = false;
    std::optional<Outcome> m_outcome;
    std::coroutine_handle<> m_handle;
    CancellationRegistration m_cancellation;
};

// co_await wait(waiter) suspends until the waiter is settled and yields its outcome.
template<typename Outcome>
typename Waiter<Outcome>::Awaiter wait(std::shared_ptr<Waiter<Outcome>> waiter) {
    return typename Waiter<Outcome>::Awaiter(std::move(waiter));
}

} // namespace Concurrency::detail
