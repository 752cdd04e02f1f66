// One shared result for many awaiters, such as a token renewal that every
// request waiting on a fresh token joins instead of starting its own.
//
// Rules it keeps:
// - run() joins the operation in flight, or starts one when none is. The
//   operation runs once however many awaiters join it.
// - When it completes, every awaiter wakes, in the order they joined, with a
//   copy of the same value. If it throws, every awaiter rethrows the same
//   exception; no awaiter is left hanging.
// - cancel() cancels the operation's token and wakes every awaiter with
//   Cancelled at once, without waiting for the operation to notice; whatever the
//   operation returns afterwards is dropped. The destructor does the same.
// - An awaiter passing its own token stops waiting with Cancelled when that
//   token is cancelled; the operation goes on for the others.
// - After completion (or cancel()) the next run() starts a fresh operation: an
//   awaiter that arrives after the result never receives a stale one. This
//   holds even for an awaiter that calls run() again while being woken.
// - One thread: run(), cancel() and the wake-ups happen on the owner's thread.
#pragma once

#include "platform/Concurrency/Cancelled.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/detail/Waiter.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace Concurrency {

template<typename T>
class SharedFuture {
public:
    using Result = Cancellable<T>;
    using Factory = std::function<QCoro::Task<T>(CancellationToken)>;

    SharedFuture() = default;
    SharedFuture(const SharedFuture&) = delete;
    SharedFuture& operator=(const SharedFuture&) = delete;
    ~SharedFuture() { cancel(); }

    // Joins the operation in flight, or starts one by calling `factory`; the
    // factory of a joining call is not used.
    QCoro::Task<Result> run(Factory factory, CancellationToken token = {});

    // Cancels the operation in flight and wakes its awaiters with Cancelled.
    void cancel();

    bool isRunning() const { return m_flight && !m_flight->finished; }

private:
    using Outcome = std::variant<Result, std::exception_ptr>;
    using Waiter = detail::Waiter<Outcome>;

    struct Flight {
        CancellationSource source;
        bool finished = false;
        std::vector<std::shared_ptr<Waiter>> waiters;
    };

    static Outcome cancelledOutcome() { return Outcome{Result{tl::unexpected(Cancelled{})}}; }
    static QCoro::Task<> drive(std::shared_ptr<Flight> flight, Factory factory);
    static void finish(Flight& flight, const Outcome& outcome);

    std::shared_ptr<Flight> m_flight;
};

template<typename T>
QCoro::Task<typename SharedFuture<T>::Result> SharedFuture<T>::run(Factory factory, CancellationToken token) {
    if (token.isCancelled()) {
        co_return Result{tl::unexpected(Cancelled{})};
    }
    auto waiter = Waiter::create();
    waiter->settleOnCancel(token, &cancelledOutcome);
    if (isRunning()) {
        m_flight->waiters.push_back(waiter);
    } else {
        // The waiter joins before the operation starts, because the operation
        // may complete (or re-enter this object) before drive() returns.
        m_flight = std::make_shared<Flight>();
        m_flight->waiters.push_back(waiter);
        drive(m_flight, std::move(factory));
    }
    // Nothing of `this` is touched after the await: the object may be gone.
    auto outcome = co_await detail::wait(std::move(waiter));
    if (auto* error = std::get_if<std::exception_ptr>(&outcome)) {
        std::rethrow_exception(*error);
    }
    co_return std::get<Result>(std::move(outcome));
}

template<typename T>
void SharedFuture<T>::cancel() {
    auto flight = std::exchange(m_flight, nullptr);
    if (!flight || flight->finished) {
        return;
    }
    flight->finished = true;
    flight->source.cancel();
    finish(*flight, cancelledOutcome());
}

// Lives on its own (the returned task is dropped), holding the flight and the
// factory until the operation returns; it never touches the SharedFuture, which
// may be gone by then.
template<typename T>
QCoro::Task<> SharedFuture<T>::drive(std::shared_ptr<Flight> flight, Factory factory) {
    std::optional<Outcome> outcome;
    try {
        // Made first and awaited by name, and the result wrapped outside any
        // braced list: both g++ 12 pitfalls inside coroutine bodies.
        const auto token = flight->source.token();
        auto task = factory(token);
        auto value = co_await task;
        outcome.emplace(Result(std::move(value)));
    } catch (...) {
        outcome.emplace(std::current_exception());
    }
    if (!flight->finished) {
        flight->finished = true;
        finish(*flight, *outcome);
    }
}

template<typename T>
void SharedFuture<T>::finish(Flight& flight, const Outcome& outcome) {
    // Taken out first: a woken awaiter may start the next flight or cancel, and
    // neither may disturb the wake-up of this flight's remaining awaiters.
    const auto waiters = std::move(flight.waiters);
    flight.waiters.clear();
    for (const auto& waiter : waiters) {
        waiter->settle(outcome);
    }
}

} // namespace Concurrency
