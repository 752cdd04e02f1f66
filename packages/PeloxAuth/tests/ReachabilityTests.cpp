#include "packages/PeloxAuth/NotificationCenter.h"
#include "packages/PeloxAuth/ReachabilityMonitor.h"

#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using PeloxAuth::PathStatus;

class TestPathSource final : public PeloxAuth::PathSource {
public:
    explicit TestPathSource(PathStatus initial) : m_status(initial) {}
    PathStatus currentStatus() const override { return m_status; }
    void update(PathStatus status) {
        m_status = status;
        emit pathChanged(status);
    }

private:
    PathStatus m_status;
};

struct Recorder {
    Recorder() {
        QObject::connect(&PeloxAuth::NotificationCenter::defaultCenter(), &PeloxAuth::NotificationCenter::posted, &context,
                         [this](const QString& name) {
                             if (name == PeloxAuth::Notifications::connectivityRestored) {
                                 ++restored;
                             }
                         });
    }
    QObject context;
    int restored = 0;
};

TEST(ReachabilityMonitor, UpdatesMoveIsOnlineAndOnlyAComebackAnnouncesItself) {
    struct Step {
        PathStatus status;
        bool online;
        int restored;
    };
    struct Case {
        const char* name;
        PathStatus initial;
        bool initiallyOnline;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"online from the start",
         PathStatus::satisfied,
         true,
         {{PathStatus::satisfied, true, 0},
          {PathStatus::unsatisfied, false, 0},
          {PathStatus::satisfied, true, 1},
          {PathStatus::requiresConnection, false, 1},
          {PathStatus::requiresConnection, false, 1},
          {PathStatus::satisfied, true, 2}}},
        {"offline at start", PathStatus::unsatisfied, false, {{PathStatus::satisfied, true, 1}}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        Recorder recorder;
        auto source = std::make_unique<TestPathSource>(item.initial);
        auto* raw = source.get();
        PeloxAuth::ReachabilityMonitor monitor(std::move(source));
        int changes = 0;
        QObject::connect(&monitor, &PeloxAuth::ReachabilityMonitor::isOnlineChanged, [&] { ++changes; });
        EXPECT_EQ(monitor.isOnline(), item.initiallyOnline);
        EXPECT_EQ(recorder.restored, 0) << "the status read at start posts nothing";
        bool previous = item.initiallyOnline;
        int expectedChanges = 0;
        for (const auto& step : item.steps) {
            raw->update(step.status);
            ASSERT_TRUE(Testing::waitUntil([&] { return monitor.isOnline() == step.online && recorder.restored == step.restored; }));
            expectedChanges += step.online != previous ? 1 : 0;
            previous = step.online;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(changes, expectedChanges) << "isOnline notifies only when it changes";
    }
}

TEST(ReachabilityMonitor, UpdatesFromAnotherThreadAreAppliedOnTheMonitorsThreadInOrder) {
    Recorder recorder;
    auto source = std::make_unique<TestPathSource>(PathStatus::satisfied);
    auto* raw = source.get();
    PeloxAuth::ReachabilityMonitor monitor(std::move(source));
    QThread* applied = nullptr;
    QObject::connect(&monitor, &PeloxAuth::ReachabilityMonitor::isOnlineChanged, [&] { applied = QThread::currentThread(); });

    auto* worker = QThread::create([raw] {
        raw->update(PathStatus::unsatisfied);
        raw->update(PathStatus::satisfied);
        raw->update(PathStatus::unsatisfied);
    });
    worker->start();
    worker->wait();
    delete worker;

    ASSERT_TRUE(Testing::waitUntil([&] { return recorder.restored == 1 && !monitor.isOnline(); }));
    EXPECT_EQ(applied, QThread::currentThread());
}

} // namespace
