// The desktop services the system pages call: opening an address or a folder
// through the desktop, starting the keyring manager, and the application's own
// folders and preferences that the housekeeping actions clear.
//
// Every page reaches them through SystemServices::shared(), which a test
// replaces with its own (a recording opener, temporary folders) for as long
// as a SystemServicesOverride lives. Main thread.
#pragma once

#include "platform/PrivateFiles/FolderContents.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <tl/expected.hpp>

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
    // The application's own private folder for temporary files; see
    // temporaryFolderPath().
    QString temporaryFolder;
    // Removes every value the application keeps in its preferences store.
    std::function<void()> removeApplicationPreferences;
    // Starts the desktop's keyring manager (a fixed program, no shell); the
    // error says in words why it did not start.
    std::function<tl::expected<void, QString>()> openKeyringManager;
    // Asks for one folder with `message` as the dialog's title; none when
    // the user cancels.
    std::function<std::optional<QString>(QWidget* parent, const QString& message)> chooseFolder;
    // The application's data folders, which "Delete All Data" removes whole
    // once the app has closed its stores (AppDataDeletion.h); empty where the
    // app names none, and the page then says what stays.
    QStringList dataFolders;
    // Where that deletion is noted until it is done.
    QString deletionMarker;
    // Ends the app, after telling the user `outcome`, so its stores close and
    // the noted deletion runs.
    std::function<void(const QString& outcome)> quitToDelete;

    // The desktop's: the desktop opener (which offers to copy an address nothing opened), the application's cache location, the
    // application's private temporary folder (made here when missing), the
    // application's QSettings and the "seahorse" keyring manager.
    static SystemServices desktop();
    static const SystemServices& shared();
    // The app's data folders, marker and way out for the desktop's services;
    // called at start, before a page is made.
    static void useApplicationData(QStringList folders, QString marker,
                                   std::function<void(const QString& outcome)> quitToDelete);

    // "<application name>-temporary-<user id>" in the system's temporary
    // folder ($TMPDIR or /tmp). Anyone may make that name first, so it is made
    // rwx------ and is swept, or written into, only while it is the user's
    // private folder (platform/PrivateFiles/PrivateFolder.h).
    static QString temporaryFolderPath();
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

// The program the desktop's keyring manager is.
inline constexpr const char* keyringManagerProgram = "seahorse";
// Starts keyringManagerProgram, found on PATH, without a shell. The error
// names the program when it is not installed or does not start.
tl::expected<void, QString> startKeyringManager();

struct FolderSweep {
    int removed = 0;
    int failed = 0;
    bool listed = false; // false: the folder was not read
    // Why the folder was not read, as a sentence that names it; empty when it
    // was read or is not there at all.
    QString problem;
};

using FolderOwner = PrivateFiles::FolderContents::Owner;

// Removes each entry directly inside `folder` on its own: a file, a link (the
// link itself, never what it points to) or a folder with its contents, whose
// links are removed without being followed. Everything is removed through
// descriptors, relative to the folder that holds it, so an entry swapped for
// a link while the sweep runs is removed as a link too. An entry that cannot
// be removed is counted and skipped. A folder that is not there, is itself a
// link, belongs to another user or, with FolderOwner::userAlone, is open to
// other users is not read. `beforeOpeningFolder` is for tests: see
// PrivateFiles::FolderContents::Step.
FolderSweep clearFolderContents(const QString& folder, FolderOwner required = FolderOwner::user,
                                const PrivateFiles::FolderContents::Step& beforeOpeningFolder = {});

} // namespace SettingsKit
