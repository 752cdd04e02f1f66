// The permission service over an in-process gateway and an in-memory record
// store:
// - a refresh that rewrites the local cache with 1,000 definitions and 500
//   overrides, beside the same refresh without a record store;
// - the refreshes a burst of 50 change notifications starts (goal: 1 or 2).
#include "support/ComparisonReporter.h"

#include "SettingsKit/Permissions/PermissionRecords.h"
#include "SettingsKit/Permissions/PermissionService.h"
#include "SettingsKit/Permissions/tests/PermissionTestSupport.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/ObjectStore/Context.h"
#include "testing/WaitUntil.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace SettingsKitTests;

// Holds the world a permission service runs in: a stopped clock, a fake gateway filled with a
// catalogue, one editor and that user's overrides, and an in-memory container with a context. The
// refresh benchmarks start a service over it, time repeated refreshes and then check the outcome;
// the burst benchmark fires notifications and counts the refreshes they start. A service gets the
// context only as a weak pointer, so the Backend must outlive it, as it does where both are locals
// declared in that order. The context is declared after the container and so is destroyed before
// it.
struct Backend {
    Clock::ManualClock clock{*Clock::fromReferenceDateSeconds(790000000)};
    std::shared_ptr<FakePermissionGateway> gateway = std::make_shared<FakePermissionGateway>();
    std::unique_ptr<ObjectStore::Container> container;
    std::shared_ptr<ObjectStore::Context> context;
    const QUuid user = QUuid::createUuid();

    Backend() {
        ObjectStore::Configuration memory;
        memory.name = "Permissions";
        memory.isStoredInMemoryOnly = true;
        container = std::make_unique<ObjectStore::Container>(*SettingsKit::PermissionsSchema::makeContainer({memory}));
        context = std::make_shared<ObjectStore::Context>(*container);
        for (int i = 0; i < 1000; ++i) {
            // Each row starts from the dashboard definition and gets a key of its own. The second
            // argument is false for every seventh row, 143 of the 1,000 (0, 7, ... 994).
            auto row = definition("view.dashboard", i % 7 != 0);
            row.key = QStringLiteral("catalogue.permission_%1").arg(i);
            gateway->definitions.push_back(row);
        }
        // Brings the catalogue to 1,001 definitions, the number the cache check expects, and keeps
        // the dashboard key that the check after the refreshes asks for.
        gateway->definitions.push_back(definition("view.dashboard"));
        gateway->roles[user] = QStringLiteral("editor");
        // Even numbers revoke and odd ones grant. Their keys are the first 500 of the catalogue,
        // so the dashboard permission has no override.
        for (int i = 0; i < 500; ++i) {
            gateway->overrides[user].push_back(SettingsKit::PermissionOverride{
                QUuid::createUuid(), user, QStringLiteral("catalogue.permission_%1").arg(i),
                i % 2 ? SettingsKit::PermissionOverrideMode::grant : SettingsKit::PermissionOverrideMode::revoke,
                std::nullopt, clock.now(), std::nullopt});
        }
    }

    std::unique_ptr<SettingsKit::PermissionService> service(bool withStore) {
        return std::make_unique<SettingsKit::PermissionService>(
            SettingsKit::PermissionModel::of(sampleMatrix()), gateway,
            withStore ? std::weak_ptr<ObjectStore::Context>(context) : std::weak_ptr<ObjectStore::Context>(), clock);
    }
};

void refreshes(benchmark::State& state, bool withStore) {
    Backend backend;
    auto service = backend.service(withStore);
    // The first load happens before the loop and stays out of the timing.
    Concurrency::waitFor(service->start(backend.user));
    for (auto _ : state) {
        Concurrency::waitFor(service->refresh());
    }
    if (service->lastError() || !service->has(Permission::viewDashboard)) {
        state.SkipWithError("the refresh did not succeed");
    }
    if (withStore) {
        // Counts through a second context on the same container, not the one the service writes
        // with. The totals also show that a refresh replaces rows: if it appended, two refreshes
        // would leave 2,002 definitions. A failed count becomes 0 and fails the check.
        ObjectStore::Context reader(*backend.container);
        if (reader.count<SettingsKit::PermissionDefinitionRecord>().value_or(0) != 1001 ||
            reader.count<SettingsKit::UserPermissionOverrideRecord>().value_or(0) != 500) {
            state.SkipWithError("the cache does not hold the catalogue and the overrides");
        }
    }
}

void RefreshRewritingTheCache(benchmark::State& state) { refreshes(state, true); }
BENCHMARK(RefreshRewritingTheCache)->Unit(benchmark::kMillisecond);

void RefreshWithoutCache(benchmark::State& state) { refreshes(state, false); }
BENCHMARK(RefreshWithoutCache)->Unit(benchmark::kMillisecond);

// Kept outside the benchmark because main prints it after the run; it holds the value of the last
// iteration.
int burstRefreshes = 0;

void BurstOf50Notifications(benchmark::State& state) {
    Backend backend;
    auto service = backend.service(false);
    Concurrency::waitFor(service->start(backend.user));
    for (auto _ : state) {
        const int before = service->refreshesStarted();
        backend.gateway->notifyFromAnotherThread(50);
        // The condition runs the event loop itself, so that work queued for this thread can
        // proceed. It holds once a new refresh has started and the gateway has seen one role fetch
        // per refresh: with 1 before and 2 more started, both numbers must be 3.
        Testing::waitUntil([&] {
            QCoreApplication::processEvents();
            return service->refreshesStarted() > before && backend.gateway->roleFetches == service->refreshesStarted();
        });
        // One more turn lets a refresh still waiting in the event queue start and be counted.
        QCoreApplication::processEvents();
        burstRefreshes = service->refreshesStarted() - before;
    }
    state.counters["refreshes"] = burstRefreshes;
}
BENCHMARK(BurstOf50Notifications)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    BenchSupport::ComparisonReporter::printSpeedupHeader("no cache", "with cache");
    reporter.printSpeedup("refresh, 1,000 definitions + 500 overrides", "RefreshWithoutCache",
                          "RefreshRewritingTheCache");
    // A missed goal is only printed; the exit code depends on failed benchmarks.
    std::printf("refreshes for a burst of 50 notifications: %d (goal: 1 or 2): %s\n", burstRefreshes,
                burstRefreshes >= 1 && burstRefreshes <= 2 ? "met" : "NOT MET");
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
