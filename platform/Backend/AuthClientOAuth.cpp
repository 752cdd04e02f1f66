// AuthClient's OAuth flows: sign-in (or identity linking) by identity token,
// the authorize address of a provider, the PKCE code verifier kept for the
// callback, the code exchange, and completing a callback address.
#include "platform/Backend/AuthClient.h"

#include "platform/Backend/AuthClientShared.h"
#include "platform/Backend/JsonText.h"
#include "platform/Clock/Instant.h"
#include "platform/OAuth/Pkce.h"
#include "platform/OAuth/SecretStore.h"

#include <QUrlQuery>

namespace Backend {

namespace {

const QString recoveryMark = QStringLiteral("/PASSWORD_RECOVERY");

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

// One parameter of a callback, decoded. A plain function rather than a lambda:
// a lambda kept in a coroutine's frame gives the frame a type without linkage.
QString callbackValue(const QUrlQuery& params, const char* key) {
    return params.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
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
    auto message = callbackValue(params, "error_description");
    if (message.isEmpty()) {
        message = QStringLiteral("The sign-in did not complete.");
    }
    const auto code = params.hasQueryItem(QStringLiteral("error_code")) ? callbackValue(params, "error_code")
                                                                        : callbackValue(params, "error");
    return BackendError::make(BackendError::Kind::auth, message, 0, code);
}

} // namespace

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

QCoro::Task<Result<Session>> AuthClient::signInWithIdToken(IdTokenCredentials credentials) {
    Coding::Json body = Coding::Json::object();
    body["provider"] = Json::toStd(credentials.provider);
    body["id_token"] = Json::toStd(credentials.idToken);
    body["gotrue_meta_security"] = detail::authSecurity(credentials.captchaToken);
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
    auto answer = co_await call("POST", QStringLiteral("/token"), detail::authGrant("id_token"),
                                body, bearer);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    co_return co_await adoptSession(*answer, AuthChangeEvent::signedIn);
}

QCoro::Task<Result<QUrl>> AuthClient::getOAuthSignInURL(QString provider, std::optional<QString> scopes,
                                                        std::optional<QUrl> redirectTo, detail::AuthItems queryParams) {
    if (provider.trimmed().isEmpty()) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::invalidInput,
                                                    QStringLiteral("No sign-in provider was given.")));
    }
    detail::AuthItems query = detail::authItem(QStringLiteral("provider"), provider);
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
    auto answer = co_await call("POST", QStringLiteral("/token"), detail::authGrant("pkce"),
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
        const auto code = callbackValue(params, "code");
        if (code.isEmpty()) {
            co_return tl::unexpected(noSessionInURL());
        }
        co_return co_await exchangeCode(code, *pending);
    }
    if (auto error = callbackError(params)) {
        co_return tl::unexpected(std::move(*error));
    }
    const auto accessToken = callbackValue(params, "access_token");
    const auto refreshToken = callbackValue(params, "refresh_token");
    const auto expiresIn = callbackValue(params, "expires_in");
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
    const auto tokenType = callbackValue(params, "token_type");
    session.tokenType = tokenType.isEmpty() ? QStringLiteral("bearer") : tokenType;
    session.expiresIn = expiresIn.toLongLong();
    bool hasExpiresAt = false;
    const double expiresAt = callbackValue(params, "expires_at").toDouble(&hasExpiresAt);
    session.expiresAt = hasExpiresAt ? expiresAt : Clock::toEpochSeconds(now()) + static_cast<double>(session.expiresIn);
    if (params.hasQueryItem(QStringLiteral("provider_token"))) {
        session.providerToken = callbackValue(params, "provider_token");
    }
    if (params.hasQueryItem(QStringLiteral("provider_refresh_token"))) {
        session.providerRefreshToken = callbackValue(params, "provider_refresh_token");
    }
    session.user = std::move(*user);
    co_await waitUntilLoaded();
    const bool recovery = callbackValue(params, "type") == QStringLiteral("recovery");
    setSession(session, recovery ? AuthChangeEvent::passwordRecovery : AuthChangeEvent::signedIn);
    co_return session;
}

} // namespace Backend
