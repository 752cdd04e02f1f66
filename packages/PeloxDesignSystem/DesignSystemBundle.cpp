/*
 * Finds the module's bundle folder and builds paths inside it. module() searches on its first call
 * and keeps the answer for the life of the process, so a bundle that is moved later is not looked
 * for again.
 */
#include "PeloxDesignSystem/DesignSystemBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace PeloxDesignSystem::DesignSystemBundle {

QStringList candidateLocations() {
    const QString applicationFolder = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath()
                                                                              : QString();
    QStringList candidates;
    // Without an application object there is no application folder to ask for, and the compiled-in
    // resources are the one candidate left.
    if (!applicationFolder.isEmpty()) {
        candidates << QDir(applicationFolder).filePath(QStringLiteral("../Resources"));
    }
    candidates << QStringLiteral(":/");
    if (!applicationFolder.isEmpty()) {
        candidates << applicationFolder;
    }
    return candidates;
}

std::optional<QString> locate(const QStringList& candidates) {
    for (const QString& base : candidates) {
        const QString path = QDir(base).filePath(QString::fromLatin1(bundleName));
        if (QFileInfo(path).isDir()) {
            return QDir::cleanPath(path);
        }
    }
    return std::nullopt;
}

const QString& module() {
    static QString path;
    static std::once_flag once;
    // Threads that arrive during the first search wait here until path is filled.
    std::call_once(once, [] {
        const auto found = locate(candidateLocations());
        if (!found) {
            qFatal("unable to find bundle named Pelox-Foundation_PeloxDesignSystem");
        }
        path = *found;
    });
    return path;
}

QString resourcePath(const QString& name) {
    return QDir(module()).filePath(name);
}

} // namespace PeloxDesignSystem::DesignSystemBundle
