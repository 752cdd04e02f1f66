// Sign-in with a Google account, an Apple ID or GitHub, and connecting a
// Google account to the signed-in user.
//
// Roads:
// - Google: the Google sign-in runs in the system browser (loopback redirect)
//   asking for the seven Google access scopes; its identity token and access
//   token then sign in to the back end (identity-token sign-in). The access
//   token is recorded with the token manager first.
// - OAuth (GitHub, and Apple on this platform): the back end's authorize
//   address opens in the browser, which comes back through the redirect
//   address; the session owner completes the sign-in from that callback.
// - Connecting Google: the same Google sign-in, then the credentials go to the
//   user's own linked-account row through the account-linking service; no
//   back-end sign-in.
//
// Rules it keeps:
// - isAuthenticating is true while a Google sign-in, a Google connection or an
//   OAuth sign-in runs, and false again before any failure reaches the caller.
// - A Google sign-in the user cancels or declines is AuthError::cancelled; a
//   missing window or Google client id is invalidConfiguration; a result
//   without identity token is invalidCredentials; other failures pass on.
// - OAuth failures land in `error` and print "OAuth sign in error: ..." (the
//   failure's sentence, never a token).
// - cancel() ends a Google browser sign-in that is still waiting.
//
// Main thread.
#pragma once

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/GoogleTokenManager.h"
#include "PeloxAuth/UserLinkingService.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/OAuth/GoogleSignIn.h"

#include <QObject>
#include <QPointer>

namespace PeloxAuth {

class SupabaseAuthManager;

class SocialAuthService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isAuthenticating READ isAuthenticating NOTIFY isAuthenticatingChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorChanged)
public:
    SocialAuthService(Backend::BackendClient& client, SupabaseAuthManager* authManager, OAuth::GoogleSignIn& google,
                      GoogleTokenManager& tokens, UserLinkingService& linking, const AppConfig& config,
                      const Clock::TimeSource& clock, OAuth::BrowserOpener opener = {}, WindowCheck hasWindow = {},
                      QObject* parent = nullptr);

    bool isAuthenticating() const { return m_isAuthenticating; }
    const std::optional<Error>& error() const { return m_error; }
    QString errorMessage() const { return m_error ? m_error->description() : QString(); }
    SupabaseAuthManager* authManager() const { return m_authManager; }

    // The seven Google scopes every Google sign-in here asks for.
    QStringList googleAccessScopes() const;

    QCoro::Task<Outcome<void>> signInWithGoogle();
    QCoro::Task<Outcome<OAuth::GoogleUser>> connectGoogleAccount(QUuid userId);
    QCoro::Task<> signInWithOAuth(QString provider);
    QCoro::Task<> signInWithGitHub();
    // Through the back end's Apple provider in the browser.
    QCoro::Task<> signInWithApple();
    // Ends a Google sign-in that waits for the browser.
    void cancel();

signals:
    void isAuthenticatingChanged();
    void errorChanged();

private:
    QCoro::Task<Outcome<OAuth::GoogleUser>> performNativeGoogleSignIn();
    void setAuthenticating(bool value);
    void setError(std::optional<Error> error);

    QPointer<Backend::BackendClient> m_client;
    QPointer<SupabaseAuthManager> m_authManager;
    OAuth::GoogleSignIn& m_google;
    GoogleTokenManager& m_tokens;
    UserLinkingService& m_linking;
    const AppConfig& m_config;
    const Clock::TimeSource& m_clock;
    OAuth::BrowserOpener m_opener;
    WindowCheck m_hasWindow;
    bool m_isAuthenticating = false;
    std::optional<Error> m_error;
    std::unique_ptr<Concurrency::CancellationSource> m_signIn;
};

} // namespace PeloxAuth
