// The Google sign-in of a desktop app, on the OAuth 2.0 / OpenID Connect
// client: an interactive sign-in in the system browser, more scopes for the
// signed-in account, restoring the account at the next start, and refreshing
// its access token. It keeps one current user.
//
// Rules it keeps:
// - The account survives restarts in the secret store as one item (user id,
//   e-mail, refresh token, granted scopes); the access token lives in memory.
// - refreshTokensIfNeeded() refreshes only when the access token expires
//   within the refresh margin (or has no known expiry); otherwise it does
//   nothing. A refresh the server refuses (invalid_grant) signs the account
//   out here, since its refresh token is dead.
// - The client secret of the desktop client, when one is configured, is read
//   from the secret store for each token request; it is never part of a
//   configuration file.
// - A sign-in the user cancels or declines fails with `cancelled` /
//   `accessDenied`; no other state changes.
//
// Main thread.
#pragma once

#include "platform/Clock/TimeSource.h"
#include "platform/OAuth/AuthorizationCodeClient.h"
#include "platform/OAuth/SecretStore.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace OAuth {

struct GoogleUser {
    QString userId;
    std::optional<QString> email;
    QString accessToken;
    std::optional<Clock::Instant> accessTokenExpiry;
    QString refreshToken;
    std::optional<QString> idToken;
    std::optional<QStringList> grantedScopes;

    bool operator==(const GoogleUser&) const = default;
};

struct GoogleSignInConfiguration {
    OAuthClientConfiguration client;
    // Asked for with every sign-in.
    QStringList baseScopes{QStringLiteral("openid"), QStringLiteral("email"), QStringLiteral("profile")};
    std::shared_ptr<SecretStore> store;
    // The item that keeps the account between runs.
    QString stateService = QStringLiteral("com.Pelox.GoogleSignIn");
    QString stateAccount = QStringLiteral("AuthState");
    // The item that holds the client secret, when the client has one.
    QString clientSecretService = QStringLiteral("com.Pelox.GoogleOAuth");
    QString clientSecretAccount = QStringLiteral("GoogleClientSecret");
    Clock::Duration refreshMargin = std::chrono::minutes(5);
};

class GoogleSignIn : public QObject {
    Q_OBJECT
public:
    GoogleSignIn(GoogleSignInConfiguration configuration, QNetworkAccessManager& network, const Clock::TimeSource& clock,
                 BrowserOpener opener = {}, QObject* parent = nullptr);

    const std::optional<GoogleUser>& currentUser() const { return m_currentUser; }
    bool hasClientId() const { return !m_configuration.client.clientId.isEmpty(); }

    // Signs in in the browser with the base scopes and `additionalScopes`.
    QCoro::Task<OAuthResult<GoogleUser>> signIn(std::optional<QString> loginHint, QStringList additionalScopes,
                                                Concurrency::CancellationToken token = {});
    // Asks the signed-in account for more scopes; nothing when nobody is signed in.
    QCoro::Task<OAuthResult<std::optional<GoogleUser>>> addScopes(QStringList scopes,
                                                                  Concurrency::CancellationToken token = {});
    // Restores the stored account with a fresh access token; false when none is stored.
    QCoro::Task<OAuthResult<bool>> restorePreviousSignIn();
    QCoro::Task<OAuthResult<void>> refreshTokensIfNeeded();
    // Forgets the account here and in the secret store.
    QCoro::Task<> signOut();

    QCoro::Task<std::optional<QString>> clientSecret();
    // Stores the client secret (none removes it).
    QCoro::Task<SecretResult<void>> setClientSecret(std::optional<QString> secret);

    // For tests: sets the current user as if a sign-in had made it.
    void setCurrentUser(std::optional<GoogleUser> user);

signals:
    void currentUserChanged();

private:
    QCoro::Task<OAuthResult<GoogleUser>> completeSignIn(TokenResponse response, std::optional<GoogleUser> previous);
    QCoro::Task<> persist();

    GoogleSignInConfiguration m_configuration;
    const Clock::TimeSource& m_clock;
    AuthorizationCodeClient m_client;
    std::optional<GoogleUser> m_currentUser;
};

} // namespace OAuth
