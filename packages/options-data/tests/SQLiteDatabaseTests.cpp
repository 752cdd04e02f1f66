#include "TestSupport.h"

#include "options-data/SQLiteDatabase.h"
#include "options-data/SQLiteStatement.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace OptionsDataKit;
using OptionsDataTesting::TemporaryFolder;

namespace {

std::shared_ptr<SQLiteDatabase> openOrFail(const std::filesystem::path& path) {
    auto database = SQLiteDatabase::open(path);
    EXPECT_TRUE(database.has_value()) << (database ? "" : database.error().description());
    return database ? *database : nullptr;
}

} // namespace

TEST(SQLiteDatabase, OpeningInAMissingFolderCreatesItAndAWriteAheadLoggedFile) {
    TemporaryFolder folder;
    const auto path = folder / "nested/deeper/capture.sqlite";
    auto database = openOrFail(path);
    ASSERT_TRUE(database);
    EXPECT_TRUE(std::filesystem::exists(path));

    auto mode = database->withConnection([](sqlite3* db) {
        SQLiteStatement statement(db, "PRAGMA journal_mode;", "journal statement is nil");
        EXPECT_TRUE(statement.nextRow());
        return statement.text(0);
    });
    ASSERT_TRUE(mode);
    EXPECT_EQ(*mode, "wal");
    ASSERT_TRUE(database->execute("CREATE TABLE t (x INTEGER);"));
    EXPECT_TRUE(std::filesystem::exists(path.string() + "-wal"));
    EXPECT_TRUE(std::filesystem::exists(path.string() + "-shm"));
}

TEST(SQLiteDatabase, ErrorsDescribeThemselvesWithTheirFixedPrefix) {
    const std::vector<std::pair<SQLiteDatabaseError, std::string>> cases = {
        {SQLiteDatabaseError::openFailed("m"), "SQLite open failed: m"},
        {SQLiteDatabaseError::executeFailed("m"), "SQLite execute failed: m"},
        {SQLiteDatabaseError::prepareFailed("m"), "SQLite prepare failed: m"},
        {SQLiteDatabaseError::stepFailed("m"), "SQLite step failed: m"},
        {SQLiteDatabaseError::bindFailed("m"), "SQLite bind failed: m"},
        {SQLiteDatabaseError::queryFailed("m"), "SQLite query failed: m"},
    };
    for (const auto& [error, description] : cases) {
        EXPECT_EQ(error.description(), description);
    }
}

TEST(SQLiteDatabase, EveryOperationAfterCloseFailsWithDatabaseNotOpen) {
    TemporaryFolder folder;
    auto database = openOrFail(folder / "db.sqlite");
    ASSERT_TRUE(database);
    database->close();
    database->close(); // a second close does nothing

    const auto executed = database->execute("SELECT 1;");
    ASSERT_FALSE(executed);
    EXPECT_EQ(executed.error().description(), "SQLite execute failed: Database not open");
    EXPECT_EQ(database->userVersion().error(), SQLiteDatabaseError::notOpen());
    EXPECT_EQ(database->setUserVersion(1).error(), SQLiteDatabaseError::notOpen());
    EXPECT_EQ(database->withConnection([](sqlite3*) { return 1; }).error(), SQLiteDatabaseError::notOpen());
    EXPECT_EQ(database->transaction([](sqlite3*) { return 1; }).error(), SQLiteDatabaseError::notOpen());
}

TEST(SQLiteDatabase, UserVersionStartsAtZeroAndKeepsWhatIsSet) {
    TemporaryFolder folder;
    auto database = openOrFail(folder / "db.sqlite");
    ASSERT_TRUE(database);
    EXPECT_EQ(database->userVersion().value(), 0);
    ASSERT_TRUE(database->setUserVersion(1));
    EXPECT_EQ(database->userVersion().value(), 1);
}

TEST(SQLiteDatabase, ExecuteRunsEveryStatementOfTheText) {
    TemporaryFolder folder;
    auto database = openOrFail(folder / "db.sqlite");
    ASSERT_TRUE(database);
    ASSERT_TRUE(database->execute("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1); INSERT INTO t VALUES (2);"));
    EXPECT_EQ(OptionsDataTesting::queryCount(*database, "SELECT COUNT(*) FROM t;"), 2);

    const auto failed = database->execute("INSERT INTO missing VALUES (1);");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().description(), "SQLite execute failed: no such table: missing");
}

TEST(SQLiteDatabase, ATransactionWhoseCallbackFailsLeavesNoTraceAndReturnsTheCallbacksError) {
    TemporaryFolder folder;
    auto database = openOrFail(folder / "db.sqlite");
    ASSERT_TRUE(database);
    ASSERT_TRUE(database->execute("CREATE TABLE t (x INTEGER);"));

    const auto result = database->transaction([](sqlite3* db) -> int {
        SQLiteDatabase::exec(db, "INSERT INTO t VALUES (1);");
        throw SQLiteDatabaseError::stepFailed("the callback's own failure");
    });
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), SQLiteDatabaseError::stepFailed("the callback's own failure"));
    EXPECT_EQ(OptionsDataTesting::queryCount(*database, "SELECT COUNT(*) FROM t;"), 0);

    const auto committed = database->transaction([](sqlite3* db) {
        SQLiteDatabase::exec(db, "INSERT INTO t VALUES (2);");
        return 7;
    });
    EXPECT_EQ(committed.value(), 7);
    EXPECT_EQ(OptionsDataTesting::queryCount(*database, "SELECT COUNT(*) FROM t;"), 1);
}

TEST(SQLiteDatabase, ACommitThatFailsRollsBackAndReportsTheCommitsMessage) {
    TemporaryFolder folder;
    auto database = openOrFail(folder / "db.sqlite");
    ASSERT_TRUE(database);
    // A deferred foreign key is checked at COMMIT: the commit fails.
    ASSERT_TRUE(database->execute("PRAGMA foreign_keys = ON;"
                                  "CREATE TABLE parent (id INTEGER PRIMARY KEY);"
                                  "CREATE TABLE child (parent_id INTEGER REFERENCES parent(id) "
                                  "DEFERRABLE INITIALLY DEFERRED);"));
    const auto result =
        database->transaction([](sqlite3* db) { SQLiteDatabase::exec(db, "INSERT INTO child VALUES (42);"); });
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().description(), "SQLite execute failed: FOREIGN KEY constraint failed");
    EXPECT_EQ(OptionsDataTesting::queryCount(*database, "SELECT COUNT(*) FROM child;"), 0);
    // No transaction was left open.
    EXPECT_TRUE(database->transaction([](sqlite3* db) { SQLiteDatabase::exec(db, "INSERT INTO parent VALUES (1);"); }));
}

TEST(SQLiteDatabase, BindingAbsentValuesStoresNullAndOversizedIntegersAreRefused) {
    TemporaryFolder folder;
    auto database = openOrFail(folder / "db.sqlite");
    ASSERT_TRUE(database);
    ASSERT_TRUE(database->execute("CREATE TABLE t (a TEXT, b INTEGER, c REAL, d BLOB, e INTEGER);"));
    ASSERT_TRUE(database->withConnection([](sqlite3* db) {
        SQLiteStatement statement(db, "INSERT INTO t VALUES (?, ?, ?, ?, ?);", "insert statement is nil");
        statement.bindText(1, std::nullopt);
        statement.bindInt(2, std::nullopt);
        statement.bindDouble(3, std::nullopt);
        statement.bindBlob(4, std::nullopt);
        statement.bindOptionalInt64(5, std::nullopt);
        statement.run();
    }));
    EXPECT_EQ(OptionsDataTesting::queryCount(
                  *database, "SELECT COUNT(*) FROM t WHERE a IS NULL AND b IS NULL AND c IS NULL AND d IS NULL "
                             "AND e IS NULL;"),
              1);

    const auto oversized = database->withConnection([](sqlite3* db) {
        SQLiteStatement statement(db, "INSERT INTO t (b) VALUES (?);", "insert statement is nil");
        statement.bindInt(1, std::int64_t{1} << 31);
    });
    ASSERT_FALSE(oversized);
    EXPECT_EQ(oversized.error().description(), "SQLite bind failed: bind int at 1");
}

TEST(SQLiteDatabase, PreparingBadSqlOrNoStatementIsAPrepareFailure) {
    TemporaryFolder folder;
    auto database = openOrFail(folder / "db.sqlite");
    ASSERT_TRUE(database);
    const auto bad = database->withConnection([](sqlite3* db) { SQLiteStatement(db, "SELEKT 1;", "x statement is nil"); });
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().kind, SQLiteDatabaseError::Kind::prepareFailed);
    EXPECT_NE(bad.error().message.find("syntax error"), std::string::npos);

    const auto nothing =
        database->withConnection([](sqlite3* db) { SQLiteStatement(db, "-- only a comment", "x statement is nil"); });
    ASSERT_FALSE(nothing);
    EXPECT_EQ(nothing.error().description(), "SQLite prepare failed: x statement is nil");
}

TEST(SQLiteDatabase, UsingTheConnectionFromInsideItsOwnCallbackIsRefusedInsteadOfWaitingForever) {
    TemporaryFolder folder;
    auto database = openOrFail(folder / "db.sqlite");
    ASSERT_TRUE(database);
    const auto outer = database->withConnection([&](sqlite3*) { return database->execute("SELECT 1;"); });
    ASSERT_TRUE(outer);
    ASSERT_FALSE(*outer);
    EXPECT_EQ(outer->error().kind, SQLiteDatabaseError::Kind::executeFailed);
    // The connection still works afterwards.
    EXPECT_TRUE(database->execute("SELECT 1;"));
}

TEST(SQLiteDatabase, AWriterWaitsForAnotherConnectionsWriteLockInsteadOfFailingBusy) {
    TemporaryFolder folder;
    auto first = openOrFail(folder / "db.sqlite");
    auto second = openOrFail(folder / "db.sqlite");
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->execute("CREATE TABLE t (x INTEGER);"));

    std::atomic<bool> locked{false};
    std::thread holder([&] {
        const auto held = first->transaction([&](sqlite3* db) {
            SQLiteDatabase::exec(db, "INSERT INTO t VALUES (1);");
            locked = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        });
        EXPECT_TRUE(held);
    });
    while (!locked) {
        std::this_thread::yield();
    }
    const auto written = second->transaction([](sqlite3* db) { SQLiteDatabase::exec(db, "INSERT INTO t VALUES (2);"); });
    holder.join();
    EXPECT_TRUE(written) << (written ? "" : written.error().description());
    EXPECT_EQ(OptionsDataTesting::queryCount(*second, "SELECT COUNT(*) FROM t;"), 2);
}
