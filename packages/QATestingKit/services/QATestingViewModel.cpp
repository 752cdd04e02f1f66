/*
 * Loads the test plans, starts or resumes a run of one, and carries each item change from memory
 * to the local cache and the back end. Two maps hold the state: m_results leads from a plan id to
 * its run, and m_itemResults from that run's id to its rows. Whoever alters them drops the
 * memoized progress before emitting, so a slot that reads progress gets new figures. loadTestPlans
 * comes before loadPlanResults and planProgress, which work on the loaded plans, and startTest
 * selects the plan the item operations need. Coroutines may outlive the object, so they check a
 * QPointer after a suspension before they touch members again.
 */
#include "QATestingKit/services/QATestingViewModel.h"

#include "QATestingKit/QALocalCache.h"
#include "QATestingKit/QATestPlanParser.h"
#include "QATestingKit/services/QAMediaService.h"
#include "QATestingKit/services/QASyncManager.h"
#include "QATestingKit/services/QATestableApp.h"
#include "QATestingKit/services/QATestingService.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/RunOnWorker.h"

#include <QPointer>

#include <algorithm>

namespace QATestingKit {

namespace {

// A static object, because itemResults() returns a reference and needs something that outlives the
// call when no plan or run is there.
const ItemResults& noItemResults() {
    static const ItemResults empty;
    return empty;
}

// Media references of `from` that `into` lacks, appended in their order.
void mergeMedia(QATestItemResult& into, const QATestItemResult& from) {
    // Duplicates are told by equal text: with [a, b] in `into` and [b, c] in `from`, the result is
    // [a, b, c].
    for (const auto& url : from.screenshotUrls) {
        if (std::find(into.screenshotUrls.begin(), into.screenshotUrls.end(), url) == into.screenshotUrls.end()) {
            into.screenshotUrls.push_back(url);
        }
    }
    // There is room for one memo only, so a memo already in `into` stays and the other one is
    // dropped.
    if (!into.voiceMemoUrl && from.voiceMemoUrl) {
        into.voiceMemoUrl = from.voiceMemoUrl;
    }
}

} // namespace

// The four services and the clock are held by reference and not owned; they have to outlive the
// view model.
QATestingViewModel::QATestingViewModel(QALocalCache& cache, QATestingService& testing, QAMediaService& media,
                                       QASyncManager& sync, const Clock::TimeSource& clock, QObject* parent)
    : QObject(parent), m_cache(cache), m_testing(testing), m_media(media), m_sync(sync), m_clock(clock) {
    // A sync reports the rows it changed through this signal, which is how media uploaded by a
    // sync gets into the held rows.
    connect(&m_sync, &QASyncManager::itemResultsChanged, this, &QATestingViewModel::applySyncedRows);
}

QATestingViewModel::~QATestingViewModel() = default;

// T is deduced from both the field and the value, so the two types must match exactly. That is why
// callers wrap a plain value, as in std::optional<Uuid>(testerId). The field is written before the
// signal goes out, so a slot reads the new value.
template <typename T>
void QATestingViewModel::assign(T& field, T value, void (QATestingViewModel::*signal)()) {
    if (field == value) {
        return;
    }
    field = std::move(value);
    emit(this->*signal)();
}

void QATestingViewModel::setSelectedSection(std::optional<QATestSection> section) {
    assign(m_selectedSection, std::move(section), &QATestingViewModel::selectedSectionChanged);
}

void QATestingViewModel::setFocusedTestItem(std::optional<QATestItem> item) {
    assign(m_focusedTestItem, std::move(item), &QATestingViewModel::focusedTestItemChanged);
}

void QATestingViewModel::setShowItemPickerForScreenshot(bool show) {
    assign(m_showItemPicker, show, &QATestingViewModel::showItemPickerForScreenshotChanged);
}

void QATestingViewModel::clearErrorMessage() {
    assign(m_errorMessage, std::optional<QString>(), &QATestingViewModel::errorMessageChanged);
}

// The same text twice in a row emits once, unless clearErrorMessage() ran in between.
void QATestingViewModel::setError(const QString& text) {
    assign(m_errorMessage, std::optional<QString>(text), &QATestingViewModel::errorMessageChanged);
}

// Drops the figures of all plans, not just the changed one; they are computed again when next
// read. Call it before emitting, or a slot that reads progress gets the old figures.
void QATestingViewModel::invalidateProgress() {
    m_planProgress.clear();
    m_selectedProgress.reset();
}

const ItemResults& QATestingViewModel::itemResults() const {
    if (!m_selectedPlan) {
        return noItemResults();
    }
    const auto run = m_results.find(m_selectedPlan->id);
    if (run == m_results.end()) {
        return noItemResults();
    }
    // A run can be known before any of its rows are, so a missing entry reads as empty and is not
    // created here.
    const auto items = m_itemResults.find(run->second.id);
    return items == m_itemResults.end() ? noItemResults() : items->second;
}

// The pointer leads into the table. Callers copy the row before they store a change or suspend,
// since the row behind it can be overwritten.
const QATestItemResult* QATestingViewModel::entry(const std::string& itemId) const {
    const auto& items = itemResults();
    const auto it = items.find(itemId);
    return it == items.end() ? nullptr : &it->second;
}

void QATestingViewModel::storeItemResult(const QATestItemResult& row) {
    // operator[] makes the run's table and the row's slot when they are missing, so a first row
    // for an item needs no separate path.
    auto& slot = m_itemResults[row.testResultId][row.itemId];
    if (slot == row) {
        return;
    }
    slot = row;
    invalidateProgress();
    emit itemResultsChanged();
}

// A plan has one current run: a run with another id replaces the old one here, while the old run's
// rows stay in m_itemResults under their own id.
void QATestingViewModel::storeResult(const std::string& planId, const QATestResult& run) {
    const auto it = m_results.find(planId);
    if (it != m_results.end() && it->second == run) {
        return;
    }
    m_results[planId] = run;
    invalidateProgress();
    emit resultsChanged();
}

QCoro::Task<> QATestingViewModel::configure(Backend::BackendClient* client, Uuid testerId) {
    if (!client) {
        // Without a client there is nothing to configure; the view model stays offline.
        co_return;
    }
    assign(m_testerId, std::optional<Uuid>(testerId), &QATestingViewModel::testerIdChanged);
    m_testing.configure(client);
    m_media.configure(client);
    // Set after both services have the client, so a slot on isConfiguredChanged can already send
    // requests. A second call with another client replaces it in the services without a signal.
    assign(m_isConfigured, true, &QATestingViewModel::isConfiguredChanged);
    if (m_cache.isSyncDue()) {
        co_await syncOfflineData();
    }
}

QCoro::Task<> QATestingViewModel::syncOfflineData() {
    // Keeps two syncs from overlapping: a call made while one runs returns at once and does not
    // wait for it.
    if (m_isSyncing) {
        co_return;
    }
    QPointer self = this;
    assign(m_isSyncing, true, &QATestingViewModel::isSyncingChanged);
    co_await m_sync.sync();
    if (!self) {
        co_return;
    }
    // Only the first problem is shown. It is set before m_isSyncing falls, so a slot on
    // isSyncingChanged finds the message in place.
    if (!m_sync.lastProblems().isEmpty()) {
        setError(QStringLiteral("Sync failed: ") + m_sync.lastProblems().front());
    }
    assign(m_isSyncing, false, &QATestingViewModel::isSyncingChanged);
}

// Chooses the plans in three steps: those whose appIdentifier equals the app's, else all the app
// offers, else one sample plan. Of three plans with two matching, two are kept; with none
// matching, all three are. The list is therefore not empty after this call.
void QATestingViewModel::loadTestPlans(const QATestableApp& app) {
    assign(m_isLoading, true, &QATestingViewModel::isLoadingChanged);
    const auto all = app.testPlans();
    std::vector<QATestPlan> plans;
    const auto identifier = app.appIdentifier().toStdString();
    std::copy_if(all.begin(), all.end(), std::back_inserter(plans),
                 [&](const QATestPlan& plan) { return plan.appIdentifier == identifier; });
    if (plans.empty()) {
        plans = all;
    }
    if (plans.empty()) {
        plans.push_back(QATestPlanParser::sampleTestPlan(m_clock.now()));
    }
    if (plans != m_testPlans) {
        m_testPlans = std::move(plans);
        // The memoized figures were computed from the old plans' items, and a plan may keep its id
        // while its items change.
        invalidateProgress();
        emit testPlansChanged();
    }
    assign(m_isLoading, false, &QATestingViewModel::isLoadingChanged);
}

QCoro::Task<> QATestingViewModel::loadPlanResults(Uuid testerId) {
    QPointer self = this;
    // A copy, because loadTestPlans() may replace m_testPlans while this loop is suspended.
    const auto plans = m_testPlans;
    for (const auto& plan : plans) {
        if (m_results.contains(plan.id))
            continue;
        if (const auto cached = m_cache.fetchLatestTestResult(plan.id, testerId)) {
            storeResult(plan.id, *cached);
            loadCachedItemResults(*cached);
            continue;
        }
        if (!m_isConfigured)
            continue;
        auto latest = co_await m_testing.fetchLatestTestResult(QString::fromStdString(plan.id), testerId);
        if (!self)
            co_return;
        // The outer value is missing when the request failed, the inner one when the tester has no
        // run of this plan. The table is asked again after each wait, since startTest() may have
        // set a run meanwhile, which must not be replaced.
        if (!latest || !*latest || m_results.contains(plan.id))
            continue;
        const auto run = **latest;
        auto rows = co_await m_testing.fetchItemResults(run.id);
        if (!self)
            co_return;
        // The run is stored only once its rows have arrived. If that request fails, the plan stays
        // out of m_results and a later call tries it again.
        if (!rows || m_results.contains(plan.id))
            continue;
        // The flag true says the back end already holds these rows, so they do not wait for a
        // sync.
        m_cache.saveTestResult(run, true);
        m_cache.saveItemResults(*rows, true);
        storeResult(plan.id, run);
        for (const auto& row : *rows)
            storeItemResult(row);
    }
}

// Takes the run from the first source that has one: the cache, then the back end, then a new run.
// The parameters are taken by value because a reference could dangle once the coroutine suspends.
QCoro::Task<> QATestingViewModel::startTest(QATestPlan plan, Uuid testerId) {
    QPointer self = this;
    assign(m_testerId, std::optional<Uuid>(testerId), &QATestingViewModel::testerIdChanged);
    // Compares the whole plan, not its id, so a plan with the same id but edited items is taken
    // over too.
    if (m_selectedPlan != plan) {
        m_selectedPlan = plan;
        invalidateProgress();
        emit selectedPlanChanged();
    }
    // A section chosen earlier may belong to another plan, so each start begins without one, even
    // for the same plan.
    setSelectedSection(std::nullopt);
    assign(m_isLoading, true, &QATestingViewModel::isLoadingChanged);

    if (const auto cached = m_cache.fetchLatestTestResult(plan.id, testerId)) {
        storeResult(plan.id, *cached);
        loadCachedItemResults(*cached);
        // Fills what the cache lacks from the back end, without waiting.
        refreshFromServer(plan, testerId);
    } else if (!m_isConfigured) {
        co_await createNewTestResult(plan, testerId);
    } else {
        auto latest = co_await m_testing.fetchLatestTestResult(QString::fromStdString(plan.id), testerId);
        if (!self) {
            co_return;
        }
        // A failed request still leads to a run the tester can work on; the message tells that the
        // lookup failed. An answer without a run is the normal first start and sets no message.
        if (!latest) {
            setError(latest.error().message());
            co_await createNewTestResult(plan, testerId);
        } else if (!*latest) {
            co_await createNewTestResult(plan, testerId);
        } else {
            const auto run = **latest;
            storeResult(plan.id, run);
            m_cache.saveTestResult(run, true);
            auto rows = co_await m_testing.fetchItemResults(run.id);
            if (!self) {
                co_return;
            }
            if (rows) {
                for (const auto& row : *rows) {
                    storeItemResult(row);
                }
                m_cache.saveItemResults(*rows, true);
                // Items the back end holds no result for yet get a pending one.
                co_await createPendingItemResults(plan, run);
            } else {
                // Without its rows the run found cannot be resumed here, so a new run takes its
                // place in m_results.
                setError(rows.error().message());
                co_await createNewTestResult(plan, testerId);
            }
        }
    }
    // The awaited helpers may have finished after the view model was destroyed, so the flag is
    // touched only if it still exists.
    if (self) {
        assign(m_isLoading, false, &QATestingViewModel::isLoadingChanged);
    }
}

// The run is complete locally before the back end is asked, so it can be used as it is when
// offline or when the request fails.
QCoro::Task<> QATestingViewModel::createNewTestResult(QATestPlan plan, Uuid testerId) {
    QPointer self = this;
    QATestResult run;
    run.id = Uuid::random();
    run.appIdentifier = plan.appIdentifier;
    run.testPlanId = plan.id;
    run.testerId = testerId;
    run.startedAt = m_clock.now();
    run.status = QATestResultStatus::inProgress;
    run.createdAt = m_clock.now();
    bool stored = false;
    if (m_isConfigured) {
        auto created = co_await m_testing.createTestResult(run);
        if (!self) {
            co_return;
        }
        if (created) {
            // The back end's row replaces the local one, id included, so the item rows made below
            // refer to the run as it is stored there.
            run = *created;
            stored = true;
        }
    }
    // A run the back end does not have yet is pushed by the next sync.
    m_cache.saveTestResult(run, stored);
    storeResult(plan.id, run);
    co_await createPendingItemResults(plan, run);
}

// Gives each item of the plan without a row a pending one. Items a, b and c with a row held for b
// lead to two new rows, for a and c. The item operations ignore an item without a row, so this
// step is what makes items editable.
QCoro::Task<> QATestingViewModel::createPendingItemResults(QATestPlan plan, QATestResult run) {
    const auto now = m_clock.now();
    auto& items = m_itemResults[run.id];
    std::vector<QATestItemResult> made;
    for (const auto& id : plan.allItemIds()) {
        // Also covers an id listed twice in the plan, as the first pass has already put its row
        // into the table.
        if (items.contains(id)) {
            continue;
        }
        QATestItemResult row;
        row.id = Uuid::random();
        row.testResultId = run.id;
        row.itemId = id;
        row.status = QATestStatus::pending;
        row.updatedAt = now;
        row.createdAt = now;
        items.emplace(id, row);
        made.push_back(std::move(row));
    }
    if (made.empty()) {
        co_return;
    }
    // One signal for the whole batch, sent before the write, so the screens do not wait for
    // storage.
    invalidateProgress();
    emit itemResultsChanged();
    // The job owns a copy of the container and the moved rows and does not touch the view model,
    // so it may finish after the view model is gone. Without a container the rows live in memory
    // only.
    if (const auto& container = m_cache.container()) {
        // One transaction in a context of a worker thread; the screens stay live.
        auto work = [store = *container, rows = std::move(made)] { QALocalCache::writeItemResults(store, rows); };
        co_await Concurrency::runOnWorker(std::move(work));
    }
}

// Overwrites held rows with the cache's copies and leaves rows the cache lacks. It signals once at
// the end, not once per row.
void QATestingViewModel::loadCachedItemResults(const QATestResult& run) {
    auto rows = m_cache.fetchItemResults(run.id);
    auto& items = m_itemResults[run.id];
    bool changed = false;
    for (auto& row : rows) {
        auto& slot = items[row.itemId];
        if (!(slot == row)) {
            slot = std::move(row);
            changed = true;
        }
    }
    if (changed) {
        invalidateProgress();
        emit itemResultsChanged();
    }
}

// Started without being awaited. Failures end it silently, since the tester is already working on
// the cached run.
QCoro::Task<> QATestingViewModel::refreshFromServer(QATestPlan plan, Uuid testerId) {
    if (!m_isConfigured) {
        co_return;
    }
    QPointer self = this;
    auto latest = co_await m_testing.fetchLatestTestResult(QString::fromStdString(plan.id), testerId);
    if (!self || !latest || !*latest) {
        co_return;
    }
    const auto runId = (*latest)->id;
    auto rows = co_await m_testing.fetchItemResults(runId);
    if (!self || !rows) {
        co_return;
    }
    std::vector<QATestItemResult> fresh;
    for (const auto& row : *rows) {
        // The local copy wins.
        if (!m_cache.fetchItemResult(runId, row.itemId)) {
            storeItemResult(row);
            fresh.push_back(row);
        }
    }
    if (!fresh.empty()) {
        m_cache.saveItemResults(fresh, true);
    }
}

QCoro::Task<> QATestingViewModel::completeTest() {
    if (!m_selectedPlan) {
        co_return;
    }
    const auto it = m_results.find(m_selectedPlan->id);
    if (it == m_results.end()) {
        co_return;
    }
    // A copy, because m_results may change while the request is under way.
    const auto run = it->second;
    m_cache.saveTestResult(run);
    if (m_isConfigured) {
        QPointer self = this;
        auto completed = co_await m_testing.completeTestResult(run.id);
        if (self && !completed) {
            setError(completed.error().message());
        }
    }
}

std::optional<QATestItemResult> QATestingViewModel::itemResult(const std::string& itemId) const {
    const auto* found = entry(itemId);
    return found ? std::optional<QATestItemResult>(*found) : std::nullopt;
}

// An item without a row reads as pending, the status its row would start with.
QATestStatus QATestingViewModel::itemStatus(const std::string& itemId) const {
    const auto* found = entry(itemId);
    return found ? found->status : QATestStatus::pending;
}

// The order matters: the screens see the change first, the cache keeps it next, and the request
// comes last, so a lost connection cannot lose the change.
void QATestingViewModel::changeItem(const QATestItemResult& changed) {
    storeItemResult(changed);
    m_cache.saveItemResult(changed);
    // The back-end save runs on its own; a failure leaves the row unsynced.
    syncItemResult(changed);
}

// An item without a row is ignored, although itemStatus() reports it as pending.
void QATestingViewModel::cycleItemStatus(const std::string& itemId) {
    if (const auto* found = entry(itemId)) {
        updateItemStatus(itemId, nextStatus(found->status));
    }
}

void QATestingViewModel::updateItemStatus(const std::string& itemId, QATestStatus status) {
    const auto* found = entry(itemId);
    if (!found) {
        return;
    }
    auto copy = *found;
    copy.status = status;
    // The new time is what lets applySyncedRows() see that this row is later than one a sync
    // started from.
    copy.updatedAt = m_clock.now();
    changeItem(copy);
}

// Replaces the notes, memo and screenshots as a whole. Passing nullopt or an empty list clears
// them, so a caller who wants to keep them has to pass them again.
void QATestingViewModel::updateItemResult(const std::string& itemId, QATestStatus status,
                                          std::optional<std::string> notes, std::optional<std::string> voiceMemoUrl,
                                          std::vector<std::string> screenshotUrls) {
    const auto* found = entry(itemId);
    if (!found) {
        return;
    }
    auto copy = *found;
    copy.status = status;
    copy.notes = std::move(notes);
    copy.voiceMemoUrl = std::move(voiceMemoUrl);
    copy.screenshotUrls = std::move(screenshotUrls);
    copy.updatedAt = m_clock.now();
    changeItem(copy);
}

// The row is taken by value, since changeItem() returns, and its caller's copy ends, while the
// request is still running.
QCoro::Task<> QATestingViewModel::syncItemResult(QATestItemResult row) {
    if (!m_isConfigured) {
        co_return;
    }
    QPointer self = this;
    auto saved = co_await m_testing.saveItemResult(row);
    if (self && saved) {
        m_cache.markItemResultsSynced(std::vector<QATestItemResult>(1, row));
    }
}

QCoro::Task<tl::expected<QString, QString>> QATestingViewModel::attachScreenshot(QByteArray imageData, std::string itemId) {
    co_return co_await attach(std::move(imageData), std::move(itemId), true);
}

QCoro::Task<tl::expected<QString, QString>> QATestingViewModel::attachVoiceMemo(QByteArray audioData, std::string itemId) {
    co_return co_await attach(std::move(audioData), std::move(itemId), false);
}

// Online, uploads the data and puts the stored path on the row; offline, keeps a file and queues
// it, and leaves the row as it is until a sync adds the path. Fails when no tester is set or the
// item has no row.
QCoro::Task<tl::expected<QString, QString>> QATestingViewModel::attach(QByteArray data, std::string itemId, bool screenshot) {
    using Answer = tl::expected<QString, QString>;
    const auto* found = entry(itemId);
    if (!m_testerId || !found) {
        co_return Answer(tl::unexpect, QAMediaError::invalidData().errorDescription());
    }
    // Copied before the upload, because the pointer and the selected plan may both change during
    // the wait. The run id in this copy keeps the attachment with the run it was made for.
    const auto before = *found;
    const auto tester = *m_testerId;
    if (m_isConfigured) {
        QPointer self = this;
        QAMediaService::Result<QString> uploaded;
        if (screenshot) {
            uploaded = co_await m_media.uploadScreenshot(data, before.testResultId, QString::fromStdString(itemId), tester);
        } else {
            uploaded = co_await m_media.uploadVoiceMemo(data, before.testResultId, QString::fromStdString(itemId), tester);
        }
        if (!self) {
            co_return Answer(tl::unexpect, QString());
        }
        if (!uploaded) {
            co_return Answer(tl::unexpect, uploaded.error().errorDescription());
        }
        // The path goes onto the item result as it is now, not as it was
        // before the upload, so a change made meanwhile is kept.
        auto copy = before;
        // Looks up by run id and not through entry(), which would search the run of whatever plan
        // is selected now.
        if (const auto run = m_itemResults.find(before.testResultId); run != m_itemResults.end()) {
            if (const auto current = run->second.find(itemId); current != run->second.end()) {
                copy = current->second;
            }
        }
        if (screenshot) {
            copy.screenshotUrls.push_back(uploaded->toStdString());
        } else {
            copy.voiceMemoUrl = uploaded->toStdString();
        }
        copy.updatedAt = m_clock.now();
        changeItem(copy);
        co_return *uploaded;
    }
    const auto fileName = Uuid::random().toString() + (screenshot ? ".jpg" : ".m4a");
    auto path = m_cache.saveMediaFile(data.toStdString(), fileName);
    if (!path) {
        co_return Answer(tl::unexpect, QString::fromStdString(path.error()));
    }
    // The queue holds the name only: the sync finds the file in the media
    // folder and nowhere else.
    if (!m_cache.addPendingUpload(before.testResultId, itemId, tester, fileName,
                                  screenshot ? screenshotMediaType : voiceMemoMediaType)) {
        // Without a queue entry no sync would pick the file up, so it is removed and does not stay
        // behind.
        m_cache.deleteMediaFile(*path);
        co_return Answer(tl::unexpect, QStringLiteral("The attachment could not be kept for a later upload."));
    }
    co_return QString::fromStdString(*path);
}

// Takes over rows from a sync for runs and items already in the table and skips the others. It
// stores them without changeItem(), so no cache write or request follows.
void QATestingViewModel::applySyncedRows(const std::vector<QATestItemResult>& rows) {
    for (const auto& row : rows) {
        const auto run = m_itemResults.find(row.testResultId);
        if (run == m_itemResults.end()) {
            continue;
        }
        const auto held = run->second.find(row.itemId);
        if (held == run->second.end()) {
            continue;
        }
        auto merged = row;
        // With a held row of 10:05 and a synced one of 10:00, the held row stays and gains the
        // media; at equal times the synced row replaces it.
        if (held->second.updatedAt > row.updatedAt) {
            // The tester changed the item meanwhile: keep that change, add the media.
            merged = held->second;
            mergeMedia(merged, row);
        }
        storeItemResult(merged);
    }
}

// The selected plan has a memo of its own, apart from m_planProgress, because startTest() accepts
// a plan that is not among the loaded ones.
double QATestingViewModel::progress() const {
    if (!m_selectedPlan) {
        return 0;
    }
    if (!m_selectedProgress) {
        ++m_progressComputations;
        m_selectedProgress = QATestingKit::planProgress(*m_selectedPlan, itemResults());
    }
    return m_selectedProgress->fraction;
}

int QATestingViewModel::completedCount() const {
    if (!m_selectedPlan) {
        return 0;
    }
    // Called to fill the memo that the next line reads; the returned fraction is not needed.
    progress();
    return m_selectedProgress->completed;
}

QASectionProgress QATestingViewModel::sectionProgress(const QATestSection& section) const {
    // The qualified name reaches the free function; unqualified it would find this member. The
    // figures are computed on each call and not counted.
    return QATestingKit::sectionProgress(section, itemResults());
}

QAPlanProgress QATestingViewModel::planProgress(const std::string& planId) const {
    if (const auto memo = m_planProgress.find(planId); memo != m_planProgress.end()) {
        return memo->second;
    }
    const auto plan = std::find_if(m_testPlans.begin(), m_testPlans.end(), [&](const QATestPlan& p) { return p.id == planId; });
    if (plan == m_testPlans.end()) {
        // An unknown id gets default figures and is not memoized, so the plan is found once it has
        // been loaded.
        return {};
    }
    // A plan without a run is computed against no results, so its figures still rest on its items.
    const ItemResults* items = &noItemResults();
    if (const auto run = m_results.find(planId); run != m_results.end()) {
        if (const auto found = m_itemResults.find(run->second.id); found != m_itemResults.end()) {
            items = &found->second;
        }
    }
    ++m_progressComputations;
    const auto figures = QATestingKit::planProgress(*plan, *items);
    m_planProgress.emplace(planId, figures);
    return figures;
}

bool QATestingViewModel::hasPendingSync() {
    // Uploads are asked first, and the unsynced rows are fetched only when none wait.
    return m_cache.hasPendingUploads() || !m_cache.fetchUnsyncedItemResults().empty();
}

} // namespace QATestingKit

#include "moc_QATestingViewModel.cpp"
