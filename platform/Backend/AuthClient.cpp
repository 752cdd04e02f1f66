#include "platform/Backend/AuthClient.h"

#include "platform/Backend/JsonText.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/OAuth/Pkce.h"
#include "platform/OAuth/SecretStore.h"

#include <QUrlQuery>

namespace Backend {

namespace {

using Items = QList<QPair<QString, QString>>;

const QString recoveryMark = QStringLiteral("/PASSWORD_RECOVERY");

// Coroutine bodies build their lists through these plain functions: braced
// lists of non-trivial values inside a coroutine trip a g++ 12 bug.
Items one(const QString& key, const QString& value) {
    Items items;
    items.append(qMakePair(key, value));
    return items;
}

Items grant(const char* type) {
    return one(QStringLiteral("grant_type"), QString::fromLatin1(type));
}

BackendError authErrorFrom(const HttpReply& reply) {
    BackendError error;
    error.kind = BackendError::Kind::auth;
    error.httpStatus = reply.status;
    const auto parsed = Json::parse(reply.body);
    if (parsed && parsed->is_object()) {
        const auto& body = *parsed;
        error.code = Json::text(body, "error_code").value_or(Json::text(body, "error").value_or(QString()));
        error.message = Json::text(body, "msg").value_or(
            Json::text(body, "error_description").value_or(Json::text(body, "message").value_or(QString())));
    }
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

Coding::Json security(const std::optional<QString>& captchaToken) {
    Coding::Json meta = Coding::Json::object();
    if (captchaToken) {
        meta["captcha_token"] = Json::toStd(*captchaToken);
    }
    return meta;
}

QString otpTypeText(OtpType type) {
    switch (type) {
    case OtpType::signup: return QStringLiteral("signup");
    case OtpType::invite: return QStringLiteral("invite");
    case OtpType::magiclink: return QStringLiteral("magiclink");
    case OtpType::recovery: return QStringLiteral("recovery");
    case OtpType::emailChange: return QStringLiteral("email_change");
    case OtpType::email: return QStringLiteral("email");
    }
    return {};
}

QString scopeText(SignOutScope scope) {
    switch (scope) {
    case SignOutScope::global: return QStringLiteral("global");
    case SignOutScope::local: return QStringLiteral("local");
    case SignOutScope::others: return QStringLiteral("others");
    }
    return {};
}

// A refresh token the server refuses for good: the session cannot come back.
bool endsSession(const BackendError& error) {
    return error.kind == BackendError::Kind::auth &&
           (error.httpStatus == 400 || error.httpStatus == 401 || error.httpStatus == 403 || error.httpStatus == 404);
}

// The parameters of a callback from its query and fragment, read as form
// data ("+" is a space), the way the auth server writes them.
QUrlQuery callbackParameters(const QUrl& url) {
    QUrlQuery params;
    for (const auto& part : {url.query(QUrl::FullyEncoded), url.fragment(QUrl::FullyEncoded)}) {
        for (const auto& pair : part.split(u'&', Qt::SkipEmptyParts)) {
            const auto equals = pair.indexOf(u'=');
            auto key = equals < 0 ? pair : pair.left(equals);
            auto value = equals < 0 ? QString() : pair.mid(equals + 1);
            key.replace(u'+', u' ');
            value.replace(u'+', u' ');
            params.addQueryItem(QUrl::fromPercentEncoding(key.toUtf8()), QUrl::fromPercentEncoding(value.toUtf8()));
        }
    }
    return params;
}

BackendError notStartedHere() {
    return BackendError::make(
        BackendError::Kind::auth,
        QStringLiteral("This sign-in link was not started on this device, or it was already used. Start the sign-in again."),
        0, QStringLiteral("pkce_verifier_missing"));
}

BackendError noSessionInURL() {
    return BackendError::make(BackendError::Kind::auth,
                              QStringLiteral("The link holds no sign-in. Open the latest link from your e-mail."), 0,
                              QStringLiteral("no_session_in_url"));
}

// The error that the auth server put into a callback address, if any.
std::optional<BackendError> callbackError(const QUrlQuery& params) {
    if (!params.hasQueryItem(QStringLiteral("error_description")) && !params.hasQueryItem(QStringLiteral("error"))) {
        return std::nullopt;
    }
    auto value = [&](const char* key) { return params.queryItemValue(QLatin1String(key), QUrl::FullyDecoded); };
    auto message = value("error_description");
    if (message.isEmpty()) {
        message = QStringLiteral("The sign-in did not complete.");
    }
    const auto code = params.hasQueryItem(QStringLiteral("error_code")) ? value("error_code") : value("error");
    return BackendError::make(BackendError::Kind::auth, message, 0, code);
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
    return {};
}

AuthClient::AuthClient(std::shared_ptr<Http> http, const ClientOptions& options, const Clock::TimeSource& clock,
                       QObject* parent)
    : QObject(parent), m_http(std::move(http)), m_options(options.auth), m_clock(clock) {
    // Start reading the stored session at once; streams and operations wait for it.
    [](AuthClient* self) -> QCoro::Task<> { co_await self->waitUntilLoaded(); }(this);
}

AuthClient::~AuthClient() {
    *m_alive = false;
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
    Concurrency::SharedFuture<bool>::Factory factory = [this](Concurrency::CancellationToken) { return load(); };
    co_await m_load.run(factory);
}

QCoro::Task<bool> AuthClient::load() {
    auto alive = std::weak_ptr<bool>(m_alive);
    std::optional<Session> stored;
    if (m_options.sessionStore) {
        auto store = m_options.sessionStore;
        auto value = co_await store->read(m_options.storageService, m_options.storageKey);
        if (alive.expired()) {
            co_return false;
        }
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

std::shared_ptr<AuthStateStream> AuthClient::authStateChanges() {
    auto stream = std::make_shared<AuthStateStream>();
    if (m_loaded) {
        stream->push({AuthChangeEvent::initialSession, m_session});
    }
    std::erase_if(m_streams, [](const auto& weak) { return weak.expired(); });
    m_streams.push_back(stream);
    return stream;
}

void AuthClient::announce(AuthChangeEvent event) {
    std::erase_if(m_streams, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : m_streams) {
        if (auto stream = weak.lock()) {
            stream->push({event, m_session});
        }
    }
    emit authStateChanged(event);
}

void AuthClient::setSession(std::optional<Session> session, AuthChangeEvent event) {
    m_session = std::move(session);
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
    auto store = m_options.sessionStore;
    const auto service = m_options.storageService;
    const auto key = m_options.storageKey;
    auto alive = std::weak_ptr<bool>(m_alive);
    auto guard = co_await m_storeMutex.lock();
    if (!guard || alive.expired()) {
        co_return;
    }
    // Read the session after taking the lock, so the last write wins.
    const auto session = m_session;
    if (session) {
        co_await store->write(service, key, Json::toBytes(session->toJson()));
    } else {
        co_await store->remove(service, key);
    }
}

QString AuthClient::redirectText(const std::optional<QUrl>& redirectTo) const {
    if (redirectTo && redirectTo->isValid()) {
        return redirectTo->toString(QUrl::FullyEncoded);
    }
    if (m_options.redirectUrl && m_options.redirectUrl->isValid()) {
        return m_options.redirectUrl->toString(QUrl::FullyEncoded);
    }
    return {};
}

QCoro::Task<Result<Coding::Json>> AuthClient::call(QByteArray method, QString path, Items query,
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

QCoro::Task<Result<Session>> AuthClient::adoptSession(const Coding::Json& json, AuthChangeEvent event) {
    auto session = Session::fromJson(json, now());
    if (!session) {
        co_return tl::unexpected(session.error());
    }
    co_await waitUntilLoaded();
    setSession(*session, event);
    co_return *session;
}

QCoro::Task<std::optional<QString>> AuthClient::prepareCodeChallenge(bool recovery) {
    if (m_options.flow != AuthFlow::pkce) {
        co_return std::nullopt;
    }
    const auto pair = OAuth::Pkce::generate();
    m_codeVerifier = pair.verifier + (recovery ? recoveryMark : QString());
    if (m_options.sessionStore) {
        auto store = m_options.sessionStore;
        co_await store->write(m_options.storageService, verifierAccount(), m_codeVerifier->toUtf8());
    }
    co_return pair.challenge;
}

QCoro::Task<std::optional<QString>> AuthClient::pendingCodeVerifier() {
    if (m_codeVerifier) {
        // A copy: QCoro's return_value moves from a non-const lvalue operand.
        const QString held = *m_codeVerifier;
        co_return held;
    }
    if (!m_options.sessionStore) {
        co_return std::nullopt;
    }
    // A sign-in started before a restart left its verifier in the store.
    auto store = m_options.sessionStore;
    auto value = co_await store->read(m_options.storageService, verifierAccount());
    if (value && *value && !(**value).isEmpty()) {
        co_return QString::fromUtf8(**value);
    }
    co_return std::nullopt;
}

QCoro::Task<> AuthClient::forgetCodeVerifier(QString used) {
    // A sign-in started while the code was being exchanged has a verifier of
    // its own, which stays.
    if (m_codeVerifier && *m_codeVerifier != used) {
        co_return;
    }
    m_codeVerifier.reset();
    if (m_options.sessionStore) {
        auto store = m_options.sessionStore;
        co_await store->remove(m_options.storageService, verifierAccount());
    }
}

QString AuthClient::verifierAccount() const {
    return m_options.storageKey + QStringLiteral("-code-verifier");
}

QCoro::Task<Result<Session>> AuthClient::session() {
    co_await waitUntilLoaded();
    if (!m_session) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::sessionMissing, {}));
    }
    const double margin = std::chrono::duration<double>(m_options.expiryMargin).count();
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
    if (refreshToken && !refreshToken->isEmpty()) {
        token = *refreshToken;
    } else if (m_session) {
        token = m_session->refreshToken;
    }
    if (token.isEmpty()) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::sessionMissing, {}));
    }
    // A named factory: a lambda temporary inside the co_await is destroyed
    // twice by g++ 12.
    Concurrency::SharedFuture<Result<Session>>::Factory factory = [this, token](Concurrency::CancellationToken) {
        return performRefresh(token);
    };
    auto result = co_await m_refresh.run(factory);
    if (!result) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::cancelled, {}));
    }
    co_return std::move(*result);
}

QCoro::Task<Result<Session>> AuthClient::performRefresh(QString refreshToken) {
    auto alive = std::weak_ptr<bool>(m_alive);
    Coding::Json body = Coding::Json::object();
    body["refresh_token"] = Json::toStd(refreshToken);
    auto answer = co_await call("POST", QStringLiteral("/token"), grant("refresh_token"),
                                body, std::nullopt);
    if (alive.expired()) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::cancelled, {}));
    }
    if (!answer) {
        BackendError error = answer.error();
        bool sameSession = false;
        if (m_session) {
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

QCoro::Task<> AuthClient::autoRefreshLoop(Concurrency::CancellationToken token) {
    auto alive = std::weak_ptr<bool>(m_alive);
    const auto& clock = m_clock;
    const auto tick = m_options.autoRefreshTick;
    while (!token.isCancelled()) {
        co_await waitUntilLoaded();
        if (token.isCancelled() || alive.expired()) {
            co_return;
        }
        if (m_session) {
            const double margin =
                std::chrono::duration<double>(tick).count() * static_cast<double>(m_options.refreshMarginTicks);
            if (m_session->expiresWithin(now(), margin)) {
                co_await refreshSession();
                if (token.isCancelled() || alive.expired()) {
                    co_return;
                }
            }
        }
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
    auto session = co_await this->session();
    if (!session) {
        if (session.error().kind == BackendError::Kind::sessionMissing) {
            co_return m_http->anonKey();
        }
        co_return tl::unexpected(session.error());
    }
    co_return session->accessToken;
}

QCoro::Task<Result<Session>> AuthClient::signInWithPassword(QString email, QString password,
                                                            std::optional<QString> captchaToken) {
    Coding::Json body = Coding::Json::object();
    body["email"] = Json::toStd(email);
    body["password"] = Json::toStd(password);
    body["gotrue_meta_security"] = security(captchaToken);
    auto answer = co_await call("POST", QStringLiteral("/token"), grant("password"),
                                body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    co_return co_await adoptSession(*answer, AuthChangeEvent::signedIn);
}

QCoro::Task<Result<AuthResponse>> AuthClient::signUp(QString email, QString password, std::optional<Coding::Json> data,
                                                     std::optional<QUrl> redirectTo,
                                                     std::optional<QString> captchaToken) {
    Coding::Json body = Coding::Json::object();
    body["email"] = Json::toStd(email);
    body["password"] = Json::toStd(password);
    body["data"] = data.value_or(Coding::Json::object());
    body["gotrue_meta_security"] = security(captchaToken);
    if (const auto challenge = co_await prepareCodeChallenge(false)) {
        body["code_challenge"] = Json::toStd(*challenge);
        body["code_challenge_method"] = "s256";
    }
    Items query;
    if (const auto redirect = redirectText(redirectTo); !redirect.isEmpty()) {
        query.append({QStringLiteral("redirect_to"), redirect});
    }
    auto answer = co_await call("POST", QStringLiteral("/signup"), query, body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    AuthResponse response;
    if (answer->contains("access_token")) {
        auto session = co_await adoptSession(*answer, AuthChangeEvent::signedIn);
        if (!session) {
            co_return tl::unexpected(session.error());
        }
        response.user = session->user;
        response.session = std::move(*session);
        co_return response;
    }
    auto user = User::fromJson(*answer);
    if (!user) {
        co_return tl::unexpected(user.error());
    }
    response.user = std::move(*user);
    co_return response;
}

QCoro::Task<Result<void>> AuthClient::signInWithOTP(QString email, std::optional<QUrl> redirectTo, bool shouldCreateUser,
                                                    std::optional<Coding::Json> data,
                                                    std::optional<QString> captchaToken) {
    Coding::Json body = Coding::Json::object();
    body["email"] = Json::toStd(email);
    body["create_user"] = shouldCreateUser;
    body["data"] = data.value_or(Coding::Json::object());
    body["gotrue_meta_security"] = security(captchaToken);
    if (const auto challenge = co_await prepareCodeChallenge(false)) {
        body["code_challenge"] = Json::toStd(*challenge);
        body["code_challenge_method"] = "s256";
    }
    Items query;
    if (const auto redirect = redirectText(redirectTo); !redirect.isEmpty()) {
        query.append({QStringLiteral("redirect_to"), redirect});
    }
    auto answer = co_await call("POST", QStringLiteral("/otp"), query, body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    co_return Result<void>();
}

QCoro::Task<Result<AuthResponse>> AuthClient::verifyOTP(QString email, QString token, OtpType type) {
    Coding::Json body = Coding::Json::object();
    body["email"] = Json::toStd(email);
    body["token"] = Json::toStd(token);
    body["type"] = Json::toStd(otpTypeText(type));
    body["gotrue_meta_security"] = Coding::Json::object();
    auto answer = co_await call("POST", QStringLiteral("/verify"), {}, body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    AuthResponse response;
    if (answer->contains("access_token")) {
        const auto event = type == OtpType::recovery ? AuthChangeEvent::passwordRecovery : AuthChangeEvent::signedIn;
        auto session = co_await adoptSession(*answer, event);
        if (!session) {
            co_return tl::unexpected(session.error());
        }
        response.user = session->user;
        response.session = std::move(*session);
        co_return response;
    }
    auto user = User::fromJson(*answer);
    if (!user) {
        co_return tl::unexpected(user.error());
    }
    response.user = std::move(*user);
    co_return response;
}

QCoro::Task<Result<Session>> AuthClient::signInWithIdToken(IdTokenCredentials credentials) {
    Coding::Json body = Coding::Json::object();
    body["provider"] = Json::toStd(credentials.provider);
    body["id_token"] = Json::toStd(credentials.idToken);
    body["gotrue_meta_security"] = security(credentials.captchaToken);
    if (credentials.accessToken) {
        body["access_token"] = Json::toStd(*credentials.accessToken);
    }
    if (credentials.nonce) {
        body["nonce"] = Json::toStd(*credentials.nonce);
    }
    std::optional<QString> bearer;
    if (credentials.linkIdentity) {
        body["link_identity"] = true;
        auto session = co_await this->session();
        if (!session) {
            co_return tl::unexpected(session.error());
        }
        bearer = session->accessToken;
    }
    auto answer = co_await call("POST", QStringLiteral("/token"), grant("id_token"),
                                body, bearer);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    co_return co_await adoptSession(*answer, AuthChangeEvent::signedIn);
}

QCoro::Task<Result<QUrl>> AuthClient::getOAuthSignInURL(QString provider, std::optional<QString> scopes,
                                                        std::optional<QUrl> redirectTo, Items queryParams) {
    if (provider.trimmed().isEmpty()) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::invalidInput,
                                                    QStringLiteral("No sign-in provider was given.")));
    }
    Items query = one(QStringLiteral("provider"), provider);
    if (const auto redirect = redirectText(redirectTo); !redirect.isEmpty()) {
        query.append({QStringLiteral("redirect_to"), redirect});
    }
    if (scopes && !scopes->isEmpty()) {
        query.append({QStringLiteral("scopes"), *scopes});
    }
    if (const auto challenge = co_await prepareCodeChallenge(false)) {
        query.append({QStringLiteral("code_challenge"), *challenge});
        query.append({QStringLiteral("code_challenge_method"), QStringLiteral("s256")});
    }
    query.append(queryParams);
    co_return m_http->endpoint(QStringLiteral("/auth/v1/authorize"), encodeQuery(query));
}

QCoro::Task<Result<Session>> AuthClient::exchangeCodeForSession(QString authCode) {
    const auto pending = co_await pendingCodeVerifier();
    if (!pending) {
        co_return tl::unexpected(notStartedHere());
    }
    co_return co_await exchangeCode(authCode, *pending);
}

// The verifier is spent only when the server accepts the code: a code that is
// refused (a forged link, a typo) leaves the sign-in waiting for its own link.
QCoro::Task<Result<Session>> AuthClient::exchangeCode(QString authCode, QString pending) {
    QString verifier = pending;
    const bool recovery = verifier.endsWith(recoveryMark);
    if (recovery) {
        verifier.chop(recoveryMark.size());
    }
    Coding::Json body = Coding::Json::object();
    body["auth_code"] = Json::toStd(authCode);
    body["code_verifier"] = Json::toStd(verifier);
    auto answer = co_await call("POST", QStringLiteral("/token"), grant("pkce"),
                                body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    auto session = co_await adoptSession(*answer, recovery ? AuthChangeEvent::passwordRecovery : AuthChangeEvent::signedIn);
    if (session) {
        co_await forgetCodeVerifier(pending);
    }
    co_return session;
}

QCoro::Task<Result<Session>> AuthClient::sessionFromURL(QUrl url) {
    const auto params = callbackParameters(url);
    auto value = [&](const char* key) { return params.queryItemValue(QLatin1String(key), QUrl::FullyDecoded); };
    if (m_options.flow == AuthFlow::pkce) {
        // Under PKCE a callback completes a sign-in that this client started
        // and nothing else: without a pending verifier nothing of the address
        // is read (any web page can open such a link), and a session comes
        // only from a code exchanged with the verifier, never from tokens
        // that the address carries.
        const auto pending = co_await pendingCodeVerifier();
        if (!pending) {
            co_return tl::unexpected(notStartedHere());
        }
        if (auto error = callbackError(params)) {
            co_return tl::unexpected(std::move(*error));
        }
        const auto code = value("code");
        if (code.isEmpty()) {
            co_return tl::unexpected(noSessionInURL());
        }
        co_return co_await exchangeCode(code, *pending);
    }
    if (auto error = callbackError(params)) {
        co_return tl::unexpected(std::move(*error));
    }
    const auto accessToken = value("access_token");
    const auto refreshToken = value("refresh_token");
    const auto expiresIn = value("expires_in");
    if (accessToken.isEmpty() || refreshToken.isEmpty() || expiresIn.isEmpty()) {
        co_return tl::unexpected(noSessionInURL());
    }
    auto user = co_await this->user(accessToken);
    if (!user) {
        co_return tl::unexpected(user.error());
    }
    Session session;
    session.accessToken = accessToken;
    session.refreshToken = refreshToken;
    session.tokenType = value("token_type").isEmpty() ? QStringLiteral("bearer") : value("token_type");
    session.expiresIn = expiresIn.toLongLong();
    bool hasExpiresAt = false;
    const double expiresAt = value("expires_at").toDouble(&hasExpiresAt);
    session.expiresAt = hasExpiresAt ? expiresAt : Clock::toEpochSeconds(now()) + static_cast<double>(session.expiresIn);
    if (params.hasQueryItem(QStringLiteral("provider_token"))) {
        session.providerToken = value("provider_token");
    }
    if (params.hasQueryItem(QStringLiteral("provider_refresh_token"))) {
        session.providerRefreshToken = value("provider_refresh_token");
    }
    session.user = std::move(*user);
    co_await waitUntilLoaded();
    setSession(session, value("type") == QStringLiteral("recovery") ? AuthChangeEvent::passwordRecovery
                                                                     : AuthChangeEvent::signedIn);
    co_return session;
}

QCoro::Task<Result<void>> AuthClient::signOut(SignOutScope scope) {
    co_await waitUntilLoaded();
    if (!m_session) {
        co_return Result<void>();
    }
    // The session ends here first: a sign-out the server cannot hear still
    // signs this device out, and the error tells the caller the rest.
    const auto accessToken = m_session->accessToken;
    if (scope != SignOutScope::others) {
        setSession(std::nullopt, AuthChangeEvent::signedOut);
    }
    auto answer = co_await call("POST", QStringLiteral("/logout"), one(QStringLiteral("scope"), scopeText(scope)),
                                std::nullopt, accessToken);
    if (!answer) {
        const auto status = answer.error().httpStatus;
        // The server no longer knows the session: it has ended already.
        if (status == 401 || status == 403 || status == 404) {
            co_return Result<void>();
        }
        co_return tl::unexpected(answer.error());
    }
    co_return Result<void>();
}

QCoro::Task<Result<void>> AuthClient::resetPasswordForEmail(QString email, std::optional<QUrl> redirectTo,
                                                            std::optional<QString> captchaToken) {
    Coding::Json body = Coding::Json::object();
    body["email"] = Json::toStd(email);
    body["gotrue_meta_security"] = security(captchaToken);
    if (const auto challenge = co_await prepareCodeChallenge(true)) {
        body["code_challenge"] = Json::toStd(*challenge);
        body["code_challenge_method"] = "s256";
    }
    Items query;
    if (const auto redirect = redirectText(redirectTo); !redirect.isEmpty()) {
        query.append({QStringLiteral("redirect_to"), redirect});
    }
    auto answer = co_await call("POST", QStringLiteral("/recover"), query, body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    co_return Result<void>();
}

QCoro::Task<Result<User>> AuthClient::update(UserAttributes attributes, std::optional<QUrl> redirectTo) {
    auto session = co_await this->session();
    if (!session) {
        co_return tl::unexpected(session.error());
    }
    Coding::Json body = Coding::Json::object();
    if (attributes.email) {
        body["email"] = Json::toStd(*attributes.email);
    }
    if (attributes.phone) {
        body["phone"] = Json::toStd(*attributes.phone);
    }
    if (attributes.password) {
        body["password"] = Json::toStd(*attributes.password);
    }
    if (attributes.nonce) {
        body["nonce"] = Json::toStd(*attributes.nonce);
    }
    if (attributes.data) {
        body["data"] = *attributes.data;
    }
    if (attributes.email) {
        if (const auto challenge = co_await prepareCodeChallenge(false)) {
            body["code_challenge"] = Json::toStd(*challenge);
            body["code_challenge_method"] = "s256";
        }
    }
    Items query;
    if (const auto redirect = redirectText(redirectTo); !redirect.isEmpty()) {
        query.append({QStringLiteral("redirect_to"), redirect});
    }
    auto answer = co_await call("PUT", QStringLiteral("/user"), query, body, session->accessToken);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    auto user = User::fromJson(*answer);
    if (!user) {
        co_return tl::unexpected(user.error());
    }
    if (m_session) {
        auto updated = *m_session;
        updated.user = *user;
        setSession(std::move(updated), AuthChangeEvent::userUpdated);
    }
    co_return *user;
}

QCoro::Task<Result<void>> AuthClient::resend(QString email, ResendType type, std::optional<QUrl> redirectTo,
                                             std::optional<QString> captchaToken) {
    Coding::Json body = Coding::Json::object();
    body["email"] = Json::toStd(email);
    body["type"] = type == ResendType::signup ? "signup" : "email_change";
    body["gotrue_meta_security"] = security(captchaToken);
    // The new mail's link must carry a code this client can exchange, as the
    // sign-up's did: without a challenge the server puts the tokens into the
    // address, which a PKCE client refuses, and the user stays signed out.
    if (const auto challenge = co_await prepareCodeChallenge(false)) {
        body["code_challenge"] = Json::toStd(*challenge);
        body["code_challenge_method"] = "s256";
    }
    Items query;
    if (const auto redirect = redirectText(redirectTo); !redirect.isEmpty()) {
        query.append({QStringLiteral("redirect_to"), redirect});
    }
    auto answer = co_await call("POST", QStringLiteral("/resend"), query, body, std::nullopt);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    co_return Result<void>();
}

QCoro::Task<Result<User>> AuthClient::user(std::optional<QString> jwt) {
    QString bearer;
    if (jwt) {
        bearer = *jwt;
    } else {
        auto session = co_await this->session();
        if (!session) {
            co_return tl::unexpected(session.error());
        }
        bearer = session->accessToken;
    }
    auto answer = co_await call("GET", QStringLiteral("/user"), {}, std::nullopt, bearer);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    co_return User::fromJson(*answer);
}

} // namespace Backend

#include "moc_AuthClient.cpp"
