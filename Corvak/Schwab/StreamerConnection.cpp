#include "Corvak/Schwab/StreamerConnection.h"

#include "Corvak/Schwab/SchwabPreferencesError.h"
#include "Corvak/Schwab/StreamerConnectionParts.h"

#include "SchwabKit/StreamerRequests.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/Concurrency/detail/Waiter.h"

#include <QHostAddress>
#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>

namespace Corvak {

using namespace StreamerDetail;
using Kind = StreamerConnectionState::Kind;

namespace {

bool isLoopback(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The address the socket opens: "http", "https" and (off loopback) "ws" all
// become "wss", so the LOGIN frame with the token never travels in clear.
QUrl secureAddress(const QUrl& given) {
    QUrl address = given;
    const auto scheme = address.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        (scheme == QLatin1String("ws") && !isLoopback(address.host()))) {
        address.setScheme(QStringLiteral("wss"));
    }
    return address.isValid() ? address : given;
}

SchwabKit::StreamerClientIds clientIds(const SchwabStreamerConnectionInfo& info) {
    return {info.schwabClientCustomerId.toStdString(), info.schwabClientCorrelId.toStdString()};
}

// Waits until the socket is open; false when it fails, closes or times out first.
QCoro::Task<bool> awaitOpen(QWebSocket* socket, std::chrono::milliseconds timeout) {
    auto waiter = Concurrency::detail::Waiter<bool>::create();
    // Settled later from the event loop, never inside the socket's own signal.
    const auto settle = [waiter](bool opened) {
        QTimer::singleShot(0, [waiter, opened] {
            if (!waiter->isSettled()) {
                waiter->settle(opened);
            }
        });
    };
    QObject::connect(socket, &QWebSocket::connected, socket, [settle] { settle(true); });
    QObject::connect(socket, &QWebSocket::disconnected, socket, [settle] { settle(false); });
    QObject::connect(socket, &QObject::destroyed, [settle] { settle(false); });
    QTimer::singleShot(timeout, socket, [settle] { settle(false); });
    const bool opened = co_await Concurrency::detail::wait(waiter);
    co_return opened;
}

// Lets the socket hand over what it has received already: a frame on its
// way when the silence runs out is not silence. Real time, since the bytes
// are in the socket, not on the clock.
QCoro::Task<> readPending() {
    auto waiter = Concurrency::detail::Waiter<bool>::create();
    QTimer::singleShot(std::chrono::milliseconds(250), [waiter] {
        if (!waiter->isSettled()) {
            waiter->settle(true);
        }
    });
    const bool read = co_await Concurrency::detail::wait(waiter);
    static_cast<void>(read);
}

bool isPending(const StreamerConnectionState& state) {
    return state.kind == Kind::connecting || state.kind == Kind::loggingIn;
}

// Waits until the connection's state leaves connecting and logging in, ten
// seconds at most on `clock`; false when the time ran out or the connection went.
QCoro::Task<bool> awaitAnswer(StreamerConnection* connection, const Clock::TimeSource* clock) {
    QPointer self(connection);
    auto waiter = Concurrency::detail::Waiter<bool>::create();
    // Woken from the event loop, after the handler that changed the state has
    // finished (a LOGIN reply resubscribes before anyone else sends).
    const auto settle = [waiter](bool changed) {
        QTimer::singleShot(0, [waiter, changed] {
            if (!waiter->isSettled()) {
                waiter->settle(changed);
            }
        });
    };
    auto watch = QObject::connect(connection, &StreamerConnection::stateChanged, connection, [connection, settle] {
        if (!isPending(connection->state())) {
            settle(true);
        }
    });
    // The deadline's sleep is on the service's clock, which may go soon after
    // the service: a service that goes ends the sleep at once, while the clock
    // is still there, and the wait afterwards.
    const auto deadline = std::make_shared<Concurrency::CancellationSource>();
    auto gone = QObject::connect(connection, &QObject::destroyed, [settle, deadline] {
        deadline->cancel();
        settle(false);
    });
    // At most 100 polls of 0.1 s: ten seconds on the clock.
    auto timer = [](std::shared_ptr<Concurrency::detail::Waiter<bool>> w, const Clock::TimeSource* on,
                    Concurrency::CancellationToken token) -> QCoro::Task<> {
        const bool elapsed = co_await Concurrency::sleep(*on, std::chrono::seconds(10), token);
        if (elapsed && !w->isSettled()) {
            w->settle(false);
        }
    };
    auto timing = timer(waiter, clock, deadline->token());
    const bool changed = co_await Concurrency::detail::wait(waiter);
    deadline->cancel();
    QObject::disconnect(gone);
    if (self) {
        QObject::disconnect(watch);
    }
    co_return changed && self;
}

} // namespace

StreamerConnection::StreamerConnection(Options options, Hooks hooks, QObject* parent)
    : QObject(parent),
      m_tokenProvider(options.tokenProvider),
      m_infoProvider(options.infoProvider),
      m_clock(options.clock ? options.clock : &Clock::SystemClock::shared()),
      m_openTimeout(options.openTimeout),
      m_silenceLimit(options.silenceLimit),
      m_commandTimeout(options.commandTimeout),
      m_busyBackoff(options.busyBackoff),
      m_hooks(std::move(hooks)),
      m_state(StreamerConnectionState::of(Kind::idle)) {}

StreamerConnection::~StreamerConnection() {
    m_reconnectTask.cancel();
    // The owner may be partly gone already: it hears nothing more.
    m_hooks = {};
    closeConnection();
}

QUrl StreamerConnection::socketAddress(const QUrl& streamerURL) {
    return secureAddress(streamerURL);
}

void StreamerConnection::setState(StreamerConnectionState state) {
    if (state == m_state) {
        return;
    }
    m_state = std::move(state);
    emit stateChanged();
}

QString StreamerConnection::nextRequestId() {
    ++m_requestCounter;
    return QString::number(m_requestCounter);
}

// Frames are never logged: a LOGIN frame carries the access token.
StreamerConnection::SendResult StreamerConnection::sendText(const QString& text) {
    if (!m_socket) {
        log(QStringLiteral("No WebSocket task when trying to send"), DebugLogEntry::LogLevel::error);
        return tl::unexpected(streamerError(QStringLiteral("No WS task")));
    }
    const auto bytes = text.toUtf8();
    const auto sent = m_socket->sendTextMessage(text);
    if (sent < bytes.size() || m_socket->state() != QAbstractSocket::ConnectedState) {
        const auto description = m_socket->errorString().isEmpty() ? QStringLiteral("The socket is not open.")
                                                                   : m_socket->errorString();
        log(QStringLiteral("Send error: ") + description, DebugLogEntry::LogLevel::error);
        return tl::unexpected(streamerError(description));
    }
    return {};
}

StreamerConnection::SendResult
StreamerConnection::sendRequest(const QString& service, const QString& command,
                                    const std::vector<std::pair<std::string, std::string>>& parameters,
                                    const QString& requestId) {
    if (!m_connectionInfo) {
        return {};
    }
    const auto id = requestId.isEmpty() ? nextRequestId() : requestId;
    const auto text = SchwabKit::buildStreamerRequest(id.toStdString(), service.toStdString(), command.toStdString(),
                                                      clientIds(*m_connectionInfo), parameters);
    return sendText(QString::fromStdString(text));
}

void StreamerConnection::closeConnection() {
    ++m_socketGeneration;
    m_silenceWatch.cancel();
    // Commands on their way and their retries die with the socket; after the
    // next LOGIN the key sets are subscribed again.
    m_channels.clear();
    // Held ticks stay readable, but nothing is fresh until the broker sends
    // each key again on the next connection.
    if (m_hooks.closed) {
        m_hooks.closed();
    }
    if (m_socket) {
        QWebSocket* socket = m_socket;
        m_socket = nullptr;
        QObject::disconnect(socket, nullptr, this, nullptr);
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        socket->deleteLater();
    }
}

void StreamerConnection::handleSocketLoss(int generation, const QString& description) {
    if (generation != m_socketGeneration) {
        return;
    }
    log(QStringLiteral("Receive error: ") + description, DebugLogEntry::LogLevel::error);
    closeConnection();
    setState(StreamerConnectionState::of(Kind::disconnected));
    scheduleReconnect();
}

void StreamerConnection::dropConnection(const QString& reason) {
    log(QStringLiteral("Connection lost: ") + reason, DebugLogEntry::LogLevel::error);
    closeConnection();
    setState(StreamerConnectionState::lost(reason));
    scheduleReconnect();
}

void StreamerConnection::heard() {
    const auto now = m_clock->now();
    if (now > m_lastFrameAt) {
        m_lastFrameAt = now;
    }
}

void StreamerConnection::watchSilence() {
    if (m_silenceLimit <= Clock::Duration::zero()) {
        return;
    }
    m_silenceWatch.start([self = QPointer(this), clock = m_clock, limit = m_silenceLimit,
                          generation = m_socketGeneration](Concurrency::CancellationToken token) -> QCoro::Task<> {
        Clock::Duration wait = limit;
        for (;;) {
            const bool slept = co_await Concurrency::sleep(*clock, wait, token);
            static_cast<void>(slept);
            if (token.isCancelled() || !self || generation != self->m_socketGeneration) {
                co_return;
            }
            auto quiet = clock->now() - self->m_lastFrameAt;
            if (quiet >= limit) {
                co_await readPending();
                if (token.isCancelled() || !self || generation != self->m_socketGeneration) {
                    co_return;
                }
                quiet = clock->now() - self->m_lastFrameAt;
            }
            if (quiet >= limit) {
                const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(quiet).count();
                self->dropConnection(QStringLiteral("Schwab sent nothing for %1 s; reconnecting.").arg(seconds));
                co_return;
            }
            wait = limit - quiet;
        }
    });
}

QCoro::Task<StreamerConnection::SendResult> StreamerConnection::connect() {
    closeConnection();
    setState(StreamerConnectionState::of(Kind::connecting));
    QPointer self(this);
    auto* infoProvider = m_infoProvider;
    if (infoProvider == nullptr) {
        co_return tl::unexpected(toError(SchwabPreferencesError::unauthorized()));
    }
    auto asking = infoProvider->streamerConnectionInfo();
    auto info = co_await asking;
    if (!self) {
        co_return tl::unexpected(streamerError(QStringLiteral("The streaming service is gone.")));
    }
    if (!info) {
        co_return tl::unexpected(info.error());
    }
    m_connectionInfo = *info;
    log(QStringLiteral("Connecting to: ") +
        info->websocketURL.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString());

    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket = socket;
    const int generation = m_socketGeneration;
    QNetworkRequest request(socketAddress(info->websocketURL));
    request.setTransferTimeout(static_cast<int>(m_openTimeout.count()));
    socket->open(request);
    setState(StreamerConnectionState::of(Kind::loggingIn));
    auto opening = awaitOpen(socket, m_openTimeout);
    const bool opened = co_await opening;
    if (!self) {
        co_return tl::unexpected(streamerError(QStringLiteral("The streaming service is gone.")));
    }
    if (generation != m_socketGeneration) {
        co_return tl::unexpected(streamerError(QStringLiteral("The connection was replaced.")));
    }
    if (!opened) {
        const auto reason = socket->errorString().isEmpty() ? QStringLiteral("The streamer did not answer.")
                                                            : socket->errorString();
        co_return tl::unexpected(streamerError(QStringLiteral("Couldn't open the streamer connection: ") + reason));
    }
    log(QStringLiteral("Starting receive loop"));
    QObject::connect(socket, &QWebSocket::textMessageReceived, this, [this, generation](const QString& text) {
        if (generation == m_socketGeneration) {
            heard();
            handleMessage(text);
        }
    });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, this, [this, generation](const QByteArray& data) {
        if (generation != m_socketGeneration) {
            return;
        }
        heard();
        const auto text = QString::fromUtf8(data);
        if (text.toUtf8() == data) {
            handleMessage(text);
        }
    });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this, generation, socket] {
        handleSocketLoss(generation, socket->errorString().isEmpty() ? QStringLiteral("The streamer closed the connection.")
                                                                     : socket->errorString());
    });
    // From here on the socket must carry frames, the LOGIN answer first.
    m_lastFrameAt = m_clock->now();
    watchSilence();
    auto login = sendLogin(*info);
    auto sent = co_await login;
    co_return sent;
}

QCoro::Task<StreamerConnection::SendResult> StreamerConnection::sendLogin(SchwabStreamerConnectionInfo info) {
    QPointer self(this);
    auto* provider = m_tokenProvider;
    if (provider == nullptr) {
        co_return tl::unexpected(toError(SchwabAuthFailure::from(SchwabKit::SchwabAuthError::notConnected())));
    }
    auto asking = provider->accessToken();
    auto token = co_await asking;
    if (!self) {
        co_return tl::unexpected(streamerError(QStringLiteral("The streaming service is gone.")));
    }
    if (!token) {
        co_return tl::unexpected(token.error());
    }
    const auto id = nextRequestId();
    log(QStringLiteral("Sending LOGIN request (ID: %1)").arg(id));
    std::vector<std::pair<std::string, std::string>> parameters;
    parameters.emplace_back("Authorization", *token);
    parameters.emplace_back("SchwabClientChannel", info.schwabClientChannel.toStdString());
    parameters.emplace_back("SchwabClientFunctionId", info.schwabClientFunctionId.toStdString());
    const auto text = SchwabKit::buildStreamerRequest(id.toStdString(), "ADMIN", "LOGIN", clientIds(info), parameters);
    const auto sent = sendText(QString::fromStdString(text));
    if (!sent) {
        co_return tl::unexpected(sent.error());
    }
    log(QStringLiteral("LOGIN sent successfully"), DebugLogEntry::LogLevel::success);
    co_return SendResult();
}

QCoro::Task<> StreamerConnection::waitForConnection() {
    if (m_state.isLoggedIn()) {
        log(QStringLiteral("Connection confirmed, ready to subscribe"), DebugLogEntry::LogLevel::success);
        co_return;
    }
    if (!isPending(m_state)) {
        co_return;
    }
    QPointer self(this);
    auto waiting = awaitAnswer(this, m_clock);
    const bool changed = co_await waiting;
    if (!self) {
        co_return;
    }
    if (m_state.isLoggedIn()) {
        log(QStringLiteral("Connection confirmed, ready to subscribe"), DebugLogEntry::LogLevel::success);
    } else if (!changed && isPending(m_state)) {
        log(QStringLiteral("Timeout waiting for connection"), DebugLogEntry::LogLevel::warning);
    }
}

QCoro::Task<> StreamerConnection::startConnection() {
    QPointer self(this);
    auto connecting = connect();
    auto result = co_await connecting;
    if (!self || result) {
        co_return;
    }
    const auto description = describe(result.error());
    if (isSchwabReconnectRequired(result.error())) {
        log(QStringLiteral("Streaming paused until Schwab is reconnected: ") + description,
            DebugLogEntry::LogLevel::warning);
        closeConnection();
        setState(StreamerConnectionState::of(Kind::waitingForSchwab));
        co_return;
    }
    log(QStringLiteral("Connection error: ") + description, DebugLogEntry::LogLevel::error);
    closeConnection();
    setState(StreamerConnectionState::error(QStringLiteral("Connect/login failed: ") + description));
    scheduleReconnect();
}

QCoro::Task<> StreamerConnection::ensureConnected() {
    QPointer self(this);
    if (m_state.kind == Kind::connecting || m_state.kind == Kind::loggingIn) {
        co_await waitForConnection();
        co_return;
    }
    if (m_state.isLoggedIn() || m_reconnectRunning) {
        co_return;
    }
    co_await startConnection();
    if (self) {
        co_await waitForConnection();
    }
}

void StreamerConnection::scheduleReconnect() {
    if (m_reconnectRunning) {
        return;
    }
    m_reconnectRunning = true;
    m_reconnectTask.start([self = QPointer(this), clock = m_clock](Concurrency::CancellationToken token)
                              -> QCoro::Task<> {
        Clock::Duration delay = std::chrono::seconds(1);
        for (int attempt = 1;; ++attempt) {
            // While another program holds the connection, a minute at least.
            delay = std::max(delay, self->m_reconnectFloor);
            const bool slept = co_await Concurrency::sleep(*clock, delay, token);
            static_cast<void>(slept);
            if (token.isCancelled() || !self) {
                co_return;
            }
            log(QStringLiteral("Reconnect attempt %1").arg(attempt));
            auto connecting = self->connect();
            auto result = co_await connecting;
            if (token.isCancelled() || !self) {
                co_return;
            }
            if (result) {
                co_await self->waitForConnection();
                if (token.isCancelled() || !self) {
                    co_return;
                }
                if (self->m_state.isLoggedIn()) {
                    self->m_reconnectRunning = false;
                    co_return;
                }
            } else if (isSchwabReconnectRequired(result.error())) {
                self->closeConnection();
                self->setState(StreamerConnectionState::of(Kind::waitingForSchwab));
                self->m_reconnectRunning = false;
                co_return;
            } else {
                self->closeConnection();
                self->setState(StreamerConnectionState::error(QStringLiteral("Reconnecting: ") + describe(result.error())));
            }
            if (attempt >= maxReconnectAttempts) {
                self->setState(StreamerConnectionState::error(QStringLiteral("Couldn't reconnect to Schwab streaming.")));
                self->m_reconnectRunning = false;
                co_return;
            }
            delay = std::min<Clock::Duration>(2 * delay, std::chrono::seconds(60));
        }
    });
}

StreamerConnection::SendResult StreamerConnection::sendLogout() {
    if (!m_connectionInfo) {
        return {};
    }
    return sendRequest(QStringLiteral("ADMIN"), QStringLiteral("LOGOUT"), {});
}

QCoro::Task<> StreamerConnection::disconnect() {
    m_reconnectTask.cancel();
    m_reconnectRunning = false;
    if (m_socket) {
        const auto ignored = sendLogout();
        static_cast<void>(ignored);
    }
    closeConnection();
    setState(StreamerConnectionState::of(Kind::disconnected));
    co_return;
}

void StreamerConnection::forget() {
    if (m_lastHeartbeatMillis) {
        m_lastHeartbeatMillis.reset();
        emit lastHeartbeatMillisChanged();
    }
    m_connectionInfo.reset();
    m_reconnectFloor = Clock::Duration::zero();
    setState(StreamerConnectionState::of(Kind::idle));
}

QCoro::Task<> StreamerConnection::restart() {
    m_reconnectTask.cancel();
    m_reconnectRunning = false;
    co_await startConnection();
}

void StreamerConnection::handleMessage(const QString& text) {
    const auto bytes = text.toUtf8();
    const auto envelope =
        SchwabKit::StreamerEnvelope::decode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!envelope) {
        return;
    }
    if (envelope->notify) {
        for (const auto& notify : *envelope->notify) {
            if (!notify.heartbeat || notify.heartbeat->empty()) {
                continue;
            }
            const auto value = SchwabKit::parseHeartbeat(*notify.heartbeat);
            if (!value) {
                continue;
            }
            if (m_lastHeartbeatMillis != *value) {
                m_lastHeartbeatMillis = *value;
                emit lastHeartbeatMillisChanged();
            }
        }
    }
    if (envelope->response) {
        for (const auto& response : *envelope->response) {
            handleResponse(response);
        }
    }
    if (envelope->data) {
        for (const auto& block : *envelope->data) {
            if (m_hooks.data) {
                m_hooks.data(QString::fromStdString(block.service), block.content);
            }
        }
    }
}

} // namespace Corvak

#include "moc_StreamerConnection.cpp"
