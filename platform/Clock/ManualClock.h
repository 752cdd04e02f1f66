// A clock that moves only when told to, for tests and replays.
//
// Time never goes backwards: set() refuses an earlier instant and advance()
// refuses a negative step; both report the refusal and leave the clock and its
// observers untouched. Setting the current instant again, or advancing by zero,
// is accepted but is no change, so nobody is notified.
//
// A move passes through every deadline on its way. Observers registered with
// observeDeadline() (sleepers) tell the clock the instant they wait for; a move
// to `target` first steps to each such deadline later than now() and earlier
// than `target`, earliest first, and only then to `target`. Each step is a change
// of its own: now() reads the step's instant and every observer is called.
// Deadlines are looked up again before each step, so a sleep started during the
// move (a loop sleeping bar by bar) is stepped to as well when it falls before
// `target`. One jump therefore wakes sleepers in deadline order, ties in the
// order they registered, each reading its own deadline as now(): exactly what
// stepping through the same deadlines one call at a time does, so a replay sees
// the same order however far a test moves the clock at once. A move made by an
// observer during a step goes on from the step's instant; the outer move then
// continues from wherever that left the clock, and ends early when it is
// already at or past its target.
//
// After each change the clock calls its observers synchronously, in the order
// they registered, on the thread that made the change, with no lock held: an
// observer may read now(), move the clock again (the nested change notifies on
// its own) and register or remove observers. A registration made during a
// notification is first called for the next change; an observer removed during
// a notification, by itself or by another, is not called again once removal has
// returned on the notifying thread. Observers must not throw.
//
// now() may be read from any thread while another thread moves the clock. A
// sleeper on another thread than the mover is woken through its event loop, so
// it wakes in deadline order too but reads the time of that moment, and a sleep
// it starts then is not part of the move.
#pragma once

#include "platform/Clock/TimeSource.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Clock {

class ManualClock final : public TimeSource {
public:
    explicit ManualClock(Instant start = Instant{});

    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    Instant now() const override;
    bool isManual() const override { return true; }
    ObserverId observe(std::function<void()> observer) const override;
    ObserverId observeDeadline(Instant deadline, std::function<void()> observer) const override;
    void unobserve(ObserverId id) const override;

    // Moves the clock to `instant`, stepping through the deadlines before it.
    // Returns false, changing nothing, when `instant` is earlier than now().
    bool set(Instant instant);

    // Moves the clock forward by `step`, stepping through the deadlines on the
    // way. Returns false, changing nothing, when `step` is negative.
    bool advance(Duration step);

    // The instants that registered sleepers wait for, earliest first (one entry
    // per sleeper). A test waits until a task has gone to sleep on the clock
    // before it moves the clock past the task's deadline.
    std::vector<Instant> pendingDeadlines() const;
    // True while a registered sleeper waits for `deadline`.
    bool hasPendingDeadline(Instant deadline) const;

private:
    struct Observer;

    ObserverId add(std::function<void()> observer, std::optional<Instant> deadline) const;
    void moveTo(Instant target);
    Instant nextStopLocked(Instant target) const;
    void notifyObservers() const;

    mutable std::mutex m_mutex;
    Instant m_now;
    mutable std::map<ObserverId, std::shared_ptr<Observer>> m_observers;
    mutable std::uint64_t m_lastId = 0;
};

} // namespace Clock
