// The owner of the application's back-end session. It follows the client's
// auth-state stream and turns each event into its published state: the
// session, its user, whether someone is signed in, whether start-up restoration
// is still running, whether the user came in through a password-recovery link,
// and the last failure of an auth callback. The sign-in gate watches isLoading
// and isPasswordRecovery; views, the profile provider and the permissions
// bridge read the rest.
//
// Start-up: the stored session arrives as the initial-session event. One with
// under 30 s left is first shown as not signed in while a refresh runs (at
// most 8 s of waiting), then the refreshed session (if it has 30 s or more)
// or else the old one is applied. A valid one is applied at once, and one
// within 60 s of expiry gets an immediate refresh. A watchdog ends loading 4 s
// after construction even when the stream stays silent.
//
// Events are handled one at a time, in stream order. Every property notifies
// only when its value changes, except `error`, which notifies on every
// assignment. Lives on the main thread; its tasks hold it weakly.
//
// It also serves the headless contract PeloxAuthServicing.
#pragma once

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/AuthContract.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <optional>

namespace PeloxAuth {

// The watchdog and the refresh wait run on the injected clock.
struct SessionOwnerTimings {
    Clock::Duration watchdog = std::chrono::seconds(4);
    Clock::Duration refreshWait = std::chrono::seconds(8);
    double expiringSeconds = 30;
    double freshnessWindowSeconds = 60;
};

class SupabaseAuthManager : public QObject, public PeloxAuthServicing {
    Q_OBJECT
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isPasswordRecovery READ isPasswordRecovery NOTIFY isPasswordRecoveryChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorChanged)
    Q_PROPERTY(QString currentUserEmail READ currentUserEmail NOTIFY currentUserChanged)
public:
    SupabaseAuthManager(Backend::BackendClient& client, const AppConfig& config,
                        const Clock::TimeSource& clock, SessionOwnerTimings timings = {}, QObject* parent = nullptr);
    ~SupabaseAuthManager() override;

    Backend::BackendClient& client() const { return *m_client; }
    const AppConfig& config() const { return m_config; }

    // Published state.
    bool isAuthenticated() const override { return m_isAuthenticated; }
    bool isLoading() const override { return m_isLoading; }
    bool isPasswordRecovery() const { return m_isPasswordRecovery; }
    const std::optional<Backend::Session>& session() const { return m_session; }
    const std::optional<Backend::User>& currentUser() const { return m_currentUser; }
    const std::optional<Error>& error() const { return m_error; }
    QString errorMessage() const { return m_error ? m_error->description() : QString(); }
    QString currentUserEmail() const;

    // Whether a usable session is held (refreshing one that is about to expire).
    QCoro::Task<bool> validateSession();

    // User operations: one request each; the outcome reaches the state through
    // the auth-state stream. Failures of the back-end client pass on unchanged.
    QCoro::Task<Outcome<void>> signIn(QString email, QString password) override;
    QCoro::Task<Outcome<Backend::AuthResponse>> signUp(QString email, QString password,
                                                       std::optional<PeloxJSONObject> metadata);
    QCoro::Task<Outcome<void>> signInWithAppleIdToken(QString idToken, std::optional<QString> nonce = std::nullopt);
    QCoro::Task<Outcome<void>> signInWithGoogleIdToken(QString idToken, std::optional<QString> accessToken = std::nullopt,
                                                       std::optional<QString> nonce = std::nullopt);
    QCoro::Task<Outcome<void>> signOut() override;
    QCoro::Task<Outcome<void>> sendPasswordReset(QString email) override;
    QCoro::Task<Outcome<void>> updatePassword(QString password) override;
    QCoro::Task<Outcome<void>> updateEmail(QString email) override;
    QCoro::Task<Outcome<void>> resendVerificationEmail(QString email);
    QCoro::Task<Outcome<void>> refreshSession() override;
    // For "corvak://auth-callback" addresses: true when a session came of it;
    // false with the failure kept in error() while nobody is signed in (a
    // failed callback never disturbs a held session).
    QCoro::Task<bool> handleAuthCallback(QUrl url) override;

    // PeloxAuthServicing.
    std::optional<PeloxAuthenticatedUser> currentAuthenticatedUser() const override;
    PeloxAuthServiceStatus status() const override;
    PeloxAuthProviderOptions providerOptions() const override;
    QCoro::Task<Outcome<std::optional<PeloxAuthenticatedUser>>> signUp(PeloxSignUpRequest request) override;

    static PeloxAuthenticatedUser makeAuthenticatedUser(const Backend::User& user);

    // For tests: whether the client's automatic refresh was started here.
    bool didStartAutoRefresh() const { return m_didStartAutoRefresh; }

signals:
    void isAuthenticatedChanged();
    void isLoadingChanged();
    void isPasswordRecoveryChanged();
    void sessionChanged();
    void currentUserChanged();
    void errorChanged();
    // Any of the above.
    void stateChanged();

private:
    static QCoro::Task<> listen(QPointer<SupabaseAuthManager> self, std::shared_ptr<Backend::AuthStateStream> stream,
                                Concurrency::CancellationToken token);
    static QCoro::Task<> watchdog(QPointer<SupabaseAuthManager> self, const Clock::TimeSource* clock,
                                  Clock::Duration delay, Concurrency::CancellationToken token);
    static QCoro::Task<> ensureSessionFresh(QPointer<SupabaseAuthManager> self, Backend::Session session);
    static QCoro::Task<> refreshWithTimeout(QPointer<SupabaseAuthManager> self);
    static QCoro::Task<> recoverExpiringSession(QPointer<SupabaseAuthManager> self, Backend::Session session);
    QCoro::Task<> handleAuthEvent(Backend::AuthStateChange change);

    void applySession(const std::optional<Backend::Session>& session, bool clearLoading);
    void startAutoRefreshOnce();
    double remaining(const Backend::Session& session) const;

    void setAuthenticated(bool value);
    void setLoading(bool value);
    void setPasswordRecovery(bool value);
    void setSession(const std::optional<Backend::Session>& value);
    void setCurrentUser(const std::optional<Backend::User>& value);
    void setError(std::optional<Error> value);

    QPointer<Backend::BackendClient> m_client;
    const AppConfig& m_config;
    const Clock::TimeSource& m_clock;
    SessionOwnerTimings m_timings;
    bool m_isAuthenticated = false;
    std::optional<Backend::User> m_currentUser;
    std::optional<Backend::Session> m_session;
    bool m_isLoading = true;
    std::optional<Error> m_error;
    bool m_isPasswordRecovery = false;
    bool m_didStartAutoRefresh = false;
    Concurrency::TaskOwner m_watchdog;
    Concurrency::TaskOwner m_authTask;
};

} // namespace PeloxAuth
