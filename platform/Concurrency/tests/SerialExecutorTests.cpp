/*
 * Queues coroutine jobs on one executor and checks that they run singly, in order, whatever
 * becomes of the others: cancelled, failed or left behind by a destroyed executor. Most jobs sleep
 * on a manual clock, so a test decides with advance() when a job ends and the next begins. A
 * shared probe logs starts and ends as they happen. Everything runs on the test's thread, and
 * results are read from the ready tasks without an event loop.
 */
#include "platform/Concurrency/SerialExecutor.h"

#include "TaskTestSupport.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/Sleep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Concurrency::CancellationSource;
using Concurrency::CancellationToken;
using Concurrency::Cancellable;
using Concurrency::SerialExecutor;
using ConcurrencyTesting::describe;
using ConcurrencyTesting::resultOf;
using Log = std::vector<std::string>;

// Watches the jobs: what started and ended in which order, and how many were
// inside at once.
struct Probe {
    const Clock::ManualClock& clock;
    Log log;
    int inside = 0;
    int mostInside = 0;

    // A job that stays inside for `length` of clock time and answers `answer`.
    auto job(std::string name, Clock::Duration length, int answer) {
        // The lambda keeps a pointer to the probe, so the probe must outlive its jobs. The name
        // goes to work() by value, which gives the coroutine its own copy across the sleep.
        return [this, name, length, answer]() { return work(name, length, answer); };
    }

    QCoro::Task<int> work(std::string name, Clock::Duration length, int answer) {
        // Counts itself in before taking the maximum, so two overlapping jobs would leave
        // mostInside at 2.
        mostInside = std::max(mostInside, ++inside);
        log.push_back(name + " start");
        // Sleeps without a token, so a probe job that has started runs its full length even if its
        // token is cancelled.
        co_await Concurrency::sleep(clock, length);
        log.push_back(name + " end");
        --inside;
        co_return answer;
    }
};

TEST(SerialExecutor, RunsJobsOneAtATimeInSubmissionOrderEvenWhenAnEarlierJobTakesLonger) {
    Clock::ManualClock clock;
    Probe probe{clock};
    SerialExecutor executor;

    auto a = executor.run(probe.job("a", 3s, 1));
    auto b = executor.run(probe.job("b", 1s, 2));
    auto c = executor.run(probe.job("c", 2s, 3));
    // The first run() on an idle executor enters the job at once, up to its sleep; b and c have
    // not been entered.
    EXPECT_EQ(probe.log, Log{"a start"});
    EXPECT_TRUE(executor.isBusy());

    // Had the jobs overlapped, b would have ended by now, since it needs only 1s.
    clock.advance(2s);
    EXPECT_EQ(probe.log, Log{"a start"});
    clock.advance(1s);
    EXPECT_EQ(probe.log, (Log{"a start", "a end", "b start"}));
    clock.advance(1s);
    // A job's time counts from its own start: a runs from 0 to 3s, b from 3s to 4s and c from 4s
    // to 6s.
    clock.advance(2s);

    EXPECT_EQ(probe.log, (Log{"a start", "a end", "b start", "b end", "c start", "c end"}));
    EXPECT_EQ(probe.mostInside, 1);
    EXPECT_FALSE(executor.isBusy());
    EXPECT_EQ(describe(resultOf(a)), "1");
    EXPECT_EQ(describe(resultOf(b)), "2");
    EXPECT_EQ(describe(resultOf(c)), "3");
}

TEST(SerialExecutor, AJobCancelledWhileWaitingForItsTurnIsSkipped) {
    Clock::ManualClock clock;
    Probe probe{clock};
    SerialExecutor executor;
    CancellationSource skipped;

    auto a = executor.run(probe.job("a", 1s, 1));
    auto b = executor.run(probe.job("b", 1s, 2), skipped.token());
    auto c = executor.run(probe.job("c", 1s, 3));

    skipped.cancel();
    // The awaiter hears of the cancel right away, while a is still running and b's turn has not
    // come.
    EXPECT_EQ(describe(resultOf(b)), "cancelled");

    // Ends a and starts c in the same step. The skipped b takes up no second, so the next advance
    // already ends c.
    clock.advance(1s);
    clock.advance(1s);
    EXPECT_EQ(probe.log, (Log{"a start", "a end", "c start", "c end"}));
    EXPECT_EQ(describe(resultOf(c)), "3");

    CancellationSource alreadyCancelled;
    alreadyCancelled.cancel();
    // The executor is idle here, yet a token cancelled beforehand still keeps the job from
    // starting.
    auto d = executor.run(probe.job("d", 1s, 4), alreadyCancelled.token());
    EXPECT_EQ(describe(resultOf(d)), "cancelled");
    EXPECT_EQ(probe.log.back(), "c end");
}

TEST(SerialExecutor, ARunningJobReceivesItsTokenAndDecidesForItself) {
    Clock::ManualClock clock;
    SerialExecutor executor;
    CancellationSource source;

    auto job = executor.run(
        [&clock](CancellationToken token) -> QCoro::Task<std::string> {
            const bool slept = co_await Concurrency::sleep(clock, 5s, token);
            co_return slept ? "finished" : "stopped early";
        },
        source.token());
    source.cancel();

    // Once a job has started, the executor passes on what the job returns, so the awaiter sees
    // this text and not "cancelled".
    EXPECT_EQ(describe(resultOf(job)), "stopped early");
    EXPECT_FALSE(executor.isBusy());
}

TEST(SerialExecutor, AnExceptionReachesItsAwaiterAndTheNextJobStillRuns) {
    Clock::ManualClock clock;
    Probe probe{clock};
    SerialExecutor executor;

    auto failing = executor.run([&clock]() -> QCoro::Task<int> {
        co_await Concurrency::sleep(clock, 1s);
        throw std::runtime_error("store locked");
    });
    auto next = executor.run(probe.job("next", 1s, 5));

    clock.advance(1s);
    ASSERT_TRUE(failing.isReady());
    EXPECT_THROW(resultOf(failing), std::runtime_error);
    // The next job started within the same clock step in which the failing one threw.
    EXPECT_EQ(probe.log, Log{"next start"});

    clock.advance(1s);
    EXPECT_EQ(describe(resultOf(next)), "5");
}

TEST(SerialExecutor, DestroyingItSkipsTheWaitingJobsAndLetsTheRunningOneFinish) {
    Clock::ManualClock clock;
    Probe probe{clock};
    auto executor = std::make_unique<SerialExecutor>();

    auto running = executor->run(probe.job("running", 1s, 1));
    auto waiting = executor->run(probe.job("waiting", 1s, 2));
    executor.reset();

    EXPECT_EQ(describe(resultOf(waiting)), "cancelled");
    // The running job's task stays valid without the executor and completes when its sleep does.
    clock.advance(1s);
    EXPECT_EQ(describe(resultOf(running)), "1");
    EXPECT_EQ(probe.log, (Log{"running start", "running end"}));
}

// Each quick job finishes inside the hand-off that started it; the hand-offs
// must run one after another rather than nest, or this queue would overflow
// the stack.
TEST(SerialExecutor, ALongQueueOfQuickJobsRunsInOrder) {
    Clock::ManualClock clock;
    SerialExecutor executor;
    constexpr int count = 200'000;
    std::vector<int> order;
    order.reserve(count);

    // Occupies the executor so that the jobs below pile up behind it. Dropping the returned tasks
    // does not cancel the jobs.
    executor.run([&clock]() { return Concurrency::sleep(clock, 1s); });
    for (int i = 0; i < count; ++i) {
        executor.run([&order, i]() -> QCoro::Task<> {
            order.push_back(i);
            co_return;
        });
    }
    EXPECT_TRUE(order.empty());

    // Ending the sleeping job drains all 200,000 waiting ones within this single call.
    clock.advance(1s);
    std::vector<int> expected(count);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(executor.isBusy());
}

} // namespace
