// getChain, the one market-data operation the application calls: its
// seventeen query items, its success body and headers, its status cases and
// its failures.
#include "ClientTestSupport.h"

namespace {

using namespace MarketDataClientTests;
using namespace SchwabMarketDataAPI;
namespace Parameters = Components::Parameters;
using Chain = Operations::getChain;

// The empty subclass gives these tests their own suite name, while the client, the server and the
// helpers such as answer, wait and lastTarget come from ClientFixture.
class OptionChainOperationTests : public ClientFixture {};

TEST_F(OptionChainOperationTests, QueryItemsFollowTheDeclaredOrderWhateverOrderTheyWereSet) {
    // The reply has to be in place before the call is made, because wait returns only the finished
    // result.
    answer(ok("option-chain.json"));
    Chain::Input::Query query{.symbol = "XYZ"};
    // The optional items are set in the reverse of the order expected in the target: range first
    // and contractType last. Items left unset do not appear in the target at all.
    query.range = "NTM";
    query.includeUnderlyingQuote = true;
    query.strikeCount = 20;
    query.contractType = Parameters::QueryParamContractType::ALL;
    wait(client.getChain(query));
    EXPECT_EQ(lastTarget(), "/marketdata/v1/chains?symbol=XYZ&contractType=ALL&strikeCount=20"
                            "&includeUnderlyingQuote=true&range=NTM");
    EXPECT_EQ(server.requests().last().header("Accept"), "application/json");

    // Designated initializers must follow declaration order in C++, so this list also shows the
    // order expected in the URL. The values cover the edge cases of writing: "$" becomes %24, the
    // whole double 100 becomes 100.0, and false and 0 are still sent because they are set.
    const Chain::Input::Query everything{.symbol = "$SPX",
                                         .contractType = Parameters::QueryParamContractType::PUT,
                                         .strikeCount = 5,
                                         .includeUnderlyingQuote = false,
                                         .strategy = Parameters::QueryParamStrategy::ANALYTICAL,
                                         .interval = 0.5,
                                         .strike = 100,
                                         .range = "ALL",
                                         .fromDate = "2024-03-01",
                                         .toDate = "2024-03-31",
                                         .volatility = 29,
                                         .underlyingPrice = 512.085,
                                         .interestRate = 5.33,
                                         .daysToExpiration = 0,
                                         .expMonth = Parameters::QueryParamExpMonth::ALL,
                                         .optionType = "S",
                                         .entitlement = Parameters::QueryParamEntitlement::PN};
    // The quality is given in thousandths, so 500 is written as q=0.500 in the Accept header.
    wait(client.getChain(everything, {.accept = {{OpenAPIRuntime::AcceptableContentType::json(), 500}}}));
    EXPECT_EQ(lastTarget(), "/marketdata/v1/chains?symbol=%24SPX&contractType=PUT&strikeCount=5"
                            "&includeUnderlyingQuote=false&strategy=ANALYTICAL&interval=0.5&strike=100.0&range=ALL"
                            "&fromDate=2024-03-01&toDate=2024-03-31&volatility=29.0&underlyingPrice=512.085"
                            "&interestRate=5.33&daysToExpiration=0&expMonth=ALL&optionType=S&entitlement=PN");
    EXPECT_EQ(server.requests().last().header("Accept"), "application/json; q=0.500");
}

TEST_F(OptionChainOperationTests, ASuccessfulReplyDecodesTheWholeChain) {
    // The charset parameter after the media type must not stop the body from being read as JSON.
    answer(ok("option-chain.json").withHeader("Content-Type", "application/json; charset=utf-8"));
    const auto output = wait(client.getChain({.symbol = "SPY"}));
    // There are two levels to check. The outer result says whether the call produced an output at
    // all, and ok() then says whether that output is the 200 case.
    ASSERT_TRUE(output.has_value()) << output.error().text();
    const auto success = output->ok();
    ASSERT_TRUE(success.has_value());
    EXPECT_EQ(success->headers.Schwab_hyphen_Client_hyphen_CorrelId, "corr-1");
    const auto& chain = success->body.json;
    EXPECT_EQ(chain.strategy, Components::Schemas::OptionChain::strategyPayload::SINGLE);
    EXPECT_EQ(chain.underlying->exchangeName, Components::Schemas::Underlying::exchangeNamePayload::PAC);
    // The reference leads into output's copy of the chain or into success, so both stay in scope
    // for the rest of the test. The map is keyed by expiration, here "2024-03-15:10", and then by
    // strike, "512.0".
    const auto& calls = chain.callExpDateMap->additionalProperties;
    ASSERT_EQ(calls.size(), 2u);
    const auto& contracts = calls.at("2024-03-15:10").additionalProperties.at("512.0");
    ASSERT_EQ(contracts.size(), 1u);
    EXPECT_EQ(contracts[0].putCall, Components::Schemas::OptionContract::putCallPayload::CALL);
    EXPECT_EQ(contracts[0].openInterest, 48211.0);
    EXPECT_EQ(contracts[0].settlementType, Components::Schemas::SettlementType::P);
    EXPECT_EQ(chain.putExpDateMap->additionalProperties.size(), 2u);
    // Asking for a case that the output does not hold gives an error describing the one it does
    // hold. Comparing rfind(text, 0) with 0 is a test for a prefix, which avoids spelling out the
    // whole chain printed after "ok(json: {".
    EXPECT_EQ(output->notFound().error().text().rfind("Unexpected response, expected status code: notFound, "
                                                      "response: ok(json: {",
                                                      0),
              0u);
}

TEST_F(OptionChainOperationTests, DocumentedErrorsAreOutputsAndOtherStatusesAreUndocumented) {
    // This reply has no Schwab headers. For an error status that is accepted and the headers are
    // simply absent, whereas a 200 without its correlation id fails the call, as a later test
    // shows.
    answer(HttpResponse::json(R"({"errors":[{"status":"404","title":"Not Found"}]})", 404));
    const auto notFound = wait(client.getChain({.symbol = "NOPE"}));
    ASSERT_TRUE(notFound.has_value()) << notFound.error().text();
    const auto payload = notFound->notFound();
    ASSERT_TRUE(payload.has_value());
    EXPECT_FALSE(payload->headers.Schwab_hyphen_Client_hyphen_CorrelId.has_value());
    EXPECT_FALSE(payload->headers.Schwab_hyphen_Resource_hyphen_Version.has_value());
    EXPECT_EQ(payload->body.json.errors->at(0).title, "Not Found");
    // The body is short, so the whole message is compared, including the JSON printed in it.
    EXPECT_EQ(notFound->ok().error().text(),
              R"(Unexpected response, expected status code: ok, response: notFound(json: {"errors":[{"status":"404","title":"Not Found"}]}))");

    expectStatusCases<Chain::Output>([&] { return client.getChain({.symbol = "SPY"}); }, true);

    // One status each from the 2xx, 3xx and 5xx ranges that the operation does not document. The
    // call still yields an output, the plain text body causes no decoding error, and the 302 is
    // reported as it is and not followed.
    for (const int status : {204, 302, 503}) {
        answer(HttpResponse::text("later", status));
        const auto other = wait(client.getChain({.symbol = "SPY"}));
        ASSERT_TRUE(other.has_value());
        // get returns a pointer that is null when the output holds another alternative, so this
        // check has to come before the dereference.
        ASSERT_NE(other->get<OpenAPIRuntime::Undocumented>(), nullptr);
        EXPECT_EQ(other->get<OpenAPIRuntime::Undocumented>()->statusCode, status);
    }
}

TEST_F(OptionChainOperationTests, RepliesThatCannotBeReadFailTheCall) {
    // A reply and the exact cause that the client must report for it.
    struct Case {
        HttpResponse response;
        std::string cause;
    };
    const std::string chain = MarketDataFixtures::read("option-chain.json");
    std::string badContract = chain;
    // The pattern is 17 characters long: 9 for the quoted key, 2 for the colon and space, and 6
    // for the quoted value. Only the first contract is changed, to a lower-case value outside the
    // enumeration. The fixture must keep this spacing: if the text is not found, find returns npos
    // and replace throws.
    badContract.replace(badContract.find("\"putCall\": \"CALL\""), 17, "\"putCall\": \"call\"");
    // Each row breaks one thing. The first lacks only the correlation id; the others carry it, so
    // that the missing header cannot hide their own cause. The last two are decoding failures, one
    // from a bad enumeration value and one from a body cut in half, and both are reported as
    // "Unknown".
    const Case cases[] = {
        {HttpResponse::json(QByteArray::fromStdString(chain)),
         "The required header field named 'Schwab-Client-CorrelId' is missing."},
        {HttpResponse::withStatus(200).withBody("<html/>", "text/html").withHeader("Schwab-Client-CorrelId", "c"),
         "Unexpected content type, expected: application/json, received: text/html"},
        {HttpResponse::withStatus(200).withHeader("Schwab-Client-CorrelId", "c"), "Missing required response body"},
        {HttpResponse::json(QByteArray::fromStdString(badContract)).withHeader("Schwab-Client-CorrelId", "c"), "Unknown"},
        {HttpResponse::json(QByteArray::fromStdString(chain.substr(0, chain.size() / 2)))
             .withHeader("Schwab-Client-CorrelId", "c"),
         "Unknown"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.cause);
        answer(testCase.response);
        const auto output = wait(client.getChain({.symbol = "SPY"}));
        ASSERT_FALSE(output.has_value());
        const auto& error = output.error();
        EXPECT_EQ(error.operationId, "getChain");
        EXPECT_EQ(error.causeDescription, testCase.cause);
        // Only the start of the message is fixed. The text of the underlying error follows it and
        // is left open.
        EXPECT_EQ(error.text().rfind("Client encountered an error invoking the operation \"getChain\", caused by \"" +
                                         testCase.cause + "\", underlying error: ",
                                     0),
                  0u);
        // The input travels in a std::any. The pointer form of any_cast gives null for another
        // type, which makes this a check, while the value form on the next line would throw.
        ASSERT_NE(std::any_cast<Chain::Input>(&error.input), nullptr);
        EXPECT_EQ(std::any_cast<Chain::Input>(error.input).query.symbol, "SPY");
    }
}

TEST_F(OptionChainOperationTests, AReplyWithoutContentTypeIsReadAsJson) {
    // The route matches each request, and the reply is built member by member so that it has the
    // correlation id a 200 needs but no Content-Type.
    server.routeWhere([](const auto&) { return true; }).respondWith([](const Testing::RecordedRequest&) {
        HttpResponse response;
        response.status = 200;
        response.headers = {{"Schwab-Client-CorrelId", "c"}};
        response.body = R"({"symbol":"SPY"})";
        return response;
    });
    const auto output = wait(client.getChain({.symbol = "SPY"}));
    ASSERT_TRUE(output.has_value()) << output.error().text();
    EXPECT_EQ(output->ok()->body.json.symbol, "SPY");
}

TEST_F(OptionChainOperationTests, InputsAndOutputsCompareAsValues) {
    // Negative and positive zero compare equal, so their hashes must agree too. Hashing the raw
    // bits of the double would give two different values for equal inputs.
    const Chain::Input a{.query = {.symbol = "SPY", .strike = -0.0}};
    const Chain::Input b{.query = {.symbol = "SPY", .strike = 0.0}};
    EXPECT_TRUE(a == b);
    EXPECT_EQ(SchwabMarketDataAPI::hashValue(a), SchwabMarketDataAPI::hashValue(b));
    // An absent strike is not the same as a strike of 0.
    EXPECT_FALSE(a == (Chain::Input{.query = {.symbol = "SPY"}}));
    // The accepted content types are part of the input's value, so two inputs with the same query
    // but different qualities are unequal.
    const Chain::Input halfQuality{.query = {.symbol = "SPY"},
                                   .headers = {.accept = {{OpenAPIRuntime::AcceptableContentType::json(), 500}}}};
    EXPECT_FALSE(halfQuality == (Chain::Input{.query = {.symbol = "SPY"}}));

    // One prepared answer serves both calls. The two outputs are decoded separately, so equality
    // here compares contents, headers included, and not identity.
    answer(ok("option-chain.json"));
    const auto first = wait(client.getChain({.symbol = "SPY"}));
    const auto second = wait(client.getChain({.symbol = "SPY"}));
    ASSERT_TRUE(first.has_value() && second.has_value());
    EXPECT_TRUE(*first == *second);
    EXPECT_EQ(SchwabMarketDataAPI::hashValue(*first), SchwabMarketDataAPI::hashValue(*second));
}

} // namespace
