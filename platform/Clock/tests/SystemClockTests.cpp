/*
 * Checks the live clock through its shared instance: its reading lies between two direct ones, and
 * observing leaves nothing registered.
 */
#include "platform/Clock/SystemClock.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemClock, ReadsTheWallClock) {
    const auto before = std::chrono::system_clock::now();
    const auto now = Clock::SystemClock::shared().now();
    const auto after = std::chrono::system_clock::now();
    // now() carries no digits finer than Duration, so an unrounded `before` from the same tick
    // could compare later than it.
    EXPECT_LE(std::chrono::floor<Clock::Duration>(before), now);
    EXPECT_LE(now, after);
}

TEST(SystemClock, IsNotManualAndKeepsNoObservers) {
    const Clock::TimeSource& clock = Clock::SystemClock::shared();
    EXPECT_FALSE(clock.isManual());
    bool called = false;
    const auto id = clock.observe([&called] { called = true; });
    EXPECT_EQ(id, Clock::ObserverId::none);
    clock.unobserve(id);
    EXPECT_FALSE(called);
}

} // namespace
