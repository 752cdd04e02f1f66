// The fixture of the trader client's wire tests: the client built as the
// application's clients are (bearer middleware first) against a loopback
// server, and a check of the eight output cases of any operation.
#pragma once

#include "Fixtures.h"

#include "platform/Concurrency/WaitFor.h"
#include "testing/LoopbackHttpServer.h"
#include "trader-api/Client.h"

#include <gtest/gtest.h>

namespace TraderClientTesting {

using namespace SchwabTraderAPI;
using Testing::HttpResponse;
namespace Schemas = Components::Schemas;

class TraderClientTests : public ::testing::Test {
protected:
    // Builds the client (in TraderClientFixture.cpp, so the test files do not
    // compile the factory, the middleware and the transport).
    TraderClientTests();

    // Runs a call to its end and unwraps the outer layer, which is empty when the call did not
    // finish. That case fails the test and becomes a default ClientError, so the caller still gets
    // an ordinary failed result.
    template <typename Output>
    Result<Output> wait(QCoro::Task<Result<Output>> task) {
        auto result = Concurrency::waitFor(std::move(task));
        EXPECT_TRUE(result.has_value()) << "the call did not finish";
        return result ? std::move(*result) : tl::unexpected(OpenAPIRuntime::ClientError{});
    }

    // Matches whatever is sent, so a wrong method or path shows up in the checks on last(). Tests
    // call it repeatedly and count on the latest answer being served.
    void answer(const HttpResponse& response) { server.routeWhere([](const auto&) { return true; }).respond(response); }

    static HttpResponse fixture(const std::string& name, int status = 200) {
        return HttpResponse::json(QByteArray::fromStdString(TraderFixtures::read(name)), status)
            .withHeader("Schwab-Client-CorrelId", "corr-1");
    }

    // Copies the newest request into a member so the returned reference stays usable after the
    // call; the next call overwrites it. A request must have arrived first.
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
            // The header name is in lower case here and in mixed case in fixture(), so reading it
            // must ignore case.
            answer(HttpResponse::json(QByteArray::fromStdString(TraderFixtures::read("service-error.json")),
                                      testCase.status)
                       .withHeader("schwab-client-correlid", "corr-9"));
            // call() has to start a new request each time, since it runs ten times here: eight
            // statuses and two unreadable answers. An error status the client can read is a value,
            // not an error.
            const auto output = wait<Output>(call());
            ASSERT_TRUE(output.has_value()) << output.error().text();
            EXPECT_EQ(output->caseName(), testCase.caseName);
            std::visit(
                [&](const auto& payload) {
                    using Payload = std::remove_cvref_t<decltype(payload)>;
                    // Payloads are told apart by header spelling: the error cases have CorrelID,
                    // while the successes read in the tests use CorrelId and so land in the last
                    // branch.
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
        // A documented status does not excuse a wrong content type: the answer fails instead of
        // yielding unauthorized.
        answer(HttpResponse::text("<html>sign in</html>", 401));
        const auto html = wait<Output>(call());
        ASSERT_FALSE(html.has_value());
        EXPECT_EQ(html.error().causeDescription,
                  "Unexpected content type, expected: application/json, received: text/plain; charset=utf-8");
        // This bare 401 stays as the server's answer afterwards, so a test must set its own before
        // checking another operation.
        answer(HttpResponse::withStatus(401));
        EXPECT_FALSE(wait<Output>(call()).has_value());
    }

    // Must stay before client: members are initialised in this order, and the client's URL is read
    // from the server.
    Testing::LoopbackHttpServer server;
    Client client;
    mutable Testing::RecordedRequest recorded;
};

} // namespace TraderClientTesting
