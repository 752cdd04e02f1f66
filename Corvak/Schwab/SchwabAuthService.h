// The application's single owner of the Schwab connection.
//
// It signs the user in to the broker in the browser (OAuth 2 authorization
// code), hands the code to the back end's function "schwab-auth-exchange"
// (which does the token exchange and keeps the broker's refresh token), and
// from then on asks "schwab-auth-session" for fresh access tokens. The app
// never holds a refresh token or a client secret; the access token lives in
// memory only and is never logged.
//
// Rules it keeps:
// - accessToken() answers from memory while the token has more than 60 s
//   left, otherwise it joins the one session request in flight or starts it:
//   however many callers ask at once, one "schwab-auth-session" request runs.
// - The state follows the back end's answers: 2xx connected (with the
//   refresh token's expiry as reconnect-by date), 401 with
//   "reauthenticationRequired" reconnectRequired, 404 notConnected, anything
//   else (and a relay failure) unavailable with a retry after 5, 10, 20, 40,
//   80, 120, 120 ... s on the injected clock, never more than one pending.
//   With the back end unreachable, a cached token that has not expired is
//   still served.
// - A change of back-end user raises the generation: the session request in
//   flight ends as cancelled and any late answer of the older generation is
//   dropped, so one user's session never lands on another.
// - A reminder to reconnect is registered for one day before the refresh
//   token expires, and removed when the broker demands a new sign-in, on
//   disconnect and on a change of user.
// - Assigning a state, flag or error equal to the current one notifies nobody.
// - The browser cannot report a cancel: a sign-in ends when the callback
//   comes, on cancelSignIn() or when its session times out, never hanging in
//   "signing in".
//
// Main thread only; every coroutine it starts is guarded by a QPointer.
#pragma once

#include "Corvak/Routing/CallbackTargets.h"
#include "Corvak/Schwab/ReconnectReminder.h"
#include "Corvak/Schwab/SchwabAuthFailure.h"
#include "Corvak/Schwab/SchwabOAuthConfig.h"
#include "Corvak/Schwab/SchwabTokenProvider.h"
#include "Corvak/Schwab/WebAuthenticationSession.h"

#include "SchwabKit/SchwabConnectionState.h"
#include "SchwabKit/SchwabServerPayloads.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/SharedFuture.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

namespace Corvak {

class SchwabAuthService final : public QObject, public SchwabSignInTarget, public SchwabTokenProvider {
    Q_OBJECT
public:
    using TokenResult = tl::expected<QString, SchwabAuthFailure>;
    using Outcome = tl::expected<void, SchwabAuthFailure>;

    static constexpr const char* reminderIdentifier = "schwab.reconnect.reminder";
    static constexpr std::chrono::seconds tokenMargin{60};
    static constexpr std::chrono::seconds initialRetryDelay{5};
    static constexpr std::chrono::seconds maximumRetryDelay{120};

    struct Options {
        // The broker API's origin; the authorize page is "<origin>/v1/oauth/authorize".
        QString apiOrigin = QString::fromLatin1(SchwabOAuthConfig::defaultApiOrigin);
        const Clock::TimeSource* clock = nullptr;
        // Where the reconnect reminder goes; none keeps no reminder.
        ReminderCenter* reminders = nullptr;
    };

    SchwabAuthService(SchwabOAuthConfig config, Options options, QObject* parent = nullptr);
    ~SchwabAuthService() override;

    // Null without a usable configuration in the property list.
    static std::unique_ptr<SchwabAuthService> makeFromInfoDictionary(const AppInfo::PropertyList& list,
                                                                     Options options, QObject* parent = nullptr);

    const SchwabKit::SchwabConnectionState& state() const { return m_state; }
    bool isConnected() const { return m_state.isConnected(); }
    bool isSigningIn() const { return m_isSigningIn; }
    const std::optional<QString>& signInError() const { return m_signInError; }
    void setSignInError(std::optional<QString> text);
    const SchwabOAuthConfig& config() const { return m_config; }
    std::uint64_t generation() const { return m_generation; }
    bool hasPendingRetry() const { return m_retryScheduled; }
    Clock::Duration retryDelay() const { return m_retryDelay; }
    std::optional<Clock::Instant> accessTokenExpiresAt() const { return m_accessTokenExpiresAt; }

    // Sign-in in the browser; failures end in signInError, never thrown.
    QCoro::Task<> signIn(WebAuthenticationSession& session);
    // Ends a sign-in that waits for its browser page, as cancelled by the user.
    void cancelSignIn();
    QUrl authorizationURL(const QString& state) const;
    // Checks the callback, exchanges the code, stores the session.
    QCoro::Task<Outcome> completeSignInChecked(QUrl callbackURL, QString expectedState);
    // A callback delivered by the URL router; failures end in signInError.
    QCoro::Task<> handleCallbackURL(QUrl url);
    QCoro::Task<> disconnect();

    bool hasBackendUser() const;

    // The token for a broker request: the cached one with more than 60 s
    // left, else the shared renewal.
    QCoro::Task<TokenResult> accessTokenResult();
    std::optional<QString> validCachedAccessToken() const;
    QCoro::Task<TokenResult> refreshSession();
    // Re-determines the connection (the views' Retry).
    QCoro::Task<> checkConnection();

    // Installs the client of the signed-in back-end user; a change of user
    // resets the session, a signed-in user starts a connection check.
    void updateSupabaseClient(Backend::BackendClient* client);
    void resetSession();

    // SchwabSignInTarget (the URL router).
    std::optional<QString> pendingOAuthState() const override { return m_pendingOAuthState; }
    QCoro::Task<std::optional<QString>> completeSignIn(QUrl url, QString state) override;
    void setSignInError(const QString& text) override { setSignInError(std::optional<QString>(text)); }

    // SchwabTokenProvider.
    QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> accessToken() override;

signals:
    void stateChanged();
    void isSigningInChanged();
    void signInErrorChanged();

private:
    std::optional<Backend::BackendClient*> requireSupabaseClient() const;
    QCoro::Task<TokenResult> fetchServerSession(std::uint64_t generation);
    TokenResult useCachedTokenOrRetry();
    SchwabAuthFailure sessionError(const Backend::BackendError& error);
    void applySession(const SchwabKit::SchwabServerSession& session);
    void scheduleRetry(const QString& reason);
    void scheduleReconnectReminderIfDue(Clock::Instant refreshExpiresAt);
    void removeReminder();
    void setState(SchwabKit::SchwabConnectionState state);
    void setSigningIn(bool signingIn);
    void clearToken();
    Clock::Instant now() const { return m_clock->now(); }

    SchwabOAuthConfig m_config;
    QString m_apiOrigin;
    const Clock::TimeSource* m_clock;
    ReminderCenter* m_reminders;

    SchwabKit::SchwabConnectionState m_state;
    bool m_isSigningIn = false;
    std::optional<QString> m_signInError;
    QPointer<Backend::BackendClient> m_supabaseClient;
    std::optional<QString> m_cachedAccessToken;
    std::optional<Clock::Instant> m_accessTokenExpiresAt;
    bool m_retryScheduled = false;
    Clock::Duration m_retryDelay = initialRetryDelay;
    std::uint64_t m_generation = 0;
    std::optional<QString> m_pendingOAuthState;
    WebAuthenticationSession* m_activeSession = nullptr;

    // Last members: cancelled first on destruction.
    Concurrency::SharedFuture<TokenResult> m_sessionTask;
    Concurrency::TaskOwner m_retryTask;
    Concurrency::TaskOwner m_checkTask;
};

} // namespace Corvak
