// The run history benchmark's export: the package of the 20-day run built
// from its events and encoded as JSON, beside encoding the same events as
// JSON without building a package. Peak heap of each is reported as peak_MB
// (support/PeakMemory.h).
#include "RunHistoryBenchmarkSupport.h"

#include "LiveSimStudioKit/HistoricalRunExportBuilder.h"
#include "LiveSimStudioKit/HistoricalRunExportFiles.h"
#include "platform/Coding/Encoder.h"
#include "support/PeakMemory.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace {

using namespace RunHistoryBench;

void reportPeak(benchmark::State& state, std::int64_t base) {
    state.counters["peak_MB"] = static_cast<double>(BenchSupport::peakHeapBytes() - base) / (1024.0 * 1024.0);
}

void BM_ExportPackageOfATwentyDayRun(benchmark::State& state) {
    const auto& run = twentyDayRun();
    const auto base = BenchSupport::restartHeapPeak();
    std::size_t trades = 0;
    for (auto _ : state) {
        const auto package = LiveSimStudioKit::buildExportPackage(run.context, run.session, run.events, firstBar);
        auto text = LiveSimStudioKit::encodeExportPackage(package);
        trades = package.trades.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["trades"] = static_cast<double>(trades);
    reportPeak(state, base);
}

void BM_EncodeTheSameEventsWithoutAPackage(benchmark::State& state) {
    const auto& run = twentyDayRun();
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::iso8601();
    const auto base = BenchSupport::restartHeapPeak();
    for (auto _ : state) {
        auto text = Coding::encode(run.events, options);
        benchmark::DoNotOptimize(text);
    }
    state.counters["events"] = static_cast<double>(run.events.size());
    reportPeak(state, base);
}

} // namespace

BENCHMARK(BM_ExportPackageOfATwentyDayRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeTheSameEventsWithoutAPackage)->Unit(benchmark::kMillisecond);
