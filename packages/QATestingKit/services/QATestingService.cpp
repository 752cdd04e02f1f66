/*
 * Turns the tester's operations into requests on three back-end tables and the answers into typed
 * rows or an error value. An operation checks for a client, builds its query, awaits it and, where
 * rows come back, decodes them with the helpers below. Item result writes, whether single, batched
 * or replayed from the queue, all go through upsertItemResults, and its callers decide what enters
 * m_queue. The client, the queue and the service itself can change or vanish during an await, so
 * code that needs the service afterwards reaches it through a QPointer taken earlier. Requests
 * fail until configure has supplied a client.
 */
#include "QATestingKit/services/QATestingService.h"

#include "QATestingKit/QARequestText.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Coding/Iso8601.h"

namespace QATestingKit {

namespace {

QString text(const Uuid& id) { return QString::fromStdString(id.toString()); }

QATestingServiceError databaseError(const QString& what) {
    return {QATestingServiceError::Kind::databaseError, what};
}
QATestingServiceError networkError(const QString& what) {
    return {QATestingServiceError::Kind::networkError, what};
}

std::string timeText(Clock::Instant instant) { return Coding::formatIso8601(instant, true).value_or(""); }

// A partial body: an update writes just the columns it names, so changing the status leaves the
// rest of the run's row as the back end holds it.
Coding::Json statusBody(const char* status) {
    Coding::Json body = Coding::Json::object();
    body["status"] = status;
    return body;
}

// Builds on statusBody so that status and completion time travel in one update, and a run is not
// seen as completed without its time in between.
Coding::Json completionBody(Clock::Instant now) {
    Coding::Json body = statusBody("completed");
    body["completed_at"] = timeText(now);
    return body;
}

Coding::Json readBody(Clock::Instant now) {
    Coding::Json body = Coding::Json::object();
    body["read_at"] = timeText(now);
    return body;
}

// Uses the same per-row body as a single save, so the batch and the row-by-row retry write the
// same columns. Starting from an explicit array makes an empty vector give [] instead of a null
// body.
Coding::Json itemBodies(const std::vector<QATestItemResult>& rows) {
    Coding::Json body = Coding::Json::array();
    for (const auto& row : rows) {
        body.push_back(testerItemResultBody(row));
    }
    return body;
}

// For answers requested with single(), which carry one object and not an array. A body that does
// not decode becomes a databaseError with the decoder's text, so callers see one error type for
// refused and unreadable answers.
template <typename Row>
tl::expected<Row, QATestingServiceError> one(const Coding::Json& data) {
    auto row = decodeRow<Row>(data);
    if (!row) {
        return tl::unexpected(databaseError(QString::fromStdString(row.error())));
    }
    return std::move(*row);
}

// The list counterpart of one(). When decodeRows fails, the whole answer is an error and no
// partial list is handed on.
template <typename Row>
tl::expected<std::vector<Row>, QATestingServiceError> many(const Coding::Json& data) {
    auto rows = decodeRows<Row>(data);
    if (!rows) {
        return tl::unexpected(databaseError(QString::fromStdString(rows.error())));
    }
    return std::move(*rows);
}

} // namespace

// Only the network and database kinds carry the underlying text; the other three have fixed
// sentences, which is why notConfigured() can leave it empty.
QString QATestingServiceError::message() const {
    switch (kind) {
    case Kind::networkError: return QStringLiteral("Network error: ") + underlying;
    case Kind::databaseError: return QStringLiteral("Database error: ") + underlying;
    case Kind::notConfigured: return QStringLiteral("QA Testing service not configured with Supabase client");
    case Kind::notFound: return QStringLiteral("Test result not found");
    case Kind::unauthorized: return QStringLiteral("Not authorized to perform this action");
    }
    // Reached only if kind holds a value outside the enum. The switch has no default, so a
    // compiler can warn when a new kind is added without its sentence.
    return underlying;
}

// The clock is kept by reference and must outlive the service.
QATestingService::QATestingService(const Clock::TimeSource& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

QATestingService::~QATestingService() = default;

// The client is not owned. Passing null, or destroying the client, puts the service back into the
// unconfigured state. An operation that has already built its query is not redirected to a client
// set later.
void QATestingService::configure(Backend::BackendClient* client) { m_client = client; }

QString QATestingService::channelName(const Uuid& testResultId) {
    return QStringLiteral("qa-item-results-") + text(testResultId);
}

// A plain insert, so an id that already exists is refused; upsertTestResult is the one to use for
// a repeated push. Nothing after the await touches a member, so this method needs no guard on the
// service itself.
QCoro::Task<QATestingService::Result<QATestResult>> QATestingService::createTestResult(QATestResult run) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    auto query = client->from(QString::fromLatin1(testResultsTable));
    // select() asks for the stored row back and single() for it as one object, so the caller gets
    // the run as the back end holds it, including whatever the table filled in.
    query.insert(rowJson(run)).select().single();
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(databaseError(response.error().description()));
    }
    co_return one<QATestResult>(response->data);
}

QCoro::Task<QATestingService::Result<void>> QATestingService::upsertTestResult(QATestResult run) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    auto query = client->from(QString::fromLatin1(testResultsTable));
    // The conflict target is the run's id, so pushing the same run twice ends in one row with the
    // later fields. Minimal returning sends no row back, so there is nothing to decode.
    query.upsert(rowJson(run), QStringLiteral("id"), false, Backend::Returning::minimal);
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(databaseError(response.error().description()));
    }
    co_return Result<void>{};
}

// Sends the whole run, unlike completeTestResult and abandonTestResult, so every field rowJson
// writes replaces the stored one. Pass a current copy, or older values overwrite newer ones.
QCoro::Task<QATestingService::Result<void>> QATestingService::updateTestResult(QATestResult run) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    auto query = client->from(QString::fromLatin1(testResultsTable));
    query.update(rowJson(run)).eq(QStringLiteral("id"), text(run.id));
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(databaseError(response.error().description()));
    }
    co_return Result<void>{};
}

QCoro::Task<QATestingService::Result<std::optional<QATestResult>>>
QATestingService::fetchLatestTestResult(QString testPlanId, Uuid testerId) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    auto query = client->from(QString::fromLatin1(testResultsTable));
    // Sorting by creation time before the limit makes the single row kept the tester's latest for
    // this plan. Without the order, the limit would pick an arbitrary run.
    query.select()
        .eq(QStringLiteral("test_plan_id"), testPlanId)
        .eq(QStringLiteral("tester_id"), text(testerId))
        .order(QStringLiteral("created_at"), false, false)
        .limit(1);
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(databaseError(response.error().description()));
    }
    auto rows = many<QATestResult>(response->data);
    if (!rows) {
        co_return tl::unexpected(rows.error());
    }
    // No run yet is a normal answer, not an error: the result succeeds with an empty optional, so
    // callers must test both levels.
    if (rows->empty()) {
        co_return std::optional<QATestResult>();
    }
    co_return std::optional<QATestResult>(rows->front());
}

QCoro::Task<QATestingService::Result<std::optional<QATestResult>>> QATestingService::fetchTestResult(Uuid id) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    auto query = client->from(QString::fromLatin1(testResultsTable));
    query.select().eq(QStringLiteral("id"), text(id)).single();
    auto response = co_await query.execute();
    // single() turns a missing row into an error response, so a failed response is answered as
    // none. The same answer covers a request that failed for another reason; here only a missing
    // client comes back as an error.
    if (!response) {
        co_return std::optional<QATestResult>();
    }
    auto row = one<QATestResult>(response->data);
    co_return row ? std::optional<QATestResult>(*row) : std::nullopt;
}

QCoro::Task<QATestingService::Result<void>> QATestingService::completeTestResult(Uuid id) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    auto query = client->from(QString::fromLatin1(testResultsTable));
    query.update(completionBody(m_clock.now())).eq(QStringLiteral("id"), text(id));
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(databaseError(response.error().description()));
    }
    co_return Result<void>{};
}

QCoro::Task<QATestingService::Result<void>> QATestingService::abandonTestResult(Uuid id) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    auto query = client->from(QString::fromLatin1(testResultsTable));
    query.update(statusBody("abandoned")).eq(QStringLiteral("id"), text(id));
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(databaseError(response.error().description()));
    }
    co_return Result<void>{};
}

// The shared write for one body object or an array of them. It never queues anything itself, which
// lets saveItemResults try a batch first without putting its rows in the queue too early.
QCoro::Task<QATestingService::Result<void>> QATestingService::upsertItemResults(Coding::Json body) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    auto query = client->from(QString::fromLatin1(itemResultsTable));
    // The conflict target is the pair of run and item, not the row's id. Saving item A of a run
    // twice therefore updates one row, which also makes resending a row from the queue harmless to
    // the row count.
    query.upsert(body, QStringLiteral("test_result_id,item_id"), false, Backend::Returning::minimal);
    auto response = co_await query.execute();
    if (!response) {
        // Reported as networkError whatever the cause, unlike the other requests here, which use
        // databaseError. Callers cannot tell a refused row from a lost connection by the kind.
        co_return tl::unexpected(networkError(response.error().description()));
    }
    co_return Result<void>{};
}

QCoro::Task<QATestingService::Result<void>> QATestingService::saveItemResult(QATestItemResult row) {
    // Checked here although upsertItemResults checks too: its notConfigured would otherwise look
    // like a failed save below and put the row in the queue.
    if (!m_client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    QPointer self = this;
    auto saved = co_await upsertItemResults(testerItemResultBody(row));
    // The row is queued and the error still returned, so the caller learns of the failure but need
    // not keep the row for a retry. If the service was destroyed during the await there is no
    // queue left to add to.
    if (!saved && self) {
        self->m_queue.add(row);
    }
    co_return saved;
}

// Tries one request for all rows, then one request per row. With three rows of which the second is
// bad, the batch fails, rows one and three go through alone and into delivered, row two is queued,
// and its error is the result. The vector behind delivered must stay alive until the task
// finishes.
QCoro::Task<QATestingService::Result<void>> QATestingService::saveItemResults(std::vector<QATestItemResult> rows,
                                                                            std::vector<QATestItemResult>* delivered) {
    if (!m_client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    QPointer self = this;
    auto saved = co_await upsertItemResults(itemBodies(rows));
    if (saved) {
        // This path replaces the contents of delivered, while the row-by-row path appends to it,
        // so the caller should pass an empty vector.
        if (delivered) {
            *delivered = rows;
        }
        co_return saved;
    }
    // A batch of one has already been tried alone, so a second request would only repeat it; the
    // row goes straight to the queue.
    if (rows.size() < 2 || !self) {
        if (self) {
            for (const auto& row : rows) {
                self->m_queue.add(row);
            }
        }
        co_return saved;
    }
    // The back end refused the batch: each row alone, so one bad row does not
    // hold the others back.
    std::optional<QATestingServiceError> firstError;
    // Sent one after the other, with the service checked before and after each await because it
    // may be destroyed in between. In that case the batch's error is returned, and delivered holds
    // what went through so far.
    for (const auto& row : rows) {
        if (!self) {
            co_return tl::unexpected(saved.error());
        }
        auto alone = co_await self->upsertItemResults(testerItemResultBody(row));
        if (!self) {
            co_return tl::unexpected(saved.error());
        }
        if (alone) {
            if (delivered) {
                delivered->push_back(row);
            }
        } else {
            self->m_queue.add(row);
            // Only the first failure is reported; later ones show in the queue and by their
            // absence from delivered.
            if (!firstError) {
                firstError = alone.error();
            }
        }
    }
    // When every row passes alone, the result is a success even though the batch was refused.
    if (firstError) {
        co_return tl::unexpected(*firstError);
    }
    co_return Result<void>{};
}

QCoro::Task<QATestingService::Result<std::vector<QATestItemResult>>> QATestingService::fetchItemResults(Uuid testResultId) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    auto query = client->from(QString::fromLatin1(itemResultsTable));
    query.select().eq(QStringLiteral("test_result_id"), text(testResultId));
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(databaseError(response.error().description()));
    }
    co_return many<QATestItemResult>(response->data);
}

QCoro::Task<QATestingService::Result<std::optional<QATestItemResult>>>
QATestingService::fetchItemResult(Uuid testResultId, QString itemId) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    auto query = client->from(QString::fromLatin1(itemResultsTable));
    // The same pair of columns is the conflict key of the upsert, so at most one row is expected
    // and single() fits. As in fetchTestResult, a failed or unreadable answer becomes none.
    query.select().eq(QStringLiteral("test_result_id"), text(testResultId)).eq(QStringLiteral("item_id"), itemId).single();
    auto response = co_await query.execute();
    if (!response) {
        co_return std::optional<QATestItemResult>();
    }
    auto row = one<QATestItemResult>(response->data);
    co_return row ? std::optional<QATestItemResult>(*row) : std::nullopt;
}

QCoro::Task<QATestingService::Result<std::vector<QAMessage>>> QATestingService::fetchMessages(Uuid itemResultId) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    auto query = client->from(QString::fromLatin1(messagesTable));
    // Sorted by creation time so that the thread reads from the oldest message to the newest.
    query.select().eq(QStringLiteral("item_result_id"), text(itemResultId)).order(QStringLiteral("created_at"), true, false);
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(databaseError(response.error().description()));
    }
    co_return many<QAMessage>(response->data);
}

QCoro::Task<QATestingService::Result<QAMessage>> QATestingService::sendMessage(Uuid itemResultId, QString message,
                                                                             Uuid senderId,
                                                                             std::optional<QString> senderName) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    // The id and time are set on this side, and the role is always tester, which keeps these
    // messages out of countUnreadAdminMessages. The message returned is decoded from the back
    // end's answer, not this local row.
    QAMessage row;
    row.id = Uuid::random();
    row.itemResultId = itemResultId;
    row.senderId = senderId;
    row.senderRole = "tester";
    if (senderName) {
        row.senderName = senderName->toStdString();
    }
    row.message = message.toStdString();
    row.createdAt = m_clock.now();
    auto query = client->from(QString::fromLatin1(messagesTable));
    query.insert(rowJson(row)).select().single();
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(databaseError(response.error().description()));
    }
    co_return one<QAMessage>(response->data);
}

// One request per id, so a message that fails does not stop the others. Failures go to consoleLine
// only, and the result is an error just when no client is set at the start.
QCoro::Task<QATestingService::Result<void>> QATestingService::markMessageRead(std::vector<Uuid> ids) {
    if (!m_client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    QPointer self = this;
    for (const auto& id : ids) {
        // Checked again on each turn, because the service or its client may have gone during the
        // previous await. The remaining ids are then left unmarked and the call still ends as a
        // success.
        if (!self || !self->m_client) {
            co_return Result<void>{};
        }
        auto query = self->m_client->from(QString::fromLatin1(messagesTable));
        query.update(readBody(self->m_clock.now()), Backend::Returning::minimal).eq(QStringLiteral("id"), text(id));
        auto response = co_await query.execute();
        if (!response && self) {
            emit self->consoleLine(QStringLiteral("Failed to mark message %1 as read: %2")
                                       .arg(text(id), response.error().description()));
        }
    }
    co_return Result<void>{};
}

// Messages refer to an item result, not to a run, so the run's item ids are read first and the
// messages are then looked up by them.
QCoro::Task<QATestingService::Result<int>> QATestingService::countUnreadAdminMessages(Uuid testResultId) {
    if (!m_client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    QPointer self = this;
    auto items = co_await fetchItemResults(testResultId);
    if (!items) {
        co_return tl::unexpected(items.error());
    }
    std::vector<std::string> ids;
    for (const auto& item : *items) {
        ids.push_back(item.id.toString());
    }
    int count = 0;
    // Chunks keep the id list in the request's address bounded. With 250 item ids there are three
    // requests, for 100, 100 and 50, and their counts add up. An error in any of them drops the
    // partial sum, so a count that is too low is not returned.
    for (const auto& chunk : chunked(ids)) {
        if (!self || !self->m_client) {
            co_return tl::unexpected(QATestingServiceError::notConfigured());
        }
        auto query = self->m_client->from(QString::fromLatin1(messagesTable));
        query.select()
            .filter(QStringLiteral("item_result_id"), QStringLiteral("in"), QString::fromStdString(quotedInList(chunk)))
            .eq(QStringLiteral("sender_role"), QStringLiteral("admin"))
            .is(QStringLiteral("read_at"), QStringLiteral("null"));
        auto response = co_await query.execute();
        if (!response) {
            co_return tl::unexpected(databaseError(response.error().description()));
        }
        auto rows = many<QAMessage>(response->data);
        if (!rows) {
            co_return tl::unexpected(rows.error());
        }
        count += int(rows->size());
    }
    co_return count;
}

QCoro::Task<> QATestingService::syncOfflineQueue() {
    if (m_queue.empty()) {
        co_return;
    }
    QPointer self = this;
    // Taking everything at once empties the queue before the first await, so a second call made
    // meanwhile finds none of these rows and does not send them again. Until the pass ends, they
    // are also missing from pendingOfflineCount.
    const auto work = m_queue.takeAll();
    std::vector<QATestItemResult> failed;
    for (const auto& row : work) {
        if (!self) {
            co_return;
        }
        // If the client goes away in mid-pass, the remaining rows are collected as failed and
        // return to the queue instead of being lost.
        if (!self->m_client) {
            failed.push_back(row);
            continue;
        }
        auto saved = co_await self->upsertItemResults(testerItemResultBody(row));
        if (!saved) {
            failed.push_back(row);
        }
    }
    if (self) {
        // Rows queued during the pass stay; of two copies the newer wins.
        for (const auto& row : failed) {
            self->m_queue.add(row);
        }
    }
}

QCoro::Task<QATestingService::Result<Backend::RealtimeChannel*>>
QATestingService::subscribeToItemResults(Uuid testResultId, ItemResultsCallback callback) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QATestingServiceError::notConfigured());
    }
    QPointer<Backend::RealtimeChannel> channel = client->realtime().channel(channelName(testResultId));
    Backend::PostgresChangeFilter filter;
    filter.event = QStringLiteral("*");
    filter.schema = QStringLiteral("public");
    filter.table = QString::fromLatin1(itemResultsTable);
    // Limits the events to this run, in the form test_result_id=eq.<id>; without it, a change in
    // any run would trigger a read here.
    filter.filter = QStringLiteral("test_result_id=eq.") + text(testResultId);
    QPointer self = this;
    // The change's own content is ignored and serves only as a signal to read again. The handler
    // is registered before subscribe because the join request tells the server which changes to
    // send.
    channel->onPostgresChanges(filter, [self, testResultId, callback](const Backend::PostgresChange&) {
        if (!self) {
            return;
        }
        // A read per change; the callback gets the whole list.
        [](QPointer<QATestingService> service, Uuid run, ItemResultsCallback done) -> QCoro::Task<> {
            // The service, run and callback come in as parameters by value, which a coroutine
            // keeps in its own frame. Captures would belong to the temporary lambda and be gone
            // after the first suspension.
            auto rows = co_await service->fetchItemResults(run);
            // The service is checked again after the read, so the callback is not called once the
            // service has been destroyed.
            if (rows && service) {
                done(*rows);
            }
        }(self, testResultId, callback);
    });
    auto joined = co_await channel->subscribe();
    (void)joined;
    // The QPointer gives null if the channel was destroyed while joining, so a caller should check
    // the pointer even when the result is a success.
    co_return channel.data();
}

QCoro::Task<> QATestingService::unsubscribe(Backend::RealtimeChannel* channel) {
    // A null channel is accepted and does nothing, so the pointer from a subscription that gave
    // none can be passed on as it is.
    QPointer guarded = channel;
    if (guarded) {
        co_await guarded->unsubscribe();
    }
}

} // namespace QATestingKit

#include "moc_QATestingService.cpp"
