// Run history of the live simulation studio.
//
// 1. The export of a 20-day one-minute historical run (7,800 snapshots and
//    the signals, orders, fills, positions and metrics of 500 trades): the
//    package built from the events and encoded as JSON, beside encoding the
//    same events as JSON without building a package. Peak heap of each is
//    reported as peak_MB (support/PeakMemory.h).
// 2. The restore of an imported run's chart: entry and exit marks of 1,000
//    positions on 2,000 candles, placed through a time index of the candles,
//    beside scanning every candle for each mark.
//
// The run is built in RunHistoryBenchmarkRun.cpp; the export and the marks
// have a file each.
#include "support/ComparisonReporter.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    BenchSupport::ComparisonReporter::printSpeedupHeader("fast", "reference");
    reporter.printSpeedup("export package beside encoding the events", "BM_ExportPackageOfATwentyDayRun",
                          "BM_EncodeTheSameEventsWithoutAPackage");
    reporter.printSpeedup("imported marks: time index beside scan", "BM_ImportedMarksWithATimeIndex",
                          "BM_ImportedMarksScanningEveryCandle");
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
