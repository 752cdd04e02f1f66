/*
 * Drives ReachabilityMonitor and HostProbe with a path source that the tests move by hand and a
 * loopback server that they stop and restart. A test moves the source into the monitor but keeps a
 * raw pointer to it, pushes a status or asks for a check, and then compares isOnline with the
 * number of connectivityRestored posts. Those posts travel through the shared notification center,
 * so a Recorder has to exist before the update it is meant to count. Updates and probe answers may
 * arrive through the event loop, which is why most checks sit behind waitUntil.
 */
#include "PeloxAuth/NotificationCenter.h"
#include "PeloxAuth/ReachabilityMonitor.h"

#include "testing/LoopbackHttpServer.h"
#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using PeloxAuth::PathStatus;

// Stores the status before emitting it, so a slot that calls currentStatus during pathChanged
// already reads the new value.
class TestPathSource final : public PeloxAuth::PathSource {
public:
    explicit TestPathSource(PathStatus initial) : m_status(initial) {}
    PathStatus currentStatus() const override { return m_status; }
    void update(PathStatus status) {
        m_status = status;
        emit pathChanged(status);
    }
    // Emits nothing, so a monitor can learn of this status only by calling currentStatus itself.
    void setStatusQuietly(PathStatus status) { m_status = status; }

private:
    PathStatus m_status;
};

// Counts comebacks posted to the shared center. The context member is the receiver of the
// connection, so the connection ends with the Recorder and the captured this is not used after its
// lifetime.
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
    // In the first case isOnline starts true and goes true, false, true, false, false, true: four
    // changes, of which two are comebacks.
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
        // Taken before the move, because the unique_ptr is empty afterwards. The pointer is usable
        // only while the monitor keeps the source alive.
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
        // A repeated status meets the wait's condition before it is even applied. Running the
        // pending events lets a surplus signal show up in the count.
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
    // Connected without a receiver object, so the lambda runs on whichever thread emits the
    // signal, and that is the thread recorded.
    QObject::connect(&monitor, &PeloxAuth::ReachabilityMonitor::isOnlineChanged, [&] { applied = QThread::currentThread(); });

    auto* worker = QThread::create([raw] {
        raw->update(PathStatus::unsatisfied);
        raw->update(PathStatus::satisfied);
        raw->update(PathStatus::unsatisfied);
    });
    // The wait blocks this thread without running its event loop, so updates queued for the
    // monitor are handled only in waitUntil below. Applied in order they give offline, online,
    // offline: one comeback and an offline end. Keeping only the last update would give no
    // comeback.
    worker->start();
    worker->wait();
    delete worker;

    ASSERT_TRUE(Testing::waitUntil([&] { return recorder.restored == 1 && !monitor.isOnline(); }));
    EXPECT_EQ(applied, QThread::currentThread());
}

TEST(ReachabilityMonitor, CheckingAgainProbesTheBackEndsHostAsItGoesAwayAndComesBack) {
    Testing::LoopbackHttpServer server;
    auto source = std::make_unique<TestPathSource>(PathStatus::satisfied);
    auto* raw = source.get();
    PeloxAuth::ReachabilityMonitor monitor(std::move(source));
    monitor.setHostProbe(server.baseUrl());
    ASSERT_TRUE(monitor.isOnline());

    // The system's path stays satisfied throughout: only the probe can tell.
    server.stop();
    monitor.checkAgain();
    ASSERT_TRUE(Testing::waitUntil([&] { return !monitor.isOnline(); }));

    // Asking while a probe runs starts no second one and changes nothing.
    monitor.checkAgain();
    monitor.checkAgain();
    ASSERT_TRUE(Testing::waitUntil([&] { return !monitor.hostProbe()->isProbing(); }));
    EXPECT_FALSE(monitor.isOnline());

    Recorder recorder;
    ASSERT_TRUE(server.listenAgain());
    monitor.checkAgain();
    ASSERT_TRUE(Testing::waitUntil([&] { return monitor.isOnline(); }));
    EXPECT_EQ(recorder.restored, 1);
    EXPECT_TRUE(server.requests().isEmpty()) << "the probe only connects; it sends no request";

    // A host that answers does not make an unsatisfied path count as online.
    raw->update(PathStatus::unsatisfied);
    ASSERT_TRUE(Testing::waitUntil([&] { return !monitor.isOnline(); }));
    monitor.checkAgain();
    ASSERT_TRUE(Testing::waitUntil([&] { return !monitor.hostProbe()->isProbing(); }));
    // Runs what is still queued, so a late answer from the probe has its chance to change isOnline
    // before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(monitor.isOnline());
}

TEST(ReachabilityMonitor, CheckingAgainWithoutAProbeRereadsThePath) {
    auto source = std::make_unique<TestPathSource>(PathStatus::unsatisfied);
    auto* raw = source.get();
    PeloxAuth::ReachabilityMonitor monitor(std::move(source));
    ASSERT_FALSE(monitor.isOnline());
    // The source's status moved without an update reaching the monitor.
    raw->setStatusQuietly(PathStatus::satisfied);
    monitor.checkAgain();
    // Read without waiting, so the new status has to be applied inside checkAgain.
    EXPECT_TRUE(monitor.isOnline());
}

TEST(HostProbe, AnAddressWithoutAHostOrAClosedPortIsUnreachable) {
    Testing::LoopbackHttpServer closed;
    // The server's own port is given up here, which yields an address that is well formed but has
    // no listener.
    closed.stop();
    for (const auto& address : {QUrl(QStringLiteral("file:///tmp")), closed.baseUrl()}) {
        SCOPED_TRACE(address.toString().toStdString());
        PeloxAuth::HostProbe probe(address);
        // Stays empty until finished arrives, so a probe that never answers is not mistaken for
        // one that answers false.
        std::optional<bool> answer;
        QObject::connect(&probe, &PeloxAuth::HostProbe::finished, [&](bool reachable) { answer = reachable; });
        probe.probe();
        ASSERT_TRUE(Testing::waitUntil([&] { return answer.has_value(); }));
        EXPECT_FALSE(*answer);
    }
}

} // namespace
