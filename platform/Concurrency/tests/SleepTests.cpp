#include "platform/Concurrency/Sleep.h"

#include "TaskTestSupport.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/CancellationSource.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Concurrency::CancellationSource;
using Concurrency::CancellationToken;
using ConcurrencyTesting::resultOf;

const Clock::Instant start = Clock::fromEpochMilliseconds(1'700'000'000'000);

TEST(Sleep, OnAManualClockCompletesExactlyWhenTheClockReachesTheDeadline) {
    Clock::ManualClock clock(start);
    auto sleeping = Concurrency::sleep(clock, 10s);

    clock.advance(9s);
    clock.advance(999'999us);
    EXPECT_FALSE(sleeping.isReady());

    clock.advance(1us);
    ASSERT_TRUE(sleeping.isReady());
    EXPECT_TRUE(resultOf(sleeping));
}

TEST(Sleep, UntilADeadlineCompletesWhenTheClockIsSetPastIt) {
    Clock::ManualClock clock(start);
    auto sleeping = Concurrency::sleepUntil(clock, start + 1h);
    clock.set(start + 59min);
    EXPECT_FALSE(sleeping.isReady());

    clock.set(start + 2h);
    EXPECT_TRUE(resultOf(sleeping));
}

TEST(Sleep, CancellationWakesItAtOnceWithFalse) {
    Clock::ManualClock clock(start);
    CancellationSource source;
    auto sleeping = Concurrency::sleep(clock, 10s, source.token());

    source.cancel();
    EXPECT_FALSE(resultOf(sleeping));
    clock.advance(10s);
    EXPECT_EQ(clock.now(), start + 10s);
}

// Rows that resolve without suspending: the task is done when sleep() returns.
TEST(Sleep, ResolvesAtOnceForDeadlinesAlreadyReachedAndCancelledTokens) {
    CancellationSource cancelled;
    cancelled.cancel();
    struct Case {
        const char* name;
        Clock::Duration duration;
        CancellationToken token;
        bool expected;
    };
    const Case cases[] = {
        {"zero", 0s, {}, true},
        {"negative", -5s, {}, true},
        {"cancelled, zero", 0s, cancelled.token(), false},
        {"cancelled, positive", 5s, cancelled.token(), false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Clock::ManualClock clock(start);
        auto sleeping = Concurrency::sleep(clock, row.duration, row.token);
        ASSERT_TRUE(sleeping.isReady());
        EXPECT_EQ(resultOf(sleeping), row.expected);
    }

    Clock::ManualClock clock(start + 1s);
    auto past = Concurrency::sleepUntil(clock, start);
    ASSERT_TRUE(past.isReady());
    EXPECT_TRUE(resultOf(past));
}

TEST(Sleep, SleepersWakeInDeadlineOrderAsTheClockSteps) {
    Clock::ManualClock clock(start);
    std::vector<std::string> woke;
    auto sleeper = [](const Clock::ManualClock& clock, Clock::Duration duration, std::vector<std::string>& woke,
                      std::string name) -> QCoro::Task<> {
        co_await Concurrency::sleep(clock, duration);
        woke.push_back(name);
    };
    sleeper(clock, 3s, woke, "three");
    sleeper(clock, 1s, woke, "one");
    sleeper(clock, 2s, woke, "two");

    for (int second = 0; second < 3; ++second) {
        clock.advance(1s);
    }
    EXPECT_EQ(woke, (std::vector<std::string>{"one", "two", "three"}));
}

// A loop of sleeps registers its next sleep while the clock is notifying; a
// single large step wakes only the sleep whose deadline it passed.
TEST(Sleep, ALoopOfSleepsWakesOncePerDeadlinePassed) {
    Clock::ManualClock clock(start);
    CancellationSource stop;
    int ticks = 0;
    bool stopped = false;
    auto ticker = [](const Clock::ManualClock& clock, CancellationToken token, int& ticks,
                     bool& stopped) -> QCoro::Task<> {
        while (co_await Concurrency::sleep(clock, 1s, token)) {
            ++ticks;
        }
        stopped = true;
    };
    ticker(clock, stop.token(), ticks, stopped);

    clock.advance(1s);
    clock.advance(1s);
    EXPECT_EQ(ticks, 2);
    clock.advance(10s);
    EXPECT_EQ(ticks, 3);
    clock.advance(500ms);
    EXPECT_EQ(ticks, 3);
    clock.advance(500ms);
    EXPECT_EQ(ticks, 4);

    stop.cancel();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(ticks, 4);
}

QCoro::Task<QThread*> sleepAndReportThread(const Clock::TimeSource& clock, Clock::Duration duration,
                                           CancellationToken token, bool& completed) {
    completed = co_await Concurrency::sleep(clock, duration, token);
    co_return QThread::currentThread();
}

TEST(Sleep, AManualClockMovedOnAnotherThreadWakesTheSleeperOnItsOwnThread) {
    Clock::ManualClock clock(start);
    bool completed = false;
    auto sleeping = sleepAndReportThread(clock, 1s, {}, completed);

    std::thread mover([&clock] { clock.advance(1s); });
    mover.join();
    EXPECT_FALSE(sleeping.isReady());

    EXPECT_EQ(Concurrency::waitFor(std::move(sleeping)), QThread::currentThread());
    EXPECT_TRUE(completed);
}

TEST(Sleep, CancellationFromAnotherThreadWakesTheSleeperOnItsOwnThread) {
    Clock::ManualClock clock(start);
    CancellationSource source;
    bool completed = true;
    auto sleeping = sleepAndReportThread(clock, 1s, source.token(), completed);

    std::thread canceller([&source] { source.cancel(); });
    canceller.join();

    EXPECT_EQ(Concurrency::waitFor(std::move(sleeping)), QThread::currentThread());
    EXPECT_FALSE(completed);
}

TEST(Sleep, OnTheSystemClockWaitsAtLeastTheDuration) {
    const auto& clock = Clock::SystemClock::shared();
    const auto before = clock.now();
    bool completed = false;
    auto sleeping = sleepAndReportThread(clock, 30ms, {}, completed);
    EXPECT_FALSE(sleeping.isReady());

    EXPECT_EQ(Concurrency::waitFor(std::move(sleeping)), QThread::currentThread());
    EXPECT_TRUE(completed);
    EXPECT_GE(clock.now() - before, 30ms);
}

TEST(Sleep, OnTheSystemClockCancellationEndsALongSleepPromptly) {
    const auto& clock = Clock::SystemClock::shared();
    CancellationSource source;
    bool completed = true;
    auto sleeping = sleepAndReportThread(clock, 1h, source.token(), completed);
    QTimer::singleShot(10ms, [&source] { source.cancel(); });

    EXPECT_TRUE(Concurrency::waitFor(std::move(sleeping), 2s).has_value());
    EXPECT_FALSE(completed);
}

} // namespace
