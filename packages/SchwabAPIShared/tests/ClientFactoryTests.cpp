// The factory builds both broker clients on the API origin setting with the
// bearer token, hands out the trader client read-only, and logs nothing
// unless asked.
#include "SharedTestSupport.h"

#include "SchwabAPIShared/ResponseLoggingMiddleware.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "testing/LoopbackHttpServer.h"

namespace {

using Testing::HttpResponse;
using namespace SharedTestSupport;

class ClientFactoryTests : public ::testing::Test {
protected:
    ClientFactoryTests() : factory({.apiOrigin = server.baseUrl().toString().toStdString() + "/"}) {
        server.routeWhere([](const auto&) { return true; })
            .respond(HttpResponse::json(R"([{"accountNumber":"12345678","hashValue":"H1"}])")
                         .withHeader("Schwab-Client-CorrelId", "c"));
    }

    Testing::LoopbackHttpServer server;
    SchwabAPIShared::SchwabAPIClientFactory factory;
};

TEST_F(ClientFactoryTests, BothClientsUseTheOriginSettingAndTheBearerToken) {
    auto marketData = factory.makeMarketDataClient(tokenProvider("md-token"));
    ASSERT_TRUE(marketData.has_value());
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

TEST_F(ClientFactoryTests, TheTraderClientReadsTheDateFormsTheBrokerSends) {
    server.routePrefix("GET", "/trader/v1/accounts/H/orders")
        .respond(HttpResponse::json(
            R"([{"orderId":1,"enteredTime":"2024-03-05T14:30:00+0000","closeTime":"2024-03-05T14:31:02.123+00:00"}])"));
    auto trader = factory.makeTraderClient(tokenProvider("t"));
    const auto orders = wait(trader->getOrdersByPathParam({.accountNumber = "H"}, {.fromEnteredTime = "a", .toEnteredTime = "b"}));
    ASSERT_TRUE(orders.has_value()) << orders.error().text();
    const auto success = orders->ok();
    ASSERT_EQ(success->body.json.size(), 1u);
    EXPECT_EQ(Clock::toEpochMilliseconds(*success->body.json[0]->closeTime), 1'709'649'062'123);
}

TEST_F(ClientFactoryTests, NothingIsLoggedUnlessTheTraderClientIsAskedTo) {
    int observed = 0;
    SchwabAPIShared::ResponseLoggingMiddleware::setResponseObserver(
        [&observed](std::string_view, int, std::string_view) { ++observed; });
    auto quiet = factory.makeTraderClient(tokenProvider("t"));
    ASSERT_TRUE(wait(quiet->getAccountNumbers()).has_value());
    EXPECT_EQ(observed, 0);
    auto logging = factory.makeTraderClient(tokenProvider("t"), true);
    ASSERT_TRUE(wait(logging->getAccountNumbers()).has_value());
    EXPECT_EQ(observed, 1);
    SchwabAPIShared::ResponseLoggingMiddleware::setResponseObserver({});
}

TEST_F(ClientFactoryTests, AnOriginThatIsNotAURLFails) {
    const SchwabAPIShared::SchwabAPIClientFactory broken({.apiOrigin = "not a url"});
    const auto marketData = broken.makeMarketDataClient(tokenProvider("t"));
    ASSERT_FALSE(marketData.has_value());
    EXPECT_EQ(marketData.error().text(), "Invalid server URL: not a url/marketdata/v1");
    EXPECT_FALSE(broken.makeTraderClient(tokenProvider("t")).has_value());
}

} // namespace
