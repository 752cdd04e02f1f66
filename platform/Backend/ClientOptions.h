// Everything a back-end client is built from. The back end's address and key
// are required; every other host is derived from the address unless set, so
// tests point the whole client at servers on 127.0.0.1.
#pragma once

#include "platform/Clock/Instant.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace Clock {
class TimeSource;
}

namespace OAuth {
class SecretStore;
}

namespace Backend {

enum class AuthFlow { implicit, pkce };

struct AuthOptions {
    // Where the session is kept between runs. Without a store the session lives
    // in memory only. The item is (storageService, storageKey).
    std::shared_ptr<OAuth::SecretStore> sessionStore;
    QString storageService = QStringLiteral("supabase.auth");
    QString storageKey = QStringLiteral("supabase.auth.token");
    // Sent as "redirect_to" with sign-ups, magic links, recovery mails and OAuth.
    std::optional<QUrl> redirectUrl;
    AuthFlow flow = AuthFlow::pkce;
    bool autoRefreshToken = true;
    // The auth-state stream starts with the stored session even when it has
    // expired; its listener decides what to do with an expired one.
    bool emitLocalSessionAsInitialSession = true;
    // The automatic refresh checks every tick and refreshes a session that
    // expires within `refreshMarginTicks` ticks.
    Clock::Duration autoRefreshTick = std::chrono::seconds(30);
    int refreshMarginTicks = 3;
    // session() refreshes a session expiring within this margin.
    Clock::Duration expiryMargin = std::chrono::seconds(30);
};

struct RealtimeOptions {
    // Default: the back end's address with ws/wss and "/realtime/v1/websocket".
    std::optional<QUrl> url;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds heartbeatInterval = std::chrono::seconds(25);
    std::chrono::milliseconds reconnectDelay = std::chrono::seconds(7);
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    bool disconnectOnSessionLoss = true;
    bool connectOnSubscribe = true;
    int maxRetryAttempts = 5;
};

struct ClientOptions {
    QUrl url;
    // The project's anonymous (publishable) key, sent as "apikey".
    QString anonKey;
    // The database schema; none means the server's default.
    std::optional<QString> schema;
    AuthOptions auth;
    RealtimeOptions realtime;
    // Header fields added to every request.
    QList<QPair<QByteArray, QByteArray>> headers;
    // Shared network access; the client makes its own when none is given.
    QNetworkAccessManager* network = nullptr;
    // "now" for session expiry and the refresh timer; the system clock when none.
    const Clock::TimeSource* clock = nullptr;
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(30);
    std::optional<QString> functionsRegion;
};

} // namespace Backend
