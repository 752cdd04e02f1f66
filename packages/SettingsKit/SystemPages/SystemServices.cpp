#include "SettingsKit/SystemPages/SystemServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace SettingsKit {

namespace {

const SystemServices*& current() {
    static const SystemServices* services = nullptr;
    return services;
}

// Removes a folder's contents depth first; links are removed as links.
bool removeTree(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir()) {
        return QFile::remove(path);
    }
    bool ok = true;
    const QDir folder(path);
    const auto entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        ok = removeTree(entry.filePath()) && ok;
    }
    return QDir().rmdir(path) && ok;
}

} // namespace

SystemServices SystemServices::desktop() {
    SystemServices services;
    services.open = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    services.cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString name =
        QCoreApplication::applicationName().isEmpty() ? QStringLiteral("SettingsKit") : QCoreApplication::applicationName();
    services.temporaryFolder = QDir::temp().filePath(name);
    services.removeApplicationPreferences = [] {
        QSettings preferences;
        preferences.clear();
        preferences.sync();
    };
    services.chooseFolder = [](QWidget* parent, const QString& message) -> std::optional<QString> {
        const QString folder = QFileDialog::getExistingDirectory(parent, message);
        if (folder.isEmpty()) {
            return std::nullopt;
        }
        return folder;
    };
    services.openKeyringManager = [] { QProcess::startDetached(QStringLiteral("seahorse"), {}); };
    return services;
}

const SystemServices& SystemServices::shared() {
    if (current()) {
        return *current();
    }
    static const SystemServices services = desktop();
    return services;
}

SystemServicesOverride::SystemServicesOverride(SystemServices services)
    : m_previous(current()), m_services(std::move(services)) {
    current() = &m_services;
}

SystemServicesOverride::~SystemServicesOverride() { current() = m_previous; }

QString expandTilde(const QString& path) {
    if (path == QStringLiteral("~")) {
        return QDir::homePath();
    }
    if (path.startsWith(QStringLiteral("~/"))) {
        return QDir::homePath() + path.mid(1);
    }
    return path;
}

FolderSweep clearFolderContents(const QString& folder) {
    FolderSweep sweep;
    const QFileInfo info(folder);
    if (folder.isEmpty() || info.isSymLink() || !info.isDir()) {
        return sweep;
    }
    const QDir directory(folder);
    if (!directory.isReadable()) {
        return sweep;
    }
    sweep.listed = true;
    const auto entries =
        directory.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (removeTree(entry.filePath())) {
            ++sweep.removed;
        } else {
            ++sweep.failed;
        }
    }
    return sweep;
}

} // namespace SettingsKit
