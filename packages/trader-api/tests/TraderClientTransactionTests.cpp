// The trader client's transaction and preference operations on the wire.
#include "TraderClientFixture.h"

namespace {

using namespace TraderClientTesting;

TEST_F(TraderClientTests, TransactionAndPreferenceOperationsReadTheirLists) {
    answer(fixture("transactions.json"));
    const auto window = wait(client.getTransactionsByPathParam(
        {.accountNumber = "H"}, {.startDate = "2024-01-01T00:00:00.000Z", .endDate = "2024-12-30T00:00:00.000Z",
                                 .types = Schemas::TransactionType::TRADE}));
    ASSERT_TRUE(window.has_value()) << window.error().text();
    // types comes after the dates, and the unset symbol is skipped; the call below shows symbol
    // taking its place between endDate and types.
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/transactions?startDate=2024-01-01T00%3A00%3A00.000Z"
                             "&endDate=2024-12-30T00%3A00%3A00.000Z&types=TRADE");
    EXPECT_EQ(window->ok()->body.json.size(), 4u);
    // The result is dropped, as this call is made just for its target.
    wait(client.getTransactionsByPathParam(
        {.accountNumber = "H"}, {.startDate = "a", .endDate = "b", .symbol = "SPY", .types = Schemas::TransactionType::JOURNAL}));
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/transactions?startDate=a&endDate=b&symbol=SPY&types=JOURNAL");
    expectErrorCases<Operations::getTransactionsByPathParam::Output>([&] {
        return client.getTransactionsByPathParam({.accountNumber = "H"},
                                                 {.startDate = "a", .endDate = "b", .types = Schemas::TransactionType::TRADE});
    });

    // The fixture is a list, and the operation reads a list even though one transaction is asked
    // for by its id.
    answer(fixture("transactions.json"));
    const auto one = wait(client.getTransactionsById({.accountNumber = "H", .transactionId = 123}));
    ASSERT_TRUE(one.has_value()) << one.error().text();
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/transactions/123");
    // A lone transaction object is therefore refused. It arrives with a good status and header, so
    // the body's shape is what fails the call.
    answer(HttpResponse::json(R"({"activityId":1})").withHeader("Schwab-Client-CorrelId", "c"));
    EXPECT_FALSE(wait(client.getTransactionsById({.accountNumber = "H", .transactionId = 0})).has_value());
    expectErrorCases<Operations::getTransactionsById::Output>(
        [&] { return client.getTransactionsById({.accountNumber = "H", .transactionId = 0}); });

    answer(fixture("user-preference.json"));
    const auto preference = wait(client.getUserPreference());
    ASSERT_TRUE(preference.has_value()) << preference.error().text();
    EXPECT_EQ(last().target, "/trader/v1/userPreference");
    const auto preferences = preference->ok();
    // The fixture is an array of preferences; values holds its elements.
    EXPECT_EQ(preferences->body.json.values.at(0).streamerInfo->at(0).schwabClientChannel, "N9");
    // The live broker answers with the one preferences object, not an array of them.
    answer(HttpResponse::json(R"({"streamerInfo":[{"schwabClientChannel":"N7"}],"offers":[]})"));
    const auto live = wait(client.getUserPreference());
    ASSERT_TRUE(live.has_value()) << live.error().text();
    // The lone object is turned into a list of one, so code that reads values need not know which
    // form arrived.
    ASSERT_EQ(live->ok()->body.json.values.size(), 1u);
    EXPECT_EQ(live->ok()->body.json.values.at(0).streamerInfo->at(0).schwabClientChannel, "N7");
    // offers was sent as an empty array, so it is present and empty, which differs from being
    // absent.
    EXPECT_TRUE(live->ok()->body.json.values.at(0).offers->empty());
    expectErrorCases<Operations::getUserPreference::Output>([&] { return client.getUserPreference(); });
}

} // namespace
