#include "PeloxComponents/ThemeMarketplace/ThemeExporter.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/DesignTokens/TokenCoding.h"

#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"
#include "platform/PrivateFiles/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTimeZone>

#include <cmath>

namespace PeloxComponents::ThemeExporter {

namespace {

// The reference date of the envelope's "exportDate".
QDateTime exportReferenceDate() {
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

Coding::WriteOptions exportWriteOptions() {
    Coding::WriteOptions options;
    options.keyOrder = Coding::WriteOptions::KeyOrder::sorted;
    options.pretty = true;
    options.prettySeparator = Coding::WriteOptions::PrettySeparator::colon;
    options.escapeSlashes = false;
    return options;
}

Result<void> writeAtomically(const QString& path, const QByteArray& data) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        return tl::unexpected(fileWriteFailed(QStringLiteral("%1: %2").arg(path, out.errorString())));
    }
    return {};
}

} // namespace

QString fileWriteFailed(const QString& detail) {
    return QStringLiteral("Failed to write theme file: ") + detail;
}

QString invalidTheme(const QString& detail) {
    return QStringLiteral("Invalid theme: ") + detail;
}

QString encodingFailed() {
    return QStringLiteral("Failed to encode theme to JSON");
}

Result<QByteArray> exportData(const DesignTokenFile& file) {
    const auto text = designTokenFileText(file);
    if (!text) {
        return tl::unexpected(encodingFailed());
    }
    return QByteArray(text->data(), static_cast<qsizetype>(text->size()));
}

Result<QString> exportString(const DesignTokenFile& file) {
    return exportData(file).and_then([](const QByteArray& data) -> Result<QString> {
        if (!QUtf8StringView(data).isValidUtf8()) {
            return tl::unexpected(encodingFailed());
        }
        return QString::fromUtf8(data);
    });
}

Result<void> exportToFile(const DesignTokenFile& file, const QString& path) {
    return exportData(file).and_then([&](const QByteArray& data) { return writeAtomically(path, data); });
}

QString shareFileName(const QString& themeName) {
    QString name = themeName;
    name.replace(u' ', u'_').replace(u'/', u'_').replace(u'\\', u'_');
    while (name.startsWith(u'.')) {
        name.remove(0, 1);
    }
    for (QChar& character : name) {
        if (character.category() == QChar::Other_Control) {
            character = u'_';
        }
    }
    if (name.isEmpty()) {
        name = QStringLiteral("theme");
    }
    return name + QStringLiteral(".json");
}

Result<QString> makeShareFile(const DesignTokenFile& file, const QString& temporaryRoot) {
    auto data = exportData(file);
    if (!data) {
        return tl::unexpected(data.error());
    }
    const QString folder = QDir(temporaryRoot.isEmpty() ? QDir::tempPath() : temporaryRoot).filePath(QStringLiteral("ThemeShare"));
    // Anyone may make names in the temporary folder: the share folder is used
    // only as this user's own, never as a folder or link someone else put there.
    if (const auto refused = PrivateFiles::PrivateFolder::make(QFile::encodeName(folder).toStdString())) {
        return tl::unexpected(fileWriteFailed(QStringLiteral("The folder %1 %2").arg(folder, QString::fromStdString(refused.message()))));
    }
    const QString path = QDir(folder).filePath(shareFileName(file.name));
    return writeAtomically(path, *data).map([&] { return path; });
}

Result<QByteArray> exportPackage(const DesignTokenFile& file, const QDateTime& now) {
    auto theme = encodeDesignTokenFile(file);
    if (!theme) {
        return tl::unexpected(encodingFailed());
    }
    Coding::Json envelope = Coding::Json::object();
    envelope["version"] = "1.0";
    envelope["exportDate"] = static_cast<double>(exportReferenceDate().msecsTo(now)) / 1000.0;
    envelope["theme"] = std::move(*theme);
    const auto text = Coding::writeJson(envelope, exportWriteOptions());
    if (!text) {
        return tl::unexpected(encodingFailed());
    }
    return QByteArray(text->data(), static_cast<qsizetype>(text->size()));
}

Result<ThemeExportPackage> decodePackage(const QByteArray& bytes) {
    const auto json = Coding::parseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                        TokenCoding::parseOptions());
    if (!json || !json->is_object()) {
        return tl::unexpected(invalidTheme(QStringLiteral("the export is not a JSON object")));
    }
    const auto version = json->find("version");
    if (version == json->end() || !version->is_string()) {
        return tl::unexpected(invalidTheme(QStringLiteral("the export has no text \"version\"")));
    }
    const auto date = json->find("exportDate");
    if (date == json->end() || !date->is_number() || !std::isfinite(date->get<double>())) {
        return tl::unexpected(invalidTheme(QStringLiteral("the export has no number \"exportDate\"")));
    }
    const auto theme = json->find("theme");
    if (theme == json->end() || !theme->is_object()) {
        return tl::unexpected(invalidTheme(QStringLiteral("the export has no object \"theme\"")));
    }
    const auto themeText = Coding::writeJson(*theme);
    if (!themeText) {
        return tl::unexpected(invalidTheme(QStringLiteral("the theme cannot be read")));
    }
    auto file = DesignTokenLoader::loadValidated(QByteArray(themeText->data(), static_cast<qsizetype>(themeText->size())));
    if (!file) {
        return tl::unexpected(invalidTheme(file.error().description()));
    }
    ThemeExportPackage package;
    package.version = TokenCoding::toQString(version->get_ref<const std::string&>());
    package.exportDate = exportReferenceDate().addMSecs(static_cast<qint64>(std::llround(date->get<double>() * 1000.0)));
    package.theme = std::move(*file);
    return package;
}

} // namespace PeloxComponents::ThemeExporter
