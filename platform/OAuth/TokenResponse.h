// The answer of an OAuth 2.0 token endpoint (RFC 6749 section 5.1): the access
// token and its type, its lifetime, and, when the provider sends them, a
// refresh token, an OpenID Connect identity token and the granted scopes.
// Neither the type nor its parts have a log form.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/OAuth/OAuthError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace OAuth {

struct TokenResponse {
    QString accessToken;
    QString tokenType;
    std::optional<qint64> expiresIn;
    std::optional<QString> refreshToken;
    std::optional<QString> idToken;
    // Space-separated, as sent.
    std::optional<QString> scope;

    bool operator==(const TokenResponse&) const = default;

    // "access_token" and "token_type" are required; a member of the wrong kind
    // fails the whole answer.
    static OAuthResult<TokenResponse> fromJson(const QByteArray& body);
    // The same members; absent ones are left out.
    QByteArray toJson() const;

    // now + expires_in, or nothing without a lifetime.
    std::optional<Clock::Instant> expiry(Clock::Instant now) const;
    // The granted scopes, or nothing when the answer names none.
    std::optional<QStringList> scopes() const;
};

} // namespace OAuth
