#include "SchwabKit/SchwabCallback.h"

#include <gtest/gtest.h>

namespace {

using SchwabKit::parseCallback;
using SchwabKit::SchwabAuthError;

constexpr const char* state = "3f2a1c9e-0b7d-4a56-8e21-5c9f0d7b6a43";

TEST(SchwabCallback, ChecksEveryStepInOrder) {
    struct Case {
        std::string url;
        std::optional<std::string> code;   // the code returned, or
        std::string reason;                // the authorizationFailed reason
    };
    const std::string good = std::string("corvak://schwab/callback?state=") + state;
    const Case cases[] = {
        {good + "&code=C0.abc%40def", "C0.abc@def", ""},
        {good + "&code=first&code=second", "first", ""},
        {"corvak://schwab/callback/?state=" + std::string(state) + "&code=x", std::nullopt,
         "Unexpected callback address."},
        {"https://schwab/callback?state=" + std::string(state) + "&code=x", std::nullopt,
         "Unexpected callback address."},
        {"corvak://robinhood/callback?state=" + std::string(state) + "&code=x", std::nullopt,
         "Unexpected callback address."},
        {"corvak://schwab/callback?state=%zz&code=x", std::nullopt, "Unexpected callback address."},
        {"not a url", std::nullopt, "Unexpected callback address."},
        // The state test comes before the broker's error.
        {"corvak://schwab/callback?error=access_denied", std::nullopt,
         "The sign-in response didn't match this request. Please try again."},
        {"corvak://schwab/callback?state&code=x", std::nullopt,
         "The sign-in response didn't match this request. Please try again."},
        {"corvak://schwab/callback?state=other&code=x", std::nullopt,
         "The sign-in response didn't match this request. Please try again."},
        {good + "&error=access_denied&error_description=User%20said%20no", std::nullopt, "User said no"},
        {good + "&error=access_denied&error_description=", std::nullopt, ""},
        {good + "&error=access_denied", std::nullopt, "access_denied"},
        {good + "&code=", std::nullopt, "Schwab didn't return an authorization code."},
        {good, std::nullopt, "Schwab didn't return an authorization code."},
    };
    for (const auto& c : cases) {
        const auto result = parseCallback(c.url, state);
        if (c.code) {
            ASSERT_TRUE(result.has_value()) << c.url;
            EXPECT_EQ(*result, *c.code) << c.url;
        } else {
            ASSERT_FALSE(result.has_value()) << c.url;
            EXPECT_EQ(result.error(), SchwabAuthError::authorizationFailed(c.reason)) << c.url;
        }
    }
}

TEST(SchwabCallback, DescribesFailuresWithThePrefix) {
    const auto result = parseCallback("corvak://schwab/callback?state=x&error=e&error_description=", "x");
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().description(), "Schwab sign-in didn't finish: ");
}

TEST(SchwabAuthError, OnlyTwoCasesRequireAReconnect) {
    EXPECT_TRUE(SchwabAuthError::reauthenticationRequired("x").requiresReconnect());
    EXPECT_TRUE(SchwabAuthError::notConnected().isAuthInvalid());
    EXPECT_FALSE(SchwabAuthError::temporarilyUnavailable("x").requiresReconnect());
    EXPECT_FALSE(SchwabAuthError::corvakSessionUnavailable().requiresReconnect());
    EXPECT_EQ(SchwabAuthError::tokenExchangeFailed("Please try again.").description(),
              "Corvak couldn't finish connecting to Schwab: Please try again.");
    EXPECT_EQ(SchwabAuthError::notConnected().description(), "No Schwab account is connected.");
}

} // namespace
