#include "Corvak/Persistence/CorvakStorage.h"

#include "platform/AppInfo/PropertyList.h"
#include "platform/Clock/SystemClock.h"
#include "platform/PrivateFiles/OwnerOnly.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTimeZone>

#include <cstdio>

namespace Corvak {

const QString CorvakStorage::defaultBundleIdentifier = QStringLiteral("com.peloxapps.corvak");

namespace {

namespace fs = std::filesystem;

fs::path toPath(const QString& path) { return fs::path(path.toStdString()); }
QString toQString(const fs::path& path) { return QString::fromStdString(path.string()); }

bool itemExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

QString moveFailure(const fs::path& from, const fs::path& to, const std::error_code& error) {
    return QStringLiteral("\"%1\" could not be moved to \"%2\": %3.")
        .arg(toQString(from.filename()), toQString(to.parent_path()), QString::fromStdString(error.message()));
}

} // namespace

CorvakStorage::CorvakStorage(Options options) : m_options(std::move(options)) {
    if (m_options.bundleIdentifier.trimmed().isEmpty()) {
        m_options.bundleIdentifier = defaultBundleIdentifier;
    }
}

const CorvakStorage& CorvakStorage::standard() {
    static const CorvakStorage storage([] {
        Options options;
        options.applicationSupport = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        options.bundleIdentifier =
            AppInfo::PropertyList::main().string(QStringLiteral("CFBundleIdentifier")).value_or(QString()).trimmed();
        return options;
    }());
    return storage;
}

void CorvakStorage::print(const QString& line) const {
    if (m_options.diagnostics) {
        m_options.diagnostics(line);
        return;
    }
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

std::error_code CorvakStorage::move(const fs::path& from, const fs::path& to) const {
    if (itemExists(to)) {
        return std::make_error_code(std::errc::file_exists);
    }
    if (m_options.mover) {
        return m_options.mover(from, to);
    }
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

std::vector<CorvakStorage::Move> CorvakStorage::undo(const std::vector<Move>& moves) const {
    std::vector<Move> stuck;
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
        if (move(it->to, it->from)) {
            stuck.push_back(*it);
        }
    }
    return stuck;
}

QString CorvakStorage::directory() const {
    const QString folder = QDir(m_options.applicationSupport).filePath(m_options.bundleIdentifier);
    // Owner-only before any store in it opens: the stores hold the user's
    // account history and simulations.
    std::call_once(m_directoryOnce, [&] { PrivateFiles::OwnerOnly::folder(toPath(folder)); });
    return folder;
}

QString CorvakStorage::backupRoot() const { return QDir(directory()).filePath(QStringLiteral("Backups")); }

QString CorvakStorage::storeURL(const QString& name) const {
    return QDir(directory()).filePath(name + QStringLiteral(".store"));
}

QStringList CorvakStorage::storeFileSuffixes(const QString& name) {
    return {name + QStringLiteral(".store"), name + QStringLiteral(".store-wal"), name + QStringLiteral(".store-shm"),
            QStringLiteral(".") + name + QStringLiteral("_SUPPORT"), name + QStringLiteral("_ckAssets")};
}

QString CorvakStorage::storeLocation(const QString& name) const {
    const QString legacy = legacyDirectory();
    const QString target = directory();
    if (auto relocated = relocateStores(name, legacy, target); !relocated) {
        print(QStringLiteral("[CorvakStorage] Could not move %1 store; opening it in place: %2")
                  .arg(name, relocated.error().description));
        return QDir(legacy).filePath(name + QStringLiteral(".store"));
    }
    return storeURL(name);
}

tl::expected<void, StorageError> CorvakStorage::relocateStores(const QString& name, const QString& legacy,
                                                               const QString& target) const {
    const fs::path legacyFolder = toPath(legacy);
    const fs::path targetFolder = toPath(target);
    const QString mainFile = name + QStringLiteral(".store");
    if (!itemExists(legacyFolder / toPath(mainFile))) {
        return {};
    }
    if (itemExists(targetFolder / toPath(mainFile))) {
        print(QStringLiteral("[CorvakStorage] %1: both the legacy and the relocated store exist; leaving the legacy "
                             "copy untouched.")
                  .arg(name));
        return {};
    }
    if (!QDir().mkpath(target)) {
        return tl::unexpected(StorageError{QStringLiteral("The folder \"%1\" could not be created.").arg(target)});
    }
    QStringList order = storeFileSuffixes(name);
    order.append(order.takeFirst()); // the main file last
    std::vector<Move> moved;
    for (const QString& item : order) {
        const fs::path from = legacyFolder / toPath(item);
        if (!itemExists(from)) {
            continue;
        }
        const fs::path to = targetFolder / toPath(item);
        if (const auto error = move(from, to)) {
            const QString failure = moveFailure(from, to, error);
            const auto stuck = undo(moved);
            if (!stuck.empty()) {
                // The log files could not go back: say where everything is, so
                // no one opens the main file without them unaware.
                print(QStringLiteral("[CorvakStorage] Could not move %1 back after a failed move; its files are "
                                     "split between \"%2\" and \"%3\".")
                          .arg(name, legacy, target));
            }
            return tl::unexpected(StorageError{failure});
        }
        moved.push_back({from, to});
    }
    print(QStringLiteral("[CorvakStorage] Moved %1 store into %2").arg(name, target));
    return {};
}

QString CorvakStorage::backupFolderName(const QString& name) const {
    const Clock::TimeSource& clock = m_options.clock ? *m_options.clock : Clock::SystemClock::shared();
    const auto milliseconds = Clock::toEpochMilliseconds(clock.now());
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc());
    return name + QLatin1Char('-') + now.toString(QStringLiteral("yyyy-MM-dd'T'HH-mm-ss"));
}

tl::expected<QString, StorageError> CorvakStorage::backUpStore(const QString& name) const {
    const QString storeFolder = directory();
    const QString backupFolder = QDir(backupRoot()).filePath(backupFolderName(name));
    const bool folderWasThere = QFileInfo::exists(backupFolder);
    if (!QDir().mkpath(backupFolder)) {
        return tl::unexpected(
            StorageError{QStringLiteral("The backup folder \"%1\" could not be created.").arg(backupFolder)});
    }
    std::vector<Move> moved;
    for (const QString& item : storeFileSuffixes(name)) {
        const fs::path from = toPath(storeFolder) / toPath(item);
        if (!itemExists(from)) {
            continue;
        }
        const fs::path to = toPath(backupFolder) / toPath(item);
        if (const auto error = move(from, to)) {
            const QString failure = moveFailure(from, to, error);
            const auto stuck = undo(moved);
            if (stuck.empty()) {
                if (!folderWasThere) {
                    QDir().rmdir(backupFolder); // only when empty
                }
                return tl::unexpected(StorageError{failure});
            }
            // Moving back failed too. Rather than leave the main file and its
            // log apart, bring every item still in the store folder over to
            // the backup, and say where the store is now.
            bool together = true;
            for (const QString& rest : storeFileSuffixes(name)) {
                const fs::path left = toPath(storeFolder) / toPath(rest);
                if (itemExists(left) && move(left, toPath(backupFolder) / toPath(rest))) {
                    together = false;
                }
            }
            const QString where =
                together ? QStringLiteral(" The store's files could not be moved back; they are all in \"%1\".")
                               .arg(backupFolder)
                         : QStringLiteral(" The store's files could not be moved back and are now split between "
                                          "\"%1\" and \"%2\"; keep both folders.")
                               .arg(storeFolder, backupFolder);
            print(QStringLiteral("[CorvakStorage] Backup of %1 failed and could not be undone.%2").arg(name, where));
            return tl::unexpected(StorageError{failure + where, false});
        }
        moved.push_back({from, to});
    }
    return backupFolder;
}

} // namespace Corvak
