#include "Corvak/AlgorithmStudio/WorkspaceSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace Corvak {

namespace {

bool isExecutableFile(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    return info.isFile() && info.isExecutable();
}

} // namespace

AlgorithmStudioKit::AlgorithmWorkspaceSettings loadWorkspaceSettings() {
    const QSettings settings;
    std::optional<std::string> stored;
    if (settings.contains(workspaceSettingsKey)) stored = settings.value(workspaceSettingsKey).toByteArray().toStdString();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    auto loaded = AlgorithmStudioKit::loadedWorkspaceSettings(stored, QDir::homePath().toStdString(),
                                                              dataFolder.toStdString(), isExecutableFile);
    const QString checkout = qEnvironmentVariable(researchCheckoutVariable);
    if (!stored && !checkout.isEmpty() && QFileInfo(checkout).isDir()) {
        loaded.algorithmsRepositoryPath = checkout.toStdString();
        loaded.defaultWorkingDirectoryPath = loaded.algorithmsRepositoryPath;
        loaded.pythonExecutablePath = "python3";
    }
    return loaded;
}

void storeWorkspaceSettings(const AlgorithmStudioKit::AlgorithmWorkspaceSettings& settings) {
    const auto encoded = AlgorithmStudioKit::encodeWorkspaceSettings(settings);
    if (encoded.empty()) return;
    QSettings().setValue(workspaceSettingsKey, QByteArray::fromStdString(encoded));
}

} // namespace Corvak
