// The QA services over a real back-end client and the fake back end on
// loopback, with a signed-in tester, a manual clock and a cache in a fresh
// folder.
#pragma once

#include "QATestingKit/QALocalCache.h"
#include "QATestingKit/QATestPlanParser.h"
#include "QATestingKit/services/QAMediaService.h"
#include "QATestingKit/services/QASyncManager.h"
#include "QATestingKit/services/QATestingService.h"
#include "QATestingKit/services/QATestingViewModel.h"

#include "platform/Backend/tests/BackendFixture.h"
#include "testing/FakeBackend/QATestingFixture.h"
#include "testing/TemporaryFolder.h"

#include <memory>

namespace QAServicesTest {

using namespace BackendTesting;
using namespace QATestingKit;

// Gives the QA tests a signed-in tester and a full set of services over the fake back end. SetUp()
// prepares the fake, signs in and builds the services, which stay offline until goOnline() or the
// view model's configure() passes them the client. Tests run coroutines through finish(), and
// restart() rebuilds the services over the same folder.
inline Uuid uuid(const QUuid& id) { return *Uuid::fromString(id.toString(QUuid::WithoutBraces).toStdString()); }
inline QString text(const Uuid& id) { return QString::fromStdString(id.toString()); }

// The services as an app would hold them; made again to play a restart.
struct QAServices {
    QAServices(const std::filesystem::path& folder, const Clock::TimeSource& clock)
        : cache(folder, clock), testing(clock), sync(cache, testing, media), viewModel(cache, testing, media, sync, clock) {}
    // The order of these members matters: they are built from top to bottom, and the later ones
    // are given the earlier ones. Destruction runs the other way round.
    QALocalCache cache;
    QATestingService testing;
    QAMediaService media;
    QASyncManager sync;
    QATestingViewModel viewModel;
};

class QAServicesTestBase : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        Testing::serveQATesting(fake);
        // Has to be set before newRun() is used, which stamps each run with this id.
        tester = uuid(signIn());
        restart();
    }
    void TearDown() override { services.reset(); }

    void restart() {
        // Clears the old set first. Assigning alone would build the new services while the old
        // ones still used the same folder. The new set has no client.
        services.reset();
        services = std::make_unique<QAServices>(std::filesystem::path(folder.path().toStdString()) / "app", clock);
    }
    // Leaves the view model unconfigured; that takes its own configure() call.
    void goOnline() {
        services->testing.configure(client.get());
        services->media.configure(client.get());
    }

    template <typename T>
    T finish(QCoro::Task<T> task) {
        return run(std::move(task));
    }
    // Fails the test after 30 seconds without an end. The assertion leaves only this function, so
    // the calling test goes on.
    void finish(QCoro::Task<> task) { ASSERT_TRUE(Concurrency::waitFor(std::move(task), 30s)); }

    QList<Coding::Json> rows(const char* table) const { return fake.rows(QString::fromLatin1(table)); }
    int requestsTo(const QString& table, const QByteArray& method = {}) {
        int count = 0;
        for (const auto& request : fake.http().requests()) {
            // The slash makes the whole last path segment match, and an empty method counts
            // requests of every kind.
            if (request.path.endsWith(u'/' + table) && (method.isEmpty() || request.method == method)) {
                ++count;
            }
        }
        return count;
    }

    // Times come from the manual clock, so two runs made without an advance between them share the
    // same start time.
    QATestResult newRun(const std::string& planId = "plan") const {
        QATestResult run;
        run.id = Uuid::random();
        run.appIdentifier = "com.corvak.desktop";
        run.testPlanId = planId;
        run.testerId = tester;
        run.startedAt = clock.now();
        run.createdAt = clock.now();
        return run;
    }
    QATestItemResult newItem(const Uuid& run, const std::string& itemId) const {
        QATestItemResult row;
        row.id = Uuid::random();
        row.testResultId = run;
        row.itemId = itemId;
        row.updatedAt = clock.now();
        row.createdAt = clock.now();
        return row;
    }

    // Declared before the services, so the folder is removed only after they are gone.
    Testing::TemporaryFolder folder;
    Uuid tester;
    std::unique_ptr<QAServices> services;
};

} // namespace QAServicesTest
