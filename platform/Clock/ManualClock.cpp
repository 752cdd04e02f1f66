#include "platform/Clock/ManualClock.h"

#include <atomic>
#include <vector>

namespace Clock {

// Shared between the registry and any notification in progress, so removing an
// observer mid-notification neither frees the callback being called nor lets
// the notification call it afterwards.
struct ManualClock::Observer {
    explicit Observer(std::function<void()> callback) : callback(std::move(callback)) {}

    std::function<void()> callback;
    std::atomic<bool> active{true};
};

ManualClock::ManualClock(Instant start) : m_now(start) {}

Instant ManualClock::now() const {
    std::lock_guard lock(m_mutex);
    return m_now;
}

ObserverId ManualClock::observe(std::function<void()> observer) const {
    std::lock_guard lock(m_mutex);
    const auto id = ObserverId{++m_lastId};
    m_observers.emplace(id, std::make_shared<Observer>(std::move(observer)));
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

bool ManualClock::set(Instant instant) {
    {
        std::lock_guard lock(m_mutex);
        if (instant < m_now) {
            return false;
        }
        if (instant == m_now) {
            return true;
        }
        m_now = instant;
    }
    notifyObservers();
    return true;
}

bool ManualClock::advance(Duration step) {
    if (step < Duration::zero()) {
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        if (step == Duration::zero()) {
            return true;
        }
        m_now += step;
    }
    notifyObservers();
    return true;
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
