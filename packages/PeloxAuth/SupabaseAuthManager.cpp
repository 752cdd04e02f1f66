/*
 * Feeds the client's auth events into one set of published fields and starts refreshes for
 * sessions close to expiry. Two background coroutines begin in the constructor: one reads the
 * event stream, the other steps in if loading has not ended in time. Both update the session, user
 * and flags through the same setters. Request methods such as signIn only send and report failure;
 * the published session changes once the stream delivers the matching event. Coroutines that come
 * back to the object after a wait check a QPointer first, since it may have been destroyed
 * meanwhile.
 */
#include "PeloxAuth/SupabaseAuthManager.h"

#include "platform/Concurrency/AsyncChannel.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/Sleep.h"

#include <QLoggingCategory>

namespace PeloxAuth {

namespace {

Q_LOGGING_CATEGORY(authManagerLog, "com.Pelox.Auth.SupabaseAuthManager")

template<typename T>
Outcome<void> dropValue(const Backend::Result<T>& result) {
    // Callers only need to know whether the request worked, so a success loses its value and a
    // back-end failure is wrapped in Error.
    if (!result) {
        return tl::unexpected(Error(result.error()));
    }
    return {};
}

// Runs the refresh and reports its end (true) on the channel.
QCoro::Task<> refreshAndReport(QPointer<Backend::BackendClient> client,
                               std::shared_ptr<Concurrency::AsyncChannel<bool>> done) {
    // The refresh result is dropped, and true is pushed after a failure or without a client as
    // well. It means only that the attempt has ended, which lets a quick failure end the wait
    // early.
    if (client) {
        co_await client->auth().refreshSession();
    }
    done->push(true);
}

// Reports the end of the wait (false) on the channel, unless stopped first.
QCoro::Task<> reportAfter(const Clock::TimeSource* clock, Clock::Duration wait, Concurrency::CancellationToken token,
                          std::shared_ptr<Concurrency::AsyncChannel<bool>> done) {
    // The sleep yields false when the token stops it, and then nothing is pushed, because the
    // refresh has already reported.
    const bool waited = co_await Concurrency::sleep(*clock, wait, token);
    if (waited) {
        done->push(false);
    }
}

} // namespace

// The config and the clock are held by reference and the client by QPointer, so the caller owns
// all three; config and clock must outlive this object.
SupabaseAuthManager::SupabaseAuthManager(Backend::BackendClient& client, const AppConfig& config,
                                         const Clock::TimeSource& clock, SessionOwnerTimings timings, QObject* parent)
    : QObject(parent), m_client(&client), m_config(config), m_clock(clock), m_timings(timings) {
    QPointer<SupabaseAuthManager> self(this);
    auto stream = client.auth().authStateChanges();
    m_authTask.start([self, stream](Concurrency::CancellationToken token) { return listen(self, stream, token); });
    const auto* clockPointer = &m_clock;
    const auto delay = m_timings.watchdog;
    // The clock and delay are captured by themselves so that the coroutine need not reach through
    // the manager for them while it sleeps.
    m_watchdog.start([self, clockPointer, delay](Concurrency::CancellationToken token) {
        return watchdog(self, clockPointer, delay, token);
    });
}

// The two task owners are the last members declared, so they are destroyed first, while the state
// their coroutines work on still exists. Keep them last.
SupabaseAuthManager::~SupabaseAuthManager() = default;

// An empty string stands both for no user and for a user without an email address.
QString SupabaseAuthManager::currentUserEmail() const {
    return m_currentUser && m_currentUser->email ? *m_currentUser->email : QString();
}

double SupabaseAuthManager::remaining(const Backend::Session& session) const {
    return session.remainingSeconds(m_clock.now());
}

// This setter and the similar ones below store the value before emitting, so a slot that reads the
// property back sees the new one. The specific signal goes out before stateChanged.
void SupabaseAuthManager::setAuthenticated(bool value) {
    if (m_isAuthenticated != value) {
        m_isAuthenticated = value;
        emit isAuthenticatedChanged();
        emit stateChanged();
    }
}

void SupabaseAuthManager::setLoading(bool value) {
    if (m_isLoading != value) {
        m_isLoading = value;
        emit isLoadingChanged();
        emit stateChanged();
    }
}

void SupabaseAuthManager::setPasswordRecovery(bool value) {
    if (m_isPasswordRecovery != value) {
        m_isPasswordRecovery = value;
        emit isPasswordRecoveryChanged();
        emit stateChanged();
    }
}

void SupabaseAuthManager::setSession(const std::optional<Backend::Session>& value) {
    if (m_session != value) {
        m_session = value;
        emit sessionChanged();
        emit stateChanged();
    }
}

void SupabaseAuthManager::setCurrentUser(const std::optional<Backend::User>& value) {
    if (m_currentUser != value) {
        m_currentUser = value;
        emit currentUserChanged();
        emit stateChanged();
    }
}

void SupabaseAuthManager::setError(std::optional<Error> value) {
    m_error = std::move(value);
    emit errorChanged();
    emit stateChanged();
}

// Loading is cleared last, so whoever waits for it to end finds session, user and sign-in flag
// already settled. Slots on the earlier signals can still see a mix, such as the new session with
// the old user. An empty session clears the user and the flag too. validateSession passes false
// for clearLoading because it must not end start-up.
void SupabaseAuthManager::applySession(const std::optional<Backend::Session>& session, bool clearLoading) {
    setSession(session);
    setCurrentUser(session ? std::optional<Backend::User>(session->user) : std::nullopt);
    setAuthenticated(session.has_value());
    if (clearLoading) {
        setLoading(false);
    }
}

void SupabaseAuthManager::startAutoRefreshOnce() {
    // A missing client leaves the flag unset, so a call without one does not use up the single
    // start. Nothing resets the flag, not even a sign-out.
    if (m_didStartAutoRefresh || !m_client) {
        return;
    }
    m_didStartAutoRefresh = true;
    m_client->auth().startAutoRefresh();
}

QCoro::Task<> SupabaseAuthManager::listen(QPointer<SupabaseAuthManager> self,
                                          std::shared_ptr<Backend::AuthStateStream> stream,
                                          Concurrency::CancellationToken token) {
    while (!token.isCancelled()) {
        auto change = co_await stream->next(token);
        // An empty change means that the stream has nothing more to give. Token and owner are
        // checked again because either can change during the wait.
        if (!change || token.isCancelled() || !self) {
            co_return;
        }
        co_await self->handleAuthEvent(std::move(*change));
    }
}

QCoro::Task<> SupabaseAuthManager::handleAuthEvent(Backend::AuthStateChange change) {
    QPointer<SupabaseAuthManager> self(this);
    using Event = Backend::AuthChangeEvent;
    // The reference stays valid across the co_await below, because change is a by-value parameter
    // and lives in the coroutine frame.
    const auto& session = change.session;
    switch (change.event) {
    case Event::initialSession:
        setPasswordRecovery(false);
        // With the default timings, 20 s left takes this branch and waits for a refresh. 45 s left
        // is applied at once and then refreshed, and 300 s left is applied with no extra refresh.
        if (session && remaining(*session) < m_timings.expiringSeconds) {
            setSession(session);
            setCurrentUser(session->user);
            setAuthenticated(false);
            // Awaiting here keeps the listener from taking the next event until recovery ends. The
            // manager may be gone afterwards, so no member may be used after this line.
            co_await recoverExpiringSession(self, *session);
        } else {
            applySession(session, true);
            if (session) {
                // Not awaited: a QCoro task starts at once and runs on when its handle is dropped.
                // The listener is thus free to receive the token-refreshed event that this refresh
                // may cause.
                ensureSessionFresh(self, *session);
            }
        }
        break;
    case Event::passwordRecovery:
        setSession(session);
        setCurrentUser(session ? std::optional<Backend::User>(session->user) : std::nullopt);
        setAuthenticated(session.has_value());
        // The recovery flag is set before loading ends, so at start-up a watcher of isLoading
        // already finds it when the gate opens.
        setPasswordRecovery(true);
        setLoading(false);
        break;
    case Event::signedIn:
        applySession(session, true);
        setPasswordRecovery(false);
        if (session) {
            ensureSessionFresh(self, *session);
        }
        break;
    case Event::signedOut:
        setSession(std::nullopt);
        setCurrentUser(std::nullopt);
        setAuthenticated(false);
        setPasswordRecovery(false);
        setLoading(false);
        break;
    case Event::tokenRefreshed:
    case Event::userUpdated:
        applySession(session, true);
        setPasswordRecovery(false);
        break;
    // Neither event changes the published state.
    case Event::userDeleted:
    case Event::mfaChallengeVerified:
        break;
    }
}

QCoro::Task<> SupabaseAuthManager::watchdog(QPointer<SupabaseAuthManager> self, const Clock::TimeSource* clock,
                                            Clock::Duration delay, Concurrency::CancellationToken token) {
    co_await Concurrency::sleep(*clock, delay, token);
    // If loading has already ended, an event was handled in time and there is nothing to do.
    if (!self || !self->m_isLoading || !self->m_client) {
        co_return;
    }
    const auto current = self->m_client->auth().currentSession();
    // The same threshold as for the initial event applies. With a nearly expired session, loading
    // does not end at 4 s but after the recovery, which can wait 8 s more, so about 12 s after
    // construction at the latest by default.
    if (current && self->remaining(*current) < self->m_timings.expiringSeconds) {
        co_await recoverExpiringSession(self, *current);
    } else {
        self->applySession(current, true);
    }
}

QCoro::Task<> SupabaseAuthManager::refreshWithTimeout(QPointer<SupabaseAuthManager> self) {
    if (!self || !self->m_client) {
        co_return;
    }
    auto done = std::make_shared<Concurrency::AsyncChannel<bool>>();
    // The refresh is not cancelled when the time runs out: a late success still
    // arrives as a token-refreshed event. The wait runs on the injected clock.
    refreshAndReport(self->m_client, done);
    // The refresh coroutine runs at once up to its first real suspension. If it has already
    // finished, its report is in the buffer and no timer is needed.
    if (done->bufferedCount() == 0) {
        Concurrency::CancellationSource stopWaiting;
        // m_clock is a reference, so this is the address of the outside clock and not of a member;
        // it does not dangle if the manager goes away.
        auto waiting = reportAfter(&self->m_clock, self->m_timings.refreshWait, stopWaiting.token(), done);
        const auto first = co_await done->next();
        // Which side came first does not matter here: recoverExpiringSession reads the client's
        // current session again to see what the refresh achieved.
        static_cast<void>(first);
        stopWaiting.cancel();
        // The timer coroutine is awaited after being stopped, so it has ended before the
        // cancellation source leaves scope. The channel is shared, so a refresh that finishes
        // later can still push into it.
        co_await waiting;
    }
}

QCoro::Task<> SupabaseAuthManager::recoverExpiringSession(QPointer<SupabaseAuthManager> self, Backend::Session session) {
    if (!self) {
        co_return;
    }
    self->startAutoRefreshOnce();
    co_await refreshWithTimeout(self);
    if (!self || !self->m_client) {
        co_return;
    }
    // The client is asked directly because the token-refreshed event may still be queued behind
    // the event being handled.
    const auto current = self->m_client->auth().currentSession();
    if (current && self->remaining(*current) >= self->m_timings.expiringSeconds) {
        self->applySession(current, true);
    } else {
        // Applying the old session ends loading even when the refresh failed or ran out of time,
        // so start-up does not hang on the network.
        self->applySession(session, true);
    }
}

QCoro::Task<> SupabaseAuthManager::ensureSessionFresh(QPointer<SupabaseAuthManager> self, Backend::Session session) {
    if (!self) {
        co_return;
    }
    self->startAutoRefreshOnce();
    // The limit is inclusive: exactly 60 s left still refreshes. The result is not applied here;
    // it arrives through the event stream.
    if (self->remaining(session) <= self->m_timings.freshnessWindowSeconds) {
        co_await refreshWithTimeout(self);
    }
}

QCoro::Task<bool> SupabaseAuthManager::validateSession() {
    QPointer<SupabaseAuthManager> self(this);
    if (!m_client) {
        co_return false;
    }
    // With no session on either side there is nothing to validate, so no request is made.
    if (!m_client->auth().currentSession() && !m_session) {
        co_return false;
    }
    // A published session with at least 30 s left answers without asking the client.
    if (m_session && remaining(*m_session) >= m_timings.expiringSeconds) {
        co_return true;
    }
    auto valid = co_await m_client->auth().session();
    if (!self || !m_client) {
        co_return false;
    }
    if (valid) {
        if (const auto current = m_client->auth().currentSession()) {
            applySession(current, false);
            co_return true;
        }
        // A failed request does not count as signed out. From here on the answer tells whether a
        // session is held, not how long it still lasts.
        co_return m_session.has_value();
    }
    co_return m_session.has_value() || m_client->auth().currentSession().has_value();
}

QCoro::Task<Outcome<void>> SupabaseAuthManager::signIn(QString email, QString password) {
    // The local copy lets the coroutine finish without touching this object after the co_await. It
    // is still a QPointer and does not keep the client alive. The other request methods follow the
    // same pattern.
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    co_return dropValue(co_await client->auth().signInWithPassword(email, password));
}

QCoro::Task<Outcome<Backend::AuthResponse>> SupabaseAuthManager::signUp(QString email, QString password,
                                                                        std::optional<PeloxJSONObject> metadata) {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    // Absent metadata stays absent and is not turned into an empty object.
    std::optional<Coding::Json> data;
    if (metadata) {
        data = toBackendJSONObject(*metadata);
    }
    auto response = co_await client->auth().signUp(email, password, data, std::nullopt);
    if (!response) {
        co_return tl::unexpected(Error(response.error()));
    }
    co_return std::move(*response);
}

QCoro::Task<Outcome<void>> SupabaseAuthManager::signInWithAppleIdToken(QString idToken, std::optional<QString> nonce) {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    Backend::IdTokenCredentials credentials;
    // The provider name tells the back end whose token it has to check, so it must match the
    // issuer of the identity token.
    credentials.provider = QStringLiteral("apple");
    credentials.idToken = idToken;
    credentials.nonce = nonce;
    co_return dropValue(co_await client->auth().signInWithIdToken(credentials));
}

QCoro::Task<Outcome<void>> SupabaseAuthManager::signInWithGoogleIdToken(QString idToken, std::optional<QString> accessToken,
                                                                         std::optional<QString> nonce) {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    Backend::IdTokenCredentials credentials;
    credentials.provider = QStringLiteral("google");
    credentials.idToken = idToken;
    credentials.accessToken = accessToken;
    credentials.nonce = nonce;
    co_return dropValue(co_await client->auth().signInWithIdToken(credentials));
}

QCoro::Task<Outcome<void>> SupabaseAuthManager::signOut() {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    // In Supabase auth the global scope ends the user's sessions on other devices too, not just
    // this one.
    co_return dropValue(co_await client->auth().signOut(Backend::SignOutScope::global));
}

QCoro::Task<Outcome<void>> SupabaseAuthManager::sendPasswordReset(QString email) {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    // The mailed link leads back to the application's redirect address, whose callback goes to
    // handleAuthCallback.
    co_return dropValue(co_await client->auth().resetPasswordForEmail(email, m_config.redirectUrl()));
}

QCoro::Task<Outcome<void>> SupabaseAuthManager::updatePassword(QString password) {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    Backend::UserAttributes attributes;
    // Only the password is filled in; the other attributes stay unset. updateEmail does the same
    // with the address.
    attributes.password = password;
    co_return dropValue(co_await client->auth().update(attributes));
}

QCoro::Task<Outcome<void>> SupabaseAuthManager::updateEmail(QString email) {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    Backend::UserAttributes attributes;
    attributes.email = email;
    co_return dropValue(co_await client->auth().update(attributes));
}

QCoro::Task<Outcome<void>> SupabaseAuthManager::resendVerificationEmail(QString email) {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    co_return dropValue(co_await client->auth().resend(email, Backend::ResendType::signup));
}

QCoro::Task<Outcome<void>> SupabaseAuthManager::refreshSession() {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    co_return dropValue(co_await client->auth().refreshSession());
}

QCoro::Task<bool> SupabaseAuthManager::handleAuthCallback(QUrl url) {
    QPointer<SupabaseAuthManager> self(this);
    auto client = m_client;
    if (!client) {
        co_return false;
    }
    auto session = co_await client->auth().sessionFromURL(url);
    if (!session) {
        // m_session is read next, so the manager must still exist. The success path uses no member
        // and needs no such check.
        if (!self) {
            co_return false;
        }
        // Any web page can open a callback link. While someone is signed in a
        // failed one leaves the published state alone, so a stray or forged
        // link cannot turn a working session into a sign-in error; the sign-in
        // screens, shown only while nobody is signed in, get the failure.
        if (m_session) {
            qCInfo(authManagerLog, "Ignored an auth callback that did not complete while signed in");
        } else {
            setError(Error(session.error()));
        }
        co_return false;
    }
    co_return true;
}

PeloxAuthenticatedUser SupabaseAuthManager::makeAuthenticatedUser(const Backend::User& user) {
    PeloxAuthenticatedUser out;
    out.id = user.id;
    out.email = user.email;
    out.phone = user.phone;
    out.createdAt = user.createdAt;
    out.updatedAt = user.updatedAt;
    out.lastSignInAt = user.lastSignInAt;
    out.isAnonymous = user.isAnonymous;
    // Metadata is converted to the package's own JSON type, so users of the headless contract need
    // no back-end types.
    out.appMetadata = toPeloxJSONObject(user.appMetadata);
    out.userMetadata = toPeloxJSONObject(user.userMetadata);
    return out;
}

std::optional<PeloxAuthenticatedUser> SupabaseAuthManager::currentAuthenticatedUser() const {
    // This goes by the stored user, not by isAuthenticated: while an expiring session is being
    // recovered, a user is present although the flag is false.
    if (!m_currentUser) {
        return std::nullopt;
    }
    return makeAuthenticatedUser(*m_currentUser);
}

PeloxAuthServiceStatus SupabaseAuthManager::status() const {
    // The order of the checks decides which state wins. Loading hides the rest, and recovery must
    // come before signed-in because a recovery event sets the user as well.
    if (m_isLoading) {
        return PeloxAuthServiceStatus::loading();
    }
    if (m_isPasswordRecovery) {
        return PeloxAuthServiceStatus::passwordRecovery(currentAuthenticatedUser());
    }
    if (m_error) {
        return PeloxAuthServiceStatus::failed(m_error->description());
    }
    if (const auto user = currentAuthenticatedUser()) {
        return PeloxAuthServiceStatus::signedIn(*user);
    }
    return PeloxAuthServiceStatus::signedOut();
}

PeloxAuthProviderOptions SupabaseAuthManager::providerOptions() const {
    return m_config.enabledAuthProviders();
}

QCoro::Task<Outcome<std::optional<PeloxAuthenticatedUser>>> SupabaseAuthManager::signUp(PeloxSignUpRequest request) {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    // Unlike the other overload, this one always sends a metadata object.
    const auto metadata = toBackendJSONObject(request.resolvedMetadata());
    auto response = co_await client->auth().signUp(request.email, request.password, metadata, std::nullopt);
    if (!response) {
        co_return tl::unexpected(Error(response.error()));
    }
    // A returned user does not by itself mean signed in; that shows only when the stream reports a
    // session.
    co_return std::optional<PeloxAuthenticatedUser>(makeAuthenticatedUser(response->user));
}

} // namespace PeloxAuth

#include "moc_SupabaseAuthManager.cpp"
