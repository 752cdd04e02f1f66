// An OAuth 2.0 / OpenID Connect client for a desktop app: the authorization
// code flow with PKCE (RFC 6749 section 4.1, RFC 7636) through the system
// browser and a loopback redirect (RFC 8252), and the refresh-token grant
// (RFC 6749 section 6). The Google sign-in runs on it, and so can any other
// provider's (the Robinhood sign-in).
//
// Rules it keeps:
// - Every sign-in has a fresh PKCE verifier (S256), state and nonce; a return
//   whose state differs gets 404 from the listener and the sign-in goes on
//   waiting for its own, so no such code is ever exchanged.
// - The browser's error answer becomes `accessDenied` (the user declined or
//   closed the consent) or `server`; no return within the sign-in time-out is
//   `timeout`; the caller's token cancels the wait (`cancelled`).
// - An identity token in the answer is checked (audience, issuer, expiry,
//   nonce) before the answer is handed out.
// - The client secret, when the provider issued one for this desktop client,
//   travels in the token requests only (form body), never in the browser's
//   address. Codes, tokens and secrets are never logged or put in an error.
//
// Main thread; one sign-in at a time per call (each has its own listener).
#pragma once

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/CancellationToken.h"
#include "platform/OAuth/OAuthError.h"
#include "platform/OAuth/TokenResponse.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace OAuth {

struct OAuthClientConfiguration {
    QUrl authorizationEndpoint;
    QUrl tokenEndpoint;
    QString clientId;
    // Accepted identity-token issuers; empty accepts any.
    QStringList issuers;
    // Whether an OpenID sign-in sends a nonce. A client whose identity token is
    // later presented to another party that checks nonces its own way (the
    // back end's identity-token sign-in) turns it off; PKCE and state still
    // bind the code to this sign-in.
    bool useNonce = true;
    // The path of the loopback redirect.
    QString redirectPath = QStringLiteral("/");
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(60);
    // How long a sign-in waits for the browser to come back.
    Clock::Duration signInTimeout = std::chrono::minutes(5);
};

struct AuthorizationRequest {
    QStringList scopes;
    std::optional<QString> loginHint;
    // Further parameters of the authorize address (prompt, access_type, ...).
    QList<QPair<QString, QString>> extraParameters;
};

// Opens an address in the system browser; false when it could not.
using BrowserOpener = std::function<bool(const QUrl&)>;

class AuthorizationCodeClient : public QObject {
    Q_OBJECT
public:
    // Without an opener the system browser is used (Desktop::open).
    AuthorizationCodeClient(OAuthClientConfiguration configuration, QNetworkAccessManager& network,
                            const Clock::TimeSource& clock, BrowserOpener opener = {}, QObject* parent = nullptr);

    const OAuthClientConfiguration& configuration() const { return m_configuration; }

    // Runs one browser sign-in and exchanges its code.
    QCoro::Task<OAuthResult<TokenResponse>> authorize(AuthorizationRequest request,
                                                      std::optional<QString> clientSecret = std::nullopt,
                                                      Concurrency::CancellationToken token = {});
    // Trades a refresh token for a new access token.
    QCoro::Task<OAuthResult<TokenResponse>> refresh(QString refreshToken,
                                                    std::optional<QString> clientSecret = std::nullopt,
                                                    Concurrency::CancellationToken token = {});

    // The authorize address for the given redirect, state, challenge and nonce.
    QUrl authorizationUrl(const AuthorizationRequest& request, const QUrl& redirectUri, const QString& state,
                          const QString& codeChallenge, const std::optional<QString>& nonce) const;

private:
    QCoro::Task<OAuthResult<TokenResponse>> tokenRequest(QList<QPair<QString, QString>> fields,
                                                         std::optional<QString> clientSecret,
                                                         std::optional<QString> nonce,
                                                         Concurrency::CancellationToken token);

    OAuthClientConfiguration m_configuration;
    QNetworkAccessManager& m_network;
    const Clock::TimeSource& m_clock;
    BrowserOpener m_opener;
};

} // namespace OAuth
