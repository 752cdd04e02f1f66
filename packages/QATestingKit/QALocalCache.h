// The tester's offline copy of QA work on this computer: the store
// "QATestingCache" (runs, item results, pending media uploads, the time of the
// last sync) and the folder "QATestingMedia" of media files waiting for
// upload, both in the folder it is opened in and readable by their owner only.
//
// Rules it keeps:
// - Operations never throw: a store that failed to open makes every store
//   operation a no-op with an empty answer (absent, empty, false, 0); a failed
//   fetch counts as nothing found; a failed save is rolled back, so nothing of
//   it waits for a later save.
// - A write of row data marks the record unsynced unless the row came from the
//   back end. A run record keeps its first values but for status and
//   completion; an item record keeps its first id, per run and item.
// - Marking an item synced takes only records not changed since the copy that
//   was sent, so a change made while a save was under way is sent again.
// - A batch of item results is written in one transaction.
// - Media file names are plain names; a name with a "/" or "." or ".." is
//   refused. A pending upload names its file by that plain name; a full path
//   is taken only when it lies directly in the media folder (records written
//   before names were queued), so a record can never have a file outside the
//   folder read, uploaded or deleted.
// - Links are never followed. A media folder that is itself a link is refused
//   with the reason: nothing is read, written, deleted or has its mode changed
//   through it. A media file is opened without following a link in its place,
//   must be a regular file by what was opened with no other hard link (a
//   file linked in from elsewhere is refused with the reason), and is read
//   from that very descriptor; deleting removes the entry of the real media
//   folder only (a link there goes, never what it points to).
// - Saving never writes into a file that stands under the name: the bytes go
//   into a new owner-only file of the media folder, are flushed to disk and
//   then renamed over the name, so a file hard-linked in keeps its contents
//   and a reader sees the old file or the whole new one. A link, a folder or
//   a pipe under the name is refused and left as it is.
// One thread: the one that opened it.
#pragma once

#include "QATestingKit/QACacheRecords.h"
#include "QATestingKit/QATestRows.h"

#include "platform/Clock/TimeSource.h"
#include "platform/ObjectStore/Container.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QATestingKit {

class QALocalCache {
public:
    static constexpr const char* storeName = "QATestingCache";
    static constexpr const char* mediaFolderName = "QATestingMedia";
    static constexpr const char* lastSyncKey = "lastSyncDate";
    static constexpr std::chrono::seconds syncDueAfter{300};

    // Opens (or creates) the store in `folder`; see isAvailable().
    QALocalCache(std::filesystem::path folder, const Clock::TimeSource& clock);
    ~QALocalCache();
    QALocalCache(const QALocalCache&) = delete;
    QALocalCache& operator=(const QALocalCache&) = delete;

    bool isAvailable() const { return m_context.has_value(); }
    // Why the store did not open, for the one console line.
    const std::string& openError() const { return m_openError; }
    std::filesystem::path storeFile() const;

    // Runs.
    void saveTestResult(const QATestResult& row, bool fromBackend = false);
    std::optional<QATestResult> fetchLatestTestResult(const std::string& testPlanId, const Uuid& testerId);
    std::optional<QATestResult> fetchTestResult(const Uuid& id);
    std::vector<QATestResult> fetchTestResults(const Uuid& testerId);
    void deleteTestResult(const Uuid& id);
    std::vector<QATestResult> fetchUnsyncedTestResults();
    void markTestResultsSynced(const std::vector<Uuid>& ids);

    // Item results.
    void saveItemResult(const QATestItemResult& row, bool fromBackend = false);
    void saveItemResults(const std::vector<QATestItemResult>& rows, bool fromBackend = false);
    std::optional<QATestItemResult> fetchItemResult(const Uuid& testResultId, const std::string& itemId);
    std::vector<QATestItemResult> fetchItemResults(const Uuid& testResultId);
    void deleteItemResults(const Uuid& testResultId);
    std::vector<QATestItemResult> fetchUnsyncedItemResults();
    // Marks synced each record of a sent row's id whose change time is not
    // later than the sent copy's.
    void markItemResultsSynced(const std::vector<QATestItemResult>& sent);

    // Pending uploads, oldest first.
    std::optional<CachedPendingUpload> addPendingUpload(const Uuid& testResultId, const std::string& itemId,
                                                        const Uuid& userId, const std::string& localPath,
                                                        const std::string& mediaType);
    // True when no record of that id is left.
    bool removePendingUpload(const Uuid& id);
    std::vector<CachedPendingUpload> fetchPendingUploads();
    bool hasPendingUploads();
    std::int64_t pendingUploadCount();

    // Sync bookkeeping.
    void updateLastSyncDate();
    std::optional<Clock::Instant> lastSyncDate();
    // True without a stamp or when the last one is more than 300 s old.
    bool isSyncDue();

    // Clearing.
    void clearAllData();
    void clearUserData(const Uuid& userId);
    void pruneOldData(int olderThanDays);

    // The media folder, made (owner-only) when missing; a link in its place
    // is left as it is (and refused by every operation below).
    std::filesystem::path mediaDirectory() const;
    // Writes a new file under its plain name, replacing a plain file of that
    // name; the full path of the file.
    tl::expected<std::string, std::string> saveMediaFile(const std::string& bytes, const std::string& fileName) const;
    // The file a pending upload names: a plain name in the media folder, or a
    // full path directly in it. Anything else is refused with the reason.
    tl::expected<std::filesystem::path, std::string> mediaFilePath(const std::string& queued) const;
    // Reading and deleting take what mediaFilePath takes and refuse the rest;
    // a refused file is left as it is.
    tl::expected<std::string, std::string> loadMediaFile(const std::string& queued) const;
    tl::expected<void, std::string> deleteMediaFile(const std::string& queued) const;
    // Removes the media folder with what it holds; a link in its place is
    // left, and so is what it points to.
    void clearMediaDirectory() const;

    static ObjectStore::Schema schema();

    // The opened store, for work on another thread (absent when it did not open).
    const std::optional<ObjectStore::Container>& container() const { return m_container; }
    // saveItemResults in a context of the calling thread, for a worker thread.
    static void writeItemResults(const ObjectStore::Container& container, const std::vector<QATestItemResult>& rows,
                                 bool fromBackend = false);

private:
    bool save();
    void writeItemResult(const QATestItemResult& row, bool fromBackend);

    std::filesystem::path m_folder;
    const Clock::TimeSource& m_clock;
    std::optional<ObjectStore::Container> m_container;
    std::optional<ObjectStore::Context> m_context;
    std::string m_openError;
};

} // namespace QATestingKit
