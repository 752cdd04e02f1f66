// Where every on-disk object store of the application lives, and the moves of
// their files: into place from where earlier builds kept them, and aside into
// a dated backup folder when a store cannot be opened.
//
// The store folder is the application's folder under the user's data folder
// (Application Support, on this system $XDG_DATA_HOME, ~/.local/share), named
// by the bundle identifier: ~/.local/share/com.peloxapps.corvak. Earlier
// builds kept the stores in the data folder itself, the legacy place. A store
// named N is up to five items, always considered in this order:
//   N.store, N.store-wal, N.store-shm, .N_SUPPORT (a folder), N_ckAssets (a folder)
// The first three are one SQLite database and must stay together.
//
// Relocation moves a store from the legacy place the first time its location
// is asked for: the log files and folders first, the main file last, so a
// failed move can be undone before the store is ever split. A backup moves
// the items into Backups/N-<UTC stamp> in the store folder ("2026-02-03T09-05-07")
// and, when any move fails, moves back what it moved, so a failed backup
// changes nothing. Nothing here deletes a store item. A move never replaces
// an item already at its destination.
//
// Diagnostic lines go to standard output with the prefix "[CorvakStorage] ".
// All operations are synchronous on the caller's thread; the folder is made
// owner-only (rwx------, an existing one is tightened) once per instance, on
// first use, and a failure to make it is left to the store's opener to report.
#pragma once

#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

#include <filesystem>
#include <functional>
#include <mutex>
#include <system_error>

namespace Clock {
class TimeSource;
}

namespace Corvak {

struct StorageError {
    // A full sentence for the user.
    QString description;
    // False only when a failed backup could not be undone.
    bool changedNothing = true;
};

class CorvakStorage {
public:
    using FileMover = std::function<std::error_code(const std::filesystem::path& from, const std::filesystem::path& to)>;
    using Diagnostics = std::function<void(const QString& line)>;

    struct Options {
        // The user's data folder; the legacy place of the stores.
        QString applicationSupport;
        QString bundleIdentifier;
        // The clock of backup stamps; the wall clock when null.
        const Clock::TimeSource* clock = nullptr;
        // Where diagnostic lines go; standard output when empty.
        Diagnostics diagnostics;
        // How an item is moved; a rename when empty.
        FileMover mover;
    };

    static const QString defaultBundleIdentifier;

    explicit CorvakStorage(Options options);
    CorvakStorage(const CorvakStorage&) = delete;
    CorvakStorage& operator=(const CorvakStorage&) = delete;

    // The process's storage: the user's data folder, the bundle identifier of
    // the property list ("CFBundleIdentifier") or the default, the wall clock.
    static const CorvakStorage& standard();

    // The store folder, made owner-only (with missing parents) on first use.
    QString directory() const;
    QString legacyDirectory() const { return m_options.applicationSupport; }
    QString backupRoot() const;
    // "<store folder>/<name>.store".
    QString storeURL(const QString& name) const;
    // Where to open the store: relocated into the store folder first when it
    // is still at the legacy place; the legacy file when relocation failed.
    QString storeLocation(const QString& name) const;
    static QStringList storeFileSuffixes(const QString& name);
    // Moves the store's items into a new dated backup folder and returns it.
    tl::expected<QString, StorageError> backUpStore(const QString& name) const;

    // The steps behind storeLocation, for tests.
    tl::expected<void, StorageError> relocateStores(const QString& name, const QString& legacy,
                                                    const QString& target) const;
    QString backupFolderName(const QString& name) const;

    void print(const QString& line) const;

private:
    struct Move {
        std::filesystem::path from;
        std::filesystem::path to;
    };

    std::error_code move(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // Moves back, newest first; returns the moves that could not be undone.
    std::vector<Move> undo(const std::vector<Move>& moves) const;

    Options m_options;
    mutable std::once_flag m_directoryOnce;
};

} // namespace Corvak
