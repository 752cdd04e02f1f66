// The trade-forensics folder tree and its bundle folders, made without ever
// following a symbolic link below the user's data folder:
//
//   <data folder>/Corvak/TradeForensics/{imports,datasets,autoresearch,exports}
//   .../exports/<prefix>_<yyyyMMdd_HHmmss UTC>[_2 ... _1000]
//
// Every folder below the data folder is opened component by component with
// O_NOFOLLOW, so a link planted in the tree is refused with an error rather
// than written through. The data folder itself is the user's own choice and
// may be a link. Folders are made owner-only (rwx------). A bundle folder is
// always new: mkdir fails on an existing name and the next number is tried,
// so two bundles made in the same second never share a folder.
//
// POSIX; synchronous on the caller's thread. Errors carry a full sentence.
#pragma once

#include "platform/Clock/Instant.h"

#include <tl/expected.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace TradeForensicsKit {

struct ExportError {
    // A full sentence for the user.
    std::string message;
};

// An open folder; closes its descriptor when dropped.
class FolderHandle {
public:
    FolderHandle() = default;
    explicit FolderHandle(int descriptor) : m_descriptor(descriptor) {}
    FolderHandle(FolderHandle&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    ~FolderHandle();

    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};

class ExportFolders {
public:
    struct Bundle {
        std::string bundleID;
        std::filesystem::path directory;
        FolderHandle folder;
    };

    // <data folder>/Corvak/TradeForensics; creates nothing.
    static std::filesystem::path rootPath(const std::filesystem::path& dataFolder);
    // Creates the root and its four subfolders; returns the exports folder, open.
    static tl::expected<FolderHandle, ExportError> ensureFolders(const std::filesystem::path& dataFolder);
    // "<prefix>_yyyyMMdd_HHmmss" of `time` in UTC.
    static std::string stampedName(std::string_view prefix, Clock::Instant time);
    // A new folder in `parent` named from the prefix and the time.
    static tl::expected<Bundle, ExportError> createUniqueDirectory(const FolderHandle& parent,
                                                                   const std::filesystem::path& parentPath,
                                                                   std::string_view prefix, Clock::Instant time);
    // ensureFolders, then a new bundle folder for `prefix` stamped with `now`.
    static tl::expected<Bundle, ExportError> makeBundleDirectory(const std::filesystem::path& dataFolder,
                                                                 std::string_view prefix, Clock::Instant now);
};

} // namespace TradeForensicsKit
