#include "SettingsKit/Pages/AutoBackup.h"

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Pages/DataDocuments.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/PrivateFiles/OwnerOnly.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTimeZone>

#include <chrono>
#include <cmath>

namespace SettingsKit {

namespace {

AutoBackup*& runningBackup() {
    static AutoBackup* running = nullptr;
    return running;
}

QDateTime toDateTime(Clock::Instant instant) {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant), QTimeZone::utc());
}

const QRegularExpression& backupFilePattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^backup_\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}\\.json$"));
    return pattern;
}

} // namespace

QString autoBackupFileName(Clock::Instant instant) {
    return QStringLiteral("backup_") + toDateTime(instant).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) +
           QStringLiteral(".json");
}

AutoBackup::AutoBackup(Settings& store, const Clock::TimeSource& clock, QString folder, QObject* parent)
    : QObject(parent), m_store(store), m_clock(clock), m_folder(std::move(folder)) {
    runningBackup() = this;
    connect(&m_store, &Settings::preferencesChanged, this, &AutoBackup::reschedule);
    reschedule();
}

AutoBackup::~AutoBackup() {
    // The store outlives the scheduler: a change made while the rest of this
    // object goes (from its destroyed signal, or a parent's teardown) must not
    // reschedule what is no longer a scheduler.
    disconnect(&m_store, nullptr, this, nullptr);
    if (runningBackup() == this) {
        runningBackup() = nullptr;
    }
}

AutoBackup* AutoBackup::running() { return runningBackup(); }

QStringList AutoBackup::backupFiles() const {
    QStringList files;
    const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        if (backupFilePattern().match(name).hasMatch()) {
            files << name;
        }
    }
    return files;
}

void AutoBackup::reschedule() {
    const auto& data = m_store.preferences().data;
    std::optional<Clock::Instant> next;
    if (data.autoBackupEnabled) {
        const auto days = std::max<std::int64_t>(data.autoBackupIntervalDays, 1);
        const auto now = m_clock.now();
        next = now;
        if (data.lastBackupTimestamp) {
            const auto last = Clock::fromEpochMilliseconds(std::llround(*data.lastBackupTimestamp * 1000.0));
            next = std::max(now, last + std::chrono::days(days));
        }
        if (m_retryAt && *m_retryAt > *next) {
            next = m_retryAt;
        }
    }
    if (next == m_next && (!next || m_wait.isRunning())) {
        return;
    }
    m_next = next;
    Q_EMIT stateChanged();
    if (!next) {
        m_wait.cancel();
        return;
    }
    m_wait.start([self = QPointer(this), due = *next, clock = &m_clock](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const bool reached = co_await Concurrency::sleepUntil(*clock, due, token);
        if (!reached || token.isCancelled() || !self) {
            co_return;
        }
        self->backUp();
    });
}

void AutoBackup::backUp() {
    const auto now = m_clock.now();
    const auto fail = [&](const QString& why) {
        m_failure = why;
        m_retryAt = now + retryAfter;
        m_next.reset();
        reschedule();
        Q_EMIT stateChanged();
    };
    if (auto refused = PrivateFiles::OwnerOnly::folder(QFile::encodeName(m_folder).toStdString())) {
        fail(tr("The backup folder %1 cannot be used: %2").arg(m_folder, QString::fromStdString(refused.message())));
        return;
    }
    auto document = backupDocument(toDateTime(now), m_store.preferences());
    if (!document) {
        fail(document.error());
        return;
    }
    const QString path = QDir(m_folder).filePath(autoBackupFileName(now));
    if (auto written = writeTextFile(path, *document); !written) {
        fail(written.error());
        return;
    }
    (void)PrivateFiles::OwnerOnly::file(QFile::encodeName(path).toStdString());
    // Only the newest are kept, and only files this scheduler names.
    QStringList files = backupFiles();
    while (files.size() > keptBackups) {
        QFile::remove(QDir(m_folder).filePath(files.takeFirst()));
    }
    m_failure.reset();
    m_retryAt.reset();
    const double seconds = static_cast<double>(Clock::toEpochMilliseconds(now)) / 1000.0;
    // Recording the time reschedules the next backup.
    m_next.reset();
    m_store.update([seconds](SettingsData& d) { d.data.lastBackupTimestamp = seconds; });
    reschedule();
    Q_EMIT stateChanged();
}

} // namespace SettingsKit

#include "moc_AutoBackup.cpp"
