// The trader client's account operations on the wire: the request each
// sends, its success case, and the eight output cases.
#include "TraderClientFixture.h"

namespace {

using namespace TraderClientTesting;

TEST_F(TraderClientTests, AccountOperationsAddressAccountsByHashValue) {
    answer(fixture("account-numbers.json"));
    const auto numbers = wait(client.getAccountNumbers());
    ASSERT_TRUE(numbers.has_value()) << numbers.error().text();
    EXPECT_EQ(last().target, "/trader/v1/accounts/accountNumbers");
    EXPECT_EQ(last().header("Authorization"), "Bearer token-1");
    EXPECT_EQ(last().header("Accept"), "application/json");
    const auto success = numbers->ok();
    EXPECT_EQ(success->headers.Schwab_hyphen_Client_hyphen_CorrelId, "corr-1");
    ASSERT_EQ(success->body.json.size(), 2u);
    // This hash value holds + and /, which is why it serves as the account number in the encoding
    // check further down.
    EXPECT_EQ(success->body.json[1].hashValue, "9F8E7D6C+5B/4A");
    expectErrorCases<Operations::getAccountNumbers::Output>([&] { return client.getAccountNumbers(); });

    answer(fixture("accounts.json"));
    const auto accounts = wait(client.getAccounts({.fields = "positions"}));
    ASSERT_TRUE(accounts.has_value()) << accounts.error().text();
    EXPECT_EQ(last().target, "/trader/v1/accounts?fields=positions");
    EXPECT_EQ(accounts->ok()->body.json.size(), 2u);
    // An empty query drops the question mark as well as the parameter.
    wait(client.getAccounts(Operations::getAccounts::Input::Query{}));
    EXPECT_EQ(last().target, "/trader/v1/accounts");
    expectErrorCases<Operations::getAccounts::Output>([&] { return client.getAccounts(Operations::getAccounts::Input::Query{}); });

    answer(fixture("account.json"));
    const auto account = wait(client.getAccount({.accountNumber = "9F8E7D6C+5B/4A"}, {}));
    ASSERT_TRUE(account.has_value()) << account.error().text();
    // The + becomes %2B and the / becomes %2F; left raw, the slash would split the account into
    // two path segments.
    EXPECT_EQ(last().target, "/trader/v1/accounts/9F8E7D6C%2B5B%2F4A");
    const auto body = account->ok()->body.json;
    // The account's kind is settled while decoding; get gives null when another kind is held.
    ASSERT_NE(body.securitiesAccount->get<Schemas::CashAccount>(), nullptr);
    // The JSON is valid and was read well by getAccounts, so the failure comes from the shape of
    // the body alone.
    answer(fixture("accounts.json"));
    EXPECT_FALSE(wait(client.getAccount({.accountNumber = "H"}, {})).has_value()) << "an array is not an account";
    expectErrorCases<Operations::getAccount::Output>([&] { return client.getAccount({.accountNumber = "H"}, {}); });
}

} // namespace
