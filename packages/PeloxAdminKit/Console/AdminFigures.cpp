/*
 * Derives the texts, colours, trends and filtered lists the admin screens show from plain records.
 * The functions keep no state of their own: the current time, and the zone wherever a calendar day
 * matters, come in as arguments, so the same input gives the same result under the same locale.
 * The card builders lean on the small formatters at the top, and a figure without a value falls
 * back to noDataText(). The filters return copies in the order of the input and leave the source
 * list alone.
 */
#include "PeloxAdminKit/Console/AdminFigures.h"

#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>

#include <algorithm>
#include <set>

namespace PeloxAdminKit {

using namespace Symbols::Literals;

namespace {

// Places an instant in the given zone, so that date() on the result is the calendar day there.
// Both "today" calculations, in logsInRange() and userAnalytics(), depend on this.
QDateTime figuresDateTime(Clock::Instant instant, const QTimeZone& zone) {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant), zone);
}

QString millisecondsText(qint64 milliseconds) { return QObject::tr("%1 ms").arg(QLocale().toString(milliseconds)); }

} // namespace

// A direction with zero percent also gives an empty badge. overviewStatCards() uses this:
// Trend::down(0) carries a direction without claiming a figure.
QString trendBadgeText(const Trend& trend) {
    if (trend.percent <= 0 || trend.direction == Trend::Direction::neutral) {
        return {};
    }
    return (trend.direction == Trend::Direction::up ? QStringLiteral("+") : QStringLiteral("-")) +
           QString::number(trend.percent) + QLatin1Char('%');
}

QString noDataText() { return QObject::tr("No data"); }

QString countText(qint64 count) { return QLocale().toString(count); }

// SI units step by 1000 and one decimal is kept: 1500000 bytes reads "1.5 MB" in an English
// locale.
QString byteCountText(qint64 bytes) { return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat); }

// Works on elapsed seconds, not on calendar days, and drops the remainder at each step: 150
// seconds gives 150 / 60 = 2, "2 minutes ago". Less than a minute in either direction reads "now".
// The branches must stay in ascending order, since each relies on the earlier ones having taken
// the shorter distances.
QString relativeTimeText(Clock::Instant when, Clock::Instant now) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - when).count();
    const bool past = seconds >= 0;
    const auto distance = past ? seconds : -seconds;
    if (distance < 60) {
        return QObject::tr("now");
    }
    // Adds the plural "s" for amounts other than 1 and picks the wording by direction. The
    // distance passed in is already positive.
    const auto phrase = [&](qint64 amount, const char* unit) {
        const auto text = QStringLiteral("%1 %2").arg(QLocale().toString(amount),
                                                      QString::fromLatin1(unit) + (amount == 1 ? "" : "s"));
        return past ? QObject::tr("%1 ago").arg(text) : QObject::tr("in %1").arg(text);
    };
    if (distance < 3600) {
        return phrase(distance / 60, "minute");
    }
    if (distance < 86400) {
        return phrase(distance / 3600, "hour");
    }
    // Covers 24 up to 48 hours of distance, whatever the date. An event 23 hours ago therefore
    // reads "23 hours ago" even if it happened on the previous day, and the day branch below
    // starts at 2.
    if (distance < 2 * 86400) {
        return past ? QObject::tr("yesterday") : QObject::tr("tomorrow");
    }
    if (distance < 30 * 86400) {
        return phrase(distance / 86400, "day");
    }
    // A month counts as 30 days and a year as 365, so 364 days gives 364 / 30 = 12, "12 months
    // ago", and one day more gives "1 year ago".
    if (distance < 365 * 86400) {
        return phrase(distance / (30 * 86400), "month");
    }
    return phrase(distance / (365 * 86400), "year");
}

// The order of the cards is their order on screen, as AdminPanelView::renderStats() places them by
// index. Health below 95 turns the trend down, while 95 itself counts as up. A single error is
// enough to turn the error card red and its trend down.
std::vector<StatFigure> overviewStatCards(const AdminStats& stats, Clock::Instant now) {
    return {
        {QObject::tr("Active Users"), countText(stats.activeUsers), "person.fill"_symbol, AdminColor::blue, Trend::neutral()},
        {QObject::tr("Total Records"), countText(stats.totalRecords), "doc.text.fill"_symbol, AdminColor::green,
         Trend::neutral()},
        {QObject::tr("API Status"), title(stats.apiStatus), "network"_symbol, color(stats.apiStatus), Trend::neutral()},
        {QObject::tr("System Health"), QString::number(stats.systemHealth) + QLatin1Char('%'), "heart.fill"_symbol,
         AdminColor::pink, stats.systemHealth < 95 ? Trend::down(0) : Trend::up(0)},
        {QObject::tr("Errors (24h)"), countText(stats.errorCount), "exclamationmark.triangle.fill"_symbol,
         stats.errorCount >= 1 ? AdminColor::red : AdminColor::gray,
         stats.errorCount > 0 ? Trend::down(0) : Trend::neutral()},
        {QObject::tr("Last Sync"), stats.lastSync ? relativeTimeText(*stats.lastSync, now) : QObject::tr("Never"),
         "arrow.triangle.2.circlepath"_symbol, AdminColor::teal, Trend::neutral()},
    };
}

// The record total is the sum of the tables' row counts, so an empty list gives 0. A size of zero
// or less counts as unknown and reads "No data".
std::vector<StatFigure> databaseCards(const DatabaseStats& stats) {
    qint64 records = 0;
    for (const auto& table : stats.tables) {
        records += table.rowCount;
    }
    return {
        {QObject::tr("Total Tables"), QString::number(stats.tables.size()), "tablecells"_symbol, AdminColor::blue, {}},
        {QObject::tr("Total Records"), QString::number(records), "doc.text"_symbol, AdminColor::green, {}},
        // The back end reports no database size to a client.
        {QObject::tr("Database Size"), stats.totalSize > 0 ? byteCountText(stats.totalSize) : noDataText(),
         "externaldrive"_symbol, AdminColor::orange, {}},
    };
}

// The set removes duplicates and sorts in one step. With no flags the list still holds "All", so
// the choice that shows everything remains.
QStringList flagCategories(const std::vector<FeatureFlag>& flags) {
    std::set<QString> distinct;
    for (const auto& flag : flags) {
        distinct.insert(flag.category);
    }
    QStringList categories{QStringLiteral("All")};
    for (const auto& category : distinct) {
        categories << category;
    }
    return categories;
}

std::vector<FeatureFlag> filteredFlags(const std::vector<FeatureFlag>& flags, const QString& category) {
    // This literal must stay the same as the first entry of flagCategories(), because the chosen
    // chip's text is what selects the unfiltered list.
    if (category == QStringLiteral("All")) {
        return flags;
    }
    std::vector<FeatureFlag> kept;
    std::copy_if(flags.begin(), flags.end(), std::back_inserter(kept),
                 [&](const FeatureFlag& flag) { return flag.category == category; });
    return kept;
}

// An entry must pass both tests: the text is found in its message or its category, and its level
// equals the chosen one. An empty search or no level lets that test pass.
std::vector<SystemLogEntry> filteredLogs(const std::vector<SystemLogEntry>& logs, const QString& search,
                                         std::optional<LogLevel> level) {
    std::vector<SystemLogEntry> kept;
    for (const auto& entry : logs) {
        const bool matches = search.isEmpty() || entry.message.contains(search, Qt::CaseInsensitive) ||
                             entry.category.contains(search, Qt::CaseInsensitive);
        if (matches && (!level || *level == entry.level)) {
            kept.push_back(entry);
        }
    }
    return kept;
}

// No level counts the whole list. The check for an empty level comes first, so the optional is
// read only when it holds a value.
qint64 levelCount(const std::vector<SystemLogEntry>& logs, std::optional<LogLevel> level) {
    return std::count_if(logs.begin(), logs.end(), [&](const auto& entry) { return !level || entry.level == *level; });
}

// Turns the range into a lower bound and keeps the entries at or after it. There is no upper
// bound, so an entry stamped later than `now` is kept as well. Without a bound, as for `all`, the
// whole list is returned.
std::vector<SystemLogEntry> logsInRange(const std::vector<SystemLogEntry>& logs, LogDateRange range,
                                        Clock::Instant now, const QTimeZone& zone) {
    std::optional<Clock::Instant> from;
    switch (range) {
    case LogDateRange::all: break;
    case LogDateRange::today: {
        // Midnight is taken from the date in `zone`, not in UTC. At 00:30 UTC in a zone two hours
        // ahead it is 02:30 local time, so the bound is 22:00 UTC of the day before.
        const auto local = figuresDateTime(now, zone);
        const QDateTime midnight(local.date(), QTime(0, 0), zone);
        from = Clock::fromEpochMilliseconds(midnight.toMSecsSinceEpoch());
        break;
    }
    // 604800 seconds are 7 × 86400, and 2592000 below are 30 × 86400. Both windows roll back from
    // `now` to the second and do not start at a midnight.
    case LogDateRange::week: from = now - std::chrono::seconds(604800); break;
    case LogDateRange::month: from = now - std::chrono::seconds(2592000); break;
    }
    std::vector<SystemLogEntry> kept;
    for (const auto& entry : logs) {
        if (!from || entry.timestamp >= *from) {
            kept.push_back(entry);
        }
    }
    return kept;
}

// A rough size from a fixed allowance per entry, without looking at the texts: 1000 entries give
// 200000 bytes, or 500000 with metadata. The count is widened before multiplying, so the product
// is worked out in 64 bits.
qint64 estimatedExportBytes(qsizetype entries, bool includeMetadata) {
    return qint64(entries) * (includeMetadata ? 500 : 200);
}

QStringList sortedMetadataKeys(const QMap<QString, QString>& metadata) {
    QStringList keys = metadata.keys();
    // The comparison is case-sensitive and ignores the locale, so "Zone" comes before "area".
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    return keys;
}

QString logTimeText(Clock::Instant timestamp, const QTimeZone& zone, const QLocale& locale) {
    return PeloxDesignSystem::DisplayFormat::timeWithSeconds(timestamp, zone, locale);
}

// The switch has no default, so a compiler can warn when a new status lacks a case. The return
// after it covers a value outside the enumeration. The other switches on status and severity
// follow the same pattern.
QString title(ServiceStatus status) {
    switch (status) {
    case ServiceStatus::operational: return QObject::tr("Operational");
    case ServiceStatus::degraded: return QObject::tr("Degraded");
    case ServiceStatus::down: return QObject::tr("Down");
    case ServiceStatus::unknown: return noDataText();
    }
    return noDataText();
}

AdminColor color(ServiceStatus status) {
    switch (status) {
    case ServiceStatus::operational: return AdminColor::green;
    case ServiceStatus::degraded: return AdminColor::orange;
    case ServiceStatus::down: return AdminColor::red;
    case ServiceStatus::unknown: return AdminColor::gray;
    }
    return AdminColor::gray;
}

const char* icon(AlertSeverity severity) {
    switch (severity) {
    case AlertSeverity::info: return "info.circle"_symbol;
    case AlertSeverity::warning: return "exclamationmark.triangle"_symbol;
    case AlertSeverity::error: return "xmark.circle"_symbol;
    case AlertSeverity::critical: return "exclamationmark.octagon"_symbol;
    }
    return "info.circle"_symbol;
}

AdminColor color(AlertSeverity severity) {
    switch (severity) {
    case AlertSeverity::info: return AdminColor::blue;
    case AlertSeverity::warning: return AdminColor::orange;
    case AlertSeverity::error: return AdminColor::red;
    case AlertSeverity::critical: return AdminColor::purple;
    }
    return AdminColor::blue;
}

// Only the response time is measured. The other three cards are fixed at "No data", and their
// empty trend shows no badge.
std::vector<StatFigure> realTimeMetrics(const AdminStats& stats) {
    const auto roundTrip = stats.roundTripMilliseconds ? millisecondsText(*stats.roundTripMilliseconds) : noDataText();
    return {
        {QObject::tr("Response Time"), roundTrip, "speedometer"_symbol, AdminColor::green, {}},
        {QObject::tr("Uptime"), noDataText(), "checkmark.shield"_symbol, AdminColor::blue, {}},
        {QObject::tr("Memory Usage"), noDataText(), "memorychip"_symbol, AdminColor::orange, {}},
        {QObject::tr("CPU Load"), noDataText(), "cpu"_symbol, AdminColor::purple, {}},
    };
}

// Only the database row is derived. A connected API makes it operational, with the latency filled
// in if a round trip was measured. An error or a lost connection makes it down and leaves the
// latency at "No data". Any other API status leaves it unknown.
std::vector<ServiceFigure> serviceStatuses(const AdminStats& stats) {
    ServiceFigure database{QObject::tr("Database"), ServiceStatus::unknown, noDataText()};
    if (stats.apiStatus == APIStatus::connected) {
        database.status = ServiceStatus::operational;
        if (stats.roundTripMilliseconds) {
            database.latency = millisecondsText(*stats.roundTripMilliseconds);
        }
    } else if (stats.apiStatus == APIStatus::error || stats.apiStatus == APIStatus::disconnected) {
        database.status = ServiceStatus::down;
    }
    return {database,
            {QObject::tr("API Gateway"), ServiceStatus::unknown, noDataText()},
            {QObject::tr("Storage"), ServiceStatus::unknown, noDataText()},
            {QObject::tr("Edge Functions"), ServiceStatus::unknown, noDataText()}};
}

// The two checks are independent, so both alerts can appear, the back end's first. An empty list
// means neither applies.
std::vector<AlertFigure> activeAlerts(const AdminStats& stats) {
    std::vector<AlertFigure> alerts;
    if (stats.apiStatus == APIStatus::error || stats.apiStatus == APIStatus::disconnected) {
        alerts.push_back({QObject::tr("Back end not answering"),
                          QObject::tr("The last refresh of the dashboard figures failed."), AlertSeverity::critical});
    }
    if (stats.errorCount > 0) {
        alerts.push_back({QObject::tr("Errors in the last 24 hours"),
                          QObject::tr("%1 entries of level ERROR in the system log.").arg(countText(stats.errorCount)),
                          stats.errorCount > 10 ? AlertSeverity::error : AlertSeverity::warning});
    }
    return alerts;
}

std::vector<PerformanceFigure> performanceFigures(const AdminStats& stats) {
    PerformanceFigure response{QObject::tr("Average Response Time"), noDataText(), QStringLiteral("< 200 ms"), std::nullopt};
    if (stats.roundTripMilliseconds) {
        response.value = millisecondsText(*stats.roundTripMilliseconds);
        // The limit is exclusive: 199 ms is healthy, 200 ms is not. It repeats the "< 200 ms"
        // shown as threshold above, so the two must be changed together. Without a measurement the
        // verdict stays empty, neither healthy nor unhealthy.
        response.isHealthy = *stats.roundTripMilliseconds < 200;
    }
    return {response,
            {QObject::tr("Error Rate"), noDataText(), QStringLiteral("< 1%"), std::nullopt},
            {QObject::tr("Throughput"), noDataText(), QStringLiteral("> 1000 req/s"), std::nullopt}};
}

std::vector<AnalyticsFigure> analyticsCards(const AdminStats& stats) {
    // The total is shown once there is a connection or a recorded sync. Before either, a stored 0
    // would look like a real count, so the card reads "No data".
    const bool counted = stats.apiStatus == APIStatus::connected || stats.lastSync.has_value();
    return {
        {QObject::tr("Daily Active Users"), noDataText(), {}, "person.3"_symbol, AdminColor::blue},
        {QObject::tr("Avg Session Duration"), noDataText(), {}, "clock"_symbol, AdminColor::green},
        {QObject::tr("Total Records"), counted ? countText(stats.totalRecords) : noDataText(), {}, "doc.text"_symbol,
         AdminColor::orange},
        {QObject::tr("API Calls Today"), noDataText(), {}, "network"_symbol, AdminColor::purple},
    };
}

// An empty list reads "No data" and not 0, because it gives nothing to count from. Otherwise the
// users created on the current calendar day of `zone` are counted.
std::vector<UserAnalyticsFigure> userAnalytics(const AdminStats& stats, const std::vector<AdminUser>& newestUsers,
                                               Clock::Instant now, const QTimeZone& zone) {
    UserAnalyticsFigure newToday{QObject::tr("New Users Today"), noDataText(), std::nullopt};
    if (!newestUsers.empty()) {
        const auto today = figuresDateTime(now, zone).date();
        const auto count = std::count_if(newestUsers.begin(), newestUsers.end(), [&](const AdminUser& user) {
            return figuresDateTime(user.createdAt, zone).date() == today;
        });
        // The list holds the newest 100 profiles; all of them new means at least that many.
        const bool atLeast = count == qsizetype(newestUsers.size()) && newestUsers.size() >= 100;
        // With 100 users in the list, all created today, the text is "100+"; with 99 of 100 it is
        // plain "99". The share is taken of the active users: 5 new against 40 active gives 12.5.
        // With no active users it stays empty, which avoids a division by zero.
        newToday.value = atLeast ? QObject::tr("%1+").arg(countText(count)) : countText(count);
        if (stats.activeUsers > 0) {
            newToday.percentage = 100.0 * double(count) / double(stats.activeUsers);
        }
    }
    return {newToday,
            {QObject::tr("Returning Users"), noDataText(), std::nullopt},
            {QObject::tr("Churned Users"), noDataText(), std::nullopt}};
}

bool isRisingChange(const QString& change) { return change.startsWith(QLatin1Char('+')); }

} // namespace PeloxAdminKit
