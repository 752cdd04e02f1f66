// Points every QSettings at a temporary folder for the lifetime of the object,
// so a test reads and writes settings without touching the user's own files or
// the system-wide ones, and starts from empty settings. Both formats (native and
// INI) and both scopes (user and system) are redirected; on destruction the
// locations in force before are put back and the folder is removed.
//
// QSettings keeps these locations in process-wide state: create one at a time,
// or nest them (the inner one restores the outer one's folder), on the main
// thread, while no other thread uses QSettings.
#pragma once

#include <QList>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace Testing {

class TemporarySettings {
public:
    TemporarySettings();
    ~TemporarySettings();

    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    bool isValid() const { return m_folder.isValid(); }
    // The folder every settings file lives in while this object exists.
    QString path() const { return m_folder.path(); }
    // The file a default-constructed QSettings reads and writes while this
    // object is the innermost one, for the application names set at its construction.
    QString fileName() const { return m_fileName; }

private:
    struct SavedPath {
        QSettings::Format format;
        QSettings::Scope scope;
        QString path;
    };

    QTemporaryDir m_folder;
    QList<SavedPath> m_saved;
    QString m_fileName;
};

} // namespace Testing
