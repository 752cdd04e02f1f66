// The Account section's hot paths, each beside its comparison from the same run:
//
// - Loading the cached transactions of an account (decode the blob by the
//   cache date rule, drop repeats, sort newest first) at 10,000 and 50,000
//   rows, on a worker thread as the screen needs it, beside the 200 ms the
//   transactions tab may take to fill.
// - Recording 10,000 order summaries at a later sync into a saved history that
//   already holds 50,000 of the account (half of them the same orders again,
//   half new), beside a bare SQLite loop that upserts the same rows into a
//   table of the same columns with one prepared statement (target: at most
//   twice its time).
// - One keystroke in the orders workspace search at 10,000 orders
//   (AccountHistoryBenchmarkSearch.cpp), beside the 50 ms a keystroke may take
//   and the 16 ms of one frame.
//
// This file holds the stores' benchmarks and prints every comparison; the
// search's benchmarks and the shared rows are files of their own, so that no
// one file compiles the stores, the widgets and the rows' JSON all at once.
// Every run checks what it produced (rows loaded, rows stored, rows shown),
// so a fast but wrong run fails.
#include "AccountHistoryBenchmarkSupport.h"
#include "support/ComparisonReporter.h"

#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/AccountHistory/AccountHistoryCacheStore.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"
#include "Corvak/AccountHistory/SyncedSchwabOrderSummaryRecord.h"

#include "platform/Coding/Coding.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

namespace Schemas = SchwabTraderAPI::Components::Schemas;
using AccountHistoryBench::makeOrders;
using AccountHistoryBench::now;

void LoadCachedTransactions(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    Corvak::AccountHistoryStore stores(folder.path());
    {
        ObjectStore::Context context(stores.cacheContainer().container);
        auto record = Corvak::AccountHistoryCacheStore::saveRecord("H", "***5678", context);
        // Every row twice, as two overlapping backfill windows would leave it.
        auto blob = AccountHistoryBench::transactionsBlob(count);
        record.edit().transactionsData = ObjectStore::Bytes(blob);
        record.edit().transactionsFetchedAt = now;
        if (!context.save()) {
            state.SkipWithError("could not write the cache");
            return;
        }
    }
    std::size_t loaded = 0;
    for (auto _ : state) {
        // Off the UI thread: a worker with its own context on the shared container.
        auto future = QtConcurrent::run([&stores] {
            ObjectStore::Context context(stores.cacheContainer().container);
            return Corvak::AccountHistoryCacheStore::loadTransactions({"H"}, context, now);
        });
        const auto result = future.result();
        loaded = result ? result->items.size() : 0;
    }
    if (loaded != static_cast<std::size_t>(count)) {
        state.SkipWithError("the load did not return every transaction");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(LoadCachedTransactions)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int storedOrders = 50'000;
constexpr int upsertedOrders = 10'000;
// When the upserted batch is recorded: a sync after the one that filled the history.
constexpr Clock::Instant nextSync = now + std::chrono::hours(1);

void ProjectionOrderUpserts(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        Corvak::AccountHistoryStore stores(folder.path());
        Corvak::AccountDataScope scope(stores);
        Corvak::AccountHistorySyncProjectionStore projection(stores, scope);
        const auto existing = makeOrders(0, storedOrders);
        if (!projection.recordOrders(existing, "H", "***5678", now)) {
            state.SkipWithError("could not fill the store");
            return;
        }
        // Half of them recorded again, half new, at the next sync.
        const auto batch = makeOrders(storedOrders - upsertedOrders / 2, upsertedOrders);
        state.ResumeTiming();
        const auto recorded = projection.recordOrders(batch, "H", "***5678", nextSync);
        state.PauseTiming();
        ObjectStore::Context context(stores.syncContainer().container);
        using Order = Corvak::SyncedSchwabOrderSummaryRecord;
        if (!recorded || *context.count<Order>() != storedOrders + upsertedOrders / 2 ||
            *context.count<Order>(ObjectStore::key(&Order::updatedAt) == nextSync) != upsertedOrders) {
            state.SkipWithError("the store does not hold every order once, stamped by its last sync");
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * upsertedOrders);
}
BENCHMARK(ProjectionOrderUpserts)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same rows upserted with one prepared statement in one transaction.
void BareSqliteOrderUpserts(benchmark::State& state) {
    const char* schema =
        "CREATE TABLE orders (id INTEGER PRIMARY KEY, owner TEXT, accountHash TEXT, recordKey TEXT, masked TEXT, "
        "orderIdentifier TEXT, orderType TEXT, status TEXT, session TEXT, duration TEXT, destination TEXT, "
        "primarySymbol TEXT, primaryDescription TEXT, primaryInstruction TEXT, primaryPositionEffect TEXT, "
        "quantity REAL, filledQuantity REAL, remainingQuantity REAL, limitPrice REAL, enteredAt INTEGER, "
        "closedAt INTEGER, tag TEXT, updatedAt INTEGER, UNIQUE (owner, accountHash, recordKey));";
    const char* upsert =
        "INSERT INTO orders (owner, accountHash, recordKey, masked, orderIdentifier, orderType, status, session, "
        "duration, destination, primarySymbol, primaryDescription, primaryInstruction, primaryPositionEffect, "
        "quantity, filledQuantity, remainingQuantity, limitPrice, enteredAt, closedAt, tag, updatedAt) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) ON CONFLICT (owner, accountHash, recordKey) DO UPDATE SET "
        "masked=excluded.masked, orderType=excluded.orderType, status=excluded.status, quantity=excluded.quantity, "
        "limitPrice=excluded.limitPrice, enteredAt=excluded.enteredAt, updatedAt=excluded.updatedAt;";
    const auto write = [&](sqlite3* db, const std::vector<Schemas::Order>& orders, Clock::Instant at) {
        sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, upsert, -1, &statement, nullptr);
        for (const auto& order : orders) {
            const auto key = Corvak::AccountHistorySyncProjectionStore::orderRecordKey(order, "H");
            const auto& leg = order->orderLegCollection->front();
            const std::string texts[] = {"owner", "H", key, "***5678", std::to_string(*order->orderId), "LIMIT",
                                         std::string(Coding::toString(*order->status)), "NORMAL", "DAY", "",
                                         *leg.instrument->symbol(), "", std::string(Coding::toString(*leg.instruction)), ""};
            for (int i = 0; i < 14; ++i) {
                sqlite3_bind_text(statement, i + 1, texts[i].c_str(), -1, SQLITE_TRANSIENT);
            }
            sqlite3_bind_double(statement, 15, *order->quantity);
            sqlite3_bind_double(statement, 16, 0);
            sqlite3_bind_double(statement, 17, 0);
            sqlite3_bind_double(statement, 18, *order->price);
            sqlite3_bind_int64(statement, 19, Clock::toEpochMicroseconds(*order->enteredTime));
            sqlite3_bind_null(statement, 20);
            sqlite3_bind_text(statement, 21, "", -1, SQLITE_STATIC);
            sqlite3_bind_int64(statement, 22, Clock::toEpochMicroseconds(at));
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        return sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        sqlite3* db = nullptr;
        sqlite3_open(folder.filePath("bare.sqlite").toUtf8().constData(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
        sqlite3_exec(db, schema, nullptr, nullptr, nullptr);
        const auto existing = makeOrders(0, storedOrders);
        write(db, existing, now);
        const auto batch = makeOrders(storedOrders - upsertedOrders / 2, upsertedOrders);
        state.ResumeTiming();
        const bool written = write(db, batch, nextSync);
        state.PauseTiming();
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM orders;", -1, &count, nullptr);
        sqlite3_step(count);
        const auto rows = sqlite3_column_int64(count, 0);
        sqlite3_finalize(count);
        sqlite3_stmt* stamped = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM orders WHERE updatedAt = ?;", -1, &stamped, nullptr);
        sqlite3_bind_int64(stamped, 1, Clock::toEpochMicroseconds(nextSync));
        sqlite3_step(stamped);
        const auto restamped = sqlite3_column_int64(stamped, 0);
        sqlite3_finalize(stamped);
        sqlite3_close(db);
        if (!written || rows != storedOrders + upsertedOrders / 2 || restamped != upsertedOrders) {
            state.SkipWithError("the table does not hold every order once, stamped by its last sync");
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * upsertedOrders);
}
BENCHMARK(BareSqliteOrderUpserts)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto print = [&](const char* label, const std::string& name, double targetSeconds) {
        if (const auto seconds = reporter.seconds(name)) {
            std::printf("%-48s %12s   target %s: %s\n", label, BenchSupport::ComparisonReporter::durationText(*seconds).c_str(),
                        BenchSupport::ComparisonReporter::durationText(targetSeconds).c_str(),
                        *seconds <= targetSeconds ? "met" : "NOT MET");
        }
    };
    std::printf("\n");
    print("cached transactions, 10,000 (worker thread)", "LoadCachedTransactions/10000/real_time", 0.2);
    print("cached transactions, 50,000 (worker thread)", "LoadCachedTransactions/50000/real_time", 0.2);
    print("orders search keystroke, 10,000 rows", "OrdersWorkspaceKeystroke/iterations:36/real_time", 0.05);
    if (const auto seconds = reporter.seconds("OrdersWorkspaceKeystroke/iterations:36/real_time")) {
        std::printf("%-48s %12s   one frame %s: %s\n", "", BenchSupport::ComparisonReporter::durationText(*seconds).c_str(),
                    BenchSupport::ComparisonReporter::durationText(1.0 / 60).c_str(), *seconds <= 1.0 / 60 ? "met" : "NOT MET");
    }
    if (const auto word = reporter.seconds("OrdersWorkspaceFirstWord/iterations:4/real_time")) {
        const double seconds = *word / AccountHistoryBench::firstWordKeystrokes;
        std::printf("%-48s %12s   target %s: %s; one frame: %s\n", "  the same, first word typed after new rows",
                    BenchSupport::ComparisonReporter::durationText(seconds).c_str(),
                    BenchSupport::ComparisonReporter::durationText(0.05).c_str(), seconds <= 0.05 ? "met" : "NOT MET",
                    seconds <= 1.0 / 60 ? "met" : "NOT MET");
    }
    // The store's upserts may take at most twice the bare loop's time.
    constexpr double upsertTargetRatio = 2;
    const auto store = reporter.seconds("ProjectionOrderUpserts/iterations:3/real_time");
    const auto bare = reporter.seconds("BareSqliteOrderUpserts/iterations:3/real_time");
    if (store && bare) {
        const double ratio = *store / *bare;
        std::printf("\n%-48s %12s   bare SQLite loop %s: %.2fx (target at most %.0fx: %s)\n",
                    "10,000 order upserts into 50,000", BenchSupport::ComparisonReporter::durationText(*store).c_str(),
                    BenchSupport::ComparisonReporter::durationText(*bare).c_str(), ratio, upsertTargetRatio,
                    ratio <= upsertTargetRatio ? "met" : "NOT MET");
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
