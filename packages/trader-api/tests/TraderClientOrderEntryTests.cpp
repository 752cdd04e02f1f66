// The trader client's order-entry operations on the wire, and that the
// application's read-only client offers none of them.
#include "TraderClientFixture.h"
#include "trader-api/ReadOnlyClient.h"

namespace {

using namespace TraderClientTesting;

// The application gets a ReadOnlyClient from the client factory: it must not
// offer any order-entry operation, while the full client does.
template <typename T>
concept CanEnterOrders =
    requires(T& client, Operations::placeOrder::Input input) { client.placeOrder(input); } ||
    requires(T& client, Operations::replaceOrder::Input input) { client.replaceOrder(input); } ||
    requires(T& client, Operations::cancelOrder::Input input) { client.cancelOrder(input); } ||
    requires(T& client, Operations::previewOrder::Input input) { client.previewOrder(input); };

// Gives the next assertion its meaning: if the calls in the concept stopped compiling for another
// reason, say a changed signature, the negated check would pass for the full client too.
static_assert(CanEnterOrders<Client>, "the full client offers order entry");
// The concept joins the four calls with ||, so its negation holds when none of them compiles;
// offering a single one breaks the build.
static_assert(!CanEnterOrders<ReadOnlyClient>, "the application's client must not");

TEST_F(TraderClientTests, OrderEntryOperationsSendTheirBodiesAndReadTheirHeaders) {
    Schemas::OrderRequest request;
    request.mutableStorage().orderType = Schemas::orderTypeRequest::LIMIT;
    request.mutableStorage().price = 4.25;
    // These epoch seconds are 2024-03-05T14:30:00Z, the text expected in the body below.
    request.mutableStorage().cancelTime = Clock::fromEpochSeconds(1'709'649'000).value();

    answer(HttpResponse::withStatus(201).withHeader("Location", "/accounts/H/orders/77").withHeader("Schwab-Client-CorrelId", "c"));
    const auto placed = wait(client.placeOrder({.accountNumber = "H"}, {}, {.json = request}));
    ASSERT_TRUE(placed.has_value()) << placed.error().text();
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().target, "/trader/v1/accounts/H/orders");
    EXPECT_EQ(last().header("Content-Type"), "application/json; charset=utf-8");
    // Members that were not set are left out, and keys come in alphabetical order whatever order
    // they were assigned in: cancelTime was set last and is written first.
    EXPECT_EQ(last().body, "{\n  \"cancelTime\" : \"2024-03-05T14:30:00Z\",\n  \"orderType\" : \"LIMIT\",\n  \"price\" : 4.25\n}");
    EXPECT_EQ(placed->created()->headers.Location, "/accounts/H/orders/77");
    // Placing an order succeeds with 201, so a 200 falls into the undocumented case even though
    // the call itself went well.
    answer(HttpResponse::json("{}"));
    EXPECT_EQ(wait(client.placeOrder({.accountNumber = "H"}, {}, {.json = request}))->caseName(), "undocumented");
    expectErrorCases<Operations::placeOrder::Output>(
        [&] { return client.placeOrder({.accountNumber = "H"}, {}, {.json = request}); });

    // The 201 carries a body and no Location. The body is passed over, and the missing header
    // reads as an absent value rather than a failure.
    answer(HttpResponse::json(R"({"ignored":true})", 201));
    // The largest 64-bit signed id must reach the path digit for digit; a detour through double
    // would round it to 9223372036854775808.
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
    // With no body to send, the request has no Content-Type either.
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
    // JSON has no way to write infinity, so encoding the request fails.
    request.mutableStorage().price = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(wait(client.placeOrder({.accountNumber = "H"}, {}, {.json = request})).has_value());
    EXPECT_EQ(server.requestCount(), sent);
}

} // namespace
