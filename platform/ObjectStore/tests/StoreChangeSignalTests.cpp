// The Qt form of a container's change notifications.
#include "TestRecords.h"

#include "platform/ObjectStore/StoreChangeSignal.h"
#include "testing/WaitUntil.h"

#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace ObjectStoreTest;

// Saves on a worker thread and checks that the Qt signal for that save reaches the test's own
// thread with the names of the changed entities.
TEST(StoreChangeSignalTests, SavesOnAnyThreadArriveOnTheReceiversThread) {
    auto container = ObjectStore::Container::open(itemSchema(), memoryConfiguration());
    ASSERT_TRUE(container.has_value());
    ObjectStore::StoreChangeSignal signal(*container);
    QStringList received;
    QThread* receivedOn = nullptr;
    // Connected without a receiver object, so the lambda runs on whichever thread emits the
    // signal, and receivedOn records that thread.
    QObject::connect(&signal, &ObjectStore::StoreChangeSignal::changed, [&](const QStringList& names) {
        received = names;
        receivedOn = QThread::currentThread();
    });

    std::thread worker([&] {
        ObjectStore::Context context(*container);
        // The setting goes in before the item, yet the names are expected as Item, Setting: their
        // order does not follow the insertions.
        context.insert(Setting{.key = "from a worker"});
        context.insert(Item{});
        ASSERT_TRUE(context.save().has_value());
    });
    worker.join();
    // After the join the save is done, but the signal may still be on its way to this thread, so
    // the test waits for it.
    ASSERT_TRUE(Testing::waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, (QStringList{QStringLiteral("Item"), QStringLiteral("Setting")}));
    EXPECT_EQ(receivedOn, QThread::currentThread());
}

} // namespace
