#include "SettingsKit/Pages/DataDocuments.h"

#include "SettingsKit/Pages/FileChoice.h"

#include "SettingsKit/Document/SettingsCodec.h"
#include "SettingsKit/Parts/AvatarImageCache.h"

#include "PeloxAuthChrome/ImageCacheService.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace SettingsKit {

QString rawValue(ExportType type) {
    switch (type) {
    case ExportType::tasks: return QStringLiteral("tasks");
    case ExportType::projects: return QStringLiteral("projects");
    case ExportType::notes: return QStringLiteral("notes");
    case ExportType::all: return QStringLiteral("all");
    }
    return {};
}

std::optional<ExportType> exportTypeFromRawValue(const QString& raw) {
    for (const auto type : allExportTypes) {
        if (rawValue(type) == raw) {
            return type;
        }
    }
    return std::nullopt;
}

QString messageWord(ExportType type) {
    QString word = rawValue(type);
    word[0] = word[0].toUpper();
    return word;
}

QString proposedFileName(ExportType type) {
    return rawValue(type) + QStringLiteral("_export.") +
           (type == ExportType::notes ? QStringLiteral("md") : QStringLiteral("json"));
}

QStringList allowedFilters(ExportType type) {
    if (type == ExportType::notes) {
        return {plainTextFilter()};
    }
    // The all-data document is JSON: a name ending in .csv would hold JSON.
    if (type == ExportType::all) {
        return {jsonFilter()};
    }
    return {jsonFilter(), csvFilter()};
}

bool exportAvailable(ExportType type) {
    return type == ExportType::all;
}

QString unavailableExportText(ExportType type) {
    switch (type) {
    case ExportType::tasks: return QObject::tr("This app keeps no tasks, so there is nothing to export.");
    case ExportType::projects: return QObject::tr("This app keeps no projects, so there is nothing to export.");
    case ExportType::notes: return QObject::tr("This app keeps no notes, so there is nothing to export.");
    case ExportType::all: break;
    }
    return {};
}

QString exportPanelMessage(ExportType type) {
    return QObject::tr("Choose location to save %1 export").arg(messageWord(type));
}

QString exportDocument(ExportType type, const QDateTime& now) {
    switch (type) {
    case ExportType::tasks: return tasksExampleDocument();
    case ExportType::projects: return projectsExampleDocument();
    case ExportType::notes: return notesExampleDocument();
    case ExportType::all: return allDataDocument(now);
    }
    return {};
}

QString documentDateText(const QDateTime& instant) {
    return QLocale::c().toString(instant.toUTC(), QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

QString tasksExampleDocument() {
    return QStringLiteral("[{\n"
                          "  \"title\": \"Example Task\",\n"
                          "  \"description\": \"Task description\",\n"
                          "  \"status\": \"pending\",\n"
                          "  \"priority\": \"high\"\n"
                          "}]");
}

QString projectsExampleDocument() {
    return QStringLiteral("[{\n"
                          "  \"name\": \"Example Project\",\n"
                          "  \"description\": \"Project description\",\n"
                          "  \"tasks\": []\n"
                          "}]");
}

QString notesExampleDocument() {
    return QStringLiteral("# Example Note\n\nThis is an example note in markdown format.");
}

QString allDataDocument(const QDateTime& now) {
    return QStringLiteral("{\n"
                          "  \"tasks\": [],\n"
                          "  \"projects\": [],\n"
                          "  \"notes\": [],\n"
                          "  \"exportDate\": \"") +
           documentDateText(now) + QStringLiteral("\"\n}");
}

tl::expected<QString, QString> backupDocument(const QDateTime& now, const SettingsData& settings) {
    auto encoded = encodeSettings(settings);
    if (!encoded) {
        return tl::unexpected(QString::fromStdString(encoded.error().debugDescription));
    }
    // The settings document's own lines, moved in under "data".
    QString nested = QString::fromStdString(*encoded);
    while (nested.endsWith(u'\n')) {
        nested.chop(1);
    }
    nested.replace(QStringLiteral("\n"), QStringLiteral("\n    "));
    return QStringLiteral("{\n"
                          "  \"version\": \"1.0\",\n"
                          "  \"backupDate\": \"") +
           documentDateText(now) +
           QStringLiteral("\",\n"
                          "  \"data\": {\n"
                          "    \"tasks\": [],\n"
                          "    \"projects\": [],\n"
                          "    \"notes\": [],\n"
                          "    \"settings\": ") +
           nested + QStringLiteral("\n  }\n}");
}

QString backupFileName(const QDate& day) {
    return QStringLiteral("backup_") + QLocale::c().toString(day, QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".json");
}

tl::expected<void, QString> writeTextFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return tl::unexpected(file.errorString());
    }
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return tl::unexpected(error);
    }
    if (!file.commit()) {
        return tl::unexpected(file.errorString());
    }
    return {};
}

namespace {

tl::expected<QString, QString> readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return tl::unexpected(QObject::tr("The file could not be read: %1").arg(file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return tl::unexpected(QObject::tr("The file is not UTF-8 text."));
    }
    return text;
}

tl::expected<QJsonDocument, QString> readJSON(const QString& path) {
    auto text = readText(path);
    if (!text) {
        return tl::unexpected(text.error());
    }
    QJsonParseError error;
    auto document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        return tl::unexpected(QObject::tr("The file is not JSON: %1").arg(error.errorString()));
    }
    return document;
}

// Records of comma-separated text (RFC 4180): line breaks inside quotes do not
// end a record; blank lines are no records.
int csvRecordCount(const QString& text) {
    int records = 0;
    bool quoted = false;
    bool hasContent = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
            hasContent = true;
        } else if ((c == u'\n' || c == u'\r') && !quoted) {
            if (hasContent) {
                ++records;
            }
            hasContent = false;
        } else if (!c.isSpace()) {
            hasContent = true;
        }
    }
    if (hasContent) {
        ++records;
    }
    return records;
}

} // namespace

tl::expected<SettingsData, QString> readBackup(const QString& path) {
    auto document = readJSON(path);
    if (!document) {
        return tl::unexpected(document.error());
    }
    const QJsonObject root = document->object();
    if (!document->isObject() || root.value(QStringLiteral("version")) != QJsonValue(QStringLiteral("1.0")) ||
        !root.value(QStringLiteral("data")).isObject()) {
        return tl::unexpected(
            QObject::tr("The file is not a backup: it needs \"version\" \"1.0\" and a \"data\" object."));
    }
    const QJsonValue settings = root.value(QStringLiteral("data")).toObject().value(QStringLiteral("settings"));
    if (!settings.isObject()) {
        return tl::unexpected(QObject::tr("The backup holds no settings."));
    }
    const QByteArray bytes = QJsonDocument(settings.toObject()).toJson(QJsonDocument::Compact);
    auto decoded = decodeSettings(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!decoded) {
        return tl::unexpected(QObject::tr("The backup's settings cannot be read: %1")
                                  .arg(QString::fromStdString(decoded.error().message())));
    }
    return *decoded;
}

tl::expected<int, QString> importRecordCount(const QString& path, ImportKind kind, ImportFormat format) {
    if (format == ImportFormat::json) {
        auto document = readJSON(path);
        if (!document) {
            return tl::unexpected(document.error());
        }
        if (kind == ImportKind::notes) {
            return 1;
        }
        if (!document->isArray()) {
            return tl::unexpected(QObject::tr("The file does not hold a list."));
        }
        return static_cast<int>(document->array().size());
    }
    auto text = readText(path);
    if (!text) {
        return tl::unexpected(text.error());
    }
    if (kind == ImportKind::notes) {
        return 1;
    }
    if (format == ImportFormat::markdown) {
        return tl::unexpected(QObject::tr("Tasks and projects are imported from CSV or JSON files."));
    }
    return std::max(0, csvRecordCount(*text) - 1);
}

QString lastImportText(ImportKind kind, int count) {
    const QString number = QLocale().toString(count);
    switch (kind) {
    case ImportKind::tasks:
        return QObject::tr("The file holds %1 tasks; this app keeps no tasks, so none were imported.").arg(number);
    case ImportKind::projects:
        return QObject::tr("The file holds %1 projects; this app keeps no projects, so none were imported.").arg(number);
    case ImportKind::notes:
        return QObject::tr("The file holds %1 notes; this app keeps no notes, so none were imported.").arg(number);
    }
    return {};
}

QStringList applicationCacheFolders() {
    return {QStandardPaths::writableLocation(QStandardPaths::CacheLocation), AvatarImageCache::defaultDirectory(),
            PeloxAuthChrome::ImageCacheService::defaultDirectory()};
}

tl::expected<void, QString> clearFolders(const QStringList& folders) {
    QStringList failed;
    for (const auto& folder : folders) {
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            continue;
        }
        QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (entries.hasNext()) {
            const QFileInfo entry(entries.next());
            bool removed = false;
            if (entry.isSymLink() || !entry.isDir()) {
                removed = QFile::remove(entry.filePath());
            } else {
                // removeRecursively() removes links it meets instead of following them.
                removed = QDir(entry.filePath()).removeRecursively();
            }
            if (!removed) {
                failed << QDir::toNativeSeparators(entry.filePath());
            }
        }
    }
    if (!failed.isEmpty()) {
        return tl::unexpected(QObject::tr("could not remove %1").arg(failed.join(QStringLiteral(", "))));
    }
    return {};
}

} // namespace SettingsKit
