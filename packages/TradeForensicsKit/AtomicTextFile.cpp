/*
 * Collects text in a memory buffer, writes it to a temporary file in blocks, and gives that file
 * its final name in commit(). m_descriptor doubles as the state: while it is not negative, this
 * object owns an open temporary file that the destructor must close and remove. The first write
 * error stays in m_error, stops further writing and comes out of commit().
 */
#include "TradeForensicsKit/AtomicTextFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace TradeForensicsKit {

namespace {

constexpr std::size_t blockSize = 64 * 1024;

// The process id separates processes and the atomic counter separates calls within one, so "a.csv"
// becomes something like ".a.csv.tmp-4242-0".
std::string temporaryName(const std::string& name) {
    static std::atomic<unsigned> counter{0};
    return "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

} // namespace

// Takes ownership of descriptor but only borrows folder, which is never closed here; the caller's
// FolderHandle must stay open until this object is gone.
AtomicTextFile::AtomicTextFile(int folder, int descriptor, std::filesystem::path folderPath, std::string name,
                               std::string temporary)
    : m_folder(folder), m_descriptor(descriptor), m_folderPath(std::move(folderPath)), m_name(std::move(name)),
      m_temporary(std::move(temporary)) {
    m_buffer.reserve(blockSize);
}

// Leaving -1 behind keeps the moved-from object's destructor from removing the file that now
// belongs to this one.
AtomicTextFile::AtomicTextFile(AtomicTextFile&& other) noexcept
    : m_folder(other.m_folder), m_descriptor(std::exchange(other.m_descriptor, -1)),
      m_folderPath(std::move(other.m_folderPath)), m_name(std::move(other.m_name)),
      m_temporary(std::move(other.m_temporary)), m_buffer(std::move(other.m_buffer)), m_error(other.m_error) {}

AtomicTextFile::~AtomicTextFile() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        ::unlinkat(m_folder, m_temporary.c_str(), 0);
    }
}

tl::expected<AtomicTextFile, ExportError> AtomicTextFile::create(const FolderHandle& folder,
                                                                const std::filesystem::path& folderPath, std::string name) {
    auto temporary = temporaryName(name);
    const int descriptor = ::openat(folder.descriptor(), temporary.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return tl::unexpected(
            ExportError{"The file " + (folderPath / name).string() + " could not be written: " + std::strerror(errno) + "."});
    }
    return AtomicTextFile(folder.descriptor(), descriptor, folderPath, std::move(name), std::move(temporary));
}

void AtomicTextFile::write(std::string_view text) {
    m_buffer.append(text);
    if (m_buffer.size() >= blockSize) {
        flush();
    }
}

// Loops because write() may take only part of the data, and retries when a signal interrupts it.
// The buffer is emptied even on failure, so text written after an error is dropped and memory does
// not grow.
bool AtomicTextFile::flush() {
    std::size_t written = 0;
    while (m_error == 0 && written < m_buffer.size()) {
        const auto n = ::write(m_descriptor, m_buffer.data() + written, m_buffer.size() - written);
        if (n < 0) {
            if (errno != EINTR) {
                m_error = errno;
            }
            continue;
        }
        written += static_cast<std::size_t>(n);
    }
    m_buffer.clear();
    return m_error == 0;
}

ExportError AtomicTextFile::failure(int error) const {
    return {"The file " + (m_folderPath / m_name).string() + " could not be written: " + std::strerror(error) + "."};
}

tl::expected<void, ExportError> AtomicTextFile::commit() {
    if (!flush()) {
        return tl::unexpected(failure(m_error));
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content. Failing up to here keeps m_descriptor set, so the destructor cleans up.
    if (::fsync(m_descriptor) != 0) {
        return tl::unexpected(failure(errno));
    }
    // From here the destructor no longer acts, so each later failure removes the temporary file
    // itself.
    const int descriptor = std::exchange(m_descriptor, -1);
    if (::close(descriptor) != 0) {
        // Saved first because unlinkat may overwrite errno.
        const int error = errno;
        ::unlinkat(m_folder, m_temporary.c_str(), 0);
        return tl::unexpected(failure(error));
    }
    if (::renameat(m_folder, m_temporary.c_str(), m_folder, m_name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(m_folder, m_temporary.c_str(), 0);
        return tl::unexpected(failure(error));
    }
    return {};
}

} // namespace TradeForensicsKit
