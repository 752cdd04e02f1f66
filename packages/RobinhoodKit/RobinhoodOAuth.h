// The pure side of Robinhood's OAuth 2.0: dynamic client registration for a
// native public client (RFC 7591), the form encoding of token requests, and
// the reading of registration and token replies into a client id, a token or
// a RobinhoodAuthError (error codes of RFC 6749). The redirect check and the
// requests themselves live in the connection service.
#pragma once

#include "RobinhoodKit/RobinhoodAuthError.h"

#include "platform/Clock/Instant.h"

#include <tl/expected.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace RobinhoodKit::RobinhoodOAuth {

struct RobinhoodToken {
    std::string accessToken;
    std::optional<std::string> refreshToken;
    std::optional<Clock::Instant> expiresAt;

    bool operator==(const RobinhoodToken&) const = default;
};

using FormPairs = std::vector<std::pair<std::string, std::string>>;

std::string registrationBody(std::string_view redirectURI);
tl::expected<std::string, RobinhoodAuthError> checkRegistration(int status, std::string_view body,
                                                                 std::string_view redirectURI);

// Each name and value percent-encoded apart; only letters, digits and "-._~" stay.
std::string formEncode(const FormPairs& pairs);

FormPairs authorizationCodeGrant(std::string code, std::string redirectURI, std::string clientID, std::string verifier,
                                 std::string resource);
FormPairs refreshGrant(std::string refreshToken, std::string clientID, std::string resource);

tl::expected<RobinhoodToken, RobinhoodAuthError> decodeTokenResponse(int status, std::string_view body, Clock::Instant now);

std::optional<std::string> oauthErrorCode(std::string_view body);
std::optional<std::string> oauthErrorMessage(std::string_view body);

} // namespace RobinhoodKit::RobinhoodOAuth
