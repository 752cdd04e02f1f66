// The automatic backup behind the data page's "Auto-backup" switch and
// "Backup Interval": while the switch is on, the backup that "Create Backup"
// writes (the settings document) is written into the app's backup folder once
// the interval has passed since the last backup, and the newest keptBackups
// files are kept. Each successful backup sets the document's last-backup time,
// from which the next one is due; a backup that fails is tried again after
// retryAfter and its reason is kept for the page to show.
//
// Time comes from the injected clock: a manual clock in tests moves the
// schedule. The folder is made as the user's private one and each backup file
// is readable by the user alone, since the settings may hold what is theirs
// alone. Backup files are named "backup_yyyy-MM-dd_HH-mm-ss.json" by their UTC
// time, so the oldest sort first; only files of that form are ever removed.
// Main thread.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace Clock {
class TimeSource;
}

namespace SettingsKit {

class Settings;

class AutoBackup : public QObject {
    Q_OBJECT

public:
    static constexpr int keptBackups = 5;
    static constexpr Clock::Duration retryAfter = std::chrono::hours(1);

    AutoBackup(Settings& store, const Clock::TimeSource& clock, QString folder, QObject* parent = nullptr);
    ~AutoBackup() override;

    // The scheduler the app runs, which the data page reads; none where the
    // app runs none (a page shown on its own).
    static AutoBackup* running();

    const QString& folder() const { return m_folder; }
    // When the next backup is due; none while auto-backup is off.
    std::optional<Clock::Instant> nextBackup() const { return m_next; }
    // Why the last automatic backup failed; none once one has succeeded.
    const std::optional<QString>& lastFailure() const { return m_failure; }
    // The backup files in the folder, oldest first.
    QStringList backupFiles() const;

Q_SIGNALS:
    void stateChanged();

private:
    void reschedule();
    void backUp();

    Settings& m_store;
    const Clock::TimeSource& m_clock;
    QString m_folder;
    std::optional<Clock::Instant> m_next;
    std::optional<Clock::Instant> m_retryAt;
    std::optional<QString> m_failure;
    Concurrency::TaskOwner m_wait; // last: cancelled first
};

// "backup_2026-12-19_09-05-07.json", from the instant in UTC.
QString autoBackupFileName(Clock::Instant instant);

} // namespace SettingsKit
