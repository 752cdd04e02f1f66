// The optional response log: one line per response with the operation and
// status, the body shortened for the line but whole for the observer, account
// numbers masked, headers never shown, and the response unchanged.
#include "SharedTestSupport.h"

#include "SchwabAPIShared/AccountNumberMask.h"
#include "SchwabAPIShared/ResponseLoggingMiddleware.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/LoopbackHttpServer.h"
#include "trader-api/Servers.h"
#include "trader-api/Client.h"

namespace {

using Testing::HttpResponse;
using namespace SharedTestSupport;

// Keeps its own strings because the observer is handed string views, which do not own their text.
struct Observation {
    std::string operationId;
    int status = 0;
    std::string body;
};

class ResponseLoggingTests : public ::testing::Test {
protected:
    ResponseLoggingTests()
        : client(SchwabTraderAPI::Servers::Server1::url(server.baseUrl().toString().toStdString()).value(),
                 SchwabAPIShared::SchwabAPIClientFactory::traderConfiguration(),
                 std::make_shared<OpenAPIRuntime::QtNetworkTransport>(),
                 {std::make_shared<SchwabAPIShared::ResponseLoggingMiddleware>(
                     [this](std::string_view line) { lines.emplace_back(line); })}) {
        // The observer is shared by the whole class, so the fixture installs it for each test and
        // takes it away again in the destructor.
        SchwabAPIShared::ResponseLoggingMiddleware::setResponseObserver(
            [this](std::string_view operation, int status, std::string_view body) {
                observations.push_back({std::string(operation), status, std::string(body)});
            });
    }
    // Without this, a response logged in a later test would call a lambda whose fixture is already
    // destroyed.
    ~ResponseLoggingTests() override { SchwabAPIShared::ResponseLoggingMiddleware::setResponseObserver({}); }

    void answer(const HttpResponse& response) { server.routeWhere([](const auto&) { return true; }).respond(response); }

    // Declared before the client because members are initialised in declaration order and the
    // client's initialiser asks the server for its address.
    Testing::LoopbackHttpServer server;
    SchwabTraderAPI::Client client;
    std::vector<std::string> lines;
    std::vector<Observation> observations;
};

// A 204 lands in the undocumented case with a null body, while the line and the observer both get
// the placeholder. The exact comparison of the line also proves that the correlation header is
// left out.
TEST_F(ResponseLoggingTests, AnEmptyReplyIsLoggedAsSuch) {
    answer(HttpResponse::withStatus(204).withHeader("Schwab-Client-CorrelId", "secret-correlation"));
    const auto output = wait(client.getUserPreference());
    ASSERT_TRUE(output.has_value());
    EXPECT_EQ(output->caseName(), "undocumented");
    EXPECT_EQ(output->get<OpenAPIRuntime::Undocumented>()->payload.body, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[SchwabAPI] [getUserPreference] 204 \u2014 <empty body>");
    ASSERT_EQ(observations.size(), 1u);
    EXPECT_EQ(observations[0].body, "<empty body>");
}

TEST_F(ResponseLoggingTests, ALongBodyIsShortenedForTheLineOnly) {
    // With 42 bytes of JSON before the text and 5 after it, the body is 3,037 bytes, well past the
    // 2,000 that the line keeps.
    std::string text(2990, 'x');
    const std::string body = "[{\"streamerInfo\":[{\"schwabClientChannel\":\"" + text + "\"}]}]";
    ASSERT_GT(body.size(), 3000u);
    answer(HttpResponse::json(QByteArray::fromStdString(body)).withHeader("X-Secret", "header-value"));
    const auto output = wait(client.getUserPreference());
    ASSERT_TRUE(output.has_value()) << output.error().text();
    // The caller decodes the full text, so shortening the line must work on a copy and not on the
    // response body.
    EXPECT_EQ(output->ok()->body.json.values.at(0).streamerInfo->at(0).schwabClientChannel, text);
    ASSERT_EQ(lines.size(), 1u);
    const std::string prefix = "[SchwabAPI] [getUserPreference] 200 \u2014 ";
    EXPECT_EQ(lines[0], prefix + body.substr(0, 2000) + "... [truncated]");
    EXPECT_EQ(lines[0].find("header-value"), std::string::npos);
    ASSERT_EQ(observations.size(), 1u);
    EXPECT_EQ(observations[0].body, body);
    EXPECT_EQ(observations[0].status, 200);
}

TEST_F(ResponseLoggingTests, ABodyBeyondTheLimitIsNotBufferedButStillReachesTheCaller) {
    // The value alone is exactly as long as the limit, and the JSON around it adds 39 bytes, which
    // pushes the body just over.
    const std::string body = "[{\"offers\":[{\"mktDataPermission\":\"" +
                             std::string(SchwabAPIShared::ResponseLoggingMiddleware::bodyLimit, 'p') + "\"}]}]";
    answer(HttpResponse::json(QByteArray::fromStdString(body)));
    const auto output = wait(client.getUserPreference());
    ASSERT_TRUE(output.has_value()) << output.error().text();
    EXPECT_EQ(output->ok()->body.json.values.at(0).offers->at(0).mktDataPermission->size(),
              SchwabAPIShared::ResponseLoggingMiddleware::bodyLimit);
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // what follows the opening bracket is left open.
    EXPECT_EQ(lines[0].rfind("[SchwabAPI] [getUserPreference] 200 \u2014 <body omitted: logging skipped because "
                             "response exceeded 131072 bytes or could not be buffered (",
                             0),
              0u);
    EXPECT_EQ(observations.at(0).body.rfind("<body omitted:", 0), 0u);
}

// Masking keeps the last four digits, so "12345678" becomes "****5678". The observer gets the
// masked text too, even though its body is not shortened.
TEST_F(ResponseLoggingTests, AccountNumbersAreMaskedInTheLineAndForTheObserver) {
    answer(HttpResponse::json(
        R"([{"accounts":[{"accountNumber":"12345678","nickName":"Trading"}]}])"));
    ASSERT_TRUE(wait(client.getUserPreference()).has_value());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("12345678"), std::string::npos);
    EXPECT_NE(lines[0].find(R"("accountNumber":"****5678")"), std::string::npos);
    EXPECT_EQ(observations.at(0).body.find("12345678"), std::string::npos);

    // A number is replaced by a quoted string, since asterisks would not be valid in a JSON
    // number. A value as short as "12" is masked entirely, because showing its last four digits
    // would show all of it.
    EXPECT_EQ(SchwabAPIShared::maskAccountNumbers(R"({"a":[{"accountNumber":987654321}],"accountNumber":"12"})"),
              R"({"a":[{"accountNumber":"****4321"}],"accountNumber":"****"})");
    // In text that is not JSON the long run of digits is masked, while the short ones in "12:30"
    // stay.
    EXPECT_EQ(SchwabAPIShared::maskAccountNumbers("account 12345678 failed at 12:30"), "account ****5678 failed at 12:30");
}

TEST_F(ResponseLoggingTests, AFailedCallIsNotLogged) {
    // With the server stopped no response arrives, so neither the line nor the observer has
    // anything to report.
    server.stop();
    EXPECT_FALSE(wait(client.getUserPreference()).has_value());
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(observations.empty());
}

} // namespace
