#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"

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
        QDir().mkpath(created.themesDirectory());
        return created;
    }();
    return manager;
}

ThemePersistenceManager::ThemePersistenceManager(QString themesDirectory, QString themePacksDirectory)
    : m_themesDirectory(std::move(themesDirectory)), m_themePacksDirectory(std::move(themePacksDirectory)) {}

bool ThemePersistenceManager::isSafeThemeId(const QString& id) {
    if (id.isEmpty() || id == u"." || id == u".." || id.contains(u'/') || id.contains(u'\\')) {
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
    QDir().mkpath(m_themesDirectory);
    QSaveFile out(*path);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(text->data(), static_cast<qint64>(text->size())) != static_cast<qint64>(text->size()) ||
        !out.commit()) {
        return QStringLiteral("Could not save the theme to %1: %2").arg(*path, out.errorString());
    }
    return std::nullopt;
}

QList<DesignTokenFile> ThemePersistenceManager::loadAllThemes(const SharedInterfaces::ConsoleLines& console) const {
    QList<DesignTokenFile> themes;
    const QDir directory(m_themesDirectory);
    if (!directory.exists()) {
        if (console) {
            console(QStringLiteral("Failed to load themes directory: %1 does not exist").arg(m_themesDirectory));
        }
        return themes;
    }
    const auto entries = directory.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QFileInfo& entry : entries) {
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            if (console) {
                console(QStringLiteral("Failed to decode theme at %1: %2").arg(entry.fileName(), file.errorString()));
            }
            continue;
        }
        const QByteArray bytes = file.readAll();
        const auto decoded = decodeDesignTokenFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (!decoded) {
            if (console) {
                console(QStringLiteral("Failed to decode theme at %1: %2")
                            .arg(entry.fileName(), QString::fromStdString(decoded.error().message())));
            }
            continue;
        }
        themes.append(*decoded);
    }
    return themes;
}

} // namespace PeloxComponents
