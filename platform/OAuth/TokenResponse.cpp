/*
 * Converts a token endpoint's JSON answer to a TokenResponse and back, and derives the expiry and
 * the scope list from it. fromJson() checks member by member, the text ones through readText(),
 * and stops at the first bad one, so no partly filled response gets out. toJson() writes the same
 * member names, so fromJson() can read its output again.
 */
#include "platform/OAuth/TokenResponse.h"

#include "platform/Coding/Json.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"

#include <chrono>

namespace OAuth {

namespace {

using Json = Coding::Json;

OAuthError decodingError(const char* member) {
    return OAuthError::make(OAuthError::Kind::decoding,
                            QStringLiteral("The sign-in server's token answer has no valid \"%1\".").arg(QLatin1String(member)));
}

// Reads an optional text member; false when present with another kind.
bool readText(const Json& json, const char* key, std::optional<QString>& out) {
    const auto it = json.find(key);
    // A JSON null counts as absent and leaves the output untouched.
    if (it == json.end() || it->is_null()) {
        return true;
    }
    if (!it->is_string()) {
        return false;
    }
    out = QString::fromStdString(it->get<std::string>());
    return true;
}

} // namespace

OAuthResult<TokenResponse> TokenResponse::fromJson(const QByteArray& body) {
    const auto parsed = Coding::parseJson(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    if (!parsed || !parsed->is_object()) {
        return tl::unexpected(OAuthError::make(OAuthError::Kind::decoding,
                                               QStringLiteral("The sign-in server's token answer is not a JSON object.")));
    }
    const Json& json = *parsed;
    TokenResponse response;
    std::optional<QString> accessToken, tokenType;
    // Missing, null, empty and non-text tokens all end here; token_type below may be empty but
    // must be there.
    if (!readText(json, "access_token", accessToken) || !accessToken || accessToken->isEmpty()) {
        return tl::unexpected(decodingError("access_token"));
    }
    if (!readText(json, "token_type", tokenType) || !tokenType) {
        return tl::unexpected(decodingError("token_type"));
    }
    response.accessToken = *accessToken;
    response.tokenType = *tokenType;
    if (const auto it = json.find("expires_in"); it != json.end() && !it->is_null()) {
        // Only whole numbers pass: 3599 is taken, while "3599" in quotes and 3599.5 fail the
        // answer.
        if (!it->is_number_integer() && !it->is_number_unsigned()) {
            return tl::unexpected(decodingError("expires_in"));
        }
        response.expiresIn = it->get<qint64>();
    }
    if (!readText(json, "refresh_token", response.refreshToken)) {
        return tl::unexpected(decodingError("refresh_token"));
    }
    if (!readText(json, "id_token", response.idToken)) {
        return tl::unexpected(decodingError("id_token"));
    }
    if (!readText(json, "scope", response.scope)) {
        return tl::unexpected(decodingError("scope"));
    }
    return response;
}

QByteArray TokenResponse::toJson() const {
    Json json = Json::object();
    json["access_token"] = accessToken.toStdString();
    json["token_type"] = tokenType.toStdString();
    if (expiresIn) {
        json["expires_in"] = *expiresIn;
    }
    if (refreshToken) {
        json["refresh_token"] = refreshToken->toStdString();
    }
    if (idToken) {
        json["id_token"] = idToken->toStdString();
    }
    if (scope) {
        json["scope"] = scope->toStdString();
    }
    // If writing fails the result is {}, which fromJson() refuses for its missing access_token.
    return QByteArray::fromStdString(Coding::writeJson(json).value_or(std::string("{}")));
}

std::optional<Clock::Instant> TokenResponse::expiry(Clock::Instant now) const {
    if (!expiresIn) {
        return std::nullopt;
    }
    // The lifetime counts from the instant passed in: 3599 puts the expiry 3599 seconds after it,
    // so a late instant gives a late expiry.
    return now + std::chrono::seconds(*expiresIn);
}

std::optional<QStringList> TokenResponse::scopes() const {
    if (!scope) {
        return std::nullopt;
    }
    // Repeated spaces add no empty entries, and an empty text gives an empty list rather than
    // nullopt.
    return scope->split(u' ', Qt::SkipEmptyParts);
}

} // namespace OAuth
