// What the data page writes and reads, as plain functions: the export kinds
// and their example documents, the backup document (which carries the current
// settings document under "settings"), restoring a backup, counting the
// records of an import file and clearing the application's cache folders.
//
// Documents are UTF-8 with line feeds between lines and none at the end. The
// date text is the instant in UTC as "yyyy-MM-dd HH:mm:ss +0000", written
// without the user's locale. Files are written atomically: a failed write
// leaves the destination as it was.
#pragma once

#include "SettingsKit/Document/SettingsData.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

#include <array>
#include <optional>

namespace SettingsKit {

enum class ExportType { tasks, projects, notes, all };
inline constexpr std::array<ExportType, 4> allExportTypes{ExportType::tasks, ExportType::projects, ExportType::notes,
                                                          ExportType::all};

QString rawValue(ExportType type);
std::optional<ExportType> exportTypeFromRawValue(const QString& raw);
// The raw value with its first letter in upper case: "Tasks".
QString messageWord(ExportType type);
// "tasks_export.json", "notes_export.md".
QString proposedFileName(ExportType type);
// Plain text for notes; JSON then comma-separated text for tasks and
// projects; JSON alone for all data, which is only ever written as JSON.
QStringList allowedFilters(ExportType type);
// This app keeps no tasks, projects or notes: only the all-data export (with
// its empty lists) has a document to write. False for the other kinds.
bool exportAvailable(ExportType type);
// Why an export that is not available writes nothing: "This app keeps no
// tasks, so there is nothing to export."
QString unavailableExportText(ExportType type);
// "Choose location to save Projects export".
QString exportPanelMessage(ExportType type);
// The document an export writes; the all-data document is dated `now`.
QString exportDocument(ExportType type, const QDateTime& now);

QString documentDateText(const QDateTime& instant);
QString tasksExampleDocument();
QString projectsExampleDocument();
QString notesExampleDocument();
QString allDataDocument(const QDateTime& now);
// Version "1.0", the date, and the data object with empty tasks, projects and
// notes and the settings document, indented to its place.
tl::expected<QString, QString> backupDocument(const QDateTime& now, const SettingsData& settings);
// "backup_2026-12-19.json".
QString backupFileName(const QDate& day);

// Writes the text as UTF-8, atomically; the error is the system's sentence.
tl::expected<void, QString> writeTextFile(const QString& path, const QString& text);

// The settings a backup file holds. Only a backup document is accepted: a JSON
// object with "version" "1.0" and a "data" object whose "settings" is a
// settings document; the error says why a file is not one.
tl::expected<SettingsData, QString> readBackup(const QString& path);

enum class ImportFormat { csv, json, markdown };
enum class ImportKind { tasks, projects, notes };
// The records an import file holds: the elements of a JSON array, the data
// rows of comma-separated text (after its header row; quoted fields may hold
// line breaks), one note per notes file. The error says why the file cannot
// be counted.
tl::expected<int, QString> importRecordCount(const QString& path, ImportKind kind, ImportFormat format);
// What an import found, as the app keeps no tasks, projects or notes to add
// it to: "The file holds 42 tasks; this app keeps no tasks, so none were
// imported." (the user's numerals).
QString lastImportText(ImportKind kind, int count);

// The folders "Clear Cache" empties: the application's cache folder and the
// picture caches (avatars, images).
QStringList applicationCacheFolders();
// Removes everything inside each folder, never following a link out of it; a
// missing folder is already clear. The error names what could not be removed.
tl::expected<void, QString> clearFolders(const QStringList& folders);

} // namespace SettingsKit
