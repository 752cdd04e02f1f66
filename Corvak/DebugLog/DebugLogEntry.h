// One entry of the in-app debug log: a new id, the time it was added to the
// log, a level, a free-text category chosen by the writer ("Streamer",
// "Account", ...) and the message.
#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

namespace Corvak {

struct DebugLogEntry {
    enum class LogLevel { info, debug, warning, error, success };

    QUuid id;
    QDateTime timestamp;
    LogLevel level = LogLevel::info;
    QString category;
    QString message;

    // A new entry stamped with the current time.
    static DebugLogEntry make(LogLevel level, QString category, QString message);
    static DebugLogEntry make(LogLevel level, QString category, QString message, QDateTime timestamp);

    // "[HH:mm:ss.SSS] [TAG] [category] message", the message unchanged.
    QString copyText() const;
};

namespace DebugLogLevels {

inline constexpr std::array<DebugLogEntry::LogLevel, 5> allCases = {
    DebugLogEntry::LogLevel::info, DebugLogEntry::LogLevel::debug, DebugLogEntry::LogLevel::warning,
    DebugLogEntry::LogLevel::error, DebugLogEntry::LogLevel::success};

// "INFO", "DEBUG", "WARN", "ERROR", "OK": the level tag.
QString rawValue(DebugLogEntry::LogLevel level);
// Exactly those five tags, case-sensitive.
std::optional<DebugLogEntry::LogLevel> fromRawValue(const QString& raw);
// "Info", "Debug", "Warning", "Error", "Success": the level's spoken name.
QString spokenName(DebugLogEntry::LogLevel level);

} // namespace DebugLogLevels

} // namespace Corvak
