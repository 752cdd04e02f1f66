// The object store under the main store's load of 100,000 saved back-test runs.
//
// Migration: opening a store written at schema version 2.0.0 and migrating it
// to the current version (Container::open with the main store's plan and the
// plan's newest schema, so the benchmark follows the schema as it gains
// versions), beside a plain SQLite copy of the same 100,000 rows into a new
// table of the same file. Each iteration works on a fresh copy of the 2.0.0
// file (copied outside the timing). The migration must stay within 3 times the
// copy; the program fails if not.
//
// Newest 10,000: fetching the 10,000 newest runs sorted by date, materialised
// as records, once from the indexed BacktestRun table and once from a table of
// the same records without the index (a full scan and sort).
//
// Every run checks what it produced (the number of records migrated, the
// number fetched and that they come newest first), so a fast but wrong run fails.
#include "Corvak/Persistence/BacktestRun.h"
#include "Corvak/Persistence/CorvakSchema.h"

#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Entity.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>

namespace {

namespace fs = std::filesystem;
using Corvak::BacktestRun;

// Every store is filled with this many runs, and the migration and the copy are both checked
// against it. It must not be smaller than newestCount, or the fetch check on the number of records
// fails.
constexpr std::int64_t runCount = 100'000;
constexpr std::int64_t newestCount = 10'000;

// The same record without the index on runDate.
struct UnindexedRun {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string symbol;
    Clock::Instant runDate;
    std::string versionLabel;
    std::string notes;
    ObjectStore::Bytes mriConfigData;
    ObjectStore::Bytes backtestConfigData;
    double totalReturn = 0;
    double annualizedReturn = 0;
    double sharpeRatio = 0;
    double maxDrawdown = 0;
    double winRate = 0;
    std::int64_t totalTrades = 0;
    double profitFactor = 0;
    double finalEquity = 0;
    std::optional<ObjectStore::Bytes> resultsData;

    // Built once, on the first call, and shared from then on. Each member of the struct is
    // registered here by name and member pointer, so a member added above needs its own line here.
    // No index is declared, which is the one thing this table is meant to lack.
    static const ObjectStore::EntityDescription& storeEntity() {
        static const auto entity = ObjectStore::Entity<UnindexedRun>("UnindexedRun")
                                       .field("id", &UnindexedRun::id)
                                       .field("symbol", &UnindexedRun::symbol)
                                       .field("runDate", &UnindexedRun::runDate)
                                       .field("versionLabel", &UnindexedRun::versionLabel)
                                       .field("notes", &UnindexedRun::notes)
                                       .field("mriConfigData", &UnindexedRun::mriConfigData)
                                       .field("backtestConfigData", &UnindexedRun::backtestConfigData)
                                       .field("totalReturn", &UnindexedRun::totalReturn)
                                       .field("annualizedReturn", &UnindexedRun::annualizedReturn)
                                       .field("sharpeRatio", &UnindexedRun::sharpeRatio)
                                       .field("maxDrawdown", &UnindexedRun::maxDrawdown)
                                       .field("winRate", &UnindexedRun::winRate)
                                       .field("totalTrades", &UnindexedRun::totalTrades)
                                       .field("profitFactor", &UnindexedRun::profitFactor)
                                       .field("finalEquity", &UnindexedRun::finalEquity)
                                       .field("resultsData", &UnindexedRun::resultsData);
        return entity;
    }
};

// The stores differ only in their path; the configuration name is the same for all of them.
ObjectStore::Configuration configurationAt(const fs::path& path) {
    ObjectStore::Configuration configuration;
    configuration.name = "CorvakData";
    configuration.url = path;
    return configuration;
}

// Works for any record type with these members, which is how the indexed and the unindexed table
// get the same runs. The values depend on the order of the draws: adding, removing or moving a
// call to random() changes everything drawn after it. The id does not come from this generator, so
// it differs between stores. The backtest config, the annualised return and the results keep their
// defaults.
template <typename Run>
Run makeRun(std::mt19937_64& random, std::int64_t index) {
    Run run;
    run.symbol = index % 3 == 0 ? "SPY" : "QQQ";
    // The start is 1,700,000,000 seconds after the epoch, in November 2023, and the offset stays
    // below 100,000,000 seconds, a little over three years. The dates fall in random order over
    // the insertions, so reading rows in insertion order does not give them by date.
    run.runDate = Clock::fromEpochMicroseconds(1'700'000'000'000'000 +
                                               static_cast<std::int64_t>(random() % 100'000'000'000'000ULL));
    run.versionLabel = "Run " + std::to_string(index);
    run.notes = index % 10 == 0 ? "tuned entry zone" : "";
    run.mriConfigData = ObjectStore::Bytes(std::string(R"({"period":14,"upper":70,"lower":30})"));
    // A draw of 1500 gives 0.15 - 0.1 = 0.05; the range runs from -0.1 to 0.0999. The figures of a
    // run are drawn independently, so the final equity does not follow from the total return.
    run.totalReturn = static_cast<double>(random() % 2000) / 10000.0 - 0.1;
    run.sharpeRatio = static_cast<double>(random() % 300) / 100.0;
    run.maxDrawdown = static_cast<double>(random() % 300) / 1000.0;
    run.winRate = static_cast<double>(random() % 100) / 100.0;
    run.totalTrades = static_cast<std::int64_t>(random() % 200);
    run.profitFactor = static_cast<double>(random() % 400) / 100.0;
    run.finalEquity = 100'000 + static_cast<double>(random() % 20'000);
    return run;
}

// Owns the temporary folder that holds every store file, including the working copy made for each
// iteration.
struct Stores {
    fs::path folder;
    fs::path version2;    // the 2.0.0 main store with the runs
    fs::path current;     // a main store at the current version with the runs
    fs::path unindexed;   // the runs without an index
    // The latest runDate in the current store. The unindexed store is checked against it too,
    // which holds because both are filled from the same seed.
    Clock::Instant newest;

    // The error_code overload keeps a failed removal from throwing out of the destructor; a folder
    // that cannot be removed is left behind.
    ~Stores() {
        std::error_code error;
        fs::remove_all(folder, error);
    }
};

// Creates the store at the given schema, inserts all runs in one context and saves them once at
// the end. A failure aborts the program, as no benchmark could give a meaningful time without its
// data. The newest date is handed back only if the caller passes a pointer.
template <typename Run>
void fill(const ObjectStore::Schema& schema, const fs::path& path, Clock::Instant* newest) {
    auto container = ObjectStore::Container::open(schema, configurationAt(path));
    if (!container) {
        std::fprintf(stderr, "%s\n", container.error().description.c_str());
        std::abort();
    }
    // Seeding anew in each call makes run number i carry the same date and figures in every store.
    std::mt19937_64 random(42);
    ObjectStore::Context context(*container);
    Clock::Instant latest{};
    for (std::int64_t i = 0; i < runCount; ++i) {
        auto run = context.insert(makeRun<Run>(random, i));
        latest = std::max(latest, run->runDate);
    }
    if (auto saved = context.save(); !saved) {
        std::fprintf(stderr, "%s\n", saved.error().description.c_str());
        std::abort();
    }
    if (newest) {
        *newest = latest;
    }
}

// The version the main store is opened at: the last schema of its plan.
const ObjectStore::Schema& currentSchema() {
    return Corvak::CorvakMigrationPlan::schemas().back();
}

// The first caller fills all three stores, before its own timing loop starts; later callers get
// the same ones. They live until the program exits, when the destructor removes the folder.
const Stores& stores() {
    static const Stores made = [] {
        Stores stores;
        // The random suffix keeps two runs of the program at the same time out of each other's
        // files.
        stores.folder = fs::temp_directory_path() / ("objectstore-bench-" + std::to_string(std::random_device()()));
        fs::create_directories(stores.folder);
        stores.version2 = stores.folder / "v2.store";
        stores.current = stores.folder / "current.store";
        stores.unindexed = stores.folder / "unindexed.store";
        // The same record type is written under the older schema here and under the newest one
        // below; only the second call needs to report the newest date.
        fill<BacktestRun>(Corvak::SchemaV2::schema(), stores.version2, nullptr);
        fill<BacktestRun>(currentSchema(), stores.current, &stores.newest);
        fill<UnindexedRun>(ObjectStore::Schema({1, 0, 0}, ObjectStore::entities<UnindexedRun>()), stores.unindexed,
                           nullptr);
        return stores;
    }();
    return made;
}

// Puts the untouched 2.0.0 file back under one working name, so that an iteration never meets a
// file that is already migrated or already holds the copied table. Only the main file is copied,
// so the runs must be in it and not in a write-ahead log beside it.
fs::path freshCopyOfVersion2(const Stores& stores) {
    const fs::path copy = stores.folder / "work.store";
    // The old files go first because copy_file refuses an existing target, and because a log left
    // from the previous iteration would not belong to the new file. A file that does not exist is
    // no error here.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        fs::remove(fs::path(copy.string() + suffix), error);
    }
    fs::copy_file(stores.version2, copy);
    return copy;
}

void MigrateVersion2ToCurrent(benchmark::State& state) {
    const Stores& data = stores();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path path = freshCopyOfVersion2(data);
        state.ResumeTiming();
        // Opening with the plan is what runs the migration, so this one call is the work being
        // measured.
        auto container =
            ObjectStore::Container::open(currentSchema(), configurationAt(path), Corvak::CorvakMigrationPlan::plan());
        state.PauseTiming();
        if (!container) {
            state.SkipWithError(container.error().description.c_str());
            // SkipWithError does not leave the loop by itself; without the break the code below
            // would use a container that failed to open.
            break;
        }
        ObjectStore::Context context(*container);
        if (*context.count<BacktestRun>() != runCount) {
            state.SkipWithError("the migrated store lost runs");
            break;
        }
        // The next iteration begins by pausing, which needs a running timer. The context and the
        // container are destroyed after this line, so their release falls within the timed part.
        state.ResumeTiming();
    }
    state.counters["runs"] = static_cast<double>(runCount);
}

void PlainSqliteCopyOfTheRuns(benchmark::State& state) {
    const Stores& data = stores();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path path = freshCopyOfVersion2(data);
        state.ResumeTiming();
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        // With a write-ahead log and full synchronisation the commit waits for the log to reach
        // the disk, so the baseline pays for durability too.
        sqlite3_exec(database, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        // One transaction holds the whole copy. sqlite3_exec stops at the first statement that
        // fails, so code is SQLITE_OK only if the commit went through as well.
        const int code = sqlite3_exec(database,
                                      "BEGIN IMMEDIATE; CREATE TABLE copy AS SELECT * FROM BacktestRun; COMMIT;",
                                      nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(database, "SELECT count(*) FROM copy", -1, &count, nullptr);
        // The order matters: the count is stepped only after the copy succeeded, since without the
        // table there is no statement to step.
        const bool copied = code == SQLITE_OK && sqlite3_step(count) == SQLITE_ROW && sqlite3_column_int64(count, 0) == runCount;
        // The statement has to be finalised before the close, because sqlite3_close refuses a
        // connection with open statements. Both happen before the check, so a failed iteration
        // releases the file as well.
        sqlite3_finalize(count);
        sqlite3_close(database);
        if (!copied) {
            state.SkipWithError("the copy does not hold every run");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["runs"] = static_cast<double>(runCount);
}

// Shared by both fetch benchmarks, so that they differ only in the record type, the file and the
// schema. The container is opened once, outside the timing.
template <typename Run>
void fetchNewest(benchmark::State& state, const fs::path& path, const ObjectStore::Schema& schema) {
    const Stores& data = stores();
    auto container = ObjectStore::Container::open(schema, configurationAt(path));
    if (!container) {
        state.SkipWithError(container.error().description.c_str());
        return;
    }
    const auto newest =
        ObjectStore::FetchDescriptor<Run>().sortedBy(&Run::runDate, ObjectStore::SortOrder::reverse).limit(newestCount);
    {
        // The query plan becomes the benchmark's label, which shows in the output whether the
        // index was used. Line breaks turn into semicolons to keep the label on one console line,
        // and a plan that cannot be had leaves it empty.
        ObjectStore::Context context(*container);
        std::string plan = context.queryPlan(newest).value_or("");
        std::replace(plan.begin(), plan.end(), '\n', ';');
        state.SetLabel(plan);
    }
    for (auto _ : state) {
        // Each iteration starts with a context that has not fetched anything yet.
        ObjectStore::Context context(*container);
        auto runs = context.fetch(newest);
        // The size is tested before the first element is read. The first date must equal the
        // newest one inserted, which catches a fetch that is in order but starts too late. Equal
        // dates pass the order test: 9, 7, 7, 3 is accepted, while 9, 3, 7 is not.
        if (!runs || static_cast<std::int64_t>(runs->size()) != newestCount || (*runs)[0]->runDate != data.newest ||
            !std::is_sorted(runs->begin(), runs->end(),
                            [](const auto& a, const auto& b) { return a->runDate > b->runDate; })) {
            state.SkipWithError("the fetch did not give the newest runs in order");
            break;
        }
        benchmark::DoNotOptimize(runs);
    }
    state.counters["runs"] = static_cast<double>(newestCount);
}

void FetchNewest10000Indexed(benchmark::State& state) {
    fetchNewest<BacktestRun>(state, stores().current, currentSchema());
}

void FetchNewest10000UnindexedScan(benchmark::State& state) {
    // The schema has to match the one this store was filled with, version 1.0.0 with the single
    // entity.
    fetchNewest<UnindexedRun>(state, stores().unindexed,
                              ObjectStore::Schema({1, 0, 0}, ObjectStore::entities<UnindexedRun>()));
}

// The function name becomes the benchmark's name, under which main looks up its time, so renaming
// one means changing main too. The unit matters as well: the reporter keeps times in it and main
// prints them as ms.
BENCHMARK(MigrateVersion2ToCurrent)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSqliteCopyOfTheRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(FetchNewest10000Indexed)->Unit(benchmark::kMillisecond);
BENCHMARK(FetchNewest10000UnindexedScan)->Unit(benchmark::kMillisecond);

// Keeps the real time per iteration of each benchmark, to print the comparisons.
class ComparingReporter : public benchmark::ConsoleReporter {
public:
    // Records what main needs and then passes the runs on, so the usual console table still
    // appears. Failed runs get no time, which makes main leave out their comparison.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.iterations > 0) {
                // If a benchmark is repeated under the same name, the last repetition's time
                // replaces the earlier ones.
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
            failed = failed || run.error_occurred;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    // Stays true once any run has failed, and turns into exit code 1.
    bool failed = false;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    int status = reporter.failed ? 1 : 0;
    // Prints one comparison and, for a limit above 0, judges it. With times of 900 and 400 ms the
    // value is 2.25 and a limit of 3 is kept; 1300 against 400 ms gives 3.25 and sets the exit
    // code to 1. A limit of 0 only prints.
    const auto ratio = [&](const char* measured, const char* baseline, double limit, const char* what) {
        const auto a = reporter.times.find(measured);
        const auto b = reporter.times.find(baseline);
        // A benchmark that was filtered out on the command line or failed has no time, and its
        // comparison is dropped without changing the status. The test on the baseline also
        // prevents a division by zero.
        if (a == reporter.times.end() || b == reporter.times.end() || b->second <= 0) {
            return;
        }
        const double value = a->second / b->second;
        // The 3 in the text is fixed and does not come from the limit argument, so the two have to
        // be changed together.
        std::printf("%s: %.2f ms against %.2f ms, %.2f times%s\n", what, a->second, b->second, value,
                    limit > 0 ? (value <= limit ? " (limit 3, kept)" : " (limit 3, EXCEEDED)") : "");
        if (limit > 0 && value > limit) {
            status = 1;
        }
    };
    const std::string migration = "Migrating 2.0.0 to " + currentSchema().version().toString() + " / plain SQLite copy";
    ratio("MigrateVersion2ToCurrent", "PlainSqliteCopyOfTheRuns", 3.0, migration.c_str());
    // Here a value below 1 means that the indexed fetch was the faster one; no limit applies.
    ratio("FetchNewest10000Indexed", "FetchNewest10000UnindexedScan", 0, "Newest 10,000 indexed / unindexed scan");
    return status;
}
