/*
 * Builds paths by joining root, subdirectory and file name with single slashes, then keeps those
 * that the file system or Qt's resource system confirms.
 */
#include "PeloxComponents/DesignTokens/ResourceBundle.h"

#include "PeloxComponents/Theme/KitResources.h"

#include <QDir>
#include <QFileInfo>

namespace PeloxComponents {

ResourceBundle ResourceBundle::kit() {
    return ResourceBundle(KitResources::root());
}

ResourceBundle ResourceBundle::main() {
    // The bare ":" gains its slash when joined, so "a.json" is looked up as ":/a.json".
    return ResourceBundle(QStringLiteral(":"));
}

QString ResourceBundle::folder(const QString& subdirectory) const {
    if (subdirectory.isEmpty()) {
        return m_root;
    }
    return m_root.endsWith(u'/') ? m_root + subdirectory : m_root + u'/' + subdirectory;
}

std::optional<QString> ResourceBundle::url(const QString& name, const QString& extension,
                                           const QString& subdirectory) const {
    const QString base = folder(subdirectory);
    // An empty extension adds no dot, so the name is used whole.
    const QString file = name + (extension.isEmpty() ? QString() : u'.' + extension);
    const QString candidate = base.endsWith(u'/') ? base + file : base + u'/' + file;
    if (QFileInfo(candidate).isFile()) {
        return candidate;
    }
    return std::nullopt;
}

QStringList ResourceBundle::urls(const QString& extension, const QString& subdirectory) const {
    const QDir directory(folder(subdirectory));
    if (!directory.exists()) {
        return {};
    }
    QStringList paths;
    const auto entries = directory.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // suffix() is the text after the last dot: "dark.tokens.json" matches "json" but not
        // "tokens.json". The extension is passed without a dot.
        if (entry.suffix().compare(extension, Qt::CaseInsensitive) == 0) {
            paths.append(entry.filePath());
        }
    }
    return paths;
}

} // namespace PeloxComponents
