#include "SchwabKit/SchwabOptionChain.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/JsonParser.h"

#include <gtest/gtest.h>

namespace {

using namespace SchwabKit;

Coding::Json json(std::string_view text) {
    auto parsed = Coding::parseJson(text);
    EXPECT_TRUE(parsed.has_value());
    return parsed ? *parsed : Coding::Json();
}

TEST(SchwabOptionContract, ReadsRawMembersLeniently) {
    const auto contract = SchwabOptionContract::fromJson(json(R"({
        "bid": 1.25, "askPrice": 2.5, "openInterest": 12.7, "bidSize": true, "symbol": 123,
        "inTheMoney": "true", "isInTheMoney": true, "nonStandard": false, "isNonStandard": true,
        "tradeDate": 987, "totalVolume": -3.9, "mini": 1})"));
    EXPECT_EQ(contract.bid, 1.25);
    EXPECT_EQ(contract.ask, 2.5);
    EXPECT_EQ(contract.openInterest, 12);
    EXPECT_EQ(contract.bidSize, 1);
    EXPECT_FALSE(contract.symbol.has_value());
    EXPECT_EQ(contract.inTheMoney, true);
    EXPECT_EQ(contract.nonStandard, false);
    EXPECT_FALSE(contract.mini.has_value());
    EXPECT_EQ(contract.tradeDate, "987");
    EXPECT_EQ(contract.totalVolume, -3);
}

TEST(SchwabOptionContract, ReadsTheLivePriceKeysFirstAndTheDocumentedOnesElse) {
    struct Case {
        const char* text;
        std::optional<double> bid;
    };
    const Case cases[] = {
        {R"({"bid": 1.25})", 1.25},
        {R"({"bidPrice": 1.2})", 1.2},
        {R"({"bid": 1.25, "bidPrice": 1.2})", 1.25},
        {R"({"bid": "1.25", "bidPrice": 1.2})", 1.2},
        {R"({"bid": null})", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SchwabOptionContract::fromJson(json(c.text)).bid, c.bid) << c.text;
    }
    const auto live = SchwabOptionContract::fromJson(json(R"({"ask": 1.56, "last": 1.55, "mark": 1.54,
        "askPrice": 9, "lastPrice": 9, "markPrice": 9, "pennyPilot": true, "mini": false})"));
    EXPECT_EQ(live.ask, 1.56);
    EXPECT_EQ(live.last, 1.55);
    EXPECT_EQ(live.mark, 1.54);
    EXPECT_EQ(live.pennyPilot, true);
    EXPECT_EQ(live.mini, false);
}

// One contract as the live broker writes it; both roads into the model must
// give the same chain, prices included.
constexpr const char* liveChain = R"({
    "symbol": "SPY", "status": "SUCCESS", "strategy": "SINGLE", "isDelayed": false, "isIndex": false,
    "underlyingPrice": 546.2, "daysToExpiration": 0, "numberOfContracts": 1, "assetMainType": "EQUITY",
    "assetSubType": "ETF", "isChainTruncated": false,
    "underlying": {"symbol": "SPY", "bid": 546.19, "ask": 546.21, "last": 546.2, "exchangeName": "PAC", "bidSize": 4},
    "callExpDateMap": {"2024-06-17:0": {"545.0": [{
        "putCall": "CALL", "symbol": "SPY   240617C00545000", "exchangeName": "OPR",
        "bid": 1.52, "ask": 1.56, "last": 1.55, "mark": 1.54, "bidSize": 120, "askSize": 95,
        "bidAskSize": "120X95", "lastSize": 3, "totalVolume": 48211, "tradeDate": 20240617,
        "delta": 0.61, "openInterest": 1200, "strikePrice": 545, "expirationDate": "2024-06-17T20:00:00.000+00:00",
        "daysToExpiration": 0, "expirationType": "W", "settlementType": "P", "multiplier": 100,
        "extrinsicValue": 0.34, "high52Week": 9.8, "low52Week": 0.01,
        "optionDeliverablesList": [{"symbol": "SPY", "assetType": "STOCK", "deliverableUnits": 100, "currencyType": "USD"}],
        "inTheMoney": true, "mini": false, "nonStandard": false, "pennyPilot": true}]}}})";

TEST(SchwabOptionChainResponse, ALiveChainReadsTheSameOnBothRoads) {
    const auto generated = Coding::decode<SchwabMarketDataAPI::Components::Schemas::OptionChain>(liveChain);
    ASSERT_TRUE(generated.has_value()) << generated.error().message();
    const auto converted = SchwabOptionChainResponse::fromGenerated(*generated);
    const auto raw = SchwabOptionChainResponse::fromJson(json(liveChain));
    EXPECT_EQ(converted, raw);

    const auto& contract = converted.callExpDateMap->at("2024-06-17:0").at("545.0").at(0);
    EXPECT_EQ(contract.bid, 1.52);
    EXPECT_EQ(contract.ask, 1.56);
    EXPECT_EQ(contract.last, 1.55);
    EXPECT_EQ(contract.mark, 1.54);
    EXPECT_EQ(contract.inTheMoney, true);
    EXPECT_EQ(contract.pennyPilot, true);
    EXPECT_EQ(contract.bidAskSize, "120X95");
    EXPECT_EQ(contract.extrinsicValue, 0.34);
    EXPECT_EQ(converted.numberOfContracts, 1);
    EXPECT_EQ(converted.isChainTruncated, false);
}

// The chain says once whether its quotes are delayed; every contract of it
// carries that, on both roads.
TEST(SchwabOptionChainResponse, EachContractCarriesTheChainsDelayedFlag) {
    for (const bool delayed : {true, false}) {
        std::string text = liveChain;
        text.replace(text.find("\"isDelayed\": false"), 18, delayed ? "\"isDelayed\": true " : "\"isDelayed\": false");
        const auto generated = Coding::decode<SchwabMarketDataAPI::Components::Schemas::OptionChain>(text);
        ASSERT_TRUE(generated.has_value()) << generated.error().message();
        for (const auto& chain : {SchwabOptionChainResponse::fromGenerated(*generated),
                                  SchwabOptionChainResponse::fromJson(json(text))}) {
            EXPECT_EQ(chain.isDelayed, delayed);
            EXPECT_EQ(chain.callExpDateMap->at("2024-06-17:0").at("545.0").at(0).delayed, delayed);
        }
    }
}

TEST(SchwabOptionContract, AlwaysHasATradeDateText) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "null"},
        {R"({"tradeDate": null})", "null"},
        {R"({"tradeDate": 2.5})", "2.5"},
        {R"({"tradeDate": "20240621"})", "20240621"},
        {R"({"tradeDate": false})", "false"},
        {R"({"tradeDate": [1]})", "[\n  1\n]"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(SchwabOptionContract::fromJson(json(text)).tradeDate, expected) << text;
    }
    EXPECT_EQ(SchwabOptionContract::fromJson(json("7")).tradeDate, "null");
}

TEST(SchwabOptionContract, MidAndSpreadNeedAPositiveMid) {
    SchwabOptionContract contract;
    contract.bid = 1.90;
    contract.ask = 2.10;
    EXPECT_DOUBLE_EQ(*contract.mid(), 2.0);
    EXPECT_NEAR(*contract.spreadPct(), 0.1, 1e-12);
    contract.bid = 0;
    contract.ask = 0;
    EXPECT_FALSE(contract.mid().has_value());
    EXPECT_FALSE(contract.spreadPct().has_value());
    contract.ask.reset();
    EXPECT_FALSE(contract.mid().has_value());
}

TEST(SchwabOptionChainResponse, ReadsUnderlyingAndMapsFromRawJson) {
    const auto chain = SchwabOptionChainResponse::fromJson(json(R"({
        "symbol": "SPY", "underlying": null, "daysToExpiration": 3.9,
        "callExpDateMap": {"2024-06-21:3": {"545.0": [{"symbol": "A", "openInterest": 5}, 7], "550.0": {}},
                           "2024-06-28:10": []},
        "putExpDateMap": []})"));
    EXPECT_EQ(chain.symbol, "SPY");
    ASSERT_TRUE(chain.underlying.has_value());
    EXPECT_EQ(*chain.underlying, SchwabUnderlyingQuote{});
    EXPECT_EQ(chain.daysToExpiration, 3);
    EXPECT_FALSE(chain.putExpDateMap.has_value());
    ASSERT_TRUE(chain.callExpDateMap.has_value());
    const auto& near = chain.callExpDateMap->at("2024-06-21:3");
    ASSERT_EQ(near.at("545.0").size(), 2u);
    EXPECT_EQ(near.at("545.0")[0].symbol, "A");
    EXPECT_EQ(near.at("545.0")[1].tradeDate, "null");
    EXPECT_TRUE(near.at("550.0").empty());
    EXPECT_TRUE(chain.callExpDateMap->at("2024-06-28:10").empty());

    EXPECT_FALSE(SchwabOptionChainResponse::fromJson(json("{}")).underlying.has_value());
}

TEST(SchwabOptionChainResponse, ConvertsTheGeneratedChain) {
    auto generated = Coding::decode<SchwabMarketDataAPI::Components::Schemas::OptionChain>(
        R"({"symbol":"SPY","strategy":"SINGLE","daysToExpiration":2.7,
            "underlying":{"symbol":"SPY","exchangeName":"NYS","bidSize":3},
            "putExpDateMap":{"2024-06-21:3":{"540.0":[{"putCall":"PUT","symbol":"P1","openInterest":9.9,
                              "tradeDate":5,"expirationType":"W","isInTheMoney":true}]}}})",
        Coding::DecoderOptions{});
    ASSERT_TRUE(generated.has_value()) << generated.error().message();
    const auto chain = SchwabOptionChainResponse::fromGenerated(*generated);
    EXPECT_EQ(chain.strategy, "SINGLE");
    EXPECT_EQ(chain.daysToExpiration, 2);
    EXPECT_EQ(chain.underlying->exchangeName, "NYS");
    EXPECT_EQ(chain.underlying->bidSize, 3);
    const auto& put = chain.putExpDateMap->at("2024-06-21:3").at("540.0").at(0);
    EXPECT_EQ(put.putCall, "PUT");
    EXPECT_EQ(put.openInterest, 9);
    EXPECT_EQ(put.tradeDate, "5");
    EXPECT_EQ(put.expirationType, "W");
    EXPECT_EQ(put.inTheMoney, true);
    EXPECT_FALSE(chain.callExpDateMap.has_value());
}

TEST(ExpirationKey, SplitsAtTheFirstColon) {
    const std::tuple<const char*, const char*, std::int64_t> cases[] = {
        {"2024-06-21:3", "2024-06-21", 3},     {"2024-06-21", "2024-06-21", 0},
        {"2024-06-21:x", "2024-06-21", 0},     {"2024-06-21:", "2024-06-21", 0},
        {":5", "", 5},                         {"a:b:7", "a", 0},
        {"d:-4", "d", -4},                     {"d:+4", "d", 4},
        {"d:99999999999999999999", "d", 0},   {"d: 4", "d", 0},
    };
    for (const auto& [key, date, days] : cases) {
        const auto [parsedDate, parsedDays] = parseExpirationKey(key);
        EXPECT_EQ(parsedDate, date) << key;
        EXPECT_EQ(parsedDays, days) << key;
    }
}

TEST(OptionContractType, RoundTripsItsThreeTexts) {
    for (auto type : {OptionContractType::call, OptionContractType::put, OptionContractType::all}) {
        EXPECT_EQ(optionContractType(rawValue(type)), type);
    }
    EXPECT_FALSE(optionContractType("call").has_value());
}

TEST(SummarizeByExpiration, SumsPerDateAndSortsByDays) {
    const auto chain = SchwabOptionChainResponse::fromJson(json(R"({
        "callExpDateMap": {"2024-06-28:10": {"1": [{"openInterest": 3, "totalVolume": 1}]},
                           "2024-06-21:3": {"1": [{"openInterest": 2}, {"openInterest": 4, "totalVolume": 5}]}},
        "putExpDateMap": {"2024-06-21:9": {"1": [{"openInterest": 6, "totalVolume": 2}]}}})"));
    const auto summaries = summarizeByExpiration(chain);
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ(summaries[0].expirationDate, "2024-06-21");
    EXPECT_EQ(summaries[0].daysToExpiration, 3); // the first key's days stay
    EXPECT_EQ(summaries[0].callOpenInterest, 6);
    EXPECT_EQ(summaries[0].putOpenInterest, 6);
    EXPECT_EQ(summaries[0].callVolume, 5);
    EXPECT_EQ(summaries[0].putVolume, 2);
    EXPECT_EQ(summaries[0].putCallOIRatio(), 1.0);
    EXPECT_EQ(summaries[1].totalOpenInterest(), 3);
    EXPECT_FALSE((ExpirationOpenInterestSummary{"d", 0, 0, 5, 0, 0}).putCallOIRatio().has_value());
    EXPECT_TRUE(summarizeByExpiration(SchwabOptionChainResponse{}).empty());
}

TEST(BuildStreamingKeys, OrdersKeysAsTextAndStopsAtTheCap) {
    // Three expirations of ten strikes with one contract each: 25 gives the
    // first two expirations and five of the third.
    std::string text = R"({"putExpDateMap": {)";
    for (int e = 0; e < 3; ++e) {
        text += (e ? "," : "") + std::string("\"2024-0") + std::to_string(7 + e) + "-01:1\": {";
        for (int s = 0; s < 10; ++s) {
            text += (s ? "," : "") + std::string("\"") + std::to_string(990 + s * 2) + ".0\": [{\"symbol\": \"E" +
                    std::to_string(e) + "S" + std::to_string(990 + s * 2) + "\"}]";
        }
        text += "}";
    }
    text += "}}";
    const auto chain = SchwabOptionChainResponse::fromJson(json(text));
    const auto keys = buildStreamingKeys(chain, OptionsExpressionKit::PutCallSide::put, 25);
    ASSERT_EQ(keys.size(), 25u);
    // Strike keys run 990.0 to 1008.0, so text order starts at "1000.0".
    EXPECT_EQ(keys.front(), "E0S1000");
    EXPECT_EQ(keys[5], "E0S990");
    EXPECT_EQ(keys[10], "E1S1000");
    EXPECT_EQ(keys.back(), "E2S1008");
    EXPECT_TRUE(buildStreamingKeys(chain, OptionsExpressionKit::PutCallSide::call, 25).empty());
    EXPECT_EQ(buildStreamingKeys(chain, OptionsExpressionKit::PutCallSide::put, 100).size(), 30u);

    // Text order, not numeric: "1000.0" comes before "995.0"; contracts without a symbol are skipped.
    const auto mixed = SchwabOptionChainResponse::fromJson(
        json(R"({"callExpDateMap": {"d:1": {"995.0": [{"symbol": "B"}], "1000.0": [{"symbol": "A"}, {}]}}})"));
    EXPECT_EQ(buildStreamingKeys(mixed, OptionsExpressionKit::PutCallSide::call, 5),
              (std::vector<std::string>{"A", "B"}));
}

} // namespace
