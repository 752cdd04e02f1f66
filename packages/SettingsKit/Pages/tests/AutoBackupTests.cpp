// The automatic backup on a clock the test moves: with the switch on, a backup
// of the settings appears in the folder once its interval has passed, the
// newest are kept, and switching off stops it; a backup that cannot be
// written is shown on the data page, not passed over.
#include "PageTestSupport.h"

#include "SettingsKit/Pages/AutoBackup.h"
#include "SettingsKit/Pages/DataDocuments.h"
#include "SettingsKit/Pages/DataSettingsPage.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "platform/Clock/ManualClock.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace SettingsKit;
using namespace SettingsKitPagesTests;
using namespace std::chrono_literals;

class AutoBackupTest : public ::testing::Test {
protected:
    void enable(std::int64_t days) {
        settings.store.update([days](SettingsData& d) {
            d.data.autoBackupEnabled = true;
            d.data.autoBackupIntervalDays = days;
        });
    }

    // Lets a backup that is due run, so a test can see that none was.
    static void settle() { QCoreApplication::processEvents(); }

    StoreFixture settings;
    const Clock::Instant start = Clock::fromEpochMilliseconds(1'797'670'000'000);
    Clock::ManualClock clock{start};
    Testing::TemporaryFolder data;
    QString folder = data.filePath(QStringLiteral("Settings Backups"));
};

TEST_F(AutoBackupTest, BacksUpAtItsIntervalAndKeepsTheNewest) {
    AutoBackup backup(settings.store, clock, folder);
    settle();
    EXPECT_TRUE(backup.backupFiles().isEmpty());
    EXPECT_FALSE(backup.nextBackup().has_value());

    // Turned on with no backup yet: the first is made at once.
    enable(3);
    ASSERT_TRUE(Testing::waitUntil([&] { return backup.backupFiles().size() == 1; })) << backup.backupFiles().size();
    EXPECT_EQ(backup.backupFiles().front(), autoBackupFileName(start));
    EXPECT_EQ(settings.store.preferences().data.lastBackupTimestamp,
              std::optional<double>(static_cast<double>(Clock::toEpochMilliseconds(start)) / 1000.0));
    EXPECT_EQ(backup.nextBackup(), std::optional(start + std::chrono::days(3)));
    const QString first = QDir(folder).filePath(backup.backupFiles().front());
    // What "Create Backup" writes: the settings document, readable by the user alone.
    const auto restored = readBackup(first);
    ASSERT_TRUE(restored.has_value()) << restored.error().toStdString();
    EXPECT_TRUE(restored->data.autoBackupEnabled);
    EXPECT_EQ(QFileInfo(first).permissions() & 0x00FF, 0);

    // Not before the interval has passed.
    clock.advance(std::chrono::days(3) - 1s);
    settle();
    EXPECT_EQ(backup.backupFiles().size(), 1);
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return backup.backupFiles().size() == 2; })) << backup.backupFiles().size();

    // Each interval one more, and only the newest stay.
    for (int i = 0; i < AutoBackup::keptBackups; ++i) {
        const auto expected = std::min(3 + i, AutoBackup::keptBackups);
        clock.advance(std::chrono::days(3));
        ASSERT_TRUE(Testing::waitUntil([&] {
            return backup.backupFiles().size() == expected &&
                   backup.backupFiles().back() == autoBackupFileName(clock.now());
        })) << i;
    }
    EXPECT_FALSE(backup.backupFiles().contains(autoBackupFileName(start)));
    EXPECT_FALSE(backup.lastFailure().has_value());

    // Switched off, no more.
    const QStringList kept = backup.backupFiles();
    settings.store.update([](SettingsData& d) { d.data.autoBackupEnabled = false; });
    EXPECT_FALSE(backup.nextBackup().has_value());
    clock.advance(std::chrono::days(30));
    settle();
    EXPECT_EQ(backup.backupFiles(), kept);
}

// A change to the settings made while the scheduler is being destroyed (here
// from its destroyed signal, as a screen put its settings back) reaches no
// scheduler, and none is left running.
TEST_F(AutoBackupTest, AChangeMadeWhileItIsDestroyedDoesNotReachIt) {
    enable(7);
    auto* backup = new AutoBackup(settings.store, clock, folder);
    ASSERT_EQ(AutoBackup::running(), backup);
    bool changed = false;
    QObject::connect(backup, &QObject::destroyed, [&] {
        changed = settings.store.update([](SettingsData& d) { d.data.autoBackupIntervalDays = 3; });
    });
    delete backup;
    EXPECT_TRUE(changed);
    EXPECT_EQ(AutoBackup::running(), nullptr);
    EXPECT_EQ(settings.store.preferences().data.autoBackupIntervalDays, 3);
}

TEST_F(AutoBackupTest, ABackupThatCannotBeWrittenIsShownAndTriedAgain) {
    // The folder's place is taken by a file.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AutoBackup backup(settings.store, clock, folder);
    DataPageServices services;
    services.showsAlert = false;
    services.autoBackup = &backup;
    DataSettingsPage page(settings.store, services);
    page.show();
    auto* failure = page.findChild<SettingsText*>(QStringLiteral("autoBackupFailure"));
    ASSERT_NE(failure, nullptr);

    enable(1);
    ASSERT_TRUE(Testing::waitUntil([&] { return backup.lastFailure().has_value(); }));
    EXPECT_FALSE(settings.store.preferences().data.lastBackupTimestamp.has_value());
    EXPECT_TRUE(failure->isVisible());
    EXPECT_TRUE(failure->text().startsWith(QStringLiteral("The last automatic backup failed: "))) << failure->text().toStdString();
    EXPECT_TRUE(page.findChild<SettingsText*>(QStringLiteral("autoBackupCaption"))->text().contains(folder));
    EXPECT_EQ(backup.nextBackup(), std::optional(start + AutoBackup::retryAfter));

    // Once the folder can be made, the retry succeeds and the failure goes.
    ASSERT_TRUE(QFile::remove(folder));
    clock.advance(AutoBackup::retryAfter);
    ASSERT_TRUE(Testing::waitUntil([&] { return backup.backupFiles().size() == 1; }));
    EXPECT_FALSE(backup.lastFailure().has_value());
    EXPECT_FALSE(failure->isVisible());
    EXPECT_TRUE(page.findChild<QWidget*>(QStringLiteral("lastBackup"))->isVisible());
}

} // namespace
