// Quote bodies: each entry is the per-asset envelope its "assetMainType"
// names, or else the first of the seven envelopes or the quote error that
// decodes; error-only entries keep their invalid-symbol lists.
#include "Fixtures.h"

#include "market-data-api/Components/Schemas/QuoteResponse.h"

#include <gtest/gtest.h>

namespace {

using namespace SchwabMarketDataAPI::Components::Schemas;
using Kind = Coding::DecodingError::Kind;

// Decodes one entry by itself, without the symbol-keyed map that surrounds it in a full quote
// body.
tl::expected<QuoteResponseObject, Coding::DecodingError> entry(std::string_view json) {
    return Coding::decode<QuoteResponseObject>(json, SchwabMarketDataAPI::decoderOptions());
}

TEST(QuoteResponseTests, TheAssetTypeChoosesTheEnvelope) {
    // The alternative is a position in the variant: 0 equity, 1 option, 2 forex, 3 future, 4
    // future option, 5 index, 6 mutual fund and 7 the quote error. Reordering the variant changes
    // these numbers and also which envelope is tried first.
    struct Case {
        const char* json;
        std::size_t alternative;
    };
    // The rows fall into two groups: those whose asset type names an envelope, and those settled
    // by trying the alternatives in order. BOND names none and ends at 0, the first tried. A text
    // for "invalidSymbols" also ends at 0, because the equity envelope ignores the key it does not
    // know.
    const Case cases[] = {
        {R"({"assetMainType":"EQUITY"})", 0},
        {R"({"assetMainType":"OPTION","symbol":"SPY   240315C00450000"})", 1},
        {R"({"assetMainType":"FOREX"})", 2},
        {R"({"assetMainType":"FUTURE"})", 3},
        {R"({"assetMainType":"FUTURE_OPTION"})", 4},
        // An index that pays no dividend: divFreq 0 is valid, and the entry is an index.
        {R"({"assetMainType":"INDEX","symbol":"$SPX","fundamental":{"divFreq":0}})", 5},
        {R"({"assetMainType":"EQUITY","fundamental":{"divFreq":0}})", 0},
        {R"({"assetMainType":"MUTUAL_FUND","assetSubType":"MMF"})", 6},
        // Without an envelope named by its asset type, the first that decodes wins.
        {"{}", 0},
        {R"({"assetMainType":"BOND"})", 0},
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
    // The table checks only which alternative was chosen. This looks inside one of them: the list
    // that was sent is kept, and a list that was not sent is absent, not empty.
    const auto error = entry(R"({"assetMainType":"CRYPTO","invalidSymbols":["X"]})").value();
    ASSERT_NE(error.get<QuoteError>(), nullptr);
    EXPECT_EQ(error.get<QuoteError>()->invalidSymbols, std::vector<std::string>{"X"});
    EXPECT_FALSE(error.get<QuoteError>()->invalidCusips.has_value());

    // The named envelope's failure is the entry's: no other envelope reads it instead.
    const auto mislabelled = entry(R"({"assetMainType":"EQUITY","assetSubType":"MMF"})");
    // Without the asset type, the same "MMF" moved on to the option envelope in the table above.
    // With EQUITY named, the entry fails with the equity envelope's own dataCorrupted at
    // "assetSubType", and not with the valueNotFound reported when all alternatives have been
    // tried.
    ASSERT_FALSE(mislabelled.has_value());
    EXPECT_EQ(mislabelled.error().kind, Kind::dataCorrupted);
    EXPECT_EQ(mislabelled.error().pathText(), "assetSubType");
}

TEST(QuoteResponseTests, AnOptionQuoteKeepsItsGreeksOpenInterestAndUnderlyingPrice) {
    const auto option = entry(R"({"assetMainType":"OPTION","symbol":"SPY   240621C00545000","realtime":true,
        "quote":{"bidPrice":1.52,"askPrice":1.56,"delta":0.61,"gamma":0.09,"theta":-0.52,"vega":0.04,
                 "openInterest":1200,"underlyingPrice":546.2,"volatility":12.4},
        "reference":{"contractType":"C","strikePrice":545,"underlying":"SPY"}})");
    ASSERT_TRUE(option.has_value()) << option.error().message();
    // get gives a pointer into option, or null if another alternative is held. The pointer is
    // valid only as long as option is.
    const auto* payload = option->get<OptionResponse>();
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->quote->delta, 0.61);
    EXPECT_EQ(payload->quote->openInterest, 1200.0);
    EXPECT_EQ(payload->quote->underlyingPrice, 546.2);
    EXPECT_EQ(payload->reference->contractType, ContractType::C);
    // Written back and read again, it is still an option.
    EXPECT_TRUE(entry(Coding::encode(*option).value()).value() == *option);
}

TEST(QuoteResponseTests, AnEntryNoAlternativeDecodesFailsTheWholeBody) {
    // Each body fails at the key "BAD" by a different route: null, a number, a list, and an object
    // whose text "ssid" rules out the envelopes while its numeric "invalidSymbols" rules out the
    // error entry. In the first body "SPY" would decode alone, yet one bad entry is enough to fail
    // the map.
    for (const char* body : {R"({"SPY":{},"BAD":null})", R"({"BAD":7})", R"({"BAD":[]})",
                             R"({"BAD":{"ssid":"1","invalidSymbols":5}})"}) {
        SCOPED_TRACE(body);
        const auto quotes = Coding::decode<QuoteResponse>(body, SchwabMarketDataAPI::decoderOptions());
        ASSERT_FALSE(quotes.has_value());
        const auto& error = quotes.error();
        EXPECT_EQ(error.kind, Kind::valueNotFound);
        EXPECT_EQ(error.pathText(), "BAD");
        EXPECT_EQ(error.debugDescription, "The oneOf structure did not decode into any child schema.");
        // One error for each alternative tried: seven envelopes and the quote error.
        EXPECT_EQ(error.underlyingErrors.size(), 8u);
    }
}

TEST(QuoteResponseTests, ErrorEntriesSurviveAnEncodeDecodeRoundTrip) {
    // 4294967296 is 2 to the power of 32, so the id survives only if it is kept in 64 bits from
    // end to end.
    const QuoteResponseObject error(QuoteError{.invalidCusips = std::vector<std::string>{"0"},
                                               .invalidSSIDs = std::vector<std::int64_t>{4294967296},
                                               .invalidSymbols = std::vector<std::string>{"BAD"}});
    const auto encoded = Coding::encode(error).value();
    // The text itself is compared, which also fixes the order in which the keys are written.
    EXPECT_EQ(encoded, R"({"invalidCusips":["0"],"invalidSSIDs":[4294967296],"invalidSymbols":["BAD"]})");
    EXPECT_TRUE(entry(encoded).value() == error);
}

TEST(QuoteResponseTests, AlternativesAndMapsCompareAsValues) {
    // Both envelopes are empty, so the only difference is which alternative is held. Equality and
    // the hash must both take that into account.
    EXPECT_FALSE(QuoteResponseObject(EquityResponse{}) == QuoteResponseObject(OptionResponse{}));
    EXPECT_NE(SchwabMarketDataAPI::hashValue(QuoteResponseObject(EquityResponse{})),
              SchwabMarketDataAPI::hashValue(QuoteResponseObject(OptionResponse{})));

    // The fixture holds five entries of different kinds. The lookups below check that each one
    // examined landed in the right alternative, with the option symbol's padding spaces kept as
    // part of its key.
    const auto quotes = Coding::decode<QuoteResponse>(MarketDataFixtures::read("quotes.json"),
                                                      SchwabMarketDataAPI::decoderOptions());
    ASSERT_TRUE(quotes.has_value()) << quotes.error().message();
    EXPECT_EQ(quotes->additionalProperties.size(), 5u);
    const auto& spy = quotes->additionalProperties.at("SPY");
    ASSERT_NE(spy.get<EquityResponse>(), nullptr);
    EXPECT_EQ(spy.get<EquityResponse>()->fundamental->divFreq, DivFreq::_4);
    const auto& option = quotes->additionalProperties.at("SPY   240315C00450000");
    ASSERT_NE(option.get<OptionResponse>(), nullptr);
    EXPECT_EQ(option.get<OptionResponse>()->quote->delta, 0.9981);
    EXPECT_NE(quotes->additionalProperties.at("$SPX").get<IndexResponse>(), nullptr);
    EXPECT_NE(quotes->additionalProperties.at("ERRORS").get<QuoteError>(), nullptr);

    // Builds the same map again by inserting the keys from last to first. The contents are equal
    // but the insertion history is not, so neither equality nor the hash may depend on it.
    QuoteResponse reversed;
    for (auto it = quotes->additionalProperties.rbegin(); it != quotes->additionalProperties.rend(); ++it) {
        reversed.additionalProperties.emplace_hint(reversed.additionalProperties.begin(), it->first, it->second);
    }
    EXPECT_TRUE(reversed == *quotes);
    EXPECT_EQ(SchwabMarketDataAPI::hashValue(reversed), SchwabMarketDataAPI::hashValue(*quotes));
    // An empty object is a valid reply with no entries, not an error.
    EXPECT_TRUE(Coding::decode<QuoteResponse>("{}")->additionalProperties.empty());
}

} // namespace
