// The experiment log's place in the research checkout and the only way this
// system writes it:
//
//     <checkout>/Documentation/experiments/experiment-log/
//         experiment-log.html            the log page
//         experiment-log.template.html   the checkout's template, never written
//         .experiment-log.lock           empty; exists to be locked
//
// Writers take an exclusive flock on the lock file, the same lock the
// checkout's scripts take, and replace the page atomically (a temporary file
// renamed over it), so a reader never sees half a page and needs no lock.
// While another writer holds the lock, withLock tries again every 50 ms, 11
// attempts in all, then gives up as busy; its calling thread blocks for that
// long, so callers run it away from the UI thread.
//
// A value holding only the checkout's path. What the disk holds is looked at
// afresh on every call; what decoding a page found (its ids and where its
// closing line starts) is kept for the process, by page, together with the
// page file's identity (device, inode, size, modification and status-change
// times). An append to a page that is still that file puts the new line
// before the closing line without reading or decoding the entries again, and
// copies the page's other bytes into the replacement by the file system; any
// change by anyone else (a script's rewrite, an edit in place) makes the next
// append read and decode the page whole, as it now is.
#pragma once

#include "ExperimentLogKit/ExperimentLogEntry.h"
#include "ExperimentLogKit/FormatError.h"
#include "ExperimentLogKit/IdeaDraft.h"

#include "platform/Clock/Instant.h"

#include <tl/expected.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace ExperimentLogKit {

struct StoreError {
    enum class Kind { missingTemplate, lockFailed, busy };

    Kind kind = Kind::busy;
    std::string path;
    int errorNumber = 0;

    static StoreError missingTemplate(std::string path) { return {Kind::missingTemplate, std::move(path), 0}; }
    static StoreError lockFailed(int errorNumber) { return {Kind::lockFailed, {}, errorNumber}; }
    static StoreError busy() { return {Kind::busy, {}, 0}; }

    std::string description() const;
    bool operator==(const StoreError&) const = default;
};

// A failure of the file system, with its own description.
struct FileError {
    std::string description;
    bool operator==(const FileError&) const = default;
};

// Whatever a store operation can fail with.
struct ExperimentLogError {
    std::variant<FormatError, StoreError, FileError> reason;

    std::string description() const;
    bool operator==(const ExperimentLogError&) const = default;
};

struct ExperimentLogContents {
    std::string html;
    std::vector<ExperimentLogEntry> entries;
};

class ExperimentLogStore {
public:
    // The lock's retry schedule: 10 retries after the first attempt.
    static constexpr int lockRetries = 10;
    static constexpr std::chrono::milliseconds lockRetryDelay{50};

    explicit ExperimentLogStore(std::filesystem::path repository) : m_repository(std::move(repository)) {}

    const std::filesystem::path& repositoryPath() const { return m_repository; }
    std::filesystem::path logFolder() const;
    std::filesystem::path logPath() const;
    std::filesystem::path templatePath() const;
    std::filesystem::path lockPath() const;

    // Whether anything stands at the page's (the template's) path.
    bool logExists() const;
    bool templateExists() const;

    tl::expected<ExperimentLogContents, ExperimentLogError> read() const;

    // The text an append starts from: the page, or the template before the first append.
    tl::expected<std::string, ExperimentLogError> ensureLogFile() const;

    // Adds the draft's idea; call inside withLock. Gives the entry added.
    // Its cost does not grow with the entries while the page is as this
    // process last read or wrote it, apart from copying the page's bytes.
    tl::expected<ExperimentLogEntry, ExperimentLogError> append(const IdeaDraft& draft, Clock::Instant now) const;

    // Runs `operation` (which gives a tl::expected<T, ExperimentLogError>)
    // while holding the log's lock; the lock is released whatever it gives.
    template <typename Operation>
    auto withLock(Operation&& operation) const -> decltype(operation()) {
        auto lock = acquireLock();
        if (!lock) {
            return tl::unexpected(std::move(lock.error()));
        }
        auto result = operation();
        releaseLock(*lock);
        return result;
    }

    // Called with the number of each attempt to take the lock (1 to 11), so
    // the retry schedule can be watched.
    void setLockAttemptObserver(std::function<void(int attempt)> observer) {
        m_attemptObserver = std::move(observer);
    }

    // Replaces the page's bytes atomically (same folder, one rename).
    static tl::expected<void, ExperimentLogError> writeAtomically(const std::filesystem::path& path,
                                                                  std::string_view text);

private:
    // The open, locked descriptor of the lock file.
    tl::expected<int, ExperimentLogError> acquireLock() const;
    static void releaseLock(int descriptor);

    std::filesystem::path m_repository;
    std::function<void(int)> m_attemptObserver;
};

} // namespace ExperimentLogKit
