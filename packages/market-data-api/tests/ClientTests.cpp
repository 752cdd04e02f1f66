// The quote, expiration-chain and price-history operations on the wire against
// a loopback server: the request each one sends, its success body, and every
// status case. The movers, market hours and instruments are in
// ClientReferenceTests.cpp, the option chain in OptionChainOperationTests.cpp.
#include "ClientTestSupport.h"

namespace {

using namespace MarketDataClientTests;
using namespace SchwabMarketDataAPI;
namespace Parameters = Components::Parameters;
namespace Schemas = Components::Schemas;

TEST_F(OperationTests, GetQuotesSendsItsQueryAndReadsTheQuoteMap) {
    answer(ok("quotes.json"));
    // The comma and the dollar sign are escaped, as %2C and %24. An indicative of false is sent,
    // since just an unset item is left out.
    const auto output = wait(client.getQuotes({.symbols = "SPY,$SPX", .fields = "quote,reference", .indicative = false}));
    ASSERT_TRUE(output.has_value()) << output.error().text();
    EXPECT_EQ(lastTarget(), "/marketdata/v1/quotes?symbols=SPY%2C%24SPX&fields=quote%2Creference&indicative=false");
    // The test sets no headers, so this value comes from the defaults of Input.
    EXPECT_EQ(server.requests().last().header("Accept"), "application/json");
    const auto success = output->ok();
    ASSERT_TRUE(success.has_value());
    EXPECT_EQ(success->headers.Schwab_hyphen_Client_hyphen_CorrelId, "corr-1");
    // The fixture has five quotes although two symbols were asked for; the map holds what the
    // server sent.
    EXPECT_EQ(success->body.json.additionalProperties.size(), 5u);

    // With no item set the target is the bare path, without a question mark.
    wait(client.getQuotes(Operations::getQuotes::Input::Query{}));
    EXPECT_EQ(lastTarget(), "/marketdata/v1/quotes");
    // False because getQuotes has no case for 404, in contrast to getQuote below.
    expectStatusCases<Operations::getQuotes::Output>([&] { return client.getQuotes({.symbols = "X"}); }, false);
}

TEST_F(OperationTests, GetQuoteKeepsTheSymbolInOneSegment) {
    // The same fixture as for getQuotes, since both operations read a QuoteResponse.
    answer(ok("quotes.json"));
    const auto output = wait(client.getQuote({.symbol_id = "BRK/B"}, {}));
    ASSERT_TRUE(output.has_value()) << output.error().text();
    // The slash inside the symbol becomes %2F while those of the template stay, so BRK/B remains
    // one segment.
    EXPECT_EQ(lastTarget(), "/marketdata/v1/BRK%2FB/quotes");
    EXPECT_TRUE(output->ok().has_value());
    wait(client.getQuote({.symbol_id = "SPY"}, {.fields = "quote"}));
    EXPECT_EQ(lastTarget(), "/marketdata/v1/SPY/quotes?fields=quote");
    // True here: a 404 for a single symbol is a documented case.
    expectStatusCases<Operations::getQuote::Output>([&] { return client.getQuote({.symbol_id = "SPY"}, {}); }, true);
}

TEST_F(OperationTests, GetExpirationChainReadsTheExpirations) {
    answer(ok("expiration-chain.json"));
    const auto output = wait(client.getExpirationChain({.symbol = "XYZ"}));
    ASSERT_TRUE(output.has_value()) << output.error().text();
    EXPECT_EQ(lastTarget(), "/marketdata/v1/expirationchain?symbol=XYZ");
    // Held in a local so that the reference to the list below stays valid while it is checked.
    const auto success = output->ok();
    const auto& expirations = success->body.json.expirationList;
    // The list is optional, so its presence is asserted before its size is read.
    ASSERT_TRUE(expirations.has_value());
    ASSERT_EQ(expirations->size(), 2u);
    EXPECT_EQ(expirations->at(0).expirationType, Schemas::ExpirationType::W);
    // Sends the same request for every status; just the server's answer changes between the calls.
    expectStatusCases<Operations::getExpirationChain::Output>(
        [&] { return client.getExpirationChain({.symbol = "XYZ"}); }, true);
}

TEST_F(OperationTests, GetPriceHistorySendsItsItemsInOrderAndNeedsNoHeader) {
    // Built without ok(), so the answer carries no correlation header, and the call must still
    // succeed.
    answer(HttpResponse::json(QByteArray::fromStdString(MarketDataFixtures::read("price-history.json"))));
    // C++ wants designated initializers in the order in which the members are declared, so
    // reordering the members of Query would break calls like this one. The dates are skipped and
    // stay unset.
    const auto output = wait(client.getPriceHistory({.symbol = "$SPX",
                                                     .periodType = Parameters::QueryParamperiodtype::day,
                                                     .period = 10,
                                                     .frequencyType = Parameters::QueryParamfrequencytype::minute,
                                                     .frequency = 5,
                                                     .needExtendedHoursData = false}));
    ASSERT_TRUE(output.has_value()) << output.error().text();
    // The skipped dates and needPreviousClose leave no trace in the URL, and the other items keep
    // their order.
    EXPECT_EQ(lastTarget(), "/marketdata/v1/pricehistory?symbol=%24SPX&periodType=day&period=10&frequencyType=minute"
                            "&frequency=5&needExtendedHoursData=false");
    const auto success = output->ok();
    const auto& candles = success->body.json;
    ASSERT_EQ(candles.candles->size(), 2u);
    EXPECT_EQ(candles.candles->at(0).volume, 4523100);
    // The second candle of the fixture lacks this optional field, and the candle is read all the
    // same.
    EXPECT_FALSE(candles.candles->at(1).datetimeISO8601.has_value());
    // The start date does not fit into 32 bits, and the negative end date shows that the values
    // are sent unchecked, even with the end before the start.
    wait(client.getPriceHistory({.symbol = "SPY", .startDate = 1709649000000, .endDate = -1}));
    EXPECT_EQ(lastTarget(), "/marketdata/v1/pricehistory?symbol=SPY&startDate=1709649000000&endDate=-1");
    // True because getPriceHistory documents a 404. Its error cases read both headers, although
    // its success case reads none.
    expectStatusCases<Operations::getPriceHistory::Output>([&] { return client.getPriceHistory({.symbol = "SPY"}); },
                                                           true);
}

} // namespace
