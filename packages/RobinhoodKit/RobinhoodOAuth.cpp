/*
 * Writes the bodies of the OAuth requests and turns the replies into a client id, a token or a
 * typed error, without any network access. registrationBody and checkRegistration come first and
 * yield the client id that both grants need. A grant's pairs go through formEncode, and
 * decodeTokenResponse reads the reply to either one. Error replies pass through oauthErrorCode for
 * decisions and oauthErrorMessage for the text shown.
 */
#include "RobinhoodKit/RobinhoodOAuth.h"

#include "RobinhoodKit/RobinhoodValue.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace RobinhoodKit::RobinhoodOAuth {

namespace {

constexpr const char* signInServerUnavailable = "Robinhood's sign-in server is unavailable right now.";

// A body that is not JSON, or is JSON but not an object, gives nothing, so an HTML error page is
// handled like a reply without fields. The object is copied out because the parsed value ends with
// this call.
std::optional<RobinhoodValue::Object> jsonObject(std::string_view body) {
    auto parsed = RobinhoodValue::parse(body);
    if (!parsed || !parsed->isObject()) {
        return std::nullopt;
    }
    return *parsed->asObject();
}

// Points into `object`, so the result is valid only while that object lives. Null means the member
// is missing or is not a string.
const std::string* stringMember(const RobinhoodValue::Object& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : found->second.asString();
}

void percentEncodeInto(std::string& out, std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    // The bytes must be unsigned: a negative char would be out of range for isalnum and would give
    // a negative index into the hex digits. The byte 0xE9 becomes "%E9", and a space becomes
    // "%20", not "+".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xF]);
        }
    }
}

} // namespace

// Registers a public client: the auth method "none" means no client secret exists, which is why
// the grants below carry only the client id.
std::string registrationBody(std::string_view redirectURI) {
    RobinhoodValue::Object body{
        {"client_name", RobinhoodValue("Corvak")},
        {"redirect_uris", RobinhoodValue(RobinhoodValue::Array{RobinhoodValue(std::string(redirectURI))})},
        {"grant_types", RobinhoodValue(RobinhoodValue::Array{RobinhoodValue("authorization_code"), RobinhoodValue("refresh_token")})},
        {"response_types", RobinhoodValue(RobinhoodValue::Array{RobinhoodValue("code")})},
        {"token_endpoint_auth_method", RobinhoodValue("none")},
        {"application_type", RobinhoodValue("native")},
        {"scope", RobinhoodValue("internal")},
    };
    return RobinhoodValue(std::move(body)).jsonText();
}

tl::expected<std::string, RobinhoodAuthError> checkRegistration(int status, std::string_view body,
                                                                 std::string_view redirectURI) {
    if (status == 200 || status == 201) {
        const auto object = jsonObject(body);
        const auto* clientID = object ? stringMember(*object, "client_id") : nullptr;
        if (!clientID || clientID->empty()) {
            return tl::unexpected(RobinhoodAuthError::invalidResponse());
        }
        // A list of strings must hold exactly the callback that was sent, since a sign-in through
        // another one could not return here. A missing list, or one with a non-string entry, is
        // not checked. An empty list counts as all strings but lists nothing, so it is refused.
        if (const auto uris = object->find("redirect_uris"); uris != object->end() && uris->second.isArray()) {
            const auto& list = *uris->second.asArray();
            const bool allStrings = std::all_of(list.begin(), list.end(), [](const auto& e) { return e.isString(); });
            if (allStrings) {
                const bool listed = std::any_of(list.begin(), list.end(),
                                                [&](const auto& e) { return *e.asString() == redirectURI; });
                if (!listed) {
                    return tl::unexpected(RobinhoodAuthError::authorizationFailed(
                        "Robinhood registered a different callback than Corvak uses."));
                }
            }
        }
        return *clientID;
    }
    // Overload and server failures are kept apart from a real refusal, so the caller can tell that
    // trying later may help.
    if (status >= 500 || status == 429) {
        return tl::unexpected(RobinhoodAuthError::temporarilyUnavailable(signInServerUnavailable));
    }
    return tl::unexpected(RobinhoodAuthError::tokenExchangeFailed(
        oauthErrorMessage(body).value_or("Robinhood didn't register Corvak (" + std::to_string(status) + ").")));
}

// Keeps the order of the pairs and encodes names as well as values, so "&" or "=" inside a value
// cannot split a pair: "a" with "b&c" gives "a=b%26c".
std::string formEncode(const FormPairs& pairs) {
    std::string out;
    bool first = true;
    for (const auto& [name, value] : pairs) {
        if (!first) {
            out.push_back('&');
        }
        first = false;
        percentEncodeInto(out, name);
        out.push_back('=');
        percentEncodeInto(out, value);
    }
    return out;
}

// The verifier proves that the client redeeming the code is the one that began the sign-in, so it
// must be the one whose challenge went into that request.
FormPairs authorizationCodeGrant(std::string code, std::string redirectURI, std::string clientID, std::string verifier,
                                 std::string resource) {
    return {{"grant_type", "authorization_code"}, {"code", std::move(code)},        {"redirect_uri", std::move(redirectURI)},
            {"client_id", std::move(clientID)},   {"code_verifier", std::move(verifier)}, {"resource", std::move(resource)}};
}

FormPairs refreshGrant(std::string refreshToken, std::string clientID, std::string resource) {
    return {{"grant_type", "refresh_token"},
            {"refresh_token", std::move(refreshToken)},
            {"client_id", std::move(clientID)},
            {"resource", std::move(resource)}};
}

// Returns the code as sent, even when it is empty, since it is meant for comparing and not for
// showing.
std::optional<std::string> oauthErrorCode(std::string_view body) {
    const auto object = jsonObject(body);
    if (!object) {
        return std::nullopt;
    }
    if (const auto* code = stringMember(*object, "error")) {
        return *code;
    }
    return std::nullopt;
}

std::optional<std::string> oauthErrorMessage(std::string_view body) {
    const auto object = jsonObject(body);
    if (!object) {
        return std::nullopt;
    }
    // The description is preferred because it is written for people. An empty one falls through,
    // so an empty description beside the error "invalid_grant" gives "invalid_grant".
    for (const char* name : {"error_description", "error"}) {
        if (const auto* text = stringMember(*object, name); text && !text->empty()) {
            return *text;
        }
    }
    return std::nullopt;
}

// The order of the checks matters. A refused grant is recognised by its code whatever the status,
// so it asks for a new sign-in even where the status alone would mean a temporary failure. A
// missing code compares unequal to both names.
tl::expected<RobinhoodToken, RobinhoodAuthError> decodeTokenResponse(int status, std::string_view body, Clock::Instant now) {
    const auto code = oauthErrorCode(body);
    if (status == 401 || code == "invalid_grant") {
        return tl::unexpected(RobinhoodAuthError::reauthenticationRequired(
            oauthErrorMessage(body).value_or(robinhoodSignInAgainText)));
    }
    // A separate error, so the caller can tell a refused registration from a refused grant.
    if (status == 400 && code == "invalid_client") {
        return tl::unexpected(RobinhoodAuthError::clientRejected(
            "Robinhood no longer recognizes this Corvak install. Sign in again."));
    }
    if (status >= 200 && status <= 299) {
        const auto object = jsonObject(body);
        const auto* access = object ? stringMember(*object, "access_token") : nullptr;
        if (!access || access->empty()) {
            return tl::unexpected(RobinhoodAuthError::invalidResponse());
        }
        RobinhoodToken token;
        token.accessToken = *access;
        // A reply may leave out the refresh token; the field then stays unset, and a caller that
        // was refreshing must decide whether to keep its old one.
        if (const auto* refresh = stringMember(*object, "refresh_token"); refresh && !refresh->empty()) {
            token.refreshToken = *refresh;
        }
        // The lifetime is optional and counts from `now`, so 3600 gives an expiry one hour later.
        // If it is missing, not a number or not finite, the token is still accepted, without an
        // expiry.
        if (const auto expires = object->find("expires_in"); expires != object->end() && expires->second.asNumber()) {
            const double seconds = *expires->second.asNumber();
            if (std::isfinite(seconds)) {
                token.expiresAt = now + std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds));
            }
        }
        return token;
    }
    if (status >= 500 || status == 429) {
        return tl::unexpected(RobinhoodAuthError::temporarilyUnavailable(signInServerUnavailable));
    }
    return tl::unexpected(RobinhoodAuthError::tokenExchangeFailed(oauthErrorMessage(body).value_or("Please try again.")));
}

} // namespace RobinhoodKit::RobinhoodOAuth
