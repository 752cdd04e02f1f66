// The records of the QA cache store: a tester's runs and item results kept on
// this computer, media files waiting for upload, and sync bookkeeping.
//
// Rules they keep:
// - Statuses are stored as their raw texts; a text that names no case reads
//   back as the first case (in progress, pending).
// - An item record keeps every field of its back-end row, the reviewer's
//   answer, flag, resolution and creation time included, so a cached copy
//   written back never loses what an administrator entered.
// - The screenshot list is one JSON array of strings; absent or unreadable
//   data reads as an empty list.
// - Each type is unique on its first field; item results are also unique per
//   run and item.
#pragma once

#include "QATestingKit/QATestRows.h"

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Bytes.h"
#include "platform/ObjectStore/EntityDescription.h"
#include "platform/ObjectStore/Uuid.h"

#include <optional>
#include <string>
#include <vector>

namespace QATestingKit {

struct CachedTestResult {
    Uuid id;
    std::string appIdentifier;
    std::string testPlanId;
    Uuid testerId;
    std::optional<std::string> deviceModel;
    std::optional<std::string> osVersion;
    std::optional<std::string> appVersion;
    Clock::Instant startedAt{};
    std::optional<Clock::Instant> completedAt;
    std::string status;
    Clock::Instant createdAt{};
    bool needsSync = false;
    std::optional<Clock::Instant> lastSyncedAt;

    static CachedTestResult from(const QATestResult& row, bool needsSync);
    QATestResult toQATestResult() const;
    static const ObjectStore::EntityDescription& storeEntity();
};

struct CachedItemResult {
    Uuid id;
    Uuid testResultId;
    std::string itemId;
    std::string status;
    std::optional<std::string> notes;
    std::optional<std::string> voiceMemoUrl;
    std::optional<ObjectStore::Bytes> screenshotUrlsData;
    Clock::Instant updatedAt{};
    bool needsSync = false;
    std::optional<Clock::Instant> lastSyncedAt;
    // The rest of the back-end row.
    std::optional<std::string> sectionId;
    std::optional<std::string> sectionTitle;
    std::optional<std::string> itemDescription;
    std::optional<std::string> adminResponse;
    std::optional<Clock::Instant> adminRespondedAt;
    std::optional<Uuid> adminRespondedBy;
    bool isFlagged = false;
    std::optional<std::string> flaggedReason;
    std::optional<Clock::Instant> flaggedAt;
    std::optional<Uuid> flaggedBy;
    bool isResolved = false;
    std::optional<Clock::Instant> resolvedAt;
    std::optional<Uuid> resolvedBy;
    Clock::Instant createdAt{};

    std::vector<std::string> screenshotUrls() const;
    void setScreenshotUrls(const std::vector<std::string>& urls);
    // Writes every field of the row but the record's id and sync fields.
    void assignRow(const QATestItemResult& row);

    static CachedItemResult from(const QATestItemResult& row, bool needsSync);
    QATestItemResult toQATestItemResult() const;
    static const ObjectStore::EntityDescription& storeEntity();
};

struct CachedPendingUpload {
    Uuid id;
    Uuid testResultId;
    std::string itemId;
    Uuid userId;
    // The file's plain name in the cache's media folder. Records written by
    // earlier versions hold its full path there instead.
    std::string localPath;
    // "screenshot" or "voiceMemo"; any other text is kept as it is.
    std::string mediaType;
    Clock::Instant createdAt{};

    bool operator==(const CachedPendingUpload&) const = default;
    static const ObjectStore::EntityDescription& storeEntity();
};

struct QASyncMetadata {
    std::string key;
    std::optional<Clock::Instant> dateValue;
    std::optional<std::string> stringValue;

    static const ObjectStore::EntityDescription& storeEntity();
};

inline constexpr const char* screenshotMediaType = "screenshot";
inline constexpr const char* voiceMemoMediaType = "voiceMemo";

} // namespace QATestingKit
