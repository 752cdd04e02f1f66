/*
 * Turns the admin console's figures, users and log entries into bytes for a file. Small helpers
 * convert one record each to JSON, and the public functions collect these into arrays or build
 * delimited lines, joined and encoded as UTF-8 at the end. Free text goes through csvField() in
 * the CSV forms, while ids, times, flags and enumeration labels are joined as they are. Building
 * the bytes touches no disk: the caller hands the result to writeExportFile(), whose empty answer
 * means success.
 */
#include "PeloxAdminKit/Console/AdminExport.h"

#include "platform/Coding/CsvCell.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/Json.h"

#include <QSaveFile>
#include <QStringList>

namespace PeloxAdminKit {

namespace {

std::string exportStd(const QString& text) { return text.toStdString(); }

Coding::Json statsJson(const AdminStats& stats) {
    Coding::Json json = Coding::Json::object();
    json["activeUsers"] = stats.activeUsers;
    json["totalRecords"] = stats.totalRecords;
    json["apiStatus"] = std::string(Coding::toString(stats.apiStatus));
    json["systemHealth"] = stats.systemHealth;
    json["errorCount"] = stats.errorCount;
    // Both branches are wrapped in Json because a string and nullptr share no common type. A
    // missing sync is written as null, so the key is present either way.
    json["lastSync"] = stats.lastSync ? Coding::Json(exportStd(isoText(*stats.lastSync))) : Coding::Json(nullptr);
    return json;
}

// Optional fields follow the same rule as in statsJson(): no user name or no sign-in gives null,
// not a missing key. The last sign-in appears here but has no column in the CSV form.
Coding::Json userJson(const AdminUser& user) {
    Coding::Json json = Coding::Json::object();
    json["id"] = exportStd(user.id.toString(QUuid::WithoutBraces));
    json["email"] = exportStd(user.email);
    json["username"] = user.username ? Coding::Json(exportStd(*user.username)) : Coding::Json(nullptr);
    json["role"] = std::string(Coding::toString(user.role));
    json["createdAt"] = exportStd(isoText(user.createdAt));
    json["lastSignIn"] = user.lastSignIn ? Coding::Json(exportStd(isoText(*user.lastSignIn))) : Coding::Json(nullptr);
    json["isActive"] = user.isActive;
    json["isSuperAdmin"] = user.isSuperAdmin;
    return json;
}

// The "metadata" key has three states: absent when includeMetadata is false, null when the entry
// has no metadata, and an object otherwise, which is {} for a map that is present but empty.
Coding::Json logJson(const SystemLogEntry& entry, bool includeMetadata) {
    Coding::Json json = Coding::Json::object();
    json["id"] = exportStd(entry.id.toString(QUuid::WithoutBraces));
    json["timestamp"] = exportStd(isoText(entry.timestamp));
    json["level"] = std::string(Coding::toString(entry.level));
    json["category"] = exportStd(entry.category);
    json["message"] = exportStd(entry.message);
    if (includeMetadata) {
        if (entry.metadata) {
            Coding::Json metadata = Coding::Json::object();
            for (auto it = entry.metadata->cbegin(); it != entry.metadata->cend(); ++it) {
                metadata[exportStd(it.key())] = exportStd(it.value());
            }
            json["metadata"] = std::move(metadata);
        } else {
            json["metadata"] = nullptr;
        }
    }
    return json;
}

// Flattens the metadata into one text such as "host=a; code=7", used for the CSV column and for
// the braces of the plain-text form. Missing and empty metadata both give an empty text.
QString metadataText(const SystemLogEntry& entry) {
    if (!entry.metadata) {
        return {};
    }
    QStringList pairs;
    for (auto it = entry.metadata->cbegin(); it != entry.metadata->cend(); ++it) {
        pairs << it.key() + QLatin1Char('=') + it.value();
    }
    return pairs.join(QStringLiteral("; "));
}

QByteArray prettyBytes(const Coding::Json& json) { return QByteArray::fromStdString(json.dump(2)) + '\n'; }

} // namespace

// A time that cannot be formatted becomes an empty text, so one bad value leaves a blank field and
// does not stop the export.
QString isoText(Clock::Instant instant) {
    return QString::fromStdString(Coding::formatIso8601(instant, true).value_or(std::string()));
}

// The result already carries its quoting, so callers join fields with bare commas and must not
// quote them again.
QString csvField(const QString& value) {
    // Usernames, addresses and log messages come from users.
    return QString::fromStdString(Coding::csvTextCell(value.toStdString()));
}

QByteArray panelExportJson(const AdminStats& stats, const std::vector<AdminUser>& users,
                           const std::vector<SystemLogEntry>& logs) {
    Coding::Json json = Coding::Json::object();
    json["stats"] = statsJson(stats);
    json["users"] = Coding::Json::array();
    for (const auto& user : users) {
        json["users"].push_back(userJson(user));
    }
    json["logs"] = Coding::Json::array();
    for (const auto& entry : logs) {
        json["logs"].push_back(logJson(entry, true));
    }
    return prettyBytes(json);
}

// Each header row must list its columns in the same order as the lists joined below it. Status and
// level are written here with their title() labels, whereas the JSON form writes their coded
// strings. These labels are not passed through csvField(), so they must contain no comma, quote or
// line break.
QByteArray panelExportCsv(const AdminStats& stats, const std::vector<AdminUser>& users,
                          const std::vector<SystemLogEntry>& logs) {
    QStringList lines{QStringLiteral("field,value")};
    lines << QStringLiteral("activeUsers,%1").arg(stats.activeUsers)
          << QStringLiteral("totalRecords,%1").arg(stats.totalRecords)
          << QStringLiteral("apiStatus,%1").arg(title(stats.apiStatus))
          << QStringLiteral("systemHealth,%1").arg(stats.systemHealth)
          << QStringLiteral("errorCount,%1").arg(stats.errorCount)
          << QStringLiteral("lastSync,%1").arg(stats.lastSync ? isoText(*stats.lastSync) : QString());
    // The empty string becomes the blank line between two blocks once the lines are joined. The
    // header row follows even if there are no users.
    lines << QString() << QStringLiteral("id,email,username,role,createdAt,isActive,isSuperAdmin");
    for (const auto& user : users) {
        lines << QStringList{user.id.toString(QUuid::WithoutBraces), csvField(user.email),
                             csvField(user.username.value_or(QString())),
                             QString::fromLatin1(Coding::toString(user.role).data()), isoText(user.createdAt),
                             user.isActive ? QStringLiteral("true") : QStringLiteral("false"),
                             user.isSuperAdmin ? QStringLiteral("true") : QStringLiteral("false")}
                     .join(QLatin1Char(','));
    }
    lines << QString() << QStringLiteral("id,timestamp,level,category,message,metadata");
    for (const auto& entry : logs) {
        lines << QStringList{entry.id.toString(QUuid::WithoutBraces), isoText(entry.timestamp), title(entry.level),
                             csvField(entry.category), csvField(entry.message), csvField(metadataText(entry))}
                     .join(QLatin1Char(','));
    }
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The format is compared exactly, including case, and whatever is neither "JSON" nor "CSV" is
// written as plain text. With no entries, JSON gives an empty array, CSV its header row alone, and
// plain text a single line break.
QByteArray logExport(const std::vector<SystemLogEntry>& logs, const QString& format, bool includeMetadata) {
    if (format == QStringLiteral("JSON")) {
        Coding::Json json = Coding::Json::array();
        for (const auto& entry : logs) {
            json.push_back(logJson(entry, includeMetadata));
        }
        return prettyBytes(json);
    }
    QStringList lines;
    if (format == QStringLiteral("CSV")) {
        lines << (includeMetadata ? QStringLiteral("timestamp,level,category,message,metadata")
                                  : QStringLiteral("timestamp,level,category,message"));
        for (const auto& entry : logs) {
            QStringList fields{isoText(entry.timestamp), title(entry.level), csvField(entry.category),
                               csvField(entry.message)};
            // This condition must match the one that chose the header, or the rows would have a
            // different number of columns from it.
            if (includeMetadata) {
                fields << csvField(metadataText(entry));
            }
            lines << fields.join(QLatin1Char(','));
        }
        return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    }
    for (const auto& entry : logs) {
        // The four texts are passed to a single arg() call, which fills the places in one pass.
        // With chained calls, a "%4" inside a category would be taken for a place to fill.
        auto line = QStringLiteral("%1 [%2] %3: %4")
                        .arg(isoText(entry.timestamp), title(entry.level), entry.category, entry.message);
        if (includeMetadata && entry.metadata) {
            line += QStringLiteral(" {") + metadataText(entry) + QLatin1Char('}');
        }
        lines << line;
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QString logExportSuffix(const QString& format) {
    if (format == QStringLiteral("CSV")) {
        return QStringLiteral("csv");
    }
    return format == QStringLiteral("TXT") ? QStringLiteral("txt") : QStringLiteral("json");
}

std::optional<QString> writeExportFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) {
        return QObject::tr("Choose a file to export to.");
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so an
    // existing export stays intact until the new one is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QObject::tr("Could not write %1: %2").arg(path, file.errorString());
    }
    // A short write skips commit() through the short circuit. The reason is read before the
    // writing is cancelled, and the target keeps its former content.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const auto reason = file.errorString();
        file.cancelWriting();
        return QObject::tr("Could not write %1: %2").arg(path, reason);
    }
    return std::nullopt;
}

} // namespace PeloxAdminKit
