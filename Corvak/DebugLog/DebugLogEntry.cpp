/*
 * Creates log entries and turns them and their levels into text. rawValue holds the short tags
 * that copyText writes and that fromRawValue searches, while spokenName gives separate words for
 * accessibility.
 */
#include "Corvak/DebugLog/DebugLogEntry.h"

namespace Corvak {

DebugLogEntry DebugLogEntry::make(LogLevel level, QString category, QString message) {
    return make(level, std::move(category), std::move(message), QDateTime::currentDateTime());
}

DebugLogEntry DebugLogEntry::make(LogLevel level, QString category, QString message, QDateTime timestamp) {
    // Each call draws a fresh id, so two entries with equal text and time remain distinct to code
    // that keys on the id.
    return DebugLogEntry{QUuid::createUuid(), std::move(timestamp), level, std::move(category), std::move(message)};
}

QString DebugLogEntry::copyText() const {
    // The four values go in through a single arg call, which substitutes them in one pass. A
    // message containing "%1" therefore stays as written, which chained arg calls would not
    // ensure.
    return QStringLiteral("[%1] [%2] [%3] %4")
        .arg(timestamp.toLocalTime().toString(QStringLiteral("HH:mm:ss.zzz")), DebugLogLevels::rawValue(level),
             category, message);
}

QString DebugLogLevels::rawValue(DebugLogEntry::LogLevel level) {
    switch (level) {
    case DebugLogEntry::LogLevel::info:
        return QStringLiteral("INFO");
    case DebugLogEntry::LogLevel::debug:
        return QStringLiteral("DEBUG");
    case DebugLogEntry::LogLevel::warning:
        return QStringLiteral("WARN");
    case DebugLogEntry::LogLevel::error:
        return QStringLiteral("ERROR");
    case DebugLogEntry::LogLevel::success:
        return QStringLiteral("OK");
    }
    return {};
}

// Searches by way of rawValue, so the tags are spelled in one place: "WARN" gives warning, "warn"
// gives nothing.
std::optional<DebugLogEntry::LogLevel> DebugLogLevels::fromRawValue(const QString& raw) {
    for (const auto level : allCases) {
        if (rawValue(level) == raw) {
            return level;
        }
    }
    return std::nullopt;
}

QString DebugLogLevels::spokenName(DebugLogEntry::LogLevel level) {
    switch (level) {
    case DebugLogEntry::LogLevel::info:
        return QStringLiteral("Info");
    case DebugLogEntry::LogLevel::debug:
        return QStringLiteral("Debug");
    case DebugLogEntry::LogLevel::warning:
        return QStringLiteral("Warning");
    case DebugLogEntry::LogLevel::error:
        return QStringLiteral("Error");
    case DebugLogEntry::LogLevel::success:
        return QStringLiteral("Success");
    }
    return {};
}

} // namespace Corvak
