// A lock on a file that one holder at a time has, for as long as it keeps the
// ExclusiveLock: the lock of the running instance, the lock of the settings
// file.
//
// Rules it keeps:
// - The kernel holds the lock (flock on the open file), so it ends with the
//   process however the process ends: a crash or a kill -9 leaves no stale
//   lock behind, and nobody has to guess from a process id whether a holder
//   still lives. Two locks taken in one process exclude each other too.
// - The file is made owner-only (rw-------), a symbolic link in its place is
//   refused, and no child process inherits the lock (close-on-exec).
// - The file holds the holder's process id as text, for messages only.
// - The file is never removed: removing it while a later process waits on it
//   would let a third process lock a new file of the same name beside it.
// Synchronous, on the caller's thread.
#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace PrivateFiles {

class ExclusiveLock {
public:
    ExclusiveLock() = default;
    ~ExclusiveLock();
    ExclusiveLock(ExclusiveLock&& other) noexcept;
    ExclusiveLock& operator=(ExclusiveLock&& other) noexcept;
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    // Takes the lock on `file` (created when missing) without waiting. No
    // error means it is held now; heldElsewhere(error) tells that another
    // holder has it; any other error is the file's own problem.
    std::error_code tryLock(const std::filesystem::path& file);
    static bool heldElsewhere(std::error_code error);

    bool isHeld() const { return m_descriptor >= 0; }
    void release();

    // The process id the holder of `file` wrote, when there is one.
    static std::optional<long> holderProcessId(const std::filesystem::path& file);

private:
    int m_descriptor = -1;
};

} // namespace PrivateFiles
