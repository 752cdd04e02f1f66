#include "TestSupport.h"

#include "options-data/OptionsDataMigrations.h"
#include "options-data/OptionsDataSchema.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/UnderlyingQuoteStore.h"
#include "options-data/SQLiteStatement.h"

#include <gtest/gtest.h>

#include <set>

using namespace OptionsDataKit;
using OptionsDataTesting::queryCount;
using OptionsDataTesting::TemporaryFolder;

namespace {

std::set<std::string> schemaNames(SQLiteDatabase& database, const std::string& type) {
    auto names = database.withConnection([&](sqlite3* db) {
        SQLiteStatement statement(db, "SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite_%';",
                                  "names statement is nil");
        statement.bindText(1, type);
        std::set<std::string> found;
        while (statement.nextRow()) {
            found.insert(statement.text(0));
        }
        return found;
    });
    EXPECT_TRUE(names);
    return names ? *names : std::set<std::string>{};
}

} // namespace

TEST(OptionsDataMigrations, ANewFileGetsTheFourTablesTheirIndexesAndTheCurrentVersion) {
    TemporaryFolder folder;
    auto database = SQLiteDatabase::open(folder / "marketdata.sqlite").value();
    ASSERT_TRUE(OptionsDataMigrations::migrate(*database));

    EXPECT_EQ(schemaNames(*database, "table"),
              (std::set<std::string>{"underlying_quotes", "option_quotes", "capture_sessions", "captured_contracts"}));
    EXPECT_EQ(schemaNames(*database, "index"),
              (std::set<std::string>{"idx_underlying_symbol_ts", "idx_opt_contract_ts", "idx_opt_symbol_exp_ts",
                                     "idx_opt_symbol_ts", "idx_opt_symbol_right_ts",
                                     "idx_opt_symbol_right_expiry_ts"}));
    EXPECT_EQ(database->userVersion().value(), 2);
}

TEST(OptionsDataMigrations, RunningTwiceChangesNothingTheSecondTime) {
    TemporaryFolder folder;
    auto database = SQLiteDatabase::open(folder / "marketdata.sqlite").value();
    ASSERT_TRUE(OptionsDataMigrations::migrate(*database));
    ASSERT_TRUE(database->execute("INSERT INTO underlying_quotes (symbol, ts, last) VALUES ('SPY', 1, 500.0);"));
    const auto schemaBefore = queryCount(*database, "PRAGMA schema_version;");

    ASSERT_TRUE(OptionsDataMigrations::migrate(*database));
    EXPECT_EQ(queryCount(*database, "PRAGMA schema_version;"), schemaBefore);
    EXPECT_EQ(queryCount(*database, "SELECT COUNT(*) FROM underlying_quotes;"), 1);
}

TEST(OptionsDataMigrations, AVersionZeroFileWithTablesAndRowsMigratesKeepingEveryRow) {
    TemporaryFolder folder;
    auto database = SQLiteDatabase::open(folder / "marketdata.sqlite").value();
    // A file an interrupted migration left behind: the tables, no version and
    // none of the lookup indexes.
    for (const auto statement : OptionsDataSchema::statements) {
        ASSERT_TRUE(database->execute(std::string(statement)));
    }
    ASSERT_TRUE(database->execute(
        "INSERT INTO option_quotes (symbol, expiry, right, strike, ts, bid) VALUES ('SPY', 20250321, 'C', 580000, 1, 1.0);"
        "INSERT INTO capture_sessions (id, started_ts) VALUES ('x', 1);"));
    ASSERT_EQ(database->userVersion().value(), 0);

    ASSERT_TRUE(OptionsDataMigrations::migrate(*database));
    EXPECT_EQ(database->userVersion().value(), 2);
    EXPECT_EQ(queryCount(*database, "SELECT COUNT(*) FROM option_quotes;"), 1);
    EXPECT_EQ(queryCount(*database, "SELECT COUNT(*) FROM capture_sessions;"), 1);
    EXPECT_TRUE(schemaNames(*database, "index").contains("idx_opt_symbol_right_ts"));
}

// A file an older build wrote opens with every row: its samples read as not
// known to be delayed, new samples keep whether they were.
TEST(OptionsDataMigrations, AVersionOneFileGainsTheDelayedColumnAndTheLookupIndexesKeepingItsRows) {
    TemporaryFolder folder;
    const auto path = folder / "marketdata.sqlite";
    {
        auto database = SQLiteDatabase::open(path).value();
        for (const auto statement : OptionsDataSchema::statements) {
            ASSERT_TRUE(database->execute(std::string(statement)));
        }
        ASSERT_TRUE(database->execute(
            "INSERT INTO option_quotes (symbol, expiry, right, strike, ts, bid) VALUES ('SPY', 20250321, 'C', 580000, 1, 1.0);"
            "INSERT INTO underlying_quotes (symbol, ts, last) VALUES ('SPY', 1, 500.0);"));
        ASSERT_TRUE(database->setUserVersion(1));
    }

    auto database = OptionsDataMigrations::openCaptureDatabase(path);
    ASSERT_TRUE(database);
    EXPECT_EQ((*database)->userVersion().value(), 2);
    EXPECT_TRUE(schemaNames(**database, "index").contains("idx_opt_symbol_right_expiry_ts"));

    OptionsQuoteStore options(*database);
    UnderlyingQuoteStore underlyings(*database);
    const OptionContractKey key{"SPY", 20250321, OptionRight::call, 580000};
    const auto old = options.latestQuote(key, 1);
    ASSERT_TRUE(old && *old);
    EXPECT_EQ((*old)->bid, 1.0);
    EXPECT_FALSE((*old)->delayed);
    const auto oldUnderlying = underlyings.latest("SPY", 1);
    ASSERT_TRUE(oldUnderlying && *oldUnderlying);
    EXPECT_FALSE((*oldUnderlying)->delayed);

    for (const bool delayed : {true, false}) {
        OptionQuote quote;
        quote.key = key;
        quote.ts = delayed ? 2 : 3;
        quote.bid = 1.1;
        quote.delayed = delayed;
        ASSERT_TRUE(options.upsert(quote));
        UnderlyingQuote underlying{"SPY", quote.ts, 501.0, {}, {}, {}, delayed};
        ASSERT_TRUE(underlyings.upsert(underlying));
        const auto read = options.latestQuote(key, quote.ts);
        ASSERT_TRUE(read && *read);
        EXPECT_EQ((*read)->delayed, delayed);
        const auto readUnderlying = underlyings.latest("SPY", quote.ts);
        ASSERT_TRUE(readUnderlying && *readUnderlying);
        EXPECT_EQ((*readUnderlying)->delayed, delayed);
    }
}

TEST(OptionsDataMigrations, AFileFromANewerSchemaIsRefusedAndLeftUnchanged) {
    TemporaryFolder folder;
    const auto path = folder / "marketdata.sqlite";
    {
        auto database = SQLiteDatabase::open(path).value();
        ASSERT_TRUE(database->execute("CREATE TABLE future (x INTEGER); PRAGMA user_version = 3;"));
    }
    const auto bytesBefore = OptionsDataTesting::readFile(path);

    auto database = SQLiteDatabase::open(path).value();
    const auto migrated = OptionsDataMigrations::migrate(*database);
    ASSERT_FALSE(migrated);
    EXPECT_EQ(migrated.error().kind, SQLiteDatabaseError::Kind::unsupportedSchemaVersion);
    EXPECT_NE(migrated.error().description().find("schema version 3"), std::string::npos);
    EXPECT_EQ(database->userVersion().value(), 3);
    EXPECT_TRUE(schemaNames(*database, "index").empty());
    database->close();
    EXPECT_EQ(OptionsDataTesting::readFile(path), bytesBefore);
}

TEST(OptionsDataMigrations, APlainInsertOfTheSameSymbolAndTimeFailsOnTheUniqueKey) {
    TemporaryFolder folder;
    auto database = OptionsDataTesting::openMigrated(folder / "marketdata.sqlite");
    ASSERT_TRUE(database);
    ASSERT_TRUE(database->execute("INSERT INTO underlying_quotes (symbol, ts) VALUES ('SPY', 1);"));
    EXPECT_FALSE(database->execute("INSERT INTO underlying_quotes (symbol, ts) VALUES ('SPY', 1);"));
}
