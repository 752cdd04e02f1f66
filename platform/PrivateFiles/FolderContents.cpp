#include "platform/PrivateFiles/FolderContents.h"

#include "platform/PrivateFiles/PrivateFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace PrivateFiles {

namespace {

namespace fs = std::filesystem;

// A folder deeper than this inside the swept one is left (and counted as not
// removed): each level holds one descriptor while its entries go.
constexpr int maxDepth = 256;
// How often one entry is looked at again when it changed between being looked
// at and being removed, before it counts as not removed.
constexpr int lookAttempts = 4;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// The names in an open folder but "." and "..", read through a copy of its
// descriptor (the stream owns the copy and closes it). Every name is read
// before any is removed, so removing never disturbs the reading.
std::optional<std::vector<std::string>> entryNames(int folder, std::error_code& problem) {
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        problem = {errno, std::generic_category()};
        return std::nullopt;
    }
    DIR* stream = ::fdopendir(copy);
    if (!stream) {
        problem = {errno, std::generic_category()};
        ::close(copy);
        return std::nullopt;
    }
    ::rewinddir(stream);
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(stream);
        if (!entry) {
            break;
        }
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names.emplace_back(entry->d_name);
        }
    }
    const int error = errno;
    ::closedir(stream);
    if (error != 0) {
        problem = {error, std::generic_category()};
        return std::nullopt;
    }
    return names;
}

bool removeEntry(int parent, const fs::path& parentPath, const std::string& name, int depth,
                 const FolderContents::Step& step);

bool emptyFolder(int folder, const fs::path& path, int depth, const FolderContents::Step& step) {
    std::error_code problem;
    const auto names = entryNames(folder, problem);
    if (!names) {
        return false;
    }
    bool emptied = true;
    for (const auto& name : *names) {
        emptied = removeEntry(folder, path, name, depth, step) && emptied;
    }
    return emptied;
}

// Removes `name` of the folder open as `parent`: anything but a folder by
// unlinking the name (a link goes as a link), a folder by opening it without
// following a link, emptying it through that descriptor and removing it.
// True when nothing is left under the name.
bool removeEntry(int parent, const fs::path& parentPath, const std::string& name, int depth,
                 const FolderContents::Step& step) {
    const auto path = parentPath / name;
    for (int attempt = 0; attempt < lookAttempts; ++attempt) {
        struct stat info {};
        if (::fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            return errno == ENOENT;
        }
        if (!S_ISDIR(info.st_mode)) {
            if (::unlinkat(parent, name.c_str(), 0) == 0 || errno == ENOENT) {
                return true;
            }
            if (errno == EISDIR) {
                continue; // a folder took its place since: look again
            }
            return false;
        }
        if (depth >= maxDepth) {
            return false;
        }
        if (step) {
            step(path);
        }
        const Descriptor folder(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folder.get() < 0) {
            if (errno == ELOOP || errno == ENOTDIR || errno == ENOENT) {
                continue; // a link or a file took its place, or it went: look again
            }
            return false;
        }
        const bool emptied = emptyFolder(folder.get(), path, depth + 1, step);
        if (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) {
            return emptied;
        }
        if (errno == ENOTDIR) {
            continue; // something else took the emptied folder's place: look again
        }
        return false;
    }
    return false;
}

} // namespace

FolderContentsRemoval FolderContents::removeAll(const fs::path& folder, Owner required, const Step& beforeOpeningFolder) {
    FolderContentsRemoval removal;
    const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (opened.get() < 0) {
        const int error = errno;
        struct stat info {};
        // O_NOFOLLOW and O_DIRECTORY fail alike for a link and for a file;
        // the reason given tells them apart.
        if ((error == ELOOP || error == ENOTDIR) && ::lstat(folder.c_str(), &info) == 0) {
            removal.problem = S_ISLNK(info.st_mode) ? FolderRefusal::isALink : FolderRefusal::notAFolder;
        } else {
            removal.problem = {error, std::generic_category()};
        }
        return removal;
    }
    if (const auto refused = PrivateFolder::check(opened.get());
        refused && !(required == Owner::user && refused == FolderRefusal::openToOthers)) {
        removal.problem = refused;
        return removal;
    }
    const auto names = entryNames(opened.get(), removal.problem);
    if (!names) {
        return removal;
    }
    removal.listed = true;
    for (const auto& name : *names) {
        if (removeEntry(opened.get(), folder, name, 0, beforeOpeningFolder)) {
            ++removal.removed;
        } else {
            ++removal.failed;
        }
    }
    return removal;
}

} // namespace PrivateFiles
