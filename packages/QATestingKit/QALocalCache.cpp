#include "QATestingKit/QALocalCache.h"

#include "platform/ObjectStore/Predicate.h"
#include "platform/PrivateFiles/OwnerOnly.h"

#include <fstream>
#include <map>
#include <sstream>

namespace QATestingKit {

namespace {

using ObjectStore::FetchDescriptor;
using ObjectStore::key;
using ObjectStore::SortOrder;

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

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

ObjectStore::Schema QALocalCache::schema() {
    return ObjectStore::Schema({1, 0, 0},
                               ObjectStore::entities<CachedTestResult, CachedItemResult, CachedPendingUpload, QASyncMetadata>());
}

QALocalCache::QALocalCache(std::filesystem::path folder, const Clock::TimeSource& clock)
    : m_folder(std::move(folder)), m_clock(clock) {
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
    m_container = std::move(*container);
    m_context.emplace(*m_container);
}

QALocalCache::~QALocalCache() = default;

std::filesystem::path QALocalCache::storeFile() const { return m_folder / (std::string(storeName) + ".store"); }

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

void QALocalCache::saveTestResult(const QATestResult& row, bool fromBackend) {
    if (!m_context) {
        return;
    }
    auto found = m_context->fetchFirst(FetchDescriptor<CachedTestResult>().where(key(&CachedTestResult::id) == row.id));
    if (found && *found) {
        auto& record = (*found)->edit();
        record.status = std::string(Coding::toString(row.status));
        record.completedAt = row.completedAt;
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
    auto found = m_context->fetchFirst(
        FetchDescriptor<CachedTestResult>()
            .where(key(&CachedTestResult::testPlanId) == testPlanId && key(&CachedTestResult::testerId) == testerId)
            .sortedBy(&CachedTestResult::createdAt, SortOrder::reverse));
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

void QALocalCache::writeItemResult(const QATestItemResult& row, bool fromBackend) {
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
    std::map<Uuid, std::map<std::string, ObjectStore::Ref<CachedItemResult>>> stored;
    for (const auto& row : rows) {
        auto [run, added] = stored.try_emplace(row.testResultId);
        if (added) {
            auto records = context.fetch(
                FetchDescriptor<CachedItemResult>().where(key(&CachedItemResult::testResultId) == row.testResultId));
            if (records) {
                for (auto& record : *records) {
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
            run->second.emplace(row.itemId, context.insert(CachedItemResult::from(row, !fromBackend)));
        }
    }
    if (auto saved = context.save(); !saved) {
        context.rollback();
        return false;
    }
    return true;
}

} // namespace

void QALocalCache::saveItemResults(const std::vector<QATestItemResult>& rows, bool fromBackend) {
    if (!m_context) {
        return;
    }
    writeRows(*m_context, rows, fromBackend);
}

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

void QALocalCache::markItemResultsSynced(const std::vector<QATestItemResult>& sent) {
    if (!m_context) {
        return;
    }
    const auto now = m_clock.now();
    for (const auto& row : sent) {
        auto found = m_context->fetchFirst(FetchDescriptor<CachedItemResult>().where(key(&CachedItemResult::id) == row.id));
        if (found && *found && (**found)->updatedAt <= row.updatedAt) {
            auto& record = (*found)->edit();
            record.needsSync = false;
            record.lastSyncedAt = now;
        }
    }
    save();
}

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

std::vector<CachedPendingUpload> QALocalCache::fetchPendingUploads() {
    if (!m_context) {
        return {};
    }
    return values(m_context->fetch(FetchDescriptor<CachedPendingUpload>().sortedBy(&CachedPendingUpload::createdAt)));
}

bool QALocalCache::hasPendingUploads() { return pendingUploadCount() > 0; }

std::int64_t QALocalCache::pendingUploadCount() {
    if (!m_context) {
        return 0;
    }
    return m_context->count<CachedPendingUpload>().value_or(0);
}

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
    return !last || m_clock.now() - *last > syncDueAfter;
}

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
    const auto cutOff = m_clock.now() - std::chrono::hours(24) * olderThanDays;
    (void)m_context->removeAll(key(&CachedTestResult::createdAt) < cutOff);
    (void)m_context->removeAll(key(&CachedPendingUpload::createdAt) < cutOff);
    save();
}

std::filesystem::path QALocalCache::mediaDirectory() const {
    const auto folder = m_folder / mediaFolderName;
    (void)PrivateFiles::OwnerOnly::folder(folder);
    return folder;
}

tl::expected<std::string, std::string> QALocalCache::saveMediaFile(const std::string& bytes,
                                                                   const std::string& fileName) const {
    if (!isPlainName(fileName)) {
        return tl::unexpected("The media file name \"" + fileName + "\" is not a plain file name.");
    }
    const auto file = mediaDirectory() / fileName;
    if (const auto made = PrivateFiles::OwnerOnly::file(file)) {
        return tl::unexpected("The media file " + fileName + " cannot be made: " + made.message());
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    if (!stream) {
        return tl::unexpected("The media file " + fileName + " cannot be written.");
    }
    return file.string();
}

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
        const auto file = given.lexically_normal();
        const auto name = file.filename().string();
        if (isPlainName(name)) {
            const auto parent = file.parent_path();
            const auto ownFolder = std::filesystem::absolute(folder, code).lexically_normal();
            if (parent == ownFolder) {
                return file;
            }
            const auto realParent = std::filesystem::weakly_canonical(parent, code);
            const bool parentKnown = !code;
            const auto realFolder = std::filesystem::weakly_canonical(folder, code);
            if (parentKnown && !code && realParent == realFolder) {
                return folder / name;
            }
        }
    }
    return tl::unexpected("The media file \"" + queued + "\" is not in the media folder " + folder.string() +
                          "; it is neither read nor deleted.");
}

tl::expected<std::string, std::string> QALocalCache::loadMediaFile(const std::string& queued) const {
    const auto path = mediaFilePath(queued);
    if (!path) {
        return tl::unexpected(path.error());
    }
    std::error_code code;
    if (!std::filesystem::is_regular_file(*path, code)) {
        return tl::unexpected("The media file " + path->string() + " does not exist.");
    }
    std::ifstream stream(*path, std::ios::binary);
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    if (!stream) {
        return tl::unexpected("The media file " + path->string() + " cannot be read.");
    }
    return buffer.str();
}

tl::expected<void, std::string> QALocalCache::deleteMediaFile(const std::string& queued) const {
    const auto path = mediaFilePath(queued);
    if (!path) {
        return tl::unexpected(path.error());
    }
    std::error_code code;
    std::filesystem::remove(*path, code);
    return {};
}

void QALocalCache::clearMediaDirectory() const {
    std::error_code code;
    std::filesystem::remove_all(mediaDirectory(), code);
}

} // namespace QATestingKit
