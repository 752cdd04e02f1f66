/*
 * Multiplexes subscriptions over one WebSocket and matches each answer to the coroutine waiting
 * for it. A subscription moves from subscribe() to join(), which waits for the connection, pushes
 * the join and stores the ids the server returns; dispatch() later uses those ids to pick
 * callbacks. push() and onText() meet in m_pending, keyed by ref, where a reply, a drop or a
 * time-out ends the wait. Drops lead from onDisconnected() through the reconnect timer to
 * connectSocket() and onConnected(), which joins again the channels whose m_wantsJoined is set.
 * Coroutines hold QPointers across waits, since clients and channels can be deleted meanwhile.
 */
#include "platform/Backend/Realtime.h"

#include "platform/Backend/JsonText.h"

#include <QCoro/QCoroSignal>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace Backend {

// One push waiting for its "phx_reply". Settled by the client when the reply
// arrives or the socket drops; the pusher waits for `settled` with a time-out.
class RealtimeClient::PendingReply : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Empty until the push is settled; push() reads an empty value after its wait as a time-out.
    std::optional<Result<Coding::Json>> result;
    // The first outcome wins: a drop that follows a reply changes nothing. The result is stored
    // before the signal goes out, because the resumed pusher reads it.
    void settle(Result<Coding::Json> value) {
        if (!result) {
            result = std::move(value);
            emit settled();
        }
    }
signals:
    void settled();
};

namespace {

BackendError realtimeError(const QString& message, const QString& code = {}) {
    return BackendError::make(BackendError::Kind::realtime, message, 0, code);
}

} // namespace

RealtimeChannel::RealtimeChannel(RealtimeClient* client, QString topic)
    : QObject(client), m_client(client), m_topic(std::move(topic)) {}

void RealtimeChannel::onPostgresChanges(PostgresChangeFilter filter, std::function<void(const PostgresChange&)> callback) {
    // The server id stays empty until a join reply fills it in, so a subscription added to a
    // joined channel reaches the server with the next join only.
    m_bindings.push_back({std::move(filter), std::move(callback), std::nullopt});
}

void RealtimeChannel::setState(State state) {
    if (m_state != state) {
        m_state = state;
        emit stateChanged();
    }
}

// Lists the subscriptions in the order of m_bindings. applyJoinReply() matches the answer by
// position, so neither side may sort or skip entries.
Coding::Json RealtimeChannel::joinPayload() const {
    Coding::Json changes = Coding::Json::array();
    for (const auto& binding : m_bindings) {
        Coding::Json item = {{"event", Json::toStd(binding.filter.event)},
                             {"schema", Json::toStd(binding.filter.schema)},
                             {"table", Json::toStd(binding.filter.table)}};
        if (!binding.filter.filter.isEmpty()) {
            item["filter"] = Json::toStd(binding.filter.filter);
        }
        changes.push_back(std::move(item));
    }
    Coding::Json payload = {{"config",
                             {{"broadcast", {{"ack", false}, {"self", false}}},
                              {"presence", {{"key", ""}}},
                              {"postgres_changes", changes},
                              {"private", false}}}};
    // Read at the time of the join, so a rejoin after a reconnect carries the latest token from
    // setAuth().
    if (m_client && m_client->m_accessToken) {
        payload["access_token"] = Json::toStd(*m_client->m_accessToken);
    }
    return payload;
}

QCoro::Task<Result<void>> RealtimeChannel::subscribe() {
    // Set before the join is tried and kept when it fails, so rejoinChannels() tries this channel
    // again once a connection comes up.
    m_wantsJoined = true;
    if (m_state == State::joined) {
        co_return Result<void>();
    }
    co_return co_await join();
}

// Runs for a first subscribe and for rejoins alike. After each wait the channel and the client may
// be gone, so the guards are tested before members are touched.
QCoro::Task<Result<void>> RealtimeChannel::join() {
    QPointer<RealtimeChannel> self(this);
    QPointer<RealtimeClient> client = m_client;
    if (!client) {
        co_return tl::unexpected(realtimeError(QStringLiteral("The realtime connection is gone.")));
    }
    // Set before waiting for the socket: rejoinChannels() skips joining channels, which keeps
    // onConnected() from starting a second join beside this one.
    setState(State::joining);
    if (!co_await client->waitUntilConnected()) {
        if (self) {
            setState(State::errored);
        }
        const QString message = client && !client->m_lastError.isEmpty()
                                    ? client->m_lastError
                                    : QStringLiteral("Could not connect to the realtime server.");
        co_return tl::unexpected(realtimeError(message));
    }
    if (!self || !client) {
        co_return tl::unexpected(realtimeError(QStringLiteral("The channel was removed.")));
    }
    // Each join gets a new ref. It is kept because later messages on the channel, such as the
    // leave and token renewals, name the join they belong to.
    m_joinRef = client->makeRef();
    auto reply = co_await client->push(m_topic, QStringLiteral("phx_join"), joinPayload(), m_joinRef);
    if (!self) {
        co_return tl::unexpected(realtimeError(QStringLiteral("The channel was removed.")));
    }
    if (!reply) {
        setState(State::errored);
        emit errorOccurred(reply.error().message);
        co_return tl::unexpected(reply.error());
    }
    // The ids are stored before the state turns to joined, so listeners of stateChanged() find the
    // bindings complete.
    applyJoinReply(*reply);
    setState(State::joined);
    co_return Result<void>();
}

// Pairs answer entries with bindings by position: with bindings for tables A and B, the answer
// [{"id": 11}, {"id": 12}] gives A the id 11 and B the id 12. Surplus entries are ignored, and a
// reply without the array leaves the ids as they were.
void RealtimeChannel::applyJoinReply(const Coding::Json& response) {
    const auto it = response.find("postgres_changes");
    if (it == response.end() || !it->is_array()) {
        return;
    }
    // The server answers one entry per subscription, in the order they were sent.
    std::size_t index = 0;
    for (const auto& entry : *it) {
        if (index >= m_bindings.size()) {
            break;
        }
        if (const auto id = entry.find("id"); id != entry.end() && id->is_number_integer()) {
            m_bindings[index].serverId = id->get<qint64>();
        }
        // Advances for an entry without an integer id too; otherwise the ids after it would land
        // on the wrong bindings.
        ++index;
    }
}

QCoro::Task<Result<void>> RealtimeChannel::unsubscribe() {
    // Cleared before the wait, so a reconnect during the leave does not join the channel again.
    m_wantsJoined = false;
    QPointer<RealtimeChannel> self(this);
    QPointer<RealtimeClient> client = m_client;
    // Without a joined channel on a live socket there is nothing to tell the server, so the
    // channel closes locally and the call succeeds.
    if (m_state != State::joined || !client || client->m_status != RealtimeClient::Status::connected) {
        setState(State::closed);
        co_return Result<void>();
    }
    setState(State::leaving);
    auto reply = co_await client->push(m_topic, QStringLiteral("phx_leave"), Coding::Json::object(), m_joinRef);
    // The channel ends up closed even when the leave fails; the caller learns of the failure from
    // the result.
    if (self) {
        setState(State::closed);
    }
    if (!reply) {
        co_return tl::unexpected(reply.error());
    }
    co_return Result<void>();
}

// Turns one message into a change and runs the matching callbacks in the order they were
// registered. A payload without a "data" object is dropped.
void RealtimeChannel::dispatch(const Coding::Json& payload) {
    const auto dataIt = payload.find("data");
    if (dataIt == payload.end() || !dataIt->is_object()) {
        return;
    }
    const auto& data = *dataIt;
    PostgresChange change;
    // The event name is taken from "type", and from "eventType" when that gives no text.
    change.eventType = Json::text(data, "type").value_or(Json::text(data, "eventType").value_or(QString()));
    change.schema = Json::text(data, "schema").value_or(QString());
    change.table = Json::text(data, "table").value_or(QString());
    change.commitTimestamp = Json::time(data, "commit_timestamp");
    if (const auto it = data.find("record"); it != data.end()) {
        change.record = *it;
    }
    if (const auto it = data.find("old_record"); it != data.end()) {
        change.oldRecord = *it;
    }
    std::vector<qint64> ids;
    if (const auto it = payload.find("ids"); it != payload.end() && it->is_array()) {
        for (const auto& id : *it) {
            if (id.is_number_integer()) {
                ids.push_back(id.get<qint64>());
            }
        }
    }
    QPointer<RealtimeChannel> self(this);
    // Iterates over a copy, since a callback may register another subscription, which can
    // reallocate m_bindings, or delete the channel.
    const auto bindings = m_bindings;
    for (const auto& binding : bindings) {
        bool matches = false;
        // Ids named by the server decide alone: with ids [12], only the binding whose serverId is
        // 12 runs, even if another one watches the same table. Without ids, table, schema and
        // event are compared instead.
        if (!ids.empty()) {
            matches = binding.serverId && std::find(ids.begin(), ids.end(), *binding.serverId) != ids.end();
        } else {
            matches = binding.filter.table == change.table && binding.filter.schema == change.schema &&
                      (binding.filter.event == QStringLiteral("*") || binding.filter.event == change.eventType);
        }
        if (matches && binding.callback) {
            binding.callback(change);
            // The callback may have deleted this channel; going on would emit a signal on a dead
            // object.
            if (!self) {
                return;
            }
        }
    }
    emit changeReceived();
}

RealtimeClient::RealtimeClient(QUrl url, QString apiKey, RealtimeOptions options, QObject* parent)
    : QObject(parent), m_url(std::move(url)), m_options(std::move(options)) {
    // Starts from the query the URL already has, so its own parameters survive beside the two
    // added here.
    QUrlQuery query(m_url);
    query.addQueryItem(QStringLiteral("apikey"), apiKey);
    query.addQueryItem(QStringLiteral("vsn"), QStringLiteral("1.0.0"));
    m_url.setQuery(query);
    m_heartbeat.setInterval(m_options.heartbeatInterval);
    // One shot per drop: onDisconnected() arms the timer again after each failed attempt, so
    // attempts never overlap.
    m_reconnect.setSingleShot(true);
    m_reconnect.setInterval(m_options.reconnectDelay);
    connect(&m_heartbeat, &QTimer::timeout, this, &RealtimeClient::sendHeartbeat);
    connect(&m_reconnect, &QTimer::timeout, this, &RealtimeClient::connectSocket);
    connect(&m_socket, &QWebSocket::connected, this, &RealtimeClient::onConnected);
    connect(&m_socket, &QWebSocket::disconnected, this, &RealtimeClient::onDisconnected);
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &RealtimeClient::onText);
}

RealtimeClient::~RealtimeClient() {
    m_closedOnPurpose = true;
    m_heartbeat.stop();
    m_reconnect.stop();
    // Cuts the signals before the abort, which could otherwise run onDisconnected() and emit
    // status changes from an object being destroyed.
    m_socket.disconnect(this);
    m_socket.abort();
}

RealtimeChannel* RealtimeClient::channel(const QString& name) {
    // "orders" and "realtime:orders" lead to the same topic and so to the same channel object.
    const auto topic = name.startsWith(QStringLiteral("realtime:")) ? name : QStringLiteral("realtime:") + name;
    if (auto* existing = m_channels.value(topic)) {
        return existing;
    }
    auto* channel = new RealtimeChannel(this, topic);
    m_channels.insert(topic, channel);
    return channel;
}

QList<RealtimeChannel*> RealtimeClient::channels() const {
    return m_channels.values();
}

QCoro::Task<> RealtimeClient::removeChannel(RealtimeChannel* channel) {
    if (!channel) {
        co_return;
    }
    QPointer<RealtimeChannel> guard(channel);
    // Taken out of the map before the leave is sent, so channel() with the same name makes a fresh
    // object and a reconnect passes this one over. The leave reply still arrives, as replies are
    // found by ref and not by topic.
    m_channels.remove(channel->topic());
    co_await channel->unsubscribe();
    // The client owns its channels, so its destruction during the wait has already deleted this
    // one.
    if (guard) {
        guard->deleteLater();
    }
}

QString RealtimeClient::makeRef() {
    // Counts on across reconnects, so a ref is not used twice in the life of the client.
    return QString::number(++m_ref);
}

void RealtimeClient::setStatus(Status status) {
    if (m_status != status) {
        m_status = status;
        emit statusChanged();
    }
}

void RealtimeClient::connectSocket() {
    // Lets the reconnect timer and a subscribe both call this: whichever comes second finds the
    // attempt under way and does nothing.
    if (m_status == Status::connected || m_status == Status::connecting) {
        return;
    }
    m_closedOnPurpose = false;
    setStatus(Status::connecting);
    QNetworkRequest request(m_url);
    for (const auto& header : m_options.headers) {
        request.setRawHeader(header.first, header.second);
    }
    m_socket.open(request);
}

void RealtimeClient::disconnectSocket() {
    // Must be set before the close, because onDisconnected() reads it to decide whether to arm the
    // reconnect timer.
    m_closedOnPurpose = true;
    m_reconnect.stop();
    m_heartbeat.stop();
    if (m_socket.state() != QAbstractSocket::UnconnectedState) {
        m_socket.close();
    }
    for (auto* channel : std::as_const(m_channels)) {
        // Forgets the wish to be joined, so a later connection brings back only channels that
        // subscribe again.
        channel->m_wantsJoined = false;
        channel->setState(RealtimeChannel::State::closed);
    }
    setStatus(Status::disconnected);
}

void RealtimeClient::setAuth(std::optional<QString> accessToken) {
    // Stored even when offline, for the next join; only channels already joined need the message
    // below.
    m_accessToken = std::move(accessToken);
    if (m_status != Status::connected) {
        return;
    }
    for (auto* channel : std::as_const(m_channels)) {
        if (channel->state() == RealtimeChannel::State::joined) {
            Coding::Json payload = {{"access_token", m_accessToken ? Json::toStd(*m_accessToken) : std::string()}};
            send(channel->topic(), QStringLiteral("access_token"), payload, makeRef(), channel->m_joinRef);
        }
    }
}

// Answers true only with a live connection. A client that gave up (closed) is started again here
// even when connectOnSubscribe is off; a disconnected one is started only when it is on.
QCoro::Task<bool> RealtimeClient::waitUntilConnected() {
    QPointer<RealtimeClient> self(this);
    if (m_status == Status::connected) {
        co_return true;
    }
    if (m_status == Status::closed || m_status == Status::disconnected) {
        if (!m_options.connectOnSubscribe && m_status == Status::disconnected) {
            co_return false;
        }
        // A new request gets the full number of attempts, whatever earlier failures used up.
        m_failedAttempts = 0;
        connectSocket();
    }
    // The client is tested first, as it may be deleted during the wait. The time-out applies to
    // each wait for a status change.
    while (self && m_status == Status::connecting) {
        const auto changed = co_await qCoro(this, &RealtimeClient::statusChanged, m_options.timeout);
        if (!changed) {
            break;
        }
    }
    co_return self && m_status == Status::connected;
}

void RealtimeClient::send(const QString& topic, const QString& event, const Coding::Json& payload, const QString& ref,
                          const QString& joinRef) {
    Coding::Json message = {{"topic", Json::toStd(topic)},
                            {"event", Json::toStd(event)},
                            {"payload", payload},
                            {"ref", Json::toStd(ref)}};
    if (!joinRef.isEmpty()) {
        message["join_ref"] = Json::toStd(joinRef);
    }
    m_socket.sendTextMessage(QString::fromUtf8(Json::toBytes(message)));
}

// Sends one message and waits for the reply with its ref. The parameters are values because the
// coroutine outlives the caller's temporaries.
QCoro::Task<Result<Coding::Json>> RealtimeClient::push(QString topic, QString event, Coding::Json payload, QString joinRef) {
    QPointer<RealtimeClient> self(this);
    // A join uses its join ref as the message ref; other events get their own. A join with "5"
    // sends ref "5", and the later leave may send ref "9" with join_ref "5".
    const auto ref = joinRef.isEmpty() || event != QStringLiteral("phx_join") ? makeRef() : joinRef;
    auto* pending = new PendingReply(this);
    QPointer<PendingReply> guard(pending);
    // Registered before sending, so that a reply or a drop finds the entry.
    m_pending.insert(ref, pending);
    send(topic, event, payload, ref, joinRef);
    if (!pending->result) {
        co_await qCoro(pending, &PendingReply::settled, m_options.timeout);
    }
    if (!self || !guard) {
        co_return tl::unexpected(realtimeError(QStringLiteral("The realtime connection is gone.")));
    }
    // From here on, a reply that comes after the time-out finds no entry and is ignored.
    m_pending.remove(ref);
    auto result = pending->result ? std::move(*pending->result)
                                  : Result<Coding::Json>(tl::unexpected(realtimeError(
                                        QStringLiteral("The realtime server did not answer in time."), QStringLiteral("timeout"))));
    // Deleted later, not at once: this code may be running inside the object's own settled()
    // signal.
    pending->deleteLater();
    co_return result;
}

void RealtimeClient::onConnected() {
    m_failedAttempts = 0;
    m_lastError.clear();
    // A ref left from an older connection would make the first heartbeat tick drop the new one.
    m_pendingHeartbeat.clear();
    // Comes before the rejoin, since join() goes on at once only when the status is connected.
    setStatus(Status::connected);
    m_heartbeat.start();
    rejoinChannels();
}

void RealtimeClient::rejoinChannels() {
    for (auto* channel : std::as_const(m_channels)) {
        // A joining channel has its own join() waiting for this connection. The tasks started here
        // are not awaited; failures show in the channel's state and errorOccurred().
        if (channel->m_wantsJoined && channel->state() != RealtimeChannel::State::joining) {
            channel->join();
        }
    }
}

void RealtimeClient::onDisconnected() {
    m_heartbeat.stop();
    m_pendingHeartbeat.clear();
    // Read before the status changes below, to tell a lost connection from an attempt that never
    // succeeded.
    const bool wasConnected = m_status == Status::connected;
    for (auto pending : std::as_const(m_pending)) {
        if (pending) {
            pending->settle(tl::unexpected(realtimeError(QStringLiteral("The realtime connection was lost."))));
        }
    }
    for (auto* channel : std::as_const(m_channels)) {
        if (channel->state() == RealtimeChannel::State::joined || channel->state() == RealtimeChannel::State::joining) {
            channel->setState(RealtimeChannel::State::errored);
        }
    }
    if (m_closedOnPurpose) {
        setStatus(Status::disconnected);
        return;
    }
    // Losing a live connection is not a failed attempt. With maxRetryAttempts 3, a drop leaves the
    // count at 0 and three failed reconnects raise it to 1, 2 and 3; the third ends in closed.
    if (!wasConnected) {
        ++m_failedAttempts;
    }
    if (m_failedAttempts >= m_options.maxRetryAttempts) {
        m_lastError = QStringLiteral("Could not reconnect to the realtime server after %1 attempts.").arg(m_failedAttempts);
        setStatus(Status::closed);
        return;
    }
    setStatus(Status::disconnected);
    m_reconnect.start();
}

// Each tick checks the previous heartbeat and then sends the next, so a silent connection is
// noticed one interval after the unanswered heartbeat.
void RealtimeClient::sendHeartbeat() {
    if (m_status != Status::connected) {
        return;
    }
    if (!m_pendingHeartbeat.isEmpty()) {
        // The last heartbeat went unanswered: the connection is dead even if
        // the socket has not noticed.
        m_pendingHeartbeat.clear();
        // The abort leads to onDisconnected(), which arms the reconnect as for any other drop.
        m_socket.abort();
        return;
    }
    m_pendingHeartbeat = makeRef();
    send(QStringLiteral("phoenix"), QStringLiteral("heartbeat"), Coding::Json::object(), m_pendingHeartbeat);
}

// Replies are routed by ref and handled first; other events go to the channel of their topic. Text
// that is not a JSON object, and events for unknown topics, are dropped.
void RealtimeClient::onText(const QString& text) {
    const auto parsed = Json::parse(text.toUtf8());
    if (!parsed || !parsed->is_object()) {
        return;
    }
    const auto& message = *parsed;
    const auto topic = Json::text(message, "topic").value_or(QString());
    const auto event = Json::text(message, "event").value_or(QString());
    const auto ref = Json::text(message, "ref").value_or(QString());
    const auto payloadIt = message.find("payload");
    const Coding::Json payload = payloadIt != message.end() ? *payloadIt : Coding::Json::object();

    if (event == QStringLiteral("phx_reply")) {
        if (topic == QStringLiteral("phoenix") && ref == m_pendingHeartbeat) {
            m_pendingHeartbeat.clear();
            return;
        }
        if (auto pending = m_pending.value(ref)) {
            const auto status = Json::text(payload, "status").value_or(QString());
            const auto responseIt = payload.find("response");
            const Coding::Json response = responseIt != payload.end() ? *responseIt : Coding::Json::object();
            if (status == QStringLiteral("ok")) {
                pending->settle(response);
            } else {
                auto reason = Json::text(response, "reason").value_or(QString());
                if (reason.isEmpty()) {
                    reason = QStringLiteral("The realtime server refused the request.");
                }
                // The reply's status becomes the error code, so a refusal with status "error" can
                // be told from the code "timeout" that push() sets.
                pending->settle(tl::unexpected(realtimeError(reason, status)));
            }
        }
        return;
    }
    auto* channel = m_channels.value(topic);
    if (!channel) {
        return;
    }
    if (event == QStringLiteral("postgres_changes")) {
        // Nothing may touch the channel after this call, as a callback can delete it.
        channel->dispatch(payload);
    } else if (event == QStringLiteral("phx_error")) {
        // m_wantsJoined stays set, so the next connection or subscribe() joins the channel again.
        channel->setState(RealtimeChannel::State::errored);
        emit channel->errorOccurred(QStringLiteral("The realtime channel failed."));
    } else if (event == QStringLiteral("phx_close")) {
        channel->setState(RealtimeChannel::State::closed);
    } else if (event == QStringLiteral("system") && Json::text(payload, "status") == QStringLiteral("error")) {
        // Only reports the message; the channel keeps its state.
        emit channel->errorOccurred(Json::text(payload, "message").value_or(QStringLiteral("The realtime channel reported an error.")));
    }
}

} // namespace Backend

#include "Realtime.moc"

#include "moc_Realtime.cpp"
