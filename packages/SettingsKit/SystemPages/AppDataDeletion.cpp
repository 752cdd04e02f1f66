#include "SettingsKit/SystemPages/AppDataDeletion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>

namespace SettingsKit {

tl::expected<void, QString> noteDataDeletion(const QString& marker) {
    if (marker.isEmpty()) {
        return tl::unexpected(QObject::tr("no place is set to note the deletion"));
    }
    if (!QDir().mkpath(QFileInfo(marker).absolutePath())) {
        return tl::unexpected(QObject::tr("the folder of %1 cannot be made").arg(marker));
    }
    QSaveFile file(marker);
    if (!file.open(QIODevice::WriteOnly) || file.write("delete all data\n") < 0 || !file.commit()) {
        return tl::unexpected(file.errorString());
    }
    return {};
}

bool isDataDeletionNoted(const QString& marker) {
    return !marker.isEmpty() && QFileInfo(marker).isFile();
}

NotedDeletionResult deleteNotedData(const QString& marker, const QStringList& folders, bool finished) {
    NotedDeletionResult result;
    if (!isDataDeletionNoted(marker)) {
        return result;
    }
    result.ran = true;
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        if (folder.isEmpty() || (!info.exists() && !info.isSymLink())) {
            continue;
        }
        // A link in a folder's place goes itself; removeRecursively() removes
        // the links it meets inside without following them.
        const bool removed = info.isSymLink() || !info.isDir() ? QFile::remove(folder) : QDir(folder).removeRecursively();
        if (!removed) {
            result.kept << QDir::toNativeSeparators(folder);
        }
    }
    if (finished && result.kept.isEmpty()) {
        QFile::remove(marker);
    }
    return result;
}

} // namespace SettingsKit
