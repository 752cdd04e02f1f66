#include "platform/Clock/ManualClock.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace Clock {

// Shared between the registry and any notification in progress, so removing an
// observer mid-notification neither frees the callback being called nor lets
// the notification call it afterwards.
struct ManualClock::Observer {
    Observer(std::function<void()> callback, std::optional<Instant> deadline)
        : callback(std::move(callback)), deadline(deadline) {}

    std::function<void()> callback;
    // The instant a sleeper waits for; moves stop there on their way.
    std::optional<Instant> deadline;
    std::atomic<bool> active{true};
};

ManualClock::ManualClock(Instant start) : m_now(start) {}

Instant ManualClock::now() const {
    std::lock_guard lock(m_mutex);
    return m_now;
}

ObserverId ManualClock::observe(std::function<void()> observer) const {
    return add(std::move(observer), std::nullopt);
}

ObserverId ManualClock::observeDeadline(Instant deadline, std::function<void()> observer) const {
    return add(std::move(observer), deadline);
}

ObserverId ManualClock::add(std::function<void()> observer, std::optional<Instant> deadline) const {
    std::lock_guard lock(m_mutex);
    const auto id = ObserverId{++m_lastId};
    m_observers.emplace(id, std::make_shared<Observer>(std::move(observer), deadline));
    return id;
}

void ManualClock::unobserve(ObserverId id) const {
    std::shared_ptr<Observer> removed;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_observers.find(id);
        if (found == m_observers.end()) {
            return;
        }
        removed = std::move(found->second);
        m_observers.erase(found);
    }
    removed->active = false;
    // `removed` may hold the last reference to a callback that is running right
    // now (an observer removing itself); the notification keeps its own copy.
}

std::vector<Instant> ManualClock::pendingDeadlines() const {
    std::vector<Instant> deadlines;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& [id, observer] : m_observers) {
            if (observer->deadline && observer->active) {
                deadlines.push_back(*observer->deadline);
            }
        }
    }
    std::sort(deadlines.begin(), deadlines.end());
    return deadlines;
}

bool ManualClock::hasPendingDeadline(Instant deadline) const {
    const auto deadlines = pendingDeadlines();
    return std::find(deadlines.begin(), deadlines.end(), deadline) != deadlines.end();
}

bool ManualClock::set(Instant instant) {
    {
        std::lock_guard lock(m_mutex);
        if (instant < m_now) {
            return false;
        }
    }
    moveTo(instant);
    return true;
}

bool ManualClock::advance(Duration step) {
    if (step < Duration::zero()) {
        return false;
    }
    Instant target;
    {
        std::lock_guard lock(m_mutex);
        target = m_now + step;
    }
    moveTo(target);
    return true;
}

// One step at a time, each notified before the next is chosen: an observer of
// one step may start a sleep that ends before `target`, or move the clock itself.
void ManualClock::moveTo(Instant target) {
    while (true) {
        {
            std::lock_guard lock(m_mutex);
            if (m_now >= target) {
                return;
            }
            m_now = nextStopLocked(target);
        }
        notifyObservers();
    }
}

// The earliest registered deadline after now() and before `target`, or `target`.
Instant ManualClock::nextStopLocked(Instant target) const {
    Instant next = target;
    for (const auto& [id, observer] : m_observers) {
        if (observer->deadline && *observer->deadline > m_now && *observer->deadline < next) {
            next = *observer->deadline;
        }
    }
    return next;
}

void ManualClock::notifyObservers() const {
    std::vector<std::shared_ptr<Observer>> snapshot;
    {
        std::lock_guard lock(m_mutex);
        snapshot.reserve(m_observers.size());
        for (const auto& [id, observer] : m_observers) {
            snapshot.push_back(observer);
        }
    }
    for (const auto& observer : snapshot) {
        if (observer->active) {
            observer->callback();
        }
    }
}

} // namespace Clock
