/*
 * Checks how JSON from the server becomes typed values and how the connection state compares.
 * Payloads go through a static decode that yields either a value or an error, so each test first
 * checks has_value and then reads fields. The request type goes the other way, from fields to JSON
 * text. The state tests need no JSON: they build states through named factories and compare them
 * both by case and by what the case carries.
 */
#include "SchwabKit/SchwabConnectionState.h"
#include "SchwabKit/SchwabServerPayloads.h"

#include "platform/Coding/Iso8601.h"

#include <gtest/gtest.h>

namespace {

using namespace SchwabKit;

Clock::Instant iso(const char* text) {
    // The parse result is dereferenced unchecked, so pass only literals that are valid ISO 8601.
    // Fractions are allowed, not required: both 14:05:09Z and 14:05:09.123Z are read.
    return *Coding::parseIso8601(text, Coding::FractionalSeconds::allowed);
}

TEST(SchwabServerSession, DecodesBothDateFormsAndAnAbsentRefreshExpiry) {
    // The unknown key "extra" must not make decoding fail, so the server can add keys without
    // breaking this client.
    const auto session = SchwabServerSession::decode(
        R"({"connected":false,"accessToken":"tok","expiresAt":"2025-01-31T14:05:09.123Z","refreshExpiresAt":"2025-02-07T14:05:09Z","extra":1})");
    ASSERT_TRUE(session.has_value()) << session.error();
    EXPECT_FALSE(session->connected);
    EXPECT_EQ(session->accessToken, "tok");
    EXPECT_EQ(session->expiresAt, iso("2025-01-31T14:05:09.123Z"));
    EXPECT_EQ(session->refreshExpiresAt, iso("2025-02-07T14:05:09Z"));

    // An explicit null for the refresh expiry counts as no date, not as an unreadable one.
    const auto withoutRefresh =
        SchwabServerSession::decode(R"({"connected":true,"accessToken":"t","expiresAt":"2025-01-31T14:05:09Z","refreshExpiresAt":null})");
    ASSERT_TRUE(withoutRefresh.has_value());
    EXPECT_FALSE(withoutRefresh->refreshExpiresAt.has_value());
}

TEST(SchwabServerSession, RefusesMissingKeysAndUnreadableDates) {
    // Each row pairs a body with text the error must contain. A missing key and a key of the wrong
    // kind both name the key; a date with a space instead of T is quoted back whole.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"accessToken":"t","expiresAt":"2025-01-31T14:05:09Z"})", "connected"},
        {R"({"connected":true,"expiresAt":"2025-01-31T14:05:09Z"})", "accessToken"},
        {R"({"connected":"yes","accessToken":"t","expiresAt":"2025-01-31T14:05:09Z"})", "connected"},
        {R"({"connected":true,"accessToken":"t","expiresAt":"2025-01-31 14:05:09"})",
         "Unreadable date 2025-01-31 14:05:09"},
        {"not json", "JSON"},
    };
    for (const auto& [body, fragment] : cases) {
        const auto session = SchwabServerSession::decode(body);
        ASSERT_FALSE(session.has_value()) << body;
        EXPECT_NE(session.error().find(fragment), std::string::npos) << session.error();
        // The error must not echo the access token, which is "t" in these bodies.
        EXPECT_EQ(session.error().find("\"t\""), std::string::npos);
    }
}

TEST(SchwabEdgeErrorPayload, ReadsOptionalKeysAndRefusesWrongKinds) {
    const auto empty = SchwabEdgeErrorPayload::decode("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->message.has_value());

    const auto full = SchwabEdgeErrorPayload::decode(
        R"({"error":"reauth","message":"Sign in again.","reauthenticationRequired":true,"retryable":false})");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->message, "Sign in again.");
    EXPECT_EQ(full->reauthenticationRequired, true);

    // The text "true" is not taken as a boolean: an optional key may be absent, but a present one
    // must have the right kind.
    EXPECT_FALSE(SchwabEdgeErrorPayload::decode(R"({"reauthenticationRequired":"true"})").has_value());
    EXPECT_FALSE(SchwabEdgeErrorPayload::decode("<html>").has_value());
    EXPECT_FALSE(SchwabEdgeErrorPayload::decode("[]").has_value());
}

TEST(SchwabExchangeRequest, WritesBothKeys) {
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. The expected text also fixes the key order and leaves slashes unescaped.
    EXPECT_EQ((SchwabExchangeRequest{"c/1", "corvak://schwab/callback"}).toJson(),
              R"({"code":"c/1","redirectURI":"corvak://schwab/callback"})");
}

TEST(SchwabConnectionState, ComparesCaseAndPayload) {
    const auto at = iso("2025-02-07T14:05:09Z");
    EXPECT_EQ(SchwabConnectionState::connected(at), SchwabConnectionState::connected(at));
    EXPECT_NE(SchwabConnectionState::connected(at), SchwabConnectionState::connected(std::nullopt));
    EXPECT_EQ(SchwabConnectionState::connected(std::nullopt), SchwabConnectionState::connected(std::nullopt));
    EXPECT_NE(SchwabConnectionState::unavailable("a"), SchwabConnectionState::unavailable("b"));
    // Equal text is not enough: the same "a" under two different cases compares unequal.
    EXPECT_NE(SchwabConnectionState::unavailable("a"), SchwabConnectionState::reconnectRequired("a"));
    EXPECT_EQ(SchwabConnectionState(), SchwabConnectionState::checking());
    EXPECT_TRUE(SchwabConnectionState::notConnected().needsSignIn());
    EXPECT_TRUE(SchwabConnectionState::reconnectRequired("x").needsSignIn());
    EXPECT_FALSE(SchwabConnectionState::unavailable("x").needsSignIn());
    EXPECT_EQ(SchwabConnectionState::connected(at).reconnectByDate(), at);
    EXPECT_FALSE(SchwabConnectionState::checking().reconnectByDate().has_value());
}

} // namespace
