// The account service on the wire against the fake broker: the typed reads,
// and the windowed backfill with its stop rule, splitting and throttling.
#include "SchwabAccountFixture.h"

namespace {

using namespace SchwabAccountTesting;
TEST_F(SchwabAccountServiceTest, TypedReadsMapTheBrokersAnswers) {
    schwab.accounts = Json::array({Json{{"securitiesAccount", Json{{"type", "CASH"}, {"accountNumber", "123"}}}}});
    const auto accounts = run(service->fetchAccounts(true));
    ASSERT_TRUE(accounts.has_value()) << accounts.error().text();
    EXPECT_EQ(accounts->size(), 1u);
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/trader/v1/accounts")).last().queryValue(QStringLiteral("fields")),
              QStringLiteral("positions"));
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/trader/v1/accounts")).last().header("Authorization"),
              "Bearer broker-token");
    run(service->fetchAccounts(false));
    EXPECT_FALSE(schwab.requestsTo(QStringLiteral("/trader/v1/accounts")).last().query.hasQueryItem(QStringLiteral("fields")));

    struct Case {
        int status;
        QByteArray body;
        QString description;
    };
    const Case cases[] = {
        {503, R"({"message":"busy"})", QStringLiteral("API error 503: Server error")},
        {500, R"({"message":"oops"})", QStringLiteral("API error 500: Server error")},
        {429, "slow down", QStringLiteral("API error 429: Unexpected status code")},
        {401, R"({"message":"no"})", QStringLiteral("Unauthorized - please re-authenticate")},
        {404, R"({"message":"no"})", QStringLiteral("Account not found")},
        {400, R"({"message":"no"})", QStringLiteral("Schwab rejected the accounts request.")},
    };
    for (const auto& c : cases) {
        schwab.failNext(QStringLiteral("/trader/v1/accounts"), c.status, 1, c.body);
        const auto refused = run(service->fetchAccounts(false));
        ASSERT_FALSE(refused.has_value()) << c.status;
        EXPECT_EQ(accountError(refused.error()).description(), c.description);
    }
}

TEST_F(SchwabAccountServiceTest, OrderBackfillStopsAtTheThirdEmptyWindowAfterRows) {
    // Rows in the two newest windows only.
    schwab.orders[hash] = {order(1, "2024-06-10T14:00:00Z"), order(2, "2023-01-05T15:00:00Z"),
                           order(3, "2024-06-12T14:00:00Z"), order(3, "2024-06-12T14:00:00Z"),
                           order(4, "2024-02-01T14:00:00Z")};
    const auto orders = run(service->fetchOrders(QString::fromLatin1(hash)));
    ASSERT_TRUE(orders.has_value()) << orders.error().text();
    const auto requests = schwab.requestsTo(ordersPath);
    ASSERT_EQ(requests.size(), 5);
    EXPECT_EQ(requests[0].queryValue(QStringLiteral("toEnteredTime")), QStringLiteral("2024-06-14T16:00:00.000Z"));
    EXPECT_EQ(requests[0].queryValue(QStringLiteral("fromEnteredTime")), QStringLiteral("2023-06-16T16:00:00.000Z"));
    EXPECT_EQ(requests[1].queryValue(QStringLiteral("toEnteredTime")), QStringLiteral("2023-06-16T15:59:59.000Z"));
    EXPECT_EQ(requests[0].queryValue(QStringLiteral("maxResults")), QStringLiteral("3000"));
    ASSERT_EQ(orders->size(), 4u); // the repeated order once
    EXPECT_EQ((*orders)[0]->orderId, 3);
    EXPECT_EQ((*orders)[1]->orderId, 1);
    EXPECT_EQ((*orders)[2]->orderId, 4);
    EXPECT_EQ((*orders)[3]->orderId, 2);
}

TEST_F(SchwabAccountServiceTest, AFullAnswerIsSplitUntilItFits) {
    schwab.orders[hash] = {order(1, "2024-06-14T15:00:00Z"), order(2, "2024-05-01T15:00:00Z"),
                           order(3, "2024-03-01T15:00:00Z"), order(4, "2024-01-02T15:00:00Z"),
                           order(5, "2023-08-01T15:00:00Z")};
    const auto orders = run(service->fetchOrders(QString::fromLatin1(hash), std::nullopt, std::nullopt, 2));
    ASSERT_TRUE(orders.has_value()) << orders.error().text();
    EXPECT_EQ(orders->size(), 5u);
    const auto requests = schwab.requestsTo(ordersPath);
    EXPECT_GT(requests.size(), 5);
    EXPECT_EQ(requests[0].queryValue(QStringLiteral("maxResults")), QStringLiteral("2"));
    // The later half goes first: from the midpoint to where the split window ended.
    EXPECT_EQ(requests[1].queryValue(QStringLiteral("toEnteredTime")), requests[0].queryValue(QStringLiteral("toEnteredTime")));
    EXPECT_EQ(requests[1].queryValue(QStringLiteral("fromEnteredTime")), QStringLiteral("2023-12-15T16:00:00.000Z"));
}

TEST_F(SchwabAccountServiceTest, AMinuteThatStaysFullFailsWithTheHistoryLimit) {
    schwab.orders[hash] = {order(1, "2024-06-14T15:00:00Z"), order(2, "2024-06-14T15:00:00Z", "CANCELED"),
                           order(3, "2024-06-14T15:00:00Z", "REJECTED")};
    const auto orders = run(service->fetchOrders(QString::fromLatin1(hash), std::nullopt, std::nullopt, 2));
    ASSERT_FALSE(orders.has_value());
    const auto& error = accountError(orders.error());
    EXPECT_EQ(error.kind, SchwabAccountError::Kind::historyLimitReached);
    EXPECT_EQ(error.limit, 2);
    EXPECT_LE(iso("2024-06-14T15:00:00Z") - error.start, std::chrono::seconds(60));
    EXPECT_TRUE(error.description().startsWith(QStringLiteral("Schwab sent its maximum of 2 rows for the minute starting ")));
}

TEST_F(SchwabAccountServiceTest, AThrottledRequestIsRetriedAfterTheNamedWait) {
    schwab.orders[hash] = {order(1, "2024-06-10T14:00:00Z")};
    schwab.failNext(ordersPath, 429, 1, "slow down", 7);
    const auto orders = runMovingClock(service->fetchOrders(QString::fromLatin1(hash)), clock);
    ASSERT_TRUE(orders.has_value()) << orders.error().text();
    EXPECT_EQ(orders->size(), 1u);
    EXPECT_GE(clock.now() - testStart, std::chrono::seconds(7));
    const auto requests = schwab.requestsTo(ordersPath);
    EXPECT_EQ(requests[0].target, requests[1].target);
}

TEST_F(SchwabAccountServiceTest, AWindowThatStaysThrottledKeepsTheWindowsAlreadyRead) {
    schwab.orders[hash] = {order(1, "2024-06-10T14:00:00Z"), order(2, "2022-06-10T14:00:00Z")};
    // Every try of the second window answers 503.
    schwab.failNext(ordersPath, 503, 3, R"({"message":"busy"})", std::nullopt, [](const Testing::RecordedRequest& request) {
        return request.queryValue(QStringLiteral("toEnteredTime")).startsWith(QStringLiteral("2023-06-16"));
    });
    const auto history = runMovingClock(service->fetchOrderHistory(QString::fromLatin1(hash)), clock);
    ASSERT_TRUE(history.has_value()) << history.error().text();
    ASSERT_TRUE(history->incompleteBecause.has_value());
    EXPECT_EQ(accountError(*history->incompleteBecause).description(), QStringLiteral("API error 503: Server error"));
    ASSERT_EQ(history->orders.size(), 1u);
    EXPECT_EQ(history->orders[0]->orderId, 1);
    EXPECT_EQ(schwab.requestsTo(ordersPath).size(), 4); // one window, then three tries of the next

    // Other failures still end the whole call.
    schwab.failNext(ordersPath, 400, 1, R"({"message":"bad"})");
    const auto refused = run(service->fetchOrders(QString::fromLatin1(hash)));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(accountError(refused.error()).description(),
              QStringLiteral("Schwab rejected the orders request. Orders can only be fetched in windows up to one year."));
}

} // namespace
