#include "TestSupport.h"

#include "options-data/OptionsDataMigrations.h"
#include "options-data/SQLiteStatement.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

extern char** environ;

using namespace OptionsDataKit;
using OptionsDataTesting::readFile;
using OptionsDataTesting::TemporaryFolder;

namespace {

// Runs `check` in a child process that cannot override file permissions (a
// root test run drops to the nobody user there), and reports its answer.
bool holdsWithoutPrivileges(const std::function<bool()>& check) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(3);
        }
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A database in a folder everyone may enter, as the unprivileged child needs.
std::filesystem::path sharedDatabase(const TemporaryFolder& folder) {
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    const auto path = folder / "data/marketdata.sqlite";
    auto database = OptionsDataTesting::openMigrated(path);
    EXPECT_TRUE(database);
    EXPECT_TRUE(database->execute("INSERT INTO underlying_quotes (symbol, ts, last) VALUES ('SPY', 1, 500.0);"));
    database->close();
    return path;
}

} // namespace

TEST(Reliability, AWriterKilledInsideABatchLeavesEveryCommittedBatchAndNoPartOfTheOpenOne) {
    TemporaryFolder folder;
    const auto path = folder / "marketdata.sqlite";
    constexpr int batches = 5;
    constexpr int batchSize = 200;

    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string program = OPTIONS_DATA_CRASH_WRITER;
    const std::string database = path.string();
    const std::string batchCount = std::to_string(batches);
    const std::string size = std::to_string(batchSize);
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(database.c_str()),
                         const_cast<char*>(batchCount.c_str()), const_cast<char*>(size.c_str()), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);

    // Wait for the child to report that it is inside the unfinished batch.
    std::string said;
    char buffer[256];
    while (said.find("inside\n") == std::string::npos) {
        const auto count = ::read(output[0], buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        said.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(output[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_NE(said.find("committed 4\ninside\n"), std::string::npos) << said;
    ASSERT_TRUE(WIFSIGNALED(status));

    auto reopened = OptionsDataMigrations::openCaptureDatabase(path);
    ASSERT_TRUE(reopened) << reopened.error().description();
    auto& db = **reopened;
    EXPECT_EQ(OptionsDataTesting::queryCount(db, "SELECT COUNT(*) FROM option_quotes;"), batches * batchSize);
    for (int number = 0; number < batches; ++number) {
        EXPECT_EQ(OptionsDataTesting::queryCount(
                      db, "SELECT COUNT(*) FROM option_quotes WHERE ts = " + std::to_string(number) +
                              " AND bid = " + std::to_string(1.0 + number) + ";"),
                  batchSize);
    }
    EXPECT_EQ(OptionsDataTesting::queryCount(db, "SELECT COUNT(*) FROM option_quotes WHERE ts = 5;"), 0);
    const auto integrity = db.withConnection([](sqlite3* handle) {
        SQLiteStatement statement(handle, "PRAGMA integrity_check;", "integrity statement is nil");
        return statement.nextRow() ? statement.text(0) : std::string();
    });
    EXPECT_EQ(integrity.value(), "ok");
}

TEST(Reliability, ANewerSchemaIsRefusedBeforeAnythingIsWritten) {
    TemporaryFolder folder;
    const auto path = folder / "marketdata.sqlite";
    {
        // A rollback-journal file, so that even switching the journal would
        // change its header.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE option_quotes (x); PRAGMA user_version = 7;", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    const auto before = readFile(path);

    const auto opened = OptionsDataMigrations::openCaptureDatabase(path);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().kind, SQLiteDatabaseError::Kind::unsupportedSchemaVersion);
    EXPECT_EQ(opened.error().description().rfind("Capture database too new: ", 0), 0u);
    EXPECT_NE(opened.error().message.find("schema version 7"), std::string::npos);
    EXPECT_EQ(readFile(path), before);
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
}

TEST(Reliability, AFileThatIsNotADatabaseIsAnExecuteFailureAndStaysAsItWas) {
    TemporaryFolder folder;
    const auto path = folder / "marketdata.sqlite";
    const std::string garbage(4096, 'x');
    OptionsDataTesting::writeFile(path, garbage);

    for (const bool checkVersion : {true, false}) {
        const auto opened = checkVersion ? OptionsDataMigrations::openCaptureDatabase(path) : SQLiteDatabase::open(path);
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error().description(), "SQLite execute failed: file is not a database");
    }
    EXPECT_EQ(readFile(path), garbage);
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
}

TEST(Reliability, AReadOnlyFolderIsAClearOpenFailureAndTheFileStaysAsItWas) {
    TemporaryFolder folder;
    const auto path = sharedDatabase(folder);
    const auto before = readFile(path);
    std::filesystem::permissions(path.parent_path(), std::filesystem::perms(0555));

    EXPECT_TRUE(holdsWithoutPrivileges([&] {
        const auto opened = OptionsDataMigrations::openCaptureDatabase(path);
        return !opened && opened.error().kind == SQLiteDatabaseError::Kind::openFailed &&
               opened.error().message.find("is read-only") != std::string::npos;
    }));
    std::filesystem::permissions(path.parent_path(), std::filesystem::perms(0755));
    EXPECT_EQ(readFile(path), before);
}

TEST(Reliability, AReadOnlyDatabaseFileIsAClearOpenFailure) {
    TemporaryFolder folder;
    const auto path = sharedDatabase(folder);
    std::filesystem::permissions(path.parent_path(), std::filesystem::perms(0777));
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    const auto before = readFile(path);

    EXPECT_TRUE(holdsWithoutPrivileges([&] {
        const auto opened = OptionsDataMigrations::openCaptureDatabase(path);
        return !opened && opened.error().kind == SQLiteDatabaseError::Kind::openFailed &&
               opened.error().message.find("is read-only") != std::string::npos;
    }));
    EXPECT_EQ(readFile(path), before);
}
