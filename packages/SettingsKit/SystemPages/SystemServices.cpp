#include "SettingsKit/SystemPages/SystemServices.h"

#include "platform/Desktop/DesktopOpener.h"
#include "platform/PrivateFiles/PrivateFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <unistd.h>

namespace SettingsKit {

namespace {

const SystemServices*& current() {
    static const SystemServices* services = nullptr;
    return services;
}

std::filesystem::path filePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

QString SystemServices::temporaryFolderPath() {
    const QString name =
        QCoreApplication::applicationName().isEmpty() ? QStringLiteral("SettingsKit") : QCoreApplication::applicationName();
    return QDir::temp().filePath(QStringLiteral("%1-temporary-%2").arg(name).arg(::geteuid()));
}

SystemServices SystemServices::desktop() {
    SystemServices services;
    services.open = [](const QUrl& url) { Desktop::openOrOffer(url, QApplication::activeWindow()); };
    services.cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    services.temporaryFolder = temporaryFolderPath();
    // A folder someone else made under the name first is refused here and by
    // every sweep, which then says why.
    (void)PrivateFiles::PrivateFolder::make(filePath(services.temporaryFolder));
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
    services.openKeyringManager = startKeyringManager;
    return services;
}

namespace {

SystemServices& desktopServices() {
    static SystemServices services = SystemServices::desktop();
    return services;
}

} // namespace

const SystemServices& SystemServices::shared() {
    if (current()) {
        return *current();
    }
    return desktopServices();
}

void SystemServices::useApplicationData(QStringList folders, QString marker,
                                        std::function<void(const QString& outcome)> quitToDelete) {
    auto& services = desktopServices();
    services.dataFolders = std::move(folders);
    services.deletionMarker = std::move(marker);
    services.quitToDelete = std::move(quitToDelete);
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

tl::expected<void, QString> startKeyringManager() {
    const QString name = QString::fromLatin1(keyringManagerProgram);
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        return tl::unexpected(QObject::tr("No keyring manager is installed: the program \"%1\" was not found.").arg(name));
    }
    if (!QProcess::startDetached(program, {})) {
        return tl::unexpected(QObject::tr("The keyring manager \"%1\" could not be started.").arg(program));
    }
    return {};
}

FolderSweep clearFolderContents(const QString& folder, FolderOwner required,
                                const PrivateFiles::FolderContents::Step& beforeOpeningFolder) {
    FolderSweep sweep;
    if (folder.isEmpty()) {
        return sweep;
    }
    const auto removal = PrivateFiles::FolderContents::removeAll(filePath(folder), required, beforeOpeningFolder);
    sweep.removed = removal.removed;
    sweep.failed = removal.failed;
    sweep.listed = removal.listed;
    if (removal.problem == std::errc::no_such_file_or_directory) {
        return sweep;
    }
    if (removal.problem.category() == PrivateFiles::privateFolderCategory()) {
        sweep.problem = QObject::tr("The folder %1 was left as it is: it %2.")
                            .arg(folder, QString::fromStdString(removal.problem.message()));
    } else if (removal.problem) {
        sweep.problem = QObject::tr("The folder %1 could not be read: %2.")
                            .arg(folder, QString::fromStdString(removal.problem.message()));
    }
    return sweep;
}

} // namespace SettingsKit
