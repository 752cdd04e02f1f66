// A fake OAuth 2.0 / OpenID Connect provider on 127.0.0.1 for the desktop
// sign-in's tests: a token endpoint that speaks RFC 6749 (authorization-code
// grant with PKCE S256, refresh-token grant, error answers), and a scripted
// browser that "signs in" at the authorize address and returns to the app's
// loopback redirect the way a real browser would, with an HTTP GET.
//
// The identity tokens it issues are JSON Web Tokens with the claims the client
// checks (issuer, audience, subject, e-mail, expiry, nonce) and a dummy
// signature. Expiry follows the injected clock.
#pragma once

#include "platform/Clock/TimeSource.h"
#include "testing/LoopbackHttpServer.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace Testing {

class FakeOAuthProvider : public QObject {
    Q_OBJECT
public:
    enum class BrowserAction {
        approve,    // the user signs in and consents
        deny,       // the user declines: error=access_denied
        wrongState, // a return carrying a state the app did not send
        ignore,     // the user never comes back
    };

    explicit FakeOAuthProvider(const Clock::TimeSource& clock, QObject* parent = nullptr);
    ~FakeOAuthProvider() override;

    QString clientId = QStringLiteral("test-client.apps.example.com");
    // When set, token requests must carry this client_secret.
    std::optional<QString> requiredClientSecret;
    QString issuer = QStringLiteral("https://accounts.example.com");
    QString accountSubject = QStringLiteral("108000000000000000001");
    QString accountEmail = QStringLiteral("ada@gmail.com");
    int accessTokenLifetimeSeconds = 3600;
    // Scopes the user grants; the requested ones when unset.
    std::optional<QStringList> grantedScopes;
    BrowserAction browserAction = BrowserAction::approve;

    QUrl authorizationEndpoint() const;
    QUrl tokenEndpoint() const;
    LoopbackHttpServer& http() { return m_http; }

    // The browser: opens the address and, unless told to ignore it, returns to
    // its redirect on the next turn of the event loop.
    std::function<bool(const QUrl&)> browser();
    QList<QUrl> openedUrls() const { return m_opened; }

    // Every refresh token issued so far stops working.
    void revokeRefreshTokens();
    bool isAccessTokenValid(const QString& token) const;
    int refreshGrantCount() const { return m_refreshGrants; }
    int codeGrantCount() const { return m_codeGrants; }

    // An identity token with the given claims, as this provider would sign it.
    QString idToken(const QString& audience, const std::optional<QString>& nonce, qint64 expiresAtSeconds) const;

private:
    struct PendingCode {
        QString challenge;
        QString redirectUri;
        QString clientId;
        QStringList scopes;
        std::optional<QString> nonce;
    };

    HttpResponse token(const RecordedRequest& request);
    HttpResponse error(int status, const QString& code) const;
    QByteArray issue(const QStringList& scopes, const std::optional<QString>& nonce, bool withRefreshToken);
    qint64 nowSeconds() const;

    const Clock::TimeSource& m_clock;
    LoopbackHttpServer m_http;
    QNetworkAccessManager m_browserNetwork;
    QList<QUrl> m_opened;
    QHash<QString, PendingCode> m_codes;
    QHash<QString, QStringList> m_refreshTokens;
    QHash<QString, qint64> m_accessTokens;
    int m_counter = 0;
    int m_refreshGrants = 0;
    int m_codeGrants = 0;
};

} // namespace Testing
