// The factory builds both broker clients on the API origin setting with the
// bearer token, and fails on an origin that is not a URL.
#include "ClientFactoryFixture.h"

#include "market-data-api/Client.h"
#include "trader-api/ReadOnlyClient.h"

namespace {

using ClientFactoryTesting::ClientFactoryTests;
using Testing::HttpResponse;
using namespace SharedTestSupport;

// The fixture adds a slash to the origin, yet both expected targets begin with a single slash, so
// joining origin and path must not double it.
TEST_F(ClientFactoryTests, BothClientsUseTheOriginSettingAndTheBearerToken) {
    auto marketData = factory.makeMarketDataClient(tokenProvider("md-token"));
    ASSERT_TRUE(marketData.has_value());
    // This narrower route has to win over the catch-all route that the fixture registered earlier,
    // whose account-number array is no chain reply. The trader call below still gets the catch-all
    // answer.
    server.routePrefix("GET", "/marketdata/v1/")
        .respond(HttpResponse::json(R"({"symbol":"SPY"})").withHeader("Schwab-Client-CorrelId", "c"));
    const auto chain = wait(marketData->getChain({.symbol = "SPY"}));
    ASSERT_TRUE(chain.has_value()) << chain.error().text();
    EXPECT_EQ(server.requests().last().target, "/marketdata/v1/chains?symbol=SPY");
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer md-token");

    auto trader = factory.makeTraderClient(tokenProvider("trader-token"));
    ASSERT_TRUE(trader.has_value());
    const auto numbers = wait(trader->getAccountNumbers());
    ASSERT_TRUE(numbers.has_value()) << numbers.error().text();
    EXPECT_EQ(server.requests().last().target, "/trader/v1/accounts/accountNumbers");
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer trader-token");
    EXPECT_EQ(numbers->ok()->body.json.at(0).hashValue, "H1");
}

TEST_F(ClientFactoryTests, AnOriginThatIsNotAURLFails) {
    // The constructor accepts the bad origin; the error appears only when a client is made. Its
    // text shows the joined value, "not a url" followed by "/marketdata/v1", so the setting at
    // fault can be recognised.
    const SchwabAPIShared::SchwabAPIClientFactory broken({.apiOrigin = "not a url"});
    const auto marketData = broken.makeMarketDataClient(tokenProvider("t"));
    ASSERT_FALSE(marketData.has_value());
    EXPECT_EQ(marketData.error().text(), "Invalid server URL: not a url/marketdata/v1");
    EXPECT_FALSE(broken.makeTraderClient(tokenProvider("t")).has_value());
}

} // namespace
