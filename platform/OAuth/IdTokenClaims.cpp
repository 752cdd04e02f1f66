#include "platform/OAuth/IdTokenClaims.h"

#include "platform/Coding/JsonParser.h"

namespace OAuth {

namespace {

OAuthError invalid(const QString& why) {
    return OAuthError::make(OAuthError::Kind::invalidIdToken, QStringLiteral("The identity token is not valid: ") + why);
}

std::optional<QString> textOf(const Coding::Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

OAuthResult<IdTokenClaims> IdTokenClaims::decode(const QString& idToken) {
    const auto parts = idToken.split(u'.');
    if (parts.size() != 3) {
        return tl::unexpected(invalid(QStringLiteral("it is not a JSON Web Token.")));
    }
    const auto payload = QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding);
    const auto json = Coding::parseJson(std::string_view(payload.constData(), static_cast<std::size_t>(payload.size())));
    if (!json || !json->is_object()) {
        return tl::unexpected(invalid(QStringLiteral("its claims cannot be read.")));
    }
    IdTokenClaims claims;
    claims.issuer = textOf(*json, "iss").value_or(QString());
    claims.subject = textOf(*json, "sub").value_or(QString());
    if (const auto it = json->find("aud"); it != json->end()) {
        if (it->is_string()) {
            claims.audience << QString::fromStdString(it->get<std::string>());
        } else if (it->is_array()) {
            for (const auto& item : *it) {
                if (item.is_string()) {
                    claims.audience << QString::fromStdString(item.get<std::string>());
                }
            }
        }
    }
    if (const auto it = json->find("exp"); it != json->end() && it->is_number()) {
        claims.expiresAt = Clock::fromEpochSeconds(it->get<double>());
    }
    claims.nonce = textOf(*json, "nonce");
    claims.email = textOf(*json, "email");
    if (const auto it = json->find("email_verified"); it != json->end() && it->is_boolean()) {
        claims.emailVerified = it->get<bool>();
    }
    return claims;
}

OAuthResult<void> IdTokenClaims::validate(const QString& clientId, const QStringList& issuers,
                                          const std::optional<QString>& expectedNonce, Clock::Instant now) const {
    if (subject.isEmpty()) {
        return tl::unexpected(invalid(QStringLiteral("it names no account.")));
    }
    if (!audience.contains(clientId)) {
        return tl::unexpected(invalid(QStringLiteral("it was issued to another application.")));
    }
    if (!issuers.isEmpty() && !issuers.contains(issuer)) {
        return tl::unexpected(invalid(QStringLiteral("it comes from an unexpected issuer.")));
    }
    if (!expiresAt || *expiresAt <= now) {
        return tl::unexpected(invalid(QStringLiteral("it has expired.")));
    }
    if (expectedNonce && nonce != expectedNonce) {
        return tl::unexpected(invalid(QStringLiteral("it does not belong to this sign-in.")));
    }
    return {};
}

} // namespace OAuth
