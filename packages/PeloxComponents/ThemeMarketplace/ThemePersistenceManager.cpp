#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"

#include "platform/PrivateFiles/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace PeloxComponents {

ThemePersistenceManager& ThemePersistenceManager::shared() {
    static ThemePersistenceManager manager = [] {
        const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/Pelox");
        ThemePersistenceManager created(root + QStringLiteral("/Themes"), root + QStringLiteral("/ThemePacks"));
        // A folder that cannot be made shows up when a theme is saved.
        (void)PrivateFiles::OwnerOnly::folder(QFile::encodeName(created.themesDirectory()).toStdString());
        return created;
    }();
    return manager;
}

ThemePersistenceManager::ThemePersistenceManager(QString themesDirectory, QString themePacksDirectory)
    : m_themesDirectory(std::move(themesDirectory)), m_themePacksDirectory(std::move(themePacksDirectory)) {}

bool ThemePersistenceManager::isSafeThemeId(const QString& id) {
    if (id.isEmpty() || id == u"." || id == u".." || id.startsWith(u'.') || id.contains(u'/') ||
        id.contains(u'\\')) {
        return false;
    }
    for (const QChar character : id) {
        if (character.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

std::optional<QString> ThemePersistenceManager::themeFilePath(const QString& id) const {
    if (!isSafeThemeId(id)) {
        return std::nullopt;
    }
    return QDir(m_themesDirectory).filePath(id + QStringLiteral(".json"));
}

bool ThemePersistenceManager::themeExists(const QString& id) const {
    const auto path = themeFilePath(id);
    return path && QFileInfo(*path).isFile();
}

std::optional<QString> ThemePersistenceManager::deleteTheme(const QString& id) const {
    const auto path = themeFilePath(id);
    if (!path) {
        return QStringLiteral("The theme id '%1' cannot be used as a file name.").arg(id);
    }
    QFile file(*path);
    if (!file.exists()) {
        return QStringLiteral("There is no saved theme '%1'.").arg(id);
    }
    if (!file.remove()) {
        return QStringLiteral("Could not delete %1: %2").arg(*path, file.errorString());
    }
    return std::nullopt;
}

std::optional<QString> ThemePersistenceManager::save(const DesignTokenFile& file) const {
    const auto path = themeFilePath(file.id);
    if (!path) {
        return QStringLiteral("The theme id '%1' cannot be used as a file name.").arg(file.id);
    }
    const auto text = designTokenFileText(file);
    if (!text) {
        return QStringLiteral("Could not encode the theme at %1: %2")
            .arg(QString::fromStdString(text.error().pathText()), QString::fromStdString(text.error().debugDescription));
    }
    if (const auto error = PrivateFiles::OwnerOnly::folder(QFile::encodeName(m_themesDirectory).toStdString())) {
        return QStringLiteral("Could not make the themes folder %1: %2")
            .arg(m_themesDirectory, QString::fromStdString(error.message()));
    }
    QSaveFile out(*path);
    if (!out.open(QIODevice::WriteOnly)) {
        return QStringLiteral("Could not save the theme to %1: %2").arg(*path, out.errorString());
    }
    // The file is written aside and renamed over the old one, so the new mode
    // holds whatever mode an earlier copy had.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (out.write(text->data(), static_cast<qint64>(text->size())) != static_cast<qint64>(text->size()) ||
        !out.commit()) {
        return QStringLiteral("Could not save the theme to %1: %2").arg(*path, out.errorString());
    }
    return std::nullopt;
}

QList<QFileInfo> ThemePersistenceManager::savedThemeFiles(bool* listed) const {
    QList<QFileInfo> files;
    const QDir directory(m_themesDirectory);
    if (listed) {
        *listed = directory.exists();
    }
    // QDir's name filters ignore letter case; the extension must be exactly "json".
    for (const QFileInfo& entry : directory.entryInfoList(QDir::Files, QDir::Name)) {
        if (!entry.fileName().startsWith(u'.') && entry.suffix() == u"json") {
            files.append(entry);
        }
    }
    return files;
}

QList<DesignTokenFile> ThemePersistenceManager::loadAllThemes(const SharedInterfaces::ConsoleLines& console) const {
    QList<DesignTokenFile> themes;
    bool listed = false;
    const auto files = savedThemeFiles(&listed);
    if (!listed) {
        if (console) {
            console(QStringLiteral("Failed to load themes directory: %1 does not exist").arg(m_themesDirectory));
        }
        return themes;
    }
    for (const QFileInfo& entry : files) {
        auto decoded = readSavedTheme(entry.filePath());
        if (!decoded) {
            if (console) {
                console(QStringLiteral("Failed to decode theme at %1: %2").arg(entry.fileName(), decoded.error()));
            }
            continue;
        }
        themes.append(std::move(*decoded));
    }
    return themes;
}

tl::expected<DesignTokenFile, QString> ThemePersistenceManager::readSavedTheme(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return tl::unexpected(file.errorString());
    }
    auto decoded = DesignTokenLoader::decode(file.readAll());
    if (!decoded) {
        return tl::unexpected(decoded.error().description());
    }
    return std::move(*decoded);
}

tl::expected<DesignTokenFile, QString> ThemePersistenceManager::loadTheme(const QString& id) const {
    const auto path = themeFilePath(id);
    if (!path) {
        return tl::unexpected(QStringLiteral("Invalid theme: %1").arg(id));
    }
    if (!QFileInfo(*path).isFile()) {
        return tl::unexpected(QStringLiteral("There is no saved theme '%1'.").arg(id));
    }
    return readSavedTheme(*path).map_error(
        [&](const QString& reason) { return QStringLiteral("Failed to decode theme at %1: %2").arg(QFileInfo(*path).fileName(), reason); });
}

QStringList ThemePersistenceManager::listThemeIDs() const {
    QStringList ids;
    for (const QFileInfo& entry : savedThemeFiles(nullptr)) {
        ids.append(entry.completeBaseName());
    }
    return ids;
}

std::optional<QString> ThemePersistenceManager::deleteAllThemes() const {
    const QDir directory(m_themesDirectory);
    if (!directory.exists()) {
        return QStringLiteral("The themes folder %1 does not exist.").arg(m_themesDirectory);
    }
    for (const QFileInfo& entry : directory.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                                 : QFile::remove(entry.filePath());
        if (!removed) {
            return QStringLiteral("Could not delete %1.").arg(entry.filePath());
        }
    }
    return std::nullopt;
}

ThemeMetadata ThemePersistenceManager::metadata() const {
    ThemeMetadata result;
    result.directory = m_themesDirectory;
    for (const QFileInfo& entry : savedThemeFiles(nullptr)) {
        ++result.count;
        result.totalSizeBytes += entry.size();
    }
    return result;
}

QStringList ThemePersistenceManager::registerSavedThemes(ThemeLibrary& library, ThemeMarketplaceRegistry* marketplace,
                                                         const SharedInterfaces::ConsoleLines& console) const {
    QStringList ids;
    for (const DesignTokenFile& file : loadAllThemes(console)) {
        library.registerEntry(DesignTokenLoader::themeEntry(file, QStringLiteral("Saved theme")));
        if (marketplace) {
            marketplace->registerTokenFile(file);
        }
        ids.append(file.id);
    }
    return ids;
}

} // namespace PeloxComponents
