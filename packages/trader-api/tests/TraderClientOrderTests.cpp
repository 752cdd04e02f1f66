// The trader client's order reads on the wire: the window each query sends,
// the orders it reads, and the eight output cases.
#include "TraderClientFixture.h"

namespace {

using namespace TraderClientTesting;

TEST_F(TraderClientTests, OrderQueriesSendTheirWindowAndReadOrders) {
    answer(fixture("orders.json"));
    const auto window = wait(client.getOrdersByPathParam(
        {.accountNumber = "H"},
        {.maxResults = 3000, .fromEnteredTime = "2024-01-01T00:00:00.000Z", .toEnteredTime = "2024-12-30T00:00:00.000Z"}));
    ASSERT_TRUE(window.has_value()) << window.error().text();
    // Colons in the times are percent-encoded, while dots and hyphens go as they are. The unset
    // status leaves no trace in the query.
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/orders?maxResults=3000&fromEnteredTime=2024-01-01T00%3A00%3A00.000Z"
                             "&toEnteredTime=2024-12-30T00%3A00%3A00.000Z");
    EXPECT_EQ(window->ok()->body.json.size(), 2u);
    // The times travel as plain text: a and b are sent unchecked. The answer set above still
    // serves, and status comes after the window even when maxResults is left out.
    wait(client.getOrdersByPathParam({.accountNumber = "H"},
                                     {.fromEnteredTime = "a", .toEnteredTime = "b", .status = Schemas::apiOrderStatus::FILLED}));
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/orders?fromEnteredTime=a&toEnteredTime=b&status=FILLED");
    expectErrorCases<Operations::getOrdersByPathParam::Output>(
        [&] { return client.getOrdersByPathParam({.accountNumber = "H"}, {.fromEnteredTime = "a", .toEnteredTime = "b"}); });

    answer(fixture("order.json"));
    const auto order = wait(client.getOrder({.accountNumber = "H", .orderId = -5}));
    ASSERT_TRUE(order.has_value()) << order.error().text();
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/orders/-5");
    // The fixture holds another id than the -5 asked for; the client passes on what it reads
    // without comparing the two.
    EXPECT_EQ(order->ok()->body.json->orderId, 1000004);
    expectErrorCases<Operations::getOrder::Output>([&] { return client.getOrder({.accountNumber = "H", .orderId = 0}); });

    answer(fixture("orders.json"));
    const auto all = wait(client.getOrdersByQueryParam({.fromEnteredTime = "a", .toEnteredTime = "b"}));
    ASSERT_TRUE(all.has_value()) << all.error().text();
    // This query names no account, so the path has no account segment.
    EXPECT_EQ(last().target, "/trader/v1/orders?fromEnteredTime=a&toEnteredTime=b");
    // An empty array is a success with no orders, and an answer without the correlation header
    // still reads.
    answer(HttpResponse::json("[]"));
    const auto none = wait(client.getOrdersByQueryParam({.fromEnteredTime = "a", .toEnteredTime = "b"}));
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->ok()->body.json.empty());
    EXPECT_FALSE(none->ok()->headers.Schwab_hyphen_Client_hyphen_CorrelId.has_value());
    expectErrorCases<Operations::getOrdersByQueryParam::Output>(
        [&] { return client.getOrdersByQueryParam({.fromEnteredTime = "a", .toEnteredTime = "b"}); });
}

} // namespace
