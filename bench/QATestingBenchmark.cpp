// The beta-test back end's hot paths, each beside its comparison from the same run:
//
// - Starting a run of a 500-item plan offline (a run and 500 pending item
//   results into the cache in one transaction), beside the 100 ms it may take,
//   and beside writing the same 500 rows with one transaction each.
// - The unsynced item results among 10,000 cached rows (50 unsynced), by the
//   needsSync index, beside reading every row and filtering.
// - Progress of 50 plans of 500 items each as a plan list reads it on every
//   paint, computed once per change, beside computing it on every read.
//
// Every run checks what it produced, so a fast but wrong run fails.
#include "support/ComparisonReporter.h"

#include "QATestingKit/QALocalCache.h"
#include "QATestingKit/QAProgress.h"
#include "QATestingKit/services/QAMediaService.h"
#include "QATestingKit/services/QASyncManager.h"
#include "QATestingKit/services/QATestableApp.h"
#include "QATestingKit/services/QATestingService.h"
#include "QATestingKit/services/QATestingViewModel.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Context.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

using namespace QATestingKit;

// Starting instant of the manual clocks in this file, fixed so that a run does not depend on the
// wall clock.
const Clock::Instant start = Clock::fromEpochMilliseconds(1'767'225'600'000);

// The section count is an integer division by 50: 500 items give 10 sections, 520 would also give
// 10, and fewer than 50 give an empty plan. Pass a multiple of 50, since the checks below count on
// exact totals.
QATestPlan bigPlan(const std::string& id, int items) {
    QATestPlan plan;
    plan.id = id;
    plan.appIdentifier = "com.corvak.desktop";
    for (int s = 0; s < items / 50; ++s) {
        QATestSection section{"section-" + std::to_string(s), "Section", std::nullopt, std::nullopt, {}};
        for (int i = 0; i < 50; ++i) {
            // The id carries the plan id and a number running through the whole plan, so item 7 of
            // section 2 in plan-3 is plan-3-item-107. updateItemStatus() finds its target by item
            // id, so these ids must differ between plans; section ids repeat from plan to plan.
            section.items.push_back(QATestItem{id + "-item-" + std::to_string(s * 50 + i), "Check", QATestItemType::checkbox, std::nullopt});
        }
        plan.sections.push_back(std::move(section));
    }
    return plan;
}

// Members are built in declaration order, whatever the initialiser list says, so clock, cache,
// testing and media must stay above sync and viewModel, which are constructed from them.
// Destruction runs the other way, and the view model goes first.
struct Services {
    explicit Services(const std::filesystem::path& folder)
        : cache(folder, clock), testing(clock), sync(cache, testing, media), viewModel(cache, testing, media, sync, clock) {}
    Clock::ManualClock clock{start};
    QALocalCache cache;
    QATestingService testing;
    QAMediaService media;
    QASyncManager sync;
    QATestingViewModel viewModel;
};

// Host with a fixed plan list and no backend client. testPlans() returns a copy of the whole
// vector.
class Plans : public QATestableApp {
public:
    explicit Plans(std::vector<QATestPlan> plans) : m_plans(std::move(plans)) {}
    QString appIdentifier() const override { return QStringLiteral("com.corvak.desktop"); }
    QString appName() const override { return QStringLiteral("Corvak"); }
    QString appVersion() const override { return QStringLiteral("0.1.0"); }
    QString buildNumber() const override { return QStringLiteral("1"); }
    void openDeepLink(const QString&) const override {}
    std::vector<QATestPlan> testPlans() const override { return m_plans; }
    Backend::BackendClient* supabaseClient() const override { return nullptr; }

private:
    std::vector<QATestPlan> m_plans;
};

// A new plan id per round makes each iteration the first start of its plan. The 20 iterations
// share one cache, so later ones write into a store that already holds the earlier runs.
void StartTest500Items(benchmark::State& state) {
    // Declared before the services, so that the cache is destroyed before its directory is
    // removed.
    QTemporaryDir folder;
    Services services(folder.path().toStdString());
    const auto tester = Uuid::random();
    int round = 0;
    for (auto _ : state) {
        // Building 500 items with their id strings is not part of starting a run, so the timer
        // stops for it.
        state.PauseTiming();
        const auto plan = bigPlan("plan-" + std::to_string(round++), 500);
        state.ResumeTiming();
        Concurrency::waitFor(services.viewModel.startTest(plan, tester));
        if (services.viewModel.itemResults().size() != 500) {
            state.SkipWithError("the run has not 500 item results");
            return;
        }
    }
}
// The fixed iteration count and the real-time setting both enter the registered name,
// StartTest500Items/iterations:20/real_time. main() looks the result up by that text, so the two
// must change together.
BENCHMARK(StartTest500Items)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void Save500ItemsOneTransactionEach(benchmark::State& state) {
    QTemporaryDir folder;
    Clock::ManualClock clock{start};
    QALocalCache cache(folder.path().toStdString(), clock);
    for (auto _ : state) {
        // A fresh run id keeps the check exact: rows of earlier iterations stay in the store,
        // 1,500 after the third, but the fetch is for this run's 500. That one fetch is inside the
        // timed loop.
        const auto run = Uuid::random();
        for (int i = 0; i < 500; ++i) {
            QATestItemResult row;
            row.id = Uuid::random();
            row.testResultId = run;
            row.itemId = "item-" + std::to_string(i);
            cache.saveItemResult(row);
        }
        if (cache.fetchItemResults(run).size() != 500) {
            state.SkipWithError("not 500 rows stored");
            return;
        }
    }
}
BENCHMARK(Save500ItemsOneTransactionEach)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// 20 runs of 500 rows make the 10,000. They are first saved with the flag set to true, which keeps
// them out of the unsynced set; the first 50, which belong to the first run, are then saved again
// without it and become the 50 that both benchmarks expect.
struct TenThousand {
    TenThousand() : cache(folder.path().toStdString(), clock) {
        std::vector<QATestItemResult> rows;
        for (int run = 0; run < 20; ++run) {
            const auto id = Uuid::random();
            for (int i = 0; i < 500; ++i) {
                QATestItemResult row;
                row.id = Uuid::random();
                row.testResultId = id;
                row.itemId = "item-" + std::to_string(i);
                rows.push_back(std::move(row));
            }
        }
        cache.saveItemResults(rows, true);
        std::vector<QATestItemResult> changed(rows.begin(), rows.begin() + 50);
        cache.saveItemResults(changed);
    }
    // Must stay above cache, because the constructor reads folder.path() to build it.
    QTemporaryDir folder;
    Clock::ManualClock clock{start};
    QALocalCache cache;
};

void UnsyncedAmong10000ByIndex(benchmark::State& state) {
    TenThousand store;
    for (auto _ : state) {
        const auto rows = store.cache.fetchUnsyncedItemResults();
        if (rows.size() != 50) {
            state.SkipWithError("not 50 unsynced rows");
            return;
        }
    }
}
BENCHMARK(UnsyncedAmong10000ByIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

void UnsyncedAmong10000ByScan(benchmark::State& state) {
    TenThousand store;
    // Opens a second container on the cache's own file, with the same store name and schema, to
    // reach the records without fetchUnsyncedItemResults(). This happens once, before the timed
    // loop.
    ObjectStore::Configuration configuration;
    configuration.name = QALocalCache::storeName;
    configuration.url = store.cache.storeFile();
    auto container = ObjectStore::Container::open(QALocalCache::schema(), configuration);
    if (!container) {
        state.SkipWithError("the store did not open");
        return;
    }
    ObjectStore::Context context(*container);
    for (auto _ : state) {
        // Every row read and converted, then filtered: the query without its index.
        std::vector<QATestItemResult> unsynced;
        // With no predicate the descriptor brings back the whole table; the needsSync test then
        // runs here and converts the 50 matches.
        const auto records = context.fetch(ObjectStore::FetchDescriptor<CachedItemResult>());
        if (!records) {
            state.SkipWithError("the fetch failed");
            return;
        }
        for (const auto& record : *records) {
            if (record->needsSync) {
                unsynced.push_back(record->toQATestItemResult());
            }
        }
        if (unsynced.size() != 50) {
            state.SkipWithError("not 50 unsynced rows");
            return;
        }
    }
}
BENCHMARK(UnsyncedAmong10000ByScan)->Unit(benchmark::kMillisecond)->UseRealTime();

// Starts 50 runs of 500 results, 25,000 in all, and passes one item per plan. That gives the total
// of 50 completed items that both paint benchmarks check.
struct FiftyPlans {
    FiftyPlans() : services(folder.path().toStdString()) {
        std::vector<QATestPlan> plans;
        for (int p = 0; p < 50; ++p) {
            plans.push_back(bigPlan("plan-" + std::to_string(p), 500));
        }
        // The vector is copied into the host because the loop below still reads it; the host lasts
        // just for this call.
        services.viewModel.loadTestPlans(Plans(plans));
        const auto tester = Uuid::random();
        for (const auto& plan : plans) {
            Concurrency::waitFor(services.viewModel.startTest(plan, tester));
            // Set right after this plan's start and before the next one, since the call names the
            // item but not the run.
            services.viewModel.updateItemStatus(plan.sections[0].items[0].id, QATestStatus::passed);
        }
    }
    QTemporaryDir folder;
    Services services;
};

void PlanListPaintMemoized(benchmark::State& state) {
    FiftyPlans fixture;
    const auto& vm = fixture.services.viewModel;
    for (auto _ : state) {
        int completed = 0;
        for (const auto& plan : vm.testPlans()) {
            completed += vm.planProgress(plan.id).completed;
        }
        if (completed != 50) {
            state.SkipWithError("not 50 items done");
            return;
        }
    }
}
BENCHMARK(PlanListPaintMemoized)->Unit(benchmark::kMicrosecond)->UseRealTime();

void PlanListPaintRecomputed(benchmark::State& state) {
    FiftyPlans fixture;
    const auto& vm = fixture.services.viewModel;
    for (auto _ : state) {
        int completed = 0;
        for (const auto& plan : vm.testPlans()) {
            // Two steps lead to the rows: plan id to run, then run id to item results. The
            // qualified planProgress() is the free function, which counts them again on every
            // read, unlike the view model's member of the same name.
            const auto run = vm.results().at(plan.id);
            completed += QATestingKit::planProgress(plan, vm.itemResultsByRun().at(run.id)).completed;
        }
        if (completed != 50) {
            state.SkipWithError("not 50 items done");
            return;
        }
    }
}
BENCHMARK(PlanListPaintRecomputed)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    // Empty when the benchmark did not run, for example under a filter; the line is then left out.
    if (const auto seconds = reporter.seconds("StartTest500Items/iterations:20/real_time")) {
        std::printf("%-48s %12s   target %s: %s\n", "start a run of a 500-item plan",
                    BenchSupport::ComparisonReporter::durationText(*seconds).c_str(),
                    BenchSupport::ComparisonReporter::durationText(0.1).c_str(), *seconds <= 0.1 ? "met" : "NOT MET");
    }
    BenchSupport::ComparisonReporter::printSpeedupHeader("fast", "reference");
    reporter.printSpeedup("500 pending rows: one transaction vs 500", "StartTest500Items/iterations:20/real_time",
                          "Save500ItemsOneTransactionEach/iterations:3/real_time");
    reporter.printSpeedup("unsynced among 10,000: index vs scan", "UnsyncedAmong10000ByIndex/real_time",
                          "UnsyncedAmong10000ByScan/real_time");
    reporter.printSpeedup("50 plans' progress per paint: memo vs recompute", "PlanListPaintMemoized/real_time",
                          "PlanListPaintRecomputed/real_time");
    benchmark::Shutdown();
    // The exit status comes from the reporter's failures. A missed target prints NOT MET and does
    // not change it.
    return reporter.anyFailed() ? 1 : 0;
}
