// The factory hands out the trader client read-only, reading the broker's
// date forms, and it logs nothing unless asked.
#include "ClientFactoryFixture.h"

#include "SchwabAPIShared/ResponseLoggingMiddleware.h"
#include "platform/Clock/Instant.h"
#include "trader-api/ReadOnlyClient.h"

namespace {

using ClientFactoryTesting::ClientFactoryTests;
using Testing::HttpResponse;
using namespace SharedTestSupport;

// The reply mixes two forms: an offset without a colon and no fraction ("+0000"), and milliseconds
// with a colon in the offset ("+00:00").
TEST_F(ClientFactoryTests, TheTraderClientReadsTheDateFormsTheBrokerSends) {
    server.routePrefix("GET", "/trader/v1/accounts/H/orders")
        .respond(HttpResponse::json(
            R"([{"orderId":1,"enteredTime":"2024-03-05T14:30:00+0000","closeTime":"2024-03-05T14:31:02.123+00:00"}])"));
    auto trader = factory.makeTraderClient(tokenProvider("t"));
    // The time arguments are plain text here, and the route matches on the path prefix, so "a" and
    // "b" do for the query.
    const auto orders = wait(trader->getOrdersByPathParam({.accountNumber = "H"}, {.fromEnteredTime = "a", .toEnteredTime = "b"}));
    ASSERT_TRUE(orders.has_value()) << orders.error().text();
    const auto success = orders->ok();
    ASSERT_EQ(success->body.json.size(), 1u);
    // 14:31:02 is 52,262 seconds into the UTC day, and the fraction .123 supplies the last three
    // digits, so milliseconds must survive decoding.
    EXPECT_EQ(Clock::toEpochMilliseconds(*success->body.json[0]->closeTime), 1'709'649'062'123);
}

TEST_F(ClientFactoryTests, NothingIsLoggedUnlessTheTraderClientIsAskedTo) {
    int observed = 0;
    // The observer belongs to the class, not to one client, so the same counter watches both the
    // quiet and the logging client.
    SchwabAPIShared::ResponseLoggingMiddleware::setResponseObserver(
        [&observed](std::string_view, int, std::string_view) { ++observed; });
    auto quiet = factory.makeTraderClient(tokenProvider("t"));
    ASSERT_TRUE(wait(quiet->getAccountNumbers()).has_value());
    EXPECT_EQ(observed, 0);
    auto logging = factory.makeTraderClient(tokenProvider("t"), true);
    ASSERT_TRUE(wait(logging->getAccountNumbers()).has_value());
    EXPECT_EQ(observed, 1);
    // The lambda refers to a local counter, so it is removed before that counter goes out of
    // scope.
    SchwabAPIShared::ResponseLoggingMiddleware::setResponseObserver({});
}

} // namespace
