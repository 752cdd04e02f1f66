// Makes what the application keeps on disk readable by its user only: account
// history, captured quotes, simulation records and the cached profile are the
// user's business alone, whatever the process's umask.
//
// Rules it keeps:
// - A folder is made (with missing parents, which keep the default mode) and
//   the folder itself loses every group and other permission: rwx------.
// - A file that does not exist is created empty with rw-------, never with a
//   wider mode for a moment; an existing one loses its group and other
//   permissions. The owner's own bits are kept (a read-only file stays so).
// - A database also has its companions tightened when they exist: SQLite
//   makes a new "-wal", "-shm" or "-journal" file with the mode of the main
//   file, but one left by an earlier run keeps its own.
// - An item that belongs to another user is left as it is.
// - Nothing is ever deleted or replaced; a missing parent folder of a file is
//   an error, not created.
// Synchronous, on the caller's thread.
#pragma once

#include <filesystem>
#include <system_error>

namespace PrivateFiles {

class OwnerOnly {
public:
    static std::error_code folder(const std::filesystem::path& folder);
    static std::error_code file(const std::filesystem::path& file);
    static std::error_code database(const std::filesystem::path& file);
};

} // namespace PrivateFiles
