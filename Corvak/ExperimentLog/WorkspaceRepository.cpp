#include "Corvak/ExperimentLog/WorkspaceRepository.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace Corvak::WorkspaceRepository {

QString defaultPath() {
    return QDir::homePath() + QStringLiteral("/Developer/Corvak_Algorithms");
}

QString algorithmsRepositoryPath() {
    const QSettings settings;
    const auto stored = settings.value(QString::fromLatin1(settingsKey));
    if (!stored.isValid()) {
        return defaultPath();
    }
    // The document is only used whole: every path it names must be text.
    const auto document = QJsonDocument::fromJson(stored.toByteArray());
    if (!document.isObject()) {
        return defaultPath();
    }
    const auto object = document.object();
    for (const auto* key : {"algorithmsRepositoryPath", "pythonExecutablePath", "claudeExecutablePath",
                            "artifactRootPath", "environmentFilePath", "defaultWorkingDirectoryPath"}) {
        if (!object.value(QLatin1String(key)).isString()) {
            return defaultPath();
        }
    }
    return object.value(QLatin1String("algorithmsRepositoryPath")).toString();
}

} // namespace Corvak::WorkspaceRepository
