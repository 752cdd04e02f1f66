/*
 * Runs callables on a worker thread and checks what their awaiter sees: the result, a cancellation
 * or the work's exception. Tests either let waitFor drive the returned task to its end, or check
 * isReady() and then read it with resultOf. The result is optional-like, and an empty one means
 * the work was cancelled. Work and test share locals by reference, with promises or atomics where
 * both threads touch them at once.
 */
#include "platform/Concurrency/RunOnWorker.h"

#include "TaskTestSupport.h"
#include "platform/Concurrency/CancellationSource.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Concurrency::CancellationSource;
using Concurrency::CancellationToken;
using Concurrency::runOnWorker;
using ConcurrencyTesting::describe;
using ConcurrencyTesting::resultOf;

// Both references point at the caller's locals, so the caller has to keep them alive until the
// task has finished; the test does so by waiting in the same scope.
QCoro::Task<std::string> computeAndReport(QThread*& workerThread, QThread*& resumedOn) {
    auto result = co_await runOnWorker([&workerThread] {
        workerThread = QThread::currentThread();
        return std::string("parsed 12 rows");
    });
    resumedOn = QThread::currentThread();
    co_return describe(result);
}

TEST(RunOnWorker, RunsTheWorkOnAWorkerAndResumesOnTheCallingThread) {
    QThread* workerThread = nullptr;
    QThread* resumedOn = nullptr;
    auto task = computeAndReport(workerThread, resumedOn);

    EXPECT_EQ(Concurrency::waitFor(std::move(task)), "parsed 12 rows");
    EXPECT_NE(workerThread, nullptr);
    EXPECT_NE(workerThread, QThread::currentThread());
    EXPECT_EQ(resumedOn, QThread::currentThread());
}

TEST(RunOnWorker, CancellationWakesTheAwaiterAtOnceAndTheWorkSeesTheToken) {
    CancellationSource source;
    std::promise<void> started;
    std::promise<bool> workSawCancellation;

    auto task = runOnWorker(
        [&started, &workSawCancellation](CancellationToken token) {
            // Blocks until cancelled, without polling.
            std::promise<void> cancelled;
            const auto registration = token.onCancelled([&cancelled] { cancelled.set_value(); });
            started.set_value();
            cancelled.get_future().wait();
            workSawCancellation.set_value(token.isCancelled());
            return 1;
        },
        source.token());
    // Holds the cancel back until the callback is registered and the work is inside its wait, so
    // this exercises a running job and not one still to start.
    started.get_future().wait();
    EXPECT_FALSE(task.isReady());

    source.cancel();
    ASSERT_TRUE(task.isReady());
    // The work still returns 1, but the awaiter was already answered by the cancel and gets the
    // empty result.
    EXPECT_EQ(describe(resultOf(task)), "cancelled");
    // A ready task does not mean the work has ended. This get() blocks until the worker has
    // reported.
    EXPECT_TRUE(workSawCancellation.get_future().get());
}

TEST(RunOnWorker, AnAlreadyCancelledTokenStartsNoWork) {
    CancellationSource source;
    source.cancel();
    std::atomic<bool> ran{false};
    auto task = runOnWorker([&ran] { ran = true; }, source.token());
    ASSERT_TRUE(task.isReady());
    EXPECT_FALSE(resultOf(task).has_value());
    EXPECT_FALSE(ran);
}

TEST(RunOnWorker, RunsVoidWorkAndRethrowsItsException) {
    std::atomic<int> calls{0};
    auto plain = runOnWorker([&calls] { ++calls; });
    const auto finished = Concurrency::waitFor(std::move(plain));
    // Two layers: the outer value tells that waitFor got an answer, the inner one that the work
    // was not cancelled.
    ASSERT_TRUE(finished.has_value());
    EXPECT_TRUE(finished->has_value());
    EXPECT_EQ(calls, 1);

    auto failing = runOnWorker([]() -> int { throw std::runtime_error("corrupt capture file"); });
    EXPECT_THROW(Concurrency::waitFor(std::move(failing)), std::runtime_error);
}

TEST(RunOnWorker, AcceptsMoveOnlyWork) {
    auto rows = std::make_unique<int>(40);
    // The unique_ptr capture makes the lambda move-only, so this compiles only while runOnWorker
    // moves its callable and never copies it. The work computes 40 + 2.
    auto task = runOnWorker([rows = std::move(rows)] { return *rows + 2; });
    const auto result = Concurrency::waitFor(std::move(task));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(describe(*result), "42");
}

} // namespace
