// A clock that moves only when told to, for tests and replays.
//
// Time never goes backwards: set() refuses an earlier instant and advance()
// refuses a negative step; both report the refusal and leave the clock and its
// observers untouched. Setting the current instant again, or advancing by zero,
// is accepted but is no change, so nobody is notified.
//
// After each change the clock calls its observers synchronously, in the order
// they registered, on the thread that made the change, with no lock held: an
// observer may read now(), move the clock again (the nested change notifies on
// its own) and register or remove observers. A registration made during a
// notification is first called for the next change; an observer removed during
// a notification, by itself or by another, is not called again once removal has
// returned on the notifying thread. Observers must not throw.
//
// now() may be read from any thread while another thread moves the clock.
#pragma once

#include "platform/Clock/TimeSource.h"

#include <map>
#include <memory>
#include <mutex>

namespace Clock {

class ManualClock final : public TimeSource {
public:
    explicit ManualClock(Instant start = Instant{});

    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    Instant now() const override;
    bool isManual() const override { return true; }
    ObserverId observe(std::function<void()> observer) const override;
    void unobserve(ObserverId id) const override;

    // Moves the clock to `instant`. Returns false, changing nothing, when
    // `instant` is earlier than now().
    bool set(Instant instant);

    // Moves the clock forward by `step`. Returns false, changing nothing, when
    // `step` is negative.
    bool advance(Duration step);

private:
    struct Observer;

    void notifyObservers() const;

    mutable std::mutex m_mutex;
    Instant m_now;
    mutable std::map<ObserverId, std::shared_ptr<Observer>> m_observers;
    mutable std::uint64_t m_lastId = 0;
};

} // namespace Clock
