// What the connection's two sources share: its log line, its errors and the
// command helpers. Internal to StreamerConnection.cpp and StreamerCommands.cpp.
#pragma once

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Schwab/SchwabAuthFailure.h"

#include "SchwabKit/LevelOneFields.h"
#include "platform/Clock/Instant.h"
#include "platform/OpenAPIRuntime/Error.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace Corvak::StreamerDetail {

inline void log(const QString& message, DebugLogEntry::LogLevel level = DebugLogEntry::LogLevel::info) {
    DebugLogManager::shared().log(message, level, QStringLiteral("Streamer"));
}

struct StreamerFailure {
    QString text;
};

inline OpenAPIRuntime::Error streamerError(const QString& text) {
    return OpenAPIRuntime::Error(StreamerFailure{text}, "StreamerError", text.toStdString());
}

inline QString describe(const OpenAPIRuntime::Error& error) {
    if (const auto* failure = error.as<SchwabAuthFailure>()) {
        return failure->description();
    }
    return QString::fromStdString(error.text());
}

inline std::vector<std::string> toStd(const QStringList& list) {
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(list.size()));
    for (const auto& item : list) {
        values.push_back(item.toStdString());
    }
    return values;
}

inline bool isLevelOne(const QString& service) {
    return service == QLatin1String(SchwabKit::LevelOne::equityService) ||
           service == QLatin1String(SchwabKit::LevelOne::optionService);
}

// A retry's wait: 1 s after the first failure, 2 s after the second.
inline Clock::Duration retryDelay(int attempt) {
    return std::chrono::seconds(1 << std::clamp(attempt - 1, 0, 4));
}

} // namespace Corvak::StreamerDetail
