// A market-data client pointed at a loopback server, for the wire tests.
#pragma once

#include "Fixtures.h"

#include "market-data-api/Client.h"
#include "market-data-api/Servers.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/LoopbackHttpServer.h"

#include <gtest/gtest.h>

namespace MarketDataClientTests {

using SchwabMarketDataAPI::Result;
using Testing::HttpResponse;

// What every documented error case carries: both optional headers and the error body.
template <typename ErrorCase>
void expectErrorPayload(const ErrorCase& payload) {
    // The expected values are the ones expectStatusCases puts into its answers, so the two must
    // change together.
    EXPECT_EQ(payload.headers.Schwab_hyphen_Client_hyphen_CorrelId, "corr-9");
    EXPECT_EQ(payload.headers.Schwab_hyphen_Resource_hyphen_Version, "v2");
    ASSERT_TRUE(payload.body.json.errors.has_value());
    // The size is asserted before at(1) is read. A failed ASSERT leaves just this function, and
    // the caller goes on with its next status.
    ASSERT_EQ(payload.body.json.errors->size(), 2u);
    EXPECT_EQ(payload.body.json.errors->at(1).source->pointer->size(), 2u);
}

// Gives each test its own server and client, since gtest builds a new fixture object for every
// test.
class ClientFixture : public ::testing::Test {
protected:
    // Reads the server's address while the client is being built, which works because server is
    // declared before client. value() throws if the address does not make a valid URL.
    ClientFixture()
        : client(SchwabMarketDataAPI::Servers::Server1::url(server.baseUrl().toString().toStdString()).value(),
                 OpenAPIRuntime::Configuration{}, std::make_shared<OpenAPIRuntime::QtNetworkTransport>()) {}

    // Runs the task to its end and returns its result, so that a test can be written as plain
    // sequential code.
    template <typename Output>
    Result<Output> wait(QCoro::Task<Result<Output>> task) {
        auto result = Concurrency::waitFor(std::move(task));
        // An EXPECT because ASSERT macros need a function that returns void. An unfinished call
        // therefore continues to the next line, which returns an error, and the test's own
        // has_value check fails instead of reading an empty result.
        EXPECT_TRUE(result.has_value()) << "the call did not finish";
        return result ? std::move(*result) : tl::unexpected(OpenAPIRuntime::ClientError{});
    }

    // Answers every request the same way.
    void answer(const HttpResponse& response) { server.routeWhere([](const auto&) { return true; }).respond(response); }

    // Adds just the correlation header to the fixture; an operation that requires more headers
    // adds them with withHeader.
    static HttpResponse ok(const std::string& fixture) {
        return HttpResponse::json(QByteArray::fromStdString(MarketDataFixtures::read(fixture)))
            .withHeader("Schwab-Client-CorrelId", "corr-1");
    }

    // Runs one operation for each status and checks the output case it yields.
    template <typename Output, typename Call>
    void expectStatusCases(Call call, bool hasNotFound) {
        struct Case {
            int status;
            std::string_view caseName;
        };
        // The statuses 503 and 429 have no case in the operations tested, so they cover the
        // undocumented path; the name expected for 404 depends on the operation.
        const Case cases[] = {{400, "badRequest"},
                              {401, "unauthorized"},
                              {404, hasNotFound ? "notFound" : "undocumented"},
                              {500, "internalServerError"},
                              {503, "undocumented"},
                              {429, "undocumented"}};
        for (const auto& testCase : cases) {
            // Adds the status to each failure message, which otherwise would not tell which round
            // of the loop failed.
            SCOPED_TRACE(testCase.status);
            // One header name is written in lower case and must still be found, as HTTP header
            // names ignore case.
            answer(HttpResponse::json(QByteArray::fromStdString(MarketDataFixtures::read("error.json")), testCase.status)
                       .withHeader("Schwab-Client-CorrelId", "corr-9")
                       .withHeader("schwab-resource-version", "v2"));
            const auto output = wait<Output>(call());
            ASSERT_TRUE(output.has_value()) << output.error().text();
            EXPECT_EQ(output->caseName(), testCase.caseName);
            // The lambda is compiled for each case type the output can hold, so the choice is made
            // with if constexpr: a type without body.json.errors must not reach code that reads
            // it.
            std::visit(
                [&](const auto& payload) {
                    using Payload = std::remove_cvref_t<decltype(payload)>;
                    if constexpr (std::is_same_v<Payload, OpenAPIRuntime::Undocumented>) {
                        EXPECT_EQ(payload.statusCode, testCase.status);
                        // The body is held by pointer, so it is checked before it is dereferenced.
                        // The raw text must match the fixture exactly.
                        ASSERT_NE(payload.payload.body, nullptr);
                        EXPECT_EQ(*payload.payload.body, MarketDataFixtures::read("error.json"));
                    } else if constexpr (requires { payload.body.json.errors; }) {
                        expectErrorPayload(payload);
                    } else {
                        // Reached by a case with neither shape, such as Ok, whose body has no
                        // errors member.
                        ADD_FAILURE() << "an error status gave the success case";
                    }
                },
                output->value);
        }
        // A documented error status whose body is not an error body fails the call.
        answer(HttpResponse::text("<html>sign in</html>", 401));
        // The status 401 is documented, but its body is text where JSON is expected, so the call
        // yields an error and not the unauthorized case.
        const auto html = wait<Output>(call());
        ASSERT_FALSE(html.has_value());
        EXPECT_EQ(html.error().causeDescription,
                  "Unexpected content type, expected: application/json, received: text/plain; charset=utf-8");
    }

    // The request the server saw last, as sent: path and query.
    QByteArray lastTarget() const { return server.requests().isEmpty() ? QByteArray() : server.requests().last().target; }

    // Must stay above client: members are built in declaration order and destroyed in reverse, so
    // the server exists before the client asks for its address and outlives it.
    Testing::LoopbackHttpServer server;
    SchwabMarketDataAPI::Client client;
};

// The suite of the operations' wire tests.
class OperationTests : public ClientFixture {};

} // namespace MarketDataClientTests
