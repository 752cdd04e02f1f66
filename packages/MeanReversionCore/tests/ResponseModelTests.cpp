// The market-data answers: option chains with their expiration maps, quotes,
// and market hours (lists or a single object per product), their failures with
// the path to the failing member, and encoding back without empty members.
#include "MeanReversionCore/marketdata/MarketHoursResponse.h"
#include "MeanReversionCore/marketdata/OptionChainResponse.h"
#include "MeanReversionCore/marketdata/QuoteResponse.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

namespace {

using namespace MeanReversionCore;
using Coding::Json;
using Kind = Coding::DecodingError::Kind;

// One call contract with a full set of members. Tests depend on what it lacks as much as on what
// it holds: tradeTimeInLong and timeValue are absent and must decode as empty. The added
// extraMember has to be passed over by the decoder, or no chain built from this would decode.
Json contract() {
    return Json::parse(R"({"putCall":"CALL","symbol":"SPY  240216C00450000","description":"SPY Feb 16 2024 450 Call",
        "exchangeName":"OPR","bid":1.0,"ask":1.1,"last":1.05,"mark":1.05,"bidSize":10,"askSize":12,"lastSize":1,
        "highPrice":1.2,"lowPrice":0.9,"openPrice":1.0,"closePrice":1.0,"totalVolume":600,
        "quoteTimeInLong":1707000000000,"netChange":0.05,"volatility":14.2,"delta":0.4,"gamma":0.05,"theta":-0.2,
        "vega":0.3,"rho":0.01,"openInterest":2000,"strikePrice":450.0,
        "expirationDate":"2024-02-16T21:00:00.000+00:00","daysToExpiration":35,"expirationType":"S",
        "multiplier":100.0,"settlementType":"P","inTheMoney":false,"nonStandard":false,"mini":false,
        "pennyPilot":true,"extraMember":"dropped"})");
}

// The closing price is sent here as "close", not "closePrice", and there is no quoteTime, so both
// the renamed member and the empty optional can be checked from this one object.
Json underlying() {
    return Json::parse(R"({"symbol":"SPY","description":"SPDR S&P 500","bid":448.4,"ask":448.6,"last":448.5,
        "mark":448.5,"markChange":1.2,"markPercentChange":0.27,"bidSize":3,"askSize":4,"highPrice":449,
        "lowPrice":446,"openPrice":447,"close":447.3,"totalVolume":50000000,"exchangeName":"PAC",
        "fiftyTwoWeekHigh":460,"fiftyTwoWeekLow":380,"percentChange":0.27})");
}

// A valid answer that each test takes as its starting point and then alters. It holds two
// contracts under one expiration and one strike, and no putExpDateMap at all, which is what the
// test of absent maps compares against.
Json chain() {
    Json answer = Json::parse(R"({"symbol":"SPY","status":"SUCCESS","strategy":"SINGLE","isDelayed":false,
        "isIndex":false,"underlyingPrice":448.5,"numberOfContracts":2})");
    answer["underlying"] = underlying();
    Json second = contract();
    // The two contracts are otherwise equal, so the symbol alone shows whether the list kept its
    // order and which element a test has reached.
    second["symbol"] = "SPY  240216C00450000-2";
    answer["callExpDateMap"]["2024-02-16:35"]["450.0"] = Json::array({contract(), second});
    return answer;
}

TEST(ResponseModelTests, ChainDecodesItsMapsInAnswerOrder) {
    const auto decoded = Coding::decodeJson<OptionChainResponse>(chain());
    // Stops the test before the result is dereferenced, and prints the decoder's own message with
    // the failing path.
    ASSERT_TRUE(decoded) << decoded.error().message();
    ASSERT_TRUE(decoded->underlying);
    EXPECT_EQ(decoded->underlying->exchangeName, "PAC");
    EXPECT_EQ(decoded->underlying->closePrice, 447.3) << "the broker's \"close\" of a chain's underlying";
    EXPECT_FALSE(decoded->underlying->quoteTime);
    EXPECT_FALSE(decoded->putExpDateMap);
    ASSERT_TRUE(decoded->callExpDateMap);
    // Both map keys stay the text that was sent. The strike is looked up as "450.0", so a key
    // normalised to "450" would make at() throw.
    const auto& contracts = decoded->callExpDateMap->at("2024-02-16:35").at("450.0");
    ASSERT_EQ(contracts.size(), 2u);
    EXPECT_EQ(contracts[1].symbol, "SPY  240216C00450000-2");
    EXPECT_EQ(contracts[0].delta, 0.4);
    EXPECT_EQ(contracts[0].openInterest, 2000);
    // Milliseconds since the epoch need more than 32 bits, so a narrower field would fail here.
    EXPECT_EQ(contracts[0].quoteTimeInLong, 1707000000000);
    EXPECT_FALSE(contracts[0].tradeTimeInLong);
    EXPECT_TRUE(contracts[0].pennyPilot);
    EXPECT_EQ(decoded->numberOfContracts, 2);
}

TEST(ResponseModelTests, AbsentAndEmptyMapsDiffer) {
    auto answer = chain();
    // An empty object gives a map that is present with no entries, while the missing member in
    // chain() gives no map. Code reading the model can tell the two apart.
    answer["putExpDateMap"] = Json::object();
    // An explicit null for an optional member decodes like a missing one and is not an error. The
    // same null on a required member fails, as the "mini" case of the next test shows.
    answer["underlying"] = nullptr;
    const auto decoded = Coding::decodeJson<OptionChainResponse>(answer);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->underlying);
    ASSERT_TRUE(decoded->putExpDateMap);
    EXPECT_TRUE(decoded->putExpDateMap->empty());
}

// Each case breaks one member of a valid chain and states the error kind and path. A missing key
// is reported at the object that lacks it, so that path ends at "underlying" or "Index 1". A null
// or a wrong value is reported at the member itself, so the path ends in its name.
TEST(ResponseModelTests, ChainFailuresNameTheirPath) {
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        Kind kind;
        std::string path;
    };
    // Reaches the second contract, so the expected paths contain "Index 1" and prove that the
    // index counts from zero. The keys must match those in chain(), because operator[] on a
    // mutable object would create a missing one instead of failing.
    auto member = [](Json& answer) -> Json& { return answer["callExpDateMap"]["2024-02-16:35"]["450.0"][1]; };
    // An optional member of the wrong type is still an error: "0.4" as text does not quietly
    // become an empty delta. The fraction 1.5 for openInterest has the right JSON type but does
    // not fit an integer, hence dataCorrupted and not typeMismatch. The strike key has a dot of
    // its own, so the path text cannot be split back into its parts at the dots.
    const Case cases[] = {
        {"underlying without exchange", [](Json& a) { a["underlying"].erase("exchangeName"); }, Kind::keyNotFound,
         "underlying"},
        {"contract without open interest", [&](Json& a) { member(a).erase("openInterest"); }, Kind::keyNotFound,
         "callExpDateMap.2024-02-16:35.450.0.Index 1"},
        {"null required member", [&](Json& a) { member(a)["mini"] = nullptr; }, Kind::valueNotFound,
         "callExpDateMap.2024-02-16:35.450.0.Index 1.mini"},
        {"number as text", [&](Json& a) { member(a)["bid"] = "1.0"; }, Kind::typeMismatch,
         "callExpDateMap.2024-02-16:35.450.0.Index 1.bid"},
        {"optional of the wrong type", [&](Json& a) { member(a)["delta"] = "0.4"; }, Kind::typeMismatch,
         "callExpDateMap.2024-02-16:35.450.0.Index 1.delta"},
        {"fractional integer", [&](Json& a) { member(a)["openInterest"] = 1.5; }, Kind::dataCorrupted,
         "callExpDateMap.2024-02-16:35.450.0.Index 1.openInterest"},
        {"bool as number", [&](Json& a) { a["isDelayed"] = 0; }, Kind::typeMismatch, "isDelayed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh chain for each case keeps an earlier change from causing the next failure.
        auto answer = chain();
        c.change(answer);
        const auto decoded = Coding::decodeJson<OptionChainResponse>(answer);
        ASSERT_FALSE(decoded);
        EXPECT_EQ(decoded.error().kind, c.kind);
        EXPECT_EQ(decoded.error().pathText(), c.path);
    }
}

TEST(ResponseModelTests, MemberNamesAreCaseSensitive) {
    auto answer = chain();
    auto& first = answer["callExpDateMap"]["2024-02-16:35"]["450.0"][0];
    // The correct key has to go first. With "delta" still present the field would hold 0.4, and
    // the test could not show that "Delta" was ignored.
    first.erase("delta");
    first["Delta"] = 0.5;
    const auto decoded = Coding::decodeJson<OptionChainResponse>(answer);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->callExpDateMap->at("2024-02-16:35").at("450.0")[0].delta);
}

// The answer is an object keyed by symbol, and the keys are kept as sent, "$" included. An empty
// quote is accepted because its members are optional.
TEST(ResponseModelTests, QuotesKeepTheirKeys) {
    const auto quotes = Coding::decode<QuoteMap>(
        R"({"SPY":{"symbol":"SPY","lastPrice":448.5,"totalVolume":100,"quote":{"nested":"ignored"}},"$SPX":{}})");
    ASSERT_TRUE(quotes);
    ASSERT_EQ(quotes->size(), 2u);
    // The nested "quote" object here has no lastPrice, so the one at the top level stands.
    EXPECT_EQ(quotes->at("SPY").lastPrice, 448.5);
    EXPECT_FALSE(quotes->at("$SPX").symbol);
    EXPECT_FALSE(quotes->at("$SPX").lastPrice);
    // One mistyped member in one quote fails the whole map. No partial result comes back.
    EXPECT_FALSE(Coding::decode<QuoteMap>(R"({"SPY":{"lastPrice":"448.5"}})"));
}

// A product's value may be a list or a bare object, and both end up as a list. The two EQ entries
// stay two, the bare EQO object becomes a list of one, and the empty IND list stays present and
// empty. Readers of the model therefore need only one shape.
TEST(ResponseModelTests, MarketHoursAcceptAListOrOneObject) {
    const auto hours = Coding::decode<MarketHoursResponse>(R"({
        "equity":{"EQ":[{"date":"2024-07-03","isOpen":true,"sessionHours":{"regularMarket":[
            {"start":"2024-07-03T09:30:00-04:00","end":"2024-07-03T13:00:00-04:00"}]}},{"isOpen":false}]},
        "option":{"EQO":{"isOpen":false,"product":"EQO"},"IND":[]}})");
    ASSERT_TRUE(hours) << hours.error().message();
    ASSERT_TRUE(hours->equity);
    const auto& equity = hours->equity->at("EQ");
    ASSERT_EQ(equity.size(), 2u);
    EXPECT_TRUE(equity[0].isOpen);
    // Session times stay text with the offset they were sent with, so they are compared as
    // strings.
    EXPECT_EQ(equity[0].sessionHours->regularMarket->at(0).end, "2024-07-03T13:00:00-04:00");
    EXPECT_FALSE(equity[1].date);
    const auto& single = hours->option->at("EQO");
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].product, "EQO");
    EXPECT_TRUE(hours->option->at("IND").empty());
    // Market types that the answer does not mention stay empty and are not filled with empty maps.
    EXPECT_FALSE(hours->bond);
    EXPECT_FALSE(hours->forex);

    // isOpen is the required member of an entry. The date may be missing, as in the second EQ
    // entry above, but an entry without isOpen fails the answer.
    const auto missing = Coding::decode<MarketHoursResponse>(R"({"equity":{"EQ":[{"date":"2024-07-03"}]}})");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, Kind::keyNotFound);
    // Accepting two shapes does not mean accepting anything: a plain string is neither a list nor
    // an object and is refused.
    EXPECT_FALSE(Coding::decode<MarketHoursResponse>(R"({"equity":{"EQ":"open"}})"));
}

// Members are gathered from three levels into one flat quote: the asset type from the top, prices
// from "quote", and the description and exchange from "reference". Objects the model does not use,
// such as "fundamental", do no harm.
TEST(ResponseModelTests, ALiveQuoteIsReadFromItsNestedQuoteAndReference) {
    const auto quotes = Coding::decode<QuoteMap>(R"({
        "SPY": {"assetMainType": "EQUITY", "assetSubType": "ETF", "symbol": "SPY", "realtime": true,
                "quote": {"bidPrice": 546.19, "askPrice": 546.21, "lastPrice": 546.2, "openPrice": 544.1,
                          "highPrice": 547.0, "lowPrice": 543.8, "closePrice": 543.9, "netChange": 2.3,
                          "netPercentChange": 0.42, "totalVolume": 41250000, "tradeTime": 1718640000000,
                          "quoteTime": 1718640001000, "52WeekHigh": 548.1, "52WeekLow": 410.2, "mark": 546.2,
                          "markChange": 2.3, "markPercentChange": 0.42, "volatility": 0.07, "bidSize": 4},
                "reference": {"description": "SPDR S&P 500", "exchange": "P", "exchangeName": "NYSE Arca"},
                "fundamental": {"divFreq": 0}},
        "OLD": {"lastPrice": 1.5, "description": "top level"},
        "BOTH": {"lastPrice": 1.5, "quote": {"lastPrice": 2.5}}})");
    ASSERT_TRUE(quotes) << quotes.error().message();
    const auto& spy = quotes->at("SPY");
    EXPECT_EQ(spy.assetMainType, "EQUITY");
    EXPECT_EQ(spy.bidPrice, 546.19);
    EXPECT_EQ(spy.askPrice, 546.21);
    EXPECT_EQ(spy.lastPrice, 546.2);
    EXPECT_EQ(spy.openPrice, 544.1);
    EXPECT_EQ(spy.highPrice, 547.0);
    EXPECT_EQ(spy.lowPrice, 543.8);
    EXPECT_EQ(spy.closePrice, 543.9);
    EXPECT_EQ(spy.netChange, 2.3);
    // Some nested members have another name than the field they fill: netPercentChange gives
    // percentChange, tradeTime and quoteTime give the fields ending in InLong, and 52WeekHigh and
    // 52WeekLow give the fiftyTwoWeek fields.
    EXPECT_EQ(spy.percentChange, 0.42);
    EXPECT_EQ(spy.totalVolume, 41250000);
    EXPECT_EQ(spy.tradeTimeInLong, 1718640000000);
    EXPECT_EQ(spy.quoteTimeInLong, 1718640001000);
    EXPECT_EQ(spy.fiftyTwoWeekHigh, 548.1);
    EXPECT_EQ(spy.fiftyTwoWeekLow, 410.2);
    EXPECT_EQ(spy.mark, 546.2);
    EXPECT_EQ(spy.markChange, 2.3);
    EXPECT_EQ(spy.markPercentChange, 0.42);
    EXPECT_EQ(spy.volatility, 0.07);
    EXPECT_EQ(spy.description, "SPDR S&P 500");
    EXPECT_EQ(spy.exchange, "P");
    EXPECT_EQ(spy.exchangeName, "NYSE Arca");
    // Without a nested "quote" the top-level members are read, so a flat answer still works.
    EXPECT_EQ(quotes->at("OLD").lastPrice, 1.5);
    EXPECT_EQ(quotes->at("OLD").description, "top level");
    // When both levels carry the member the nested one wins, 2.5 over 1.5.
    EXPECT_EQ(quotes->at("BOTH").lastPrice, 2.5);

    // Written flat, read back the same.
    const auto again = Coding::decode<QuoteResponse>(Coding::encode(spy).value());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->lastPrice, 546.2);
    EXPECT_EQ(again->exchangeName, "NYSE Arca");

    const auto wrong = Coding::decode<QuoteMap>(R"({"SPY": {"quote": {"bidPrice": "546.19"}}})");
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().kind, Kind::typeMismatch);
    // The path follows the JSON as it was sent, with the "quote" level in it, although the decoded
    // field sits directly on the quote.
    EXPECT_EQ(wrong.error().pathText(), "SPY.quote.bidPrice");
}

TEST(ResponseModelTests, EncodingLeavesOutEmptyMembersAndRoundTrips) {
    MarketHoursResponse hours;
    // One default entry in the list. Only isOpen is set afterwards, so the encoded text shows
    // exactly which members are written when the rest are empty.
    hours.equity = ProductHoursMap{{"EQ", MarketHoursList{MarketHours{}}}};
    hours.equity->at("EQ")[0].isOpen = true;
    // Compared as exact text, so even a change in spacing or an added null member would fail.
    EXPECT_EQ(Coding::encode(hours).value(), R"({"equity":{"EQ":[{"isOpen":true}]}})");
    EXPECT_EQ(Coding::encode(QuoteResponse{}).value(), "{}");

    const auto decoded = Coding::decodeJson<OptionChainResponse>(chain()).value();
    // The second decode reads what the encoder wrote from the model, not the original JSON, so a
    // required member lost in encoding would make it fail.
    const auto again = Coding::decodeJson<OptionChainResponse>(Coding::encodeJson(decoded).value());
    ASSERT_TRUE(again);
    const auto& contract = again->callExpDateMap->at("2024-02-16:35").at("450.0")[0];
    EXPECT_EQ(contract.volatility, 14.2);
    // Still empty after the round trip: a missing value was not turned into zero.
    EXPECT_FALSE(contract.timeValue);
    EXPECT_EQ(again->underlying->fiftyTwoWeekLow, 380);
}

} // namespace
