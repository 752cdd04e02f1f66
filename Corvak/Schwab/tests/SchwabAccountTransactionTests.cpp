// The account service's transaction history on the wire against the fake
// broker: the broker's objects kept whole, explicit ranges, undecodable
// replies, and the generated client without a token source.
#include "SchwabAccountFixture.h"

#include "Corvak/DebugLog/DebugLogManager.h"

namespace {

using namespace SchwabAccountTesting;
namespace Schemas = SchwabTraderAPI::Components::Schemas;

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
