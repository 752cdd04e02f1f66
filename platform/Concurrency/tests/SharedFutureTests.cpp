/*
 * Lets several awaiters join one running operation and checks how its answer, exception or
 * cancellation is handed out. The tests start join() coroutines that run at once up to their wait
 * and are left detached, and each later writes its outcome to a shared log. Moving the manual
 * clock, pushing a reply or cancelling then wakes them within that call, so the log can be
 * compared straight afterwards. Run numbers tell whether an awaiter shared a run or started a new
 * one.
 */
#include "platform/Concurrency/SharedFuture.h"

#include "TaskTestSupport.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/AsyncChannel.h"
#include "platform/Concurrency/Sleep.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Concurrency::AsyncChannel;
using Concurrency::CancellationSource;
using Concurrency::CancellationToken;
using ConcurrencyTesting::describe;
using Renewal = Concurrency::SharedFuture<int>;
using Log = std::vector<std::string>;

// A renewal that takes one second on the manual clock and answers with the
// number of its run, so a test can tell a fresh run from a shared one.
struct CountingRenewal {
    const Clock::ManualClock& clock;
    int runs = 0;
    int cancelledRuns = 0;
    bool fail = false;

    Renewal::Factory factory() {
        // Captures this, so the CountingRenewal must outlive every run started from the factory.
        return [this](CancellationToken token) { return renew(token); };
    }

    QCoro::Task<int> renew(CancellationToken token) {
        // Kept in a local because a later run may raise the shared counter while this one sleeps.
        const int run = ++runs;
        // A cancelled sleep is only counted; the run goes on and still returns its number. The
        // "cancelled" that awaiters log therefore comes from SharedFuture, not from here.
        if (!co_await Concurrency::sleep(clock, 1s, token)) {
            ++cancelledRuns;
        }
        if (fail) {
            throw std::runtime_error("renewal refused");
        }
        co_return run;
    }
};

// Joins the shared renewal and records what it woke with, prefixed by `name`.
QCoro::Task<> join(Renewal& shared, Renewal::Factory factory, Log& log, std::string name,
                   CancellationToken token = {}) {
    try {
        // Each joiner brings a factory, but it is called only if no run is under way.
        const auto result = co_await shared.run(std::move(factory), token);
        log.push_back(name + ": " + describe(result));
    } catch (const std::exception& error) {
        log.push_back(name + ": threw " + error.what());
    }
}

TEST(SharedFuture, RunsOnceForManyAwaitersAndWakesThemInJoinOrder) {
    Clock::ManualClock clock;
    CountingRenewal renewal{clock};
    Log log;
    Renewal shared;

    for (const auto* name : {"a", "b", "c"}) {
        join(shared, renewal.factory(), log, name);
    }
    // Three factories were offered and one was called: b and c joined the run that a had started.
    EXPECT_EQ(renewal.runs, 1);
    EXPECT_TRUE(shared.isRunning());
    EXPECT_TRUE(log.empty());

    clock.advance(1s);
    EXPECT_EQ(log, (Log{"a: 1", "b: 1", "c: 1"}));
    EXPECT_FALSE(shared.isRunning());
}

TEST(SharedFuture, AnAwaiterArrivingAfterCompletionGetsAFreshRun) {
    Clock::ManualClock clock;
    CountingRenewal renewal{clock};
    Log log;
    Renewal shared;

    join(shared, renewal.factory(), log, "early");
    clock.advance(1s);
    join(shared, renewal.factory(), log, "late");
    // A finished result is not kept for latecomers; the second join called its factory again.
    EXPECT_EQ(renewal.runs, 2);

    clock.advance(1s);
    EXPECT_EQ(log, (Log{"early: 1", "late: 2"}));
}

// Takes the factory by value and passes it on without moving, since it is needed twice. The second
// run() is called from inside the wake-up that delivered the first answer.
QCoro::Task<> joinTwice(Renewal& shared, Renewal::Factory factory, Log& log) {
    log.push_back("first: " + describe(co_await shared.run(factory)));
    log.push_back("again: " + describe(co_await shared.run(factory)));
}

TEST(SharedFuture, AnAwaiterJoiningAgainWhileBeingWokenStartsAFreshRun) {
    Clock::ManualClock clock;
    CountingRenewal renewal{clock};
    Log log;
    Renewal shared;

    joinTwice(shared, renewal.factory(), log);
    join(shared, renewal.factory(), log, "other");

    clock.advance(1s);
    // The finished run no longer counts as running while it wakes its awaiters. So "first" starts
    // run 2 on joining again, and "other", woken after it, still gets the answer of run 1.
    EXPECT_EQ(log, (Log{"first: 1", "other: 1"}));
    EXPECT_EQ(renewal.runs, 2);

    clock.advance(1s);
    EXPECT_EQ(log.back(), "again: 2");
}

TEST(SharedFuture, CancelWakesEveryAwaiterWithCancelledAndCancelsTheOperation) {
    Clock::ManualClock clock;
    CountingRenewal renewal{clock};
    Log log;
    Renewal shared;

    join(shared, renewal.factory(), log, "a");
    join(shared, renewal.factory(), log, "b");
    shared.cancel();

    EXPECT_EQ(log, (Log{"a: cancelled", "b: cancelled"}));
    // Both awaiters shared one operation, so its token is cancelled once, not once per awaiter.
    EXPECT_EQ(renewal.cancelledRuns, 1);
    EXPECT_FALSE(shared.isRunning());

    join(shared, renewal.factory(), log, "c");
    clock.advance(1s);
    // Cancelling leaves the object usable: the next join starts run 2 and gets its number.
    EXPECT_EQ(log.back(), "c: 2");
}

// An operation that ignores its token finishes after cancel(); its result goes
// to nobody, not even to the awaiters of the next run.
TEST(SharedFuture, AResultArrivingAfterCancelIsDropped) {
    AsyncChannel<int> replies;
    Log log;
    Renewal shared;
    const Renewal::Factory ignoresToken = [&replies](CancellationToken) -> QCoro::Task<int> {
        co_return (co_await replies.next()).value_or(-1);
    };

    join(shared, ignoresToken, log, "before cancel");
    shared.cancel();
    join(shared, ignoresToken, log, "after cancel");

    // Both runs wait on the same channel. The cancelled run asked first, so it takes the 10, which
    // must not reach the second awaiter.
    replies.push(10);
    EXPECT_EQ(log, (Log{"before cancel: cancelled"}));

    // Goes to the second run, the only one still waiting.
    replies.push(20);
    EXPECT_EQ(log, (Log{"before cancel: cancelled", "after cancel: 20"}));
}

TEST(SharedFuture, AnAwaiterWhoseTokenIsCancelledLeavesWithoutStoppingTheOthers) {
    Clock::ManualClock clock;
    CountingRenewal renewal{clock};
    Log log;
    Renewal shared;
    CancellationSource leaving;

    join(shared, renewal.factory(), log, "leaving", leaving.token());
    join(shared, renewal.factory(), log, "staying");
    // The leaving awaiter is the one that started the run, yet its token ends only its own wait;
    // the operation works with a separate token.
    leaving.cancel();
    EXPECT_EQ(log, (Log{"leaving: cancelled"}));

    clock.advance(1s);
    EXPECT_EQ(log, (Log{"leaving: cancelled", "staying: 1"}));
    EXPECT_EQ(renewal.cancelledRuns, 0);
    EXPECT_EQ(renewal.runs, 1);

    CancellationSource alreadyCancelled;
    alreadyCancelled.cancel();
    join(shared, renewal.factory(), log, "too late", alreadyCancelled.token());
    EXPECT_EQ(log.back(), "too late: cancelled");
    // No run was in progress any more, so a join with a live token would have made this 2.
    EXPECT_EQ(renewal.runs, 1);
}

TEST(SharedFuture, AnExceptionReachesEveryAwaiter) {
    Clock::ManualClock clock;
    CountingRenewal renewal{clock};
    renewal.fail = true;
    Log log;
    Renewal shared;

    join(shared, renewal.factory(), log, "a");
    join(shared, renewal.factory(), log, "b");
    // The flag is read after the sleep, so both awaiters are already waiting when the run throws.
    clock.advance(1s);

    EXPECT_EQ(log, (Log{"a: threw renewal refused", "b: threw renewal refused"}));
    EXPECT_FALSE(shared.isRunning());
}

TEST(SharedFuture, DestroyingItWakesTheAwaitersWithCancelled) {
    Clock::ManualClock clock;
    CountingRenewal renewal{clock};
    Log log;
    auto shared = std::make_unique<Renewal>();

    join(*shared, renewal.factory(), log, "a");
    shared.reset();

    // The awaiter was resumed before reset() returned, so destruction acts on waiting joiners as
    // cancel() does.
    EXPECT_EQ(log, (Log{"a: cancelled"}));
    EXPECT_EQ(renewal.cancelledRuns, 1);
}

TEST(SharedFuture, AnOperationThatCompletesAtOnceResolvesWithoutSuspending) {
    Renewal shared;
    int runs = 0;
    // The first call answers 1 * 7 = 7. The 14 below is 2 * 7, which shows that a run completing
    // at once is not reused either.
    auto task = shared.run([&runs](CancellationToken) -> QCoro::Task<int> { co_return ++runs * 7; });
    EXPECT_EQ(describe(ConcurrencyTesting::resultOf(task)), "7");
    EXPECT_FALSE(shared.isRunning());

    auto again = shared.run([&runs](CancellationToken) -> QCoro::Task<int> { co_return ++runs * 7; });
    EXPECT_EQ(describe(ConcurrencyTesting::resultOf(again)), "14");
}

} // namespace
