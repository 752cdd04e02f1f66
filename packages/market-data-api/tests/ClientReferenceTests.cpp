// The movers, market-hours and instrument operations on the wire against a
// loopback server: the request each one sends, its success body, and every
// status case.
#include "ClientTestSupport.h"

namespace {

using namespace MarketDataClientTests;
using namespace SchwabMarketDataAPI;
namespace Parameters = Components::Parameters;
namespace Schemas = Components::Schemas;

TEST_F(OperationTests, GetMoversPutsTheSegmentInThePath) {
    // Stays in force until the next answer(), so it serves the second call of this test too.
    answer(ok("movers.json"));
    const auto output = wait(client.getMovers({.symbol_id = Parameters::PathParamSymbol::_dollar_DJI}, {}));
    // An ASSERT rather than an EXPECT, because the lines below read through output and need a
    // value there.
    ASSERT_TRUE(output.has_value()) << output.error().text();
    EXPECT_EQ(lastTarget(), "/marketdata/v1/movers/%24DJI");
    // Kept in a local so that what ok() returns outlives the reference taken through it on the
    // next line.
    const auto success = output->ok();
    const auto& screeners = success->body.json.screeners;
    ASSERT_EQ(screeners->size(), 2u);
    EXPECT_EQ(screeners->at(1).direction, Schemas::Screener::directionPayload::down);
    // The enumerator _60 travels as the number 60, and sort goes before frequency as in the field
    // list of Query.
    wait(client.getMovers({.symbol_id = Parameters::PathParamSymbol::OPTION_CALL},
                          {.sort = Parameters::QueryParamSort::PERCENT_CHANGE_DOWN,
                           .frequency = Parameters::QueryParamFrequency::_60}));
    EXPECT_EQ(lastTarget(), "/marketdata/v1/movers/OPTION_CALL?sort=PERCENT_CHANGE_DOWN&frequency=60");

    // The header is required for a 200, so it is set by hand here; the empty object then tests the
    // absent list and nothing else.
    answer(HttpResponse::json("{}").withHeader("Schwab-Client-CorrelId", "c"));
    const auto empty = wait(client.getMovers({.symbol_id = Parameters::PathParamSymbol::NYSE}, {}));
    EXPECT_FALSE(empty->ok()->body.json.screeners.has_value());
    // True because getMovers documents a 404.
    expectStatusCases<Operations::getMovers::Output>(
        [&] { return client.getMovers({.symbol_id = Parameters::PathParamSymbol::NYSE}, {}); }, true);
}

// A list is sent as one item per element under the same name, not as one item joined by commas.
TEST_F(OperationTests, GetMarketHoursRepeatsTheMarketsItem) {
    answer(ok("market-hours.json"));
    const auto output = wait(client.getMarketHours(
        {.markets = {Parameters::QueryParamMarketsPayload::equity, Parameters::QueryParamMarketsPayload::option},
         .date = "2024-03-05"}));
    ASSERT_TRUE(output.has_value()) << output.error().text();
    EXPECT_EQ(lastTarget(), "/marketdata/v1/markets?markets=equity&markets=option&date=2024-03-05");
    const auto success = output->ok();
    const auto& markets = success->body.json.additionalProperties;
    ASSERT_EQ(markets.size(), 2u);
    // The body is a map of maps: the outer key is the market and the inner key a product in it.
    // at() throws on an absent key, which gtest reports as a failure of this test.
    const auto& equity = markets.at("equity").additionalProperties.at("EQ");
    EXPECT_EQ(equity.sessionHours->additionalProperties.size(), 3u);
    // An empty list adds no item at all, not an empty "markets=", so the target has no question
    // mark either.
    wait(client.getMarketHours({.markets = {}}));
    EXPECT_EQ(lastTarget(), "/marketdata/v1/markets");
    // False because a 404 is not among the documented cases of getMarketHours and must come back
    // as undocumented.
    expectStatusCases<Operations::getMarketHours::Output>(
        [&] { return client.getMarketHours({.markets = {Parameters::QueryParamMarketsPayload::bond}}); }, false);
}

TEST_F(OperationTests, GetMarketHourNamesTheMarketInThePath) {
    answer(ok("market-hours.json"));
    const auto output = wait(client.getMarketHour({.market_id = Parameters::PathParamMarket::forex}, {}));
    ASSERT_TRUE(output.has_value()) << output.error().text();
    EXPECT_EQ(lastTarget(), "/marketdata/v1/markets/forex");
    // The fixture holds two markets although one was asked for: the body is read as it comes and
    // is not compared with the request.
    EXPECT_EQ(output->ok()->body.json.additionalProperties.size(), 2u);

    // Text stands where the schema wants an object. With the required header in place, the failure
    // can come from the body alone.
    answer(HttpResponse::json(R"({"equity":{"EQ":"closed"}})").withHeader("Schwab-Client-CorrelId", "c"));
    const auto bad = wait(client.getMarketHour({.market_id = Parameters::PathParamMarket::equity}, {}));
    ASSERT_FALSE(bad.has_value());
    EXPECT_EQ(bad.error().causeDescription, "Unknown");
    // The date is there for the check that follows: lastTarget() then shows the last of these
    // calls, with the space sent as %20 and not as a plus sign.
    expectStatusCases<Operations::getMarketHour::Output>(
        [&] { return client.getMarketHour({.market_id = Parameters::PathParamMarket::bond}, {.date = "x y"}); }, true);
    EXPECT_EQ(lastTarget(), "/marketdata/v1/markets/bond?date=x%20y");
}

TEST_F(OperationTests, GetInstrumentsNeedsBothSuccessHeaders) {
    // ok() sets the correlation header alone, so the second header this operation requires is
    // added here.
    answer(ok("instruments.json").withHeader("Schwab-Resource-Version", "1"));
    const auto output = wait(client.getInstruments(
        {.symbol = "AAPL inc", .projection = Parameters::QueryParamprojection::desc_hyphen_regex}));
    ASSERT_TRUE(output.has_value()) << output.error().text();
    // The enumerator desc_hyphen_regex stands for the raw value "desc-regex", which is what goes
    // on the wire.
    EXPECT_EQ(lastTarget(), "/marketdata/v1/instruments?symbol=AAPL%20inc&projection=desc-regex");
    const auto success = output->ok();
    // Read as an integer in the success case, while the error cases keep the same header as text,
    // "v2" in their test.
    EXPECT_EQ(success->headers.Schwab_hyphen_Resource_hyphen_Version, 1);
    ASSERT_EQ(success->body.json.instruments->size(), 2u);
    EXPECT_EQ(success->body.json.instruments->at(0).fundamental->dividendFreq, 4);

    // The same body without the version header: the call fails even though the body could be read.
    answer(ok("instruments.json"));
    const auto missing = wait(client.getInstruments({.symbol = "A", .projection = Parameters::QueryParamprojection::search}));
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().causeDescription, "The required header field named 'Schwab-Resource-Version' is missing.");

    // A version that is not a whole number fails the call; 1.5 is not cut down to 1.
    answer(ok("instruments.json").withHeader("Schwab-Resource-Version", "1.5"));
    const auto fractional =
        wait(client.getInstruments({.symbol = "A", .projection = Parameters::QueryParamprojection::search}));
    ASSERT_FALSE(fractional.has_value());
    // The cause is reported in general terms, and the conversion message appears in the full text
    // checked next.
    EXPECT_EQ(fractional.error().causeDescription, "Unknown");
    EXPECT_NE(fractional.error().text().find("Failed to convert to the requested type."), std::string::npos);
    // The last answer still carries the version 1.5, but expectStatusCases sets a new answer
    // before its first call.
    expectStatusCases<Operations::getInstruments::Output>(
        [&] { return client.getInstruments({.symbol = "A", .projection = Parameters::QueryParamprojection::search}); },
        false);
}

TEST_F(OperationTests, GetInstrumentsByCusipReadsOneInstrument) {
    answer(ok("instrument.json").withHeader("Schwab-Resource-Version", "2"));
    // The id is text, so its leading zero survives into the path; as a number, 037833100 would
    // lose it.
    const auto output = wait(client.getInstrumentsByCusip({.cusip_id = "037833100"}));
    ASSERT_TRUE(output.has_value()) << output.error().text();
    EXPECT_EQ(lastTarget(), "/marketdata/v1/instruments/037833100");
    const auto success = output->ok();
    const auto& instrument = success->body.json;
    // Compared as text: "1.0" keeps its decimal, and no rounding enters the check.
    EXPECT_EQ(instrument.bondFactor, "1.0");
    EXPECT_EQ(instrument.bondInstrumentInfo->bondMultiplier, "0.01");
    EXPECT_EQ(instrument._type, Schemas::InstrumentResponse::_typePayload::EQUITY);
    // True because this lookup documents a 404, unlike the search in the test above.
    expectStatusCases<Operations::getInstrumentsByCusip::Output>(
        [&] { return client.getInstrumentsByCusip({.cusip_id = "037833100"}); }, true);
}

} // namespace
