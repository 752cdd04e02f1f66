// Keeps the connected Google account's access token fresh. Once started, a
// monitor checks every 30 seconds (on the injected clock) and, when the token
// expires within 120 seconds (or has no known expiry), has the Google sign-in
// refresh it, records the new tokens through the token manager (keychain) and,
// when it knows the signed-in back-end user, writes the new access token and
// expiry to the user's profile row. A refresh can also be asked for directly.
//
// Rules it keeps:
// - One check or refresh of the monitor at a time: each check is awaited
//   before the monitor sleeps; a failure is logged and the monitor goes on.
// - Only stopMonitoring() ends monitoring; a second start only logs.
// - A failed profile-row write after a refresh is ignored: the token is fresh.
//
// Nothing in the application starts the monitor; callers that need Gmail do.
// Lives on the main thread, where the sign-in and the token manager live.
#pragma once

#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/GoogleTokenManager.h"
#include "PeloxAuth/UserLinkingService.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace PeloxAuth {

class TokenRefreshService : public QObject {
    Q_OBJECT
public:
    using UserIDProvider = std::function<QCoro::Task<std::optional<QUuid>>()>;

    TokenRefreshService(OAuth::GoogleSignIn& googleSignIn, GoogleTokenManager& tokenManager,
                        UserLinkingService& linking, const Clock::TimeSource& clock, QObject* parent = nullptr);
    ~TokenRefreshService() override;

    static constexpr double refreshBufferSeconds = 120;
    static constexpr Clock::Duration checkInterval = std::chrono::seconds(30);

    void setCurrentUserIDProvider(UserIDProvider provider) { m_userIdProvider = std::move(provider); }
    void startMonitoring();
    void stopMonitoring();
    bool isMonitoring() const { return m_isMonitoring; }

    // Refreshes now; answers the new access token.
    QCoro::Task<Outcome<QString>> refreshNow();
    // True when the token was close enough to expiry to be refreshed.
    QCoro::Task<Outcome<bool>> checkAndRefreshIfNeeded();
    QCoro::Task<Outcome<QString>> performRefresh();

private:
    static QCoro::Task<> monitor(QPointer<TokenRefreshService> self, const Clock::TimeSource* clock,
                                 Concurrency::CancellationToken token);

    OAuth::GoogleSignIn& m_google;
    GoogleTokenManager& m_tokens;
    UserLinkingService& m_linking;
    const Clock::TimeSource& m_clock;
    UserIDProvider m_userIdProvider;
    bool m_isMonitoring = false;
    Concurrency::TaskOwner m_monitor;
};

// A self-contained refresh at Google's OAuth 2.0 token endpoint: one form POST
// of the refresh token, the client id and, when the desktop client has one, the
// client secret (read from the keychain by the caller, never from a file).
namespace GoogleTokenRefresher {

struct RefreshedToken {
    QString accessToken;
    Clock::Instant expiry;
};

// A non-200 answer fails with refreshFailed("HTTP error"); transport and
// decoding failures pass through (an answer without "token_type" or
// "expires_in" is a decoding failure).
QCoro::Task<Outcome<RefreshedToken>> refreshAccessToken(QNetworkAccessManager& network, QUrl tokenEndpoint,
                                                        QString refreshToken, QString clientId,
                                                        std::optional<QString> clientSecret,
                                                        const Clock::TimeSource& clock);

} // namespace GoogleTokenRefresher

} // namespace PeloxAuth
