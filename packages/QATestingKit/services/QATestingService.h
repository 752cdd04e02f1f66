// The tester side's one way to the back end's QA tables: runs
// (qa_test_results), item results (qa_test_item_results) and the message
// thread of an item result (qa_messages); an in-memory queue of item results
// whose save failed; and a realtime channel per run that hands the caller the
// run's item results afresh whenever one changes.
//
// Rules it keeps:
// - Without a client every request fails with notConfigured and nothing is
//   queued.
// - Item results are written by an upsert on (test_result_id, item_id) with
//   only the fields the tester owns, so a save never resets the reviewer's
//   answer, flag, resolution or the creation time.
// - A batch that the back end refuses is sent again row by row, so one bad row
//   does not fail the others; every row that still fails is queued.
// - Of two queued copies of one run's item the newer stays.
// - Ids travel percent-encoded as filter values; "in" lists are quoted and go
//   out in chunks of at most 100 ids.
// Main thread; requests of one operation go one after the other, and several
// operations may interleave at their awaits.
#pragma once

#include "QATestingKit/QAOfflineQueue.h"
#include "QATestingKit/QATestRows.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <tl/expected.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace Backend {
class BackendClient;
class RealtimeChannel;
} // namespace Backend

namespace Clock {
class TimeSource;
}

namespace QATestingKit {

struct QATestingServiceError {
    enum class Kind { networkError, databaseError, notConfigured, notFound, unauthorized };
    Kind kind = Kind::databaseError;
    // The wrapped failure's description.
    QString underlying;

    QString message() const;
    static QATestingServiceError notConfigured() { return {Kind::notConfigured, {}}; }
};

class QATestingService : public QObject {
    Q_OBJECT
public:
    template <typename T>
    using Result = tl::expected<T, QATestingServiceError>;
    using ItemResultsCallback = std::function<void(const std::vector<QATestItemResult>&)>;

    static constexpr const char* testResultsTable = "qa_test_results";
    static constexpr const char* itemResultsTable = "qa_test_item_results";
    static constexpr const char* messagesTable = "qa_messages";

    explicit QATestingService(const Clock::TimeSource& clock, QObject* parent = nullptr);
    ~QATestingService() override;

    void configure(Backend::BackendClient* client);
    bool isConfigured() const { return !m_client.isNull(); }

    // Runs.
    QCoro::Task<Result<QATestResult>> createTestResult(QATestResult run);
    // Inserts the run or, when one has its id, writes its fields over it.
    QCoro::Task<Result<void>> upsertTestResult(QATestResult run);
    QCoro::Task<Result<void>> updateTestResult(QATestResult run);
    QCoro::Task<Result<std::optional<QATestResult>>> fetchLatestTestResult(QString testPlanId, Uuid testerId);
    // None when the row is missing or cannot be read.
    QCoro::Task<Result<std::optional<QATestResult>>> fetchTestResult(Uuid id);
    QCoro::Task<Result<void>> completeTestResult(Uuid id);
    QCoro::Task<Result<void>> abandonTestResult(Uuid id);

    // Item results.
    QCoro::Task<Result<void>> saveItemResult(QATestItemResult row);
    // The rows that went through come back in `delivered` when given.
    QCoro::Task<Result<void>> saveItemResults(std::vector<QATestItemResult> rows,
                                              std::vector<QATestItemResult>* delivered = nullptr);
    QCoro::Task<Result<std::vector<QATestItemResult>>> fetchItemResults(Uuid testResultId);
    QCoro::Task<Result<std::optional<QATestItemResult>>> fetchItemResult(Uuid testResultId, QString itemId);

    // Messages.
    QCoro::Task<Result<std::vector<QAMessage>>> fetchMessages(Uuid itemResultId);
    QCoro::Task<Result<QAMessage>> sendMessage(Uuid itemResultId, QString message, Uuid senderId,
                                               std::optional<QString> senderName);
    QCoro::Task<Result<void>> markMessageRead(std::vector<Uuid> ids);
    QCoro::Task<Result<int>> countUnreadAdminMessages(Uuid testResultId);

    // The offline queue.
    QCoro::Task<> syncOfflineQueue();
    void queueOffline(const QATestItemResult& row) { m_queue.add(row); }
    void dropDelivered(const std::vector<QATestItemResult>& sent) { m_queue.dropDelivered(sent); }
    bool hasPendingOfflineResults() const { return !m_queue.empty(); }
    int pendingOfflineCount() const { return int(m_queue.size()); }
    const std::vector<QATestItemResult>& offlineQueue() const { return m_queue.rows(); }
    void clearOfflineQueue() { m_queue.clear(); }

    // The run's channel, "qa-item-results-<RUN ID>": every change of one of
    // its item results calls `callback` with the run's item results as the
    // back end holds them then. A failed read is skipped.
    QCoro::Task<Result<Backend::RealtimeChannel*>> subscribeToItemResults(Uuid testResultId,
                                                                         ItemResultsCallback callback);
    QCoro::Task<> unsubscribe(Backend::RealtimeChannel* channel);

    static QString channelName(const Uuid& testResultId);

signals:
    // One console line of a failure that does not stop an operation.
    void consoleLine(const QString& line);

private:
    QCoro::Task<Result<void>> upsertItemResults(Coding::Json body);

    const Clock::TimeSource& m_clock;
    QPointer<Backend::BackendClient> m_client;
    QAOfflineQueue m_queue;
};

} // namespace QATestingKit
