// A folder that exists for the lifetime of the object and is removed, with all
// it holds, when the object goes. Names given to the helpers are relative to the
// folder and may contain sub-folders ("stores/chains.sqlite"), which writeFile
// creates as needed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace Testing {

class TemporaryFolder {
public:
    TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // False when the folder could not be created; every other call is then meaningless.
    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    bool exists(const QString& name) const;
    // Replaces the file's contents; false when it cannot be written.
    bool writeFile(const QString& name, const QByteArray& contents) const;
    // The file's contents, or nothing when it cannot be read.
    std::optional<QByteArray> readFile(const QString& name) const;

private:
    QTemporaryDir m_folder;
};

} // namespace Testing
