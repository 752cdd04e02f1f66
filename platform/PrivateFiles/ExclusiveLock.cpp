/*
 * Opens a file, checks it, takes a flock on it without waiting and then writes the process id into
 * it. The only state is the descriptor: -1 means nothing is held, and tryLock sets it as its last
 * step, so a failed attempt leaves the object unlocked. Moving hands the descriptor over, and
 * release() closes it. Reading the holder's id uses a separate descriptor and takes no lock.
 */
#include "platform/PrivateFiles/ExclusiveLock.h"

#include <cerrno>
#include <charconv>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFiles {

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

} // namespace

ExclusiveLock::~ExclusiveLock() {
    release();
}

ExclusiveLock::ExclusiveLock(ExclusiveLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

ExclusiveLock& ExclusiveLock::operator=(ExclusiveLock&& other) noexcept {
    // Without this test a self-move would close the object's own descriptor and lose the lock.
    if (this != &other) {
        release();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

std::error_code ExclusiveLock::tryLock(const std::filesystem::path& file) {
    // A lock already held is given up first, even when the new attempt then fails.
    release();
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        return lastError();
    }
    struct stat info {};
    // The check is made on the open descriptor, not the path, so the file examined is the one that
    // gets locked.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(descriptor);
        return std::make_error_code(std::errc::permission_denied);
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The error is saved before close, which may change errno.
        const auto error = lastError();
        ::close(descriptor);
        return error;
    }
    // An earlier holder may have left the file with wider rights.
    ::fchmod(descriptor, 0600);
    const std::string text = std::to_string(::getpid()) + "\n";
    // Written only once the lock is held, so a losing process cannot overwrite the holder's id.
    // Truncating first matters when the new id is shorter: "99\n" over "12345\n" would leave
    // "99\n45\n". If writing fails, the lock still stands.
    if (::ftruncate(descriptor, 0) == 0) {
        [[maybe_unused]] const auto written = ::pwrite(descriptor, text.data(), text.size(), 0);
    }
    m_descriptor = descriptor;
    return {};
}

bool ExclusiveLock::heldElsewhere(std::error_code error) {
    return error == std::errc::operation_would_block || error == std::errc::resource_unavailable_try_again;
}

void ExclusiveLock::release() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor); // closing the last descriptor ends the lock
        // Resetting makes a second release harmless; the number may by then belong to another open
        // file.
        m_descriptor = -1;
    }
}

std::optional<long> ExclusiveLock::holderProcessId(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        return std::nullopt;
    }
    char buffer[32] = {};
    const auto read = ::read(descriptor, buffer, sizeof buffer - 1);
    ::close(descriptor);
    long pid = 0;
    // Parsing stops at the newline, so "4321\n" gives 4321. An empty file, text without a leading
    // number, and zero or negative values give no id.
    if (read <= 0 || std::from_chars(buffer, buffer + read, pid).ec != std::errc() || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

} // namespace PrivateFiles
