// Export of 1,000,000 option quotes to CSV and to JSON Lines, in rows per
// second, while a recorder keeps writing underlying quotes through the same
// connection (a batch of 50 every 5 ms). The exporter reads in pages, each a
// short turn of the connection's queue; the comparison is the same export
// read in one turn, as a single long statement would, which makes the writer
// wait for the whole file. Each run checks that every row was written and
// reports how many writes got in during the export and the longest a write
// waited.
#include "OptionsDataBenchSupport.h"

#include "options-data/MarketDataExporter.h"
#include "options-data/UnderlyingQuoteStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace OptionsDataKit;

namespace {

// The row count follows from the stream's shape: 5 days x 800 samples x 250 contracts = 1,000,000.
// Change days and expectedRows together, or Generate fails its check.
constexpr std::int64_t days = 5;
constexpr std::int64_t expectedRows = 1'000'000;

struct Fixture {
    OptionsDataBench::ScratchFolder folder;
    // Null until Generate succeeds, which the exports test for. Declared after folder, so at exit
    // this reference is dropped before the folder is removed.
    std::shared_ptr<SQLiteDatabase> database;
    std::int64_t rows = 0;
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// Writes underlying quotes every 5 ms until stopped, timing each write.
class BackgroundWriter {
public:
    explicit BackgroundWriter(std::shared_ptr<SQLiteDatabase> database)
        : m_store(std::move(database)), m_thread([this] { run(); }) {}
    // Destroying a std::thread that is still joinable ends the program, so the thread is joined
    // here even when an exception leaves the export early.
    ~BackgroundWriter() { stop(); }

    // Returns only after the write in progress and the pause behind it are over, so the figures
    // are final from then on. A second call, such as the destructor's, finds nothing to join.
    void stop() {
        m_stop = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }
    std::int64_t writes() const { return m_writes; }
    double longestWaitMs() const { return m_longestMs; }
    bool failed() const { return m_failed; }

private:
    void run() {
        std::vector<UnderlyingQuote> batch(50);
        while (!m_stop) {
            // Timestamps run on from batch to batch, 0 to 49 and then 50 to 99, so no two quotes
            // of one writer share one.
            for (auto& quote : batch) {
                quote = UnderlyingQuote{"SPY", m_nextTs++, 580.0, 579.99, 580.01, 1e6};
            }
            const auto started = std::chrono::steady_clock::now();
            if (!m_store.upsert(batch)) {
                m_failed = true;
            }
            const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - started;
            // Load, compare and store are separate steps, which loses nothing because only this
            // thread stores here.
            m_longestMs = std::max(m_longestMs.load(), waited.count());
            ++m_writes;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    UnderlyingQuoteStore m_store;
    std::atomic<bool> m_stop{false};
    std::atomic<std::int64_t> m_writes{0};
    std::atomic<double> m_longestMs{0};
    std::atomic<bool> m_failed{false};
    std::int64_t m_nextTs = 0;
    // Kept last: members are initialised in declaration order, and run() uses all the others as
    // soon as the thread starts.
    std::thread m_thread;
};

void Generate(benchmark::State& state) {
    auto& shared = fixture();
    for (auto _ : state) {
        shared.rows = OptionsDataBench::generateCaptureDatabase(shared.folder.path() / "marketdata.sqlite", days);
    }
    auto opened = SQLiteDatabase::open(shared.folder.path() / "marketdata.sqlite");
    if (shared.rows != expectedRows || !opened) {
        state.SkipWithError("generating the database failed");
        return;
    }
    shared.database = *opened;
    state.SetItemsProcessed(shared.rows);
}

void exportOptions(benchmark::State& state, bool jsonLines, std::size_t rowsPerTurn) {
    auto& shared = fixture();
    if (!shared.database) {
        state.SkipWithError("the database was not generated");
        return;
    }
    MarketDataExporter::Options options;
    options.rowsPerTurn = rowsPerTurn;
    MarketDataExporter exporter(shared.database, options);
    const auto file = shared.folder.path() / (jsonLines ? "option_quotes.jsonl" : "option_quotes.csv");
    std::int64_t writes = 0;
    double longestWait = 0;
    for (auto _ : state) {
        // Started and joined inside the timed loop, so each pass also carries the thread's start
        // and its last write and pause.
        BackgroundWriter writer(shared.database);
        const auto rows = jsonLines ? exporter.exportOptionsJSONL(file, MarketDataExportFilter::make())
                                    : exporter.exportOptionsCSV(file, MarketDataExportFilter::make());
        // Joined before the figures are read: a write still queued behind a one-turn export
        // finishes only after it, and that long wait has to be counted.
        writer.stop();
        if (!rows || *rows != expectedRows || writer.failed()) {
            state.SkipWithError("the export did not write every row, or a write failed");
            return;
        }
        writes += writer.writes();
        longestWait = std::max(longestWait, writer.longestWaitMs());
    }
    state.SetItemsProcessed(state.iterations() * expectedRows);
    // Writes are averaged over the passes, while the wait is the worst of them all.
    state.counters["writes_during_export"] = static_cast<double>(writes) / static_cast<double>(state.iterations());
    state.counters["longest_write_wait_ms"] = longestWait;
}

// At 4096 rows a turn, 1,000,000 rows need at least 245 turns. The 10,000,000 of the one-turn runs
// is more than the table holds, so one page takes everything.
void ExportCSV_Paged(benchmark::State& state) { exportOptions(state, false, 4096); }
void ExportJSONL_Paged(benchmark::State& state) { exportOptions(state, true, 4096); }
void ExportCSV_OneTurn(benchmark::State& state) { exportOptions(state, false, 10'000'000); }
void ExportJSONL_OneTurn(benchmark::State& state) { exportOptions(state, true, 10'000'000); }

// Has to be registered first, since the exports use the database it leaves behind. One iteration,
// because the generator expects a new file at its path.
BENCHMARK(Generate)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ExportCSV_Paged)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportCSV_OneTurn)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportJSONL_Paged)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportJSONL_OneTurn)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    OptionsDataBench::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nExport of %lld option quotes while a writer shares the connection:\n",
                static_cast<long long>(fixture().rows));
    for (const char* format : {"CSV", "JSONL"}) {
        for (const char* mode : {"Paged", "OneTurn"}) {
            // The library appends the iteration count to each name, so the search is by prefix. A
            // run that failed or was filtered out gives null and its line is left out.
            const auto* figure = reporter.find(std::string("Export") + format + "_" + mode);
            if (figure) {
                std::printf("  %-5s %-8s %10.0f rows/s   writes during export %6.0f   longest write wait %8.1f ms\n",
                            format, mode, static_cast<double>(expectedRows) / figure->secondsPerIteration,
                            figure->counters.at("writes_during_export"), figure->counters.at("longest_write_wait_ms"));
            }
        }
    }
    benchmark::Shutdown();
    return 0;
}
