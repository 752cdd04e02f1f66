/*
 * Converts between the QA rows the rest of the program works with and the flat records kept in the
 * object store, and tells the store how each record type is laid out. On the way in, enum statuses
 * become text and the screenshot list becomes one block of encoded bytes; on the way out both are
 * parsed again, with a fallback instead of an error. Sync state exists only on the record side:
 * the caller supplies needsSync, and a conversion back to a row drops it. A new field needs a
 * place in the conversions of both directions and in the entity description.
 */
#include "QATestingKit/QACacheRecords.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/ObjectStore/Entity.h"

namespace QATestingKit {

namespace {

// The enum type is deduced from the fallback, so the caller's second argument decides both which
// names are recognised and what an unrecognised text becomes.
template <typename E>
E statusFromText(const std::string& text, E fallback) {
    return Coding::fromString<E>(text).value_or(fallback);
}

} // namespace

// lastSyncedAt is left empty here: a fresh record has not been sent yet, and only the cache's
// marking step fills it in.
CachedTestResult CachedTestResult::from(const QATestResult& row, bool needsSync) {
    CachedTestResult record;
    record.id = row.id;
    record.appIdentifier = row.appIdentifier;
    record.testPlanId = row.testPlanId;
    record.testerId = row.testerId;
    record.deviceModel = row.deviceModel;
    record.osVersion = row.osVersion;
    record.appVersion = row.appVersion;
    record.startedAt = row.startedAt;
    record.completedAt = row.completedAt;
    record.status = std::string(Coding::toString(row.status));
    record.createdAt = row.createdAt;
    record.needsSync = needsSync;
    return record;
}

// The values are passed by position, so their order must match the fields of QATestResult. Several
// neighbours share a type, such as deviceModel, osVersion and appVersion, and a swap among them
// would compile without complaint.
QATestResult CachedTestResult::toQATestResult() const {
    return QATestResult{id,        appIdentifier, testPlanId,  testerId,
                        deviceModel, osVersion,   appVersion,  startedAt,
                        completedAt, statusFromText(status, QATestResultStatus::inProgress), createdAt};
}

// The description is built on the first call and shared by reference afterwards; initialisation of
// a local static is thread-safe in C++. The combined index covers the cache's search for the
// latest run, which filters on plan and tester and sorts by creation time, and the needsSync index
// serves the search for unsent runs.
const ObjectStore::EntityDescription& CachedTestResult::storeEntity() {
    static const auto entity = ObjectStore::Entity<CachedTestResult>("CachedTestResult")
        .field("id", &CachedTestResult::id, ObjectStore::unique)
        .field("appIdentifier", &CachedTestResult::appIdentifier)
        .field("testPlanId", &CachedTestResult::testPlanId)
        .field("testerId", &CachedTestResult::testerId)
        .field("deviceModel", &CachedTestResult::deviceModel)
        .field("osVersion", &CachedTestResult::osVersion)
        .field("appVersion", &CachedTestResult::appVersion)
        .field("startedAt", &CachedTestResult::startedAt)
        .field("completedAt", &CachedTestResult::completedAt)
        .field("status", &CachedTestResult::status)
        .field("createdAt", &CachedTestResult::createdAt)
        .field("needsSync", &CachedTestResult::needsSync, ObjectStore::indexed)
        .field("lastSyncedAt", &CachedTestResult::lastSyncedAt)
        .index({"testPlanId", "testerId", "createdAt"});
    return entity;
}

std::vector<std::string> CachedItemResult::screenshotUrls() const {
    if (!screenshotUrlsData) {
        return {};
    }
    // A decoding failure is not reported, so a caller cannot tell damaged data from a run item
    // without screenshots.
    auto urls = Coding::decode<std::vector<std::string>>(screenshotUrlsData->view());
    return urls ? std::move(*urls) : std::vector<std::string>{};
}

// An empty list is still encoded and stored; the field becomes empty only when encoding fails.
// Both cases read back as an empty list.
void CachedItemResult::setScreenshotUrls(const std::vector<std::string>& urls) {
    auto text = Coding::encode(urls);
    screenshotUrlsData = text ? std::optional<ObjectStore::Bytes>(ObjectStore::Bytes(std::move(*text))) : std::nullopt;
}

// Shared by from() and by the cache's updates of existing records, so both write the same fields.
// It replaces and does not merge: an optional that is empty in the row also clears the stored
// value.
void CachedItemResult::assignRow(const QATestItemResult& row) {
    testResultId = row.testResultId;
    itemId = row.itemId;
    status = std::string(Coding::toString(row.status));
    notes = row.notes;
    voiceMemoUrl = row.voiceMemoUrl;
    setScreenshotUrls(row.screenshotUrls);
    updatedAt = row.updatedAt;
    sectionId = row.sectionId;
    sectionTitle = row.sectionTitle;
    itemDescription = row.itemDescription;
    adminResponse = row.adminResponse;
    adminRespondedAt = row.adminRespondedAt;
    adminRespondedBy = row.adminRespondedBy;
    isFlagged = row.isFlagged;
    flaggedReason = row.flaggedReason;
    flaggedAt = row.flaggedAt;
    flaggedBy = row.flaggedBy;
    isResolved = row.isResolved;
    resolvedAt = row.resolvedAt;
    resolvedBy = row.resolvedBy;
    createdAt = row.createdAt;
}

CachedItemResult CachedItemResult::from(const QATestItemResult& row, bool needsSync) {
    CachedItemResult record;
    // Set separately because assignRow leaves the id alone, which lets an update keep the id its
    // record already has.
    record.id = row.id;
    record.assignRow(row);
    record.needsSync = needsSync;
    return record;
}

QATestItemResult CachedItemResult::toQATestItemResult() const {
    QATestItemResult row;
    row.id = id;
    row.testResultId = testResultId;
    row.itemId = itemId;
    row.sectionId = sectionId;
    row.sectionTitle = sectionTitle;
    row.itemDescription = itemDescription;
    row.status = statusFromText(status, QATestStatus::pending);
    row.notes = notes;
    row.voiceMemoUrl = voiceMemoUrl;
    row.screenshotUrls = screenshotUrls();
    row.adminResponse = adminResponse;
    row.adminRespondedAt = adminRespondedAt;
    row.adminRespondedBy = adminRespondedBy;
    row.isFlagged = isFlagged;
    row.flaggedReason = flaggedReason;
    row.flaggedAt = flaggedAt;
    row.flaggedBy = flaggedBy;
    row.isResolved = isResolved;
    row.resolvedAt = resolvedAt;
    row.resolvedBy = resolvedBy;
    row.updatedAt = updatedAt;
    row.createdAt = createdAt;
    return row;
}

// The unique index on run and item is the pair by which the cache looks up a record before it
// writes, so a second row for the same item has to update the first record and not add another.
const ObjectStore::EntityDescription& CachedItemResult::storeEntity() {
    static const auto entity = ObjectStore::Entity<CachedItemResult>("CachedItemResult")
        .field("id", &CachedItemResult::id, ObjectStore::unique)
        .field("testResultId", &CachedItemResult::testResultId)
        .field("itemId", &CachedItemResult::itemId)
        .field("status", &CachedItemResult::status)
        .field("notes", &CachedItemResult::notes)
        .field("voiceMemoUrl", &CachedItemResult::voiceMemoUrl)
        .field("screenshotUrlsData", &CachedItemResult::screenshotUrlsData)
        .field("updatedAt", &CachedItemResult::updatedAt)
        .field("needsSync", &CachedItemResult::needsSync, ObjectStore::indexed)
        .field("lastSyncedAt", &CachedItemResult::lastSyncedAt)
        .field("sectionId", &CachedItemResult::sectionId)
        .field("sectionTitle", &CachedItemResult::sectionTitle)
        .field("itemDescription", &CachedItemResult::itemDescription)
        .field("adminResponse", &CachedItemResult::adminResponse)
        .field("adminRespondedAt", &CachedItemResult::adminRespondedAt)
        .field("adminRespondedBy", &CachedItemResult::adminRespondedBy)
        .field("isFlagged", &CachedItemResult::isFlagged)
        .field("flaggedReason", &CachedItemResult::flaggedReason)
        .field("flaggedAt", &CachedItemResult::flaggedAt)
        .field("flaggedBy", &CachedItemResult::flaggedBy)
        .field("isResolved", &CachedItemResult::isResolved)
        .field("resolvedAt", &CachedItemResult::resolvedAt)
        .field("resolvedBy", &CachedItemResult::resolvedBy)
        .field("createdAt", &CachedItemResult::createdAt)
        .index({"testResultId", "itemId"}, true);
    return entity;
}

// createdAt is indexed because the upload queue is read in that order and old entries are pruned
// by it.
const ObjectStore::EntityDescription& CachedPendingUpload::storeEntity() {
    static const auto entity = ObjectStore::Entity<CachedPendingUpload>("CachedPendingUpload")
        .field("id", &CachedPendingUpload::id, ObjectStore::unique)
        .field("testResultId", &CachedPendingUpload::testResultId)
        .field("itemId", &CachedPendingUpload::itemId)
        .field("userId", &CachedPendingUpload::userId)
        .field("localPath", &CachedPendingUpload::localPath)
        .field("mediaType", &CachedPendingUpload::mediaType)
        .field("createdAt", &CachedPendingUpload::createdAt, ObjectStore::indexed);
    return entity;
}

// One row per key, with a date and a text that are both optional, so a new piece of bookkeeping
// needs a new key and no new record type. The last sync time uses only the date.
const ObjectStore::EntityDescription& QASyncMetadata::storeEntity() {
    static const auto entity = ObjectStore::Entity<QASyncMetadata>("QASyncMetadata")
        .field("key", &QASyncMetadata::key, ObjectStore::unique)
        .field("dateValue", &QASyncMetadata::dateValue)
        .field("stringValue", &QASyncMetadata::stringValue);
    return entity;
}

} // namespace QATestingKit
