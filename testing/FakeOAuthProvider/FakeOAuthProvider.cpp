/*
 * Plays an OAuth provider with PKCE for tests: the user's browser is a callback, and the token
 * endpoint is served over HTTP. The callback from browser() reads an authorization URL, stores the
 * request's challenge, redirect address, scopes and nonce under a new code, and sends that code to
 * the redirect address. token() later takes the code out of the same store, checks the verifier
 * against it and lets issue() make the tokens. Refresh tokens go through issue() too, and expiry
 * is reckoned from the clock passed in.
 */
#include "testing/FakeOAuthProvider/FakeOAuthProvider.h"

#include "platform/Coding/Json.h"
#include "platform/Coding/JsonWriter.h"

#include <QCryptographicHash>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

#include <chrono>

namespace Testing {

namespace {

using Json = Coding::Json;

// JWT parts and PKCE challenges are written without padding: the single byte "f" gives "Zg", not
// "Zg==". With padding, the comparison of challenges in token() would fail.
QByteArray base64Url(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Falls back to an empty object when the value cannot be written, so the answer is still valid
// JSON.
QByteArray jsonBytes(const Json& json) {
    return QByteArray::fromStdString(Coding::writeJson(json).value_or(std::string("{}")));
}

// Decodes fully, because the values are compared with plain strings; the default form can leave
// escapes such as %25 in place. A missing key gives an empty string.
QString formValue(const QUrlQuery& form, const QString& key) {
    return form.queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

// Only the token path gets a route. The authorization endpoint is just an address, since browser()
// reads the URL and does not request it.
FakeOAuthProvider::FakeOAuthProvider(const Clock::TimeSource& clock, QObject* parent) : QObject(parent), m_clock(clock) {
    m_http.routePrefix("POST", QStringLiteral("/token")).respondWith([this](const RecordedRequest& request) {
        return token(request);
    });
}

FakeOAuthProvider::~FakeOAuthProvider() = default;

QUrl FakeOAuthProvider::authorizationEndpoint() const {
    return m_http.url(QStringLiteral("/o/oauth2/v2/auth"));
}

QUrl FakeOAuthProvider::tokenEndpoint() const {
    return m_http.url(QStringLiteral("/token"));
}

qint64 FakeOAuthProvider::nowSeconds() const {
    return std::chrono::floor<std::chrono::seconds>(m_clock.now().time_since_epoch()).count();
}

// The last part merely encodes the word "signature", so a client that verifies RS256 will refuse
// this token; the claims can still be read. Audience and expiry are the caller's choice.
QString FakeOAuthProvider::idToken(const QString& audience, const std::optional<QString>& nonce, qint64 expiresAtSeconds) const {
    Json claims = Json::object();
    claims["iss"] = issuer.toStdString();
    claims["aud"] = audience.toStdString();
    claims["sub"] = accountSubject.toStdString();
    claims["email"] = accountEmail.toStdString();
    claims["email_verified"] = true;
    claims["iat"] = nowSeconds();
    claims["exp"] = expiresAtSeconds;
    // Without a nonce the claim is left out altogether, which is not the same as an empty one.
    if (nonce) {
        claims["nonce"] = nonce->toStdString();
    }
    const auto header = base64Url(R"({"alg":"RS256","typ":"JWT"})");
    return QString::fromLatin1(header + '.' + base64Url(jsonBytes(claims)) + '.' + base64Url("signature"));
}

// The function captures this, so it must not be called after the provider is gone. It returns true
// whatever the action, and records every URL it is given, even when no redirect follows.
std::function<bool(const QUrl&)> FakeOAuthProvider::browser() {
    return [this](const QUrl& url) {
        m_opened << url;
        const QUrlQuery query(url);
        const auto redirect = QUrl(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        const auto state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
        if (browserAction == BrowserAction::ignore || !redirect.isValid()) {
            return true;
        }
        QUrlQuery answer;
        switch (browserAction) {
        case BrowserAction::approve:
        case BrowserAction::wrongState: {
            // Codes and tokens draw on one counter: a first approval gives code-1, its exchange
            // access-2 and refresh-3, and a refresh after that access-4.
            const auto code = QStringLiteral("code-%1").arg(++m_counter);
            PendingCode pending;
            pending.challenge = query.queryItemValue(QStringLiteral("code_challenge"), QUrl::FullyDecoded);
            // Kept as text, because token() compares it as text with the redirect_uri sent there.
            pending.redirectUri = redirect.toString(QUrl::FullyEncoded);
            pending.clientId = query.queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded);
            pending.scopes = query.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded).split(u' ', Qt::SkipEmptyParts);
            if (query.hasQueryItem(QStringLiteral("nonce"))) {
                pending.nonce = query.queryItemValue(QStringLiteral("nonce"), QUrl::FullyDecoded);
            }
            m_codes.insert(code, pending);
            answer.addQueryItem(QStringLiteral("code"), code);
            // With wrongState the code itself is real and stored, so only the client's own check
            // of the state can stop the sign-in.
            answer.addQueryItem(QStringLiteral("state"),
                                browserAction == BrowserAction::wrongState ? QStringLiteral("forged") : state);
            break;
        }
        case BrowserAction::deny:
            answer.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
            answer.addQueryItem(QStringLiteral("state"), state);
            break;
        case BrowserAction::ignore:
            break;
        }
        QUrl target = redirect;
        target.setQuery(answer);
        // Sends the redirect from the event loop, after the caller has its return value back. With
        // this as context, the timer is dropped if the provider is destroyed first.
        QTimer::singleShot(0, this, [this, target] {
            auto* reply = m_browserNetwork.get(QNetworkRequest(target));
            connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        });
        return true;
    };
}

// Access tokens already issued stay valid until they expire; only the next refresh fails, with
// invalid_grant.
void FakeOAuthProvider::revokeRefreshTokens() {
    m_refreshTokens.clear();
}

bool FakeOAuthProvider::isAccessTokenValid(const QString& token) const {
    const auto it = m_accessTokens.constFind(token);
    // The second of expiry no longer counts: issued at 1000 with a lifetime of 3600, a token is
    // valid at 4599 and not at 4600.
    return it != m_accessTokens.constEnd() && *it > nowSeconds();
}

HttpResponse FakeOAuthProvider::error(int status, const QString& code) const {
    Json body = Json::object();
    body["error"] = code.toStdString();
    body["error_description"] = "refused by the fake provider";
    return HttpResponse::json(jsonBytes(body), status);
}

QByteArray FakeOAuthProvider::issue(const QStringList& scopes, const std::optional<QString>& nonce, bool withRefreshToken) {
    const auto access = QStringLiteral("access-%1").arg(++m_counter);
    // Stores the moment of expiry, so a later change of the lifetime affects new tokens only.
    m_accessTokens.insert(access, nowSeconds() + accessTokenLifetimeSeconds);
    Json body = Json::object();
    body["access_token"] = access.toStdString();
    body["expires_in"] = accessTokenLifetimeSeconds;
    body["token_type"] = "Bearer";
    body["scope"] = scopes.join(u' ').toStdString();
    if (withRefreshToken) {
        const auto refresh = QStringLiteral("refresh-%1").arg(++m_counter);
        // Keeps the scopes with the refresh token, so a refresh grants the same ones again.
        m_refreshTokens.insert(refresh, scopes);
        body["refresh_token"] = refresh.toStdString();
    }
    if (scopes.contains(QStringLiteral("openid"))) {
        body["id_token"] = idToken(clientId, nonce, nowSeconds() + 3600).toStdString();
    }
    return jsonBytes(body);
}

HttpResponse FakeOAuthProvider::token(const RecordedRequest& request) {
    // Compares only the start, which lets a charset parameter follow the type.
    if (!request.header("Content-Type").startsWith("application/x-www-form-urlencoded")) {
        return error(400, QStringLiteral("invalid_request"));
    }
    const QUrlQuery form(QString::fromUtf8(request.body));
    if (formValue(form, QStringLiteral("client_id")) != clientId) {
        return error(401, QStringLiteral("invalid_client"));
    }
    if (requiredClientSecret && formValue(form, QStringLiteral("client_secret")) != *requiredClientSecret) {
        return error(401, QStringLiteral("invalid_client"));
    }
    const auto grant = formValue(form, QStringLiteral("grant_type"));
    if (grant == QStringLiteral("authorization_code")) {
        const auto code = formValue(form, QStringLiteral("code"));
        // take() removes the code before anything is checked, so it works once, even if the
        // exchange then fails. An unknown or used code gives a default entry, whose empty
        // challenge is refused just like a request made without PKCE.
        const auto pending = m_codes.take(code);
        if (pending.challenge.isEmpty()) {
            return error(400, QStringLiteral("invalid_grant"));
        }
        const auto verifier = formValue(form, QStringLiteral("code_verifier"));
        const auto challenge = QString::fromLatin1(base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)));
        if (challenge != pending.challenge || formValue(form, QStringLiteral("redirect_uri")) != pending.redirectUri) {
            return error(400, QStringLiteral("invalid_grant"));
        }
        ++m_codeGrants;
        // grantedScopes, when set, replaces what was asked for, as when a user consents to only a
        // part.
        return HttpResponse::json(issue(grantedScopes.value_or(pending.scopes), pending.nonce, true));
    }
    if (grant == QStringLiteral("refresh_token")) {
        const auto refresh = formValue(form, QStringLiteral("refresh_token"));
        const auto it = m_refreshTokens.constFind(refresh);
        if (it == m_refreshTokens.constEnd()) {
            return error(400, QStringLiteral("invalid_grant"));
        }
        ++m_refreshGrants;
        // No new refresh token is issued and the old one keeps working. The scopes are passed as a
        // reference into m_refreshTokens, which holds because this call inserts nothing there.
        return HttpResponse::json(issue(*it, std::nullopt, false));
    }
    return error(400, QStringLiteral("unsupported_grant_type"));
}

} // namespace Testing

#include "moc_FakeOAuthProvider.cpp"
