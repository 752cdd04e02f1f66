// A folder of this user's alone in a place where anyone may make names, such
// as the system's temporary directory: the folder of the application's
// temporary files. Anyone may make the name there first (a folder of their own,
// one open to all, a link to somewhere of the user's), so what stands under the
// name is taken only when it is a folder, not a link, that belongs to the user
// and that no group or other user may read, write or enter. Anything else is
// refused with the reason and left exactly as it is: never used, never changed.
//
// The reasons are error codes of privateFolderCategory(), whose messages are
// sentences ending a "The folder … " line ("belongs to another user").
// Synchronous, on the caller's thread.
#pragma once

#include <filesystem>
#include <system_error>

namespace PrivateFiles {

enum class FolderRefusal {
    isALink = 1,
    notAFolder,
    anotherUsersFolder,
    openToOthers,
};

const std::error_category& privateFolderCategory();
std::error_code make_error_code(FolderRefusal refusal);

class PrivateFolder {
public:
    // Makes `folder` rwx------ when it is missing (its parent must exist) and
    // then checks it as check() does. No error: the folder is the user's own.
    static std::error_code make(const std::filesystem::path& folder);
    // Whether `folder` itself (a link in its place is not followed) is the
    // user's private folder.
    static std::error_code check(const std::filesystem::path& folder);
    // The same check for a folder already opened, by what was opened.
    static std::error_code check(int descriptor);
};

} // namespace PrivateFiles

template <>
struct std::is_error_code_enum<PrivateFiles::FolderRefusal> : std::true_type {};
