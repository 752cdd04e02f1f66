#include "platform/PrivateFiles/OwnerOnly.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace PrivateFiles {

namespace {

namespace fs = std::filesystem;

constexpr auto othersAndGroup = fs::perms::group_all | fs::perms::others_all;

// Removes the group and other permissions of an existing item of this user.
// Another user's item is left alone: its mode is not this process's to set,
// and opening it fails or succeeds on its own terms.
std::error_code restrictToOwner(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return {errno, std::generic_category()};
    }
    if (status.st_uid != ::geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) == 0) {
        return {};
    }
    std::error_code error;
    fs::permissions(path, othersAndGroup, fs::perm_options::remove, error);
    return error;
}

} // namespace

std::error_code OwnerOnly::folder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return error;
    }
    return restrictToOwner(folder);
}

std::error_code OwnerOnly::file(const fs::path& file) {
    // O_EXCL: an existing file is left to restrictToOwner, never truncated.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        ::close(descriptor);
    } else if (errno != EEXIST) {
        return {errno, std::generic_category()};
    }
    return restrictToOwner(file);
}

std::error_code OwnerOnly::database(const fs::path& file) {
    if (auto error = OwnerOnly::file(file)) {
        return error;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path companion = file;
        companion += suffix;
        std::error_code missing;
        if (!fs::exists(companion, missing)) {
            continue;
        }
        if (auto error = restrictToOwner(companion)) {
            return error;
        }
    }
    return {};
}

} // namespace PrivateFiles
