// The fake broker's OAuth endpoints: the authorize redirect of a signed-in
// user who consents, and the token endpoint's two grants with the broker's
// lifetimes (30-minute access tokens, seven-day refresh tokens) and its
// refusals (see FakeSchwab.h).
#include "testing/FakeSchwab/FakeSchwab.h"

#include "platform/Clock/SystemClock.h"

#include <QUrl>
#include <QUrlQuery>

namespace Testing {

namespace {

using Json = Coding::Json;

constexpr std::chrono::seconds accessLifetime{1800};
constexpr std::chrono::hours refreshLifetime{24 * 7};
constexpr std::chrono::seconds codeLifetime{300};

Clock::Instant now() {
    return Clock::SystemClock::shared().now();
}

HttpResponse oauthError(int status, const char* error, const char* description) {
    return HttpResponse::json(QByteArray::fromStdString(Json{{"error", error}, {"error_description", description}}.dump()),
                              status);
}

// A form body's items: "+" is a space, then percent-decoding.
QUrlQuery formItems(const QByteArray& body) {
    QByteArray text = body;
    text.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(text));
}

QString formValue(const QUrlQuery& form, const QString& name) {
    return form.queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

void FakeSchwab::registerClient(const QString& clientId, const QString& clientSecret, const QString& redirectUri) {
    m_clientId = clientId;
    m_clientSecret = clientSecret;
    m_redirectUri = redirectUri;
}

void FakeSchwab::ageOAuthTokens(std::chrono::seconds by) {
    for (auto& code : m_codes) {
        code.issuedAt -= by;
    }
    for (auto& refresh : m_refreshTokens) {
        refresh.issuedAt -= by;
    }
    for (auto& expiry : m_accessTokens) {
        expiry -= by;
    }
}

bool FakeSchwab::isAccessTokenValid(const QString& token) const {
    const auto found = m_accessTokens.constFind(token);
    return found != m_accessTokens.cend() && *found > now();
}

int FakeSchwab::tokenGrants(const QString& grantType) const {
    return m_grants.value(grantType);
}

HttpResponse FakeSchwab::handleAuthorize(const RecordedRequest& request) {
    if (m_clientId.isEmpty()) {
        return HttpResponse::text("Sign in to Schwab");
    }
    if (request.queryValue(QStringLiteral("client_id")) != m_clientId ||
        request.queryValue(QStringLiteral("redirect_uri")) != m_redirectUri ||
        request.queryValue(QStringLiteral("response_type")) != QStringLiteral("code")) {
        return HttpResponse::text("We are unable to complete your request. The callback URL or app key is invalid.",
                                  400);
    }
    // The broker's codes end in "@", which its redirect writes as %40.
    const QString code = QStringLiteral("C0.fake-code-%1@").arg(++m_tokenCounter);
    m_codes.insert(code, IssuedCode{m_redirectUri, now()});
    QUrl target(m_redirectUri);
    QUrlQuery query(target);
    query.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(code)));
    query.addQueryItem(QStringLiteral("session"), QStringLiteral("f0e1d2c3-0000-4000-8000-%1").arg(m_tokenCounter, 12, 10, QLatin1Char('0')));
    if (request.query.hasQueryItem(QStringLiteral("state"))) {
        query.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(
                                                        request.queryValue(QStringLiteral("state")))));
    }
    target.setQuery(query);
    return HttpResponse::withStatus(302).withHeader("Location", target.toEncoded());
}

HttpResponse FakeSchwab::handleToken(const RecordedRequest& request) {
    if (request.method != "POST") {
        return HttpResponse::withStatus(405);
    }
    const QByteArray expected =
        "Basic " + QStringLiteral("%1:%2").arg(m_clientId, m_clientSecret).toUtf8().toBase64();
    if (m_clientId.isEmpty() || request.header("Authorization") != expected) {
        return oauthError(401, "invalid_client", "Client authentication failed");
    }
    const auto form = formItems(request.body);
    const QString grant = formValue(form, QStringLiteral("grant_type"));
    ++m_grants[grant];
    QString refreshToken;
    if (grant == QStringLiteral("authorization_code")) {
        const auto code = m_codes.find(formValue(form, QStringLiteral("code")));
        if (code == m_codes.end() || code->used || code->issuedAt + codeLifetime <= now() ||
            code->redirectUri != formValue(form, QStringLiteral("redirect_uri"))) {
            if (code != m_codes.end()) {
                code->used = true;
            }
            return oauthError(400, "invalid_grant", "Bad authorization code");
        }
        code->used = true;
        refreshToken = QStringLiteral("fake-refresh-%1").arg(++m_tokenCounter);
        m_refreshTokens.insert(refreshToken, IssuedRefresh{now()});
    } else if (grant == QStringLiteral("refresh_token")) {
        const auto refresh = m_refreshTokens.find(formValue(form, QStringLiteral("refresh_token")));
        if (refresh == m_refreshTokens.end() || refresh->replaced || refresh->issuedAt + refreshLifetime <= now()) {
            // The broker names the client, not the grant, for an ended refresh token.
            return oauthError(400, "invalid_client", "refresh token invalid");
        }
        refreshToken = refresh.key();
        if (rotateRefreshTokens) {
            refresh->replaced = true;
            refreshToken = QStringLiteral("fake-refresh-%1").arg(++m_tokenCounter);
            m_refreshTokens.insert(refreshToken, IssuedRefresh{now()});
        }
    } else {
        return oauthError(400, "unsupported_grant_type", "Unsupported grant type");
    }
    const QString accessToken = QStringLiteral("fake-access-%1").arg(++m_tokenCounter);
    m_accessTokens.insert(accessToken, now() + accessLifetime);
    const Json body{{"expires_in", accessLifetime.count()},
                    {"token_type", "Bearer"},
                    {"scope", "api"},
                    {"refresh_token", refreshToken.toStdString()},
                    {"access_token", accessToken.toStdString()},
                    {"id_token", "fake-id-token"}};
    return HttpResponse::json(QByteArray::fromStdString(body.dump()));
}

} // namespace Testing
