/*
 * Keeps QA runs, item results and an upload queue in an object store inside one folder, with the
 * media files in a subfolder beside it. The constructor opens the store; if that fails the context
 * stays empty, and the record methods then do nothing or return an empty result. Record writes
 * fetch a match, edit it or insert a new one, and save once at the end, rolling back on failure.
 * Local writes raise needsSync, and the marking methods lower it after a sync. The media methods
 * work without the store: they check the name, open the folder as a descriptor and act relative to
 * it.
 */
#include "QATestingKit/QALocalCache.h"

#include "platform/ObjectStore/Predicate.h"
#include "platform/PrivateFiles/OwnerOnly.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <utility>

namespace QATestingKit {

namespace {

using ObjectStore::FetchDescriptor;
using ObjectStore::key;
using ObjectStore::SortOrder;

// Copies the records out of their store references, so the result does not depend on the context
// any more. A failed fetch gives an empty list, just as a fetch without matches does.
template <typename T>
std::vector<T> values(const tl::expected<std::vector<ObjectStore::Ref<T>>, ObjectStore::StoreError>& fetched) {
    std::vector<T> out;
    if (fetched) {
        out.reserve(fetched->size());
        for (const auto& ref : *fetched) {
            out.push_back(ref.value());
        }
    }
    return out;
}

// Accepts a single path component only. The NUL check matters because the system calls take
// c_str(), which ends at the first NUL: a name of "a.png", NUL and "x" would pass as one text here
// and open "a.png" there.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// An open descriptor, closed with its owner.
class Descriptor {
public:
    // Takes the result of an open call as it is, failure included: a negative value means that
    // nothing is held, and callers test get() for it.
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    // The source is left with -1, so its destructor closes nothing. Otherwise the number would be
    // closed twice, and the second close could hit an unrelated file that had been given the same
    // number.
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

std::string systemError(int error) { return std::strerror(error); }

// Opens `name` in the media folder for reading without following a link in
// its place, and refuses anything but a regular file that has no other name.
// A file with a second hard link also lives under another name, perhaps
// outside the folder, so it is not the cache's to read or upload. O_NONBLOCK keeps a FIFO planted under the name
// from holding the open; it changes nothing for a file.
tl::expected<Descriptor, std::string> openMediaFile(const Descriptor& folder, const std::string& name) {
    Descriptor file(::openat(folder.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        // Saved at once, because building the messages below may change errno.
        const int error = errno;
        if (error == ELOOP) {
            return tl::unexpected("The media file " + name + " is a link; a link is never followed.");
        }
        if (error == ENOENT) {
            return tl::unexpected("The media file " + name + " does not exist.");
        }
        return tl::unexpected("The media file " + name + " cannot be opened: " + systemError(error));
    }
    struct stat info {};
    // Asks about the open descriptor and not the name, so the answer holds for the very file that
    // will be read even if the name is given to another file meanwhile.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return tl::unexpected("The media file " + name + " is not a plain file; it is neither read nor written.");
    }
    // A count of 0 is refused too: the file was deleted between the open and this check.
    if (info.st_nlink != 1) {
        return tl::unexpected("The media file " + name + " has " + std::to_string(info.st_nlink) +
                              " hard links, so it is also a file elsewhere; it is neither read nor uploaded.");
    }
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

// write may take fewer bytes than offered, so the loop carries on with the rest: if 60 of 100
// bytes are taken, the next round offers the last 40. An interrupted call is repeated, and empty
// input succeeds without a write.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes counts as failure, since repeating it could loop forever.
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads until a read returns 0, the end of the file, so the size need not be known beforehand. A
// file of 100 KiB may arrive as 65536 and 36864 bytes and then 0. The whole content is held in
// memory, and after an error the part already read is dropped.
tl::expected<std::string, std::string> readAll(int descriptor) {
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const auto count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return tl::unexpected(systemError(errno));
        }
        if (count == 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

// Refuses to put a new file in the place of anything but a plain file (or
// nothing): a link, a folder or a pipe under the name is left as it is. The
// replacing rename itself never follows a link, so this is only so that the
// refusal says what stands there.
tl::expected<void, std::string> checkReplaceable(const Descriptor& folder, const std::string& name) {
    struct stat info {};
    // The entry itself is examined, so a link shows up as a link. Nothing under the name is the
    // normal case for a new file. The hard link count is not tested here, because a rename
    // replaces only this entry and leaves the other names of the file alone.
    if (::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            return {};
        }
        return tl::unexpected("The media file " + name + " cannot be read: " + systemError(errno));
    }
    if (S_ISLNK(info.st_mode)) {
        return tl::unexpected("The media file " + name + " is a link; a link is never followed or replaced.");
    }
    if (!S_ISREG(info.st_mode)) {
        return tl::unexpected("The media file " + name + " is not a plain file; it is neither read nor written.");
    }
    return {};
}

// A new file of the media folder under a name nobody else holds: made with
// O_EXCL (never an existing file, never through a link) and rw------- from
// the start, relative to the folder's descriptor.
tl::expected<std::pair<Descriptor, std::string>, std::string> createTemporaryFile(const Descriptor& folder) {
    std::random_device random;
    // Only a name that is already taken leads to another try; any other error would most likely
    // repeat and is returned at once. The limit of 16 keeps the loop finite.
    for (int attempt = 0; attempt < 16; ++attempt) {
        char name[32];
        // Eight characters of prefix, twice eight hex digits and the closing NUL make 25 bytes,
        // which fits the buffer of 32.
        std::snprintf(name, sizeof name, ".saving-%08x%08x", random(), random());
        Descriptor file(::openat(folder.get(), name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.get() >= 0) {
            return std::pair<Descriptor, std::string>(std::move(file), name);
        }
        if (errno != EEXIST) {
            return tl::unexpected("A new media file cannot be made: " + systemError(errno));
        }
    }
    return tl::unexpected(std::string("A new media file cannot be made: every name tried was taken."));
}

// Opens (and makes, when missing) the media folder itself: never a link in its
// place, never another user's folder. The folder loses its group and other
// permissions through the descriptor, so a link's target is never changed.
tl::expected<Descriptor, std::string> openMediaFolder(const std::filesystem::path& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            return tl::unexpected("The media folder " + folder.string() + " cannot be read: " + systemError(errno));
        }
        // EEXIST is let through because another process may have made the folder since the lstat;
        // the checks on the opened descriptor below judge whatever stands there now. mkdir makes
        // one level only, so the parent folder must exist already.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            return tl::unexpected("The media folder " + folder.string() + " cannot be made: " + systemError(errno));
        }
    } else if (S_ISLNK(info.st_mode)) {
        return tl::unexpected("The media folder " + folder.string() +
                              " is a link; no media file is read, written or deleted through it.");
    }
    // O_NOFOLLOW: a link put in the folder's place after the check above
    // fails the open instead of being followed.
    Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (opened.get() < 0) {
        return tl::unexpected("The media folder " + folder.string() + " cannot be opened: " + systemError(errno));
    }
    // Fills info again from the open descriptor. The owner and mode checks below rely on that,
    // since the first lstat may have seen nothing or a different entry.
    if (::fstat(opened.get(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return tl::unexpected("The media folder " + folder.string() + " is not a folder.");
    }
    if (info.st_uid != ::geteuid()) {
        return tl::unexpected("The media folder " + folder.string() + " belongs to another user.");
    }
    // Masks the mode down to the owner's bits: 0755 becomes 0700, while a folder already at 0700
    // skips the call. The owner check comes first so that another user's folder is refused before
    // its mode is touched.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::fchmod(opened.get(), info.st_mode & S_IRWXU) != 0) {
        return tl::unexpected("The media folder " + folder.string() + " cannot be made private: " + systemError(errno));
    }
    return opened;
}

} // namespace

ObjectStore::Schema QALocalCache::schema() {
    return ObjectStore::Schema({1, 0, 0},
                               ObjectStore::entities<CachedTestResult, CachedItemResult, CachedPendingUpload, QASyncMetadata>());
}

// Failure does not throw. The reason goes into m_openError and m_context stays empty, which is the
// condition the record methods test before they do anything.
QALocalCache::QALocalCache(std::filesystem::path folder, const Clock::TimeSource& clock)
    : m_folder(std::move(folder)), m_clock(clock) {
    // The call returns an error code, so a true value here means failure.
    if (const auto made = PrivateFiles::OwnerOnly::folder(m_folder)) {
        m_openError = "the folder " + m_folder.string() + " cannot be made: " + made.message();
        return;
    }
    ObjectStore::Configuration configuration;
    configuration.name = storeName;
    configuration.url = storeFile();
    configuration.allowsSave = true;
    configuration.cloudDatabase = ObjectStore::CloudDatabase::automatic();
    auto container = ObjectStore::Container::open(schema(), configuration);
    if (!container) {
        m_openError = container.error().description;
        return;
    }
    // The container moves into its member before the context is made from it, so the context is
    // tied to the lasting object and not to the local one.
    m_container = std::move(*container);
    m_context.emplace(*m_container);
}

QALocalCache::~QALocalCache() = default;

std::filesystem::path QALocalCache::storeFile() const { return m_folder / (std::string(storeName) + ".store"); }

// The context lives on between calls, so changes that could not be saved are rolled back;
// otherwise they would stay pending and go out with the next, unrelated save.
bool QALocalCache::save() {
    if (!m_context) {
        return false;
    }
    if (auto saved = m_context->save(); !saved) {
        m_context->rollback();
        return false;
    }
    return true;
}

// For a run that is already stored only the status, the completion time and the sync flag change;
// device, versions and start time stay as first written. The remaining fields are taken from the
// row only when the record is new.
void QALocalCache::saveTestResult(const QATestResult& row, bool fromBackend) {
    if (!m_context) {
        return;
    }
    auto found = m_context->fetchFirst(FetchDescriptor<CachedTestResult>().where(key(&CachedTestResult::id) == row.id));
    if (found && *found) {
        auto& record = (*found)->edit();
        record.status = std::string(Coding::toString(row.status));
        record.completedAt = row.completedAt;
        // A row from the back end never lowers the flag: a record still waiting to be sent keeps
        // true and one already in step keeps false. A local write sets it to true in either case.
        record.needsSync = fromBackend ? record.needsSync : true;
    } else {
        m_context->insert(CachedTestResult::from(row, !fromBackend));
    }
    save();
}

std::optional<QATestResult> QALocalCache::fetchLatestTestResult(const std::string& testPlanId, const Uuid& testerId) {
    if (!m_context) {
        return std::nullopt;
    }
    // With the newest creation time sorted first, the first match is the latest run.
    auto found = m_context->fetchFirst(
        FetchDescriptor<CachedTestResult>()
            .where(key(&CachedTestResult::testPlanId) == testPlanId && key(&CachedTestResult::testerId) == testerId)
            .sortedBy(&CachedTestResult::createdAt, SortOrder::reverse));
    // The result has two layers: the outer one is empty when the fetch failed, the inner one when
    // nothing matched. Both end as no result, and the extra dereference below unwraps them to the
    // record.
    if (!found || !*found) {
        return std::nullopt;
    }
    return (**found)->toQATestResult();
}

std::optional<QATestResult> QALocalCache::fetchTestResult(const Uuid& id) {
    if (!m_context) {
        return std::nullopt;
    }
    auto found = m_context->fetchFirst(FetchDescriptor<CachedTestResult>().where(key(&CachedTestResult::id) == id));
    if (!found || !*found) {
        return std::nullopt;
    }
    return (**found)->toQATestResult();
}

std::vector<QATestResult> QALocalCache::fetchTestResults(const Uuid& testerId) {
    std::vector<QATestResult> rows;
    if (!m_context) {
        return rows;
    }
    for (const auto& record : values(m_context->fetch(FetchDescriptor<CachedTestResult>()
                                                          .where(key(&CachedTestResult::testerId) == testerId)
                                                          .sortedBy(&CachedTestResult::createdAt, SortOrder::reverse)))) {
        rows.push_back(record.toQATestResult());
    }
    return rows;
}

// Removes only the run's own record. Its item results are separate records that deleteItemResults
// removes by run id.
void QALocalCache::deleteTestResult(const Uuid& id) {
    if (!m_context) {
        return;
    }
    auto found = m_context->fetchFirst(FetchDescriptor<CachedTestResult>().where(key(&CachedTestResult::id) == id));
    if (found && *found) {
        m_context->remove(**found);
        save();
    }
}

// Oldest first, so that a caller that sends them in this order follows the order in which the runs
// were made.
std::vector<QATestResult> QALocalCache::fetchUnsyncedTestResults() {
    std::vector<QATestResult> rows;
    if (!m_context) {
        return rows;
    }
    for (const auto& record : values(m_context->fetch(FetchDescriptor<CachedTestResult>()
                                                          .where(key(&CachedTestResult::needsSync) == true)
                                                          .sortedBy(&CachedTestResult::createdAt)))) {
        rows.push_back(record.toQATestResult());
    }
    return rows;
}

// The whole batch gets one time stamp and one save. Ids that are no longer stored are passed over.
void QALocalCache::markTestResultsSynced(const std::vector<Uuid>& ids) {
    if (!m_context) {
        return;
    }
    const auto now = m_clock.now();
    for (const auto& id : ids) {
        auto found = m_context->fetchFirst(FetchDescriptor<CachedTestResult>().where(key(&CachedTestResult::id) == id));
        if (found && *found) {
            auto& record = (*found)->edit();
            record.needsSync = false;
            record.lastSyncedAt = now;
        }
    }
    save();
}

// Neither tests for an open store nor saves: the caller must have checked m_context and must save
// afterwards.
void QALocalCache::writeItemResult(const QATestItemResult& row, bool fromBackend) {
    // Looks the record up by run and item, the pair the store keeps unique, and not by the row's
    // id. A row that arrives with another id therefore updates the existing record, which keeps
    // its own id.
    auto found = m_context->fetchFirst(FetchDescriptor<CachedItemResult>().where(
        key(&CachedItemResult::testResultId) == row.testResultId && key(&CachedItemResult::itemId) == row.itemId));
    if (found && *found) {
        auto& record = (*found)->edit();
        record.assignRow(row);
        if (!fromBackend) {
            record.needsSync = true;
        }
    } else {
        m_context->insert(CachedItemResult::from(row, !fromBackend));
    }
}

void QALocalCache::saveItemResult(const QATestItemResult& row, bool fromBackend) {
    if (!m_context) {
        return;
    }
    writeItemResult(row, fromBackend);
    save();
}

namespace {

// One read of the stored records per run, not one per row: a new run's 500
// pending rows are 500 inserts and one save.
bool writeRows(ObjectStore::Context& context, const std::vector<QATestItemResult>& rows, bool fromBackend) {
    // Stored records by run and then by item id, filled as the rows are walked. For rows A, B, A
    // of one run there is one fetch, and if nothing was stored, two inserts and then an edit of
    // the first.
    std::map<Uuid, std::map<std::string, ObjectStore::Ref<CachedItemResult>>> stored;
    for (const auto& row : rows) {
        auto [run, added] = stored.try_emplace(row.testResultId);
        // True only for the first row of a run, so later rows of that run use what is already in
        // the map.
        if (added) {
            auto records = context.fetch(
                FetchDescriptor<CachedItemResult>().where(key(&CachedItemResult::testResultId) == row.testResultId));
            if (records) {
                for (auto& record : *records) {
                    // Copied out before the record is moved into the map on the next line.
                    const auto itemId = record->itemId;
                    run->second.emplace(itemId, std::move(record));
                }
            }
        }
        if (const auto found = run->second.find(row.itemId); found != run->second.end()) {
            auto& record = found->second.edit();
            record.assignRow(row);
            if (!fromBackend) {
                record.needsSync = true;
            }
        } else {
            // The new reference goes into the map as well, so a second row for the same item in
            // this batch edits it and does not insert a duplicate that would break the unique
            // index.
            run->second.emplace(row.itemId, context.insert(CachedItemResult::from(row, !fromBackend)));
        }
    }
    // The batch stands or falls together: if the save fails, none of its rows are kept.
    if (auto saved = context.save(); !saved) {
        context.rollback();
        return false;
    }
    return true;
}

} // namespace

// The outcome of the save is not passed on, so callers that need certainty have to read the rows
// back.
void QALocalCache::saveItemResults(const std::vector<QATestItemResult>& rows, bool fromBackend) {
    if (!m_context) {
        return;
    }
    writeRows(*m_context, rows, fromBackend);
}

// Works on a context of its own over the given container and uses no member of the cache, so
// changes pending in m_context are neither saved nor rolled back by it.
void QALocalCache::writeItemResults(const ObjectStore::Container& container, const std::vector<QATestItemResult>& rows,
                                    bool fromBackend) {
    ObjectStore::Context context(container);
    writeRows(context, rows, fromBackend);
}

std::optional<QATestItemResult> QALocalCache::fetchItemResult(const Uuid& testResultId, const std::string& itemId) {
    if (!m_context) {
        return std::nullopt;
    }
    auto found = m_context->fetchFirst(FetchDescriptor<CachedItemResult>().where(
        key(&CachedItemResult::testResultId) == testResultId && key(&CachedItemResult::itemId) == itemId));
    if (!found || !*found) {
        return std::nullopt;
    }
    return (**found)->toQATestItemResult();
}

// No sort order is requested, so callers must not count on one.
std::vector<QATestItemResult> QALocalCache::fetchItemResults(const Uuid& testResultId) {
    std::vector<QATestItemResult> rows;
    if (!m_context) {
        return rows;
    }
    for (const auto& record : values(m_context->fetch(
             FetchDescriptor<CachedItemResult>().where(key(&CachedItemResult::testResultId) == testResultId)))) {
        rows.push_back(record.toQATestItemResult());
    }
    return rows;
}

// Removes the run's item records in one step whatever their sync flag says, and saves only if the
// removal itself succeeded.
void QALocalCache::deleteItemResults(const Uuid& testResultId) {
    if (!m_context) {
        return;
    }
    if (m_context->removeAll(key(&CachedItemResult::testResultId) == testResultId)) {
        save();
    }
}

std::vector<QATestItemResult> QALocalCache::fetchUnsyncedItemResults() {
    std::vector<QATestItemResult> rows;
    if (!m_context) {
        return rows;
    }
    for (const auto& record :
         values(m_context->fetch(FetchDescriptor<CachedItemResult>().where(key(&CachedItemResult::needsSync) == true)))) {
        rows.push_back(record.toQATestItemResult());
    }
    return rows;
}

// Takes the rows as they were sent, not just their ids, because their updatedAt shows whether the
// stored record has changed since.
void QALocalCache::markItemResultsSynced(const std::vector<QATestItemResult>& sent) {
    if (!m_context) {
        return;
    }
    const auto now = m_clock.now();
    for (const auto& row : sent) {
        auto found = m_context->fetchFirst(FetchDescriptor<CachedItemResult>().where(key(&CachedItemResult::id) == row.id));
        // An item edited during the upload stays marked. If the row sent carries 10:00 and the
        // record has since moved to 10:01, then 10:01 <= 10:00 is false and the newer edit is
        // still found by the next sync.
        if (found && *found && (**found)->updatedAt <= row.updatedAt) {
            auto& record = (*found)->edit();
            record.needsSync = false;
            record.lastSyncedAt = now;
        }
    }
    save();
}

// Returns the record only once it is saved, so a caller holding one knows that the upload is in
// the queue on disk. Only the path text is stored; the file itself is not looked at.
std::optional<CachedPendingUpload> QALocalCache::addPendingUpload(const Uuid& testResultId, const std::string& itemId,
                                                                  const Uuid& userId, const std::string& localPath,
                                                                  const std::string& mediaType) {
    if (!m_context) {
        return std::nullopt;
    }
    CachedPendingUpload record{Uuid::random(), testResultId, itemId, userId, localPath, mediaType, m_clock.now()};
    m_context->insert(record);
    if (!save()) {
        return std::nullopt;
    }
    return record;
}

// True means that the upload is no longer queued, so an id that is already gone counts as success.
// False means that the store is not open, or that the fetch or the save failed.
bool QALocalCache::removePendingUpload(const Uuid& id) {
    if (!m_context) {
        return false;
    }
    auto found = m_context->fetchFirst(FetchDescriptor<CachedPendingUpload>().where(key(&CachedPendingUpload::id) == id));
    if (!found) {
        return false;
    }
    if (!*found) {
        return true;
    }
    m_context->remove(**found);
    return save();
}

// Oldest first, so uploads can be worked off in the order in which they were queued.
std::vector<CachedPendingUpload> QALocalCache::fetchPendingUploads() {
    if (!m_context) {
        return {};
    }
    return values(m_context->fetch(FetchDescriptor<CachedPendingUpload>().sortedBy(&CachedPendingUpload::createdAt)));
}

bool QALocalCache::hasPendingUploads() { return pendingUploadCount() > 0; }

// A store that is not open and a count that fails both give 0, and hasPendingUploads then answers
// false.
std::int64_t QALocalCache::pendingUploadCount() {
    if (!m_context) {
        return 0;
    }
    return m_context->count<CachedPendingUpload>().value_or(0);
}

// There is a single row under lastSyncKey: the first call inserts it and later calls overwrite its
// date.
void QALocalCache::updateLastSyncDate() {
    if (!m_context) {
        return;
    }
    const auto now = m_clock.now();
    auto found = m_context->fetchFirst(FetchDescriptor<QASyncMetadata>().where(key(&QASyncMetadata::key) == std::string(lastSyncKey)));
    if (found && *found) {
        (*found)->edit().dateValue = now;
    } else {
        m_context->insert(QASyncMetadata{lastSyncKey, now, std::nullopt});
    }
    save();
}

// No value can mean that no sync was ever recorded or that the store could not be read; isSyncDue
// treats both as a reason to sync.
std::optional<Clock::Instant> QALocalCache::lastSyncDate() {
    if (!m_context) {
        return std::nullopt;
    }
    auto found = m_context->fetchFirst(FetchDescriptor<QASyncMetadata>().where(key(&QASyncMetadata::key) == std::string(lastSyncKey)));
    if (!found || !*found) {
        return std::nullopt;
    }
    return (**found)->dateValue;
}

bool QALocalCache::isSyncDue() {
    const auto last = lastSyncDate();
    // The comparison is strict, so a sync exactly syncDueAfter ago is not due yet.
    return !last || m_clock.now() - *last > syncDueAfter;
}

// Empties the four record types with one save at the end. The media files on disk are not touched;
// clearMediaDirectory removes those.
void QALocalCache::clearAllData() {
    if (!m_context) {
        return;
    }
    (void)m_context->removeAll<CachedTestResult>();
    (void)m_context->removeAll<CachedItemResult>();
    (void)m_context->removeAll<CachedPendingUpload>();
    (void)m_context->removeAll<QASyncMetadata>();
    save();
}

// Matches runs by testerId and uploads by userId, with one save for both. The sync date and the
// media files on disk stay as they are.
void QALocalCache::clearUserData(const Uuid& userId) {
    if (!m_context) {
        return;
    }
    (void)m_context->removeAll(key(&CachedTestResult::testerId) == userId);
    (void)m_context->removeAll(key(&CachedPendingUpload::userId) == userId);
    save();
}

void QALocalCache::pruneOldData(int olderThanDays) {
    if (!m_context) {
        return;
    }
    // Each day counts as 24 hours, so 30 days reach back 720 hours, whatever a clock change does
    // to the local day. A record created exactly at the cut-off is kept.
    const auto cutOff = m_clock.now() - std::chrono::hours(24) * olderThanDays;
    (void)m_context->removeAll(key(&CachedTestResult::createdAt) < cutOff);
    (void)m_context->removeAll(key(&CachedPendingUpload::createdAt) < cutOff);
    save();
}

// The open is done for its effect of making the folder and closing it to other users. Its failure
// is ignored and the path returned anyway, so a method that goes on to use the folder has to open
// it itself and report the error.
std::filesystem::path QALocalCache::mediaDirectory() const {
    const auto folder = m_folder / mediaFolderName;
    (void)openMediaFolder(folder);
    return folder;
}

// Returns the full path of the saved file, although it takes a plain name. mediaFilePath accepts
// either form, so both can be queued and given back to load or delete.
tl::expected<std::string, std::string> QALocalCache::saveMediaFile(const std::string& bytes,
                                                                   const std::string& fileName) const {
    if (!isPlainName(fileName)) {
        return tl::unexpected("The media file name \"" + fileName + "\" is not a plain file name.");
    }
    const auto folder = openMediaFolder(m_folder / mediaFolderName);
    if (!folder) {
        return tl::unexpected(folder.error());
    }
    if (auto replaceable = checkReplaceable(*folder, fileName); !replaceable) {
        return tl::unexpected(replaceable.error());
    }
    // The bytes go into a new file that then takes the name: a file standing
    // under the name is replaced, never written into, so one hard-linked in
    // from elsewhere keeps its contents, and a reader never sees half a file.
    auto created = createTemporaryFile(*folder);
    if (!created) {
        return tl::unexpected(created.error());
    }
    const Descriptor& file = created->first;
    const std::string& temporaryName = created->second;
    // Removes the temporary file on every failure after it was made. The error number arrives as
    // an argument, so it is read before the unlink here can change errno.
    const auto fail = [&](const std::string& what, int error) {
        ::unlinkat(folder->get(), temporaryName.c_str(), 0);
        return tl::unexpected("The media file " + fileName + " cannot be " + what + ": " + systemError(error));
    };
    if (!writeAll(file.get(), bytes)) {
        return fail("written", errno);
    }
    // Must come before the rename. Otherwise a crash could leave the final name in place with its
    // content not yet on disk.
    if (::fsync(file.get()) != 0) {
        return fail("written", errno);
    }
    // Both names are relative to the same folder descriptor, so the file stays on one file system
    // and the name changes over in one step.
    if (::renameat(folder->get(), temporaryName.c_str(), folder->get(), fileName.c_str()) != 0) {
        return fail("saved under its name", errno);
    }
    // The folder's entry is on disk too, not just the file's bytes.
    ::fsync(folder->get());
    return (m_folder / mediaFolderName / fileName).string();
}

// Turns a queued text into a path directly inside the media folder or refuses it. If the media
// folder is /c/m, then "a.png" gives /c/m/a.png, and "/c/x/../m/a.png" gives the same after its
// dots are resolved, while "m/a.png" is refused because it is neither a plain name nor absolute.
tl::expected<std::filesystem::path, std::string> QALocalCache::mediaFilePath(const std::string& queued) const {
    const auto folder = mediaDirectory();
    if (isPlainName(queued)) {
        return folder / queued;
    }
    // A record written before only names were queued holds the file's full
    // path. It is honoured when, spelled out, it names a plain file directly
    // in this cache's media folder, also when the folder is reached through
    // a link, and in no other case.
    std::error_code code;
    const std::filesystem::path given(queued);
    if (given.is_absolute() && queued.find('\0') == std::string::npos) {
        // Resolves "." and ".." by text alone, without asking the file system, so the comparison
        // of folders below cannot be misled by dots in the middle of a path.
        const auto file = given.lexically_normal();
        const auto name = file.filename().string();
        if (isPlainName(name)) {
            const auto parent = file.parent_path();
            const auto ownFolder = std::filesystem::absolute(folder, code).lexically_normal();
            if (parent == ownFolder) {
                return file;
            }
            // Needed when the two spellings differ but lead to the same folder through a link. The
            // weak form also works when the end of the path does not exist.
            const auto realParent = std::filesystem::weakly_canonical(parent, code);
            // Kept now because the next call overwrites code. Without it a failure on the parent
            // would go unnoticed.
            const bool parentKnown = !code;
            const auto realFolder = std::filesystem::weakly_canonical(folder, code);
            if (parentKnown && !code && realParent == realFolder) {
                // Built from the cache's own folder and not from the queued spelling, so later
                // steps do not depend on the link in the old path.
                return folder / name;
            }
        }
    }
    return tl::unexpected("The media file \"" + queued + "\" is not in the media folder " + folder.string() +
                          "; it is neither read nor deleted.");
}

// mediaFilePath decides whether the text may be used at all; after that only its last component
// counts, opened relative to a freshly checked folder descriptor.
tl::expected<std::string, std::string> QALocalCache::loadMediaFile(const std::string& queued) const {
    const auto path = mediaFilePath(queued);
    if (!path) {
        return tl::unexpected(path.error());
    }
    const auto folder = openMediaFolder(m_folder / mediaFolderName);
    if (!folder) {
        return tl::unexpected(folder.error());
    }
    // What is read is what was opened: no name is looked up again.
    const auto file = openMediaFile(*folder, path->filename().string());
    if (!file) {
        return tl::unexpected(file.error());
    }
    auto bytes = readAll(file->get());
    if (!bytes) {
        return tl::unexpected("The media file " + path->string() + " cannot be read: " + bytes.error());
    }
    return bytes;
}

// A file that is already gone counts as deleted, so repeating the call after an interrupted
// clean-up succeeds.
tl::expected<void, std::string> QALocalCache::deleteMediaFile(const std::string& queued) const {
    const auto path = mediaFilePath(queued);
    if (!path) {
        return tl::unexpected(path.error());
    }
    const auto folder = openMediaFolder(m_folder / mediaFolderName);
    if (!folder) {
        return tl::unexpected(folder.error());
    }
    // Removes the entry of the real media folder: a link there goes, never
    // what it points to.
    if (::unlinkat(folder->get(), path->filename().c_str(), 0) != 0 && errno != ENOENT) {
        return tl::unexpected("The media file " + path->string() + " cannot be deleted: " + systemError(errno));
    }
    return {};
}

// Removes the folder along with its files, and openMediaFolder makes it again on the next use. A
// missing folder is no error, and failures in the removal are not reported.
void QALocalCache::clearMediaDirectory() const {
    const auto folder = m_folder / mediaFolderName;
    std::error_code code;
    // A link in the folder's place is left as it is, and so is where it points.
    if (std::filesystem::symlink_status(folder, code).type() == std::filesystem::file_type::directory) {
        std::filesystem::remove_all(folder, code);
    }
}

} // namespace QATestingKit
