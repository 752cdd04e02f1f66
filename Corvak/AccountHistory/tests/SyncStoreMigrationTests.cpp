// The saved history's schema versions: a new store has no index on the owner
// alone of order and transaction summaries; a store written at 1.0.0, which
// had those two, opens at 1.1.0 with every row as it was and only those
// indexes gone, and a later recording changes its rows in place.
#include "AccountHistoryTestSupport.h"

#include "Corvak/AccountHistory/SyncedSchwabAccountRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabOrderSummaryRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabTransactionSummaryRecord.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace AccountHistoryTesting;
using Json = Coding::Json;
namespace Schemas = SchwabTraderAPI::Components::Schemas;
using Order = Corvak::SyncedSchwabOrderSummaryRecord;
using Transaction = Corvak::SyncedSchwabTransactionSummaryRecord;

// Makes an older store by hand and lets the real opening code upgrade it. Rows are recorded at the
// current version, the stores are closed, and plain SQL adds the two indexes and sets the version
// back. Opening the stores again must then run the migration on that file. The fixture owns the
// stores, scope and projection and can drop and rebuild them between these steps. The SQL helper
// uses a connection of its own, so it sees the file and not the objects in memory.
const std::string owner = "0A1B2C3D-0000-4000-8000-000000000001";

// Runs SQL on a store file beside the object store; the first column of every row.
std::vector<std::string> sql(const QString& file, const std::string& statement) {
    sqlite3* database = nullptr;
    std::vector<std::string> rows;
    // Expectations are used because the fatal assertions of the test library cannot appear in a
    // function that returns a value.
    EXPECT_EQ(sqlite3_open(file.toUtf8().constData(), &database), SQLITE_OK);
    char* error = nullptr;
    // A lambda without captures converts to the C callback that SQLite wants, so the result vector
    // travels through the untyped pointer. A NULL column becomes an empty string, and returning 0
    // lets the query go on to the next row.
    const auto collect = [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
        return 0;
    };
    // One call runs every statement in the text, separated by semicolons, which lets the test
    // rewrite the file in a single step.
    EXPECT_EQ(sqlite3_exec(database, statement.c_str(), collect, &rows, &error), SQLITE_OK)
        << (error ? error : "") << " in " << statement;
    // SQLite allocates the message, so it must be released with SQLite's own function; a null
    // pointer is fine there.
    sqlite3_free(error);
    sqlite3_close(database);
    return rows;
}

// Compares whole names. A prefix match would be wrong here, because the owner index's name is also
// the start of the name of the composite index that must survive.
bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Fixture that can close and reopen the stores within one test and look into the file from outside
// in between.
class SyncStoreMigrationTest : public StoresTest {
protected:
    void SetUp() override { scope->activate(owner); }

    QString file() const { return folder.path() + "/CorvakAccountHistorySync.store"; }
    // Leaves out names beginning with "sqlite_", which SQLite gives to the indexes it creates
    // itself for unique and primary key constraints.
    std::vector<std::string> indexes() const {
        return sql(file(), "SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%'");
    }
    // Reads the schema version recorded in the file; a missing entry gives an empty string, which
    // then fails the comparison in the test.
    std::string version() const {
        const auto rows = sql(file(), "SELECT value FROM objectstore_metadata WHERE key = 'versionIdentifier'");
        return rows.empty() ? std::string() : rows.front();
    }
    // Closes the stores, so the file is what a later launch finds.
    void close() {
        // Released in the reverse order of construction, since the projection and the scope are
        // both built on the stores.
        projection.reset();
        scope.reset();
        stores.reset();
    }
    void openAgain() {
        // Opening the stores is the step that migrates the file. The scope is new as well, so the
        // owner has to be activated again before anything is recorded.
        stores = std::make_unique<Corvak::AccountHistoryStore>(folder.path());
        scope = std::make_unique<Corvak::AccountDataScope>(*stores);
        scope->activate(owner);
        projection = std::make_unique<Corvak::AccountHistorySyncProjectionStore>(*stores, *scope);
        ASSERT_FALSE(stores->openFailureMessage().has_value()) << stores->openFailureMessage()->toStdString();
    }

    // Sorted by record key, so lists taken before and after the migration can be compared index by
    // index. The records are copied out and stay valid after the stores are closed.
    std::vector<Order> orders() {
        auto context = syncContext();
        std::vector<Order> values;
        const auto rows = context.fetch(ObjectStore::FetchDescriptor<Order>().sortedBy(&Order::recordKey));
        EXPECT_TRUE(rows.has_value());
        for (const auto& row : rows.value_or(std::vector<ObjectStore::Ref<Order>>())) {
            values.push_back(*row);
        }
        return values;
    }
};

// Walks one file through recording, downgrade, migration and a second recording. Each stage
// compares with values captured in the stage before.
TEST_F(SyncStoreMigrationTest, AVersionOneStoreKeepsEveryRowAndLosesOnlyTheOwnerIndexes) {
    const std::vector<Schemas::Order> recorded{
        fromJson<Schemas::Order>(Json{{"orderId", 1}, {"status", "WORKING"}, {"price", 2.5}}),
        fromJson<Schemas::Order>(Json{{"orderId", 2}, {"status", "FILLED"}, {"quantity", 3}})};
    const auto first = iso("2025-03-07T16:00:00Z");
    {
        // The account row is inserted directly, without a full snapshot. The block ends the
        // context's life before the projection writes.
        auto context = syncContext();
        context.insert(Corvak::SyncedSchwabAccountRecord{.ownerUserID = owner, .accountHash = "H1"});
        ASSERT_TRUE(context.save().has_value());
    }
    ASSERT_TRUE(projection->recordOrders(recorded, "H1", "***5678", first).has_value());
    ASSERT_TRUE(projection->recordTransactions({fromJson<Schemas::Transaction>(Json{{"activityId", 9}, {"netAmount", -1.5}})},
                                               "H1", "***5678", first)
                    .has_value());
    const auto before = orders();
    ASSERT_EQ(before.size(), 2u);
    // The stores must be closed before the SQL below changes the schema and version, so that they
    // later read the altered file afresh.
    close();

    const std::string orderIndex = "SyncedSchwabOrderSummaryRecord_ownerUserID";
    const std::string transactionIndex = "SyncedSchwabTransactionSummaryRecord_ownerUserID";
    EXPECT_EQ(version(), "1.1.0");
    EXPECT_FALSE(has(indexes(), orderIndex)) << "a new store is made without them";
    EXPECT_FALSE(has(indexes(), transactionIndex));

    // The same file as 1.0.0 wrote it: the same tables, with the two indexes.
    sql(file(), "CREATE INDEX \"" + orderIndex + "\" ON \"SyncedSchwabOrderSummaryRecord\" (\"ownerUserID\");"
                "CREATE INDEX \"" + transactionIndex + "\" ON \"SyncedSchwabTransactionSummaryRecord\" (\"ownerUserID\");"
                "UPDATE objectstore_metadata SET value = '1.0.0' WHERE key = 'versionIdentifier';");
    // Guards the test itself: if the rewrite had no effect, the migration checks below would pass
    // without any migration having run.
    ASSERT_EQ(version(), "1.0.0");
    ASSERT_TRUE(has(indexes(), orderIndex));

    openAgain();
    EXPECT_EQ(version(), "1.1.0");
    const auto kept = indexes();
    EXPECT_FALSE(has(kept, orderIndex));
    EXPECT_FALSE(has(kept, transactionIndex));
    // The composite indexes and the owner indexes of other tables must remain, so a migration that
    // dropped every index on the owner would fail here.
    for (const char* index : {"SyncedSchwabOrderSummaryRecord_ownerUserID_accountHash_recordKey",
                              "SyncedSchwabTransactionSummaryRecord_ownerUserID_accountHash_recordKey",
                              "SyncedSchwabPositionRecord_ownerUserID", "SyncedSchwabAccountRecord_ownerUserID"}) {
        EXPECT_TRUE(has(kept, index)) << index;
    }
    const auto migrated = orders();
    ASSERT_EQ(migrated.size(), 2u);
    // The same ids show that the rows were kept and not copied into new ones, and the old update
    // time shows that the migration did not touch them.
    for (std::size_t i = 0; i < migrated.size(); ++i) {
        EXPECT_EQ(migrated[i].id, before[i].id);
        EXPECT_EQ(migrated[i].recordKey, before[i].recordKey);
        EXPECT_EQ(migrated[i].status, before[i].status);
        EXPECT_EQ(migrated[i].limitPrice, before[i].limitPrice);
        EXPECT_EQ(migrated[i].updatedAt, first);
    }
    EXPECT_EQ(count<Transaction>(stores->syncContainer().container), 1);

    // Recording the orders again changes their rows in place.
    const auto second = first + std::chrono::hours(1);
    // Order 1 changes status, order 3 is new and order 2 is left out, which covers update, insert
    // and no change in one recording.
    const std::vector<Schemas::Order> again{
        fromJson<Schemas::Order>(Json{{"orderId", 1}, {"status", "FILLED"}, {"price", 2.5}}),
        fromJson<Schemas::Order>(Json{{"orderId", 3}, {"status", "WORKING"}})};
    ASSERT_TRUE(projection->recordOrders(again, "H1", "***5678", second).has_value());
    const auto after = orders();
    // Two old rows and one new one; four would mean that order 1 had been inserted again after the
    // migration.
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].recordKey, "H1-order-1");
    // The same id and creation time with a new status and update time mean that the row was
    // changed in place, not deleted and written anew.
    EXPECT_EQ(after[0].id, before[0].id);
    EXPECT_EQ(after[0].createdAt, before[0].createdAt);
    EXPECT_EQ(after[0].status, "FILLED");
    EXPECT_EQ(after[0].updatedAt, second);
    // This is order 2, which was FILLED from the start; leaving an order out of a recording does
    // not remove it, unlike a position missing from a list.
    EXPECT_EQ(after[1].status, "FILLED");
    EXPECT_EQ(after[1].updatedAt, first) << "an order not recorded again is left as it was";
    EXPECT_EQ(after[2].recordKey, "H1-order-3");
    EXPECT_EQ(after[2].updatedAt, second);
}

} // namespace
