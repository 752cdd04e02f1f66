// The user's link to a Google account as the Google sign-in holds it: whether
// an account is linked and which, linking one with the Gmail, Calendar and
// Contacts scopes, unlinking or revoking it, restoring it at start and handing
// out a fresh access token.
//
// It is a view of the one Google sign-in the back-end sign-in uses: the same
// client, the same scopes (those of the social sign-in) and the same keychain
// item. It keeps no tokens of its own and touches no other store of Google
// tokens.
//
// Rules it keeps:
// - `state` follows the Google sign-in's current user: signed in with that
//   user, or signed out. Two signed-in states are equal when their Google
//   user ids are equal, so a token refresh (a new user value for the same
//   account) changes nothing a view sees; a refresh that Google refuses for
//   good signs the account out, and the state follows.
// - signIn() does nothing while the application has no window. A cancelled or
//   failed sign-in leaves the state as it was and is not reported.
// - signOut() forgets the account at once, signed in or not.
// - disconnect() revokes the grant at Google's revocation endpoint (RFC 7009,
//   with the refresh token, else the access token) and then signs out, whatever
//   Google answered: the link is dropped here either way.
// - refreshTokensIfNeeded() and validAccessToken() fail with notSignedIn while
//   signed out; a failed refresh passes on the Google sign-in's own error.
// - Work still running when the model goes away reports nothing.
//
// Main thread.
#pragma once

#include "PeloxAuth/GoogleTokenManager.h"
#include "platform/Concurrency/TaskOwner.h"
#include "platform/OAuth/GoogleSignIn.h"

#include <QObject>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

namespace PeloxAuthChrome {

struct GoogleAuthError {
    enum class Kind { refreshFailed, notSignedIn, noAccessToken, google };

    Kind kind = Kind::notSignedIn;
    // The detail of refreshFailed.
    QString message;
    // The Google sign-in's own error, for `google`.
    std::optional<OAuth::OAuthError> cause;

    QString description() const;
    bool operator==(const GoogleAuthError&) const = default;

    static GoogleAuthError refreshFailed(QString message) { return {Kind::refreshFailed, std::move(message), {}}; }
    static GoogleAuthError notSignedIn() { return {Kind::notSignedIn, {}, {}}; }
    static GoogleAuthError noAccessToken() { return {Kind::noAccessToken, {}, {}}; }
    static GoogleAuthError google(OAuth::OAuthError error) { return {Kind::google, {}, std::move(error)}; }
};

template <typename T>
using GoogleAuthResult = tl::expected<T, GoogleAuthError>;

class GoogleAuthViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY stateChanged)
    Q_PROPERTY(QString userEmail READ userEmailText NOTIFY stateChanged)
public:
    class State {
    public:
        static State signedIn(OAuth::GoogleUser user) { return State(std::move(user)); }
        static State signedOut() { return State(std::nullopt); }

        bool isSignedIn() const { return m_user.has_value(); }
        const std::optional<OAuth::GoogleUser>& user() const { return m_user; }

        // Signed-in states compare by the account's Google user id.
        bool operator==(const State& other) const;

    private:
        explicit State(std::optional<OAuth::GoogleUser> user) : m_user(std::move(user)) {}
        std::optional<OAuth::GoogleUser> m_user;
    };

    // `scopes` are the social sign-in's Google scopes
    // (SocialAuthService::googleAccessScopes()); `revocationEndpoint` is Google's
    // token revocation address (revocationEndpointFor() of the token endpoint).
    GoogleAuthViewModel(OAuth::GoogleSignIn& google, QStringList scopes, QNetworkAccessManager& network,
                        QUrl revocationEndpoint, PeloxAuth::WindowCheck hasWindow = {}, QObject* parent = nullptr);
    ~GoogleAuthViewModel() override;

    // The paths of the seven scopes, in the order they are asked for.
    static QStringList scopePaths();
    // Google serves revocation beside its token endpoint, at "/revoke".
    static QUrl revocationEndpointFor(const QUrl& tokenEndpoint);

    const State& state() const { return m_state; }
    bool isSignedIn() const { return m_state.isSignedIn(); }
    const QStringList& scopes() const { return m_scopes; }

    const std::optional<OAuth::GoogleUser>& currentUser() const { return m_state.user(); }
    // As the sign-in holds it now, not refreshed.
    std::optional<QString> accessToken() const;
    std::optional<QString> userEmail() const;
    QStringList grantedScopes() const;
    bool hasGmailAccess() const;
    bool hasCalendarAccess() const;
    bool hasContactsAccess() const;

    void signIn();
    void signOut();
    void disconnect();
    void restorePreviousSignIn();
    // The desktop sign-in returns through its own loopback listener, so no
    // callback address belongs to it: always false.
    bool handle(const QUrl& url) const;

    QCoro::Task<GoogleAuthResult<void>> refreshTokensIfNeeded();
    QCoro::Task<GoogleAuthResult<QString>> validAccessToken();

    // True while a sign-in, disconnection or restore runs.
    bool isBusy() const { return m_work.isRunning(); }

signals:
    void stateChanged();

private:
    QString userEmailText() const { return userEmail().value_or(QString()); }
    void setState(State state);
    void follow();
    bool anyGrantedScopeContains(const QString& text) const;

    OAuth::GoogleSignIn& m_google;
    QStringList m_scopes;
    QNetworkAccessManager& m_network;
    QUrl m_revocationEndpoint;
    PeloxAuth::WindowCheck m_hasWindow;
    State m_state;
    Concurrency::TaskOwner m_work; // last member: destroyed (and cancelled) first
};

} // namespace PeloxAuthChrome
