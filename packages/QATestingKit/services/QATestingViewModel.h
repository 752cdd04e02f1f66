// The one state holder of the tester's side of the beta-test checklists: the
// host's plans, the current run of each plan, the item results of each run,
// and the operations the QA screens call (start or resume a run, change an
// item's status or feedback, attach media, complete a run, sync).
//
// Rules it keeps:
// - Online once configure() handed over a back-end client; before that, and
//   for every request that fails, work stays in the offline cache and reaches
//   the back end with a later sync.
// - Item results are kept per run and item, so two plans whose items share
//   ids never mix; the item operations work on the selected plan's run.
// - One change of an item result goes into the table, then into the cache
//   (unsynced), then, online, to the back end in a task of its own.
// - Item results a sync changed replace the held copies, so a later change is
//   made on the copy that carries the uploaded media.
// - A new run's pending item results are written in one transaction, on a
//   worker thread.
// - Progress figures are computed once per change of the results, not per read.
// - Observed fields notify only when the written value differs.
// Main thread.
#pragma once

#include "QATestingKit/QAProgress.h"
#include "QATestingKit/QATestPlan.h"
#include "QATestingKit/QATestRows.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <tl/expected.hpp>

#include <map>
#include <optional>
#include <vector>

namespace Backend {
class BackendClient;
}

namespace Clock {
class TimeSource;
}

namespace QATestingKit {

class QALocalCache;
class QAMediaService;
class QASyncManager;
class QATestableApp;
class QATestingService;

class QATestingViewModel : public QObject {
    Q_OBJECT
public:
    QATestingViewModel(QALocalCache& cache, QATestingService& testing, QAMediaService& media, QASyncManager& sync,
                       const Clock::TimeSource& clock, QObject* parent = nullptr);
    ~QATestingViewModel() override;

    // Observed state.
    const std::vector<QATestPlan>& testPlans() const { return m_testPlans; }
    const std::optional<QATestPlan>& selectedPlan() const { return m_selectedPlan; }
    const std::optional<QATestSection>& selectedSection() const { return m_selectedSection; }
    void setSelectedSection(std::optional<QATestSection> section);
    // The current run of each plan, by plan id.
    const std::map<std::string, QATestResult>& results() const { return m_results; }
    // The item results of each run, by item id.
    const std::map<Uuid, ItemResults>& itemResultsByRun() const { return m_itemResults; }
    // The item results of the selected plan's run.
    const ItemResults& itemResults() const;
    const std::optional<QATestItem>& focusedTestItem() const { return m_focusedTestItem; }
    void setFocusedTestItem(std::optional<QATestItem> item);
    bool showItemPickerForScreenshot() const { return m_showItemPicker; }
    void setShowItemPickerForScreenshot(bool show);
    bool isLoading() const { return m_isLoading; }
    bool isSyncing() const { return m_isSyncing; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    void clearErrorMessage();
    const std::optional<Uuid>& testerId() const { return m_testerId; }
    bool isConfigured() const { return m_isConfigured; }

    // Runs.
    QCoro::Task<> configure(Backend::BackendClient* client, Uuid testerId);
    QCoro::Task<> syncOfflineData();
    void loadTestPlans(const QATestableApp& app);
    // The tester's latest run of every loaded plan not yet read, with its item
    // results, so the plan list counts what was done before a plan is opened:
    // the cache's copy, or the back end's when the cache has none. Creates
    // nothing; a failed read leaves that plan unread.
    QCoro::Task<> loadPlanResults(Uuid testerId);
    QCoro::Task<> startTest(QATestPlan plan, Uuid testerId);
    QCoro::Task<> completeTest();

    // Item results of the selected plan's run.
    std::optional<QATestItemResult> itemResult(const std::string& itemId) const;
    QATestStatus itemStatus(const std::string& itemId) const;
    void cycleItemStatus(const std::string& itemId);
    void updateItemStatus(const std::string& itemId, QATestStatus status);
    void updateItemResult(const std::string& itemId, QATestStatus status, std::optional<std::string> notes,
                          std::optional<std::string> voiceMemoUrl, std::vector<std::string> screenshotUrls);
    // The stored object's path online, the local file's path offline.
    QCoro::Task<tl::expected<QString, QString>> attachScreenshot(QByteArray imageData, std::string itemId);
    QCoro::Task<tl::expected<QString, QString>> attachVoiceMemo(QByteArray audioData, std::string itemId);

    // Progress.
    double progress() const;
    int completedCount() const;
    QASectionProgress sectionProgress(const QATestSection& section) const;
    QAPlanProgress planProgress(const std::string& planId) const;
    bool hasPendingSync();
    // How many times plan figures were computed, for the benchmark's check.
    int progressComputations() const { return m_progressComputations; }

signals:
    void testPlansChanged();
    void selectedPlanChanged();
    void selectedSectionChanged();
    void resultsChanged();
    void itemResultsChanged();
    void focusedTestItemChanged();
    void showItemPickerForScreenshotChanged();
    void isLoadingChanged();
    void isSyncingChanged();
    void errorMessageChanged();
    void testerIdChanged();
    void isConfiguredChanged();

private:
    template <typename T>
    void assign(T& field, T value, void (QATestingViewModel::*signal)());
    void setError(const QString& text);
    void storeItemResult(const QATestItemResult& row);
    void storeResult(const std::string& planId, const QATestResult& run);
    void changeItem(const QATestItemResult& changed);
    const QATestItemResult* entry(const std::string& itemId) const;
    void applySyncedRows(const std::vector<QATestItemResult>& rows);
    void invalidateProgress();

    QCoro::Task<> createNewTestResult(QATestPlan plan, Uuid testerId);
    QCoro::Task<> createPendingItemResults(QATestPlan plan, QATestResult run);
    void loadCachedItemResults(const QATestResult& run);
    QCoro::Task<> refreshFromServer(QATestPlan plan, Uuid testerId);
    QCoro::Task<> syncItemResult(QATestItemResult row);
    QCoro::Task<tl::expected<QString, QString>> attach(QByteArray data, std::string itemId, bool screenshot);

    QALocalCache& m_cache;
    QATestingService& m_testing;
    QAMediaService& m_media;
    QASyncManager& m_sync;
    const Clock::TimeSource& m_clock;

    std::vector<QATestPlan> m_testPlans;
    std::optional<QATestPlan> m_selectedPlan;
    std::optional<QATestSection> m_selectedSection;
    std::map<std::string, QATestResult> m_results;
    std::map<Uuid, ItemResults> m_itemResults;
    std::optional<QATestItem> m_focusedTestItem;
    bool m_showItemPicker = false;
    bool m_isLoading = false;
    bool m_isSyncing = false;
    std::optional<QString> m_errorMessage;
    std::optional<Uuid> m_testerId;
    bool m_isConfigured = false;

    mutable std::map<std::string, QAPlanProgress> m_planProgress;
    mutable std::optional<QAPlanProgress> m_selectedProgress;
    mutable int m_progressComputations = 0;
};

} // namespace QATestingKit
