/*
 * Checks that AsyncMutex grants its lock in request order, releases it exactly once and copes with
 * waiters that are cancelled or outlive it. Most tests start several coroutines that each hold the
 * lock for one second of a manual clock, so advancing the clock decides when a holder lets go.
 * Releasing the lock resumes the next waiter within the same call, and the shared log records the
 * resulting order.
 */
#include "platform/Concurrency/AsyncMutex.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/Sleep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Concurrency::AsyncMutex;
using Concurrency::CancellationSource;
using Concurrency::CancellationToken;
using Log = std::vector<std::string>;

// Takes the lock, holds it for one second of clock time, and records it all.
QCoro::Task<> holdForASecond(AsyncMutex& mutex, const Clock::ManualClock& clock, Log& log, std::string name,
                             CancellationToken token = {}) {
    // The guard lives in the coroutine's frame and is released when the body ends, after "unlocks"
    // has been logged. That is why "a unlocks" always comes before "b locked".
    auto guard = co_await mutex.lock(token);
    if (!guard) {
        log.push_back(name + " cancelled");
        co_return;
    }
    log.push_back(name + " locked");
    co_await Concurrency::sleep(clock, 1s);
    log.push_back(name + " unlocks");
}

TEST(AsyncMutex, GrantsTheLockInRequestOrder) {
    Clock::ManualClock clock;
    Log log;
    AsyncMutex mutex;
    // Holding the lock up front forces "a", "b" and "c" to queue, so the test sees the order of
    // the queue and not just the order of the calls.
    auto held = mutex.tryLock();
    ASSERT_TRUE(held.has_value());

    for (const auto* name : {"a", "b", "c"}) {
        holdForASecond(mutex, clock, log, name);
    }
    EXPECT_TRUE(log.empty());

    held->unlock();
    EXPECT_EQ(log, Log{"a locked"});
    // One step per holder: "b" starts its own second only when "a" lets go, and "c" only after
    // "b".
    clock.advance(1s);
    clock.advance(1s);
    clock.advance(1s);
    EXPECT_EQ(log, (Log{"a locked", "a unlocks", "b locked", "b unlocks", "c locked", "c unlocks"}));
    EXPECT_FALSE(mutex.isLocked());
}

TEST(AsyncMutex, TryLockFailsWhileTheLockIsHeld) {
    AsyncMutex mutex;
    auto first = mutex.tryLock();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->ownsLock());
    EXPECT_TRUE(mutex.isLocked());
    EXPECT_FALSE(mutex.tryLock().has_value());

    first.reset();
    EXPECT_FALSE(mutex.isLocked());
    EXPECT_TRUE(mutex.tryLock().has_value());
}

TEST(AsyncMutex, AMovedGuardUnlocksOnce) {
    AsyncMutex mutex;
    auto guard = mutex.tryLock();
    ASSERT_TRUE(guard.has_value());
    AsyncMutex::Guard moved = std::move(*guard);
    EXPECT_FALSE(guard->ownsLock());
    // Destroying the moved-from guard must not unlock, because `moved` now owns the lock.
    guard.reset();
    EXPECT_TRUE(mutex.isLocked());

    auto other = AsyncMutex().tryLock();
    // Assigning over a guard that owns a lock releases that lock first. The temporary mutex behind
    // `other` is already destroyed here, so its guard has outlived it.
    moved = std::move(*other);
    EXPECT_FALSE(mutex.isLocked());
}

TEST(AsyncMutex, AWaiterCancelledInTheQueueNeverHoldsTheLock) {
    Clock::ManualClock clock;
    Log log;
    AsyncMutex mutex;
    CancellationSource leaving;

    holdForASecond(mutex, clock, log, "a");
    holdForASecond(mutex, clock, log, "b", leaving.token());
    holdForASecond(mutex, clock, log, "c");
    // "b" is resumed with no guard while "a" still holds the lock. When "a" lets go, the lock has
    // to skip "b" and reach "c".
    leaving.cancel();
    EXPECT_EQ(log, (Log{"a locked", "b cancelled"}));

    clock.advance(1s);
    clock.advance(1s);
    EXPECT_EQ(log, (Log{"a locked", "b cancelled", "a unlocks", "c locked", "c unlocks"}));
}

TEST(AsyncMutex, DestroyingItCancelsTheWaitersWhileAHeldGuardStaysValid) {
    Clock::ManualClock clock;
    Log log;
    auto mutex = std::make_unique<AsyncMutex>();

    holdForASecond(*mutex, clock, log, "holder");
    holdForASecond(*mutex, clock, log, "waiter");
    mutex.reset();
    EXPECT_EQ(log, (Log{"holder locked", "waiter cancelled"}));

    // The holder's guard is released during this step, after the mutex itself is gone.
    clock.advance(1s);
    EXPECT_EQ(log.back(), "holder unlocks");
}

} // namespace
