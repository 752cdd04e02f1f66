#include "platform/Concurrency/TaskOwner.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/AsyncChannel.h"
#include "platform/Concurrency/Sleep.h"

#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Concurrency::AsyncChannel;
using Concurrency::CancellationToken;
using Concurrency::TaskOwner;
using Log = std::vector<std::string>;

// Sleeps one second on the clock and records whether it slept or was cancelled.
QCoro::Task<> sleepAndLog(const Clock::ManualClock& clock, Log& log, std::string name, CancellationToken token) {
    log.push_back(name + " started");
    const bool slept = co_await Concurrency::sleep(clock, 1s, token);
    log.push_back(name + (slept ? " slept" : " cancelled"));
}

// Waits for a reply that knows nothing of cancellation, then applies it unless
// its token was cancelled meanwhile.
QCoro::Task<> fetchAndApply(AsyncChannel<std::string>& reply, std::string& applied, CancellationToken token) {
    const auto value = co_await reply.next();
    if (token.isCancelled() || !value) {
        co_return;
    }
    applied = *value;
}

TEST(TaskOwner, RunsTheTaskUntilItFinishes) {
    Clock::ManualClock clock;
    Log log;
    TaskOwner owner;
    EXPECT_FALSE(owner.isRunning());

    owner.start([&](CancellationToken token) { return sleepAndLog(clock, log, "first", token); });
    EXPECT_TRUE(owner.isRunning());
    EXPECT_EQ(log, Log{"first started"});

    clock.advance(1s);
    EXPECT_EQ(log, (Log{"first started", "first slept"}));
    EXPECT_FALSE(owner.isRunning());
}

TEST(TaskOwner, CancelsTheOldTaskBeforeTheNewOneStarts) {
    Clock::ManualClock clock;
    Log log;
    TaskOwner owner;

    owner.start([&](CancellationToken token) { return sleepAndLog(clock, log, "first", token); });
    owner.start([&](CancellationToken token) { return sleepAndLog(clock, log, "second", token); });
    EXPECT_EQ(log, (Log{"first started", "first cancelled", "second started"}));

    clock.advance(1s);
    EXPECT_EQ(log.back(), "second slept");
    EXPECT_FALSE(owner.isRunning());
}

TEST(TaskOwner, TheLateResultOfAReplacedTaskIsNotApplied) {
    AsyncChannel<std::string> oldReply;
    AsyncChannel<std::string> newReply;
    std::string applied;
    TaskOwner owner;

    owner.start([&](CancellationToken token) { return fetchAndApply(oldReply, applied, token); });
    owner.start([&](CancellationToken token) { return fetchAndApply(newReply, applied, token); });

    oldReply.push("stale");
    EXPECT_EQ(applied, "");
    EXPECT_TRUE(owner.isRunning());

    newReply.push("fresh");
    EXPECT_EQ(applied, "fresh");
    EXPECT_FALSE(owner.isRunning());
}

TEST(TaskOwner, CancelAndDestructionCancelTheTask) {
    Clock::ManualClock clock;
    Log log;
    TaskOwner owner;
    owner.start([&](CancellationToken token) { return sleepAndLog(clock, log, "first", token); });
    owner.cancel();
    EXPECT_FALSE(owner.isRunning());
    EXPECT_EQ(log, (Log{"first started", "first cancelled"}));

    auto doomed = std::make_unique<TaskOwner>();
    doomed->start([&](CancellationToken token) { return sleepAndLog(clock, log, "second", token); });
    doomed.reset();
    EXPECT_EQ(log.back(), "second cancelled");
}

// The owner keeps the factory alive while the task runs, so a lambda coroutine
// may use what it captured after it suspends, even once start() has returned.
TEST(TaskOwner, KeepsTheCapturesOfALambdaCoroutineAliveUntilItReturns) {
    AsyncChannel<int> reply;
    bool captureDestroyed = false;
    std::optional<bool> destroyedWhenResumed;
    TaskOwner owner;
    {
        const std::shared_ptr<int> capture(new int(7), [&captureDestroyed](int* value) {
            captureDestroyed = true;
            delete value;
        });
        owner.start([capture, &reply, &destroyedWhenResumed, &captureDestroyed](CancellationToken) -> QCoro::Task<> {
            co_await reply.next();
            destroyedWhenResumed = captureDestroyed;
            EXPECT_EQ(*capture, 7);
        });
    }
    EXPECT_FALSE(captureDestroyed);

    reply.push(1);
    EXPECT_EQ(destroyedWhenResumed, false);
    EXPECT_TRUE(captureDestroyed);
}

// A QObject owner, written the way TaskOwner.h recommends: the task holds a
// QPointer and checks its token before touching the owner after an await.
class QuoteBoard : public QObject {
public:
    QuoteBoard(AsyncChannel<std::string>& reply, Log& log) : m_reply(reply), m_log(log) {}

    void refresh() {
        m_refresh.start([self = QPointer(this), reply = &m_reply, log = &m_log](CancellationToken token)
                            -> QCoro::Task<> {
            const auto quote = co_await reply->next();
            if (token.isCancelled() || !self) {
                log->push_back(std::string("late reply dropped, owner ") + (self ? "alive" : "gone"));
                co_return;
            }
            self->m_quote = quote.value_or("");
            log->push_back("applied " + self->m_quote);
        });
    }

    std::string quote() const { return m_quote; }

private:
    AsyncChannel<std::string>& m_reply;
    Log& m_log;
    std::string m_quote;
    TaskOwner m_refresh;
};

TEST(TaskOwner, ATaskOutlivingItsQObjectOwnerTouchesNothingOfIt) {
    AsyncChannel<std::string> reply;
    Log log;

    QuoteBoard kept(reply, log);
    kept.refresh();
    reply.push("SPY 512.30");
    EXPECT_EQ(kept.quote(), "SPY 512.30");

    auto board = std::make_unique<QuoteBoard>(reply, log);
    board->refresh();
    board.reset();
    reply.push("SPY 512.31");

    EXPECT_EQ(log, (Log{"applied SPY 512.30", "late reply dropped, owner gone"}));
}

TEST(TaskOwner, ATaskMayStartItsOwnSuccessor) {
    Clock::ManualClock clock;
    Log log;
    TaskOwner owner;

    owner.start([&](CancellationToken token) -> QCoro::Task<> {
        co_await Concurrency::sleep(clock, 1s, token);
        owner.start([&](CancellationToken next) { return sleepAndLog(clock, log, "successor", next); });
        log.push_back(token.isCancelled() ? "first sees itself replaced" : "first not replaced");
    });
    clock.advance(1s);
    EXPECT_EQ(log, (Log{"successor started", "first sees itself replaced"}));
    EXPECT_TRUE(owner.isRunning());

    clock.advance(1s);
    EXPECT_EQ(log.back(), "successor slept");
    EXPECT_FALSE(owner.isRunning());
}

TEST(TaskOwner, ATaskMayReplaceItselfBeforeItFirstSuspends) {
    Clock::ManualClock clock;
    Log log;
    TaskOwner owner;

    owner.start([&](CancellationToken token) -> QCoro::Task<> {
        owner.start([&](CancellationToken next) { return sleepAndLog(clock, log, "successor", next); });
        log.push_back(token.isCancelled() ? "first sees itself replaced" : "first not replaced");
        co_return;
    });
    EXPECT_EQ(log, (Log{"successor started", "first sees itself replaced"}));
    EXPECT_TRUE(owner.isRunning());

    clock.advance(1s);
    EXPECT_EQ(log.back(), "successor slept");
}

// A task that answers its own cancellation by starting a successor on the same
// owner, the way a reader may react to the end of its stream.
TaskOwner::Factory startsASuccessorWhenCancelled(TaskOwner& owner, const Clock::ManualClock& clock, Log& log) {
    return [&owner, &clock, &log](CancellationToken token) -> QCoro::Task<> {
        const bool slept = co_await Concurrency::sleep(clock, 1s, token);
        if (!slept) {
            owner.start([&clock, &log](CancellationToken next) { return sleepAndLog(clock, log, "successor", next); });
        }
    };
}

// cancel() ends the task that was running when it was called; a task started
// while it runs is not part of what was cancelled.
TEST(TaskOwner, CancelSparesASuccessorStartedWhileTheTaskIsBeingCancelled) {
    Clock::ManualClock clock;
    Log log;
    TaskOwner owner;

    owner.start(startsASuccessorWhenCancelled(owner, clock, log));
    owner.cancel();
    EXPECT_EQ(log, Log{"successor started"});
    EXPECT_TRUE(owner.isRunning());

    clock.advance(1s);
    EXPECT_EQ(log, (Log{"successor started", "successor slept"}));
    EXPECT_FALSE(owner.isRunning());

    // The successor is owned like any task: a later cancel ends it.
    owner.start([&](CancellationToken token) { return sleepAndLog(clock, log, "third", token); });
    owner.cancel();
    EXPECT_EQ(log.back(), "third cancelled");
    EXPECT_FALSE(owner.isRunning());
}

// start() replaces whatever runs: a successor the replaced task starts while it
// is being cancelled is replaced too, so only the caller's new task runs and
// nothing is left running unowned. The destructor likewise leaves nothing.
TEST(TaskOwner, StartAndDestructionAlsoEndASuccessorStartedDuringTheCancel) {
    Clock::ManualClock clock;
    Log log;
    TaskOwner owner;

    owner.start(startsASuccessorWhenCancelled(owner, clock, log));
    owner.start([&](CancellationToken token) { return sleepAndLog(clock, log, "newest", token); });
    EXPECT_EQ(log, (Log{"successor started", "successor cancelled", "newest started"}));

    clock.advance(1s);
    EXPECT_EQ(log.back(), "newest slept");
    EXPECT_FALSE(owner.isRunning());

    log.clear();
    auto doomed = std::make_unique<TaskOwner>();
    doomed->start(startsASuccessorWhenCancelled(*doomed, clock, log));
    doomed.reset();
    EXPECT_EQ(log, (Log{"successor started", "successor cancelled"}));
}

TEST(TaskOwner, AnExceptionEndsTheTaskWithoutEscaping) {
    Clock::ManualClock clock;
    TaskOwner owner;
    owner.start([&](CancellationToken token) -> QCoro::Task<> {
        co_await Concurrency::sleep(clock, 1s, token);
        throw std::runtime_error("quote feed closed");
    });
    EXPECT_TRUE(owner.isRunning());

    clock.advance(1s);
    EXPECT_FALSE(owner.isRunning());
}

} // namespace
