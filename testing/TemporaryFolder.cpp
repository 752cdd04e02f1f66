/*
 * Resolves each name against the temporary folder, then checks, writes or reads the file there,
 * reporting failure through the return value.
 */
#include "testing/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Testing {

TemporaryFolder::TemporaryFolder() : m_folder(QDir::tempPath() + QStringLiteral("/corvak-test-XXXXXX")) {}

bool TemporaryFolder::exists(const QString& name) const {
    return QFileInfo::exists(filePath(name));
}

bool TemporaryFolder::writeFile(const QString& name, const QByteArray& contents) const {
    const QString target = filePath(name);
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        return false;
    }
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    // Writes are buffered, so some errors show only at the flush.
    return file.write(contents) == contents.size() && file.flush();
}

std::optional<QByteArray> TemporaryFolder::readFile(const QString& name) const {
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // An existing empty file gives an empty array instead, so callers can tell the two apart.
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace Testing
