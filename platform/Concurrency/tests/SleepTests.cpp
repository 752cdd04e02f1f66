#include "platform/Concurrency/Sleep.h"

#include "TaskTestSupport.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/AsyncChannel.h"
#include "platform/Concurrency/CancellationSource.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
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
// single large step still passes through each of those deadlines.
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
    EXPECT_EQ(ticks, 12);
    clock.advance(500ms);
    EXPECT_EQ(ticks, 12);
    clock.advance(500ms);
    EXPECT_EQ(ticks, 13);

    stop.cancel();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(ticks, 13);
}

using Wakes = std::vector<std::pair<std::string, Clock::Duration>>;

// Sleeps until `at` and records the time it woke at, since `start`.
QCoro::Task<> wakeAt(const Clock::ManualClock& clock, Clock::Duration at, Wakes& wakes, std::string name) {
    co_await Concurrency::sleepUntil(clock, start + at);
    wakes.emplace_back(std::move(name), clock.now() - start);
}

// Replays bars every `interval`, sleeping until each bar's time, and records
// the time every bar was seen at.
QCoro::Task<> replayBars(const Clock::ManualClock& clock, Clock::Duration interval, int bars, Wakes& wakes,
                         std::string symbol) {
    for (int bar = 1; bar <= bars; ++bar) {
        co_await Concurrency::sleepUntil(clock, start + bar * interval);
        wakes.emplace_back(symbol + " " + std::to_string(bar), clock.now() - start);
    }
}

// Each row moves the clock from `start` to `start + 5s` in its own way. However
// it is moved, sleepers wake in deadline order (ties in the order they went to
// sleep), each reading its own deadline.
TEST(Sleep, SleepersWakeInDeadlineOrderAtTheirDeadlinesHoweverFarTheClockJumps) {
    struct Case {
        const char* name;
        std::function<void(Clock::ManualClock&)> move;
    };
    const Case cases[] = {
        {"one advance", [](Clock::ManualClock& clock) { clock.advance(5s); }},
        {"one set", [](Clock::ManualClock& clock) { clock.set(start + 5s); }},
        {"steps of a second",
         [](Clock::ManualClock& clock) {
             for (int second = 0; second < 5; ++second) {
                 clock.advance(1s);
             }
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Clock::ManualClock clock(start);
        Wakes wakes;
        wakeAt(clock, 3s, wakes, "three");
        wakeAt(clock, 1s, wakes, "one");
        wakeAt(clock, 2s, wakes, "two");
        wakeAt(clock, 1s, wakes, "one again");
        wakeAt(clock, 7s, wakes, "seven");

        row.move(clock);

        EXPECT_EQ(wakes, (Wakes{{"one", 1s}, {"one again", 1s}, {"two", 2s}, {"three", 3s}}));
        EXPECT_EQ(clock.now(), start + 5s);

        clock.advance(1h);
        EXPECT_EQ(wakes.back(), (std::pair<std::string, Clock::Duration>("seven", 7s)));
    }
}

// Two replays sleeping bar by bar interleave by bar time whether the test moves
// the clock bar by bar or in one jump; at 180 s the replay that went to sleep
// first for that instant (the 90 s one, at 90 s) sees it first.
TEST(Sleep, ReplaysSleepingBarByBarSeeTheSameSequenceInOneJumpAsInSteps) {
    const auto replay = [](const std::function<void(Clock::ManualClock&)>& move) {
        Clock::ManualClock clock(start);
        Wakes wakes;
        replayBars(clock, 60s, 4, wakes, "SPY");
        replayBars(clock, 90s, 3, wakes, "QQQ");
        move(clock);
        return wakes;
    };

    const auto stepped = replay([](Clock::ManualClock& clock) {
        for (int step = 0; step < 10; ++step) {
            clock.advance(30s);
        }
    });
    const auto jumped = replay([](Clock::ManualClock& clock) { clock.advance(5min); });

    const Wakes expected{{"SPY 1", 60s},  {"QQQ 1", 90s},  {"SPY 2", 120s}, {"QQQ 2", 180s},
                         {"SPY 3", 180s}, {"SPY 4", 240s}, {"QQQ 3", 270s}};
    EXPECT_EQ(stepped, expected);
    EXPECT_EQ(jumped, expected);
}

// A time-out racing other work: a helper sleeps and pushes its answer into a
// channel; another answers the same way; the first answer wins. The helpers are
// plain functions with a named result, the shape g++ 12 compiles correctly (see
// Sleep.h); the same helpers awaiting in an if condition crashed on the first
// wake-up.
QCoro::Task<> answerAfter(const Clock::TimeSource& clock, Clock::Duration wait,
                          std::shared_ptr<Concurrency::AsyncChannel<std::string>> answers, std::string answer,
                          CancellationToken token) {
    const bool slept = co_await Concurrency::sleep(clock, wait, token);
    if (slept) {
        answers->push(std::move(answer));
    }
}

QCoro::Task<std::string> firstAnswer(const Clock::TimeSource& clock, Clock::Duration work, Clock::Duration timeout,
                                     CancellationToken token) {
    auto answers = std::make_shared<Concurrency::AsyncChannel<std::string>>();
    answerAfter(clock, work, answers, "work", {});
    answerAfter(clock, timeout, answers, "timed out", token);
    const auto first = co_await answers->next();
    co_return first.value_or("nothing");
}

// Runs races one after the other, each started inside the wake-up that ended the
// previous one, and records each winner with the time it won at.
QCoro::Task<> raceRepeatedly(const Clock::ManualClock& clock, int races, Wakes& winners) {
    for (int race = 0; race < races; ++race) {
        auto winner = co_await firstAnswer(clock, 2s, 1s, {});
        winners.emplace_back(std::move(winner), clock.now() - start);
    }
}

TEST(Sleep, ATimeOutRacingOtherWorkThroughAChannelLetsTheFirstAnswerWin) {
    struct Case {
        const char* name;
        Clock::Duration work;
        Clock::Duration timeout;
        bool cancelAtTheFirstStep;
        std::string winner;
        Clock::Duration wonAt;
    };
    const Case cases[] = {
        {"time-out first", 2s, 1s, false, "timed out", 1s},
        {"work first", 1s, 2s, false, "work", 1s},
        {"same instant: the one that slept first", 1s, 1s, false, "work", 1s},
        {"time-out cancelled in the step that reaches it", 2s, 1s, true, "work", 2s},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Clock::ManualClock clock(start);
        CancellationSource source;
        // Registered before the sleeps, so it runs first in every step.
        clock.observe([&] {
            if (row.cancelAtTheFirstStep) {
                source.cancel();
            }
        });
        auto race = firstAnswer(clock, row.work, row.timeout, source.token());
        std::optional<Clock::Duration> wonAt;
        clock.observe([&] {
            if (race.isReady() && !wonAt) {
                wonAt = clock.now() - start;
            }
        });

        clock.advance(5s);

        ASSERT_TRUE(race.isReady());
        EXPECT_EQ(resultOf(race), row.winner);
        EXPECT_EQ(wonAt, row.wonAt);
    }

    // A zero time-out wins without suspending; the work still answers later,
    // into a channel nobody reads any more.
    Clock::ManualClock clock(start);
    auto immediate = firstAnswer(clock, 1s, 0s, {});
    ASSERT_TRUE(immediate.isReady());
    EXPECT_EQ(resultOf(immediate), "timed out");
    clock.advance(1s);

    // Each race starts inside the wake-up that decided the one before.
    Wakes winners;
    raceRepeatedly(clock, 3, winners);
    clock.advance(1h);
    EXPECT_EQ(winners, (Wakes{{"timed out", 2s}, {"timed out", 3s}, {"timed out", 4s}}));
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

TEST(Sleep, NextTurnResumesAfterWhatIsAlreadyPostedAndBeforeWhatComesLater) {
    std::vector<std::string> order;
    const auto post = [&order](const char* name) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&order, name] { order.emplace_back(name); }, Qt::QueuedConnection);
    };
    post("posted before");
    auto turning = [](std::vector<std::string>& log) -> QCoro::Task<> {
        co_await Concurrency::nextTurn();
        log.emplace_back("resumed");
    }(order);
    post("posted after");
    EXPECT_FALSE(turning.isReady());

    EXPECT_TRUE(Concurrency::waitFor(std::move(turning), 2s));
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"posted before", "resumed", "posted after"}));
}

} // namespace
