// Server URLs: the base of every request path, checked once.
#include "platform/OpenAPIRuntime/RuntimeError.h"
#include "platform/OpenAPIRuntime/ServerURL.h"

#include <gtest/gtest.h>

namespace {

using OpenAPIRuntime::ServerURL;

TEST(ServerURLTests, AValidURLKeepsItsBasePathAndJoinsRenderedPaths) {
    // The trailing slash is dropped from the base path. Since rendered paths begin with a slash,
    // "/marketdata/v1" and "/chains" then join with exactly one between them.
    const auto url = ServerURL::make("https://api.example.com/marketdata/v1/");
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->scheme(), "https");
    EXPECT_EQ(url->authority(), "api.example.com");
    EXPECT_EQ(url->path(), "/marketdata/v1");
    EXPECT_EQ(url->join("/chains?symbol=X"), "https://api.example.com/marketdata/v1/chains?symbol=X");
    EXPECT_EQ(ServerURL::make("http://127.0.0.1:8080")->join("/quotes"), "http://127.0.0.1:8080/quotes");
}

TEST(ServerURLTests, VariablesAreSubstitutedBeforeTheCheck) {
    // With no value for `region` the braces stay in the text, and the check refuses it, as the
    // last expectation shows.
    const auto url = ServerURL::make("https://{region}.example.com/v1", {{"region", "east"}});
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->text(), "https://east.example.com/v1");
    EXPECT_FALSE(ServerURL::make("https://{region}.example.com/v1").has_value());
}

TEST(ServerURLTests, TextThatIsNotAServerURLFailsWithItsText) {
    // Besides text with no scheme, the refused forms are an empty host, a scheme that begins with
    // a digit, a base URL with its own query, and a space in the path.
    for (const char* text : {"", "not a url", "example.com/v1", "https://", "https:///v1", "1http://x",
                             "https://host/v1?x=1", "https://host/v 1"}) {
        SCOPED_TRACE(text);
        const auto url = ServerURL::make(text);
        ASSERT_FALSE(url.has_value());
        EXPECT_EQ(url.error().text(), std::string("Invalid server URL: ") + text);
        EXPECT_NE(url.error().as<OpenAPIRuntime::RuntimeError>(), nullptr);
    }
}

} // namespace
