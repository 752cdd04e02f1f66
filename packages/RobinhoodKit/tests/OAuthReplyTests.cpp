/*
 * Checks how replies from the sign-in server become tokens, client ids or typed errors, and how
 * the requests to it are encoded. Decoding works on a status, a body and a given time, with no
 * network involved, and a failure comes back as a RobinhoodAuthError whose kind and message are
 * compared. Registration yields the client id that the refresh grant then sends along with the
 * refresh token.
 */
#include "RobinhoodKit/RobinhoodOAuth.h"
#include "RobinhoodKit/RobinhoodValue.h"

#include <gtest/gtest.h>

namespace RobinhoodKit {
namespace {

using namespace RobinhoodOAuth;
using ErrorKind = RobinhoodAuthError::Kind;

// A fixed time, so an expiry can be compared exactly.
const auto now = Clock::fromEpochMilliseconds(1'700'000'000'000);

TEST(RobinhoodOAuth, ErrorTextsCarryTheirPrefixAndCompareByMessage) {
    // A failed exchange puts its detail after a fixed opening, while a temporary failure shows its
    // message unchanged. Two errors of one kind with different messages are not equal.
    EXPECT_EQ(RobinhoodAuthError::tokenExchangeFailed("x").errorDescription(),
              "Corvak couldn't finish connecting to Robinhood: x");
    EXPECT_EQ(RobinhoodAuthError::temporarilyUnavailable("as is").errorDescription(), "as is");
    EXPECT_NE(RobinhoodAuthError::reauthenticationRequired("a"), RobinhoodAuthError::reauthenticationRequired("b"));
}

TEST(RobinhoodOAuth, DecodesTokenReplies) {
    // An empty refresh token counts as none, and a lifetime given as text is ignored, not
    // converted. The reply is still accepted, with no known expiry.
    const auto token = decodeTokenResponse(200, R"({"access_token":"at","refresh_token":"","expires_in":"3600"})", now);
    ASSERT_TRUE(token);
    EXPECT_FALSE(token->refreshToken);
    EXPECT_FALSE(token->expiresAt);
    // The lifetime is in seconds and may have a fraction: 1.5 becomes 1500 ms after the given
    // time.
    const auto full = decodeTokenResponse(200, R"({"access_token":"at","refresh_token":"rt","expires_in":1.5})", now);
    EXPECT_EQ(full->expiresAt, now + std::chrono::milliseconds(1500));

    struct Case {
        int status;
        std::string body;
        RobinhoodAuthError error;
    };
    // The error code is weighed before the status: invalid_grant asks for a new sign-in even on a
    // 503, where server_error is temporary. A description is preferred to the code as the message,
    // and a body that isn't JSON gets a general text. A 200 without an access token, or with a
    // list in place of an object, is an invalid response.
    const std::vector<Case> cases{
        {400, R"({"error":"invalid_grant"})", RobinhoodAuthError::reauthenticationRequired("invalid_grant")},
        {400, R"({"error":"invalid_grant","error_description":"Expired"})", RobinhoodAuthError::reauthenticationRequired("Expired")},
        {401, "", RobinhoodAuthError::reauthenticationRequired("Robinhood ended this connection. Sign in again.")},
        {503, R"({"error":"invalid_grant"})", RobinhoodAuthError::reauthenticationRequired("invalid_grant")},
        {503, R"({"error":"server_error"})", RobinhoodAuthError::temporarilyUnavailable("Robinhood's sign-in server is unavailable right now.")},
        {400, R"({"error":"invalid_client"})", RobinhoodAuthError::clientRejected("Robinhood no longer recognizes this Corvak install. Sign in again.")},
        {400, R"({"error":"invalid_request"})", RobinhoodAuthError::tokenExchangeFailed("invalid_request")},
        {403, "nope", RobinhoodAuthError::tokenExchangeFailed("Please try again.")},
        {200, R"({"token":"x"})", RobinhoodAuthError::invalidResponse()},
        {200, "[]", RobinhoodAuthError::invalidResponse()},
    };
    for (const auto& c : cases) {
        const auto result = decodeTokenResponse(c.status, c.body, now);
        ASSERT_FALSE(result) << c.status << c.body;
        EXPECT_EQ(result.error(), c.error) << c.status << c.body;
    }
}

TEST(RobinhoodOAuth, ChecksRegistrations) {
    const std::string redirect = "http://127.0.0.1:5000/callback";
    // The reply may leave out the callbacks, but if it lists them the one in use must be there.
    EXPECT_EQ(checkRegistration(201, R"({"client_id":"c1"})", redirect), "c1");
    EXPECT_EQ(checkRegistration(200, R"({"client_id":"c1","redirect_uris":["http://127.0.0.1:5000/callback"]})", redirect), "c1");
    EXPECT_EQ(checkRegistration(200, R"({"client_id":"c1","redirect_uris":["corvak://robinhood/callback"]})", redirect).error().message,
              "Robinhood registered a different callback than Corvak uses.");
    // An empty client id is as useless as a missing one and makes the reply invalid.
    EXPECT_EQ(checkRegistration(200, R"({"client_id":""})", redirect).error().kind, ErrorKind::invalidResponse);
    EXPECT_EQ(checkRegistration(429, "", redirect).error().kind, ErrorKind::temporarilyUnavailable);
    EXPECT_EQ(checkRegistration(400, "", redirect).error().errorDescription(),
              "Corvak couldn't finish connecting to Robinhood: Robinhood didn't register Corvak (400).");
    // Both sides are parsed so that spacing in the body doesn't matter.
    EXPECT_EQ(*RobinhoodValue::parse(registrationBody(redirect)),
              *RobinhoodValue::parse(R"({"client_name":"Corvak","redirect_uris":["http://127.0.0.1:5000/callback"],
                 "grant_types":["authorization_code","refresh_token"],"response_types":["code"],
                 "token_endpoint_auth_method":"none","application_type":"native","scope":"internal"})"));
}

TEST(RobinhoodOAuth, FormEncodesEachPartApart) {
    // Names and values are encoded before they are joined, so the = and & between them stay plain.
    // A space becomes %20, not a plus, and ~ . _ - pass unchanged.
    EXPECT_EQ(formEncode({{"redirect_uri", "http://127.0.0.1:5000/callback"}, {"a b", "x~y.z_-"}}),
              "redirect_uri=http%3A%2F%2F127.0.0.1%3A5000%2Fcallback&a%20b=x~y.z_-");
    // The plus in the token has to become %2B, because form decoding reads a bare plus as a space
    // and the token would no longer match.
    EXPECT_EQ(formEncode(refreshGrant("r+t", "c", "https://agent/mcp/trading")),
              "grant_type=refresh_token&refresh_token=r%2Bt&client_id=c&resource=https%3A%2F%2Fagent%2Fmcp%2Ftrading");
}

} // namespace
} // namespace RobinhoodKit
