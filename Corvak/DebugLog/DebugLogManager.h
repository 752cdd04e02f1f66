// The process-wide in-memory debug log that the consoles show. Services write
// to it from any thread; every call appends one entry (the newest last) and the
// log keeps the last maxLogCount entries, dropping the oldest. Nothing is kept
// on disk or written to standard output.
//
// Rules it keeps:
// - The entry points (log, info, warning, error, success) may be called from
//   any thread and return at once; the append runs later on the thread the
//   manager lives on (the main thread), in the order the calls are queued
//   there, and the entry's timestamp is the time of adding.
// - logs and isConsoleExpanded are read and written on the main thread only.
// - Every change of logs (an append, a clear, even of an empty log) emits
//   logsChanged; assigning isConsoleExpanded its current value emits nothing.
// - Writers never put tokens, keys or authorization headers into messages.
#pragma once

#include "Corvak/DebugLog/DebugLogEntry.h"

#include <QList>
#include <QObject>

namespace Corvak {

class DebugLogManager : public QObject {
    Q_OBJECT
public:
    static constexpr int maxLogCount = 500;

    // The one instance, created on first use on the main thread's side: it
    // belongs to the application's thread whichever thread asks first.
    static DebugLogManager& shared();

    // A manager of its own (tests); it lives on the calling thread.
    explicit DebugLogManager(QObject* parent = nullptr);

    void log(const QString& message, DebugLogEntry::LogLevel level, const QString& category);
    void info(const QString& message, const QString& category);
    void warning(const QString& message, const QString& category);
    void error(const QString& message, const QString& category);
    void success(const QString& message, const QString& category);

    const QList<DebugLogEntry>& logs() const { return m_logs; }
    void clearLogs();

    bool isConsoleExpanded() const { return m_isConsoleExpanded; }
    void setConsoleExpanded(bool expanded);

signals:
    void logsChanged();
    void consoleExpandedChanged(bool expanded);

private:
    void append(DebugLogEntry::LogLevel level, const QString& category, const QString& message);

    QList<DebugLogEntry> m_logs;
    bool m_isConsoleExpanded = false;
};

} // namespace Corvak
