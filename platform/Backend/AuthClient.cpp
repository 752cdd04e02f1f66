// AuthClient's session: reading it from the secret store, keeping, storing and
// announcing it, refreshing it (on demand and automatically), the bearer for
// other requests, and the request call that every auth request goes through.
// Sign-in by e-mail, sign-out and the account's own requests are in
// AuthClientSignIn.cpp, the OAuth and PKCE flows in AuthClientOAuth.cpp.
#include "platform/Backend/AuthClient.h"

#include "platform/Backend/AuthClientShared.h"
#include "platform/Backend/JsonText.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/OAuth/SecretStore.h"

namespace Backend {

namespace detail {

AuthItems authItem(const QString& key, const QString& value) {
    AuthItems items;
    items.append(qMakePair(key, value));
    return items;
}

AuthItems authGrant(const char* type) {
    return authItem(QStringLiteral("grant_type"), QString::fromLatin1(type));
}

// Without a captcha token the result is still an object, an empty one, not null.
Coding::Json authSecurity(const std::optional<QString>& captchaToken) {
    Coding::Json meta = Coding::Json::object();
    if (captchaToken) {
        meta["captcha_token"] = Json::toStd(*captchaToken);
    }
    return meta;
}

} // namespace detail

namespace {

// Turns an unsuccessful reply into an error. The body is optional help: if it is not a JSON
// object, code and message stay empty and the fallbacks below fill in the message.
BackendError authErrorFrom(const HttpReply& reply) {
    BackendError error;
    error.kind = BackendError::Kind::auth;
    error.httpStatus = reply.status;
    const auto parsed = Json::parse(reply.body);
    if (parsed && parsed->is_object()) {
        const auto& body = *parsed;
        // Several spellings of the fields are tried in order. A body with only "error" and
        // "error_description" gives its code from the first and its message from the second.
        error.code = Json::text(body, "error_code").value_or(Json::text(body, "error").value_or(QString()));
        error.message = Json::text(body, "msg").value_or(
            Json::text(body, "error_description").value_or(Json::text(body, "message").value_or(QString())));
    }
    // A server failure changes kind from auth to http, which keeps endsSession() from taking an
    // outage for a refused token.
    if (reply.status >= 500) {
        error.kind = BackendError::Kind::http;
        if (error.message.isEmpty()) {
            error.message = QStringLiteral("The sign-in service is unavailable right now. Try again later.");
        }
    }
    if (error.message.isEmpty()) {
        error.message = QStringLiteral("The sign-in service refused the request (status %1).").arg(reply.status);
    }
    return error;
}

// A refresh token the server refuses for good: the session cannot come back.
bool endsSession(const BackendError& error) {
    // A 400 ends the session, while a 429 has the auth kind too but is not listed, so the session
    // survives it. A 503 already fails the test of the kind.
    return error.kind == BackendError::Kind::auth &&
           (error.httpStatus == 400 || error.httpStatus == 401 || error.httpStatus == 403 || error.httpStatus == 404);
}

} // namespace

QString toString(AuthChangeEvent event) {
    switch (event) {
    case AuthChangeEvent::initialSession: return QStringLiteral("INITIAL_SESSION");
    case AuthChangeEvent::passwordRecovery: return QStringLiteral("PASSWORD_RECOVERY");
    case AuthChangeEvent::signedIn: return QStringLiteral("SIGNED_IN");
    case AuthChangeEvent::signedOut: return QStringLiteral("SIGNED_OUT");
    case AuthChangeEvent::tokenRefreshed: return QStringLiteral("TOKEN_REFRESHED");
    case AuthChangeEvent::userUpdated: return QStringLiteral("USER_UPDATED");
    case AuthChangeEvent::userDeleted: return QStringLiteral("USER_DELETED");
    case AuthChangeEvent::mfaChallengeVerified: return QStringLiteral("MFA_CHALLENGE_VERIFIED");
    }
    // Reached only by a value outside the enumeration; having no default label lets the compiler
    // warn about a missing case.
    return {};
}

// The clock is held by reference and must outlive the client. The loading coroutine takes the
// client as a parameter, because parameters are copied into the coroutine frame whereas captures
// would die with the temporary lambda.
AuthClient::AuthClient(std::shared_ptr<Http> http, const ClientOptions& options, const Clock::TimeSource& clock,
                       QObject* parent)
    : QObject(parent), m_http(std::move(http)), m_options(options.auth), m_clock(clock) {
    // Start reading the stored session at once; streams and operations wait for it.
    [](AuthClient* self) -> QCoro::Task<> { co_await self->waitUntilLoaded(); }(this);
}

AuthClient::~AuthClient() {
    *m_alive = false;
    // The readers own the streams and may keep them longer than the client, so those still alive
    // are finished here.
    for (const auto& weak : m_streams) {
        if (auto stream = weak.lock()) {
            stream->finish();
        }
    }
}

Clock::Instant AuthClient::now() const {
    return m_clock.now();
}

std::optional<User> AuthClient::currentUser() const {
    if (!m_session) {
        return std::nullopt;
    }
    return m_session->user;
}

QCoro::Task<> AuthClient::waitUntilLoaded() {
    if (m_loaded) {
        co_return;
    }
    // Callers that arrive while the store is being read join the same load() through m_load
    // instead of starting a second read.
    Concurrency::SharedFuture<bool>::Factory factory = [this](Concurrency::CancellationToken) { return load(); };
    co_await m_load.run(factory);
}

// Gives false only when the client was destroyed during a store call. Having no store, no item or
// an unusable item still counts as loaded, with nobody signed in.
QCoro::Task<bool> AuthClient::load() {
    // A weak pointer to m_alive expires together with the client's members, so it is tested after
    // each store call before a member is touched.
    auto alive = std::weak_ptr<bool>(m_alive);
    std::optional<Session> stored;
    if (m_options.sessionStore) {
        auto store = m_options.sessionStore;
        auto value = co_await store->read(m_options.storageService, m_options.storageKey);
        if (alive.expired()) {
            co_return false;
        }
        // The outer test is for a failed read, the inner one for an absent item. Both skip the
        // block, so only an item that was really read can be removed as damaged.
        if (value && *value) {
            const auto json = Json::parse(**value);
            if (json) {
                if (auto session = Session::fromJson(*json, now())) {
                    stored = std::move(*session);
                }
            }
            if (!stored) {
                // A damaged item cannot sign anyone in; drop it so it is not read again.
                co_await store->remove(m_options.storageService, m_options.storageKey);
                if (alive.expired()) {
                    co_return false;
                }
            }
        }
    }
    // setSession() may have run during the read; its session is newer than the stored one, which
    // is then dropped.
    if (m_loaded) {
        co_return true;
    }
    m_session = std::move(stored);
    m_loaded = true;
    for (const auto& weak : m_streams) {
        if (auto stream = weak.lock()) {
            stream->push({AuthChangeEvent::initialSession, m_session});
        }
    }
    co_return true;
}

// The client keeps only a weak pointer, so the caller must hold the returned stream or it ends at
// once. If loading is not finished, load() pushes the initial event later.
std::shared_ptr<AuthStateStream> AuthClient::authStateChanges() {
    auto stream = std::make_shared<AuthStateStream>();
    if (m_loaded) {
        stream->push({AuthChangeEvent::initialSession, m_session});
    }
    std::erase_if(m_streams, [](const auto& weak) { return weak.expired(); });
    m_streams.push_back(stream);
    return stream;
}

// Streams get a copy of the session held at this moment, so m_session must be updated before the
// call. The signal follows after the streams.
void AuthClient::announce(AuthChangeEvent event) {
    std::erase_if(m_streams, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : m_streams) {
        if (auto stream = weak.lock()) {
            stream->push({event, m_session});
        }
    }
    emit authStateChanged(event);
}

// Passing no session signs out: the held one is cleared and persist() removes the stored item. The
// write is started but not awaited, so callers do not wait for the store.
void AuthClient::setSession(std::optional<Session> session, AuthChangeEvent event) {
    m_session = std::move(session);
    // Makes a load() still in progress discard what it reads, so it cannot overwrite this session.
    m_loaded = true;
    persist();
    announce(event);
}

// Writes the held session (or its absence) to the store. Writes are serialized,
// so the store ends with the last session however the writes interleave.
QCoro::Task<> AuthClient::persist() {
    if (!m_options.sessionStore) {
        co_return;
    }
    // Store, service and key are copied, so that once the write has begun it no longer needs the
    // client's members.
    auto store = m_options.sessionStore;
    const auto service = m_options.storageService;
    const auto key = m_options.storageKey;
    auto alive = std::weak_ptr<bool>(m_alive);
    auto write = [this, store, service, key, alive]() -> QCoro::Task<> {
        // The turn may come after the client is destroyed. Nothing suspends between this test and
        // the copy of m_session, so that read is valid.
        if (alive.expired()) {
            co_return;
        }
        // Read the session when this write's turn comes, so the last write wins.
        const auto session = m_session;
        if (session) {
            co_await store->write(service, key, Json::toBytes(session->toJson()));
        } else {
            co_await store->remove(service, key);
        }
    };
    auto turn = m_storeWrites.run(std::move(write));
    const auto written = co_await turn;
    // A write skipped because the client is gone leaves the store as it was.
    (void)written;
}

// An invalid address given by the caller is treated like none and falls back to the configured
// one; the result is empty when neither is usable.
QString AuthClient::redirectText(const std::optional<QUrl>& redirectTo) const {
    if (redirectTo && redirectTo->isValid()) {
        return redirectTo->toString(QUrl::FullyEncoded);
    }
    if (m_options.redirectUrl && m_options.redirectUrl->isValid()) {
        return m_options.redirectUrl->toString(QUrl::FullyEncoded);
    }
    return {};
}

// Without a bearer the request carries the anonymous key, and without a body it has no content
// type. Errors from send() pass through unchanged; only replies with an unsuccessful status go
// through authErrorFrom(), whose kind and status performRefresh() relies on.
QCoro::Task<Result<Coding::Json>> AuthClient::call(QByteArray method, QString path, detail::AuthItems query,
                                                   std::optional<Coding::Json> body, std::optional<QString> bearer) {
    HttpRequest request;
    request.method = method;
    request.url = m_http->endpoint(QStringLiteral("/auth/v1") + path, encodeQuery(query));
    request.setHeader("Authorization", "Bearer " + bearer.value_or(m_http->anonKey()).toUtf8());
    if (body) {
        request.setHeader("Content-Type", "application/json;charset=UTF-8");
        request.body = Json::toBytes(*body);
    }
    auto reply = co_await m_http->send(std::move(request));
    if (!reply) {
        co_return tl::unexpected(reply.error());
    }
    if (!reply->isSuccess()) {
        co_return tl::unexpected(authErrorFrom(*reply));
    }
    co_return Json::parse(reply->body);
}

// An answer that does not hold a valid session returns before anything changes, so the held
// session stays.
QCoro::Task<Result<Session>> AuthClient::adoptSession(const Coding::Json& json, AuthChangeEvent event) {
    auto session = Session::fromJson(json, now());
    if (!session) {
        co_return tl::unexpected(session.error());
    }
    // Waiting first lets load() push the initial event before this one. Otherwise setSession()
    // would mark the client loaded and load() would return without pushing it.
    co_await waitUntilLoaded();
    setSession(*session, event);
    co_return *session;
}

QCoro::Task<Result<Session>> AuthClient::session() {
    co_await waitUntilLoaded();
    if (!m_session) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::sessionMissing, {}));
    }
    const double margin = std::chrono::duration<double>(m_options.expiryMargin).count();
    // With a margin of 30 seconds, a session with 60 seconds left is returned as it is, and one
    // with 20 seconds left is refreshed first.
    if (!m_session->expiresWithin(now(), margin)) {
        // A copy: QCoro's return_value moves from a non-const lvalue operand,
        // which would empty the held session.
        Session held = *m_session;
        co_return held;
    }
    co_return co_await refreshSession();
}

QCoro::Task<Result<Session>> AuthClient::refreshSession(std::optional<QString> refreshToken) {
    co_await waitUntilLoaded();
    QString token;
    // An empty token counts as not given, so the held session's token is used.
    if (refreshToken && !refreshToken->isEmpty()) {
        token = *refreshToken;
    } else if (m_session) {
        token = m_session->refreshToken;
    }
    // Covers both nobody being signed in and a session without a refresh token.
    if (token.isEmpty()) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::sessionMissing, {}));
    }
    // A named factory: a lambda temporary inside the co_await is destroyed
    // twice by g++ 12.
    Concurrency::SharedFuture<Result<Session>>::Factory factory = [this, token](Concurrency::CancellationToken) {
        return performRefresh(token);
    };
    // If a refresh is already running, this call joins it and the factory is not used, so a token
    // passed in here is not sent.
    auto result = co_await m_refresh.run(factory);
    // An outer result without a value means the shared run ended without an answer, which is
    // different from a refresh that failed with an error.
    if (!result) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::cancelled, {}));
    }
    co_return std::move(*result);
}

// Sends the token, then either adopts the new session or decides whether the failure ends the held
// one. The token is sent with the anonymous key as bearer, so an expired access token does not
// matter.
QCoro::Task<Result<Session>> AuthClient::performRefresh(QString refreshToken) {
    auto alive = std::weak_ptr<bool>(m_alive);
    Coding::Json body = Coding::Json::object();
    body["refresh_token"] = Json::toStd(refreshToken);
    auto answer = co_await call("POST", QStringLiteral("/token"), detail::authGrant("refresh_token"),
                                body, std::nullopt);
    if (alive.expired()) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::cancelled, {}));
    }
    if (!answer) {
        BackendError error = answer.error();
        bool sameSession = false;
        if (m_session) {
            // The session may have been replaced during the request, or the caller may have passed
            // another token. A refusal of token A must not sign out a session that holds token B.
            sameSession = m_session->refreshToken == refreshToken;
        }
        if (sameSession && endsSession(error)) {
            setSession(std::nullopt, AuthChangeEvent::signedOut);
        }
        co_return tl::unexpected(std::move(error));
    }
    co_return co_await adoptSession(*answer, AuthChangeEvent::tokenRefreshed);
}

void AuthClient::startAutoRefresh() {
    // A second start is ignored, so two loops never run side by side.
    if (m_autoRefresh.isRunning()) {
        return;
    }
    m_autoRefresh.start([this](Concurrency::CancellationToken token) { return autoRefreshLoop(token); });
}

void AuthClient::stopAutoRefresh() {
    m_autoRefresh.cancel();
}

bool AuthClient::isAutoRefreshing() const {
    return m_autoRefresh.isRunning();
}

// Each round waits for loading, refreshes a session that is close to expiry, and sleeps for one
// tick. The loop goes on while nobody is signed in, so a later sign-in is picked up without a new
// start.
QCoro::Task<> AuthClient::autoRefreshLoop(Concurrency::CancellationToken token) {
    auto alive = std::weak_ptr<bool>(m_alive);
    // This refers to the clock itself, not to the client's member, and the tick is a copy.
    const auto& clock = m_clock;
    const auto tick = m_options.autoRefreshTick;
    while (!token.isCancelled()) {
        co_await waitUntilLoaded();
        if (token.isCancelled() || alive.expired()) {
            co_return;
        }
        if (m_session) {
            // A tick of 30 seconds and 3 margin ticks give 90 seconds, which leaves several rounds
            // to try again before the session expires.
            const double margin =
                std::chrono::duration<double>(tick).count() * static_cast<double>(m_options.refreshMarginTicks);
            if (m_session->expiresWithin(now(), margin)) {
                // The result is not needed: after a passing failure the session is still held and
                // the next round tries again, and after a refusal performRefresh() has cleared it.
                co_await refreshSession();
                if (token.isCancelled() || alive.expired()) {
                    co_return;
                }
            }
        }
        // A sleep that reports false was cut short, so the loop ends without another round.
        if (!co_await Concurrency::sleep(clock, tick, token)) {
            co_return;
        }
    }
}

QCoro::Task<Result<QString>> AuthClient::bearerToken() {
    co_await waitUntilLoaded();
    if (!m_session) {
        co_return m_http->anonKey();
    }
    // The local variable hides the method of the same name, so this-> is required.
    auto session = co_await this->session();
    if (!session) {
        // The session can vanish between the check above and this answer, and then the anonymous
        // key applies. A refused refresh gives its own error to this call; the next call finds no
        // session and gets the anonymous key.
        if (session.error().kind == BackendError::Kind::sessionMissing) {
            co_return m_http->anonKey();
        }
        co_return tl::unexpected(session.error());
    }
    co_return session->accessToken;
}

} // namespace Backend

#include "moc_AuthClient.cpp"
