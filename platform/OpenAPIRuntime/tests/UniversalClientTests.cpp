// A whole call on the wire: serializer, middlewares in order, the Qt Network
// transport against a loopback server, deserializer, and how each kind of
// failure becomes the client error.
#include "TestOperation.h"

#include "platform/Concurrency/WaitFor.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "platform/OpenAPIRuntime/UniversalClient.h"
#include "testing/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using RuntimeTestTypes::Input;
using ItemOutput = RuntimeTestTypes::Output;
using OpenAPIRuntime::ClientError;
using OpenAPIRuntime::ClientMiddleware;
using OpenAPIRuntime::ClientResult;
using OpenAPIRuntime::Configuration;
using OpenAPIRuntime::Error;
using OpenAPIRuntime::HttpBody;
using OpenAPIRuntime::HttpRequest;
using OpenAPIRuntime::ServerURL;
using OpenAPIRuntime::TransportResult;
using Testing::HttpResponse;
using Testing::LoopbackHttpServer;

// Records when it sees the request and the response, and tags the request.
class TracingMiddleware final : public ClientMiddleware {
public:
    // The trace is shared by pointer so that several middlewares and the test use one vector,
    // which is what makes the order between them visible.
    TracingMiddleware(std::string name, std::shared_ptr<std::vector<std::string>> trace)
        : name_(std::move(name)), trace_(std::move(trace)) {}
    std::string_view typeName() const override { return "TracingMiddleware"; }
    // The parameters are taken by value because this is a coroutine: they live in its frame and
    // stay valid while it is suspended.
    QCoro::Task<TransportResult> intercept(HttpRequest request, HttpBody body, ServerURL baseURL, std::string,
                                           Next next) override {
        trace_->push_back(name_ + " request");
        // Appending, where set would replace, keeps the tag of a middleware further out, so nested
        // ones add up to "outer, inner".
        request.headerFields.append("X-Trace", name_);
        // Code above this line runs on the way to the server and code below on the way back. The
        // result is not inspected, so a failure is traced as a response too and is handed on
        // unchanged.
        auto result = co_await next(std::move(request), std::move(body), std::move(baseURL));
        trace_->push_back(name_ + " response");
        co_return result;
    }

private:
    std::string name_;
    std::shared_ptr<std::vector<std::string>> trace_;
};

// An error type known only to this test, used to check that the client error keeps the concrete
// type and that as<Refusal>() finds it.
struct Refusal {
    std::string reason;
};

class RefusingMiddleware final : public ClientMiddleware {
public:
    std::string_view typeName() const override { return "RefusingMiddleware"; }
    // Returns without calling `next`, so neither later middlewares nor the transport run.
    QCoro::Task<TransportResult> intercept(HttpRequest, HttpBody, ServerURL, std::string, Next) override {
        co_return tl::unexpected(Error(Refusal{"no token"}, "Refusal", "no token"));
    }
};

// Puts a token on the request that a later failure must not show in the client error.
class AuthorizingMiddleware final : public ClientMiddleware {
public:
    std::string_view typeName() const override { return "AuthorizingMiddleware"; }
    QCoro::Task<TransportResult> intercept(HttpRequest request, HttpBody body, ServerURL baseURL, std::string,
                                           Next next) override {
        request.headerFields.set("Authorization", "Bearer secret-token");
        co_return co_await next(std::move(request), std::move(body), std::move(baseURL));
    }
};

// GoogleTest builds a new fixture for each test, so routes and the request count start afresh
// every time.
class UniversalClientTests : public ::testing::Test {
protected:
    // The base URL ends in /api/v1, which is why the routes in these tests begin with that prefix.
    OpenAPIRuntime::UniversalClient client(std::vector<std::shared_ptr<ClientMiddleware>> middlewares = {}) {
        auto url = ServerURL::make(server.baseUrl().toString().toStdString() + "/api/v1");
        return OpenAPIRuntime::UniversalClient(*url, Configuration{}, std::make_shared<OpenAPIRuntime::QtNetworkTransport>(), std::move(middlewares));
    }

    // Runs one call to its end: send() gets the input, the operation id, a serializer and a
    // deserializer, and waitFor blocks until the task is done.
    ClientResult<ItemOutput> call(const OpenAPIRuntime::UniversalClient& client, Input input) {
        auto task = client.send<ItemOutput>(
            std::move(input), "getItem",
            [](const Input& in, const Configuration& configuration) -> tl::expected<OpenAPIRuntime::SerializedRequest, Error> {
                auto request = RuntimeTestTypes::makeRequest(in, configuration);
                if (!request) {
                    return tl::unexpected(request.error());
                }
                // The null second member is the request body, which this GET operation does not
                // have.
                return OpenAPIRuntime::SerializedRequest{std::move(*request), nullptr};
            },
            [](const OpenAPIRuntime::HttpResponse& response, const HttpBody& body,
               const Configuration& configuration) { return OpenAPIRuntime::readOutput<ItemOutput>(response, body, configuration); });
        // There are two layers: the outer one is empty when the wait ended without a result, and
        // the inner one is the call's own success or error. In the first case the expectation
        // records the failure and an empty ClientError is returned, so the outer value is never
        // read when absent.
        auto result = Concurrency::waitFor(std::move(task));
        EXPECT_TRUE(result.has_value()) << "the call did not finish";
        return result ? std::move(*result) : tl::unexpected(ClientError{});
    }

    // The dollar sign, the slash and the space all need escaping, which lets a test see whether
    // the path and query survive the whole way.
    static Input input() {
        Input value;
        value.path = {"$SPX/x", 2};
        value.query.text = "a b";
        return value;
    }

    LoopbackHttpServer server;
};

TEST_F(UniversalClientTests, MiddlewaresWrapTheTransportInListOrderAndTheRenderedPathTravelsAsIs) {
    // X-Correlation is required by the Ok case; without it this 200 would fail to read.
    server.routePrefix("GET", "/api/v1/items/")
        .respond(HttpResponse::json(R"({"name":"first","size":2})").withHeader("X-Correlation", "c-1"));
    auto trace = std::make_shared<std::vector<std::string>>();
    const auto result = call(client({std::make_shared<TracingMiddleware>("outer", trace),
                                     std::make_shared<TracingMiddleware>("inner", trace)}),
                             input());
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(result->ok()->body.json.name, "first");
    EXPECT_EQ(result->ok()->headers.correlation, "c-1");
    // The first middleware in the list is the outermost: it sees the request first and the
    // response last.
    EXPECT_EQ(*trace, (std::vector<std::string>{"outer request", "inner request", "inner response", "outer response"}));

    ASSERT_EQ(server.requestCount(), 1);
    const auto request = server.requests().front();
    // The transport must neither decode %2F, which would split the item into two segments, nor
    // escape it again to %252F.
    EXPECT_EQ(request.target, "/api/v1/items/%24SPX%2Fx/versions/2?text=a%20b");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(request.header("X-Trace"), "outer, inner");
}

TEST_F(UniversalClientTests, AMiddlewaresOwnFailureNamesTheMiddlewareAndNothingIsSent) {
    // No route is set up because the request never leaves the client, as the zero request count
    // confirms.
    const auto result = call(client({std::make_shared<RefusingMiddleware>()}), input());
    ASSERT_FALSE(result.has_value());
    const auto& error = result.error();
    // The cause names the middleware in which the failure arose, and the refusal's own text
    // follows as the underlying error.
    EXPECT_EQ(error.causeDescription, "Middleware of type 'RefusingMiddleware' threw an error.");
    ASSERT_NE(error.underlyingError.as<Refusal>(), nullptr);
    EXPECT_EQ(error.text(), "Client encountered an error invoking the operation \"getItem\", caused by \"Middleware "
                            "of type 'RefusingMiddleware' threw an error.\", underlying error: no token.");
    // The input is kept as a std::any, and the pointer form of any_cast gives null unless the
    // stored type is exactly Input.
    EXPECT_NE(std::any_cast<Input>(&error.input), nullptr);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(UniversalClientTests, ATransportFailurePassesThroughMiddlewaresUnchanged) {
    // The client is built before the server stops because its URL comes from the running server.
    // After the stop nothing answers at that address, so the transport itself fails.
    auto refusedClient = client({std::make_shared<TracingMiddleware>("outer", std::make_shared<std::vector<std::string>>()),
                                 std::make_shared<AuthorizingMiddleware>()});
    server.stop();
    const auto result = call(refusedClient, input());
    ASSERT_FALSE(result.has_value());
    const auto& error = result.error();
    EXPECT_EQ(error.operationId, "getItem");
    // The error passed through two middlewares on its way back, yet the cause still names the
    // transport: handing on a failure does not make it the middleware's own.
    EXPECT_EQ(error.causeDescription, "Transport threw an error.");
    ASSERT_NE(error.underlyingError.as<OpenAPIRuntime::TransportError>(), nullptr);
    ASSERT_TRUE(error.request.has_value());
    // The request the transport got carried the token; the error keeps none of it.
    EXPECT_EQ(error.request->headerFields.value("Authorization"), "<redacted>");
    EXPECT_EQ(error.text().find("secret-token"), std::string::npos);
}

TEST_F(UniversalClientTests, ABodyThatDoesNotDecodeFailsWithTheResponseKept) {
    // The header is valid and only `size` has the wrong type, so the failure comes from decoding
    // the body.
    server.routePrefix("GET", "/api/v1/items/")
        .respond(HttpResponse::json(R"({"size":"big"})").withHeader("X-Correlation", "c"));
    const auto result = call(client(), input());
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().causeDescription, "Unknown");
    // The response had already arrived when decoding failed, so its head is kept in the error for
    // diagnosis.
    ASSERT_TRUE(result.error().response.has_value());
    EXPECT_EQ(result.error().response->status, 200);
    EXPECT_NE(result.error().underlyingError.as<Coding::DecodingError>(), nullptr);
}

TEST_F(UniversalClientTests, RedirectsAndEmptyBodiesComeBackAsTheyAre) {
    // Had the transport followed the Location field, the 302 would not have come back. It is not a
    // declared status, so it is read as Undocumented and counts as a success.
    server.routePrefix("GET", "/api/v1/items/")
        .respond(HttpResponse::withStatus(302).withHeader("Location", "http://127.0.0.2/elsewhere"));
    const auto redirected = call(client(), input());
    ASSERT_TRUE(redirected.has_value()) << redirected.error().text();
    const auto* undocumented = redirected->get<OpenAPIRuntime::Undocumented>();
    ASSERT_NE(undocumented, nullptr);
    EXPECT_EQ(undocumented->statusCode, 302);
    EXPECT_EQ(server.requestCount(), 1);

    // The same prefix is registered again, now with a 404 that has no content. An empty body on
    // the wire counts as a missing one, which a documented status does not allow.
    server.routePrefix("GET", "/api/v1/items/").respond(HttpResponse::withStatus(404));
    const auto empty = call(client(), input());
    ASSERT_FALSE(empty.has_value());
    EXPECT_EQ(empty.error().causeDescription, "Missing required response body");
}

} // namespace
