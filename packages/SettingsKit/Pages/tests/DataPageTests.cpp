// The data page's wiring: an export writes its document where the user chose,
// a backup records its time, a restore applies the backup's settings, "Reset
// All Data" asks first, the import sheet hands its file to the row's count,
// and the backup section follows the auto-backup settings.
#include "PageTestSupport.h"

#include "SettingsKit/Pages/DataSettingsPage.h"
#include "SettingsKit/Pages/ImportSheet.h"

#include "testing/WaitUntil.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace SettingsKit;
using namespace SettingsKitPagesTests;

class DataPageTest : public ::testing::Test {
protected:
    DataPageTest() {
        services.chooseFile = files.chooser();
        services.confirmReset = [this](QWidget*) {
            ++resetQuestions;
            return resetAnswer;
        };
        services.cacheFolders = {cache.path()};
        services.now = [] { return QDateTime(QDate(2026, 12, 19), QTime(9, 5, 7), QTimeZone::utc()); };
        services.showsAlert = false;
    }

    void click(DataSettingsPage& page, const char* name) {
        auto* button = page.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    StoreFixture settings;
    Testing::TemporaryFolder out;
    Testing::TemporaryFolder cache;
    ScriptedChooser files;
    DataPageServices services;
    int resetQuestions = 0;
    bool resetAnswer = true;
};

TEST_F(DataPageTest, AnExportWritesWhatTheAppKeepsOrSaysThereIsNothingToExport) {
    DataSettingsPage page(settings.store, services);
    // No tasks, projects or notes are kept: no dialog, no example file.
    for (const auto& [button, type] : {std::pair{"export-tasks", ExportType::tasks},
                                       std::pair{"export-projects", ExportType::projects},
                                       std::pair{"export-notes", ExportType::notes}}) {
        SCOPED_TRACE(button);
        click(page, button);
        EXPECT_EQ(page.exportMessage(), unavailableExportText(type));
        EXPECT_EQ(page.messageTitle(), QStringLiteral("Nothing to Export"));
        page.dismissMessage();
    }
    EXPECT_TRUE(files.requests.empty());

    // All data: a real JSON file, read back.
    const auto path = out.filePath(QStringLiteral("chosen.json"));
    files.answers = {path};
    click(page, "export-all");
    ASSERT_TRUE(Testing::waitUntil([&] { return page.exportMessage().has_value(); }));
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].proposedName, QStringLiteral("all_export.json"));
    EXPECT_EQ(files.requests[0].filters, QStringList{jsonFilter()});
    EXPECT_EQ(page.messageTitle(), QStringLiteral("Export Complete"));
    EXPECT_TRUE(page.exportMessage()->startsWith(QStringLiteral("Successfully exported All to chosen.json.")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto read = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(read.value(QStringLiteral("tasks")), QJsonArray());
    EXPECT_EQ(read.value(QStringLiteral("notes")), QJsonArray());
    EXPECT_EQ(read.value(QStringLiteral("exportDate")), QStringLiteral("2026-12-19 09:05:07 +0000"));

    page.dismissMessage();
    files.answers = {out.filePath(QStringLiteral("missing/folder/x.json"))};
    page.exportData(ExportType::all);
    ASSERT_TRUE(Testing::waitUntil([&] { return page.exportMessage().has_value(); }));
    EXPECT_TRUE(page.exportMessage()->startsWith(QStringLiteral("Export failed: ")));
    EXPECT_EQ(page.messageTitle(), QStringLiteral("Export Failed"));
}

TEST_F(DataPageTest, ABackupRecordsItsTimeAndARestoreAppliesItsSettings) {
    DataSettingsPage page(settings.store, services);
    auto* lastBackup = page.findChild<QWidget*>(QStringLiteral("lastBackup"));
    EXPECT_FALSE(lastBackup->isVisibleTo(&page));
    settings.store.update([](SettingsData& d) { d.general.appearanceMode = AppearanceMode::dark; });

    const auto path = out.filePath(QStringLiteral("backup.json"));
    files.answers = {path};
    click(page, "createBackup");
    EXPECT_EQ(files.requests.back().proposedName, QStringLiteral("backup_2026-12-19.json"));
    EXPECT_EQ(page.exportMessage(), QStringLiteral("Backup created successfully"));
    EXPECT_EQ(settings.store.preferences().data.lastBackupTimestamp,
              std::optional<double>(QDateTime(QDate(2026, 12, 19), QTime(9, 5, 7), QTimeZone::utc()).toSecsSinceEpoch()));
    EXPECT_TRUE(lastBackup->isVisibleTo(&page));

    settings.store.update([](SettingsData& d) { d.general.appearanceMode = AppearanceMode::light; });
    files.answers = {path};
    click(page, "restoreBackup");
    EXPECT_EQ(page.exportMessage(), QStringLiteral("Backup restored successfully"));
    EXPECT_EQ(page.messageTitle(), QStringLiteral("Backup Restored"));
    EXPECT_EQ(settings.store.preferences().general.appearanceMode, AppearanceMode::dark);
    // Restored means written: the settings file read afresh holds the backup's settings.
    Settings reread(settings.folder.filePath(QStringLiteral("settings")), settings.clock);
    EXPECT_EQ(reread.preferences().general.appearanceMode, AppearanceMode::dark);

    const auto bad = out.filePath(QStringLiteral("notes.json"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[1, 2]");
    file.close();
    files.answers = {bad};
    click(page, "restoreBackup");
    EXPECT_TRUE(page.exportMessage()->startsWith(QStringLiteral("Restore failed: The file is not a backup")));
    EXPECT_EQ(page.messageTitle(), QStringLiteral("Restore Failed"));
    EXPECT_EQ(settings.store.preferences().general.appearanceMode, AppearanceMode::dark);
}

TEST_F(DataPageTest, ResetAllDataAsksThenResetsTheSettingsAndClearsTheCache) {
    DataSettingsPage page(settings.store, services);
    QFile cached(cache.filePath(QStringLiteral("logo.png")));
    ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
    cached.close();
    settings.store.update([](SettingsData& d) { d.developer.debugModeEnabled = true; });

    resetAnswer = false;
    click(page, "resetAllData");
    EXPECT_EQ(resetQuestions, 1);
    EXPECT_TRUE(settings.store.preferences().developer.debugModeEnabled);
    EXPECT_TRUE(QFile::exists(cached.fileName()));
    EXPECT_FALSE(page.exportMessage().has_value());

    resetAnswer = true;
    click(page, "resetAllData");
    EXPECT_EQ(settings.store.preferences(), SettingsData());
    EXPECT_FALSE(QFile::exists(cached.fileName()));
    EXPECT_EQ(page.exportMessage(), QStringLiteral("The settings are back to their defaults and the cache is cleared. "
                                                   "Stored runs, captures and history are kept."));
    EXPECT_EQ(page.messageTitle(), QStringLiteral("Settings Reset"));
    EXPECT_TRUE(resetAllDataMessage().contains(QStringLiteral("Stored runs, captures and history are kept.")));

    page.dismissMessage();
    click(page, "clearCache");
    EXPECT_EQ(page.exportMessage(), QStringLiteral("Cache cleared successfully"));
}

TEST_F(DataPageTest, AResetOrARestoreTheSettingsFileCannotKeepIsNotReportedAsDone) {
    // The settings file's folder is a file: nothing can be written there.
    QFile blocker(out.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Settings store(out.filePath(QStringLiteral("blocked/settings")), settings.clock);
    DataSettingsPage page(store, services);
    click(page, "resetAllData");
    EXPECT_EQ(page.messageTitle(), QStringLiteral("Reset Not Saved"));
    EXPECT_FALSE(page.exportMessage()->contains(QStringLiteral("reset successfully")));

    // The cache cannot be cleared either (entries nobody may remove, root
    // included): the message says both.
    {
        auto both = services;
        both.cacheFolders = {QStringLiteral("/proc/self/fdinfo")};
        DataSettingsPage failing(store, both);
        click(failing, "resetAllData");
        EXPECT_EQ(failing.messageTitle(), QStringLiteral("Reset Incomplete"));
        EXPECT_TRUE(failing.exportMessage()->contains(QStringLiteral("the settings file could not be written")))
            << failing.exportMessage()->toStdString();
        EXPECT_TRUE(failing.exportMessage()->contains(QStringLiteral("Clear cache failed: could not remove")))
            << failing.exportMessage()->toStdString();
    }

    const auto path = out.filePath(QStringLiteral("backup.json"));
    files.answers = {path};
    click(page, "createBackup");
    ASSERT_TRUE(QFile::exists(path));
    page.dismissMessage();
    files.answers = {path};
    click(page, "restoreBackup");
    EXPECT_EQ(page.messageTitle(), QStringLiteral("Restore Not Saved"));
    EXPECT_NE(page.exportMessage(), QStringLiteral("Backup restored successfully"));
}

TEST_F(DataPageTest, TheImportSheetHandsItsFileToTheRowsCount) {
    DataSettingsPage page(settings.store, services);
    const auto path = out.filePath(QStringLiteral("projects.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[{\"name\":\"a\"},{\"name\":\"b\"},{\"name\":\"c\"},{\"name\":\"d\"},{\"name\":\"e\"}]");
    file.close();
    EXPECT_FALSE(page.importLine(ImportKind::projects).has_value());

    click(page, "importProjects");
    auto* sheet = page.findChild<ImportSheet*>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Import Projects"));
    EXPECT_EQ(sheet->selectedSource(), ImportFormat::csv);
    sheet->selectSource(ImportFormat::json);
    files.answers = {path};
    sheet->findChild<QPushButton*>(QStringLiteral("importSheetSelectFile"))->click();
    EXPECT_EQ(files.requests.back().filters, QStringList{jsonFilter()});
    EXPECT_EQ(page.importLine(ImportKind::projects),
              QStringLiteral("The file holds 5 projects; this app keeps no projects, so none were imported."));
    EXPECT_TRUE(Testing::waitUntil([&] { return page.findChild<ImportSheet*>() == nullptr; })) << "the sheet closed";

    page.importFile(ImportKind::tasks, out.filePath(QStringLiteral("missing.csv")), ImportFormat::csv);
    ASSERT_TRUE(page.importLine(ImportKind::tasks).has_value());
    EXPECT_TRUE(page.importLine(ImportKind::tasks)->startsWith(QStringLiteral("Import failed: ")));
}

TEST_F(DataPageTest, TheBackupSectionFollowsTheAutoBackupSettings) {
    DataSettingsPage page(settings.store, services);
    page.show();
    auto* interval = page.findChild<QComboBox*>(QStringLiteral("backupInterval"));
    EXPECT_FALSE(interval->isVisible());
    auto* toggle = page.findChild<QAbstractButton*>(QStringLiteral("autoBackupSwitch"));
    toggle->click();
    EXPECT_TRUE(settings.store.preferences().data.autoBackupEnabled);
    EXPECT_TRUE(interval->isVisible());
    EXPECT_EQ(interval->currentText(), QStringLiteral("Weekly"));
    interval->setCurrentIndex(3);
    emit interval->activated(3);
    EXPECT_EQ(settings.store.preferences().data.autoBackupIntervalDays, 14);

    EXPECT_EQ(backupIntervalIndex(30), std::optional<std::size_t>(4));
    EXPECT_FALSE(backupIntervalIndex(5).has_value());
    EXPECT_EQ(importSourceTitle(ImportFormat::json), QStringLiteral("JSON File"));
    EXPECT_EQ(importSourceFromRawValue(QStringLiteral("Markdown")), ImportFormat::markdown);
    EXPECT_FALSE(importSourceFromRawValue(QStringLiteral("markdown")).has_value());
}

} // namespace
