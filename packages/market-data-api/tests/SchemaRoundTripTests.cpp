// Every schema decodes a fixture that fills each of its members, encodes back
// to the same JSON, and decodes again to an equal value with an equal hash;
// the empty object decodes to a value with every member absent and encodes
// back to {}.
#include "Fixtures.h"

#include "market-data-api/Components/Schemas/CandleList.h"
#include "market-data-api/Components/Schemas/ErrorResponse.h"
#include "market-data-api/Components/Schemas/ExpirationChain.h"
#include "market-data-api/Components/Schemas/Hours.h"
#include "market-data-api/Components/Schemas/InstrumentResponse.h"
#include "market-data-api/Components/Schemas/OptionChain.h"
#include "market-data-api/Components/Schemas/QuoteResponse.h"
#include "market-data-api/Components/Schemas/Screener.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace SchwabMarketDataAPI::Components::Schemas;
using SchwabMarketDataAPI::decoderOptions;
using SchwabMarketDataAPI::encoderOptions;

// Runs the whole cycle for one schema T, against the fixture stored under its own type name. A
// failed ASSERT returns only from this function, so the test that calls it goes on to the next
// schema.
template <typename T>
void roundTrip(const Coding::Json& fixtures, std::set<std::string>& tested) {
    const std::string name(T::codingTypeName);
    SCOPED_TRACE(name);
    // Recorded before the first check that can return, so a schema that fails its round trip is
    // not reported a second time as untested at the end.
    tested.insert(name);
    ASSERT_TRUE(fixtures.contains(name));
    const Coding::Json& fixture = fixtures.at(name);

    // The fixture is already a JSON tree, so decodeJson and encodeJson are used here and no text
    // is parsed or written for the filled value.
    const auto decoded = Coding::decodeJson<T>(fixture, decoderOptions());
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
    const auto encoded = Coding::encodeJson(*decoded, encoderOptions());
    ASSERT_TRUE(encoded.has_value()) << encoded.error().debugDescription;
    // This also checks the fixture. The decoder ignores keys it does not know, so a misspelt key
    // in the fixture would be missing from the encoded tree and the two would differ.
    EXPECT_TRUE(Coding::equal(*encoded, fixture)) << encoded->dump();
    // Starts from the encoder's own output, not from the fixture, so it shows that what is written
    // can be read back. Equal values must also have equal hashes.
    const auto again = Coding::decodeJson<T>(*encoded, decoderOptions());
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(*again == *decoded);
    EXPECT_EQ(SchwabMarketDataAPI::hashValue(*again), SchwabMarketDataAPI::hashValue(*decoded));
    // Guards against a fixture that fills nothing: an empty one would pass the checks above
    // without testing a single member.
    EXPECT_FALSE(*decoded == T{});

    // No schema tested here has a required member, so {} must decode. Absent members must then be
    // left out when encoding, not written as null, or the text would not be {} again.
    const auto empty = Coding::decode<T>("{}", decoderOptions());
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(*empty == T{});
    EXPECT_EQ(Coding::encode(*empty, encoderOptions()).value(), "{}");
}

TEST(SchemaRoundTripTests, EverySchemaSurvivesADecodeEncodeRoundTrip) {
    const auto fixtures = MarketDataFixtures::json("schemas.json");
    // Filled by each roundTrip call and compared with the fixture's keys at the end. A new schema
    // therefore needs both a line here and an entry in schemas.json under its codingTypeName.
    std::set<std::string> tested;
    roundTrip<QuoteRequest>(fixtures, tested);
    roundTrip<QuoteError>(fixtures, tested);
    roundTrip<EquityResponse>(fixtures, tested);
    roundTrip<OptionResponse>(fixtures, tested);
    roundTrip<ForexResponse>(fixtures, tested);
    roundTrip<FutureResponse>(fixtures, tested);
    roundTrip<FutureOptionResponse>(fixtures, tested);
    roundTrip<IndexResponse>(fixtures, tested);
    roundTrip<MutualFundResponse>(fixtures, tested);
    roundTrip<QuoteEquity>(fixtures, tested);
    roundTrip<QuoteForex>(fixtures, tested);
    roundTrip<QuoteFuture>(fixtures, tested);
    roundTrip<QuoteFutureOption>(fixtures, tested);
    roundTrip<QuoteIndex>(fixtures, tested);
    roundTrip<QuoteMutualFund>(fixtures, tested);
    roundTrip<QuoteOption>(fixtures, tested);
    roundTrip<ReferenceEquity>(fixtures, tested);
    roundTrip<ReferenceForex>(fixtures, tested);
    roundTrip<ReferenceFuture>(fixtures, tested);
    roundTrip<ReferenceFutureOption>(fixtures, tested);
    roundTrip<ReferenceIndex>(fixtures, tested);
    roundTrip<ReferenceMutualFund>(fixtures, tested);
    roundTrip<ReferenceOption>(fixtures, tested);
    roundTrip<ExtendedMarket>(fixtures, tested);
    roundTrip<RegularMarket>(fixtures, tested);
    roundTrip<Fundamental>(fixtures, tested);
    roundTrip<OptionChain>(fixtures, tested);
    roundTrip<Underlying>(fixtures, tested);
    roundTrip<OptionDeliverables>(fixtures, tested);
    roundTrip<OptionContract>(fixtures, tested);
    roundTrip<ExpirationChain>(fixtures, tested);
    roundTrip<Expiration>(fixtures, tested);
    roundTrip<Candle>(fixtures, tested);
    roundTrip<CandleList>(fixtures, tested);
    roundTrip<Screener>(fixtures, tested);
    roundTrip<Hours>(fixtures, tested);
    roundTrip<Interval>(fixtures, tested);
    roundTrip<ErrorResponse>(fixtures, tested);
    roundTrip<_Error>(fixtures, tested);
    roundTrip<ErrorSource>(fixtures, tested);
    roundTrip<InstrumentResponse>(fixtures, tested);
    roundTrip<Instrument>(fixtures, tested);
    roundTrip<Bond>(fixtures, tested);
    roundTrip<FundamentalInst>(fixtures, tested);

    // The comparison works in both directions: a fixture without a call above is missing from
    // tested, and a call without a fixture is missing from all.
    std::set<std::string> all;
    for (const auto& [name, value] : fixtures.items()) {
        all.insert(name);
    }
    EXPECT_EQ(tested, all) << "a fixture schema has no round trip";
}

// The quote map is not in the list above, so it is tested here with the quotes fixture. This path
// goes through text, with encode and decode, where roundTrip works on JSON trees.
TEST(SchemaRoundTripTests, AQuoteResponseMapRoundTripsEntryByEntry) {
    const auto body = MarketDataFixtures::read("quotes.json");
    const auto quotes = Coding::decode<QuoteResponse>(body, decoderOptions());
    ASSERT_TRUE(quotes.has_value()) << quotes.error().message();
    const auto encoded = Coding::encode(*quotes, encoderOptions());
    ASSERT_TRUE(encoded.has_value());
    const auto again = Coding::decode<QuoteResponse>(*encoded, decoderOptions());
    ASSERT_TRUE(again.has_value());
    // Values are compared, not texts, because the fixture's own layout and key order need not
    // match what the encoder writes.
    EXPECT_TRUE(*again == *quotes);
    EXPECT_EQ(again->additionalProperties.size(), quotes->additionalProperties.size());
}

} // namespace
