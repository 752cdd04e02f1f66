// The simulation's session store under a one-month run: 21 sessions of 390
// one-minute bars, 4 presets, one snapshot event per bar (its series the last
// 2,000 bars, a view of the run's one storage) and per preset a metrics
// event per bar and a trade (signal, order placed, fill, position opened,
// position closed) every hour.
//
// Write: the run's events written into a fresh "livesim" file in batches of
// 50, as the recorder writes them. Printed beside it: the store file's size,
// and the bytes the same events' JSON takes with each snapshot's candles
// copied into its event (what every snapshot blob would hold without the
// shared candles; a lower bound of a store keeping them). The copied size is
// added up from each bar's own JSON length, and checked against real
// encodings of sampled snapshots.
//
// Read: fetchEvents of the run's first 10,000 events, beside decoding the
// same events' stored JSON without the store.
//
// Every run checks its counts (events stored, bars stored once, events read,
// the last snapshot's series), so a fast but wrong run fails.
//
// The run is built in LiveSimStoreBenchmarkRun.cpp; the write, the read and
// the payload sizes have a file each.
#include "LiveSimStoreBenchmarkSupport.h"
#include "support/ComparisonReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace LiveSimStoreBench;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const MonthRun& run = monthRun();
    if (const auto write = reporter.seconds("WriteMonthRun/iterations:3/real_time")) {
        const PayloadBytes bytes = payloadBytes(run);
        std::printf("\none month, 1-minute bars, %d presets: %zu events, %zu bars, %zu snapshots of up to %zu bars\n",
                    presets, run.events.size(), run.candles.size(), run.snapshots, window);
        std::printf("  write: %s (%.0f events/s)\n", BenchSupport::ComparisonReporter::durationText(*write).c_str(),
                    static_cast<double>(run.events.size()) / *write);
        std::printf("  store file, candles kept once per session:      %9.1f MB\n",
                    static_cast<double>(lastStoreBytes()) / 1e6);
        std::printf("  event JSON, candles kept once per session:      %9.1f MB\n", bytes.shared / 1e6);
        std::printf("  event JSON, candles copied into every snapshot: %9.1f MB  (%.0fx the store file)\n",
                    bytes.copied / 1e6, bytes.copied / static_cast<double>(lastStoreBytes()));
    }
    const auto fetch = reporter.seconds("FetchEvents10k/real_time");
    const auto decode = reporter.seconds("DecodeEventJson10k/real_time");
    if (fetch && decode) {
        std::printf("\n10,000 events: fetchEvents %s, decoding the same JSON alone %s (the store adds %.0f%%)\n",
                    BenchSupport::ComparisonReporter::durationText(*fetch).c_str(),
                    BenchSupport::ComparisonReporter::durationText(*decode).c_str(), (*fetch / *decode - 1) * 100);
    }
    return reporter.anyFailed() ? 1 : 0;
}
