// Empties a folder of the application's own (its cache, its temporary files)
// so that nothing outside it is ever removed, whatever else changes the folder
// while it is being emptied.
//
// Rules it keeps:
// - The folder is opened without following a link in its place and checked by
//   what was opened: it must belong to the user and, when asked, be private
//   to them as PrivateFolder requires. A folder refused there is not read.
// - Every entry is removed by its name relative to the descriptor of the
//   folder that holds it; no path is ever looked up again from the top. A link
//   is removed as a link. A folder inside is opened without following a link,
//   emptied through its own descriptor and then removed. When an entry changes
//   between being looked at and being removed (a folder swapped for a link),
//   it is looked at again, so a link put in a folder's place is removed as a
//   link and what it points to stays.
// - An entry that cannot be removed is counted and the rest go on.
// Synchronous, on the caller's thread.
#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

namespace PrivateFiles {

struct FolderContentsRemoval {
    // Entries directly inside the folder that are gone, and those that are
    // not (or not wholly).
    int removed = 0;
    int failed = 0;
    // False when the folder was not read; `problem` then says why (a missing
    // folder, a refusal of privateFolderCategory(), a failed read).
    bool listed = false;
    std::error_code problem;
};

class FolderContents {
public:
    enum class Owner {
        user,      // the folder belongs to the user
        userAlone, // and no group or other user may read, write or enter it
    };
    // Called with the path of each folder found inside, after it was looked
    // at and before it is opened: the one moment at which a test changes an
    // entry, to show what a change made by someone else at that moment does.
    using Step = std::function<void(const std::filesystem::path& folder)>;

    static FolderContentsRemoval removeAll(const std::filesystem::path& folder, Owner required,
                                           const Step& beforeOpeningFolder = {});
};

} // namespace PrivateFiles
