#include "Corvak/Robinhood/RobinhoodPageSpool.h"

#include "RobinhoodKit/RobinhoodExportMasking.h"
#include "TradeForensicsKit/AtomicTextFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvak {

namespace {

const std::string_view fileStart = "[\n";
const std::string_view entrySeparator = ",\n";
const std::string_view fileEnd = "\n]\n";

std::string spoolName(const std::string& file) { return file + ".partial"; }

// Writes all of `text` at the descriptor's end, resuming after interruptions.
int writeAll(int descriptor, std::string_view text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const auto n = ::write(descriptor, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

RobinhoodPageSpool::RobinhoodPageSpool(const TradeForensicsKit::FolderHandle& bundle, std::filesystem::path bundlePath)
    : m_bundle(bundle), m_bundlePath(std::move(bundlePath)) {}

RobinhoodPageSpool::~RobinhoodPageSpool() {
    for (auto& [name, file] : m_files) close(file);
}

std::string RobinhoodPageSpool::failure(const std::string& what, int error) const {
    return "The pages read so far could not be kept in " + (m_bundlePath / folderName / what).string() + ": " +
           std::strerror(error) + ".";
}

void RobinhoodPageSpool::close(File& file) {
    if (file.descriptor >= 0) ::close(file.descriptor);
    file.descriptor = -1;
}

tl::expected<void, std::string> RobinhoodPageSpool::openFolder() {
    if (m_folder) return {};
    if (::mkdirat(m_bundle.descriptor(), folderName, 0700) != 0 && errno != EEXIST) {
        return tl::unexpected(failure({}, errno));
    }
    const int descriptor = ::openat(m_bundle.descriptor(), folderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return tl::unexpected(failure({}, errno));
    m_folder.emplace(descriptor);
    // Owner-only whatever the umask; an existing folder loses wider bits too.
    if (::fchmod(descriptor, 0700) != 0) return tl::unexpected(failure({}, errno));
    return {};
}

tl::expected<void, std::string> RobinhoodPageSpool::append(const std::string& file, std::string_view entry) {
    auto found = m_files.find(file);
    if (found == m_files.end()) {
        if (auto opened = openFolder(); !opened) return opened;
        const auto name = spoolName(file);
        const int descriptor = ::openat(m_folder->descriptor(), name.c_str(),
                                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_APPEND, 0600);
        if (descriptor < 0) return tl::unexpected(failure(name, errno));
        found = m_files.emplace(file, File{descriptor, 0, {}}).first;
        if (::fchmod(descriptor, 0600) != 0) return tl::unexpected(failure(name, errno));
        if (const int error = writeAll(descriptor, fileStart)) return tl::unexpected(failure(name, error));
        found->second.end = static_cast<off_t>(fileStart.size());
    }
    File& spool = found->second;
    if (spool.descriptor < 0) return tl::unexpected(failure(spoolName(file), EBADF));
    if (!spool.entries.empty()) {
        if (const int error = writeAll(spool.descriptor, entrySeparator)) {
            return tl::unexpected(failure(spoolName(file), error));
        }
        spool.end += static_cast<off_t>(entrySeparator.size());
    }
    if (const int error = writeAll(spool.descriptor, entry)) return tl::unexpected(failure(spoolName(file), error));
    spool.entries.push_back({spool.end, entry.size()});
    spool.end += static_cast<off_t>(entry.size());
    return {};
}

int RobinhoodPageSpool::entryCount(const std::string& file) const {
    const auto found = m_files.find(file);
    return found == m_files.end() ? 0 : static_cast<int>(found->second.entries.size());
}

tl::expected<void, std::string> RobinhoodPageSpool::write(const std::string& file,
                                                        const std::vector<RobinhoodKit::RobinhoodAccountMask>& masks) {
    const auto found = m_files.find(file);
    if (found == m_files.end()) return {};
    File& spool = found->second;
    auto target = TradeForensicsKit::AtomicTextFile::create(m_bundle, m_bundlePath, file);
    if (!target) return tl::unexpected(target.error().message);
    target->write(fileStart);
    std::string entry;
    for (std::size_t index = 0; index < spool.entries.size(); ++index) {
        const Entry& at = spool.entries[index];
        entry.resize(at.size);
        std::size_t read = 0;
        while (read < at.size) {
            const auto n = ::pread(spool.descriptor, entry.data() + read, at.size - read,
                                   at.offset + static_cast<off_t>(read));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return tl::unexpected(failure(spoolName(file), n < 0 ? errno : EIO));
            read += static_cast<std::size_t>(n);
        }
        if (index > 0) target->write(entrySeparator);
        target->write(RobinhoodKit::RobinhoodExportMasking::maskText(entry, masks));
    }
    target->write(fileEnd);
    if (auto committed = target->commit(); !committed) return tl::unexpected(committed.error().message);
    drop(file);
    return {};
}

void RobinhoodPageSpool::drop(const std::string& file) {
    const auto found = m_files.find(file);
    if (found == m_files.end()) return;
    close(found->second);
    if (m_folder) ::unlinkat(m_folder->descriptor(), spoolName(file).c_str(), 0);
    m_files.erase(found);
}

void RobinhoodPageSpool::finish() {
    if (!m_folder || !m_files.empty()) return;
    m_folder.reset();
    ::unlinkat(m_bundle.descriptor(), folderName, AT_REMOVEDIR);
}

} // namespace Corvak
