// A folder of resources the token loader reads: the kit's compiled-in
// resources (":/PeloxComponents"), the application's (":/"), or a folder on
// disk. It stands in for the bundles the loader was designed around: it finds
// a resource by name, extension and optional subdirectory, and lists the
// resources of one extension in file-name order.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace PeloxComponents {

class ResourceBundle {
public:
    explicit ResourceBundle(QString root) : m_root(std::move(root)) {}

    // The component kit's resources.
    static ResourceBundle kit();
    // The application's compiled-in resources.
    static ResourceBundle main();

    const QString& root() const { return m_root; }

    // The path of "<name>.<extension>" (in the subdirectory), when it is a file.
    std::optional<QString> url(const QString& name, const QString& extension, const QString& subdirectory = {}) const;
    // The paths of the files with this extension (compared without regard to
    // case), sorted by file name; empty when the folder does not exist.
    QStringList urls(const QString& extension, const QString& subdirectory = {}) const;

    bool operator==(const ResourceBundle&) const = default;

private:
    QString folder(const QString& subdirectory) const;

    QString m_root;
};

} // namespace PeloxComponents
