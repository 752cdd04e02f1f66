#include "QATestingKit/services/QASyncManager.h"

#include "QATestingKit/QALocalCache.h"
#include "QATestingKit/services/QAMediaService.h"
#include "QATestingKit/services/QATestingService.h"

#include <QPointer>

#include <algorithm>
#include <set>

namespace QATestingKit {

QASyncManager::QASyncManager(QALocalCache& cache, QATestingService& testing, QAMediaService& media, QObject* parent)
    : QObject(parent), m_cache(cache), m_testing(testing), m_media(media) {}

QASyncManager::~QASyncManager() = default;

bool QASyncManager::shouldSync() const {
    return m_cache.isSyncDue() || m_cache.hasPendingUploads() || m_testing.hasPendingOfflineResults();
}

QCoro::Task<int> QASyncManager::sync() {
    if (m_isSyncing) {
        co_return 0;
    }
    QPointer self = this;
    m_isSyncing = true;
    emit isSyncingChanged();
    QStringList problems;
    int count = 0;

    // Runs first: an item result needs its run on the back end.
    std::set<Uuid> heldBack;
    for (const auto& run : m_cache.fetchUnsyncedTestResults()) {
        auto pushed = co_await m_testing.upsertTestResult(run);
        if (!self) {
            co_return count;
        }
        if (pushed) {
            m_cache.markTestResultsSynced(std::vector<Uuid>(1, run.id));
        } else {
            heldBack.insert(run.id);
            problems << QStringLiteral("The run %1 could not be sent: %2")
                            .arg(QString::fromStdString(run.id.toString()), pushed.error().message());
        }
    }

    std::vector<QATestItemResult> unsynced;
    for (auto& row : m_cache.fetchUnsyncedItemResults()) {
        if (!heldBack.contains(row.testResultId)) {
            unsynced.push_back(std::move(row));
        }
    }
    if (!unsynced.empty()) {
        std::vector<QATestItemResult> delivered;
        auto saved = co_await m_testing.saveItemResults(unsynced, &delivered);
        if (!self) {
            co_return count;
        }
        m_cache.markItemResultsSynced(delivered);
        m_testing.dropDelivered(delivered);
        count += int(delivered.size());
        if (!saved) {
            problems << saved.error().message();
        }
    }

    co_await m_testing.syncOfflineQueue();
    if (!self) {
        co_return count;
    }

    std::vector<QATestItemResult> changed;
    for (const auto& upload : m_cache.fetchPendingUploads()) {
        auto processed = co_await processPendingUpload(upload);
        if (!self) {
            co_return count;
        }
        if (processed) {
            ++count;
            if (*processed) {
                changed.push_back(**processed);
            }
        } else {
            if (!processed.error().isEmpty()) {
                problems << processed.error();
            }
        }
    }

    m_cache.updateLastSyncDate();
    m_problems = problems;
    m_isSyncing = false;
    emit isSyncingChanged();
    if (!changed.empty()) {
        emit itemResultsChanged(changed);
    }
    co_return count;
}

namespace {

bool holdsReference(const QATestItemResult& row, const std::string& reference, bool screenshot) {
    if (screenshot) {
        return std::find(row.screenshotUrls.begin(), row.screenshotUrls.end(), reference) != row.screenshotUrls.end();
    }
    return row.voiceMemoUrl == reference;
}

void addReference(QATestItemResult& row, const std::string& reference, bool screenshot) {
    if (screenshot) {
        if (!holdsReference(row, reference, true)) {
            row.screenshotUrls.push_back(reference);
        }
    } else {
        row.voiceMemoUrl = reference;
    }
}

} // namespace

void QASyncManager::finishUpload(const CachedPendingUpload& upload) {
    // The entry goes before its file: stopped in between, a pass leaves a
    // stray file in the media folder, never an entry whose file is gone.
    if (m_cache.removePendingUpload(upload.id)) {
        (void)m_cache.deleteMediaFile(upload.localPath);
    }
}

QCoro::Task<tl::expected<std::optional<QATestItemResult>, QString>>
QASyncManager::processPendingUpload(CachedPendingUpload upload) {
    using Answer = tl::expected<std::optional<QATestItemResult>, QString>;
    const bool screenshot = upload.mediaType == screenshotMediaType;
    const bool voiceMemo = upload.mediaType == voiceMemoMediaType;
    if (!screenshot && !voiceMemo) {
        co_return Answer(tl::unexpect, QStringLiteral("The pending upload %1 has the unknown media type \"%2\"; it stays pending.")
                                           .arg(QString::fromStdString(upload.localPath), QString::fromStdString(upload.mediaType)));
    }
    // The object is named by the queue entry, so every try of one entry aims
    // at the same path: a try after a failed save finds the first upload, and
    // an item result that already holds the path shows the upload is done.
    const auto itemId = QString::fromStdString(upload.itemId);
    const auto objectName = QString::fromStdString(upload.id.toString());
    const auto target = QAMediaService::objectPath(upload.userId, upload.testResultId, itemId, objectName, screenshot);
    if (!target) {
        co_return Answer(tl::unexpect, QStringLiteral("The pending upload %1 cannot be stored: %2")
                                           .arg(QString::fromStdString(upload.localPath), target.error()));
    }
    const auto reference = target->toStdString();
    if (auto cached = m_cache.fetchItemResult(upload.testResultId, upload.itemId);
        cached && holdsReference(*cached, reference, screenshot)) {
        finishUpload(upload);
        co_return Answer(std::nullopt);
    }
    auto bytes = m_cache.loadMediaFile(upload.localPath);
    if (!bytes) {
        co_return Answer(tl::unexpect, QString::fromStdString(bytes.error()));
    }
    QPointer self = this;
    auto data = QByteArray::fromStdString(*bytes);
    QAMediaService::Result<QString> uploaded;
    if (screenshot) {
        uploaded = co_await m_media.uploadScreenshot(data, upload.testResultId, itemId, upload.userId, objectName);
    } else {
        uploaded = co_await m_media.uploadVoiceMemo(data, upload.testResultId, itemId, upload.userId, objectName);
    }
    if (!self) {
        co_return Answer(tl::unexpect, QString());
    }
    if (!uploaded) {
        co_return Answer(tl::unexpect, uploaded.error().errorDescription());
    }
    auto row = m_cache.fetchItemResult(upload.testResultId, upload.itemId);
    if (!row) {
        finishUpload(upload);
        co_return Answer(std::nullopt);
    }
    addReference(*row, reference, screenshot);
    auto saved = co_await m_testing.saveItemResult(*row);
    if (!self) {
        co_return Answer(tl::unexpect, QString());
    }
    if (!saved) {
        // The entry and its file stay; the next pass finds the object
        // already stored under its name and sends the row again.
        co_return Answer(tl::unexpect, saved.error().message());
    }
    // The tester may have changed the item while the row was on its way: the
    // newer copy stays and gets the reference too, and goes out with the next pass.
    auto fresh = m_cache.fetchItemResult(upload.testResultId, upload.itemId);
    if (fresh && fresh->updatedAt > row->updatedAt) {
        addReference(*fresh, reference, screenshot);
        m_cache.saveItemResult(*fresh);
        finishUpload(upload);
        co_return Answer(std::move(*fresh));
    }
    m_cache.saveItemResult(*row);
    m_cache.markItemResultsSynced(std::vector<QATestItemResult>(1, *row));
    finishUpload(upload);
    co_return Answer(std::move(*row));
}

} // namespace QATestingKit

#include "moc_QASyncManager.cpp"
