// The data page's documents byte for byte, the export kinds, backup and
// restore of good and bad files, the record counts of import files and
// clearing cache folders without following links out of them.
#include "SettingsKit/Pages/DataDocuments.h"
#include "SettingsKit/Pages/FileChoice.h"

#include "SettingsKit/Document/SettingsCodec.h"

#include "testing/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 2026-12-19 09:05:07 UTC, given in the test's own zone.
QDateTime moment() {
    return QDateTime(QDate(2026, 12, 19), QTime(14, 35, 7), QTimeZone(QByteArray("Asia/Kolkata")));
}

TEST(ExportType, EachKindNamesItsFileTypesAndMessage) {
    struct Case {
        ExportType type;
        const char* raw;
        const char* word;
        const char* file;
        QStringList filters;
    };
    const Case cases[] = {
        {ExportType::tasks, "tasks", "Tasks", "tasks_export.json", {jsonFilter(), csvFilter()}},
        {ExportType::projects, "projects", "Projects", "projects_export.json", {jsonFilter(), csvFilter()}},
        {ExportType::notes, "notes", "Notes", "notes_export.md", {plainTextFilter()}},
        {ExportType::all, "all", "All", "all_export.json", {jsonFilter()}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.raw);
        EXPECT_EQ(rawValue(item.type), QLatin1String(item.raw));
        EXPECT_EQ(exportTypeFromRawValue(QLatin1String(item.raw)), item.type);
        EXPECT_EQ(messageWord(item.type), QLatin1String(item.word));
        EXPECT_EQ(proposedFileName(item.type), QLatin1String(item.file));
        EXPECT_EQ(allowedFilters(item.type), item.filters);
        // Only all data has a document of the user's; the others have no records here.
        EXPECT_EQ(exportAvailable(item.type), item.type == ExportType::all);
        EXPECT_EQ(unavailableExportText(item.type).isEmpty(), item.type == ExportType::all);
    }
    EXPECT_EQ(unavailableExportText(ExportType::notes), QStringLiteral("This app keeps no notes, so there is nothing to export."));
    EXPECT_FALSE(exportTypeFromRawValue(QStringLiteral("Tasks")).has_value());
    EXPECT_EQ(exportPanelMessage(ExportType::projects), QStringLiteral("Choose location to save Projects export"));
}

TEST(DataDocuments, TheExampleAndDatedDocumentsAreExact) {
    EXPECT_EQ(tasksExampleDocument().toUtf8(),
              QByteArray("[{\n  \"title\": \"Example Task\",\n  \"description\": \"Task description\",\n"
                         "  \"status\": \"pending\",\n  \"priority\": \"high\"\n}]"));
    EXPECT_EQ(tasksExampleDocument().toUtf8().size(), 113);
    EXPECT_EQ(projectsExampleDocument().toUtf8(),
              QByteArray("[{\n  \"name\": \"Example Project\",\n  \"description\": \"Project description\",\n"
                         "  \"tasks\": []\n}]"));
    EXPECT_EQ(projectsExampleDocument().toUtf8().size(), 88);
    EXPECT_EQ(notesExampleDocument().toUtf8(), QByteArray("# Example Note\n\nThis is an example note in markdown format."));
    EXPECT_EQ(notesExampleDocument().toUtf8().size(), 59);

    EXPECT_EQ(documentDateText(moment()), QStringLiteral("2026-12-19 09:05:07 +0000"));
    EXPECT_EQ(allDataDocument(moment()).toUtf8(),
              QByteArray("{\n  \"tasks\": [],\n  \"projects\": [],\n  \"notes\": [],\n"
                         "  \"exportDate\": \"2026-12-19 09:05:07 +0000\"\n}"));
    EXPECT_NE(allDataDocument(moment()), allDataDocument(moment().addSecs(1)));
    EXPECT_EQ(exportDocument(ExportType::notes, moment()), notesExampleDocument());
    EXPECT_EQ(backupFileName(QDate(2026, 1, 5)), QStringLiteral("backup_2026-01-05.json"));
}

TEST(DataDocuments, TheBackupCarriesTheSettingsDocumentAndRestoresIt) {
    SettingsData settings;
    settings.general.appearanceMode = AppearanceMode::dark;
    settings.data.autoBackupIntervalDays = 14;
    settings.developer.verboseLogging = true;
    auto document = backupDocument(moment(), settings);
    ASSERT_TRUE(document.has_value());

    // The settings document's own text, moved four spaces in under "settings".
    QString nested = QString::fromStdString(*encodeSettings(settings)).trimmed();
    nested.replace(QStringLiteral("\n"), QStringLiteral("\n    "));
    EXPECT_EQ(*document, QStringLiteral("{\n  \"version\": \"1.0\",\n  \"backupDate\": \"2026-12-19 09:05:07 +0000\",\n"
                                        "  \"data\": {\n    \"tasks\": [],\n    \"projects\": [],\n    \"notes\": [],\n"
                                        "    \"settings\": ") +
                             nested + QStringLiteral("\n  }\n}"));
    EXPECT_TRUE(document->contains(QStringLiteral("\n    \"settings\": {\n      \"aiModels\" : {")));

    Testing::TemporaryFolder folder;
    const auto path = folder.filePath(QStringLiteral("backup.json"));
    ASSERT_TRUE(writeTextFile(path, *document).has_value());
    auto restored = readBackup(path);
    ASSERT_TRUE(restored.has_value()) << restored.error().toStdString();
    EXPECT_EQ(*restored, settings);
}

TEST(DataDocuments, ARestoreRefusesFilesThatAreNoBackupAndSaysWhy) {
    Testing::TemporaryFolder folder;
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"text.json", "not json", "The file is not JSON: "},
        {"latin1.json", "{\"version\": \"1.0\xe9\"}", "The file is not UTF-8 text."},
        {"array.json", "[]", "The file is not a backup"},
        {"version.json", "{\"version\": \"2.0\", \"data\": {\"settings\": {}}}", "The file is not a backup"},
        {"nodata.json", "{\"version\": \"1.0\"}", "The file is not a backup"},
        {"nosettings.json", "{\"version\": \"1.0\", \"data\": {\"tasks\": []}}", "The backup holds no settings."},
        {"badsettings.json", "{\"version\": \"1.0\", \"data\": {\"settings\": {\"general\": {\"appearanceMode\": \"sepia\"}}}}",
         "The backup's settings cannot be read: "},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        const auto path = folder.filePath(QLatin1String(item.name));
        writeFile(path, item.bytes);
        auto restored = readBackup(path);
        ASSERT_FALSE(restored.has_value());
        EXPECT_TRUE(restored.error().startsWith(QLatin1String(item.reason))) << restored.error().toStdString();
    }
    auto missing = readBackup(folder.filePath(QStringLiteral("missing.json")));
    ASSERT_FALSE(missing.has_value());
    EXPECT_TRUE(missing.error().startsWith(QStringLiteral("The file could not be read: ")));
    // The old form with an empty settings object restores the defaults.
    const auto empty = folder.filePath(QStringLiteral("empty.json"));
    writeFile(empty, "{\"version\": \"1.0\", \"data\": {\"settings\": {}}}");
    EXPECT_EQ(readBackup(empty).value(), SettingsData());
}

TEST(DataDocuments, AnImportCountsTheRecordsItsFileHolds) {
    Testing::TemporaryFolder folder;
    struct Case {
        const char* name;
        QByteArray bytes;
        ImportKind kind;
        ImportFormat format;
        std::optional<int> count;
    };
    const Case cases[] = {
        {"three.json", "[{\"title\":\"a\"},{\"title\":\"b\"},{}]", ImportKind::tasks, ImportFormat::json, 3},
        {"none.json", "[]", ImportKind::projects, ImportFormat::json, 0},
        {"object.json", "{\"tasks\":[]}", ImportKind::tasks, ImportFormat::json, std::nullopt},
        {"broken.json", "[{", ImportKind::tasks, ImportFormat::json, std::nullopt},
        {"tasks.csv", "title,status\nBuy,open\n\"Two\nlines\",done\n\n", ImportKind::tasks, ImportFormat::csv, 2},
        {"header.csv", "title,status\n", ImportKind::projects, ImportFormat::csv, 0},
        {"crlf.csv", "name\r\nA\r\nB\r\n", ImportKind::projects, ImportFormat::csv, 2},
        {"note.md", "# Title\n\nBody", ImportKind::notes, ImportFormat::markdown, 1},
        {"latin1.md", "caf\xe9", ImportKind::notes, ImportFormat::markdown, std::nullopt},
        {"tasks.md", "- one", ImportKind::tasks, ImportFormat::markdown, std::nullopt},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        const auto path = folder.filePath(QLatin1String(item.name));
        writeFile(path, item.bytes);
        const auto count = importRecordCount(path, item.kind, item.format);
        ASSERT_EQ(count.has_value(), item.count.has_value()) << (count ? "" : count.error().toStdString());
        if (item.count) {
            EXPECT_EQ(*count, *item.count);
        } else {
            EXPECT_FALSE(count.error().isEmpty());
        }
    }
    EXPECT_FALSE(importRecordCount(folder.filePath(QStringLiteral("missing.csv")), ImportKind::tasks, ImportFormat::csv));
    EXPECT_EQ(lastImportText(ImportKind::tasks, 42),
              QStringLiteral("The file holds 42 tasks; this app keeps no tasks, so none were imported."));
    EXPECT_EQ(lastImportText(ImportKind::notes, 1),
              QStringLiteral("The file holds 1 notes; this app keeps no notes, so none were imported."));
}

TEST(DataDocuments, ClearingACacheFolderNeverFollowsALinkOutOfIt) {
    Testing::TemporaryFolder cache;
    Testing::TemporaryFolder outside;
    writeFile(outside.filePath(QStringLiteral("keep.txt")), "keep");
    ASSERT_TRUE(QDir(cache.path()).mkpath(QStringLiteral("images/deep")));
    writeFile(cache.filePath(QStringLiteral("images/deep/a.jpg")), "a");
    writeFile(cache.filePath(QStringLiteral(".hidden")), "h");
    ASSERT_TRUE(QFile::link(outside.path(), cache.filePath(QStringLiteral("link"))));
    ASSERT_TRUE(QFile::link(outside.path(), cache.filePath(QStringLiteral("images/inner-link"))));

    ASSERT_TRUE(clearFolders({cache.path(), cache.filePath(QStringLiteral("missing"))}).has_value());
    EXPECT_TRUE(QDir(cache.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty());
    EXPECT_EQ(readFile(outside.filePath(QStringLiteral("keep.txt"))), QByteArray("keep"));
}

TEST(DataDocuments, AWriteThatFailsSaysWhyAndLeavesNoFile) {
    Testing::TemporaryFolder folder;
    auto written = writeTextFile(folder.filePath(QStringLiteral("no/such/folder/file.json")), QStringLiteral("x"));
    ASSERT_FALSE(written.has_value());
    EXPECT_FALSE(written.error().isEmpty());
    ASSERT_TRUE(writeTextFile(folder.filePath(QStringLiteral("file.json")), QStringLiteral("caf\u00e9")).has_value());
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("file.json"))), QByteArray("caf\xc3\xa9"));
}

} // namespace
