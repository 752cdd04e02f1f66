// The data page: imports of tasks, projects and notes (each through its import
// sheet; the row then shows how many records the chosen file holds, or why it
// could not be counted), exports of four kinds (a save dialog one second after
// the button, for the kind of the last export started), backup and restore,
// the auto-backup switch and interval, clearing the cache and resetting all
// data. Results show in the status alert, titled by what happened.
//
// This app keeps no tasks, projects or notes: their exports say there is
// nothing to export, the all-data export writes its empty lists, and an import
// says how many records the file holds and that none were imported.
//
// A backup carries the current settings document (the app keeps no tasks,
// projects or notes, and the rows say so); a restore accepts only a backup
// document and applies its settings through the store. With "Auto-backup" on,
// the app's AutoBackup writes the same backup into its backup folder at the
// chosen interval; the section says where, and shows its last failure. "Clear Cache"
// empties the application's cache folders. "Reset All Data" asks first, then
// resets the settings document and clears the cache; stored runs, captures and
// history are kept. A settings file that could not be written is said, not
// reported as done. Every message says only what happened. Main thread.
#pragma once

#include "SettingsKit/Pages/AutoBackup.h"
#include "SettingsKit/Pages/DataDocuments.h"
#include "SettingsKit/Pages/FileChoice.h"

#include <QDateTime>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include <QPointer>

class QAbstractButton;
class QComboBox;

namespace SettingsKit {

class Settings;
class SettingsText;

// The interval options: "Daily" 1, "Every 3 days" 3, "Weekly" 7, "Every 2 weeks" 14, "Monthly" 30.
struct BackupInterval {
    QString title;
    int days;
};
const std::array<BackupInterval, 5>& backupIntervals();
// The option showing a stored interval; none for a value that is no option.
std::optional<std::size_t> backupIntervalIndex(std::int64_t days);
// The last backup's local date and time as the design system writes them.
QString lastBackupText(double secondsSince1970);

QString resetAllDataTitle();
QString resetAllDataMessage();

struct DataPageServices {
    FileChooser chooseFile = desktopFileChooser();
    // Asks before all data is reset; true: reset.
    std::function<bool(QWidget* parent)> confirmReset;
    QStringList cacheFolders = applicationCacheFolders();
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    // Shows the status alert; tests leave it empty and read exportMessage().
    bool showsAlert = true;
    // The automatic backup the page reports on: where it writes, its failure.
    AutoBackup* autoBackup = AutoBackup::running();
};

// What the Backup section says under "Backup Interval": what each backup
// holds, where it goes and how many are kept; or that no automatic backup
// runs here.
QString autoBackupCaption(const AutoBackup* backup);
// The failure line: "The last automatic backup failed: <reason>. It is tried
// again in an hour."; none without a failure.
std::optional<QString> autoBackupFailureText(const AutoBackup* backup);

class DataSettingsPage : public QWidget {
    Q_OBJECT

public:
    DataSettingsPage(Settings& store, DataPageServices services, QWidget* parent = nullptr);
    explicit DataSettingsPage(QWidget* parent = nullptr);

    const std::optional<QString>& exportMessage() const { return m_exportMessage; }
    // The status alert's title: what happened ("Backup Created", "Restore
    // Failed"), so a failure never reads as complete.
    const QString& messageTitle() const { return m_messageTitle; }
    void dismissMessage();
    ExportType exportType() const { return m_exportType; }
    // What the import row shows under its title: a count line, an error, or nothing.
    std::optional<QString> importLine(ImportKind kind) const;

    void exportData(ExportType type);
    void createBackup();
    void restoreBackup();
    void clearCache();
    void resetAllData();
    void importFile(ImportKind kind, const QString& path, ImportFormat format);
    // Opens the import sheet of a row.
    void showImport(ImportKind kind);

Q_SIGNALS:
    void exportMessageChanged();

private:
    struct ImportRow {
        std::optional<int> count;
        std::optional<QString> error;
        SettingsText* line = nullptr;
    };

    void setMessage(QString title, QString message, bool failed);
    void refreshBackup();
    void refreshImport(ImportKind kind);

    Settings& m_store;
    DataPageServices m_services;
    ExportType m_exportType = ExportType::tasks;
    std::optional<QString> m_exportMessage;
    QString m_messageTitle;
    std::array<ImportRow, 3> m_imports;
    QAbstractButton* m_autoBackup = nullptr;
    QWidget* m_intervalRow = nullptr;
    QComboBox* m_interval = nullptr;
    QWidget* m_lastBackupRow = nullptr;
    SettingsText* m_lastBackup = nullptr;
    SettingsText* m_autoBackupCaption = nullptr;
    SettingsText* m_autoBackupFailure = nullptr;
    QPointer<AutoBackup> m_autoBackupRun;
};

} // namespace SettingsKit
