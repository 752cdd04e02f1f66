// The one WebSocket connection to the broker's streamer: it fetches the
// streamer's address and client ids (SchwabStreamerInfoProvider), opens the
// socket, logs in with the access token (SchwabTokenProvider), decodes every
// frame (SchwabKit's StreamerMessages), keeps the connection state, carries
// the commands of each service one at a time, and reconnects after a loss.
// What a frame's data and a command's answer mean for the key sets and the
// quotes is its owner's (the Hooks).
//
// Rules it keeps:
// - Requests carry increasing ids from "1"; LOGIN after a reconnect takes the
//   next id. After every accepted LOGIN the owner subscribes its key sets
//   again (Hooks::loggedIn).
// - A LOGIN refused, a response that severs the session (3 login denied, 12
//   too many connections, 30 streaming stopped by Schwab), a lost socket or a
//   failed attempt reconnects after 1, 2, 4, 8, 16, 32, 60, 60, 60 and 60 s on
//   the injected clock, then gives up with "Couldn't reconnect to Schwab
//   streaming.". A token or info provider that reports the Schwab sign-in
//   must be renewed stops every retry: "Waiting for Schwab".
// - Every response code is read (SchwabKit's streamerResponseCode). Each
//   service has one command on its way at a time: the next waits for the
//   broker's answer, so the broker never gets two at once (which it may
//   refuse). A queued SUBS replaces a SUBS queued before it, since the later
//   one carries the whole list. A transient failure (9, 11, 20, 22-25) sends
//   the command again after 1 and then 2 s; the third failure, or a refusal
//   (19 symbol limit reached, 21 bad command format), is the owner's
//   (Hooks::refused).
// - While logged in, the state reads "Connected" when the broker holds a
//   subscription or one is on its way, and "Connected · nothing streaming"
//   (notStreaming) when nothing is.
// - The address is opened as "wss" whether the broker names "http", "https"
//   or "ws"; plain "ws" is kept only for a loopback host (the tests), so the
//   token never travels in clear.
// - Frames are handled one at a time in arrival order: heartbeats, then
//   responses, then data. A frame that does not decode is dropped.
// - A connection that goes quiet is lost: the broker's streamer sends a
//   heartbeat about every 10 s even when no quote moves, so an open socket
//   that carries no frame at all (no heartbeat, no item, no answer) for
//   silenceLimit (30 s: three heartbeats missed) is closed as a cut one is,
//   said so in the state, and reconnected. Three periods, not one, so a
//   heartbeat that comes late never cuts a sound connection; no more, since
//   every quote reads live until then.
// - A command the broker does not answer within commandTimeout (10 s; it
//   answers in well under a second) is sent once more; unanswered again, the
//   connection is renewed (said so in the state), and the new session
//   subscribes the whole key sets, so the commands queued behind it lose
//   nothing. Commands never wait longer than that.
// - A LOGIN or command answered with code 12 means another program holds the
//   account's one streaming connection: the state says so and the reconnects
//   wait a minute each, so the app never takes turns with it every second.
// - A command that cannot go because there is no socket leaves the state as
//   it is (it says why there is none); the key sets go out after the next
//   LOGIN.
// - LOGIN frames (they carry the token) are never logged.
//
// Main thread; socket events of an older socket are ignored by generation.
#pragma once

#include "Corvak/Schwab/SchwabStreamerInfoProvider.h"
#include "Corvak/Schwab/SchwabTokenProvider.h"
#include "Corvak/Schwab/StreamerConnectionState.h"

#include "SchwabKit/StreamerMessages.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QWebSocket;

namespace Corvak {

class StreamerConnection final : public QObject {
    Q_OBJECT
public:
    static constexpr int maxReconnectAttempts = 10;
    // Tries of one command that the broker answers with a transient failure.
    static constexpr int maxCommandAttempts = 3;

    using SendResult = tl::expected<void, OpenAPIRuntime::Error>;

    // One SUBS, ADD, UNSUBS or VIEW of a service, queued or on its way.
    struct Command {
        QString service;
        QString command;
        QStringList keys;
        QString fields;
        QString failurePrefix;
        // The id it went out with; empty while it waits to be sent again.
        QString requestId;
        int attempt = 1;
        quint64 serial = 0;
        // Times it went out and its answer did not come in time.
        int unanswered = 0;
    };

    // What the owner does with what the broker says.
    struct Hooks {
        // LOGIN accepted: a new session; the owner subscribes again.
        std::function<void()> loggedIn;
        // The socket went (closed, lost, replaced): nothing streams now.
        std::function<void()> closed;
        std::function<void(const QString& service, const std::vector<SchwabKit::StreamerContentItem>& items)> data;
        std::function<void(const Command& command)> accepted;
        // The broker refused the command, or failed it too often; the
        // symbols that leave the key sets for it.
        std::function<QSet<QString>(const Command& command, const QString& reason)> refused;
        // The broker holds a subscription of the service on this connection.
        std::function<bool(const QString& service)> brokerHolds;
        // The broker left the command unanswered; `text` says so.
        std::function<void(const Command& command, const QString& text)> unanswered;
        // There is something to stream, worth reconnecting for.
        std::function<bool()> wanted;
    };

    struct Options {
        SchwabTokenProvider* tokenProvider = nullptr;
        SchwabStreamerInfoProvider* infoProvider = nullptr;
        const Clock::TimeSource* clock = nullptr;
        // How long opening the socket may take (network time).
        std::chrono::milliseconds openTimeout = std::chrono::seconds(30);
        // How long an open connection may carry no frame before it counts as
        // lost, on the clock (see above).
        Clock::Duration silenceLimit = std::chrono::seconds(30);
        // How long a command waits for its answer, on the clock.
        Clock::Duration commandTimeout = std::chrono::seconds(10);
        // The wait before each reconnect while another program holds the connection.
        Clock::Duration busyBackoff = std::chrono::seconds(60);
    };

    StreamerConnection(Options options, Hooks hooks, QObject* parent = nullptr);
    ~StreamerConnection() override;

    const StreamerConnectionState& state() const { return m_state; }
    std::optional<qint64> lastHeartbeatMillis() const { return m_lastHeartbeatMillis; }
    bool isReconnecting() const { return m_reconnectRunning; }
    bool hasConnectionInfo() const { return m_connectionInfo.has_value(); }
    // Whether a command of any service is on its way and not yet answered.
    bool awaitsAnswer() const {
        for (const auto& [service, channel] : m_channels) {
            if (channel.inFlight && !channel.inFlight->requestId.isEmpty()) {
                return true;
            }
        }
        return false;
    }
    const Clock::TimeSource& clock() const { return *m_clock; }

    // Makes sure a connection is up or being made, then waits for the LOGIN answer.
    QCoro::Task<> ensureConnected();
    // Starts afresh after an outage (the reconnect loop, if any, stops).
    QCoro::Task<> restart();
    // Stops retrying, logs out and closes.
    QCoro::Task<> disconnect();
    // After disconnect(): forgets the connection data and the heartbeat; "Idle".
    void forget();

    // Queues one command of a service; it goes when none of the service is on
    // its way. Nothing is queued before the first connection data.
    void sendKeys(const QString& command, const QString& service, const QStringList& keys, const QString& fields,
                  const QString& failurePrefix);

    // One received frame (the receive loop calls it; public for the frame tests).
    void handleMessage(const QString& text);

    // The address a streamer URL is opened at: "http", "https" and, off the
    // loopback host, "ws" become "wss".
    static QUrl socketAddress(const QUrl& streamerURL);

signals:
    void stateChanged();
    void lastHeartbeatMillisChanged();

private:
    // The commands of one service: at most one on its way.
    struct CommandChannel {
        std::optional<Command> inFlight;
        std::deque<Command> queued;
        std::unique_ptr<Concurrency::TaskOwner> retry;
        // Waits for the answer of the command on its way.
        std::unique_ptr<Concurrency::TaskOwner> timeout;
    };

    QCoro::Task<> startConnection();
    QCoro::Task<SendResult> connect();
    QCoro::Task<SendResult> sendLogin(SchwabStreamerConnectionInfo info);
    QCoro::Task<> waitForConnection();
    void scheduleReconnect();
    SendResult sendLogout();
    void closeConnection();
    QString nextRequestId();
    SendResult sendText(const QString& text);
    SendResult sendRequest(const QString& service, const QString& command,
                           const std::vector<std::pair<std::string, std::string>>& parameters,
                           const QString& requestId = {});
    // Sends the next queued command of `service` when none is on its way.
    void pump(const QString& service);
    // Sends one command; false when it cannot go (the state says why).
    bool transmit(Command& command);
    void retryCommand(const QString& service, quint64 serial, int generation);
    // Sends the command on its way again under a new id (unless a SUBS
    // queued meanwhile replaces it); `counts` as one more try.
    void resend(const QString& service, bool counts);
    void scheduleRetry(const QString& service);
    void refuse(const Command& command, const QString& reason);
    void sever(std::int64_t code, const QString& msg);
    // "Connected" or "Connected · nothing streaming" while logged in.
    void updateStreamingState();
    void handleResponse(const SchwabKit::StreamerResponse& response);
    void handleSocketLoss(int generation, const QString& description);
    // Closes the connection as lost, says why in the state and reconnects.
    void dropConnection(const QString& reason);
    // Any frame on the current socket: it is alive.
    void heard();
    void watchSilence();
    void watchAnswer(const QString& service);
    void commandUnanswered(const QString& service, quint64 serial, int generation);
    // Another program holds the one connection the broker allows.
    void connectionTaken();
    void setState(StreamerConnectionState state);

    SchwabTokenProvider* m_tokenProvider;
    SchwabStreamerInfoProvider* m_infoProvider;
    const Clock::TimeSource* m_clock;
    std::chrono::milliseconds m_openTimeout;
    Clock::Duration m_silenceLimit;
    Clock::Duration m_commandTimeout;
    Clock::Duration m_busyBackoff;
    Hooks m_hooks;

    StreamerConnectionState m_state;
    std::optional<qint64> m_lastHeartbeatMillis;
    QPointer<QWebSocket> m_socket;
    int m_socketGeneration = 0;
    std::optional<SchwabStreamerConnectionInfo> m_connectionInfo;
    int m_requestCounter = 0;
    bool m_reconnectRunning = false;
    // The shortest wait before a reconnect (a minute while another program
    // holds the connection).
    Clock::Duration m_reconnectFloor{0};
    // When the current socket last carried a frame.
    Clock::Instant m_lastFrameAt{};
    // Per service, on the current connection.
    std::map<QString, CommandChannel> m_channels;
    quint64 m_commandSerial = 0;

    Concurrency::TaskOwner m_silenceWatch;
    // Last member: cancelled first on destruction.
    Concurrency::TaskOwner m_reconnectTask;
};

} // namespace Corvak
