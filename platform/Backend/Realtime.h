// Realtime channels of the back end over one WebSocket (RFC 6455), speaking the
// Phoenix channel protocol of the realtime server: JSON messages of topic,
// event, payload and ref; "phx_join" to join a channel with its postgres-changes
// subscriptions, "phx_reply" answers, "heartbeat" on the "phoenix" topic,
// "postgres_changes" for database changes, "access_token" to renew the bearer.
//
// Rules it keeps:
// - The socket opens on the first subscribe (connect on subscribe) and carries
//   every channel.
// - A heartbeat goes out every heartbeat interval; when the previous one is
//   still unanswered the connection counts as dead and is dropped.
// - After a drop it reconnects after the reconnect delay, at most
//   maxRetryAttempts times in a row, and rejoins every channel that was
//   subscribed. When the attempts are spent the status is `closed` with an error.
// - A join or leave that gets no reply within the time-out fails with a
//   realtime error; the channel is then errored.
// - Changes are delivered to the subscriptions whose server ids the change
//   names, in arrival order, on the main thread.
#pragma once

#include "platform/Backend/BackendError.h"
#include "platform/Backend/ClientOptions.h"
#include "platform/Coding/Json.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Backend {

struct PostgresChangeFilter {
    // "*", "INSERT", "UPDATE" or "DELETE".
    QString event = QStringLiteral("*");
    QString schema = QStringLiteral("public");
    QString table;
    // A PostgREST-style filter such as "program_id=eq.42"; empty for all rows.
    QString filter;
};

struct PostgresChange {
    // "INSERT", "UPDATE" or "DELETE".
    QString eventType;
    QString schema;
    QString table;
    std::optional<Clock::Instant> commitTimestamp;
    Coding::Json record;
    Coding::Json oldRecord;
};

class RealtimeClient;

class RealtimeChannel : public QObject {
    Q_OBJECT
public:
    enum class State { closed, joining, joined, errored, leaving };

    const QString& topic() const { return m_topic; }
    State state() const { return m_state; }

    // Registers a subscription; call before subscribe().
    void onPostgresChanges(PostgresChangeFilter filter, std::function<void(const PostgresChange&)> callback);

    // Joins the channel (opening the socket when needed) and waits for the reply.
    QCoro::Task<Result<void>> subscribe();
    // Leaves the channel; it stays registered and can subscribe again.
    QCoro::Task<Result<void>> unsubscribe();

signals:
    void stateChanged();
    // A change arrived for one of the subscriptions (after its callback ran).
    void changeReceived();
    void errorOccurred(const QString& message);

private:
    friend class RealtimeClient;
    struct Binding {
        PostgresChangeFilter filter;
        std::function<void(const PostgresChange&)> callback;
        std::optional<qint64> serverId;
    };

    RealtimeChannel(RealtimeClient* client, QString topic);
    Coding::Json joinPayload() const;
    void setState(State state);
    QCoro::Task<Result<void>> join();
    void applyJoinReply(const Coding::Json& response);
    void dispatch(const Coding::Json& payload);

    QPointer<RealtimeClient> m_client;
    QString m_topic;
    State m_state = State::closed;
    bool m_wantsJoined = false;
    QString m_joinRef;
    std::vector<Binding> m_bindings;
};

class RealtimeClient : public QObject {
    Q_OBJECT
public:
    enum class Status { disconnected, connecting, connected, closed };

    RealtimeClient(QUrl url, QString apiKey, RealtimeOptions options, QObject* parent = nullptr);
    ~RealtimeClient() override;

    // The channel of this name ("realtime:" is put in front for the topic),
    // made on first use and owned by the client.
    RealtimeChannel* channel(const QString& name);
    // Leaves and deletes the channel.
    QCoro::Task<> removeChannel(RealtimeChannel* channel);
    QList<RealtimeChannel*> channels() const;

    void connectSocket();
    // Closes the socket on purpose: no reconnect until the next subscribe.
    void disconnectSocket();
    // The bearer sent with joins and to joined channels; none for the anonymous key.
    void setAuth(std::optional<QString> accessToken);

    Status status() const { return m_status; }
    QString lastError() const { return m_lastError; }

signals:
    void statusChanged();

private:
    friend class RealtimeChannel;
    class PendingReply;

    QString makeRef();
    QCoro::Task<Result<Coding::Json>> push(QString topic, QString event, Coding::Json payload, QString joinRef = {});
    void send(const QString& topic, const QString& event, const Coding::Json& payload, const QString& ref,
              const QString& joinRef = {});
    QCoro::Task<bool> waitUntilConnected();
    void setStatus(Status status);
    void onConnected();
    void onDisconnected();
    void onText(const QString& text);
    void sendHeartbeat();
    void rejoinChannels();

    QUrl m_url;
    RealtimeOptions m_options;
    QWebSocket m_socket;
    QTimer m_heartbeat;
    QTimer m_reconnect;
    Status m_status = Status::disconnected;
    bool m_closedOnPurpose = false;
    int m_failedAttempts = 0;
    qint64 m_ref = 0;
    QString m_pendingHeartbeat;
    std::optional<QString> m_accessToken;
    QString m_lastError;
    QHash<QString, QPointer<PendingReply>> m_pending;
    QHash<QString, RealtimeChannel*> m_channels;
};

} // namespace Backend
