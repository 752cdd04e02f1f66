/*
 * Checks that Generation tells the latest request from older ones, first directly and then with
 * two overlapping requests on a manual clock, where the older one answers last.
 */
#include "platform/Concurrency/Generation.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/Sleep.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono_literals;
using Concurrency::Generation;

TEST(Generation, OnlyTheLatestGenerationIsCurrent) {
    Generation generation;
    const auto first = generation.next();
    EXPECT_TRUE(generation.isCurrent(first));

    const auto second = generation.next();
    EXPECT_NE(first, second);
    EXPECT_EQ(generation.current(), second);
    EXPECT_FALSE(generation.isCurrent(first));
    EXPECT_TRUE(generation.isCurrent(second));
}

// A request that answers after `delay` and applies its answer only while its
// generation is still current.
QCoro::Task<> request(const Clock::ManualClock& clock, Generation& generation, Clock::Duration delay,
                      std::string answer, std::string& shown) {
    // Taken before the await, so a request started during the sleep makes this number outdated by
    // the time the answer arrives.
    const auto mine = generation.next();
    co_await Concurrency::sleep(clock, delay);
    if (generation.isCurrent(mine)) {
        shown = answer;
    }
}

TEST(Generation, TheSlowAnswerToAnOlderRequestIsDropped) {
    Clock::ManualClock clock;
    Generation generation;
    std::string shown;

    request(clock, generation, 2s, "older", shown);
    request(clock, generation, 1s, "newer", shown);

    clock.advance(1s);
    EXPECT_EQ(shown, "newer");
    // The older request wakes at two seconds, finds that the newer one has taken the current
    // generation and leaves `shown` alone. This step also lets it finish before the locals it
    // refers to are destroyed.
    clock.advance(1s);
    EXPECT_EQ(shown, "newer");
}

} // namespace
