// Store locations: the store folder, relocation from the legacy place and
// dated backups, with their failures undone.
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace PersistenceTest;
using Corvak::CorvakStorage;
namespace fs = std::filesystem;

void touch(const QString& path, const QByteArray& bytes = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A mover that fails for chosen moves and records the others.
struct ScriptedMover {
    std::vector<std::pair<std::string, std::string>> log; // (from name, to folder name)
    std::function<bool(const fs::path& from, const fs::path& to)> fails;

    CorvakStorage::FileMover mover() {
        return [this](const fs::path& from, const fs::path& to) -> std::error_code {
            if (fails && fails(from, to)) {
                return std::make_error_code(std::errc::permission_denied);
            }
            std::error_code error;
            fs::rename(from, to, error);
            if (!error) {
                log.emplace_back(from.filename().string(), to.parent_path().filename().string());
            }
            return error;
        };
    }
};

TEST(CorvakStorageTests, AFreshInstallationGetsTheFolderNamedByTheBundleIdentifierSilently) {
    StorageFixture fixture;
    const QString location = fixture.storage().storeLocation(QStringLiteral("CorvakData"));
    EXPECT_EQ(location, fixture.mainStorePath());
    EXPECT_TRUE(QFileInfo(fixture.storeFolder()).isDir());
    EXPECT_TRUE(fixture.lines().isEmpty());
    EXPECT_EQ(CorvakStorage::storeFileSuffixes(QStringLiteral("livesim")),
              (QStringList{"livesim.store", "livesim.store-wal", "livesim.store-shm", ".livesim_SUPPORT",
                           "livesim_ckAssets"}));
}

TEST(CorvakStorageTests, ABundleWithoutAnIdentifierUsesTheDefaultFolder) {
    Testing::TemporaryFolder folder;
    CorvakStorage storage(CorvakStorage::Options{.applicationSupport = folder.path(), .bundleIdentifier = QString()});
    EXPECT_EQ(storage.directory(), QDir(folder.path()).filePath(QStringLiteral("com.peloxapps.corvak")));
}

TEST(CorvakStorageTests, ALegacyStoreMovesItsLogFilesFirstAndItsMainFileLast) {
    ScriptedMover moves;
    StorageFixture fixture(moves.mover());
    const QString legacy = fixture.supportFolder();
    for (const char* item : {"CorvakData.store", "CorvakData.store-wal", "CorvakData.store-shm"}) {
        touch(QDir(legacy).filePath(QLatin1String(item)), item);
    }
    touch(QDir(legacy).filePath(QStringLiteral("OtherApp.store")));

    EXPECT_EQ(fixture.storage().storeLocation(QStringLiteral("CorvakData")), fixture.mainStorePath());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CorvakData.store-wal", "com.peloxapps.corvak"},
        {"CorvakData.store-shm", "com.peloxapps.corvak"},
        {"CorvakData.store", "com.peloxapps.corvak"}};
    EXPECT_EQ(moves.log, expected);
    EXPECT_EQ(readBytes(fixture.mainStorePath()), QByteArray("CorvakData.store"));
    EXPECT_TRUE(QFile::exists(QDir(legacy).filePath(QStringLiteral("OtherApp.store"))));
    EXPECT_EQ(fixture.lines(), QStringList{QStringLiteral("[CorvakStorage] Moved CorvakData store into ") +
                                           fixture.storeFolder()});

    fixture.clearLines();
    fixture.storage().storeLocation(QStringLiteral("CorvakData"));
    EXPECT_TRUE(fixture.lines().isEmpty()) << "nothing left to move";
}

TEST(CorvakStorageTests, AFailedMoveOfTheMainFileBringsTheLogsBackAndOpensInPlace) {
    ScriptedMover moves;
    moves.fails = [](const fs::path& from, const fs::path& to) {
        return from.filename() == "CorvakData.store" && to.parent_path().filename() == "com.peloxapps.corvak";
    };
    StorageFixture fixture(moves.mover());
    const QString legacy = fixture.supportFolder();
    for (const char* item : {"CorvakData.store", "CorvakData.store-wal", "CorvakData.store-shm"}) {
        touch(QDir(legacy).filePath(QLatin1String(item)));
    }

    EXPECT_EQ(fixture.storage().storeLocation(QStringLiteral("CorvakData")),
              QDir(legacy).filePath(QStringLiteral("CorvakData.store")));
    for (const char* item : {"CorvakData.store", "CorvakData.store-wal", "CorvakData.store-shm"}) {
        EXPECT_TRUE(QFile::exists(QDir(legacy).filePath(QLatin1String(item)))) << item;
        EXPECT_FALSE(QFile::exists(QDir(fixture.storeFolder()).filePath(QLatin1String(item)))) << item;
    }
    ASSERT_EQ(fixture.lines().size(), 1);
    EXPECT_TRUE(fixture.lines().front().startsWith(
        QStringLiteral("[CorvakStorage] Could not move CorvakData store; opening it in place: ")))
        << fixture.lines().front().toStdString();
}

TEST(CorvakStorageTests, WhenBothCopiesExistTheNewOneWinsAndTheLegacyOneStays) {
    StorageFixture fixture;
    touch(QDir(fixture.supportFolder()).filePath(QStringLiteral("CorvakData.store")), "legacy");
    touch(fixture.mainStorePath(), "new");
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(fixture.storage().storeLocation(QStringLiteral("CorvakData")), fixture.mainStorePath());
    }
    EXPECT_EQ(readBytes(QDir(fixture.supportFolder()).filePath(QStringLiteral("CorvakData.store"))), "legacy");
    EXPECT_EQ(fixture.lines(),
              QStringList(2, QStringLiteral("[CorvakStorage] CorvakData: both the legacy and the relocated store "
                                            "exist; leaving the legacy copy untouched.")));
}

TEST(CorvakStorageTests, ABackupMovesEveryItemIntoADatedFolderUnderBackups) {
    StorageFixture fixture;
    const QDir store(fixture.storeFolder());
    touch(store.filePath(QStringLiteral("CorvakData.store")), "main");
    touch(store.filePath(QStringLiteral("CorvakData.store-wal")), "log");
    touch(store.filePath(QStringLiteral(".CorvakData_SUPPORT/blob")), "external");

    auto backup = fixture.storage().backUpStore(QStringLiteral("CorvakData"));
    ASSERT_TRUE(backup.has_value()) << backup.error().description.toStdString();
    EXPECT_EQ(*backup, store.filePath(QStringLiteral("Backups/CorvakData-2026-02-03T09-05-07")));
    const QDir moved(*backup);
    EXPECT_EQ(readBytes(moved.filePath(QStringLiteral("CorvakData.store"))), "main");
    EXPECT_EQ(readBytes(moved.filePath(QStringLiteral("CorvakData.store-wal"))), "log");
    EXPECT_EQ(readBytes(moved.filePath(QStringLiteral(".CorvakData_SUPPORT/blob"))), "external");
    EXPECT_FALSE(QFile::exists(store.filePath(QStringLiteral("CorvakData.store"))));
}

TEST(CorvakStorageTests, AFailedBackupPutsEverythingBackAndChangesNothing) {
    struct Case {
        const char* description;
        std::function<bool(const fs::path&, const fs::path&)> fails;
        bool secondBackupInTheSameSecond = false;
    };
    const std::vector<Case> cases = {
        {"the log cannot be moved",
         [](const fs::path& from, const fs::path& to) {
             return from.filename() == "CorvakData.store-wal" && to.parent_path().parent_path().filename() == "Backups";
         }},
        {"a second backup in the same second finds the names taken", {}, true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        ScriptedMover moves;
        moves.fails = testCase.fails;
        StorageFixture fixture(moves.mover());
        const QDir store(fixture.storeFolder());
        if (testCase.secondBackupInTheSameSecond) {
            touch(store.filePath(QStringLiteral("CorvakData.store")), "first");
            ASSERT_TRUE(fixture.storage().backUpStore(QStringLiteral("CorvakData")).has_value());
        }
        touch(store.filePath(QStringLiteral("CorvakData.store")), "main");
        touch(store.filePath(QStringLiteral("CorvakData.store-wal")), "log");

        auto backup = fixture.storage().backUpStore(QStringLiteral("CorvakData"));
        ASSERT_FALSE(backup.has_value());
        EXPECT_TRUE(backup.error().changedNothing);
        EXPECT_FALSE(backup.error().description.isEmpty());
        EXPECT_EQ(readBytes(store.filePath(QStringLiteral("CorvakData.store"))), "main");
        EXPECT_EQ(readBytes(store.filePath(QStringLiteral("CorvakData.store-wal"))), "log");
        if (!testCase.secondBackupInTheSameSecond) {
            EXPECT_FALSE(QFileInfo::exists(store.filePath(QStringLiteral("Backups/CorvakData-2026-02-03T09-05-07"))))
                << "the empty dated folder goes too";
        }
    }
}

TEST(CorvakStorageTests, ABackupThatCannotBeUndoneKeepsTheMainFileAndItsLogTogetherAndSaysSo) {
    // The log's first move into the backup fails, and so does moving the main
    // file back; the later move that reunites the log with it succeeds.
    ScriptedMover moves;
    int logAttempts = 0;
    moves.fails = [&logAttempts](const fs::path& from, const fs::path& to) {
        if (from.filename() == "CorvakData.store-wal") {
            return ++logAttempts == 1;
        }
        return from.filename() == "CorvakData.store" && to.parent_path().filename() == "com.peloxapps.corvak";
    };
    StorageFixture fixture(moves.mover());
    const QDir store(fixture.storeFolder());
    touch(store.filePath(QStringLiteral("CorvakData.store")), "main");
    touch(store.filePath(QStringLiteral("CorvakData.store-wal")), "log");

    auto backup = fixture.storage().backUpStore(QStringLiteral("CorvakData"));
    ASSERT_FALSE(backup.has_value());
    EXPECT_FALSE(backup.error().changedNothing);
    const QDir moved(store.filePath(QStringLiteral("Backups/CorvakData-2026-02-03T09-05-07")));
    EXPECT_EQ(readBytes(moved.filePath(QStringLiteral("CorvakData.store"))), "main");
    EXPECT_EQ(readBytes(moved.filePath(QStringLiteral("CorvakData.store-wal"))), "log");
    EXPECT_TRUE(backup.error().description.contains(moved.path())) << backup.error().description.toStdString();
    ASSERT_EQ(fixture.lines().size(), 1);
    EXPECT_TRUE(fixture.lines().front().startsWith(QStringLiteral("[CorvakStorage] Backup of CorvakData failed")));
}

TEST(CorvakStorageTests, BackingUpAStoreWithNoFilesMakesAnEmptyDatedFolder) {
    StorageFixture fixture;
    auto backup = fixture.storage().backUpStore(QStringLiteral("CorvakData"));
    ASSERT_TRUE(backup.has_value());
    EXPECT_TRUE(QDir(*backup).exists());
    EXPECT_TRUE(QDir(*backup).isEmpty());
}

} // namespace
