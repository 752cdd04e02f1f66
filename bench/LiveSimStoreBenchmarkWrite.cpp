// The session store benchmark's write: the one-month run's events written
// into a fresh "livesim" file in batches of 50, as the recorder writes them,
// with the store file's size kept for the summary. Every run checks that the
// store holds every event once and every bar once.
#include "LiveSimStoreBenchmarkSupport.h"

#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "LiveSimKit/store/SimCandleRecord.h"
#include "LiveSimKit/store/SimEventRecord.h"

#include <benchmark/benchmark.h>

namespace {

using namespace LiveSimKit;
using namespace LiveSimStoreBench;

void WriteMonthRun(benchmark::State& state) {
    const MonthRun& run = monthRun();
    for (auto _ : state) {
        state.PauseTiming();
        Scratch scratch;
        auto store = openAt(scratch.store());
        state.ResumeTiming();
        const bool written = writeAll(*store, run.events);
        store.reset();
        state.PauseTiming();
        lastStoreBytes() = scratch.bytes();
        auto container = LiveSimRecordStore::makeContainer(LiveSimStoreOptions{false, false, scratch.store()});
        ObjectStore::Context context(*container);
        const auto events = context.count<SimEventRecord>();
        const auto bars = context.count<SimCandleRecord>();
        if (!written || !events || !bars || *events != static_cast<std::int64_t>(run.events.size()) ||
            *bars != static_cast<std::int64_t>(run.candles.size())) {
            state.SkipWithError("the store does not hold every event once and every bar once");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["events"] = static_cast<double>(run.events.size());
    state.counters["bars"] = static_cast<double>(run.candles.size());
    state.counters["events/s"] =
        benchmark::Counter(static_cast<double>(run.events.size()), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = static_cast<double>(lastStoreBytes()) / 1e6;
}

BENCHMARK(WriteMonthRun)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
