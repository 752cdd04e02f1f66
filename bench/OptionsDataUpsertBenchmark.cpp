// Batched option-quote upserts through OptionsQuoteStore against the floor
// they stand on: a bare prepared INSERT OR REPLACE loop over the same rows in
// one transaction on the same schema. Each iteration writes 10,000 new quotes
// (the next ones of the stream), both runs the same number of iterations into
// a database of their own, so both tables grow alike. The store's rate must be
// at least 80% of the bare loop's; each run checks its table's row count.
#include "OptionsDataBenchSupport.h"

#include "options-data/OptionsDataMigrations.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/SQLiteStatement.h"

#include <benchmark/benchmark.h>

using namespace OptionsDataKit;
using OptionsDataBench::QuoteStream;

namespace {

// Both benchmarks take batches from QuoteStream at a running offset, write them into option_quotes
// and at the end compare the table's row count with that offset. One path hands each batch to the
// store's upsert, the other binds and steps a prepared statement itself. Batches are generated
// while the timer is paused, so the timings cover the writing alone. main runs both through a
// reporter that keeps their timings, then prints the two rates and their ratio; the ratio does not
// affect the exit code.
constexpr std::int64_t rowsPerBatch = 10'000;
// A fixed count keeps the library from choosing a different one for each side: both tables end at
// 40 x 10,000 = 400,000 rows, so index growth weighs on both alike.
constexpr std::int64_t iterations = 40;

// The folder is built at the first call and shared by both benchmarks, so each must pass
// freshDatabase a file name of its own.
OptionsDataBench::ScratchFolder& scratch() {
    static OptionsDataBench::ScratchFolder folder;
    return folder;
}

// Both sides open through the same migrations, which gives them the same schema. A failed open
// becomes a null pointer that callers must test before use.
std::shared_ptr<SQLiteDatabase> freshDatabase(const std::string& name) {
    auto database = OptionsDataMigrations::openCaptureDatabase(scratch().path() / name);
    return database ? *database : nullptr;
}

// A query that gives no value counts as -1, which no written total can equal, so an unreadable
// table is reported as an error too.
std::int64_t rowCount(SQLiteDatabase& database) {
    return database
        .withConnection([](sqlite3* db) { return SQLiteDatabase::queryInt(db, "SELECT COUNT(*) FROM option_quotes;"); })
        .value_or(-1);
}

void StoreBatchedUpsert(benchmark::State& state) {
    auto database = freshDatabase("store.sqlite");
    if (!database) {
        state.SkipWithError("could not open the database");
        return;
    }
    OptionsQuoteStore store(database);
    // Serves as the stream position and as the expected row count. That holds only while every
    // quote has a key of its own, since a repeated key would replace a row and leave the count
    // short.
    std::int64_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto batch = QuoteStream::quotes(next, rowsPerBatch);
        next += rowsPerBatch;
        state.ResumeTiming();
        if (!store.upsert(batch)) {
            state.SkipWithError("upsert failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * rowsPerBatch);
    if (rowCount(*database) != next) {
        state.SkipWithError("the table does not hold every row written");
    }
}

void BarePreparedInsertLoop(benchmark::State& state) {
    auto database = freshDatabase("bare.sqlite");
    if (!database) {
        state.SkipWithError("could not open the database");
        return;
    }
    std::int64_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto batch = QuoteStream::quotes(next, rowsPerBatch);
        for (auto& quote : batch) {
            // The bare loop writes the mark as it finds it, so the mark is derived here, outside
            // the timed part.
            quote = quote.withDerivedMark();
        }
        next += rowsPerBatch;
        state.ResumeTiming();
        const auto written = database->withConnection([&](sqlite3* db) {
            // One transaction lets 10,000 inserts share a single commit; without it each insert
            // would commit by itself. IMMEDIATE takes the write lock at the start instead of at
            // the first insert.
            sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db,
                               "INSERT OR REPLACE INTO option_quotes (symbol, expiry, right, strike, ts, bid, ask, "
                               "mark, last, volume, open_interest, iv, delta, gamma, theta, vega) VALUES "
                               "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                               -1, &statement, nullptr);
            for (const auto& quote : batch) {
                // Parameters count from 1 and follow the column list of the INSERT, so a change to
                // one needs the same change in the other. SQLITE_TRANSIENT makes SQLite copy the
                // text during the bind.
                sqlite3_bind_text(statement, 1, quote.key.symbol.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(statement, 2, static_cast<int>(quote.key.expiryYYYYMMDD));
                sqlite3_bind_text(statement, 3, quote.key.right == OptionRight::put ? "P" : "C", -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(statement, 4, static_cast<int>(quote.key.strikeX1000));
                sqlite3_bind_int64(statement, 5, quote.ts);
                // From here on the optional fields are read without a test, so the stream has to
                // supply quotes with all of them set.
                sqlite3_bind_double(statement, 6, *quote.bid);
                sqlite3_bind_double(statement, 7, *quote.ask);
                sqlite3_bind_double(statement, 8, *quote.mark);
                sqlite3_bind_double(statement, 9, *quote.last);
                sqlite3_bind_int64(statement, 10, *quote.volume);
                sqlite3_bind_int64(statement, 11, *quote.openInterest);
                sqlite3_bind_double(statement, 12, *quote.iv);
                sqlite3_bind_double(statement, 13, *quote.delta);
                sqlite3_bind_double(statement, 14, *quote.gamma);
                sqlite3_bind_double(statement, 15, *quote.theta);
                sqlite3_bind_double(statement, 16, *quote.vega);
                sqlite3_step(statement);
                // A stepped statement must be reset before it can be bound again. Old bindings
                // survive the reset, but the next row overwrites all sixteen.
                sqlite3_reset(statement);
            }
            sqlite3_finalize(statement);
            return sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
        });
        // Two tests: whether withConnection gave a result, and whether that result, the outcome of
        // the COMMIT, was true.
        if (!written || !*written) {
            state.SkipWithError("bare loop failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * rowsPerBatch);
    if (rowCount(*database) != next) {
        state.SkipWithError("the table does not hold every row written");
    }
}

BENCHMARK(BarePreparedInsertLoop)->Iterations(iterations)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreBatchedUpsert)->Iterations(iterations)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    OptionsDataBench::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto* store = reporter.find("StoreBatchedUpsert");
    const auto* bare = reporter.find("BarePreparedInsertLoop");
    // Either result can be absent, for example when a command-line filter leaves one benchmark
    // out; then no comparison is printed.
    if (store && bare) {
        // Rows per batch over seconds per batch: 0.02 s for 10,000 rows gives 500,000 rows/s.
        const double storeRate = rowsPerBatch / store->secondsPerIteration;
        const double bareRate = rowsPerBatch / bare->secondsPerIteration;
        std::printf("\nBatched upsert: %.0f rows/s; bare prepared loop: %.0f rows/s; ratio %.1f%% (target >= 80%%)\n",
                    storeRate, bareRate, 100.0 * storeRate / bareRate);
    }
    benchmark::Shutdown();
    return 0;
}
