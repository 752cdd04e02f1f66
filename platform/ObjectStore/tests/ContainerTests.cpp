// Opening stores: new files, damaged files, files of something else, newer
// versions and synced configurations. A file that cannot be opened is left
// exactly as it was.
#include "TestRecords.h"

#include "platform/ObjectStore/Entity.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

using namespace ObjectStoreTest;
using ObjectStore::Container;
using ObjectStore::StoreError;

// Runs SQL on a file with SQLite directly, as another program would.
void runSql(const std::filesystem::path& path, const std::string& sql) {
    // Opening creates the file when it is missing, which lets a case start from an empty folder
    // and end with a database holding tables of its own.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    char* message = nullptr;
    const int code = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(code, SQLITE_OK) << (message ? message : "");
    // The message stays null on success and sqlite3_free accepts null. On failure SQLite allocated
    // it, so it is freed here, after the check above has printed it.
    sqlite3_free(message);
    // Closing the last connection to a WAL database folds the log into the file and removes it, so
    // a caller that reads the file's bytes next sees the change made here.
    sqlite3_close(database);
}

// Returns the first column of the first row as text. A statement that does not prepare or yields
// no row gives an empty string, so comparing with a non-empty expected value fails without ending
// the test.
std::string queryText(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    // The statement goes before the connection because sqlite3_close refuses while one is still
    // open. Finalizing null, as after a failed prepare, does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return result;
}

// Writes a sound store with a few records, closed again.
void writeStore(const std::filesystem::path& path, int items) {
    // The context is declared after the container and so ends first; both are gone on return. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    auto container = Container::open(itemSchema(), fileConfiguration(path));
    ASSERT_TRUE(container.has_value()) << container.error().description;
    ObjectStore::Context context(*container);
    for (int i = 0; i < items; ++i) {
        // The long names give the store its size: 200 items carry over 40,000 bytes of names
        // alone, spread over many pages, so cutting the file in half surely loses records.
        context.insert(Item{.name = std::string(200, 'x') + std::to_string(i), .rank = i});
    }
    ASSERT_TRUE(context.save().has_value());
}

TEST(ContainerTests, ANewStoreIsCreatedAtTheSchemaVersionInWalMode) {
    ScratchFolder folder;
    const auto path = folder.file("New.store");
    {
        // The container lives only in this inner block. The checks after it read the file once the
        // store is closed.
        auto container = Container::open(itemSchema({4, 0, 0}), fileConfiguration(path));
        ASSERT_TRUE(container.has_value()) << container.error().description;
        EXPECT_EQ(*container->mainContext().count<Item>(), 0);
        EXPECT_TRUE(std::filesystem::exists(folder.file("New.store-wal")));
    }
    // Both queries use a plain SQLite connection of their own. WAL mode is recorded in the
    // database file, so a new connection reports it; closing that connection removes its log
    // again, and the last check still holds.
    EXPECT_EQ(queryText(path, "SELECT value FROM objectstore_metadata WHERE key = 'versionIdentifier'"), "4.0.0");
    EXPECT_EQ(queryText(path, "PRAGMA journal_mode"), "wal");
    EXPECT_FALSE(std::filesystem::exists(folder.file("New.store-wal"))) << "closing folds the log into the file";
}

// Each case prepares one file, opens it with the same schema and expects its own error kind. The
// bytes read before and after the attempt must match, which rules out a repair, a migration or a
// new table written before the refusal.
TEST(ContainerTests, FilesThatCannotBeOpenedFailAndAreLeftUntouched) {
    struct Case {
        const char* description;
        std::function<void(const std::filesystem::path&)> prepare;
        StoreError::Kind kind;
    };
    const std::vector<Case> cases = {
        {"text that is not a database",
         [](const auto& path) { writeFile(path, std::string(4096, 'z')); }, StoreError::Kind::notADatabase},
        {"a file shorter than a database header",
         [](const auto& path) { writeFile(path, "SQLite format 3"); }, StoreError::Kind::notADatabase},
        {"a store cut to half its length",
         [](const auto& path) {
             writeStore(path, 200);
             const std::string bytes = readFile(path);
             // The first half keeps the SQLite header, which fills the first 100 bytes. The file
             // therefore still passes for a database and must be reported as corrupt, not as
             // notADatabase.
             writeFile(path, bytes.substr(0, bytes.size() / 2));
         },
         StoreError::Kind::corrupt},
        {"a database of another program",
         [](const auto& path) { runSql(path, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine');"); },
         StoreError::Kind::incompatible},
        {"a store written by a newer schema",
         [](const auto& path) {
             writeStore(path, 3);
             // Only the recorded version changes. The tables still match the schema, so nothing
             // but the version can be the reason for the refusal.
             runSql(path, "UPDATE objectstore_metadata SET value = '9.0.0' WHERE key = 'versionIdentifier'");
         },
         StoreError::Kind::unknownVersion},
        {"a store of the same version that lacks a field",
         [](const auto& path) {
             writeStore(path, 1);
             // The recorded version stays as it was, so the missing column shows only when the
             // table itself is compared with the schema.
             runSql(path, "ALTER TABLE Item DROP COLUMN note");
         },
         StoreError::Kind::incompatible},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        // A new folder for each case keeps the files of one from reaching the next, though all use
        // the same name.
        ScratchFolder folder;
        const auto path = folder.file("Damaged.store");
        testCase.prepare(path);
        // With a log still beside the file, part of the content would lie outside it and the bytes
        // read next would not stand for the whole store.
        ASSERT_FALSE(std::filesystem::exists(folder.file("Damaged.store-wal")));
        const std::string before = readFile(path);

        auto container = Container::open(itemSchema(), fileConfiguration(path));
        ASSERT_FALSE(container.has_value());
        EXPECT_EQ(container.error().kind, testCase.kind) << container.error().description;
        EXPECT_FALSE(container.error().description.empty());
        EXPECT_EQ(readFile(path), before) << "the file is left as it was";
    }
}

TEST(ContainerTests, AnEmptyFileIsANewStore) {
    ScratchFolder folder;
    // Zero bytes count as a database not yet written, as they do for SQLite itself. The 15 bytes
    // of "SQLite format 3" in the cases above are already too many and give notADatabase.
    writeFile(folder.file("Empty.store"), "");
    auto container = Container::open(itemSchema(), fileConfiguration(folder.file("Empty.store")));
    ASSERT_TRUE(container.has_value()) << container.error().description;
}

TEST(ContainerTests, StoreFilesAreTheOwnersAloneNewOrLeftByAnEarlierRun) {
    namespace fs = std::filesystem;
    const auto previousMask = ::umask(0); // the widest: privacy does not rest on the umask
    ScratchFolder folder;
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; };
    constexpr auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;

    const auto fresh = folder.file("CorvakData.store");
    {
        auto container = Container::open(itemSchema(), fileConfiguration(fresh));
        ASSERT_TRUE(container.has_value()) << container.error().description;
        ObjectStore::Context context(*container);
        context.insert(Item{.name = "a", .rank = 1});
        ASSERT_TRUE(context.save().has_value());
        // The log and the shared-memory file exist only while the store is open, so they are
        // checked inside this block. Both hold or describe stored content and need the same mode
        // as the main file.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            EXPECT_EQ(mode(fs::path(fresh.string() + suffix)), ownerOnly) << suffix;
        }
    }

    const auto earlier = folder.file("livesim.store");
    writeStore(earlier, 2);
    // The closed store is opened up to mode 0644, as a file readable by everyone. Opening it again
    // has to narrow that to 0600, not just set the mode on files it creates.
    fs::permissions(earlier, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    auto reopened = Container::open(itemSchema(), fileConfiguration(earlier));
    ASSERT_TRUE(reopened.has_value()) << reopened.error().description;
    EXPECT_EQ(mode(earlier), ownerOnly);
    EXPECT_EQ(*reopened->mainContext().count<Item>(), 2) << "nothing of the store was lost";
    ::umask(previousMask);
}

TEST(ContainerTests, AStoreInAMissingFolderCannotBeOpened) {
    ScratchFolder folder;
    // SQLite creates a missing file but not a missing folder, and opening a container does not
    // create one either.
    auto container = Container::open(itemSchema(), fileConfiguration(folder.file("missing/Store.store")));
    ASSERT_FALSE(container.has_value());
    EXPECT_EQ(container.error().kind, StoreError::Kind::cannotOpen) << container.error().description;
}

TEST(ContainerTests, CloudSyncedConfigurationsReportSyncUnavailableAndOpenLocallyWithout) {
    ScratchFolder folder;
    // The second argument names the configuration. The error must carry that name, so that a
    // reader can tell which of several stores was refused.
    auto configuration = fileConfiguration(folder.file("Synced.store"), "CorvakRobinhoodSync");
    configuration.cloudDatabase = ObjectStore::CloudDatabase::privateDatabase("iCloud.com.pelox.corvak");
    auto synced = Container::open(itemSchema(), configuration);
    ASSERT_FALSE(synced.has_value());
    EXPECT_EQ(synced.error().kind, StoreError::Kind::syncUnavailable);
    EXPECT_NE(synced.error().description.find("CorvakRobinhoodSync"), std::string::npos);
    // The refusal comes before the file is touched: no empty store is left behind.
    EXPECT_FALSE(std::filesystem::exists(folder.file("Synced.store")));

    configuration.cloudDatabase = ObjectStore::CloudDatabase::none();
    EXPECT_TRUE(Container::open(itemSchema(), configuration).has_value());
    // The container opened above was a temporary and is already closed, so this opens the store it
    // created. Automatic does not demand sync and opens locally like none.
    configuration.cloudDatabase = ObjectStore::CloudDatabase::automatic();
    EXPECT_TRUE(Container::open(itemSchema(), configuration).has_value());
}

TEST(ContainerTests, BadDeclarationsAreReportedWhenOpening) {
    struct Bad {
        std::string value;
    };
    // The schema takes the entity by address, and being static keeps that address valid for as
    // long as anything uses it. Declaring the field twice raises no error here; it is reported by
    // open.
    static const auto entity = ObjectStore::Entity<Bad>("Bad").field("value", &Bad::value).field("value", &Bad::value);
    const ObjectStore::Schema schema({1, 0, 0}, {&entity});
    // An in-memory store leaves no file that could cause the failure, so the declaration is the
    // only possible reason.
    auto container = Container::open(schema, memoryConfiguration());
    ASSERT_FALSE(container.has_value());
    EXPECT_EQ(container.error().kind, StoreError::Kind::invalidRequest);
    EXPECT_NE(container.error().description.find("twice"), std::string::npos);
}

} // namespace
