// What the admin console's screens show, computed from the view model's
// values by plain functions: the statistic and metric cards with their trend
// badges, the database figures, the feature-flag chips and filter, the log
// filters, chip counts, date ranges and export size, and the figures of the
// overview, monitoring and analytics screens.
//
// A figure without a source reads "No data" and carries no trend: nothing
// here invents a sample value or a fixed change.
#pragma once

#include "PeloxAdminKit/Console/AdminRecords.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace PeloxAdminKit {

// The trend of a figure: up or down by whole percent, or none to show.
struct Trend {
    enum class Direction { up, down, neutral };
    Direction direction = Direction::neutral;
    int percent = 0;
    static Trend up(int n) { return {Direction::up, n}; }
    static Trend down(int n) { return {Direction::down, n}; }
    static Trend neutral() { return {}; }
    bool operator==(const Trend&) const = default;
};
// "+12%", "-3%", or empty when the badge is not shown (neutral, or 0 or less).
QString trendBadgeText(const Trend& trend);

QString noDataText();

struct StatFigure {
    QString title;
    QString value;
    const char* icon = "";
    AdminColor color = AdminColor::gray;
    Trend trend;
    bool operator==(const StatFigure& other) const {
        return title == other.title && value == other.value && QString::fromLatin1(icon) == QString::fromLatin1(other.icon) &&
               color == other.color && trend == other.trend;
    }
};

// The six cards of the admin panel's "System Overview" block.
std::vector<StatFigure> overviewStatCards(const AdminStats& stats, Clock::Instant now);
// The database section's three cards; the size has no source.
std::vector<StatFigure> databaseCards(const DatabaseStats& stats);

// Shown texts that follow the user's locale.
QString countText(qint64 count);
QString byteCountText(qint64 bytes);
// "now", "5 minutes ago", "yesterday", "in 2 hours".
QString relativeTimeText(Clock::Instant when, Clock::Instant now);

// "All", then the distinct categories in Unicode order.
QStringList flagCategories(const std::vector<FeatureFlag>& flags);
std::vector<FeatureFlag> filteredFlags(const std::vector<FeatureFlag>& flags, const QString& category);

// The log screen: search (message, then category; case-insensitive, not
// trimmed) and level filter; chip counts over the whole list.
std::vector<SystemLogEntry> filteredLogs(const std::vector<SystemLogEntry>& logs, const QString& search,
                                         std::optional<LogLevel> level);
qint64 levelCount(const std::vector<SystemLogEntry>& logs, std::optional<LogLevel> level);

enum class LogDateRange { all, today, week, month };
constexpr auto codingEnumeration(LogDateRange) {
    return Coding::stringEnumeration<LogDateRange>("LogDateRange", {{LogDateRange::all, "All Logs"},
                                                                    {LogDateRange::today, "Today"},
                                                                    {LogDateRange::week, "Last 7 Days"},
                                                                    {LogDateRange::month, "Last 30 Days"}});
}
// Inclusive bounds; "today" starts at midnight in `zone`.
std::vector<SystemLogEntry> logsInRange(const std::vector<SystemLogEntry>& logs, LogDateRange range,
                                        Clock::Instant now, const QTimeZone& zone);
qint64 estimatedExportBytes(qsizetype entries, bool includeMetadata);
// Keys in Unicode order.
QStringList sortedMetadataKeys(const QMap<QString, QString>& metadata);
// An entry's time of day alone, with its seconds, in the user's locale and
// `zone` (the computer's for the list): "3:57:00 PM", "15:57:00".
QString logTimeText(Clock::Instant timestamp, const QTimeZone& zone, const QLocale& locale = QLocale());

// The detail screens.
enum class ServiceStatus { operational, degraded, down, unknown };
QString title(ServiceStatus status);
AdminColor color(ServiceStatus status);
struct ServiceFigure {
    QString service;
    ServiceStatus status = ServiceStatus::unknown;
    QString latency;
};
enum class AlertSeverity { info, warning, error, critical };
const char* icon(AlertSeverity severity);
AdminColor color(AlertSeverity severity);
struct AlertFigure {
    QString title;
    QString description;
    AlertSeverity severity = AlertSeverity::info;
};
struct PerformanceFigure {
    QString metric;
    QString value;
    QString threshold;
    // None when there is no value to judge.
    std::optional<bool> isHealthy;
};
struct AnalyticsFigure {
    QString title;
    QString value;
    // Empty when there is no change to show.
    QString change;
    const char* icon = "";
    AdminColor color = AdminColor::gray;
};
struct UserAnalyticsFigure {
    QString metric;
    QString value;
    // None when there is no share to draw.
    std::optional<double> percentage;
};

std::vector<StatFigure> realTimeMetrics(const AdminStats& stats);
std::vector<ServiceFigure> serviceStatuses(const AdminStats& stats);
std::vector<AlertFigure> activeAlerts(const AdminStats& stats);
std::vector<PerformanceFigure> performanceFigures(const AdminStats& stats);
std::vector<AnalyticsFigure> analyticsCards(const AdminStats& stats);
std::vector<UserAnalyticsFigure> userAnalytics(const AdminStats& stats, const std::vector<AdminUser>& newestUsers,
                                               Clock::Instant now, const QTimeZone& zone);
// Green exactly when the text begins with "+".
bool isRisingChange(const QString& change);

} // namespace PeloxAdminKit
