// The offline queue's rule: one entry per run and item, the newer copy wins.
#include "QATestingKit/QAOfflineQueue.h"
#include "KitFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace QATestingKit;
using namespace QATestingKitTest;
using std::chrono::seconds;

// Checks how a queue of item rows merges new copies and lets go of delivered ones, with updatedAt
// deciding in both cases. add replaces an entry in place when the new copy is later and ignores an
// earlier one. dropDelivered removes an entry unless the queued copy is later than the delivered
// one.
TEST(QAOfflineQueue, TheNewerCopyOfAnItemWinsAndKeepsItsPlace) {
    const auto run = Uuid::random();
    QAOfflineQueue queue;
    auto a = itemRow(run, "a", t0);
    auto b = itemRow(run, "b", t0);
    queue.add(a);
    queue.add(b);
    auto newerA = a;
    newerA.status = QATestStatus::passed;
    newerA.updatedAt = t0 + seconds(5);
    queue.add(newerA);
    auto olderB = b;
    olderB.notes = "stale";
    olderB.updatedAt = t0 - seconds(5);
    queue.add(olderB);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.rows()[0], newerA);
    EXPECT_EQ(queue.rows()[1], b);
    // The same item of another run is another entry.
    queue.add(itemRow(Uuid::random(), "a"));
    EXPECT_EQ(queue.size(), 3u);
}

TEST(QAOfflineQueue, DeliveredCopiesLeaveButNewerOnesStay) {
    const auto run = Uuid::random();
    QAOfflineQueue queue;
    const auto a = itemRow(run, "a", t0);
    const auto b = itemRow(run, "b", t0 + seconds(10));
    queue.add(a);
    queue.add(b);
    auto sentA = a;
    sentA.updatedAt = t0 + seconds(1);
    auto sentB = b;
    sentB.updatedAt = t0 + seconds(2);
    // sentA is stamped 1 second after the queued a, so a leaves. sentB is stamped at 2 seconds and
    // the queued b at 10, so b holds a change that was not delivered and stays.
    queue.dropDelivered({sentA, sentB});
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.rows()[0], b);
    EXPECT_EQ(queue.takeAll().size(), 1u);
    EXPECT_TRUE(queue.empty());
}

} // namespace
