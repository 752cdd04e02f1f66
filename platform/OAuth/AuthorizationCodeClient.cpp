#include "platform/OAuth/AuthorizationCodeClient.h"

#include "platform/OAuth/FormPost.h"
#include "platform/OAuth/IdTokenClaims.h"
#include "platform/OAuth/LoopbackRedirectListener.h"
#include "platform/OAuth/Pkce.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QScopedPointer>
#include <QUrlQuery>

namespace OAuth {

namespace {

QString queryValue(const QUrlQuery& query, const QString& key) {
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

AuthorizationCodeClient::AuthorizationCodeClient(OAuthClientConfiguration configuration, QNetworkAccessManager& network,
                                                 const Clock::TimeSource& clock, BrowserOpener opener, QObject* parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_network(network), m_clock(clock),
      m_opener(opener ? std::move(opener) : BrowserOpener([](const QUrl& url) { return Desktop::open(url); })) {}

QUrl AuthorizationCodeClient::authorizationUrl(const AuthorizationRequest& request, const QUrl& redirectUri,
                                               const QString& state, const QString& codeChallenge,
                                               const std::optional<QString>& nonce) const {
    QUrlQuery query(m_configuration.authorizationEndpoint);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), m_configuration.clientId);
    query.addQueryItem(QStringLiteral("redirect_uri"), redirectUri.toString(QUrl::FullyEncoded));
    query.addQueryItem(QStringLiteral("scope"), request.scopes.join(u' '));
    query.addQueryItem(QStringLiteral("state"), state);
    query.addQueryItem(QStringLiteral("code_challenge"), codeChallenge);
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    if (nonce) {
        query.addQueryItem(QStringLiteral("nonce"), *nonce);
    }
    if (request.loginHint) {
        query.addQueryItem(QStringLiteral("login_hint"), *request.loginHint);
    }
    for (const auto& [key, value] : request.extraParameters) {
        query.addQueryItem(key, value);
    }
    QUrl url = m_configuration.authorizationEndpoint;
    // Encoded by hand: QUrlQuery leaves "+", "&" and "=" inside values alone.
    QStringList items;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        items << QString::fromLatin1(QUrl::toPercentEncoding(key)) + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    url.setQuery(items.join(u'&'), QUrl::StrictMode);
    return url;
}

QCoro::Task<OAuthResult<TokenResponse>> AuthorizationCodeClient::authorize(AuthorizationRequest request,
                                                                           std::optional<QString> clientSecret,
                                                                           Concurrency::CancellationToken token) {
    // Freed with deleteLater: the sign-in ends from within the event loop's
    // handling of the listener's own sockets.
    QScopedPointer<LoopbackRedirectListener, QScopedPointerDeleteLater> listener(
        new LoopbackRedirectListener(m_configuration.redirectPath));
    if (!listener->listen()) {
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::listenerFailed,
                                                  QStringLiteral("Corvak could not start its sign-in listener: ") +
                                                      listener->errorString()));
    }
    const auto redirectUri = listener->redirectUri();
    const auto pkce = Pkce::generate();
    const auto state = Pkce::randomToken();
    // A return with another state is not this sign-in's: it gets 404 and the
    // sign-in goes on waiting for its own.
    listener->setExpectedState(state);
    std::optional<QString> nonce;
    if (m_configuration.useNonce && request.scopes.contains(QStringLiteral("openid"))) {
        nonce = Pkce::randomToken();
    }
    const auto url = authorizationUrl(request, redirectUri, state, pkce.challenge, nonce);
    if (!m_opener(url)) {
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::browserFailed,
                                                  QStringLiteral("Corvak could not open the web browser for the sign-in.")));
    }
    auto returned = co_await listener->waitForRedirect(m_clock, m_configuration.signInTimeout, token);
    listener->close();
    if (!returned) {
        co_return tl::unexpected(returned.error());
    }
    const QUrlQuery query(*returned);
    if (queryValue(query, QStringLiteral("state")) != state) {
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::stateMismatch,
                                                  QStringLiteral("The browser returned from a sign-in that Corvak did not start.")));
    }
    if (query.hasQueryItem(QStringLiteral("error"))) {
        const auto code = queryValue(query, QStringLiteral("error"));
        if (code == QStringLiteral("access_denied")) {
            co_return tl::unexpected(OAuthError::make(OAuthError::Kind::accessDenied,
                                                      QStringLiteral("The sign-in was declined."), 0, code));
        }
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::server,
                                                  QStringLiteral("The sign-in server refused the request (%1).").arg(code), 0,
                                                  code));
    }
    const auto code = queryValue(query, QStringLiteral("code"));
    if (code.isEmpty()) {
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::decoding,
                                                  QStringLiteral("The browser returned without an authorization code.")));
    }
    QList<QPair<QString, QString>> fields;
    fields.append(qMakePair(QStringLiteral("grant_type"), QStringLiteral("authorization_code")));
    fields.append(qMakePair(QStringLiteral("code"), code));
    fields.append(qMakePair(QStringLiteral("redirect_uri"), redirectUri.toString(QUrl::FullyEncoded)));
    fields.append(qMakePair(QStringLiteral("code_verifier"), pkce.verifier));
    co_return co_await tokenRequest(fields, clientSecret, nonce, token);
}

QCoro::Task<OAuthResult<TokenResponse>> AuthorizationCodeClient::refresh(QString refreshToken,
                                                                         std::optional<QString> clientSecret,
                                                                         Concurrency::CancellationToken token) {
    QList<QPair<QString, QString>> fields;
    fields.append(qMakePair(QStringLiteral("grant_type"), QStringLiteral("refresh_token")));
    fields.append(qMakePair(QStringLiteral("refresh_token"), refreshToken));
    co_return co_await tokenRequest(fields, clientSecret, std::nullopt, token);
}

QCoro::Task<OAuthResult<TokenResponse>> AuthorizationCodeClient::tokenRequest(QList<QPair<QString, QString>> fields,
                                                                              std::optional<QString> clientSecret,
                                                                              std::optional<QString> nonce,
                                                                              Concurrency::CancellationToken token) {
    fields.append(qMakePair(QStringLiteral("client_id"), m_configuration.clientId));
    if (clientSecret && !clientSecret->isEmpty()) {
        fields.append(qMakePair(QStringLiteral("client_secret"), *clientSecret));
    }
    auto answer = co_await postForm(m_network, m_configuration.tokenEndpoint, fields, m_configuration.requestTimeout, token);
    if (!answer) {
        co_return tl::unexpected(answer.error());
    }
    if (answer->status != 200) {
        co_return tl::unexpected(tokenEndpointError(*answer));
    }
    auto response = TokenResponse::fromJson(answer->body);
    if (!response) {
        co_return tl::unexpected(response.error());
    }
    if (response->idToken) {
        auto claims = IdTokenClaims::decode(*response->idToken);
        if (!claims) {
            co_return tl::unexpected(claims.error());
        }
        auto valid = claims->validate(m_configuration.clientId, m_configuration.issuers, nonce, m_clock.now());
        if (!valid) {
            co_return tl::unexpected(valid.error());
        }
    }
    co_return std::move(*response);
}

} // namespace OAuth

#include "moc_AuthorizationCodeClient.cpp"
