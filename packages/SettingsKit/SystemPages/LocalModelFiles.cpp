#include "SettingsKit/SystemPages/LocalModelFiles.h"

#include <QDir>
#include <QFileInfo>

namespace SettingsKit {

bool folderHoldsModel(const QString& folder) {
    const QDir directory(folder);
    if (folder.isEmpty() || !directory.exists()) {
        return false;
    }
    if (!QFileInfo(directory.filePath(QStringLiteral("config.json"))).isFile()) {
        return false;
    }
    const auto weights = directory.entryList({QStringLiteral("*.safetensors"), QStringLiteral("*.gguf"), QStringLiteral("*.npz")},
                                             QDir::Files);
    return !weights.isEmpty();
}

QString modelDisplayName(const QString& identifier) {
    const auto slash = identifier.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? identifier : identifier.mid(slash + 1);
}

ModelFolderState modelFolderState(const QString& modelsFolder, const QString& name) {
    if (modelsFolder.isEmpty() || !QFileInfo(modelsFolder).isDir()) {
        return ModelFolderState::missing;
    }
    if (name.isEmpty()) {
        return ModelFolderState::empty;
    }
    return folderHoldsModel(QDir(modelsFolder).filePath(name)) ? ModelFolderState::ready : ModelFolderState::empty;
}

} // namespace SettingsKit
