#include "ExperimentLogKit/ExperimentLogStore.h"

#include "ExperimentLogKit/ExperimentLogDocument.h"

#include "platform/Coding/UnicodeText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ExperimentLogKit {

std::string StoreError::description() const {
    switch (kind) {
    case Kind::missingTemplate:
        return "This checkout of Corvak_Algorithms has no experiment log template (" + path +
               "). Switch it to a branch that includes Documentation/experiments/experiment-log.";
    case Kind::lockFailed:
        return "Couldn't lock the experiment log (errno " + std::to_string(errorNumber) + ").";
    case Kind::busy:
        return "A script is writing the experiment log. Try again in a moment.";
    }
    return {};
}

std::string ExperimentLogError::description() const {
    return std::visit([](const auto& error) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(error)>, FileError>) {
            return error.description;
        } else {
            return error.description();
        }
    }, reason);
}

namespace {

ExperimentLogError failure(FormatError error) {
    return {std::move(error)};
}

ExperimentLogError fileError(const std::filesystem::path& path, const std::string& what, int errorNumber) {
    return {FileError{"Couldn't " + what + " " + path.string() + " (" + std::strerror(errorNumber) + ")."}};
}

// The whole file as UTF-8 text.
tl::expected<std::string, ExperimentLogError> readText(const std::filesystem::path& path) {
    std::error_code status;
    if (std::filesystem::is_directory(path, status)) {
        return tl::unexpected(fileError(path, "read", EISDIR));
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return tl::unexpected(fileError(path, "read", errno != 0 ? errno : ENOENT));
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) {
        return tl::unexpected(fileError(path, "read", EIO));
    }
    auto text = std::move(bytes).str();
    if (!Coding::isValidUtf8(text)) {
        return tl::unexpected(ExperimentLogError{FileError{"The file " + path.string() + " isn't valid UTF-8 text."}});
    }
    return text;
}

} // namespace

std::filesystem::path ExperimentLogStore::logFolder() const {
    return m_repository / "Documentation" / "experiments" / "experiment-log";
}
std::filesystem::path ExperimentLogStore::logPath() const {
    return logFolder() / "experiment-log.html";
}
std::filesystem::path ExperimentLogStore::templatePath() const {
    return logFolder() / "experiment-log.template.html";
}
std::filesystem::path ExperimentLogStore::lockPath() const {
    return logFolder() / ".experiment-log.lock";
}

bool ExperimentLogStore::logExists() const {
    std::error_code status;
    return std::filesystem::exists(logPath(), status);
}

bool ExperimentLogStore::templateExists() const {
    std::error_code status;
    return std::filesystem::exists(templatePath(), status);
}

tl::expected<ExperimentLogContents, ExperimentLogError> ExperimentLogStore::read() const {
    auto html = readText(logPath());
    if (!html) {
        return tl::unexpected(std::move(html.error()));
    }
    auto entries = ExperimentLogDocument::entries(*html);
    if (!entries) {
        return tl::unexpected(failure(std::move(entries.error())));
    }
    return ExperimentLogContents{std::move(*html), std::move(*entries)};
}

tl::expected<std::string, ExperimentLogError> ExperimentLogStore::ensureLogFile() const {
    if (logExists()) {
        return readText(logPath());
    }
    auto text = readText(templatePath());
    if (!text) {
        return tl::unexpected(ExperimentLogError{StoreError::missingTemplate(templatePath().string())});
    }
    if (auto block = ExperimentLogDocument::locateDataBlock(*text); !block) {
        return tl::unexpected(failure(std::move(block.error())));
    }
    return text;
}

tl::expected<ExperimentLogEntry, ExperimentLogError> ExperimentLogStore::append(const IdeaDraft& draft,
                                                                                Clock::Instant now) const {
    auto text = ensureLogFile();
    if (!text) {
        return tl::unexpected(std::move(text.error()));
    }
    // The page is parsed once: its ids for the new entry, its lines for the merge.
    auto block = ExperimentLogDocument::locateDataBlock(*text);
    if (!block) {
        return tl::unexpected(failure(std::move(block.error())));
    }
    auto existing = ExperimentLogDocument::decodeEntries(block->lines, block->firstEntryIndex, block->closingIndex);
    if (!existing) {
        return tl::unexpected(failure(std::move(existing.error())));
    }
    std::set<std::string> ids;
    for (const auto& [line, entry] : *existing) {
        ids.insert(entry.id);
    }
    auto entry = draft.makeEntry(now, ids);
    auto merged = ExperimentLogDocument::appending({entry}, std::move(*block), *existing);
    if (!merged) {
        return tl::unexpected(failure(std::move(merged.error())));
    }
    if (*merged) {
        if (auto written = writeAtomically(logPath(), **merged); !written) {
            return tl::unexpected(std::move(written.error()));
        }
    }
    return entry;
}

tl::expected<void, ExperimentLogError> ExperimentLogStore::writeAtomically(const std::filesystem::path& path,
                                                                          std::string_view text) {
    // The temporary file stands beside the page, so the rename stays on one volume.
    std::string name = ".";
    name += path.filename().string();
    name += ".XXXXXX";
    auto pattern = (path.parent_path() / name).string();
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) {
        return tl::unexpected(fileError(path, "write", errno));
    }
    const std::filesystem::path temporary(pattern);
    const auto fail = [&](int errorNumber) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return tl::unexpected(fileError(path, "write", errorNumber));
    };
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const auto written = ::write(descriptor, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // mkstemp makes the file 0600; the page is a normal file of the checkout.
    struct stat current {};
    const mode_t mode = ::stat(path.c_str(), &current) == 0 ? (current.st_mode & 07777) : 0644;
    if (::fchmod(descriptor, mode) != 0 || ::fsync(descriptor) != 0) {
        return fail(errno);
    }
    if (::close(descriptor) != 0) {
        const int errorNumber = errno;
        ::unlink(temporary.c_str());
        return tl::unexpected(fileError(path, "write", errorNumber));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int errorNumber = errno;
        ::unlink(temporary.c_str());
        return tl::unexpected(fileError(path, "write", errorNumber));
    }
    return {};
}

tl::expected<int, ExperimentLogError> ExperimentLogStore::acquireLock() const {
    std::error_code status;
    std::filesystem::create_directories(logFolder(), status);
    if (status) {
        return tl::unexpected(ExperimentLogError{
            FileError{"Couldn't create the folder " + logFolder().string() + " (" + status.message() + ")."}});
    }
    const int descriptor = ::open(lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return tl::unexpected(ExperimentLogError{StoreError::lockFailed(errno)});
    }
    for (int attempt = 0;; ++attempt) {
        if (m_attemptObserver) {
            m_attemptObserver(attempt + 1);
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            return descriptor;
        }
        const int errorNumber = errno;
        if (errorNumber != EWOULDBLOCK) {
            ::close(descriptor);
            return tl::unexpected(ExperimentLogError{StoreError::lockFailed(errorNumber)});
        }
        if (attempt == lockRetries) {
            ::close(descriptor);
            return tl::unexpected(ExperimentLogError{StoreError::busy()});
        }
        std::this_thread::sleep_for(lockRetryDelay);
    }
}

void ExperimentLogStore::releaseLock(int descriptor) {
    ::flock(descriptor, LOCK_UN);
    ::close(descriptor);
}

} // namespace ExperimentLogKit
