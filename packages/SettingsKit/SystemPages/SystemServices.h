// The desktop services the system pages call: opening an address or a folder
// through the desktop, and the application's own folders and preferences that
// the housekeeping actions clear.
//
// Every page reaches them through SystemServices::shared(), which a test
// replaces with its own (a recording opener, temporary folders) for as long
// as a SystemServicesOverride lives. Main thread.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

namespace SettingsKit {

struct SystemServices {
    // Hands an address (a web page, a file URL of a folder, a settings pane)
    // to the desktop; the result is ignored.
    std::function<void(const QUrl&)> open;
    // The application's own cache folder (network responses, image caches).
    QString cacheFolder;
    // The application's own folder for temporary files.
    QString temporaryFolder;
    // Removes every value the application keeps in its preferences store.
    std::function<void()> removeApplicationPreferences;
    // Starts the desktop's keyring manager (a fixed program, no shell); the
    // result is ignored.
    std::function<void()> openKeyringManager;
    // Asks for one folder with `message` as the dialog's title; none when
    // the user cancels.
    std::function<std::optional<QString>(QWidget* parent, const QString& message)> chooseFolder;

    // The desktop's: QDesktopServices, the application's cache location, a
    // folder named after the application inside the system's temporary
    // folder, the application's QSettings and the "seahorse" keyring manager.
    static SystemServices desktop();
    static const SystemServices& shared();
};

class SystemServicesOverride {
public:
    explicit SystemServicesOverride(SystemServices services);
    ~SystemServicesOverride();
    SystemServicesOverride(const SystemServicesOverride&) = delete;
    SystemServicesOverride& operator=(const SystemServicesOverride&) = delete;

private:
    const SystemServices* m_previous;
    SystemServices m_services;
};

// A path beginning with "~" with the user's home folder in its place.
QString expandTilde(const QString& path);

struct FolderSweep {
    int removed = 0;
    int failed = 0;
    bool listed = false; // false: the folder could not be read
};

// Removes each entry directly inside `folder` on its own: a file, a link (the
// link itself, never what it points to) or a folder with its contents, whose
// links are removed without being followed. An entry that cannot be removed
// is counted and skipped. A folder that is not there, or is itself a link,
// is not read.
FolderSweep clearFolderContents(const QString& folder);

} // namespace SettingsKit
