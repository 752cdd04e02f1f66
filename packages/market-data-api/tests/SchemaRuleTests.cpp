// The rules every market-data schema keeps, as tables of bodies and their
// outcomes: exact integer widths, closed case-sensitive enumerations, null
// and missing against present, empty against absent lists, ISO 8601 dates,
// malformed bodies, and the equality and hashing rules.
#include "Fixtures.h"

#include "market-data-api/Components/Parameters.h"
#include "market-data-api/Components/Schemas/CandleList.h"
#include "market-data-api/Components/Schemas/ErrorResponse.h"
#include "market-data-api/Components/Schemas/ExpirationChain.h"
#include "market-data-api/Components/Schemas/Hours.h"
#include "market-data-api/Components/Schemas/InstrumentResponse.h"
#include "market-data-api/Components/Schemas/OptionChain.h"
#include "market-data-api/Components/Schemas/QuoteResponses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace SchwabMarketDataAPI::Components::Schemas;
namespace Parameters = SchwabMarketDataAPI::Components::Parameters;
using Kind = Coding::DecodingError::Kind;
using SchwabMarketDataAPI::decoderOptions;
using SchwabMarketDataAPI::hashValue;

// Uses the client's decoder options for the rules below, so that they are tested as the client
// applies them.
template <typename T>
tl::expected<T, Coding::DecodingError> decode(std::string_view json) {
    return Coding::decode<T>(json, decoderOptions());
}

// A body and whether it decodes; a failure names the kind and the path.
struct Outcome {
    // Also serves as the trace label, so a failing row shows its body.
    const char* json;
    bool decodes;
    // Read only when decodes is false, as is path. The defaults let a passing row be written as
    // just its body and true.
    Kind kind = Kind::dataCorrupted;
    // Member names and map keys joined by dots, with list positions as "Index 0". Empty means that
    // the body itself is at fault.
    const char* path = "";
};

// Decodes each body as T and compares the outcome with its row. The ASSERT leaves the function at
// the first row whose success or failure is not as expected, so the rows after it are not run. It
// also ensures that error() below is read only when there is an error.
template <typename T>
void expectOutcomes(std::initializer_list<Outcome> outcomes) {
    for (const auto& outcome : outcomes) {
        SCOPED_TRACE(outcome.json);
        const auto value = decode<T>(outcome.json);
        // A row can go wrong in either direction, so the message must not read error() when the
        // body decoded against expectation.
        ASSERT_EQ(value.has_value(), outcome.decodes) << (value ? "" : value.error().message());
        if (!outcome.decodes) {
            EXPECT_EQ(value.error().kind, outcome.kind) << value.error().message();
            EXPECT_EQ(value.error().pathText(), outcome.path);
        }
    }
}

TEST(SchemaRuleTests, IntegersMustFitTheirExactWidth) {
    // askSize is 32 bits wide: 2147483647 fits and 2147483648 does not. totalVolume takes that
    // same number because it is 64 bits wide, and fails at 9223372036854775808, one past its
    // largest. A number that does not fit is dataCorrupted, while a text in place of a number is
    // typeMismatch.
    expectOutcomes<QuoteEquity>({
        {R"({"askSize":2147483647})", true},
        {R"({"askSize":-2147483648})", true},
        {R"({"askSize":2147483648})", false, Kind::dataCorrupted, "askSize"},
        {R"({"askSize":1.5})", false, Kind::dataCorrupted, "askSize"},
        {R"({"askSize":"1"})", false, Kind::typeMismatch, "askSize"},
        {R"({"totalVolume":2147483648})", true},
        {R"({"totalVolume":9223372036854775807})", true},
        {R"({"totalVolume":9223372036854775808})", false, Kind::dataCorrupted, "totalVolume"},
        {R"({"quoteTime":"2024-03-05T14:30:00Z"})", false, Kind::typeMismatch, "quoteTime"},
    });
    // The same key has two types: a double on the chain, which accepts 3.5, and an integer on a
    // contract, which refuses it. In the path, the dot inside the strike key "450.0" is not
    // escaped, so the path cannot be split reliably at its dots.
    expectOutcomes<OptionChain>({
        {R"({"daysToExpiration":3.5})", true},
        {R"({"callExpDateMap":{"2024-03-15:10":{"450.0":[{"daysToExpiration":3.5}]}}})", false, Kind::dataCorrupted,
         "callExpDateMap.2024-03-15:10.450.0.Index 0.daysToExpiration"},
    });
    // Open interest is a whole number on a future quote, unlike on an option quote, where it is a
    // double as shown below.
    expectOutcomes<QuoteFuture>({{R"({"openInterest":12.5})", false, Kind::dataCorrupted, "openInterest"}});
    // 4294967296 is 2 to the power of 32. It is too large for expirationYear here, but the
    // expirationDate in the next line is 64 bits wide and takes it.
    expectOutcomes<ReferenceOption>({{R"({"expirationYear":4294967296})", false, Kind::dataCorrupted, "expirationYear"}});
    expectOutcomes<ReferenceFutureOption>({{R"({"expirationDate":4294967296})", true}});

    // A double member accepts a whole number written without a decimal point.
    const auto option = decode<QuoteOption>(R"({"openInterest":120,"askPrice":7})");
    ASSERT_TRUE(option.has_value());
    EXPECT_EQ(option->openInterest, 120.0);
    EXPECT_EQ(option->askPrice, 7.0);
}

TEST(SchemaRuleTests, EnumerationsAreClosedAndCaseSensitive) {
    // Two kinds of failure are kept apart: a text outside the enumeration is dataCorrupted, and a
    // value that is not a text, such as 7, is typeMismatch. The last row shows that status is free
    // text and not an enumeration.
    expectOutcomes<OptionChain>({
        {R"({"strategy":"SINGLE"})", true},
        {R"({"strategy":"single"})", false, Kind::dataCorrupted, "strategy"},
        {R"({"underlying":{"exchangeName":"BATS"}})", true},
        {R"({"underlying":{"exchangeName":"bats"}})", false, Kind::dataCorrupted, "underlying.exchangeName"},
        {R"({"putExpDateMap":{"k":{"1.0":[{"putCall":"call"}]}}})", false, Kind::dataCorrupted,
         "putExpDateMap.k.1.0.Index 0.putCall"},
        {R"({"putExpDateMap":{"k":{"1.0":[{"settlementType":"X"}]}}})", false, Kind::dataCorrupted,
         "putExpDateMap.k.1.0.Index 0.settlementType"},
        {R"({"putExpDateMap":{"k":{"1.0":[{"expirationType":"WW"}]}}})", false, Kind::dataCorrupted,
         "putExpDateMap.k.1.0.Index 0.expirationType"},
        {R"({"putExpDateMap":{"k":{"1.0":[{"expirationType":7}]}}})", false, Kind::typeMismatch,
         "putExpDateMap.k.1.0.Index 0.expirationType"},
        {R"({"status":"anything at all"})", true},
    });
    // divFreq is an enumeration of numbers. 11 is one of its values and 5 is not. The text "4" is
    // a typeMismatch even though the number 4 is valid, because texts are not converted.
    expectOutcomes<Fundamental>({
        {R"({"divFreq":11})", true},
        {R"({"divFreq":5})", false, Kind::dataCorrupted, "divFreq"},
        {R"({"divFreq":"4"})", false, Kind::typeMismatch, "divFreq"},
        {R"({"fundStrategy":"l"})", false, Kind::dataCorrupted, "fundStrategy"},
    });
    expectOutcomes<Hours>({
        {R"({"marketType":"FUTURE_OPTION"})", true},
        {R"({"marketType":"future_option"})", false, Kind::dataCorrupted, "marketType"},
    });
    // The status of an error is an enumeration of texts, the reverse of divFreq: "404" is
    // accepted, the number 404 has the wrong type, and "403" is not listed.
    expectOutcomes<ErrorResponse>({
        {R"({"errors":[{"status":"404","title":"Not Found"}]})", true},
        {R"({"errors":[{"status":"403"}]})", false, Kind::dataCorrupted, "errors.Index 0.status"},
        {R"({"errors":[{"status":404}]})", false, Kind::typeMismatch, "errors.Index 0.status"},
        {R"({"errors":[{"source":{"pointer":"/data"}}]})", false, Kind::typeMismatch, "errors.Index 0.source.pointer"},
    });
    expectOutcomes<InstrumentResponse>({
        {R"({"assetType":"EQUITY","type":"ETF"})", true},
        {R"({"instrumentInfo":{"type":"etf"}})", false, Kind::dataCorrupted, "instrumentInfo.type"},
    });

    const auto hours = decode<Hours>(R"({"marketType":"FUTURE_OPTION"})");
    EXPECT_EQ(hours->marketType, Hours::marketTypePayload::FUTURE_OPTION);
    const auto error = decode<ErrorResponse>(R"({"errors":[{"status":"404"}]})");
    // The conditions run from left to right, so each optional is checked before the next one is
    // read through it.
    ASSERT_TRUE(error.has_value() && error->errors.has_value() && error->errors->size() == 1);
    EXPECT_EQ(error->errors->at(0).status, _Error::statusPayload::_404);
    // The raw number 11 is written, not the enumerator's name.
    EXPECT_EQ(Coding::encode(Fundamental{.divFreq = DivFreq::_11}).value(), R"({"divFreq":11})");
}

TEST(SchemaRuleTests, NullAndMissingAreAbsentWhileEmptyIsPresent) {
    // A null member is read as if the key were missing, so the value equals a default one. The
    // null is not remembered, and encoding gives {} and not the original body.
    const auto nulls = decode<ExpirationChain>(R"({"status":null,"expirationList":null})");
    ASSERT_TRUE(nulls.has_value());
    EXPECT_TRUE(*nulls == ExpirationChain{});
    EXPECT_EQ(Coding::encode(*nulls).value(), "{}");

    // An empty text and an empty list count as present. They make the value unequal to a default
    // one, give it a different hash and are written out again.
    const auto empty = decode<ExpirationChain>(R"({"status":"","expirationList":[]})").value();
    ASSERT_TRUE(empty.expirationList.has_value());
    EXPECT_TRUE(empty.expirationList->empty());
    EXPECT_FALSE(empty == ExpirationChain{});
    EXPECT_NE(hashValue(empty), hashValue(ExpirationChain{}));
    EXPECT_EQ(Coding::encode(empty).value(), R"({"status":"","expirationList":[]})");

    // The same holds for maps: an empty one is present, while the map that was not sent stays
    // absent.
    const auto emptyMaps = decode<OptionChain>(R"({"callExpDateMap":{}})").value();
    ASSERT_TRUE(emptyMaps.callExpDateMap.has_value());
    EXPECT_TRUE(emptyMaps.callExpDateMap->additionalProperties.empty());
    EXPECT_FALSE(emptyMaps.putExpDateMap.has_value());

    // Keys are exact: another spelling is an unknown key and is ignored.
    const auto misspelt = decode<Instrument>(R"({"Symbol":"X","_type":"EQUITY","symbol":"Y"})").value();
    EXPECT_EQ(misspelt.symbol, "Y");
    // The member is called _type in C++, but a JSON key of that spelling does not fill it.
    EXPECT_FALSE(misspelt._type.has_value());
    // A C++ name cannot begin with a digit, so the member has a leading underscore that the JSON
    // key does not.
    EXPECT_EQ(decode<QuoteEquity>(R"({"52WeekHigh":1})")->_52WeekHigh, 1.0);
}

TEST(SchemaRuleTests, NullsInsideListsAndMapsFailTheWholeBody) {
    // For a member null means absent, but a list element has no absent state, so null there is
    // valueNotFound. Positions count from 0, which makes the null in this list Index 1.
    expectOutcomes<ExpirationChain>({{R"({"expirationList":[{},null]})", false, Kind::valueNotFound,
                                      "expirationList.Index 1"}});
    // The rule holds at both map levels. An empty list under a strike is still fine, and a list
    // where the map should be is a typeMismatch.
    expectOutcomes<OptionChain>({
        {R"({"callExpDateMap":{"2024-03-15:10":null}})", false, Kind::valueNotFound, "callExpDateMap.2024-03-15:10"},
        {R"({"callExpDateMap":{"k":{"450.0":null}}})", false, Kind::valueNotFound, "callExpDateMap.k.450.0"},
        {R"({"callExpDateMap":{"k":{"450.0":[]}}})", true},
        {R"({"callExpDateMap":[]})", false, Kind::typeMismatch, "callExpDateMap"},
    });
    // Session times are texts, so a number is refused, and the path names the session and the
    // position.
    expectOutcomes<Hours>({{R"({"sessionHours":{"regularMarket":[{"start":1}]}})", false, Kind::typeMismatch,
                            "sessionHours.regularMarket.Index 0.start"}});
}

TEST(SchemaRuleTests, DateTimesAreIsoInternetDateTimesToTheSecond) {
    // The two members look alike but differ in type: declarationDate is parsed into an instant,
    // while divExDate is kept as text and therefore accepts a date alone.
    const auto fundamental = decode<Fundamental>(R"({"declarationDate":"2024-03-05T14:30:00Z","divExDate":"2024-03-05"})");
    ASSERT_TRUE(fundamental.has_value());
    // Midnight UTC on that day is 1709596800, and 14:30 adds 52200 seconds, which gives
    // 1709649000.
    EXPECT_EQ(Clock::toEpochSeconds(*fundamental->declarationDate), 1'709'649'000);
    EXPECT_EQ(fundamental->divExDate, "2024-03-05");
    EXPECT_EQ(Coding::encode(*fundamental, SchwabMarketDataAPI::encoderOptions()).value(),
              R"({"declarationDate":"2024-03-05T14:30:00Z","divExDate":"2024-03-05"})");

    // 09:30 at five hours behind UTC is 14:30 UTC. Only the instant is stored, so the offset plays
    // no part in equality.
    const auto sameInstant = decode<Fundamental>(R"({"declarationDate":"2024-03-05T09:30:00-05:00"})").value();
    EXPECT_TRUE(sameInstant.declarationDate == fundamental->declarationDate);

    // The texts fail for different reasons: no time, no zone, fractional seconds, and no date at
    // all.
    for (const char* text : {"2024-03-05", "2024-03-05T14:30:00", "2024-03-05T14:30:00.123Z", "yesterday"}) {
        SCOPED_TRACE(text);
        const auto failed = decode<Fundamental>(std::string(R"({"divPayDate":")") + text + "\"}");
        ASSERT_FALSE(failed.has_value());
        EXPECT_EQ(failed.error().kind, Kind::dataCorrupted);
        EXPECT_EQ(failed.error().pathText(), "divPayDate");
        EXPECT_EQ(failed.error().debugDescription, "Expected date string to be ISO8601-formatted.");
    }
}

TEST(SchemaRuleTests, MalformedBodiesFailCleanly) {
    const std::string chain = MarketDataFixtures::read("option-chain.json");
    // Shows that the whole fixture decodes, so the failures below can come only from the cut.
    ASSERT_TRUE(decode<OptionChain>(chain).has_value());
    // Covers an empty body, a single character, a cut in the middle, and one at the very end.
    // Leaving off two characters removes the closing brace even if a newline follows it.
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, chain.size() / 3, chain.size() - 2}) {
        SCOPED_TRACE(length);
        const auto truncated = decode<OptionChain>(chain.substr(0, length));
        ASSERT_FALSE(truncated.has_value());
        EXPECT_EQ(truncated.error().kind, Kind::dataCorrupted);
    }
    // A hundred thousand open brackets must come back as an ordinary decoding error and not
    // exhaust the stack.
    const std::string deep(100'000, '[');
    const auto nested = decode<OptionChain>(deep);
    ASSERT_FALSE(nested.has_value());
    EXPECT_EQ(nested.error().kind, Kind::dataCorrupted);
    // The same idea with objects under a map member, 2000 levels deep and not closed. Only the
    // failure is required here, not its kind.
    std::string deepMap;
    for (int i = 0; i < 2000; ++i) {
        deepMap += R"({"k":)";
    }
    EXPECT_FALSE(decode<OptionChain>(R"({"callExpDateMap":)" + deepMap).has_value());
    // The path is empty when the body itself has the wrong form. A null body is valueNotFound,
    // although a null member would only be absent.
    expectOutcomes<OptionChain>({
        {"[]", false, Kind::typeMismatch, ""},
        {"null", false, Kind::valueNotFound, ""},
        {R"({"underlying":"SPY"})", false, Kind::typeMismatch, "underlying"},
    });
}

TEST(SchemaRuleTests, EqualityAndHashingFollowTheValueRules) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is unequal to itself, and the struct follows that, so a candle holding NaN does not
    // equal its own copy.
    EXPECT_FALSE(Candle{.close = nan} == Candle{.close = nan});
    EXPECT_TRUE(Candle{.close = -0.0} == Candle{.close = 0.0});
    // Values that compare equal must hash alike, so the sign of zero has to be dropped before
    // hashing.
    EXPECT_EQ(hashValue(Candle{.close = -0.0}), hashValue(Candle{.close = 0.0}));
    EXPECT_FALSE(Candle{.close = 1.0} == Candle{});

    // Canonically equivalent texts: "é" precomposed and "e" with a combining accent.
    const CandleList precomposed{.symbol = "caf\xC3\xA9"};
    const CandleList combining{.symbol = "cafe\xCC\x81"};
    // The texts are 5 and 6 bytes long, so a plain byte comparison would call them different. The
    // hash has to follow the same rule as equality.
    EXPECT_TRUE(precomposed == combining);
    EXPECT_EQ(hashValue(precomposed), hashValue(combining));
    EXPECT_FALSE(CandleList{.symbol = ""} == CandleList{});

    // The order of keys in the body does not matter. A session with an empty list does, as the
    // comparison after the hashes shows: without "b" the value is a different one.
    const auto forward = decode<Hours>(R"({"sessionHours":{"a":[{"start":"1"}],"b":[]}})").value();
    const auto backward = decode<Hours>(R"({"sessionHours":{"b":[],"a":[{"start":"1"}]}})").value();
    EXPECT_TRUE(forward == backward);
    EXPECT_EQ(hashValue(forward), hashValue(backward));
    EXPECT_FALSE(forward == decode<Hours>(R"({"sessionHours":{"a":[{"start":"1"}]}})").value());

    // A set enumeration must differ from an absent one in equality and in the hash.
    const Expiration settled{.settlementType = SettlementType::A};
    EXPECT_FALSE(settled == Expiration{});
    EXPECT_NE(hashValue(settled), hashValue(Expiration{}));
}

TEST(SchemaRuleTests, ParameterEnumerationsMatchTheirRawValuesExactly) {
    // The conversion gives an empty optional for an unknown text and does not ignore case.
    EXPECT_EQ(Coding::fromString<Parameters::QueryParamContractType>("CALL"), Parameters::QueryParamContractType::CALL);
    EXPECT_FALSE(Coding::fromString<Parameters::QueryParamContractType>("call").has_value());
    // Characters that a C++ name cannot portably hold are spelt out in the enumerator: _dollar_
    // for "$" and, below, _hyphen_ for "-". The raw text has the real character, and "SPX" without
    // it matches nothing.
    EXPECT_EQ(Coding::toString(Parameters::PathParamSymbol::_dollar_SPX), "$SPX");
    EXPECT_FALSE(Coding::fromString<Parameters::PathParamSymbol>("SPX").has_value());
    EXPECT_EQ(Coding::toString(Parameters::QueryParamprojection::desc_hyphen_regex), "desc-regex");
    // Enumerations of numbers are looked up by raw value. 60 is listed and 15 is not, so 15 gives
    // an empty optional.
    EXPECT_EQ(Coding::fromRawValue<Parameters::QueryParamFrequency>(60), Parameters::QueryParamFrequency::_60);
    EXPECT_FALSE(Coding::fromRawValue<Parameters::QueryParamFrequency>(15).has_value());
    // ALL comes last, after twelve other values. allCases keeps the declared order, so moving an
    // enumerator changes this result.
    const auto months = Coding::allCases<Parameters::QueryParamExpMonth>();
    ASSERT_EQ(months.size(), 13u);
    EXPECT_EQ(months.back(), Parameters::QueryParamExpMonth::ALL);
    const auto types = Coding::allCases<ExpirationType>();
    // Copied into a vector so that contents and order are compared together. The parentheses
    // around the expected vector are needed, because the macro would otherwise split its argument
    // at the commas inside the braces.
    EXPECT_EQ(std::vector<ExpirationType>(types.begin(), types.end()),
              (std::vector<ExpirationType>{ExpirationType::M, ExpirationType::Q, ExpirationType::S, ExpirationType::W}));
}

} // namespace
