// The thirteen trader operations on the wire, built as the application's
// clients are (bearer middleware first), against a loopback server: the
// request each sends, its success case, and the eight output cases.
#include "Fixtures.h"

#include "SchwabAPIShared/AuthMiddleware.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/LoopbackHttpServer.h"
#include "trader-api/Client.h"
#include "trader-api/ReadOnlyClient.h"

#include <gtest/gtest.h>

namespace {

using namespace SchwabTraderAPI;
using Testing::HttpResponse;
namespace Schemas = Components::Schemas;

// The application gets a ReadOnlyClient from the client factory: it must not
// offer any order-entry operation, while the full client does.
template <typename T>
concept CanEnterOrders =
    requires(T& client, Operations::placeOrder::Input input) { client.placeOrder(input); } ||
    requires(T& client, Operations::replaceOrder::Input input) { client.replaceOrder(input); } ||
    requires(T& client, Operations::cancelOrder::Input input) { client.cancelOrder(input); } ||
    requires(T& client, Operations::previewOrder::Input input) { client.previewOrder(input); };

static_assert(CanEnterOrders<Client>, "the full client offers order entry");
static_assert(!CanEnterOrders<ReadOnlyClient>, "the application's client must not");

class TraderClientTests : public ::testing::Test {
protected:
    TraderClientTests()
        : client(Servers::Server1::url(server.baseUrl().toString().toStdString()).value(),
                 SchwabAPIShared::SchwabAPIClientFactory::traderConfiguration(),
                 std::make_shared<OpenAPIRuntime::QtNetworkTransport>(),
                 {std::make_shared<SchwabAPIShared::AuthMiddleware>(
                     []() -> QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> { co_return "token-1"; })}) {}

    template <typename Output>
    Result<Output> wait(QCoro::Task<Result<Output>> task) {
        auto result = Concurrency::waitFor(std::move(task));
        EXPECT_TRUE(result.has_value()) << "the call did not finish";
        return result ? std::move(*result) : tl::unexpected(OpenAPIRuntime::ClientError{});
    }

    void answer(const HttpResponse& response) { server.routeWhere([](const auto&) { return true; }).respond(response); }

    static HttpResponse fixture(const std::string& name, int status = 200) {
        return HttpResponse::json(QByteArray::fromStdString(TraderFixtures::read(name)), status)
            .withHeader("Schwab-Client-CorrelId", "corr-1");
    }

    const Testing::RecordedRequest& last() const {
        recorded = server.requests().last();
        return recorded;
    }

    // Runs one operation for every documented error status and an
    // undocumented one, and checks the case each yields.
    template <typename Output, typename Call>
    void expectErrorCases(Call call) {
        struct Case {
            int status;
            std::string_view caseName;
        };
        const Case cases[] = {{400, "badRequest"},          {401, "unauthorized"},       {403, "forbidden"},
                              {404, "notFound"},            {500, "internalServerError"}, {503, "serviceUnavailable"},
                              {429, "undocumented"},        {502, "undocumented"}};
        for (const auto& testCase : cases) {
            SCOPED_TRACE(testCase.status);
            answer(HttpResponse::json(QByteArray::fromStdString(TraderFixtures::read("service-error.json")),
                                      testCase.status)
                       .withHeader("schwab-client-correlid", "corr-9"));
            const auto output = wait<Output>(call());
            ASSERT_TRUE(output.has_value()) << output.error().text();
            EXPECT_EQ(output->caseName(), testCase.caseName);
            std::visit(
                [&](const auto& payload) {
                    using Payload = std::remove_cvref_t<decltype(payload)>;
                    if constexpr (std::is_same_v<Payload, OpenAPIRuntime::Undocumented>) {
                        EXPECT_EQ(payload.statusCode, testCase.status);
                        ASSERT_NE(payload.payload.body, nullptr);
                    } else if constexpr (requires { payload.headers.Schwab_hyphen_Client_hyphen_CorrelID; }) {
                        EXPECT_EQ(payload.headers.Schwab_hyphen_Client_hyphen_CorrelID, "corr-9");
                        EXPECT_EQ(payload.body.json.message, "Invalid account");
                        EXPECT_EQ(payload.body.json.errors->size(), 2u);
                    } else {
                        ADD_FAILURE() << "an error status gave the success case";
                    }
                },
                output->value);
            EXPECT_EQ(last().header("Authorization"), "Bearer token-1");
        }
        answer(HttpResponse::text("<html>sign in</html>", 401));
        const auto html = wait<Output>(call());
        ASSERT_FALSE(html.has_value());
        EXPECT_EQ(html.error().causeDescription,
                  "Unexpected content type, expected: application/json, received: text/plain; charset=utf-8");
        answer(HttpResponse::withStatus(401));
        EXPECT_FALSE(wait<Output>(call()).has_value());
    }

    Testing::LoopbackHttpServer server;
    Client client;
    mutable Testing::RecordedRequest recorded;
};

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
    EXPECT_EQ(success->body.json[1].hashValue, "9F8E7D6C+5B/4A");
    expectErrorCases<Operations::getAccountNumbers::Output>([&] { return client.getAccountNumbers(); });

    answer(fixture("accounts.json"));
    const auto accounts = wait(client.getAccounts({.fields = "positions"}));
    ASSERT_TRUE(accounts.has_value()) << accounts.error().text();
    EXPECT_EQ(last().target, "/trader/v1/accounts?fields=positions");
    EXPECT_EQ(accounts->ok()->body.json.size(), 2u);
    wait(client.getAccounts(Operations::getAccounts::Input::Query{}));
    EXPECT_EQ(last().target, "/trader/v1/accounts");
    expectErrorCases<Operations::getAccounts::Output>([&] { return client.getAccounts(Operations::getAccounts::Input::Query{}); });

    answer(fixture("account.json"));
    const auto account = wait(client.getAccount({.accountNumber = "9F8E7D6C+5B/4A"}, {}));
    ASSERT_TRUE(account.has_value()) << account.error().text();
    EXPECT_EQ(last().target, "/trader/v1/accounts/9F8E7D6C%2B5B%2F4A");
    const auto body = account->ok()->body.json;
    ASSERT_NE(body.securitiesAccount->get<Schemas::CashAccount>(), nullptr);
    answer(fixture("accounts.json"));
    EXPECT_FALSE(wait(client.getAccount({.accountNumber = "H"}, {})).has_value()) << "an array is not an account";
    expectErrorCases<Operations::getAccount::Output>([&] { return client.getAccount({.accountNumber = "H"}, {}); });
}

TEST_F(TraderClientTests, OrderQueriesSendTheirWindowAndReadOrders) {
    answer(fixture("orders.json"));
    const auto window = wait(client.getOrdersByPathParam(
        {.accountNumber = "H"},
        {.maxResults = 3000, .fromEnteredTime = "2024-01-01T00:00:00.000Z", .toEnteredTime = "2024-12-30T00:00:00.000Z"}));
    ASSERT_TRUE(window.has_value()) << window.error().text();
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/orders?maxResults=3000&fromEnteredTime=2024-01-01T00%3A00%3A00.000Z"
                             "&toEnteredTime=2024-12-30T00%3A00%3A00.000Z");
    EXPECT_EQ(window->ok()->body.json.size(), 2u);
    wait(client.getOrdersByPathParam({.accountNumber = "H"},
                                     {.fromEnteredTime = "a", .toEnteredTime = "b", .status = Schemas::apiOrderStatus::FILLED}));
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/orders?fromEnteredTime=a&toEnteredTime=b&status=FILLED");
    expectErrorCases<Operations::getOrdersByPathParam::Output>(
        [&] { return client.getOrdersByPathParam({.accountNumber = "H"}, {.fromEnteredTime = "a", .toEnteredTime = "b"}); });

    answer(fixture("order.json"));
    const auto order = wait(client.getOrder({.accountNumber = "H", .orderId = -5}));
    ASSERT_TRUE(order.has_value()) << order.error().text();
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/orders/-5");
    EXPECT_EQ(order->ok()->body.json->orderId, 1000004);
    expectErrorCases<Operations::getOrder::Output>([&] { return client.getOrder({.accountNumber = "H", .orderId = 0}); });

    answer(fixture("orders.json"));
    const auto all = wait(client.getOrdersByQueryParam({.fromEnteredTime = "a", .toEnteredTime = "b"}));
    ASSERT_TRUE(all.has_value()) << all.error().text();
    EXPECT_EQ(last().target, "/trader/v1/orders?fromEnteredTime=a&toEnteredTime=b");
    answer(HttpResponse::json("[]"));
    const auto none = wait(client.getOrdersByQueryParam({.fromEnteredTime = "a", .toEnteredTime = "b"}));
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->ok()->body.json.empty());
    EXPECT_FALSE(none->ok()->headers.Schwab_hyphen_Client_hyphen_CorrelId.has_value());
    expectErrorCases<Operations::getOrdersByQueryParam::Output>(
        [&] { return client.getOrdersByQueryParam({.fromEnteredTime = "a", .toEnteredTime = "b"}); });
}

TEST_F(TraderClientTests, OrderEntryOperationsSendTheirBodiesAndReadTheirHeaders) {
    Schemas::OrderRequest request;
    request.mutableStorage().orderType = Schemas::orderTypeRequest::LIMIT;
    request.mutableStorage().price = 4.25;
    request.mutableStorage().cancelTime = Clock::fromEpochSeconds(1'709'649'000).value();

    answer(HttpResponse::withStatus(201).withHeader("Location", "/accounts/H/orders/77").withHeader("Schwab-Client-CorrelId", "c"));
    const auto placed = wait(client.placeOrder({.accountNumber = "H"}, {}, {.json = request}));
    ASSERT_TRUE(placed.has_value()) << placed.error().text();
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/orders");
    EXPECT_EQ(last().header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(last().body, "{\n  \"cancelTime\" : \"2024-03-05T14:30:00Z\",\n  \"orderType\" : \"LIMIT\",\n  \"price\" : 4.25\n}");
    EXPECT_EQ(placed->created()->headers.Location, "/accounts/H/orders/77");
    answer(HttpResponse::json("{}"));
    EXPECT_EQ(wait(client.placeOrder({.accountNumber = "H"}, {}, {.json = request}))->caseName(), "undocumented");
    expectErrorCases<Operations::placeOrder::Output>(
        [&] { return client.placeOrder({.accountNumber = "H"}, {}, {.json = request}); });

    answer(HttpResponse::json(R"({"ignored":true})", 201));
    const auto replaced = wait(client.replaceOrder({.accountNumber = "H", .orderId = 9223372036854775807}, {}, {.json = request}));
    ASSERT_TRUE(replaced.has_value()) << replaced.error().text();
    EXPECT_EQ(last().method, "PUT");
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/orders/9223372036854775807");
    EXPECT_FALSE(replaced->created()->headers.Location.has_value());
    expectErrorCases<Operations::replaceOrder::Output>(
        [&] { return client.replaceOrder({.accountNumber = "H", .orderId = 1}, {}, {.json = request}); });

    answer(HttpResponse::json(R"({"ignored":true})").withHeader("Schwab-Client-CorrelId", "c"));
    const auto cancelled = wait(client.cancelOrder({.accountNumber = "H", .orderId = 0}));
    ASSERT_TRUE(cancelled.has_value()) << cancelled.error().text();
    EXPECT_EQ(last().method, "DELETE");
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/orders/0");
    EXPECT_FALSE(last().hasHeader("Content-Type"));
    EXPECT_TRUE(last().body.isEmpty());
    EXPECT_EQ(cancelled->ok()->headers.Schwab_hyphen_Client_hyphen_CorrelId, "c");
    expectErrorCases<Operations::cancelOrder::Output>([&] { return client.cancelOrder({.accountNumber = "H", .orderId = 1}); });

    answer(fixture("preview.json"));
    const auto preview = wait(client.previewOrder({.accountNumber = "H"}, {}, {.json = Schemas::PreviewOrder{.orderId = 5}}));
    ASSERT_TRUE(preview.has_value()) << preview.error().text();
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/previewOrder");
    EXPECT_EQ(last().body, "{\n  \"orderId\" : 5\n}");
    const auto evaluation = preview->ok();
    EXPECT_EQ(evaluation->body.json.commissionAndFee->commission->commissionLegs->at(0).commissionValues->at(0)._type,
              Schemas::FeeType::COMMISSION);
    expectErrorCases<Operations::previewOrder::Output>(
        [&] { return client.previewOrder({.accountNumber = "H"}, {}, {.json = {}}); });

    // A body that cannot be written ends the call before anything is sent.
    const int sent = server.requestCount();
    request.mutableStorage().price = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(wait(client.placeOrder({.accountNumber = "H"}, {}, {.json = request})).has_value());
    EXPECT_EQ(server.requestCount(), sent);
}

TEST_F(TraderClientTests, TransactionAndPreferenceOperationsReadTheirLists) {
    answer(fixture("transactions.json"));
    const auto window = wait(client.getTransactionsByPathParam(
        {.accountNumber = "H"}, {.startDate = "2024-01-01T00:00:00.000Z", .endDate = "2024-12-30T00:00:00.000Z",
                                 .types = Schemas::TransactionType::TRADE}));
    ASSERT_TRUE(window.has_value()) << window.error().text();
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/transactions?startDate=2024-01-01T00%3A00%3A00.000Z"
                             "&endDate=2024-12-30T00%3A00%3A00.000Z&types=TRADE");
    EXPECT_EQ(window->ok()->body.json.size(), 4u);
    wait(client.getTransactionsByPathParam(
        {.accountNumber = "H"}, {.startDate = "a", .endDate = "b", .symbol = "SPY", .types = Schemas::TransactionType::JOURNAL}));
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/transactions?startDate=a&endDate=b&symbol=SPY&types=JOURNAL");
    expectErrorCases<Operations::getTransactionsByPathParam::Output>([&] {
        return client.getTransactionsByPathParam({.accountNumber = "H"},
                                                 {.startDate = "a", .endDate = "b", .types = Schemas::TransactionType::TRADE});
    });

    answer(fixture("transactions.json"));
    const auto one = wait(client.getTransactionsById({.accountNumber = "H", .transactionId = 123}));
    ASSERT_TRUE(one.has_value()) << one.error().text();
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/transactions/123");
    answer(HttpResponse::json(R"({"activityId":1})").withHeader("Schwab-Client-CorrelId", "c"));
    EXPECT_FALSE(wait(client.getTransactionsById({.accountNumber = "H", .transactionId = 0})).has_value());
    expectErrorCases<Operations::getTransactionsById::Output>(
        [&] { return client.getTransactionsById({.accountNumber = "H", .transactionId = 0}); });

    answer(fixture("user-preference.json"));
    const auto preference = wait(client.getUserPreference());
    ASSERT_TRUE(preference.has_value()) << preference.error().text();
    EXPECT_EQ(last().target, "/trader/v1/userPreference");
    const auto preferences = preference->ok();
    EXPECT_EQ(preferences->body.json.values.at(0).streamerInfo->at(0).schwabClientChannel, "N9");
    // The live broker answers with the one preferences object, not an array of them.
    answer(HttpResponse::json(R"({"streamerInfo":[{"schwabClientChannel":"N7"}],"offers":[]})"));
    const auto live = wait(client.getUserPreference());
    ASSERT_TRUE(live.has_value()) << live.error().text();
    ASSERT_EQ(live->ok()->body.json.values.size(), 1u);
    EXPECT_EQ(live->ok()->body.json.values.at(0).streamerInfo->at(0).schwabClientChannel, "N7");
    EXPECT_TRUE(live->ok()->body.json.values.at(0).offers->empty());
    expectErrorCases<Operations::getUserPreference::Output>([&] { return client.getUserPreference(); });
}

} // namespace
