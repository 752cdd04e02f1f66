#include "testing/TemporarySettings.h"

#include <QDir>
#include <QFileInfo>

namespace Testing {

namespace detail {

// QSettings has no getter for its search paths, but the file it picks for an
// organization and application is "<path>/<organization>/<application>.<ext>",
// so the path is two levels up from that file.
QString currentPath(QSettings::Format format, QSettings::Scope scope) {
    const QSettings probe(format, scope, QStringLiteral("probe-organization"), QStringLiteral("probe-application"));
    return QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
}

constexpr QSettings::Format formats[] = {QSettings::NativeFormat, QSettings::IniFormat};
constexpr QSettings::Scope scopes[] = {QSettings::UserScope, QSettings::SystemScope};

} // namespace detail

TemporarySettings::TemporarySettings() : m_folder(QDir::tempPath() + QStringLiteral("/corvak-settings-XXXXXX")) {
    for (const QSettings::Format format : detail::formats) {
        for (const QSettings::Scope scope : detail::scopes) {
            m_saved.append(SavedPath{format, scope, detail::currentPath(format, scope)});
        }
    }
    const QString userPath = m_folder.filePath(QStringLiteral("user"));
    const QString systemPath = m_folder.filePath(QStringLiteral("system"));
    for (const QSettings::Format format : detail::formats) {
        QSettings::setPath(format, QSettings::UserScope, userPath);
        QSettings::setPath(format, QSettings::SystemScope, systemPath);
    }
    m_fileName = QSettings().fileName();
}

TemporarySettings::~TemporarySettings() {
    for (const SavedPath& saved : m_saved) {
        QSettings::setPath(saved.format, saved.scope, saved.path);
    }
}

} // namespace Testing
