// The plain values of the admin console: the admin panel's sections, the
// dashboard and database figures, system log lines, the configuration
// entries (feature flags, API keys, system settings, AI model entries), the
// console's view of a user with its role and the export format. They carry
// data and presentation (titles, symbol names, named colours) and load
// nothing; the panel's view model fills them and the admin views show them.
//
// Rules they keep:
// - Enumerations with raw values read back only from exactly those texts
//   (case-sensitive, untrimmed); allCases() has the declaration order.
// - A figure the back end could not supply is absent (std::nullopt), never a
//   made-up number: the views show "No data" for it.
// - Entries with an `id` are identified by it in lists and selections.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"

#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace PeloxAdminKit {

// The standard named colours the console tints with; views map them to the
// theme's colours.
enum class AdminColor { blue, green, purple, cyan, orange, gray, yellow, pink, red, teal };

enum class AdminSection { overview, database, configuration, aiModels, users, logs, apiTesting, analytics, monitoring };
constexpr auto codingEnumeration(AdminSection) {
    return Coding::stringEnumeration<AdminSection>(
        "AdminSection", {{AdminSection::overview, "System Overview"},
                         {AdminSection::database, "Database"},
                         {AdminSection::configuration, "Configuration"},
                         {AdminSection::aiModels, "AI Models"},
                         {AdminSection::users, "User Management"},
                         {AdminSection::logs, "System Logs"},
                         {AdminSection::apiTesting, "API Testing"},
                         {AdminSection::analytics, "Analytics"},
                         {AdminSection::monitoring, "Monitoring"}});
}
// The title, which is the raw value.
QString title(AdminSection section);
const char* icon(AdminSection section);
AdminColor color(AdminSection section);

enum class APIStatus { connected, disconnected, error, unknown };
constexpr auto codingEnumeration(APIStatus) {
    return Coding::stringEnumeration<APIStatus>("APIStatus", {{APIStatus::connected, "Connected"},
                                                              {APIStatus::disconnected, "Disconnected"},
                                                              {APIStatus::error, "Error"},
                                                              {APIStatus::unknown, "Unknown"}});
}
QString title(APIStatus status);
AdminColor color(APIStatus status);

struct AdminStats {
    qint64 activeUsers = 0;
    qint64 totalRecords = 0;
    APIStatus apiStatus = APIStatus::unknown;
    int systemHealth = 100;
    qint64 errorCount = 0;
    std::optional<Clock::Instant> lastSync;
    // The round trip of the last dashboard refresh, measured by the view model.
    std::optional<qint64> roundTripMilliseconds;
    bool operator==(const AdminStats&) const = default;
};

struct TableStats {
    QUuid id;
    QString name;
    qint64 rowCount = 0;
    qint64 size = 0;
    std::optional<Clock::Instant> lastModified;
};

struct DatabaseStats {
    std::vector<TableStats> tables;
    qint64 totalSize = 0;
    std::optional<Clock::Instant> lastBackup;
    int connectionCount = 0;
};

enum class LogLevel { debug, info, warning, error, critical };
constexpr auto codingEnumeration(LogLevel) {
    return Coding::stringEnumeration<LogLevel>("LogLevel", {{LogLevel::debug, "DEBUG"},
                                                            {LogLevel::info, "INFO"},
                                                            {LogLevel::warning, "WARNING"},
                                                            {LogLevel::error, "ERROR"},
                                                            {LogLevel::critical, "CRITICAL"}});
}
QString title(LogLevel level);
const char* icon(LogLevel level);
AdminColor color(LogLevel level);

struct SystemLogEntry {
    QUuid id;
    Clock::Instant timestamp;
    LogLevel level = LogLevel::info;
    QString category;
    QString message;
    std::optional<QMap<QString, QString>> metadata;
};

struct FeatureFlag {
    QUuid id;
    QString key;
    QString name;
    QString description;
    bool isEnabled = false;
    QString category;
};

struct APIKey {
    QUuid id;
    QString name;
    QString key;
    QString service;
    Clock::Instant createdAt;
    std::optional<Clock::Instant> lastUsed;
};

struct SystemSetting {
    enum class SettingType { string, number, boolean, json };
    QUuid id;
    QString key;
    QString value;
    SettingType type = SettingType::string;
    QString description;
};

struct AIModelConfig {
    QUuid id;
    QString modelId;
    QString displayName;
    int contextLength = 0;
    bool supportsImages = false;
    bool isDefault = false;
    std::optional<QString> description;
    std::optional<QString> apiEndpoint;
    std::optional<int> rateLimitRPM;
    std::optional<int> rateLimitTPM;
    Clock::Instant createdAt;
    bool isActive = true;
};

struct AdminConfiguration {
    std::vector<FeatureFlag> featureFlags;
    std::vector<APIKey> apiKeys;
    std::vector<SystemSetting> systemSettings;
    std::vector<AIModelConfig> modelConfigs;
    int modelUpdateInterval = 60;
    bool hasRateLimits = true;
};

enum class UserRole { superAdmin, admin, moderator, user };
constexpr auto codingEnumeration(UserRole) {
    return Coding::stringEnumeration<UserRole>("UserRole", {{UserRole::superAdmin, "super_admin"},
                                                            {UserRole::admin, "admin"},
                                                            {UserRole::moderator, "moderator"},
                                                            {UserRole::user, "user"}});
}
QString displayName(UserRole role);
AdminColor color(UserRole role);

struct AdminUser {
    QUuid id;
    QString email;
    std::optional<QString> username;
    UserRole role = UserRole::user;
    Clock::Instant createdAt;
    std::optional<Clock::Instant> lastSignIn;
    bool isActive = true;
    bool isSuperAdmin = false;
};

enum class ExportFormat { json, csv };

// The sections of the admin panel's grid whose title contains `search`
// (case-insensitive, not trimmed), in declaration order; all of them for an
// empty search.
std::vector<AdminSection> filteredSections(const QString& search);

} // namespace PeloxAdminKit
