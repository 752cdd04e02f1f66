// The persistence controller's states and its two recovery actions.
#include "Fixtures.h"

#include "Corvak/Persistence/PersistenceController.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PersistenceTest;
using namespace Corvak;
namespace fs = std::filesystem;

const QString backupFolderName = QStringLiteral("Backups/CorvakData-2026-02-03T09-05-07");

TEST(PersistenceControllerTests, AStoreThatOpensIsReadyWithoutARecoveryMessage) {
    StorageFixture fixture;
    PersistenceController controller(fixture.storage());
    EXPECT_TRUE(controller.isReady());
    EXPECT_TRUE(controller.container().has_value());
    EXPECT_TRUE(controller.recoveryError().isEmpty());
    EXPECT_TRUE(controller.failureDescription().isEmpty());
}

TEST(PersistenceControllerTests, RetryPublishesEveryOutcomeAndClearsOnlyAPresentMessage) {
    StorageFixture fixture;
    fixture.writeCorruptMainStore();
    PersistenceController controller(fixture.storage());
    ASSERT_FALSE(controller.isReady());
    EXPECT_EQ(controller.failure()->storeURL, QUrl::fromLocalFile(fixture.mainStorePath()));

    QSignalSpy states(&controller, &PersistenceController::stateChanged);
    QSignalSpy failures(&controller, &PersistenceController::storeFailed);
    QSignalSpy messages(&controller, &PersistenceController::recoveryErrorChanged);
    controller.retry();
    EXPECT_EQ(states.count(), 1) << "told again, even though it failed again";
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(messages.count(), 0) << "no message to clear";

    QFile::remove(fixture.mainStorePath());
    QSignalSpy readies(&controller, &PersistenceController::storeReady);
    controller.retry();
    EXPECT_TRUE(controller.isReady());
    EXPECT_EQ(readies.count(), 1);
}

TEST(PersistenceControllerTests, BackUpAndStartFreshMovesTheStoreAsideAndOpensAnEmptyOne) {
    StorageFixture fixture;
    fixture.writeCorruptMainStore();
    const QByteArray corrupt = readBytes(fixture.mainStorePath());
    PersistenceController controller(fixture.storage());
    ASSERT_FALSE(controller.isReady());
    fixture.clearLines();

    controller.backUpAndStartFresh();
    ASSERT_TRUE(controller.isReady()) << controller.failureDescription().toStdString();
    EXPECT_EQ(*controller.container()->mainContext().count<BacktestRun>(), 0);
    const QString backup = QDir(fixture.storeFolder()).filePath(backupFolderName);
    EXPECT_EQ(readBytes(QDir(backup).filePath(QStringLiteral("CorvakData.store"))), corrupt) << "kept as it was";
    EXPECT_EQ(fixture.lines(), QStringList{QStringLiteral("[Persistence] Backed up the unreadable store to ") + backup});
    EXPECT_TRUE(controller.recoveryError().isEmpty());

    controller.backUpAndStartFresh();
    EXPECT_TRUE(QFile::exists(fixture.mainStorePath())) << "an open store is never moved";
}

TEST(PersistenceControllerTests, AFailedBackupChangesNothingAndRetryClearsItsMessage) {
    StorageFixture fixture([](const fs::path& from, const fs::path&) -> std::error_code {
        if (from.filename() == "CorvakData.store") {
            return std::make_error_code(std::errc::permission_denied);
        }
        return {};
    });
    fixture.writeCorruptMainStore();
    PersistenceController controller(fixture.storage());
    const StoreLoadFailure failure = *controller.failure();

    QSignalSpy states(&controller, &PersistenceController::stateChanged);
    controller.backUpAndStartFresh();
    EXPECT_FALSE(controller.isReady());
    EXPECT_EQ(controller.failure(), failure) << "the state is left as it was";
    EXPECT_EQ(states.count(), 0);
    EXPECT_TRUE(controller.recoveryError().startsWith(
        QStringLiteral("The backup could not be made, so nothing was changed. ")))
        << controller.recoveryError().toStdString();
    EXPECT_TRUE(QFile::exists(fixture.mainStorePath()));

    QSignalSpy messages(&controller, &PersistenceController::recoveryErrorChanged);
    controller.retry();
    EXPECT_FALSE(controller.isReady());
    EXPECT_TRUE(controller.recoveryError().isEmpty());
    EXPECT_EQ(messages.count(), 1);
}

} // namespace
