// The fake Robinhood's OAuth endpoints: dynamic client registration, the
// authorize page with its approval or refusal, and the token endpoint with its
// code and refresh grants.
#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/FakeRobinhood/FakeRobinhoodWire.h"

#include <QCryptographicHash>
#include <QUrlQuery>

namespace Testing {

using namespace FakeRobinhoodWire;

namespace {

HttpResponse oauthError(int status, const char* code) {
    return HttpResponse::json(jsonBytes(Json{{"error", code}, {"error_description", "refused by the fake Robinhood"}}), status);
}

} // namespace

HttpResponse FakeRobinhood::registration(const RecordedRequest& request) {
    // A scripted answer registers no client and is not held back by registrationDelay, so any
    // client id it carries is unknown to the other endpoints.
    if (!registrationAnswers.isEmpty()) return registrationAnswers.takeFirst();
    const auto body = Json::parse(request.body.toStdString(), nullptr, false);
    // The order matters: each test makes the next lookup valid, since reading a missing key of a
    // const object or an element of an empty array is undefined. A request that names no auth
    // method is refused as well.
    if (!body.is_object() || !body.contains("redirect_uris") || !body["redirect_uris"].is_array() ||
        body["redirect_uris"].empty() || !body["redirect_uris"][0].is_string() ||
        body.value("token_endpoint_auth_method", "") != "none") {
        return oauthError(400, "invalid_client_metadata");
    }
    const auto clientID = clientIDPrefix + QString::number(++m_counter);
    const auto redirect = QString::fromStdString(body["redirect_uris"][0].get<std::string>());
    // Only the first redirect is kept and can be used later, though the answer echoes the whole
    // list.
    m_clients.insert(clientID, redirect);
    m_registeredRedirects << redirect;
    ++m_registrations;
    Json answer{{"client_id", clientID.toStdString()},
                {"redirect_uris", body["redirect_uris"]},
                {"token_endpoint_auth_method", "none"}};
    return HttpResponse::json(jsonBytes(answer), 201).delayedBy(registrationDelay);
}

// Shared by approve(), deny() and the authorize route. An empty URL means the request was
// malformed, and then no code is created.
QUrl FakeRobinhood::redirectFor(const QUrlQuery& query, bool approved) {
    const QString clientID = formValue(query, QStringLiteral("client_id"));
    const QString redirect = formValue(query, QStringLiteral("redirect_uri"));
    const auto client = m_clients.constFind(clientID);
    // The redirect must equal the registered one character for character, so another port or a
    // trailing slash is refused.
    if (client == m_clients.constEnd() || *client != redirect || formValue(query, QStringLiteral("response_type")) != "code" ||
        formValue(query, QStringLiteral("code_challenge_method")) != "S256" ||
        formValue(query, QStringLiteral("code_challenge")).isEmpty()) {
        return {};
    }
    QUrlQuery answer;
    if (approved) {
        const auto code = QStringLiteral("rh-code-%1").arg(++m_counter);
        // Keeps what token() must compare when the code comes back. The resource is not checked
        // here, so a wrong one still gets a code and fails only at the token endpoint.
        m_codes.insert(code, PendingCode{formValue(query, QStringLiteral("code_challenge")), redirect, clientID,
                                         formValue(query, QStringLiteral("resource"))});
        answer.addQueryItem(QStringLiteral("code"), code);
    } else {
        answer.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
        answer.addQueryItem(QStringLiteral("error_description"), QStringLiteral("The user declined."));
    }
    // State and issuer are returned for a refusal as well, so the client can match either outcome
    // to its request.
    answer.addQueryItem(QStringLiteral("state"), formValue(query, QStringLiteral("state")));
    answer.addQueryItem(QStringLiteral("iss"), agentURL().toString());
    QUrl target(redirect);
    // The query is already percent-encoded, and strict mode takes it as it stands. setQuery()
    // replaces any query the registered redirect had.
    target.setQuery(answer.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return target;
}

QUrl FakeRobinhood::approve(const QUrl& authorizeURL) {
    return redirectFor(QUrlQuery(authorizeURL), true);
}

QUrl FakeRobinhood::deny(const QUrl& authorizeURL) {
    return redirectFor(QUrlQuery(authorizeURL), false);
}

HttpResponse FakeRobinhood::authorize(const RecordedRequest& request) {
    // A plain GET always approves; a refusal comes only from calling deny().
    const auto target = redirectFor(request.query, true);
    if (target.isEmpty()) return HttpResponse::text("invalid authorization request", 400);
    return HttpResponse::withStatus(302).withHeader("Location", target.toEncoded());
}

void FakeRobinhood::revokeRefreshTokens() {
    // Access tokens already issued keep working until they expire or are revoked separately.
    m_refreshTokens.clear();
}

HttpResponse FakeRobinhood::issue(const QString& clientID) {
    const auto access = QStringLiteral("rh-access-%1").arg(++m_counter);
    m_accessTokens.insert(access, nowSeconds() + accessTokenLifetimeSeconds);
    Json body{{"access_token", access.toStdString()},
              {"token_type", "Bearer"},
              {"expires_in", accessTokenLifetimeSeconds},
              {"scope", "internal"}};
    // Without rotation a client gets a refresh token only while it holds none: the first code
    // grant includes one, and later answers omit it until revokeRefreshTokens() clears the map.
    // key() searches by value and gives an empty string when the client has no entry.
    if (rotatesRefreshTokens || m_refreshTokens.key(clientID).isEmpty()) {
        const auto refresh = QStringLiteral("rh-refresh-%1").arg(++m_counter);
        m_refreshTokens.insert(refresh, clientID);
        body["refresh_token"] = refresh.toStdString();
    }
    return HttpResponse::json(jsonBytes(body));
}

HttpResponse FakeRobinhood::token(const RecordedRequest& request) {
    // A scripted answer leaves the request unread, so the code or refresh token it carried can
    // still be used in a retry.
    if (!tokenAnswers.isEmpty()) return tokenAnswers.takeFirst();
    if (!request.header("Content-Type").startsWith("application/x-www-form-urlencoded")) {
        return oauthError(400, "invalid_request");
    }
    const QUrlQuery form(QString::fromUtf8(request.body));
    const auto clientID = formValue(form, QStringLiteral("client_id"));
    if (!m_clients.contains(clientID)) return oauthError(400, "invalid_client");
    // Required for both grants, and compared as text with the full agent address, not just the
    // origin.
    if (formValue(form, QStringLiteral("resource")) != agentURL().toString()) return oauthError(400, "invalid_target");
    const auto grant = formValue(form, QStringLiteral("grant_type"));
    if (grant == QStringLiteral("authorization_code")) {
        // take() removes the code before the checks, so it works once and is spent even when the
        // exchange is refused. An unknown code yields an entry with empty fields.
        const auto pending = m_codes.take(formValue(form, QStringLiteral("code")));
        const auto verifier = formValue(form, QStringLiteral("code_verifier")).toLatin1();
        // PKCE S256: the SHA-256 of the verifier in base64url without padding, so 32 bytes become
        // 43 characters. The client must have built its challenge in the same form to match.
        const auto challenge = QString::fromLatin1(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                                       .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        // An empty challenge can only mean an unknown or used code, since redirectFor() refuses
        // requests without one.
        if (pending.challenge.isEmpty() || challenge != pending.challenge || pending.clientID != clientID ||
            formValue(form, QStringLiteral("redirect_uri")) != pending.redirectURI || pending.resource != agentURL().toString()) {
            return oauthError(400, "invalid_grant");
        }
        ++m_codeGrants;
        return issue(clientID);
    }
    if (grant == QStringLiteral("refresh_token")) {
        const auto refresh = formValue(form, QStringLiteral("refresh_token"));
        const auto owner = m_refreshTokens.constFind(refresh);
        // A refresh token works only for the client it was issued to; a refused attempt does not
        // use it up.
        if (owner == m_refreshTokens.constEnd() || *owner != clientID) return oauthError(400, "invalid_grant");
        // The owner iterator must not be used after this removal. The old token goes before
        // issue() adds its successor, so each refresh replaces one token with another.
        if (rotatesRefreshTokens) m_refreshTokens.remove(refresh);
        ++m_refreshGrants;
        return issue(clientID);
    }
    return oauthError(400, "unsupported_grant_type");
}

// The agent.

} // namespace Testing
