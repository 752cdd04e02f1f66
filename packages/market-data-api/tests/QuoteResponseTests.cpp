// Quote bodies: each entry is one of seven per-asset envelopes or a quote
// error, tried in order; error-only entries keep their invalid-symbol lists.
#include "Fixtures.h"

#include "market-data-api/Components/Schemas/QuoteResponse.h"

#include <gtest/gtest.h>

namespace {

using namespace SchwabMarketDataAPI::Components::Schemas;
using Kind = Coding::DecodingError::Kind;

tl::expected<QuoteResponseObject, Coding::DecodingError> entry(std::string_view json) {
    return Coding::decode<QuoteResponseObject>(json, SchwabMarketDataAPI::decoderOptions());
}

TEST(QuoteResponseTests, TheFirstAlternativeThatDecodesWins) {
    struct Case {
        const char* json;
        std::size_t alternative;
    };
    const Case cases[] = {
        {"{}", 0},
        {R"({"assetMainType":"OPTION","symbol":"SPY   240315C00450000"})", 0},
        // An unlisted equity sub type fails EquityResponse; OptionResponse has no such key.
        {R"({"assetSubType":"MMF"})", 1},
        {R"({"quoteType":"nbbo"})", 1},
        // Every per-asset envelope reads "ssid": only the error entry is left.
        {R"({"ssid":"12","invalidSymbols":["X"]})", 7},
        {R"({"assetMainType":"CRYPTO","invalidSymbols":["X"]})", 7},
        // Only error lists: kept as the error they are.
        {R"({"invalidSymbols":["BAD"]})", 7},
        {R"({"invalidSymbols":["A"],"invalidSSIDs":[1],"invalidCusips":[]})", 7},
        // A malformed error-only entry is tried like any other.
        {R"({"invalidSymbols":"BAD"})", 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.json);
        const auto decoded = entry(testCase.json);
        ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
        EXPECT_EQ(decoded->value.index(), testCase.alternative);
    }
    const auto error = entry(R"({"assetMainType":"CRYPTO","invalidSymbols":["X"]})").value();
    ASSERT_NE(error.get<QuoteError>(), nullptr);
    EXPECT_EQ(error.get<QuoteError>()->invalidSymbols, std::vector<std::string>{"X"});
    EXPECT_FALSE(error.get<QuoteError>()->invalidCusips.has_value());
}

TEST(QuoteResponseTests, AnEntryNoAlternativeDecodesFailsTheWholeBody) {
    for (const char* body : {R"({"SPY":{},"BAD":null})", R"({"BAD":7})", R"({"BAD":[]})",
                             R"({"BAD":{"ssid":"1","invalidSymbols":5}})"}) {
        SCOPED_TRACE(body);
        const auto quotes = Coding::decode<QuoteResponse>(body, SchwabMarketDataAPI::decoderOptions());
        ASSERT_FALSE(quotes.has_value());
        const auto& error = quotes.error();
        EXPECT_EQ(error.kind, Kind::valueNotFound);
        EXPECT_EQ(error.pathText(), "BAD");
        EXPECT_EQ(error.debugDescription, "The oneOf structure did not decode into any child schema.");
        EXPECT_EQ(error.underlyingErrors.size(), 8u);
    }
}

TEST(QuoteResponseTests, ErrorEntriesSurviveAnEncodeDecodeRoundTrip) {
    const QuoteResponseObject error(QuoteError{.invalidCusips = std::vector<std::string>{"0"},
                                               .invalidSSIDs = std::vector<std::int64_t>{4294967296},
                                               .invalidSymbols = std::vector<std::string>{"BAD"}});
    const auto encoded = Coding::encode(error).value();
    EXPECT_EQ(encoded, R"({"invalidCusips":["0"],"invalidSSIDs":[4294967296],"invalidSymbols":["BAD"]})");
    EXPECT_TRUE(entry(encoded).value() == error);
}

TEST(QuoteResponseTests, AlternativesAndMapsCompareAsValues) {
    EXPECT_FALSE(QuoteResponseObject(EquityResponse{}) == QuoteResponseObject(OptionResponse{}));
    EXPECT_NE(SchwabMarketDataAPI::hashValue(QuoteResponseObject(EquityResponse{})),
              SchwabMarketDataAPI::hashValue(QuoteResponseObject(OptionResponse{})));

    const auto quotes = Coding::decode<QuoteResponse>(MarketDataFixtures::read("quotes.json"),
                                                      SchwabMarketDataAPI::decoderOptions());
    ASSERT_TRUE(quotes.has_value()) << quotes.error().message();
    EXPECT_EQ(quotes->additionalProperties.size(), 5u);
    const auto& spy = quotes->additionalProperties.at("SPY");
    ASSERT_NE(spy.get<EquityResponse>(), nullptr);
    EXPECT_EQ(spy.get<EquityResponse>()->fundamental->divFreq, DivFreq::_4);
    // An option quote is read by the first envelope that accepts it.
    const auto& option = quotes->additionalProperties.at("SPY   240315C00450000");
    ASSERT_NE(option.get<EquityResponse>(), nullptr);
    EXPECT_EQ(option.get<EquityResponse>()->assetMainType, AssetMainType::OPTION);
    EXPECT_NE(quotes->additionalProperties.at("ERRORS").get<QuoteError>(), nullptr);

    QuoteResponse reversed;
    for (auto it = quotes->additionalProperties.rbegin(); it != quotes->additionalProperties.rend(); ++it) {
        reversed.additionalProperties.emplace_hint(reversed.additionalProperties.begin(), it->first, it->second);
    }
    EXPECT_TRUE(reversed == *quotes);
    EXPECT_EQ(SchwabMarketDataAPI::hashValue(reversed), SchwabMarketDataAPI::hashValue(*quotes));
    EXPECT_TRUE(Coding::decode<QuoteResponse>("{}")->additionalProperties.empty());
}

} // namespace
