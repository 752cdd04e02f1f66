// The bearer middleware on the wire: the token on every request, exactly one
// Authorization field, and a failing provider that stops the call before
// anything is sent.
#include "SharedTestSupport.h"

#include "SchwabAPIShared/AuthMiddleware.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "market-data-api/Servers.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/LoopbackHttpServer.h"
#include "market-data-api/Client.h"

namespace {

using Testing::HttpResponse;
using namespace SharedTestSupport;

// Stands for anything earlier in a chain that already set credentials.
class BasicAuthorization final : public OpenAPIRuntime::ClientMiddleware {
public:
    // Names this middleware; the failing-provider test below shows such a name quoted inside the
    // error text a caller receives.
    std::string_view typeName() const override { return "BasicAuthorization"; }
    QCoro::Task<OpenAPIRuntime::TransportResult> intercept(OpenAPIRuntime::HttpRequest request,
                                                           OpenAPIRuntime::HttpBody body,
                                                           OpenAPIRuntime::ServerURL baseURL, std::string,
                                                           Next next) override {
        // The field goes in twice under two spellings. HTTP field names ignore case, so the bearer
        // step has to clear both and not just an exact match.
        request.headerFields.append("Authorization", "Basic c2VjcmV0");
        request.headerFields.append("authorization", "Basic b3RoZXI=");
        co_return co_await next(std::move(request), std::move(body), std::move(baseURL));
    }
};

class AuthMiddlewareTests : public ::testing::Test {
protected:
    // The list order matters: the first test puts the credential-setting step before the bearer
    // step, so that the bearer step sees fields that are already there.
    SchwabMarketDataAPI::Client client(std::vector<std::shared_ptr<OpenAPIRuntime::ClientMiddleware>> middlewares) {
        return SchwabMarketDataAPI::Client(
            SchwabMarketDataAPI::Servers::Server1::url(server.baseUrl().toString().toStdString()).value(),
            SchwabAPIShared::SchwabAPIClientFactory::marketDataConfiguration(),
            std::make_shared<OpenAPIRuntime::QtNetworkTransport>(), std::move(middlewares));
    }

    // GoogleTest builds a new fixture for each test, so the request count starts at zero every
    // time.
    Testing::LoopbackHttpServer server;
};

TEST_F(AuthMiddlewareTests, EveryRequestLeavesWithExactlyOneBearerToken) {
    server.routeWhere([](const auto&) { return true; })
        .respond(HttpResponse::json(R"({"symbol":"SPY"})").withHeader("Schwab-Client-CorrelId", "c"));
    // The counter is shared by pointer because the provider is a copyable function object; a copy
    // held by the middleware still counts here.
    auto calls = std::make_shared<int>(0);
    auto chain = client({std::make_shared<BasicAuthorization>(),
                         std::make_shared<SchwabAPIShared::AuthMiddleware>(tokenProvider("t-1", calls))});
    // Two calls on one client show that the provider is asked again for each request: two requests
    // must give two provider calls.
    for (int i = 0; i < 2; ++i) {
        const auto output = wait(chain.getChain({.symbol = "SPY"}));
        ASSERT_TRUE(output.has_value()) << output.error().text();
    }
    ASSERT_EQ(server.requestCount(), 2);
    for (const auto& request : server.requests()) {
        // Comparing the whole list, not just the first value, makes a leftover Basic field or a
        // second bearer field fail the test.
        EXPECT_EQ(request.headerValues("Authorization"), QList<QByteArray>{"Bearer t-1"});
    }
    EXPECT_EQ(*calls, 2);
}

TEST_F(AuthMiddlewareTests, AFailingProviderStopsTheCallBeforeAnythingIsSent) {
    auto failing = client({std::make_shared<SchwabAPIShared::AuthMiddleware>(failingProvider())});
    const auto output = wait(failing.getChain({.symbol = "SPY"}));
    ASSERT_FALSE(output.has_value());
    EXPECT_EQ(output.error().causeDescription, "Middleware of type 'AuthMiddleware' threw an error.");
    // The provider's own error type stays reachable beneath the client's general message, so a
    // caller can tell a needed sign-in from other failures.
    EXPECT_NE(output.error().underlyingError.as<SignInRequired>(), nullptr);
    EXPECT_EQ(server.requestCount(), 0);

    // This provider succeeds, so the failure has to come from the middleware's own check, which
    // reports its own error type.
    auto empty = client({std::make_shared<SchwabAPIShared::AuthMiddleware>(tokenProvider(""))});
    const auto emptyOutput = wait(empty.getChain({.symbol = "SPY"}));
    ASSERT_FALSE(emptyOutput.has_value());
    EXPECT_NE(emptyOutput.error().underlyingError.as<SchwabAPIShared::EmptyTokenError>(), nullptr);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(AuthMiddlewareTests, TheTokenNeverReachesAnError) {
    // An HTML reply where JSON is expected makes the call fail after the request has gone out, so
    // the error carries a request whose fields can be searched.
    server.routeWhere([](const auto&) { return true; }).respond(HttpResponse::text("<html/>"));
    auto chain = client({std::make_shared<SchwabAPIShared::AuthMiddleware>(tokenProvider("secret-token-42"))});
    const auto output = wait(chain.getChain({.symbol = "SPY"}));
    ASSERT_FALSE(output.has_value());
    // Stops the test here if no request is attached, since the loop below dereferences it.
    ASSERT_TRUE(output.error().request.has_value());
    for (const auto& field : output.error().request->headerFields.fields()) {
        EXPECT_EQ(field.value.find("secret-token-42"), std::string::npos) << field.name;
    }
    EXPECT_EQ(output.error().text().find("secret-token-42"), std::string::npos);
}

} // namespace
