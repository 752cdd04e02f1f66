#include "platform/Concurrency/WaitFor.h"

#include "platform/Concurrency/AsyncChannel.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

QCoro::Task<int> answerLater(Concurrency::AsyncChannel<int>& channel) {
    co_return (co_await channel.next()).value_or(-1);
}

TEST(WaitFor, RunsTheEventLoopUntilTheTaskIsDone) {
    Concurrency::AsyncChannel<int> channel;
    QTimer::singleShot(5ms, [&channel] { channel.push(42); });
    EXPECT_EQ(Concurrency::waitFor(answerLater(channel)), 42);
}

TEST(WaitFor, GivesUpAfterTheTimeOut) {
    Concurrency::AsyncChannel<int> channel;
    EXPECT_EQ(Concurrency::waitFor(answerLater(channel), 20ms), std::nullopt);

    auto never = [](Concurrency::AsyncChannel<int>& channel) -> QCoro::Task<> { co_await channel.next(); };
    EXPECT_FALSE(Concurrency::waitFor(never(channel), 20ms));
    channel.cancel();
}

TEST(WaitFor, RethrowsTheTasksException) {
    auto failing = []() -> QCoro::Task<> {
        throw std::runtime_error("no event loop needed");
        co_return;
    };
    EXPECT_THROW(Concurrency::waitFor(failing()), std::runtime_error);
}

} // namespace
