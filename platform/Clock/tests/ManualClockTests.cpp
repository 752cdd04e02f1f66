#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock::Duration;
using Clock::Instant;
using Clock::ManualClock;
using Clock::ObserverId;

const Instant start = Clock::fromEpochMilliseconds(1'700'000'000'000);

TEST(ManualClock, StartsAtTheGivenInstantAndMovesOnlyWhenTold) {
    ManualClock clock(start);
    EXPECT_TRUE(clock.isManual());
    EXPECT_EQ(clock.now(), start);
    EXPECT_EQ(clock.now(), start);

    EXPECT_TRUE(clock.advance(1500ms));
    EXPECT_EQ(clock.now(), start + 1500ms);
    EXPECT_TRUE(clock.set(start + 1h));
    EXPECT_EQ(clock.now(), start + 1h);
}

// Each row moves a clock that stands at `start + 10s` once and states whether
// the move is accepted, where the clock ends up and whether observers hear of it.
struct MoveCase {
    const char* name;
    std::optional<Instant> setTo;
    Duration advanceBy{};
    bool accepted;
    Instant expectedNow;
    int expectedNotifications;
};

TEST(ManualClock, NeverGoesBackwardsAndNotifiesOnlyRealChanges) {
    const MoveCase cases[] = {
        {"set later", start + 11s, {}, true, start + 11s, 1},
        {"set same", start + 10s, {}, true, start + 10s, 0},
        {"set earlier", start + 9s, {}, false, start + 10s, 0},
        {"advance one microsecond", std::nullopt, 1us, true, start + 10s + 1us, 1},
        {"advance zero", std::nullopt, 0s, true, start + 10s, 0},
        {"advance negative", std::nullopt, -1us, false, start + 10s, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ManualClock clock(start + 10s);
        int notifications = 0;
        clock.observe([&notifications] { ++notifications; });

        const bool accepted = row.setTo ? clock.set(*row.setTo) : clock.advance(row.advanceBy);

        EXPECT_EQ(accepted, row.accepted);
        EXPECT_EQ(clock.now(), row.expectedNow);
        EXPECT_EQ(notifications, row.expectedNotifications);
    }
}

TEST(ManualClock, NotifiesObserversInRegistrationOrderAfterTheChange) {
    ManualClock clock(start);
    std::vector<std::pair<int, Instant>> calls;
    for (int observer = 0; observer < 3; ++observer) {
        clock.observe([&calls, &clock, observer] { calls.emplace_back(observer, clock.now()); });
    }

    clock.advance(5s);
    clock.set(start + 7s);

    const std::vector<std::pair<int, Instant>> expected{
        {0, start + 5s}, {1, start + 5s}, {2, start + 5s}, {0, start + 7s}, {1, start + 7s}, {2, start + 7s}};
    EXPECT_EQ(calls, expected);
}

TEST(ManualClock, UnobservedCallbacksAreNotCalledAgain) {
    ManualClock clock(start);
    int kept = 0;
    int removed = 0;
    clock.observe([&kept] { ++kept; });
    const auto id = clock.observe([&removed] { ++removed; });

    clock.advance(1s);
    clock.unobserve(id);
    clock.unobserve(id);
    clock.unobserve(ObserverId::none);
    clock.advance(1s);

    EXPECT_EQ(kept, 2);
    EXPECT_EQ(removed, 1);
}

TEST(ManualClock, ObserversMayRegisterAndRemoveObserversDuringANotification) {
    ManualClock clock(start);
    std::vector<std::string> calls;
    ObserverId self = ObserverId::none;
    ObserverId victim = ObserverId::none;

    // The first observer removes itself, removes the third before its turn and
    // registers a newcomer, which waits for the next change.
    self = clock.observe([&] {
        calls.emplace_back("first");
        clock.unobserve(self);
        clock.unobserve(victim);
        clock.observe([&calls] { calls.emplace_back("newcomer"); });
    });
    clock.observe([&calls] { calls.emplace_back("second"); });
    victim = clock.observe([&calls] { calls.emplace_back("victim"); });

    clock.advance(1s);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    clock.advance(1s);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "newcomer"}));
}

TEST(ManualClock, AnObserverMayMoveTheClockAgain) {
    ManualClock clock(start);
    std::vector<Instant> seen;
    clock.observe([&] {
        seen.push_back(clock.now());
        if (clock.now() < start + 3s) {
            clock.advance(1s);
        }
    });

    clock.advance(1s);

    EXPECT_EQ(seen, (std::vector<Instant>{start + 1s, start + 2s, start + 3s}));
    EXPECT_EQ(clock.now(), start + 3s);
}

// Each row moves a clock that stands at `start` to `start + 5s` in its own way.
// Deadlines wait at 3, 1, 2 and 1 s (registered in that order) and at 9 s,
// beyond the target; one at 4 s was removed. Every move stops at each deadline
// before its target, earliest first, and then at the target.
TEST(ManualClock, AMoveStopsAtEachDeadlineOnItsWayEarliestFirst) {
    struct Case {
        const char* name;
        std::function<void(ManualClock&)> move;
        std::vector<Duration> expectedSteps;
    };
    const Case cases[] = {
        {"one advance", [](ManualClock& clock) { clock.advance(5s); }, {1s, 2s, 3s, 5s}},
        {"one set", [](ManualClock& clock) { clock.set(start + 5s); }, {1s, 2s, 3s, 5s}},
        {"two advances", [](ManualClock& clock) {
             clock.advance(2500ms);
             clock.advance(2500ms);
         },
         {1s, 2s, 2500ms, 3s, 5s}},
        {"a set onto a deadline", [](ManualClock& clock) {
             clock.set(start + 2s);
             clock.set(start + 5s);
         },
         {1s, 2s, 3s, 5s}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ManualClock clock(start);
        std::vector<Duration> steps;
        clock.observe([&] { steps.push_back(clock.now() - start); });
        for (const Duration at : {3s, 1s, 2s, 1s, 9s}) {
            clock.observeDeadline(start + at, [] {});
        }
        clock.unobserve(clock.observeDeadline(start + 4s, [] {}));

        row.move(clock);

        EXPECT_EQ(steps, row.expectedSteps);
        EXPECT_EQ(clock.now(), start + 5s);
    }
}

TEST(ManualClock, ListsTheDeadlinesItsSleepersWaitForEarliestFirst) {
    ManualClock clock(start);
    EXPECT_TRUE(clock.pendingDeadlines().empty());
    clock.observe([] {});
    const auto late = clock.observeDeadline(start + 9s, [] {});
    clock.observeDeadline(start + 2s, [] {});
    clock.observeDeadline(start + 2s, [] {});
    clock.unobserve(clock.observeDeadline(start + 4s, [] {}));
    EXPECT_EQ(clock.pendingDeadlines(), (std::vector<Instant>{start + 2s, start + 2s, start + 9s}))
        << "plain observers and removed sleepers wait for nothing";

    // A deadline the clock has passed stays listed until its sleeper goes.
    clock.advance(5s);
    EXPECT_EQ(clock.pendingDeadlines(), (std::vector<Instant>{start + 2s, start + 2s, start + 9s}));
    EXPECT_TRUE(clock.hasPendingDeadline(start + 9s));
    clock.unobserve(late);
    EXPECT_EQ(clock.pendingDeadlines(), (std::vector<Instant>{start + 2s, start + 2s}));
    EXPECT_FALSE(clock.hasPendingDeadline(start + 9s));
    EXPECT_FALSE(clock.hasPendingDeadline(start + 4s));
}

// An observer reached at 1 s registers the next deadline a second later, as a
// loop of sleeps does; the move reaches each of them before its target.
TEST(ManualClock, ADeadlineRegisteredDuringAMoveIsSteppedToWhenItComesBeforeTheTarget) {
    ManualClock clock(start);
    std::vector<Duration> steps;
    clock.observe([&] { steps.push_back(clock.now() - start); });
    std::function<void(Instant)> sleepUntil = [&](Instant deadline) {
        clock.observeDeadline(deadline, [&, deadline, woken = false]() mutable {
            if (!woken && clock.now() >= deadline) {
                woken = true;
                sleepUntil(deadline + 1s);
            }
        });
    };
    sleepUntil(start + 1s);

    clock.advance(3500ms);

    EXPECT_EQ(steps, (std::vector<Duration>{1s, 2s, 3s, 3500ms}));
}

// At the 1 s step an observer moves the clock itself. The outer move carries
// on from wherever the nested one left the clock, and stops once it is at or
// past the outer target. Deadlines wait at 1, 2 and 6 s.
TEST(ManualClock, AMoveMadeByAnObserverIsFollowedByTheRestOfTheOuterMove) {
    struct Case {
        const char* name;
        std::function<void(ManualClock&)> nested;
        std::vector<Duration> expectedSteps;
        Duration expectedEnd;
    };
    const Case cases[] = {
        {"nested move short of the target", [](ManualClock& clock) { clock.advance(3s); }, {1s, 2s, 4s, 5s}, 5s},
        {"nested move past the target", [](ManualClock& clock) { clock.set(start + 8s); }, {1s, 2s, 6s, 8s}, 8s},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ManualClock clock(start);
        std::vector<Duration> steps;
        bool movedOnce = false;
        clock.observe([&] {
            steps.push_back(clock.now() - start);
            if (!std::exchange(movedOnce, true)) {
                row.nested(clock);
            }
        });
        for (const Duration at : {1s, 2s, 6s}) {
            clock.observeDeadline(start + at, [] {});
        }

        clock.advance(5s);

        EXPECT_EQ(steps, row.expectedSteps);
        EXPECT_EQ(clock.now(), start + row.expectedEnd);
    }
}

TEST(ManualClock, ReadersOnOtherThreadsNeverSeeTimeGoBack) {
    ManualClock clock(start);
    constexpr int readerCount = 3;
    constexpr int steps = 20'000;
    std::latch readersRunning(readerCount);
    std::atomic<bool> done{false};
    std::atomic<int> violations{0};

    std::vector<std::thread> readers;
    for (int i = 0; i < readerCount; ++i) {
        readers.emplace_back([&] {
            Instant last = clock.now();
            readersRunning.count_down();
            while (!done) {
                const Instant now = clock.now();
                if (now < last || (now - start) % 1ms != Duration::zero()) {
                    ++violations;
                }
                last = now;
            }
        });
    }
    // The clock moves only once every reader is reading.
    readersRunning.wait();
    for (int step = 0; step < steps; ++step) {
        clock.advance(1ms);
    }
    done = true;
    for (auto& reader : readers) {
        reader.join();
    }

    EXPECT_EQ(clock.now(), start + steps * 1ms);
    EXPECT_EQ(violations, 0);
}

} // namespace
