#include "Corvak/Schwab/SchwabStreamingService.h"

#include "Corvak/Schwab/SchwabPreferencesError.h"
#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Schwab/SchwabAuthFailure.h"

#include "SchwabKit/LevelOneFields.h"
#include "SchwabKit/SchwabOptionSymbolFormatter.h"
#include "SchwabKit/StreamerRequests.h"
#include "SchwabKit/StreamerResponseCodes.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/Concurrency/detail/Waiter.h"
#include "signals/time/MarketCalendar.h"

#include <QHostAddress>
#include <QLocale>
#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <cmath>

namespace Corvak {

using OpenAPIRuntime::Error;
using Kind = StreamerConnectionState::Kind;
namespace LevelOne = SchwabKit::LevelOne;

namespace {

void log(const QString& message, DebugLogEntry::LogLevel level = DebugLogEntry::LogLevel::info) {
    DebugLogManager::shared().log(message, level, QStringLiteral("Streamer"));
}

struct StreamerFailure {
    QString text;
};

Error streamerError(const QString& text) {
    return Error(StreamerFailure{text}, "StreamerError", text.toStdString());
}

QString describe(const Error& error) {
    if (const auto* failure = error.as<SchwabAuthFailure>()) {
        return failure->description();
    }
    return QString::fromStdString(error.text());
}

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

QStringList sorted(const QSet<QString>& keys) {
    QStringList list(keys.begin(), keys.end());
    list.sort();
    return list;
}

std::vector<std::string> toStd(const QStringList& list) {
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(list.size()));
    for (const auto& item : list) {
        values.push_back(item.toStdString());
    }
    return values;
}

bool isLevelOne(const QString& service) {
    return service == QLatin1String(LevelOne::equityService) || service == QLatin1String(LevelOne::optionService);
}

// A retry's wait: 1 s after the first failure, 2 s after the second.
Clock::Duration retryDelay(int attempt) {
    return std::chrono::seconds(1 << std::clamp(attempt - 1, 0, 4));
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

} // namespace

SchwabStreamingService::SchwabStreamingService(Options options, QObject* parent)
    : QObject(parent),
      m_tokenProvider(options.tokenProvider),
      m_infoProvider(options.infoProvider),
      m_clock(options.clock ? options.clock : &Clock::SystemClock::shared()),
      m_openTimeout(options.openTimeout),
      m_state(StreamerConnectionState::of(Kind::idle)),
      m_currentEquityFields(QString::fromLatin1(LevelOne::equityFields)),
      m_currentOptionFields(QString::fromLatin1(LevelOne::optionFields)) {}

SchwabStreamingService::~SchwabStreamingService() {
    m_reconnectTask.cancel();
    closeConnection();
}

QUrl SchwabStreamingService::socketAddress(const QUrl& streamerURL) {
    return secureAddress(streamerURL);
}

void SchwabStreamingService::setState(StreamerConnectionState state) {
    if (state == m_state) {
        return;
    }
    m_state = std::move(state);
    emit stateChanged();
}

void SchwabStreamingService::setUnderlyingLast(std::optional<double> value) {
    if (value == m_underlyingLast) {
        return;
    }
    m_underlyingLast = value;
    emit underlyingLastChanged();
}

void SchwabStreamingService::setSubscriptionCount(int count) {
    if (count == m_subscriptionCount) {
        return;
    }
    m_subscriptionCount = count;
    emit subscriptionCountChanged();
}

void SchwabStreamingService::setLastRecommendation(
    std::optional<OptionsExpressionKit::OptionRecommendation> recommendation) {
    if (recommendation == m_lastRecommendation) {
        return;
    }
    m_lastRecommendation = std::move(recommendation);
    emit lastRecommendationChanged();
}

QString SchwabStreamingService::lastHeartbeatText() const {
    return m_lastHeartbeatMillis ? QString::number(*m_lastHeartbeatMillis) : QStringLiteral("—");
}

QString SchwabStreamingService::underlyingLastText() const {
    return m_underlyingLast ? QString::asprintf("%.2f", *m_underlyingLast) : QStringLiteral("—");
}

QString SchwabStreamingService::nextRequestId() {
    ++m_requestCounter;
    return QString::number(m_requestCounter);
}

// Frames are never logged: a LOGIN frame carries the access token.
SchwabStreamingService::SendResult SchwabStreamingService::sendText(const QString& text) {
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

SchwabStreamingService::SendResult
SchwabStreamingService::sendRequest(const QString& service, const QString& command,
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

void SchwabStreamingService::sendKeys(const QString& command, const QString& service, const QStringList& keys,
                                      const QString& fields, const QString& failurePrefix) {
    if (!m_connectionInfo) {
        return;
    }
    auto& channel = m_channels[service];
    // The broker's SUBS replaces the service's list: a SUBS still waiting in
    // the queue says less than this one and goes.
    if (command == QLatin1String("SUBS")) {
        std::erase_if(channel.queued, [](const Command& queued) { return queued.command == QLatin1String("SUBS"); });
        // The same list on its way already (the resubscription at LOGIN, just
        // before a caller's own SUBS) would tell the broker nothing new.
        const auto& sent = channel.inFlight;
        if (channel.queued.empty() && sent && sent->command == command && sent->fields == fields &&
            QSet<QString>(sent->keys.begin(), sent->keys.end()) == QSet<QString>(keys.begin(), keys.end())) {
            return;
        }
    }
    channel.queued.push_back({service, command, keys, fields, failurePrefix, {}, 1, ++m_commandSerial});
    pump(service);
}

void SchwabStreamingService::pump(const QString& service) {
    auto found = m_channels.find(service);
    if (found != m_channels.end()) {
        auto& channel = found->second;
        while (!channel.inFlight && !channel.queued.empty()) {
            auto command = std::move(channel.queued.front());
            channel.queued.pop_front();
            if (transmit(command)) {
                channel.inFlight = std::move(command);
            } else if (!m_socket) {
                // Nothing goes without a socket; the next LOGIN subscribes the
                // key sets again.
                channel.queued.clear();
            }
        }
    }
    updateStreamingState();
}

bool SchwabStreamingService::transmit(Command& command) {
    std::vector<std::pair<std::string, std::string>> parameters;
    if (command.command != QLatin1String("VIEW")) {
        auto joined = SchwabKit::joinKeys(toStd(command.keys));
        if (!joined) {
            setState(StreamerConnectionState::error(command.failurePrefix + QString::fromStdString(joined.error())));
            return false;
        }
        parameters.emplace_back("keys", *joined);
    }
    if (command.command == QLatin1String("SUBS") || command.command == QLatin1String("VIEW")) {
        parameters.emplace_back("fields", command.fields.toStdString());
    }
    command.requestId = nextRequestId();
    const auto sent = sendRequest(command.service, command.command, parameters, command.requestId);
    if (!sent) {
        setState(StreamerConnectionState::error(command.failurePrefix + describe(sent.error())));
        return false;
    }
    return true;
}

void SchwabStreamingService::scheduleRetry(const QString& service) {
    auto& channel = m_channels[service];
    auto& command = *channel.inFlight;
    command.requestId.clear();
    const auto delay = retryDelay(command.attempt);
    if (!channel.retry) {
        channel.retry = std::make_unique<Concurrency::TaskOwner>();
    }
    channel.retry->start([self = QPointer(this), clock = m_clock, service, delay, serial = command.serial,
                          generation = m_socketGeneration](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const bool slept = co_await Concurrency::sleep(*clock, delay, token);
        static_cast<void>(slept);
        if (token.isCancelled() || !self) {
            co_return;
        }
        self->retryCommand(service, serial, generation);
    });
}

void SchwabStreamingService::retryCommand(const QString& service, quint64 serial, int generation) {
    const auto found = m_channels.find(service);
    if (generation != m_socketGeneration || found == m_channels.end() || !found->second.inFlight ||
        found->second.inFlight->serial != serial) {
        return;
    }
    auto& channel = found->second;
    auto command = *channel.inFlight;
    channel.inFlight.reset();
    // A SUBS queued meanwhile carries the whole list, this one's included.
    const bool replaced = command.command == QLatin1String("SUBS") &&
                          std::any_of(channel.queued.begin(), channel.queued.end(),
                                      [](const Command& queued) { return queued.command == QLatin1String("SUBS"); });
    if (!replaced) {
        ++command.attempt;
        if (transmit(command)) {
            channel.inFlight = std::move(command);
        } else if (!m_socket) {
            channel.queued.clear();
        }
    }
    pump(service);
}

void SchwabStreamingService::updateStreamingState() {
    if (!m_state.isLoggedIn()) {
        return;
    }
    bool holds = false;
    for (const auto* service : {LevelOne::equityService, LevelOne::optionService}) {
        const auto name = QString::fromLatin1(service);
        const auto channel = m_channels.find(name);
        const bool pending = channel != m_channels.end() &&
                             (channel->second.inFlight.has_value() || !channel->second.queued.empty());
        holds = holds || pending || !m_confirmed.value(name).isEmpty();
    }
    setState(StreamerConnectionState::of(holds ? Kind::connected : Kind::notStreaming));
}

void SchwabStreamingService::closeConnection() {
    ++m_socketGeneration;
    // Held ticks stay readable, but nothing is fresh until the broker sends
    // each key again on the next connection.
    m_streamingOptions.clear();
    m_streamingEquities.clear();
    // Commands on their way and their retries die with the socket; after the
    // next LOGIN the key sets are subscribed again.
    m_channels.clear();
    m_confirmed.clear();
    if (m_socket) {
        QWebSocket* socket = m_socket;
        m_socket = nullptr;
        QObject::disconnect(socket, nullptr, this, nullptr);
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        socket->deleteLater();
    }
}

void SchwabStreamingService::handleSocketLoss(int generation, const QString& description) {
    if (generation != m_socketGeneration) {
        return;
    }
    log(QStringLiteral("Receive error: ") + description, DebugLogEntry::LogLevel::error);
    closeConnection();
    setState(StreamerConnectionState::of(Kind::disconnected));
    scheduleReconnect();
}

QCoro::Task<SchwabStreamingService::SendResult> SchwabStreamingService::connect() {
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
            handleMessage(text);
        }
    });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, this, [this, generation](const QByteArray& data) {
        const auto text = QString::fromUtf8(data);
        if (generation == m_socketGeneration && text.toUtf8() == data) {
            handleMessage(text);
        }
    });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this, generation, socket] {
        handleSocketLoss(generation, socket->errorString().isEmpty() ? QStringLiteral("The streamer closed the connection.")
                                                                     : socket->errorString());
    });
    auto login = sendLogin(*info);
    auto sent = co_await login;
    co_return sent;
}

QCoro::Task<SchwabStreamingService::SendResult> SchwabStreamingService::sendLogin(SchwabStreamerConnectionInfo info) {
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

QCoro::Task<> SchwabStreamingService::waitForConnection() {
    const auto isPending = [](const StreamerConnectionState& state) {
        return state.kind == Kind::connecting || state.kind == Kind::loggingIn;
    };
    if (m_state.isLoggedIn()) {
        log(QStringLiteral("Connection confirmed, ready to subscribe"), DebugLogEntry::LogLevel::success);
        co_return;
    }
    if (!isPending(m_state)) {
        co_return;
    }
    QPointer self(this);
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
    auto watch = QObject::connect(this, &SchwabStreamingService::stateChanged, this, [this, settle, isPending] {
        if (!isPending(m_state)) {
            settle(true);
        }
    });
    // The deadline's sleep is on the service's clock, which may go soon after
    // the service: a service that goes ends the sleep at once, while the clock
    // is still there, and the wait afterwards.
    const auto deadline = std::make_shared<Concurrency::CancellationSource>();
    auto gone = QObject::connect(this, &QObject::destroyed, [settle, deadline] {
        deadline->cancel();
        settle(false);
    });
    // At most 100 polls of 0.1 s: ten seconds on the clock.
    auto timer = [](std::shared_ptr<Concurrency::detail::Waiter<bool>> w, const Clock::TimeSource* clock,
                    Concurrency::CancellationToken token) -> QCoro::Task<> {
        const bool elapsed = co_await Concurrency::sleep(*clock, std::chrono::seconds(10), token);
        if (elapsed && !w->isSettled()) {
            w->settle(false);
        }
    };
    auto timing = timer(waiter, m_clock, deadline->token());
    const bool changed = co_await Concurrency::detail::wait(waiter);
    deadline->cancel();
    QObject::disconnect(gone);
    if (!self) {
        co_return;
    }
    QObject::disconnect(watch);
    if (m_state.isLoggedIn()) {
        log(QStringLiteral("Connection confirmed, ready to subscribe"), DebugLogEntry::LogLevel::success);
    } else if (!changed && isPending(m_state)) {
        log(QStringLiteral("Timeout waiting for connection"), DebugLogEntry::LogLevel::warning);
    }
}

QCoro::Task<> SchwabStreamingService::startConnection() {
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

QCoro::Task<> SchwabStreamingService::ensureConnected() {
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

void SchwabStreamingService::scheduleReconnect() {
    if (m_reconnectRunning) {
        return;
    }
    m_reconnectRunning = true;
    m_reconnectTask.start([self = QPointer(this), clock = m_clock](Concurrency::CancellationToken token)
                              -> QCoro::Task<> {
        Clock::Duration delay = std::chrono::seconds(1);
        for (int attempt = 1;; ++attempt) {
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

SchwabStreamingService::SendResult SchwabStreamingService::sendLogout() {
    if (!m_connectionInfo) {
        return {};
    }
    return sendRequest(QStringLiteral("ADMIN"), QStringLiteral("LOGOUT"), {});
}

QCoro::Task<> SchwabStreamingService::disconnect() {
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

QCoro::Task<> SchwabStreamingService::reset() {
    QPointer self(this);
    co_await disconnect();
    if (!self) {
        co_return;
    }
    m_equityKeys.clear();
    m_selectedEquity.clear();
    m_addedEquities.clear();
    m_equityTicks.clear();
    m_lastUpdates.clear();
    m_optionKeys.clear();
    m_optionHolders.clear();
    m_refusals.clear();
    m_refusedEquities.clear();
    m_holderRefusals.clear();
    emit keysChanged();
    emit refusalsChanged();
    m_snapshot = OptionsExpressionKit::StreamerSnapshot();
    emit snapshotChanged();
    setUnderlyingLast(std::nullopt);
    if (m_lastHeartbeatMillis) {
        m_lastHeartbeatMillis.reset();
        emit lastHeartbeatMillisChanged();
    }
    setLastRecommendation(std::nullopt);
    setSubscriptionCount(0);
    m_connectionInfo.reset();
    setState(StreamerConnectionState::of(Kind::idle));
}

QCoro::Task<> SchwabStreamingService::resumeIfNeeded() {
    if ((m_equityKeys.isEmpty() && m_optionKeys.isEmpty()) || m_state.kind == Kind::connecting ||
        m_state.kind == Kind::loggingIn || m_state.isLoggedIn()) {
        co_return;
    }
    m_reconnectTask.cancel();
    m_reconnectRunning = false;
    co_await startConnection();
}

bool SchwabStreamingService::rejectCommaSymbols(QStringList& symbols) {
    QStringList refused;
    for (auto it = symbols.begin(); it != symbols.end();) {
        if (it->contains(QLatin1Char(','))) {
            refused << *it;
            it = symbols.erase(it);
        } else {
            ++it;
        }
    }
    if (refused.isEmpty()) {
        return false;
    }
    m_lastSubscriptionError = QStringLiteral("Can't stream \"%1\": a symbol may not hold a comma, which the streamer "
                                             "reads as two symbols.")
                                  .arg(refused.join(QStringLiteral("\", \"")));
    log(m_lastSubscriptionError, DebugLogEntry::LogLevel::error);
    emit subscriptionRejected(m_lastSubscriptionError);
    return true;
}

void SchwabStreamingService::dropOptionTicks(const QSet<QString>& symbols) {
    bool removed = false;
    for (const auto& symbol : symbols) {
        m_streamingOptions.remove(symbol);
        m_lastUpdates.remove(symbol);
        removed = m_snapshot.options.erase(symbol.toStdString()) > 0 || removed;
    }
    if (removed) {
        emit snapshotChanged();
    }
}

void SchwabStreamingService::dropAllTicks() {
    m_streamingOptions.clear();
    m_streamingEquities.clear();
    m_equityTicks.clear();
    m_lastUpdates.clear();
    if (m_snapshot.underlying || !m_snapshot.options.empty()) {
        m_snapshot = OptionsExpressionKit::StreamerSnapshot();
        emit snapshotChanged();
    }
    setUnderlyingLast(std::nullopt);
}

void SchwabStreamingService::watchHolder(const QObject* holder) {
    if (holder == nullptr || m_watchedHolders.contains(holder)) {
        return;
    }
    m_watchedHolders.insert(holder);
    QObject::connect(holder, &QObject::destroyed, this, [this, holder] {
        m_watchedHolders.remove(holder);
        if (m_holderRefusals.remove(holder) > 0) {
            emit refusalsChanged();
        }
        if (m_optionHolders.remove(holder) > 0) {
            forgetOptionSymbols(rebuildOptionKeys());
        }
    });
}

QSet<QString> SchwabStreamingService::rebuildOptionKeys() {
    QSet<QString> keys;
    for (auto it = m_optionHolders.cbegin(); it != m_optionHolders.cend(); ++it) {
        keys.unite(it.value());
    }
    QSet<QString> lost = m_optionKeys;
    lost.subtract(keys);
    m_optionKeys = std::move(keys);
    return lost;
}

// The broker's SUBS replaces the service's whole list, so the whole set goes.
void SchwabStreamingService::sendOptionSet() {
    if (m_optionKeys.isEmpty()) {
        return;
    }
    sendKeys(QStringLiteral("SUBS"), QString::fromLatin1(LevelOne::optionService), sorted(m_optionKeys),
             m_currentOptionFields, QStringLiteral("SUBS options failed: "));
}

void SchwabStreamingService::forgetOptionSymbols(const QSet<QString>& symbols) {
    if (symbols.isEmpty()) {
        return;
    }
    emit keysChanged();
    setSubscriptionCount(static_cast<int>(m_optionKeys.size()));
    dropOptionTicks(symbols);
    if (m_state.isLoggedIn()) {
        sendKeys(QStringLiteral("UNSUBS"), QString::fromLatin1(LevelOne::optionService), sorted(symbols), QString(),
                 QStringLiteral("UNSUBS failed: "));
    }
}

QSet<QString> SchwabStreamingService::heldOptionSymbols(const QObject* holder) const {
    return m_optionHolders.value(holder);
}

std::optional<Clock::Instant> SchwabStreamingService::lastUpdate(const QString& symbol) const {
    auto found = m_lastUpdates.constFind(symbol);
    if (found == m_lastUpdates.constEnd()) {
        found = m_lastUpdates.constFind(symbol.toUpper().trimmed());
    }
    if (found == m_lastUpdates.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void SchwabStreamingService::stampUpdate(const QString& symbol) {
    const auto now = m_clock->now();
    auto held = m_lastUpdates.find(symbol);
    if (held == m_lastUpdates.end()) {
        m_lastUpdates.insert(symbol, now);
    } else if (now > *held) {
        // A wall clock set back keeps the last time rather than going back.
        *held = now;
    }
}

bool SchwabStreamingService::isStreaming(const QString& symbol) const {
    return m_streamingOptions.contains(symbol) || m_streamingEquities.contains(symbol.toUpper().trimmed());
}

bool SchwabStreamingService::isDelayed(const QString&) const { return false; }

QCoro::Task<> SchwabStreamingService::startOrUpdateSession(QString symbol) {
    const QString selected = symbol.toUpper().trimmed();
    if (selected.isEmpty()) {
        co_return;
    }
    QStringList candidate;
    candidate << selected;
    if (rejectCommaSymbols(candidate)) {
        co_return;
    }
    QPointer self(this);
    forgetRefusals(nullptr, candidate);
    // Equities streamed beside the selection stay subscribed.
    QSet<QString> left = m_equityKeys;
    left.remove(selected);
    left.subtract(m_addedEquities);
    m_selectedEquity = selected;
    m_equityKeys = m_addedEquities;
    m_equityKeys.insert(selected);
    emit keysChanged();
    // The underlying of another symbol is no longer the selected one's.
    if (m_snapshot.underlying && QString::fromStdString(m_snapshot.underlying->symbol) != selected) {
        m_snapshot.underlying.reset();
        emit snapshotChanged();
        setUnderlyingLast(std::nullopt);
    }
    if (!left.isEmpty()) {
        for (const auto& symbol : left) {
            m_equityTicks.remove(symbol);
            m_streamingEquities.remove(symbol);
            m_lastUpdates.remove(symbol);
        }
        if (m_state.isLoggedIn()) {
            sendKeys(QStringLiteral("UNSUBS"), QString::fromLatin1(LevelOne::equityService), sorted(left), QString(),
                     QStringLiteral("UNSUBS failed: "));
        }
    }
    co_await ensureConnected();
    if (!self) {
        co_return;
    }
    sendKeys(QStringLiteral("SUBS"), QString::fromLatin1(LevelOne::equityService), sorted(m_equityKeys),
             m_currentEquityFields, QStringLiteral("SUBS equities failed: "));
}

QCoro::Task<> SchwabStreamingService::subscribeEquity(QString symbol) {
    const QString ticker = symbol.toUpper().trimmed();
    if (ticker.isEmpty()) {
        co_return;
    }
    QStringList candidate;
    candidate << ticker;
    if (rejectCommaSymbols(candidate)) {
        co_return;
    }
    QPointer self(this);
    forgetRefusals(nullptr, candidate);
    m_addedEquities.insert(ticker);
    m_equityKeys.insert(ticker);
    emit keysChanged();
    co_await ensureConnected();
    if (!self) {
        co_return;
    }
    sendKeys(QStringLiteral("SUBS"), QString::fromLatin1(LevelOne::equityService), sorted(m_equityKeys),
             m_currentEquityFields, QStringLiteral("SUBS equities failed: "));
}

std::optional<OptionsExpressionKit::LevelOneEquityTick> SchwabStreamingService::equityTick(const QString& symbol) const {
    const auto found = m_equityTicks.constFind(symbol.toUpper().trimmed());
    if (found == m_equityTicks.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

QCoro::Task<> SchwabStreamingService::subscribeOptionSymbols(QStringList symbols, const QObject* holder) {
    if (symbols.isEmpty()) {
        co_return;
    }
    if (symbols.size() > maxOptionSymbols) {
        log(QStringLiteral("Capping option subscription from %1 to %2 symbols").arg(symbols.size()).arg(maxOptionSymbols),
            DebugLogEntry::LogLevel::warning);
        symbols = symbols.mid(0, maxOptionSymbols);
    }
    rejectCommaSymbols(symbols);
    if (symbols.isEmpty()) {
        co_return;
    }
    QPointer self(this);
    watchHolder(holder);
    // Asking again is a new try: an earlier refusal no longer stands.
    forgetRefusals(holder, symbols);
    auto& held = m_optionHolders[holder];
    QSet<QString> added;
    for (const auto& symbol : std::as_const(symbols)) {
        held.insert(symbol);
        if (!m_optionKeys.contains(symbol)) {
            added.insert(symbol);
        }
    }
    if (!added.isEmpty()) {
        m_optionKeys.unite(added);
        emit keysChanged();
    }
    setSubscriptionCount(static_cast<int>(m_optionKeys.size()));
    log(QStringLiteral("Subscribing to %1 option symbols (total: %2)").arg(symbols.size()).arg(m_optionKeys.size()));
    co_await ensureConnected();
    if (!self) {
        co_return;
    }
    // Symbols another holder streams already need no request; a connection
    // made just now subscribed the whole set at LOGIN, and one more SUBS of
    // the same set changes nothing.
    if (!added.isEmpty()) {
        sendOptionSet();
    }
}

QCoro::Task<> SchwabStreamingService::unsubscribeOptionSymbols(QStringList symbols, const QObject* holder) {
    const auto found = m_optionHolders.find(holder);
    if (found == m_optionHolders.end()) {
        // Letting go of symbols the broker refused clears their refusal.
        forgetRefusals(holder, symbols);
        co_return;
    }
    for (const auto& symbol : std::as_const(symbols)) {
        found->remove(symbol);
    }
    if (found->isEmpty()) {
        m_optionHolders.erase(found);
    }
    forgetRefusals(holder, symbols);
    forgetOptionSymbols(rebuildOptionKeys());
}

QCoro::Task<> SchwabStreamingService::releaseOptionSymbols(const QObject* holder) {
    if (m_holderRefusals.remove(holder) > 0) {
        emit refusalsChanged();
    }
    const auto held = m_optionHolders.value(holder);
    co_await unsubscribeOptionSymbols(QStringList(held.begin(), held.end()), holder);
}

QCoro::Task<> SchwabStreamingService::unsubscribeEquities(QStringList symbols) {
    QSet<QString> removed;
    for (const auto& symbol : std::as_const(symbols)) {
        const auto ticker = symbol.toUpper().trimmed();
        if (m_equityKeys.remove(ticker)) {
            removed.insert(ticker);
        }
    }
    if (removed.isEmpty()) {
        co_return;
    }
    m_addedEquities.subtract(removed);
    for (const auto& ticker : std::as_const(removed)) {
        m_equityTicks.remove(ticker);
        m_streamingEquities.remove(ticker);
        m_lastUpdates.remove(ticker);
    }
    if (removed.contains(m_selectedEquity)) {
        m_selectedEquity.clear();
        if (m_snapshot.underlying) {
            m_snapshot.underlying.reset();
            emit snapshotChanged();
        }
        setUnderlyingLast(std::nullopt);
    }
    emit keysChanged();
    if (m_state.isLoggedIn()) {
        sendKeys(QStringLiteral("UNSUBS"), QString::fromLatin1(LevelOne::equityService), sorted(removed), QString(),
                 QStringLiteral("UNSUBS failed: "));
    }
}

QCoro::Task<> SchwabStreamingService::ensureOptionCandidatesSubscribed(QString underlying,
                                                                       OptionsExpressionKit::PutCallSide side,
                                                                       Clock::Instant now, const QObject* holder) {
    if (!m_underlyingLast) {
        co_return;
    }
    const double center = std::round(*m_underlyingLast);
    // The candidates expire on the next New York trading day after `now`.
    const SignalKit::MarketCalendar calendar;
    const auto expiryDay = SignalKit::MarketCalendar::nextTradingDay(calendar.day(now));
    const auto expiration = Clock::Instant{std::chrono::sys_days{expiryDay}} + std::chrono::hours(12);
    QStringList symbols;
    for (int i = 0; i <= 10; ++i) {
        const double strike = center + (-5 + i);
        if (auto symbol = SchwabKit::SchwabOptionSymbolFormatter::format(underlying.toStdString(), expiration, side,
                                                                          strike)) {
            symbols << QString::fromStdString(*symbol);
        }
    }
    rejectCommaSymbols(symbols);
    QPointer self(this);
    const QSet<QString> chosen(symbols.begin(), symbols.end());
    // The candidates become everything this holder holds; what other holders
    // hold streams on, so a screen never takes another's quotes away.
    forgetRefusals(holder, symbols + m_holderRefusals.value(holder).keys());
    m_optionHolders.remove(holder);
    if (!chosen.isEmpty()) {
        watchHolder(holder);
        m_optionHolders.insert(holder, chosen);
    }
    const auto before = m_optionKeys;
    const auto left = rebuildOptionKeys();
    if (m_optionKeys != before) {
        emit keysChanged();
    }
    if (!left.isEmpty()) {
        dropOptionTicks(left);
        if (m_state.isLoggedIn()) {
            sendKeys(QStringLiteral("UNSUBS"), QString::fromLatin1(LevelOne::optionService), sorted(left), QString(),
                     QStringLiteral("UNSUBS failed: "));
        }
    }
    if (!self || symbols.isEmpty()) {
        co_return;
    }
    co_await ensureConnected();
    if (!self) {
        co_return;
    }
    // The broker's SUBS replaces the service's list: the whole set goes, the
    // candidates first in strike order.
    QStringList whole = symbols;
    for (const auto& key : sorted(m_optionKeys)) {
        if (!chosen.contains(key)) {
            whole << key;
        }
    }
    sendKeys(QStringLiteral("SUBS"), QString::fromLatin1(LevelOne::optionService), whole, m_currentOptionFields,
             QStringLiteral("SUBS options failed: "));
}

QCoro::Task<> SchwabStreamingService::add(QString service, QStringList keys) {
    if (service == QLatin1String(LevelOne::optionService)) {
        co_await subscribeOptionSymbols(std::move(keys));
        co_return;
    }
    if (service == QLatin1String(LevelOne::equityService)) {
        QPointer self(this);
        for (const auto& key : std::as_const(keys)) {
            co_await subscribeEquity(key);
            if (!self) {
                co_return;
            }
        }
        co_return;
    }
    if (rejectCommaSymbols(keys) && keys.isEmpty()) {
        co_return;
    }
    sendKeys(QStringLiteral("ADD"), service, keys, QString(), QStringLiteral("ADD failed: "));
}

QCoro::Task<> SchwabStreamingService::unsubs(QString service, QStringList keys) {
    if (service == QLatin1String(LevelOne::optionService)) {
        co_await unsubscribeOptionSymbols(std::move(keys));
        co_return;
    }
    if (service == QLatin1String(LevelOne::equityService)) {
        co_await unsubscribeEquities(std::move(keys));
        co_return;
    }
    if (rejectCommaSymbols(keys) && keys.isEmpty()) {
        co_return;
    }
    sendKeys(QStringLiteral("UNSUBS"), service, keys, QString(), QStringLiteral("UNSUBS failed: "));
}

QCoro::Task<> SchwabStreamingService::view(QString service, QString fields) {
    sendKeys(QStringLiteral("VIEW"), service, QStringList(), fields, QStringLiteral("VIEW failed: "));
    co_return;
}

void SchwabStreamingService::resubscribeAll() {
    if (!m_equityKeys.isEmpty()) {
        sendKeys(QStringLiteral("SUBS"), QString::fromLatin1(LevelOne::equityService), sorted(m_equityKeys),
                 m_currentEquityFields, QStringLiteral("SUBS equities failed: "));
    }
    if (!m_optionKeys.isEmpty()) {
        sendKeys(QStringLiteral("SUBS"), QString::fromLatin1(LevelOne::optionService), sorted(m_optionKeys),
                 m_currentOptionFields, QStringLiteral("SUBS options failed: "));
    }
}

void SchwabStreamingService::handleMessage(const QString& text) {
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
            handleData(QString::fromStdString(block.service), block.content);
        }
    }
}

void SchwabStreamingService::handleResponse(const SchwabKit::StreamerResponse& response) {
    const auto msg = QString::fromStdString(response.content.msg);
    if (response.service == "ADMIN" && response.command == "LOGIN") {
        if (response.content.code == 0) {
            log(QStringLiteral("LOGIN successful - connected to stream"), DebugLogEntry::LogLevel::success);
            // A new session: the first item of each key starts its quote again.
            dropAllTicks();
            setState(StreamerConnectionState::of(Kind::connected));
            resubscribeAll();
            updateStreamingState();
        } else {
            log(QStringLiteral("LOGIN failed (code %1): %2").arg(response.content.code).arg(msg),
                DebugLogEntry::LogLevel::error);
            closeConnection();
            setState(StreamerConnectionState::error(QStringLiteral("LOGIN failed: ") + msg));
            scheduleReconnect();
        }
        return;
    }
    const auto code = response.content.code;
    const auto meaning = SchwabKit::streamerResponseCode(code);
    if (meaning.severity == SchwabKit::StreamerCodeSeverity::severed) {
        sever(code, msg);
        return;
    }
    const auto service = QString::fromStdString(response.service);
    const auto found = m_channels.find(service);
    if (found == m_channels.end() || !found->second.inFlight ||
        found->second.inFlight->requestId != QString::fromStdString(response.requestid)) {
        // An answer to nothing on its way: LOGOUT's, or a late one.
        if (meaning.severity != SchwabKit::StreamerCodeSeverity::success) {
            log(QStringLiteral("%1 %2 answered code %3 (%4): %5")
                    .arg(service, QString::fromStdString(response.command))
                    .arg(code)
                    .arg(QString::fromStdString(meaning.meaning), msg),
                DebugLogEntry::LogLevel::warning);
        }
        return;
    }
    auto& channel = found->second;
    const auto reason = QStringLiteral("%1 (code %2)").arg(QString::fromStdString(meaning.meaning)).arg(code);
    switch (meaning.severity) {
    case SchwabKit::StreamerCodeSeverity::success: {
        const auto command = std::move(*channel.inFlight);
        channel.inFlight.reset();
        commandSucceeded(command);
        break;
    }
    case SchwabKit::StreamerCodeSeverity::transient:
        if (channel.inFlight->attempt < maxCommandAttempts) {
            log(QStringLiteral("%1 %2 failed, %3: %4; trying again")
                    .arg(channel.inFlight->command, service, reason, msg),
                DebugLogEntry::LogLevel::warning);
            scheduleRetry(service);
            updateStreamingState();
            return;
        } else {
            const auto command = std::move(*channel.inFlight);
            channel.inFlight.reset();
            commandRefused(command, reason + QStringLiteral(", %1 tries").arg(maxCommandAttempts));
        }
        break;
    case SchwabKit::StreamerCodeSeverity::refused:
    case SchwabKit::StreamerCodeSeverity::severed: {
        const auto command = std::move(*channel.inFlight);
        channel.inFlight.reset();
        commandRefused(command, reason);
        break;
    }
    }
    pump(service);
}

void SchwabStreamingService::sever(std::int64_t code, const QString& msg) {
    QString text;
    switch (code) {
    case 12:
        log(QStringLiteral("Max connections reached: ") + msg, DebugLogEntry::LogLevel::error);
        text = QStringLiteral("Max connections: ") + msg;
        break;
    case 3:
        log(QStringLiteral("Login denied: ") + msg, DebugLogEntry::LogLevel::error);
        text = QStringLiteral("Login denied: ") + msg;
        break;
    default:
        log(QStringLiteral("Streaming stopped by Schwab (code %1): %2").arg(code).arg(msg), DebugLogEntry::LogLevel::error);
        text = QStringLiteral("Streaming stopped by Schwab: ") + msg;
        break;
    }
    closeConnection();
    setState(StreamerConnectionState::error(text));
    // With nothing to stream there is nothing to come back for; the next
    // subscription connects again.
    if (!m_equityKeys.isEmpty() || !m_optionKeys.isEmpty()) {
        scheduleReconnect();
    }
}

void SchwabStreamingService::commandSucceeded(const Command& command) {
    if (!isLevelOne(command.service)) {
        return;
    }
    auto& held = m_confirmed[command.service];
    const QSet<QString> keys(command.keys.begin(), command.keys.end());
    if (command.command == QLatin1String("SUBS")) {
        held = keys;
    } else if (command.command == QLatin1String("ADD")) {
        held.unite(keys);
    } else if (command.command == QLatin1String("UNSUBS")) {
        held.subtract(keys);
    }
}

void SchwabStreamingService::commandRefused(const Command& command, const QString& reason) {
    const bool adds = command.command == QLatin1String("SUBS") || command.command == QLatin1String("ADD");
    if (!adds || !isLevelOne(command.service)) {
        log(QStringLiteral("Schwab refused %1 %2: %3").arg(command.command, command.service, reason),
            DebugLogEntry::LogLevel::error);
        return;
    }
    // The broker changed nothing: what it held before still streams, and
    // the symbols this command added never will.
    const bool options = command.service == QLatin1String(LevelOne::optionService);
    const auto& wanted = options ? m_optionKeys : m_equityKeys;
    const auto& held = m_confirmed.value(command.service);
    QSet<QString> refused;
    for (const auto& key : command.keys) {
        if (wanted.contains(key) && !held.contains(key)) {
            refused.insert(key);
        }
    }
    if (refused.isEmpty()) {
        log(QStringLiteral("Schwab refused %1 %2: %3").arg(command.command, command.service, reason),
            DebugLogEntry::LogLevel::error);
        return;
    }
    QHash<const QObject*, QStringList> byHolder;
    if (options) {
        for (auto it = m_optionHolders.begin(); it != m_optionHolders.end();) {
            QStringList lost;
            for (const auto& key : std::as_const(refused)) {
                if (it.value().remove(key)) {
                    lost << key;
                }
            }
            if (!lost.isEmpty()) {
                lost.sort();
                auto& records = m_holderRefusals[it.key()];
                for (const auto& key : std::as_const(lost)) {
                    records.insert(key, reason);
                }
                byHolder.insert(it.key(), lost);
            }
            it = it.value().isEmpty() ? m_optionHolders.erase(it) : std::next(it);
        }
        rebuildOptionKeys();
        dropOptionTicks(refused);
        setSubscriptionCount(static_cast<int>(m_optionKeys.size()));
    } else {
        m_equityKeys.subtract(refused);
        m_addedEquities.subtract(refused);
        for (const auto& key : std::as_const(refused)) {
            m_equityTicks.remove(key);
            m_streamingEquities.remove(key);
            m_lastUpdates.remove(key);
        }
        m_refusedEquities.unite(refused);
        byHolder.insert(nullptr, sorted(refused));
    }
    for (const auto& key : std::as_const(refused)) {
        m_refusals.insert(key, reason);
    }
    // Commands queued before this answer came carry the refused symbols too;
    // they go without them, so the broker is never asked to stream what the
    // key sets no longer hold.
    if (const auto channel = m_channels.find(command.service); channel != m_channels.end()) {
        auto& queued = channel->second.queued;
        for (auto& waiting : queued) {
            if (waiting.command == QLatin1String("SUBS") || waiting.command == QLatin1String("ADD")) {
                waiting.keys.removeIf([&](const QString& key) { return refused.contains(key); });
            }
        }
        std::erase_if(queued, [](const Command& waiting) {
            return waiting.keys.isEmpty() && waiting.command != QLatin1String("VIEW");
        });
    }
    const auto list = sorted(refused);
    m_lastSubscriptionError = QStringLiteral("Schwab refused to stream %1: %2").arg(list.join(QStringLiteral(", ")), reason);
    log(QStringLiteral("Schwab refused %1 %2 (%3); not streaming: %4")
            .arg(command.command, command.service, reason, list.join(QStringLiteral(", "))),
        DebugLogEntry::LogLevel::error);
    emit keysChanged();
    emit subscriptionRejected(m_lastSubscriptionError);
    for (auto it = byHolder.cbegin(); it != byHolder.cend(); ++it) {
        emit subscriptionRefused(it.key(), it.value(), reason);
    }
    emit refusalsChanged();
}

std::optional<QString> SchwabStreamingService::refusal(const QString& symbol) const {
    auto found = m_refusals.constFind(symbol);
    if (found == m_refusals.constEnd()) {
        found = m_refusals.constFind(symbol.toUpper().trimmed());
    }
    if (found == m_refusals.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

QHash<QString, QString> SchwabStreamingService::refusedOptionSymbols(const QObject* holder) const {
    return m_holderRefusals.value(holder);
}

QString SchwabStreamingService::refusalText(const QObject* holder) const {
    // The holder's option symbols, then every refused equity (any screen may
    // stream one, and there are few).
    QMap<QString, QString> refused;
    const auto options = m_holderRefusals.value(holder);
    for (auto it = options.cbegin(); it != options.cend(); ++it) {
        refused.insert(it.key(), it.value());
    }
    for (const auto& equity : m_refusedEquities) {
        refused.insert(equity, m_refusals.value(equity));
    }
    if (refused.isEmpty()) {
        return {};
    }
    QStringList reasons;
    for (const auto& reason : std::as_const(refused)) {
        if (!reasons.contains(reason)) {
            reasons << reason;
        }
    }
    const auto why = reasons.join(QStringLiteral("; "));
    if (refused.size() == 1) {
        return QStringLiteral("Schwab won't stream %1: %2.").arg(refused.firstKey().simplified(), why);
    }
    return QStringLiteral("Schwab won't stream %1 symbols: %2.").arg(QLocale().toString(refused.size()), why);
}

void SchwabStreamingService::forgetRefusals(const QObject* holder, const QStringList& symbols) {
    bool changed = false;
    for (const auto& symbol : symbols) {
        changed = m_refusals.remove(symbol) > 0 || changed;
        m_refusedEquities.remove(symbol);
    }
    if (const auto found = m_holderRefusals.find(holder); found != m_holderRefusals.end()) {
        for (const auto& symbol : symbols) {
            changed = found->remove(symbol) > 0 || changed;
        }
        if (found->isEmpty()) {
            m_holderRefusals.erase(found);
        }
    }
    if (changed) {
        emit refusalsChanged();
    }
}

void SchwabStreamingService::handleData(const QString& service, const std::vector<SchwabKit::StreamerContentItem>& items) {
    log(QStringLiteral("[%1] Received %2 items").arg(service).arg(items.size()));
    if (service == QLatin1String(LevelOne::equityService)) {
        for (const auto& item : items) {
            auto tick = LevelOne::equityTick(item);
            if (!tick) {
                continue;
            }
            const auto key = QString::fromStdString(tick->symbol);
            log(QStringLiteral("  EQUITY ") + key + QStringLiteral(": raw=") + QString::fromStdString(item.rendered()));
            if (!m_equityKeys.contains(key)) {
                continue;
            }
            auto held = m_equityTicks.find(key);
            if (held == m_equityTicks.end()) {
                held = m_equityTicks.insert(key, *tick);
            } else {
                LevelOne::merge(*held, *tick);
            }
            m_streamingEquities.insert(key);
            stampUpdate(key);
            // Only the selected underlying's quote is the underlying.
            if (!m_selectedEquity.isEmpty() && key != m_selectedEquity) {
                continue;
            }
            log(QString::fromStdString(LevelOne::equityLine(*tick)));
            m_snapshot.underlying = *held;
            emit snapshotChanged();
            setUnderlyingLast(held->last);
        }
        return;
    }
    if (service == QLatin1String(LevelOne::optionService)) {
        for (const auto& item : items) {
            auto tick = LevelOne::optionTick(item);
            if (!tick) {
                continue;
            }
            log(QStringLiteral("  OPTION ") + QString::fromStdString(tick->symbol) + QStringLiteral(": raw=") +
                QString::fromStdString(item.rendered()));
            log(QString::fromStdString(LevelOne::optionLine(*tick)));
            const auto key = QString::fromStdString(tick->symbol);
            // A late item of a key let go of does not bring its quote back.
            if (!m_optionKeys.contains(key)) {
                continue;
            }
            if (auto held = m_snapshot.options.find(tick->symbol); held != m_snapshot.options.end()) {
                LevelOne::merge(held->second, *tick);
            } else {
                auto symbol = tick->symbol;
                m_snapshot.options.emplace(std::move(symbol), std::move(*tick));
            }
            m_streamingOptions.insert(key);
            stampUpdate(key);
            emit snapshotChanged();
        }
        setSubscriptionCount(static_cast<int>(m_optionKeys.size() + m_equityKeys.size()));
        return;
    }
    log(QStringLiteral("  Unknown service: ") + service, DebugLogEntry::LogLevel::warning);
}

} // namespace Corvak

#include "moc_SchwabStreamingService.cpp"
