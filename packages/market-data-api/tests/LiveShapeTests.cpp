// Bodies as the live broker writes them, which differ from its published
// document: chain contracts with "bid"/"ask"/"last"/"mark", flags without the
// "is" prefix and numeric deliverable units; expiration entries dated under
// "expirationDate"; movers with "lastPrice", "netChange" and the rest. Each
// decodes with every value kept, encodes back to what came in, and the
// documented form still reads.
#include "Fixtures.h"

#include "market-data-api/Components/Schemas/ExpirationChain.h"
#include "market-data-api/Components/Schemas/OptionChain.h"
#include "market-data-api/Components/Schemas/Screener.h"

#include <gtest/gtest.h>

namespace {

using namespace SchwabMarketDataAPI::Components::Schemas;
using Kind = Coding::DecodingError::Kind;
using SchwabMarketDataAPI::decoderOptions;
using SchwabMarketDataAPI::encoderOptions;

// Wraps the library decoder with this client's options. A failure comes back as a DecodingError
// value, so a test can look at its kind and path.
template <typename T>
tl::expected<T, Coding::DecodingError> decode(std::string_view json) {
    return Coding::decode<T>(json, decoderOptions());
}

// Decodes, then checks that encoding gives back the same JSON.
template <typename T>
T decodeKeepingEveryValue(std::string_view json) {
    // T cannot be deduced from the arguments, so each call names it. The error text streamed on
    // the next line is evaluated only when the check fails, so error() is not read on a good
    // result.
    const auto decoded = decode<T>(json);
    EXPECT_TRUE(decoded.has_value()) << decoded.error().message();
    // ASSERT macros need a function that returns void, so this helper uses EXPECT and leaves early
    // by hand. Without the return, *decoded below would read a value that is not there. The caller
    // then carries on with an empty T.
    if (!decoded) {
        return T{};
    }
    // The comparison is between JSON trees, not texts, so the line breaks and spacing of the raw
    // literals do not count. A key that the type did not take in would be absent from the encoded
    // tree and show up here.
    const auto encoded = Coding::encodeJson(*decoded, encoderOptions());
    EXPECT_TRUE(encoded.has_value());
    EXPECT_TRUE(encoded && Coding::equal(*encoded, Coding::Json::parse(json))) << (encoded ? encoded->dump() : "");
    return *decoded;
}

// One call contract under expiration "2024-06-17:0" and strike "545.0". The test below looks it up
// by these exact keys and checks its numbers, so a change here needs the same change there.
constexpr const char* liveChain = R"({
  "symbol": "SPY", "status": "SUCCESS", "strategy": "SINGLE", "isDelayed": false, "isIndex": false,
  "interestRate": 4.5, "underlyingPrice": 546.2, "volatility": 29, "daysToExpiration": 0,
  "numberOfContracts": 1, "assetMainType": "EQUITY", "assetSubType": "ETF", "isChainTruncated": false,
  "callExpDateMap": {"2024-06-17:0": {"545.0": [{
    "putCall": "CALL", "symbol": "SPY   240617C00545000", "description": "SPY 06/17/2024 545.00 C",
    "exchangeName": "OPR", "bid": 1.52, "ask": 1.56, "last": 1.55, "mark": 1.54,
    "bidSize": 120, "askSize": 95, "bidAskSize": "120X95", "lastSize": 3,
    "highPrice": 2.1, "lowPrice": 1.2, "openPrice": 1.4, "closePrice": 1.31, "totalVolume": 48211,
    "tradeTimeInLong": 1718640000000, "quoteTimeInLong": 1718640001000, "netChange": 0.24,
    "volatility": 12.4, "delta": 0.61, "gamma": 0.09, "theta": -0.52, "vega": 0.04, "rho": 0.01,
    "openInterest": 1200, "timeValue": 0.34, "theoreticalOptionValue": 1.54, "theoreticalVolatility": 29,
    "optionDeliverablesList": [{"symbol": "SPY", "assetType": "STOCK", "deliverableUnits": 100, "currencyType": "USD"}],
    "strikePrice": 545, "expirationDate": "2024-06-17T20:00:00.000+00:00", "daysToExpiration": 0,
    "expirationType": "W", "lastTradingDay": 1718668800000, "multiplier": 100, "settlementType": "P",
    "deliverableNote": "", "percentChange": 18.3, "markChange": 0.23, "markPercentChange": 17.6,
    "intrinsicValue": 1.2, "extrinsicValue": 0.34, "optionRoot": "SPY",
    "high52Week": 9.8, "low52Week": 0.01,
    "inTheMoney": true, "mini": false, "nonStandard": false, "pennyPilot": true}]}}
})";

TEST(LiveShapeTests, ALiveChainContractKeepsItsPricesFlagsAndDeliverables) {
    const auto chain = decodeKeepingEveryValue<OptionChain>(liveChain);
    EXPECT_EQ(chain.numberOfContracts, 1);
    EXPECT_EQ(chain.assetSubType, "ETF");
    EXPECT_EQ(chain.isChainTruncated, false);
    // Stops the test before the optional map is dereferenced below.
    ASSERT_TRUE(chain.callExpDateMap.has_value());
    // The path goes through two nested maps, expiration then strike, to a list whose element 0 is
    // the contract. The reference points into chain, which must stay alive while contract is used.
    const auto& contract = chain.callExpDateMap->additionalProperties.at("2024-06-17:0").additionalProperties.at("545.0").at(0);
    EXPECT_EQ(contract.bidValue(), 1.52);
    EXPECT_EQ(contract.askValue(), 1.56);
    EXPECT_EQ(contract.lastValue(), 1.55);
    EXPECT_EQ(contract.markValue(), 1.54);
    // The live "bid" stays in its own member. If decoding copied it into bidPrice, encoding would
    // write a second key and the round trip above would fail.
    EXPECT_FALSE(contract.bidPrice.has_value());
    EXPECT_EQ(contract.inTheMoneyValue(), true);
    EXPECT_EQ(contract.miniValue(), false);
    EXPECT_EQ(contract.nonStandardValue(), false);
    EXPECT_EQ(contract.pennyPilotValue(), true);
    EXPECT_EQ(contract.bidAskSize, "120X95");
    EXPECT_EQ(contract.extrinsicValue, 0.34);
    EXPECT_EQ(contract.high52Week, 9.8);
    ASSERT_EQ(contract.optionDeliverablesList->size(), 1u);
    // The units came in as the number 100, so they must equal the number alternative of
    // DeliverableUnits and not the text one.
    EXPECT_EQ(contract.optionDeliverablesList->at(0).deliverableUnits, DeliverableUnits(100.0));
}

TEST(LiveShapeTests, EitherFormOfAContractReadsAndTheLiveMemberWins) {
    // Expected readings for one contract body. An empty optional means that neither spelling of
    // the member was in the body.
    struct Case {
        const char* json;
        std::optional<double> bid;
        std::optional<bool> inTheMoney;
    };
    const Case cases[] = {
        {R"({"bidPrice":1.5,"isInTheMoney":true})", 1.5, true},
        {R"({"bid":1.6,"inTheMoney":false})", 1.6, false},
        // Both forms: each is kept, and the live one is read.
        {R"({"bid":1.6,"bidPrice":1.5,"inTheMoney":false,"isInTheMoney":true})", 1.6, false},
        {R"({})", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // In the row with both forms, the live values are 1.6 and false against the documented 1.5
        // and true. The false matters: a reader that chose by truth instead of by presence would
        // fall through to the documented true.
        const auto contract = decodeKeepingEveryValue<OptionContract>(c.json);
        EXPECT_EQ(contract.bidValue(), c.bid);
        EXPECT_EQ(contract.inTheMoneyValue(), c.inTheMoney);
    }

    // Text units stay text: "100.0" is not turned into the number 100, so it can be written back
    // as it came.
    EXPECT_EQ(decode<OptionDeliverables>(R"({"deliverableUnits":"100.0"})")->deliverableUnits,
              DeliverableUnits(std::string("100.0")));
    EXPECT_EQ(decode<OptionDeliverables>(R"({"deliverableUnits":100})")->deliverableUnits, DeliverableUnits(100.0));
    // A boolean is neither of the two accepted forms, so no alternative takes it. The failure is
    // valueNotFound at the member itself, not an absent value.
    const auto neither = decode<OptionDeliverables>(R"({"deliverableUnits":true})");
    ASSERT_FALSE(neither.has_value());
    EXPECT_EQ(neither.error().kind, Kind::valueNotFound);
    EXPECT_EQ(neither.error().pathText(), "deliverableUnits");
}

TEST(LiveShapeTests, ExpirationEntriesAndMoversKeepTheLiveKeys) {
    // The first entry has its date under "expirationDate" and the second under "expiration".
    // date() reads either one, while the round trip requires each entry to be written back under
    // the key it arrived with.
    const auto expirations = decodeKeepingEveryValue<ExpirationChain>(R"({"status":"SUCCESS","expirationList":[
        {"expirationDate":"2024-06-21","daysToExpiration":4,"expirationType":"W","settlementType":"P",
         "optionRoots":"SPY","standard":true},
        {"expiration":"2024-06-28","daysToExpiration":11}]})");
    ASSERT_EQ(expirations.expirationList->size(), 2u);
    EXPECT_EQ(expirations.expirationList->at(0).date(), "2024-06-21");
    EXPECT_EQ(expirations.expirationList->at(1).date(), "2024-06-28");

    // This body has only the live spellings "lastPrice" and "netChange". The accessors lastValue()
    // and changeValue() must find them there, and also find the documented "last" and "change" in
    // the body further down.
    const auto mover = decodeKeepingEveryValue<Screener>(R"({"description":"NVIDIA CORP","symbol":"NVDA",
        "volume":41250000,"totalVolume":310000000,"lastPrice":131.88,"netChange":-4.62,"netPercentChange":-0.0338,
        "marketShare":13.3,"trades":512344})");
    EXPECT_EQ(mover.lastValue(), 131.88);
    EXPECT_EQ(mover.changeValue(), -4.62);
    EXPECT_EQ(mover.netPercentChange, -0.0338);
    EXPECT_EQ(mover.volume, 41250000);
    EXPECT_EQ(mover.marketShare, 13.3);
    EXPECT_EQ(mover.trades, 512344);
    // value() throws if decoding fails, which ends the test as a failure, so no separate check is
    // needed.
    const auto documented = decode<Screener>(R"({"change":1.5,"last":20.25,"direction":"up"})").value();
    EXPECT_EQ(documented.lastValue(), 20.25);
    EXPECT_EQ(documented.changeValue(), 1.5);
}

} // namespace
