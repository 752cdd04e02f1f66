// Pushes what the tester did offline to the back end, in one pass:
//   1. runs made or changed offline (each before its items; the items of a run
//      that could not be pushed wait for the next pass),
//   2. the cached item results not yet sent (one batch; rows the back end
//      refuses do not hold the others back),
//   3. the testing service's queue of failed saves (copies older than what
//      step 2 delivered are dropped first),
//   4. the media files kept locally, oldest first, one at a time,
// then stamps the time of the sync in the cache.
//
// Rules it keeps:
// - One pass at a time; a call while one runs answers 0 at once.
// - A failure is never thrown: what went through is counted, the rest stays
//   for the next pass. A pending upload of a media type the manager does not
//   know stays pending and is reported in the pass's problems.
// - A media file goes up under its queue entry's id, so a try after a failed
//   save reuses the object the first try stored; an item result that already
//   holds that object's path marks the entry done even when its file is gone.
//   The entry is removed before its file, and only a file the entry names in
//   the media folder is read or deleted.
// - Item results a pass changed (a media reference appended) are announced
//   through itemResultsChanged, so a holder of the old copy does not write it
//   back over them.
// Main thread.
#pragma once

#include "QATestingKit/QACacheRecords.h"
#include "QATestingKit/QATestRows.h"

#include <QObject>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <tl/expected.hpp>

#include <vector>

namespace QATestingKit {

class QALocalCache;
class QAMediaService;
class QATestingService;

class QASyncManager : public QObject {
    Q_OBJECT
public:
    QASyncManager(QALocalCache& cache, QATestingService& testing, QAMediaService& media, QObject* parent = nullptr);
    ~QASyncManager() override;

    bool isSyncing() const { return m_isSyncing; }
    // What the last pass could not deliver and why, one sentence each.
    const QStringList& lastProblems() const { return m_problems; }

    // The number of item results and media files delivered.
    QCoro::Task<int> sync();
    // Whether a pass is due or has pending media or queued results.
    bool shouldSync() const;

    // One pending upload; the changed item result when one was recorded.
    QCoro::Task<tl::expected<std::optional<QATestItemResult>, QString>> processPendingUpload(CachedPendingUpload upload);

signals:
    void isSyncingChanged();
    void itemResultsChanged(const std::vector<QATestingKit::QATestItemResult>& rows);

private:
    // Removes the entry, then its file.
    void finishUpload(const CachedPendingUpload& upload);

    QALocalCache& m_cache;
    QATestingService& m_testing;
    QAMediaService& m_media;
    bool m_isSyncing = false;
    QStringList m_problems;
};

} // namespace QATestingKit
