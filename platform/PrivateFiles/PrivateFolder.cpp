/*
 * Decides whether a folder is one that its user alone can reach, and makes it first when asked.
 * make() and both check() overloads end in checkStatus(), so a path and an open descriptor are
 * judged by the same rules. A refusal is an error code of the category defined here; a failed
 * system call keeps its errno in the generic category, which lets a caller tell the two apart.
 */
#include "platform/PrivateFiles/PrivateFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace PrivateFiles {

namespace {

class PrivateFolderCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "private folder"; }
    std::string message(int value) const override {
        switch (static_cast<FolderRefusal>(value)) {
        case FolderRefusal::isALink:
            return "is a link, not a folder";
        case FolderRefusal::notAFolder:
            return "is not a folder";
        case FolderRefusal::anotherUsersFolder:
            return "belongs to another user";
        case FolderRefusal::openToOthers:
            return "may be read, written or entered by other users";
        }
        return "is not this user's private folder";
    }
};

// The order picks the reason when several hold: another user's folder with mode 0777 gives
// anotherUsersFolder. FolderContents::removeAll needs this, as it may pass over openToOthers and
// must not miss a foreign owner by doing so.
std::error_code checkStatus(const struct stat& info) {
    if (S_ISLNK(info.st_mode)) {
        return FolderRefusal::isALink;
    }
    if (!S_ISDIR(info.st_mode)) {
        return FolderRefusal::notAFolder;
    }
    if (info.st_uid != ::geteuid()) {
        return FolderRefusal::anotherUsersFolder;
    }
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return FolderRefusal::openToOthers;
    }
    return {};
}

} // namespace

const std::error_category& privateFolderCategory() {
    // Error categories compare by address, so there has to be one object for the whole process.
    static const PrivateFolderCategory category;
    return category;
}

std::error_code make_error_code(FolderRefusal refusal) {
    return {static_cast<int>(refusal), privateFolderCategory()};
}

std::error_code PrivateFolder::make(const std::filesystem::path& folder) {
    // mkdir never follows a link in the folder's place: it fails with EEXIST,
    // and the check below refuses the link.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return {errno, std::generic_category()};
    }
    return check(folder);
}

std::error_code PrivateFolder::check(const std::filesystem::path& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        return {errno, std::generic_category()};
    }
    return checkStatus(info);
}

std::error_code PrivateFolder::check(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        return {errno, std::generic_category()};
    }
    return checkStatus(info);
}

} // namespace PrivateFiles
