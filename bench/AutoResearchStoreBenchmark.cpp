// The auto-research store's two hot paths.
// - Opening a night of 5,000 attempts whose best attempt has 50,000 trades,
//   over the real back-end client against the fake back end on loopback: the
//   time until the first page shows and until the whole night (every attempt
//   page, keeps and trades) is held, beside the raw fetch of the same reads
//   (bodies only, no decoding or merging).
// - A catch-up of 200 realtime changes applied one by one, beside a full
//   resync that re-reads and merges a first page of 200 rows.
// Targets: the whole night in under 2 s, and a catch-up faster than a resync.
// Every run checks what it loaded, so a fast but wrong run fails.
//
// The night is made in AutoResearchStoreBenchmarkNight.cpp; the raw fetch
// and the live changes have a file each.
#include "AutoResearchStoreBenchmarkSupport.h"
#include "support/ComparisonReporter.h"

#include "Corvak/AutoResearch/AutoResearchStore.h"
#include "Corvak/AutoResearch/BackendAutoResearchSource.h"

#include "platform/Concurrency/WaitFor.h"
#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace std::chrono_literals;
using namespace AutoResearchStoreBench;
using Corvak::AutoResearchStore;

bool wholeNightHeld(const AutoResearchStore& store) {
    const auto trades = store.trades().find(nightAttempts);
    return store.attempts().size() == std::size_t(nightAttempts) && trades != store.trades().end() &&
           trades->second.size() == std::size_t(bestTrades);
}

void NightFirstPage(benchmark::State& state) {
    for (auto _ : state) {
        AutoResearchStore store(std::make_shared<Corvak::BackendAutoResearchSource>(nightClient()));
        QElapsedTimer timer;
        timer.start();
        auto loading = store.loadNight(tag());
        if (!Testing::waitUntil([&] { return store.firstPageLanded(); }, 60s) || store.attempts().size() != 200u) {
            state.SkipWithError("the first page did not land");
            return;
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        Concurrency::waitFor(std::move(loading), 120s);
    }
}
BENCHMARK(NightFirstPage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void NightWhole(benchmark::State& state) {
    for (auto _ : state) {
        AutoResearchStore store(std::make_shared<Corvak::BackendAutoResearchSource>(nightClient()));
        Concurrency::waitFor(store.loadNight(tag()), 120s);
        while (store.hasMoreAttempts()) {
            Concurrency::waitFor(store.loadMore(tag()), 60s);
        }
        if (!wholeNightHeld(store) || store.error()) {
            state.SkipWithError("the night was not loaded whole");
            return;
        }
    }
}
BENCHMARK(NightWhole)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    BenchSupport::ComparisonReporter::printSpeedupHeader("store", "raw fetch");
    reporter.printSpeedup("first page of 5,000 attempts vs raw night", "NightFirstPage/iterations:3/manual_time",
                          "NightRawFetch/iterations:3/real_time");
    reporter.printSpeedup("whole night (50,000 trades) vs raw night", "NightWhole/iterations:3/real_time",
                          "NightRawFetch/iterations:3/real_time");
    std::printf("\n");
    reporter.printAgainst("whole night (50,000 trades), fake back end", "NightWhole/iterations:3/real_time", "target",
                          2.0);
    BenchSupport::ComparisonReporter::printSpeedupHeader("changes", "resync");
    // The target: a catch-up faster than the resync it spares.
    reporter.printSpeedup("200 live changes vs a full resync", "CatchUp200Changes", "FullResync200", 1);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
