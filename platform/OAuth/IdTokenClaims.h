// The claims of an OpenID Connect identity token (a JSON Web Token) that a
// desktop client reads: issuer, audience, subject, expiry, nonce, e-mail.
//
// The token comes straight from the provider's token endpoint over TLS, so,
// as OpenID Connect Core 3.1.3.7 allows, the TLS server check stands in for
// the signature; validate() still checks the audience (this client), the
// issuer (when issuers are configured), the expiry and the nonce. Whoever
// accepts the token as a credential (the back end) verifies its signature.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/OAuth/OAuthError.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace OAuth {

struct IdTokenClaims {
    QString issuer;
    QStringList audience;
    QString subject;
    std::optional<Clock::Instant> expiresAt;
    std::optional<QString> nonce;
    std::optional<QString> email;
    std::optional<bool> emailVerified;

    // The middle part of the token, base64url-decoded and read as JSON.
    static OAuthResult<IdTokenClaims> decode(const QString& idToken);

    OAuthResult<void> validate(const QString& clientId, const QStringList& issuers, const std::optional<QString>& nonce,
                               Clock::Instant now) const;
};

} // namespace OAuth
