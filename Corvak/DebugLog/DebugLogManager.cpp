/*
 * Collects log entries from any thread on the manager's own thread. The level methods pass through
 * log, which queues append; append stores the entry, trims the list and emits logsChanged. Since
 * only queued calls append, the list needs no lock as long as it is read on that thread.
 */
#include "Corvak/DebugLog/DebugLogManager.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace Corvak {

DebugLogManager& DebugLogManager::shared() {
    // The static is initialised once even if several threads ask together, and the manager is
    // never deleted. Without an application object it stays on the thread that asked first.
    static DebugLogManager* const instance = [] {
        auto* manager = new DebugLogManager;
        if (auto* application = QCoreApplication::instance()) {
            manager->moveToThread(application->thread());
        }
        return manager;
    }();
    return *instance;
}

DebugLogManager::DebugLogManager(QObject* parent) : QObject(parent) {}

// The lambda holds copies of the strings, because the caller's references may be gone when it
// runs.
void DebugLogManager::log(const QString& message, DebugLogEntry::LogLevel level, const QString& category) {
    // Always queued, also from the main thread: a writer never pays for the
    // append or for the consoles' reaction to it.
    QMetaObject::invokeMethod(
        this, [this, level, category, message] { append(level, category, message); }, Qt::QueuedConnection);
}

void DebugLogManager::info(const QString& message, const QString& category) {
    log(message, DebugLogEntry::LogLevel::info, category);
}

void DebugLogManager::warning(const QString& message, const QString& category) {
    log(message, DebugLogEntry::LogLevel::warning, category);
}

void DebugLogManager::error(const QString& message, const QString& category) {
    log(message, DebugLogEntry::LogLevel::error, category);
}

void DebugLogManager::success(const QString& message, const QString& category) {
    log(message, DebugLogEntry::LogLevel::success, category);
}

void DebugLogManager::append(DebugLogEntry::LogLevel level, const QString& category, const QString& message) {
    m_logs.append(DebugLogEntry::make(level, category, message));
    if (m_logs.size() > maxLogCount) {
        // Drops from the front, where the oldest are: at 501 entries it removes one.
        m_logs.remove(0, m_logs.size() - maxLogCount);
    }
    emit logsChanged();
}

// Calls to log still waiting in the queue are not affected; their entries are appended after the
// clear.
void DebugLogManager::clearLogs() {
    m_logs.clear();
    emit logsChanged();
}

void DebugLogManager::setConsoleExpanded(bool expanded) {
    if (expanded == m_isConsoleExpanded) {
        return;
    }
    // Stored before the signal, so a slot that reads isConsoleExpanded gets the new value.
    m_isConsoleExpanded = expanded;
    emit consoleExpandedChanged(expanded);
}

} // namespace Corvak

#include "moc_DebugLogManager.cpp"
