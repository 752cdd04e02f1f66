#include "testing/WaitUntil.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Testing::waitUntil;

TEST(WaitUntil, ReturnsAsSoonAsThePredicateHolds) {
    bool flipped = false;
    // The clock starts before the timer, so a pause between the two under load
    // cannot make the wait look shorter than the timer's interval.
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(30ms, [&] { flipped = true; });
    EXPECT_TRUE(waitUntil([&] { return flipped; }, 5s));
    EXPECT_GE(clock.elapsed(), 25);
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST(WaitUntil, ReturnsFalseOnceTheTimeoutHasPassed) {
    int checks = 0;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(waitUntil(
        [&] {
            ++checks;
            return false;
        },
        100ms));
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_LT(clock.elapsed(), 2000);
    // The predicate is polled while waiting, not only at the start and end.
    EXPECT_GT(checks, 3);
}

TEST(WaitUntil, DoesNotWaitWhenThePredicateAlreadyHolds) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(waitUntil([] { return true; }, 5s));
    EXPECT_LT(clock.elapsed(), 100);
}

TEST(WaitUntil, SeesChangesMadeByAnotherThreadWithoutEvents) {
    std::atomic<bool> done = false;
    std::thread worker([&] {
        std::this_thread::sleep_for(30ms);
        done = true;
    });
    EXPECT_TRUE(waitUntil([&] { return done.load(); }, 5s));
    worker.join();
}

TEST(WaitUntil, DeletesObjectsScheduledForDeletion) {
    QPointer<QObject> object = new QObject;
    object->deleteLater();
    EXPECT_TRUE(waitUntil([&] { return object.isNull(); }, 2s));
}

} // namespace
