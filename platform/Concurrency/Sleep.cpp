#include "platform/Concurrency/Sleep.h"

#include "platform/Concurrency/detail/Waiter.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>

namespace Concurrency {

namespace {

using Waiter = detail::Waiter<bool>;

bool cancelledSleep() {
    return false;
}

// QTimer counts whole milliseconds; rounding up keeps the timer from firing
// before the deadline, and the cap keeps the interval inside an int (a longer
// sleep re-arms on each firing).
std::chrono::milliseconds timerInterval(Clock::Duration remaining) {
    constexpr std::chrono::milliseconds longest{std::numeric_limits<int>::max()};
    const auto rounded = std::chrono::ceil<std::chrono::milliseconds>(remaining);
    return std::clamp(rounded, std::chrono::milliseconds{1}, longest);
}

// The timer is deleted through the event loop: the sleep usually ends inside
// the timer's own timeout signal.
struct DeleteLater {
    void operator()(QTimer* timer) const {
        timer->stop();
        timer->disconnect();
        timer->deleteLater();
    }
};

QCoro::Task<bool> sleepOnManualClock(const Clock::TimeSource& clock, Clock::Instant deadline,
                                     std::shared_ptr<Waiter> waiter) {
    const auto observer = clock.observeDeadline(deadline, [weak = std::weak_ptr(waiter), clock = &clock, deadline] {
        if (clock->now() < deadline) {
            return;
        }
        if (auto self = weak.lock()) {
            QThread* const thread = self->thread();
            detail::runOnThread(thread, [self = std::move(self)] { self->settle(true); });
        }
    });
    // The clock may have been moved by another thread since the caller looked.
    if (clock.now() >= deadline) {
        waiter->settle(true);
    }
    const bool completed = co_await detail::wait(waiter);
    clock.unobserve(observer);
    co_return completed;
}

QCoro::Task<bool> sleepOnTimer(const Clock::TimeSource& clock, Clock::Instant deadline,
                               std::shared_ptr<Waiter> waiter) {
    const std::unique_ptr<QTimer, DeleteLater> timer(new QTimer);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(),
                     [weak = std::weak_ptr(waiter), clock = &clock, deadline, rawTimer = timer.get()] {
                         const auto remaining = deadline - clock->now();
                         if (remaining > Clock::Duration::zero()) {
                             rawTimer->start(timerInterval(remaining));
                         } else if (const auto self = weak.lock()) {
                             self->settle(true);
                         }
                     });
    timer->start(timerInterval(deadline - clock.now()));
    co_return co_await detail::wait(waiter);
}

} // namespace

QCoro::Task<bool> sleep(const Clock::TimeSource& clock, Clock::Duration duration, CancellationToken token) {
    const auto now = clock.now();
    return sleepUntil(clock, duration > Clock::Duration::zero() ? now + duration : now, std::move(token));
}

QCoro::Task<bool> sleepUntil(const Clock::TimeSource& clock, Clock::Instant deadline, CancellationToken token) {
    if (token.isCancelled()) {
        co_return false;
    }
    if (clock.now() >= deadline) {
        co_return true;
    }
    auto waiter = Waiter::create();
    waiter->settleOnCancel(token, &cancelledSleep);
    // The inner sleep is started first and awaited as a named task, so no owning
    // temporary sits inside the co_await expression (a g++ 12 pitfall).
    auto sleeping = clock.isManual() ? sleepOnManualClock(clock, deadline, std::move(waiter))
                                     : sleepOnTimer(clock, deadline, std::move(waiter));
    const bool completed = co_await sleeping;
    co_return completed;
}

QCoro::Task<> nextTurn() {
    auto waiter = Waiter::create();
    // The call is queued behind what is already posted to this thread; the
    // context lives in the frame, so a frame destroyed before its turn takes
    // the call with it.
    QObject context;
    QMetaObject::invokeMethod(
        &context,
        [weak = std::weak_ptr(waiter)] {
            if (const auto self = weak.lock()) {
                self->settle(true);
            }
        },
        Qt::QueuedConnection);
    const bool turned = co_await detail::wait(waiter);
    static_cast<void>(turned);
}

} // namespace Concurrency
