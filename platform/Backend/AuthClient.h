// The auth part of the back-end client: sign-in by password, magic link, OAuth
// with PKCE (RFC 7636) and identity token; sign-up, recovery, verification and
// user updates; the session kept in the secret store between runs, refreshed on
// demand and, once started, automatically before it expires; and the stream of
// auth-state changes that the session owner follows.
//
// Rules it keeps:
// - One session at a time. Every change of it (sign-in, refresh, user update,
//   sign-out) is written to the secret store and then announced on every
//   auth-state stream, in the order the changes happened.
// - A new stream starts with the initial-session event carrying the stored
//   session, even an expired one, once the store has been read.
// - Refreshes are shared: callers asking while one runs join it, so a refresh
//   token is spent once.
// - A refresh the server refuses (revoked, reused or unknown refresh token)
//   ends the session: it is removed and a signed-out event follows. A refresh
//   that gets no answer keeps the session for the next attempt.
// - Under PKCE a callback address signs in only by a code exchanged with the
//   verifier of a sign-in started here; a pending verifier survives callbacks
//   that fail (a forged code, an error, tokens in the address).
// - Tokens, codes and verifiers are never logged or put into error texts.
//
// Lives on the main thread, like every state holder.
#pragma once

#include "platform/Backend/BackendError.h"
#include "platform/Backend/ClientOptions.h"
#include "platform/Backend/Http.h"
#include "platform/Backend/Session.h"
#include "platform/Concurrency/AsyncChannel.h"
#include "platform/Concurrency/SerialExecutor.h"
#include "platform/Concurrency/SharedFuture.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace Backend {

enum class AuthChangeEvent {
    initialSession,
    passwordRecovery,
    signedIn,
    signedOut,
    tokenRefreshed,
    userUpdated,
    userDeleted,
    mfaChallengeVerified,
};

QString toString(AuthChangeEvent event);

struct AuthStateChange {
    AuthChangeEvent event;
    std::optional<Session> session;
};

using AuthStateStream = Concurrency::AsyncChannel<AuthStateChange>;

// The answer to a sign-up or verification: a session when the account is
// signed in at once, and the user either way.
struct AuthResponse {
    std::optional<Session> session;
    User user;
};

enum class SignOutScope { global, local, others };
enum class OtpType { signup, invite, magiclink, recovery, emailChange, email };
enum class ResendType { signup, emailChange };

struct UserAttributes {
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> password;
    std::optional<QString> nonce;
    std::optional<Coding::Json> data;
};

struct IdTokenCredentials {
    QString provider;
    QString idToken;
    std::optional<QString> accessToken;
    std::optional<QString> nonce;
    std::optional<QString> captchaToken;
    // Links the identity to the signed-in user instead of signing in.
    bool linkIdentity = false;
};

class AuthClient : public QObject {
    Q_OBJECT
public:
    AuthClient(std::shared_ptr<Http> http, const ClientOptions& options, const Clock::TimeSource& clock,
               QObject* parent = nullptr);
    ~AuthClient() override;

    // The session held now, read without the network. Nothing before the store
    // has been read.
    std::optional<Session> currentSession() const { return m_session; }
    std::optional<User> currentUser() const;
    bool isLoaded() const { return m_loaded; }
    QCoro::Task<> waitUntilLoaded();

    // A new stream of auth-state changes, starting with the initial session.
    std::shared_ptr<AuthStateStream> authStateChanges();

    // A session that is valid for at least the expiry margin: the held one, or
    // a refreshed one. sessionMissing when nobody is signed in.
    QCoro::Task<Result<Session>> session();
    // Trades the refresh token (the held session's unless given) for a new session.
    QCoro::Task<Result<Session>> refreshSession(std::optional<QString> refreshToken = std::nullopt);
    void startAutoRefresh();
    void stopAutoRefresh();
    bool isAutoRefreshing() const;

    QCoro::Task<Result<Session>> signInWithPassword(QString email, QString password,
                                                    std::optional<QString> captchaToken = std::nullopt);
    QCoro::Task<Result<AuthResponse>> signUp(QString email, QString password,
                                             std::optional<Coding::Json> data = std::nullopt,
                                             std::optional<QUrl> redirectTo = std::nullopt,
                                             std::optional<QString> captchaToken = std::nullopt);
    // Mails a magic link (or a one-time code) to the address.
    QCoro::Task<Result<void>> signInWithOTP(QString email, std::optional<QUrl> redirectTo = std::nullopt,
                                            bool shouldCreateUser = true,
                                            std::optional<Coding::Json> data = std::nullopt,
                                            std::optional<QString> captchaToken = std::nullopt);
    QCoro::Task<Result<AuthResponse>> verifyOTP(QString email, QString token, OtpType type);
    QCoro::Task<Result<Session>> signInWithIdToken(IdTokenCredentials credentials);
    // The authorize address of an OAuth provider to open in the browser. With
    // the PKCE flow it creates and keeps the code verifier for the callback.
    QCoro::Task<Result<QUrl>> getOAuthSignInURL(QString provider, std::optional<QString> scopes = std::nullopt,
                                                std::optional<QUrl> redirectTo = std::nullopt,
                                                QList<QPair<QString, QString>> queryParams = {});
    // Exchanges a PKCE code with the verifier of the pending sign-in; the
    // verifier is spent only when the server accepts the code.
    QCoro::Task<Result<Session>> exchangeCodeForSession(QString authCode);
    // Completes a callback. Under PKCE only a sign-in started here completes,
    // only through its code: with no sign-in pending the callback is refused
    // whatever it holds (pkce_verifier_missing), and one that holds no code
    // (tokens or an error only) leaves the pending sign-in waiting. The
    // implicit flow takes the session from the tokens in the address.
    QCoro::Task<Result<Session>> sessionFromURL(QUrl url);
    QCoro::Task<Result<void>> signOut(SignOutScope scope = SignOutScope::global);
    QCoro::Task<Result<void>> resetPasswordForEmail(QString email, std::optional<QUrl> redirectTo = std::nullopt,
                                                    std::optional<QString> captchaToken = std::nullopt);
    QCoro::Task<Result<User>> update(UserAttributes attributes, std::optional<QUrl> redirectTo = std::nullopt);
    QCoro::Task<Result<void>> resend(QString email, ResendType type, std::optional<QUrl> redirectTo = std::nullopt,
                                     std::optional<QString> captchaToken = std::nullopt);
    // The user of the held session (or of `jwt`) as the server has it now.
    QCoro::Task<Result<User>> user(std::optional<QString> jwt = std::nullopt);

    // The bearer for table, storage and function requests: the user's access
    // token (refreshed when due), or the anonymous key when nobody is signed in.
    QCoro::Task<Result<QString>> bearerToken();

signals:
    // Emitted after every change, with the event only: sessions stay out of signals.
    void authStateChanged(Backend::AuthChangeEvent event);

private:
    struct JsonReply;
    QCoro::Task<Result<Coding::Json>> call(QByteArray method, QString path, QList<QPair<QString, QString>> query,
                                           std::optional<Coding::Json> body, std::optional<QString> bearer);
    QCoro::Task<bool> load();
    QCoro::Task<Result<Session>> performRefresh(QString refreshToken);
    QCoro::Task<> persist();
    QCoro::Task<Result<Session>> adoptSession(const Coding::Json& json, AuthChangeEvent event);
    void setSession(std::optional<Session> session, AuthChangeEvent event);
    void announce(AuthChangeEvent event);
    QCoro::Task<> autoRefreshLoop(Concurrency::CancellationToken token);
    // PKCE: makes and stores a verifier; returns the challenge fields of the body.
    QCoro::Task<std::optional<QString>> prepareCodeChallenge(bool recovery);
    // The verifier of the sign-in waiting for its callback (kept across
    // restarts in the store), with the recovery mark when it is a recovery.
    QCoro::Task<std::optional<QString>> pendingCodeVerifier();
    QCoro::Task<> forgetCodeVerifier(QString used);
    QString verifierAccount() const;
    QCoro::Task<Result<Session>> exchangeCode(QString authCode, QString pendingVerifier);
    QString redirectText(const std::optional<QUrl>& redirectTo) const;
    Clock::Instant now() const;

    std::shared_ptr<Http> m_http;
    AuthOptions m_options;
    const Clock::TimeSource& m_clock;
    std::optional<Session> m_session;
    bool m_loaded = false;
    std::optional<QString> m_codeVerifier;
    std::vector<std::weak_ptr<AuthStateStream>> m_streams;
    Concurrency::SharedFuture<bool> m_load;
    Concurrency::SharedFuture<Result<Session>> m_refresh;
    // The session store's writes, one at a time in the order they were asked.
    Concurrency::SerialExecutor m_storeWrites;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    Concurrency::TaskOwner m_autoRefresh;
};

} // namespace Backend
