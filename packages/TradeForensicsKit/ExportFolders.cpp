/*
 * Builds the export tree from the data folder downwards and makes numbered bundle folders in it.
 * Each level is created and opened relative to its parent's open descriptor, so a path swapped in
 * the meantime cannot redirect a step; the path arguments serve for messages and results.
 * makeBundleDirectory chains the two halves: ensureFolders yields the open exports folder, and
 * createUniqueDirectory adds a new folder inside it.
 */
#include "TradeForensicsKit/ExportFolders.h"

#include "platform/Coding/DatePattern.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TradeForensicsKit {

namespace {

// ELOOP and ENOTDIR are what an open with O_NOFOLLOW and O_DIRECTORY reports for a link or a plain
// file, so these get their own sentence.
ExportError folderError(const std::filesystem::path& path, int error) {
    if (error == ELOOP || error == ENOTDIR) {
        return {"The export folder " + path.string() +
                " is a link or a file, not a folder, so nothing was written there."};
    }
    return {"The export folder " + path.string() + " could not be created: " + std::strerror(error) + "."};
}

// Opens (making it when missing) the folder `name` inside `parent` without
// following a link.
tl::expected<FolderHandle, ExportError> openChild(const FolderHandle& parent, const std::filesystem::path& parentPath,
                                                  const std::string& name) {
    // EEXIST is accepted here because it does not tell what holds the name; the openat below
    // settles whether it is a real folder.
    if (::mkdirat(parent.descriptor(), name.c_str(), 0700) != 0 && errno != EEXIST) {
        return tl::unexpected(folderError(parentPath / name, errno));
    }
    const int descriptor = ::openat(parent.descriptor(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return tl::unexpected(folderError(parentPath / name, errno));
    }
    return FolderHandle(descriptor);
}

} // namespace

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    // Without this check a self-move would close the descriptor and then keep its stale number.
    if (this != &other) {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

FolderHandle::~FolderHandle() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

std::filesystem::path ExportFolders::rootPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "Corvak" / "TradeForensics";
}

tl::expected<FolderHandle, ExportError> ExportFolders::ensureFolders(const std::filesystem::path& dataFolder) {
    std::error_code error;
    // The error code overload avoids an exception, and its result is not read: the open below
    // decides whether the folder is usable and supplies the error.
    std::filesystem::create_directories(dataFolder, error);
    const int base = ::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base < 0) {
        return tl::unexpected(folderError(dataFolder, errno));
    }
    FolderHandle data(base);
    // The handles for the levels above close when this function returns; the exports handle stays
    // valid because it has its own descriptor.
    auto corvak = openChild(data, dataFolder, "Corvak");
    if (!corvak) {
        return tl::unexpected(corvak.error());
    }
    auto root = openChild(*corvak, dataFolder / "Corvak", "TradeForensics");
    if (!root) {
        return tl::unexpected(root.error());
    }
    const auto rootFolder = rootPath(dataFolder);
    // These are opened just to prove they are real folders, and each handle closes again at the
    // end of its pass.
    for (const char* name : {"imports", "datasets", "autoresearch"}) {
        if (auto made = openChild(*root, rootFolder, name); !made) {
            return tl::unexpected(made.error());
        }
    }
    return openChild(*root, rootFolder, "exports");
}

std::string ExportFolders::stampedName(std::string_view prefix, Clock::Instant time) {
    static const Coding::DatePattern stamp = *Coding::DatePattern::make("yyyyMMdd_HHmmss");
    return std::string(prefix) + "_" + stamp.format(time);
}

tl::expected<ExportFolders::Bundle, ExportError>
ExportFolders::createUniqueDirectory(const FolderHandle& parent, const std::filesystem::path& parentPath,
                                     std::string_view prefix, Clock::Instant time) {
    const auto base = stampedName(prefix, time);
    // For a base of "run_20200102_000000" the names tried are that, then "..._2", up to
    // "..._1000". If the last is taken too, its EEXIST is returned as the error.
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const auto name = attempt == 1 ? base : base + "_" + std::to_string(attempt);
        // Creating directly, without looking first, lets mkdirat itself decide who gets the name
        // when two callers race for it.
        if (::mkdirat(parent.descriptor(), name.c_str(), 0700) != 0) {
            if (errno == EEXIST && attempt < 1000) {
                continue;
            }
            return tl::unexpected(folderError(parentPath / name, errno));
        }
        const int descriptor = ::openat(parent.descriptor(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) {
            return tl::unexpected(folderError(parentPath / name, errno));
        }
        return Bundle{name, parentPath / name, FolderHandle(descriptor)};
    }
    return tl::unexpected(folderError(parentPath / base, EEXIST));
}

tl::expected<ExportFolders::Bundle, ExportError>
ExportFolders::makeBundleDirectory(const std::filesystem::path& dataFolder, std::string_view prefix, Clock::Instant now) {
    auto exports = ensureFolders(dataFolder);
    if (!exports) {
        return tl::unexpected(exports.error());
    }
    // The bundle carries its own open descriptor, so it outlives the exports handle that closes
    // here.
    return createUniqueDirectory(*exports, rootPath(dataFolder) / "exports", prefix, now);
}

} // namespace TradeForensicsKit
