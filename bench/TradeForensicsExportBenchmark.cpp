// The trade-forensics export of 100,000 option rows (four accounts): rows
// written per second and the peak heap while writing, beside the size of the
// combined CSV file it wrote and of the saved history it read. The rows are
// streamed to each file, so the peak stays below history plus rows plus the
// file; a writer that built each file in memory would add the file sizes.
// Allocations are counted by support/PeakMemory.h.
#include "support/PeakMemory.h"
#include "support/TradeForensicsFixture.h"

#include "TradeForensicsKit/TradeForensicsExportBundleWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr std::size_t rowCount = 100'000;

struct Figures {
    double rowsPerSecond = 0;
    double peakMegabytes = 0;
    double combinedMegabytes = 0;
    double historyMegabytes = 0;
};

Figures& figures() {
    static Figures value;
    return value;
}

void Export100k(benchmark::State& state) {
    const auto history = BenchSupport::makeForensicsHistory(rowCount);
    std::string pattern = (std::filesystem::temp_directory_path() / "forensics-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    TradeForensicsKit::TradeForensicsExportSettings settings;
    settings.dataFolder = folder;
    settings.researchCheckoutPath = "/research";
    settings.sourceStorePath = "/store";

    const auto baseline = BenchSupport::liveHeapBytes();
    BenchSupport::restartHeapPeak();
    std::optional<TradeForensicsKit::TradeForensicsExportBundleResult> last;
    for (auto _ : state) {
        auto written = TradeForensicsKit::TradeForensicsExportBundleWriter::writeBundle(history.records, settings);
        if (!written) {
            state.SkipWithError(written.error().message.c_str());
            break;
        }
        last = std::move(*written);
    }
    const auto peak = BenchSupport::peakHeapBytes() - baseline;
    if (last && last->exportedRowCount != static_cast<int>(rowCount)) {
        state.SkipWithError("the export did not write one row per transaction");
    }
    if (last) {
        auto& f = figures();
        f.peakMegabytes = static_cast<double>(peak) / (1024.0 * 1024.0);
        f.combinedMegabytes = static_cast<double>(std::filesystem::file_size(last->combinedCSV)) / (1024.0 * 1024.0);
        std::size_t historyBytes = 0;
        for (const auto& blob : history.blobs) historyBytes += blob.size();
        f.historyMegabytes = static_cast<double>(historyBytes) / (1024.0 * 1024.0);
        state.counters["rows_per_s"] =
            benchmark::Counter(static_cast<double>(rowCount) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["peak_MB"] = f.peakMegabytes;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(Export100k)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& f = figures();
    if (f.combinedMegabytes > 0) {
        std::printf("\nExport of 100,000 rows: peak heap %.1f MB; saved history read %.1f MB; combined CSV written %.1f MB "
                    "(the four account files again as much)\n",
                    f.peakMegabytes, f.historyMegabytes, f.combinedMegabytes);
    }
    benchmark::Shutdown();
    return 0;
}
