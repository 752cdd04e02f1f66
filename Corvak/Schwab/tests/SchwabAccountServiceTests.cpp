// The account service on the wire against the fake broker: the typed reads,
// the windowed backfill with its stop rule, splitting, throttling and
// de-duplication, and the service's own transaction requests.
#include "SchwabTestSupport.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Schwab/SchwabAccountService.h"

namespace {

using namespace SchwabTesting;
using Corvak::SchwabAccountError;
using Corvak::SchwabAccountService;
using Json = Coding::Json;
namespace Schemas = SchwabTraderAPI::Components::Schemas;

constexpr const char* hash = "HASH1";
const QString ordersPath = QStringLiteral("/trader/v1/accounts/HASH1/orders");
const QString transactionsPath = QStringLiteral("/trader/v1/accounts/HASH1/transactions");

Json order(std::int64_t id, const char* enteredTime, const char* status = "FILLED") {
    return Json{{"orderId", id}, {"enteredTime", enteredTime}, {"status", status}};
}

Json transaction(std::int64_t id, const char* type, const char* time, Json extra = Json::object()) {
    Json row{{"activityId", id}, {"type", type}, {"time", time}};
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        row[it.key()] = it.value();
    }
    return row;
}

const SchwabAccountError& accountError(const OpenAPIRuntime::Error& error) {
    const auto* typed = error.as<SchwabAccountError>();
    EXPECT_NE(typed, nullptr) << error.text();
    static const SchwabAccountError none;
    return typed ? *typed : none;
}

class SchwabAccountServiceTest : public SchwabTest {
protected:
    void SetUp() override {
        SchwabTest::SetUp();
        auth = connectedAuthService();
        service = makeService(Corvak::tokenFunction(auth.get()));
    }

    std::unique_ptr<SchwabAccountService> makeService(SchwabAPIShared::TokenProvider provider) {
        auto client = factory().makeTraderClient(Corvak::tokenFunction(auth.get()));
        EXPECT_TRUE(client.has_value());
        SchwabAccountService::Options options;
        options.client = std::move(*client);
        options.tokenProvider = std::move(provider);
        options.transport = transport;
        options.apiOrigin = schwab.apiOrigin().toStdString();
        options.clock = &clock;
        options.zone = *SignalKit::MarketTimeZone::named("America/New_York");
        return std::make_unique<SchwabAccountService>(options);
    }

    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<SchwabAccountService> service;
};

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

TEST_F(SchwabAccountServiceTest, TransactionHistoryKeepsTheBrokersObjectsWhole) {
    schwab.transactions[hash] = {
        transaction(1, "TRADE", "2024-06-10T14:00:00Z", Json{{"unlisted", Json{{"kept", true}}}}),
        transaction(1, "TRADE", "2024-06-10T14:00:00Z", Json{{"unlisted", "repeat"}}),
        transaction(2, "JOURNAL", "2024-06-11T14:00:00Z"),
        transaction(3, "TRADE", "2023-01-10T14:00:00Z"),
        transaction(4, "WIRE_IN", "2024-06-12T14:00:00Z"),
    };
    std::vector<Schemas::TransactionType> types;
    types.push_back(Schemas::TransactionType::TRADE);
    types.push_back(Schemas::TransactionType::JOURNAL);
    const auto history = run(service->fetchTransactionHistory(QString::fromLatin1(hash), std::nullopt, std::nullopt, types));
    ASSERT_TRUE(history.has_value()) << history.error().text();
    ASSERT_EQ(history->transactions.size(), 3u);
    EXPECT_EQ(history->transactions[0].activityId, 2);
    EXPECT_EQ(history->transactions[1].activityId, 1);
    EXPECT_EQ(history->transactions[2].activityId, 3);
    const auto raw = Json::parse(history->rawData.toStdString());
    ASSERT_EQ(raw.size(), 3u);
    EXPECT_EQ(raw[0]["unlisted"]["kept"], true); // the first occurrence's object
    const auto requests = schwab.requestsTo(transactionsPath);
    ASSERT_EQ(requests.size(), 2 * 5); // five windows, two types each
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer broker-token");
    EXPECT_EQ(requests[0].header("Accept"), "application/json");
    QStringList firstWindowTypes{requests[0].queryValue(QStringLiteral("types")), requests[1].queryValue(QStringLiteral("types"))};
    firstWindowTypes.sort();
    EXPECT_EQ(firstWindowTypes, (QStringList{QStringLiteral("JOURNAL"), QStringLiteral("TRADE")}));
}

TEST_F(SchwabAccountServiceTest, ExplicitRangeMapsTheRawStatuses) {
    struct Case {
        int status;
        QByteArray body;
        QString description;
    };
    const Case cases[] = {
        {409, "", QStringLiteral("API error 409: ")},
        {418, "short and stout", QStringLiteral("API error 418: short and stout")},
        {404, "{}", QStringLiteral("Account not found")},
        {400, "{}", QStringLiteral("Schwab rejected the transactions request. Transactions can only be fetched in windows up "
                                   "to one year.")},
    };
    std::vector<Schemas::TransactionType> trade;
    trade.push_back(Schemas::TransactionType::TRADE);
    for (const auto& c : cases) {
        schwab.failNext(transactionsPath, c.status, 1, c.body);
        const auto refused = run(service->fetchTransactionHistory(QString::fromLatin1(hash),
                                                                  QStringLiteral("2024-06-01T00:00:00.000Z"),
                                                                  QStringLiteral("2024-06-14T00:00:00.000Z"), trade));
        ASSERT_FALSE(refused.has_value()) << c.status;
        EXPECT_EQ(accountError(refused.error()).description(), c.description);
    }
    // A 503 keeps its code once the tries run out.
    schwab.failNext(transactionsPath, 503, 3, "busy");
    const auto busy = runMovingClock(service->fetchTransactionHistory(QString::fromLatin1(hash),
                                                                     QStringLiteral("2024-06-01T00:00:00.000Z"),
                                                                     QStringLiteral("2024-06-14T00:00:00.000Z"), trade),
                                     clock);
    ASSERT_FALSE(busy.has_value());
    EXPECT_EQ(accountError(busy.error()).description(), QStringLiteral("API error 503: Server error"));
}

TEST_F(SchwabAccountServiceTest, AnUndecodableReplyIsDiagnosedAndFails) {
    auto& log = Corvak::DebugLogManager::shared();
    log.clearLogs();
    schwab.http().route("GET", transactionsPath).respond(Testing::HttpResponse::json(R"({"not":"a list"})"));
    std::vector<Schemas::TransactionType> trade;
    trade.push_back(Schemas::TransactionType::TRADE);
    const auto refused = run(service->fetchTransactionsWindowRaw(
        QString::fromLatin1(hash), QStringLiteral("2024-06-01T00:00:00.000Z"), QStringLiteral("2024-06-14T00:00:00.000Z"), trade));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(accountError(refused.error()).kind, SchwabAccountError::Kind::networkError);
    ASSERT_TRUE(Testing::waitUntil([&] { return log.logs().size() >= 3; }));
    const auto& entries = log.logs();
    EXPECT_TRUE(entries[0].message.startsWith(QStringLiteral("[getTransactions raw decode] Error type: ")));
    EXPECT_TRUE(entries[1].message.startsWith(QStringLiteral("[getTransactions raw decode] Description: ")));
    EXPECT_TRUE(entries[2].message.startsWith(QStringLiteral("[getTransactions raw decode] DecodingError: typeMismatch(")))
        << entries[2].message.toStdString();
    EXPECT_EQ(entries[2].category, QStringLiteral("AccountService"));
}

TEST_F(SchwabAccountServiceTest, WithoutATokenSourceTransactionsGoThroughTheGeneratedClient) {
    auto typedOnly = makeService({});
    schwab.transactions[hash] = {transaction(7, "TRADE", "2024-06-10T14:00:00Z", Json{{"unlisted", 1}})};
    std::vector<Schemas::TransactionType> trade;
    trade.push_back(Schemas::TransactionType::TRADE);
    const auto window = run(typedOnly->fetchTransactionsWindowRaw(
        QString::fromLatin1(hash), QStringLiteral("2024-06-01T00:00:00.000Z"), QStringLiteral("2024-06-14T00:00:00.000Z"), trade));
    ASSERT_TRUE(window.has_value()) << window.error().text();
    ASSERT_EQ(window->rawObjects.size(), 1u);
    EXPECT_FALSE(window->rawObjects[0].contains("unlisted")); // re-encoded from the decoded value
    EXPECT_EQ(window->rawObjects[0]["time"], 1718028000000);
}

} // namespace
