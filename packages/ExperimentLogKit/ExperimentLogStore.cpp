#include "ExperimentLogKit/ExperimentLogStore.h"

#include "ExperimentLogKit/ExperimentLogDocument.h"
#include "ExperimentLogKit/TextRules.h"

#include "platform/Coding/UnicodeText.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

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

// Which file a path named when it was looked at: a rewrite by anyone (a new
// file renamed over the page, or the page written in place) changes the
// inode, the size, the modification or the status-change time, and the
// status-change time cannot be set back by hand.
struct FileSignature {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    static FileSignature of(const struct stat& status) {
        const auto nanoseconds = [](const timespec& time) {
            return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
        };
        return {status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
    }
    bool operator==(const FileSignature&) const = default;
};

// What decoding a page found, for the next append to the same page: the ids
// in use and where the closing line starts. It is kept only for a page that
// decoded without a fault, and used only while the page is the file it was
// made from, so an append that finds it current knows what reading and
// decoding every entry again would find, without doing it.
struct PageIndex {
    FileSignature signature;
    std::set<std::string> ids;
    // The byte offset of the "]}" line: a new entry's line goes right before it.
    std::size_t closingOffset = 0;
    bool hasEntries = false;
};

// The indexes of the pages this process read or appended to, by the page's path.
std::mutex indexMutex;
std::map<std::string, PageIndex>& pageIndexes() {
    static std::map<std::string, PageIndex> indexes;
    return indexes;
}

std::optional<PageIndex> takeIndex(const std::filesystem::path& page) {
    const std::lock_guard lock(indexMutex);
    const auto found = pageIndexes().find(page.string());
    if (found == pageIndexes().end()) {
        return std::nullopt;
    }
    auto index = std::move(found->second);
    pageIndexes().erase(found);
    return index;
}

void keepIndex(const std::filesystem::path& page, PageIndex index) {
    const std::lock_guard lock(indexMutex);
    pageIndexes().insert_or_assign(page.string(), std::move(index));
}

PageIndex indexOf(std::string_view text, const ExperimentLogDocument::DataBlock& block,
                  const std::vector<std::pair<std::size_t, ExperimentLogEntry>>& decoded, FileSignature signature) {
    PageIndex index;
    index.signature = signature;
    for (const auto& [line, entry] : decoded) {
        index.ids.insert(entry.id);
    }
    index.closingOffset = static_cast<std::size_t>(block.lines[block.closingIndex].data() - text.data());
    index.hasEntries = block.closingIndex > block.firstEntryIndex;
    return index;
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int value = -1;
    explicit Descriptor(int descriptor) : value(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (value >= 0) {
            ::close(value);
        }
    }
};

// The rest of an open file from `offset` on.
bool readRest(int descriptor, off_t offset, std::string& bytes) {
    char buffer[1 << 16];
    for (;;) {
        const auto count = ::pread(descriptor, buffer, sizeof buffer, offset);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (count == 0) {
            return true;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
        offset += count;
    }
}

// The whole file as UTF-8 text, with the signature of the file it came from
// when the file did not change while it was read.
struct PageText {
    std::string text;
    std::optional<FileSignature> signature;
};

tl::expected<PageText, ExperimentLogError> readPage(const std::filesystem::path& path) {
    std::error_code status;
    if (std::filesystem::is_directory(path, status)) {
        return tl::unexpected(fileError(path, "read", EISDIR));
    }
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.value < 0) {
        return tl::unexpected(fileError(path, "read", errno));
    }
    struct stat before {};
    if (::fstat(file.value, &before) != 0) {
        return tl::unexpected(fileError(path, "read", errno));
    }
    PageText page;
    page.text.reserve(static_cast<std::size_t>(std::max<off_t>(before.st_size, 0)));
    if (!readRest(file.value, 0, page.text)) {
        return tl::unexpected(fileError(path, "read", errno != 0 ? errno : EIO));
    }
    if (!Coding::isValidUtf8(page.text)) {
        return tl::unexpected(ExperimentLogError{FileError{"The file " + path.string() + " isn't valid UTF-8 text."}});
    }
    struct stat after {};
    if (::fstat(file.value, &after) == 0 && FileSignature::of(before) == FileSignature::of(after) &&
        static_cast<off_t>(page.text.size()) == after.st_size) {
        page.signature = FileSignature::of(after);
    }
    return page;
}

tl::expected<std::string, ExperimentLogError> readText(const std::filesystem::path& path) {
    auto page = readPage(path);
    if (!page) {
        return tl::unexpected(std::move(page.error()));
    }
    return std::move(page->text);
}

// Whether the page still has its closing line where the index says: a
// line feed, "]}", a line feed, and an end line that begins with "</script>"
// after horizontal space. Anything else (or an end line that would need more
// reading) sends the append the long way.
bool closingLineStandsAt(int descriptor, const PageIndex& index) {
    if (index.closingOffset == 0) {
        return false;
    }
    char buffer[4096];
    const auto count = ::pread(descriptor, buffer, sizeof buffer, static_cast<off_t>(index.closingOffset - 1));
    if (count < 4) {
        return false;
    }
    const std::string_view bytes(buffer, static_cast<std::size_t>(count));
    if (!bytes.starts_with("\n]}\n")) {
        return false;
    }
    auto end = bytes.substr(4);
    end = end.substr(0, end.find('\n'));
    return TextRules::withoutLeadingHorizontalSpace(end).starts_with("</script>");
}

// Copies `length` bytes of `from`, starting at `offset`, to the end of what
// was written to `to` so far; in the kernel where it can.
bool copyRange(int from, off_t offset, int to, std::size_t length) {
    while (length > 0) {
        const auto copied = ::copy_file_range(from, &offset, to, nullptr, length, 0);
        if (copied > 0) {
            length -= static_cast<std::size_t>(copied);
            continue;
        }
        if (copied < 0 && errno == EINTR) {
            continue;
        }
        if (copied == 0 || (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)) {
            return false;
        }
        // Through a buffer where the file system cannot copy by itself.
        char buffer[1 << 16];
        while (length > 0) {
            const auto count = ::pread(from, buffer, std::min(sizeof buffer, length), offset);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return false;
            }
            for (std::size_t done = 0; done < static_cast<std::size_t>(count);) {
                const auto written = ::write(to, buffer + done, static_cast<std::size_t>(count) - done);
                if (written < 0 && errno == EINTR) {
                    continue;
                }
                if (written <= 0) {
                    return false;
                }
                done += static_cast<std::size_t>(written);
            }
            offset += count;
            length -= static_cast<std::size_t>(count);
        }
    }
    return true;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Replaces the page atomically: `fill` writes the new bytes into a temporary
// file beside it, which is flushed to the disk and renamed over the page.
// Gives the signature of the new page.
template <typename Fill>
tl::expected<FileSignature, ExperimentLogError> replaceAtomically(const std::filesystem::path& path, Fill&& fill) {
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
    if (!fill(descriptor)) {
        return fail(errno != 0 ? errno : EIO);
    }
    // mkstemp makes the file 0600; the page is a normal file of the checkout.
    struct stat current {};
    const mode_t mode = ::stat(path.c_str(), &current) == 0 ? (current.st_mode & 07777) : 0644;
    if (::fchmod(descriptor, mode) != 0 || ::fsync(descriptor) != 0) {
        return fail(errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail(errno);
    }
    // The renamed file's signature (a rename changes its status-change time).
    // Its bytes were flushed before the rename, so closing it can lose nothing.
    struct stat written {};
    const bool known = ::fstat(descriptor, &written) == 0;
    ::close(descriptor);
    if (!known) {
        // Nothing can match a signature of zeros, so the next append reads the page.
        return FileSignature{};
    }
    return FileSignature::of(written);
}

// Merges the draft's entry into a page read whole (ExperimentLogDocument::appending)
// and writes the result, keeping the new page's index.
tl::expected<ExperimentLogEntry, ExperimentLogError> mergeAndWrite(
    const std::filesystem::path& page, const IdeaDraft& draft, Clock::Instant now,
    ExperimentLogDocument::DataBlock block, const std::vector<std::pair<std::size_t, ExperimentLogEntry>>& decoded) {
    std::set<std::string> ids;
    for (const auto& [line, entry] : decoded) {
        ids.insert(entry.id);
    }
    auto entry = draft.makeEntry(now, ids);
    auto merged = ExperimentLogDocument::appending({entry}, std::move(block), decoded);
    if (!merged) {
        return tl::unexpected(failure(std::move(merged.error())));
    }
    if (!*merged) {
        return entry;
    }
    const std::string& text = **merged;
    auto written = replaceAtomically(page, [&](int to) { return writeAll(to, text); });
    if (!written) {
        return tl::unexpected(std::move(written.error()));
    }
    if (auto newBlock = ExperimentLogDocument::locateDataBlock(text)) {
        PageIndex index;
        index.signature = *written;
        index.ids = std::move(ids);
        index.ids.insert(entry.id);
        index.closingOffset = static_cast<std::size_t>(newBlock->lines[newBlock->closingIndex].data() - text.data());
        index.hasEntries = newBlock->closingIndex > newBlock->firstEntryIndex;
        keepIndex(page, std::move(index));
    }
    return entry;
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
    auto page = readPage(logPath());
    if (!page) {
        return tl::unexpected(std::move(page.error()));
    }
    auto block = ExperimentLogDocument::locateDataBlock(page->text);
    if (!block) {
        return tl::unexpected(failure(std::move(block.error())));
    }
    auto decoded = ExperimentLogDocument::decodeEntries(block->lines, block->firstEntryIndex, block->closingIndex);
    if (!decoded) {
        return tl::unexpected(failure(std::move(decoded.error())));
    }
    // The next append to this page, while it stays as read, starts from here.
    if (page->signature) {
        keepIndex(logPath(), indexOf(page->text, *block, *decoded, *page->signature));
    }
    std::vector<ExperimentLogEntry> entries;
    entries.reserve(decoded->size());
    for (auto& pair : *decoded) {
        entries.push_back(std::move(pair.second));
    }
    return ExperimentLogContents{std::move(page->text), std::move(entries)};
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
    if (!logExists()) {
        // The first append: the template's text plus the entry becomes the page.
        auto text = ensureLogFile();
        if (!text) {
            return tl::unexpected(std::move(text.error()));
        }
        auto block = ExperimentLogDocument::locateDataBlock(*text);
        if (!block) {
            return tl::unexpected(failure(std::move(block.error())));
        }
        auto decoded = ExperimentLogDocument::decodeEntries(block->lines, block->firstEntryIndex, block->closingIndex);
        if (!decoded) {
            return tl::unexpected(failure(std::move(decoded.error())));
        }
        return mergeAndWrite(logPath(), draft, now, std::move(*block), *decoded);
    }
    const auto page = logPath();
    const Descriptor file(::open(page.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (file.value < 0 || ::fstat(file.value, &status) != 0) {
        return tl::unexpected(fileError(page, "read", errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return tl::unexpected(fileError(page, "read", EISDIR));
    }
    // The page as the last read or append here left it needs no decoding:
    // its ids and its closing line are known. Otherwise (first use, or a
    // change by anyone else) it is read and decoded whole, as it was left.
    auto index = takeIndex(page);
    if (!index || index->signature != FileSignature::of(status) || !closingLineStandsAt(file.value, *index)) {
        index.reset();
        std::string text;
        text.reserve(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)));
        if (!readRest(file.value, 0, text)) {
            return tl::unexpected(fileError(page, "read", errno != 0 ? errno : EIO));
        }
        if (!Coding::isValidUtf8(text)) {
            return tl::unexpected(ExperimentLogError{FileError{"The file " + page.string() + " isn't valid UTF-8 text."}});
        }
        auto block = ExperimentLogDocument::locateDataBlock(text);
        if (!block) {
            return tl::unexpected(failure(std::move(block.error())));
        }
        auto decoded = ExperimentLogDocument::decodeEntries(block->lines, block->firstEntryIndex, block->closingIndex);
        if (!decoded) {
            return tl::unexpected(failure(std::move(decoded.error())));
        }
        if (text.size() != static_cast<std::size_t>(status.st_size)) {
            // It changed while it was read, for all the lock: write what was read, as a merge would.
            return mergeAndWrite(page, draft, now, std::move(*block), *decoded);
        }
        index = indexOf(text, *block, *decoded, FileSignature::of(status));
    }

    // The new id is free among the ids in use, so the entry is a new line at
    // the end of the block (ExperimentLogDocument::appending's rule for a new id).
    auto entry = draft.makeEntry(now, index->ids);
    if (auto messages = entry.validate(); !messages.empty()) {
        keepIndex(page, std::move(*index));
        return tl::unexpected(failure(FormatError::invalidEntry(std::move(messages))));
    }
    auto encoded = ExperimentLogDocument::encodeEntryLine(entry);
    if (!encoded) {
        keepIndex(page, std::move(*index));
        return tl::unexpected(failure(std::move(encoded.error())));
    }
    const std::string line = (index->hasEntries ? "," : "") + *encoded + "\n";
    const auto closing = index->closingOffset;
    const auto size = static_cast<std::size_t>(status.st_size);
    // The page's own bytes before and after the new line are copied from it
    // (by the file system where it can), not read and written back.
    auto written = replaceAtomically(page, [&](int to) {
        return copyRange(file.value, 0, to, closing) && writeAll(to, line) &&
               copyRange(file.value, static_cast<off_t>(closing), to, size - closing);
    });
    if (!written) {
        keepIndex(page, std::move(*index));
        return tl::unexpected(std::move(written.error()));
    }
    index->signature = *written;
    index->ids.insert(entry.id);
    index->closingOffset += line.size();
    index->hasEntries = true;
    keepIndex(page, std::move(*index));
    return entry;
}

tl::expected<void, ExperimentLogError> ExperimentLogStore::writeAtomically(const std::filesystem::path& path,
                                                                          std::string_view text) {
    auto written = replaceAtomically(path, [&](int to) { return writeAll(to, text); });
    if (!written) {
        return tl::unexpected(std::move(written.error()));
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
