// The option-chain service and its adapter on the wire against the fake
// broker: chains from the generated client or raw JSON, and the contract the
// adapter picks.
#include "SchwabMarketDataFixture.h"

#include "Corvak/Schwab/SchwabOptionChainAdapter.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "market-data-api/Client.h"

namespace {

using namespace SchwabMarketDataTesting;
using Corvak::SchwabOptionChainError;

// Runs the option-chain service, and the adapter built on it, over HTTP against the fake broker,
// checking what is asked as well as what is handed back. A test sets schwab.chains to the broker's
// answer, runs a fetch to its end, then reads the recorded requests to the chains path. A chain
// the generated client can decode costs one request; one it cannot decode costs a second, raw one.
// The choice of contract is also tried alone, on chains built in memory. chainJson gives a
// one-contract chain whose putCall can be varied, while liveCallChain gives a fuller one with the
// live broker's field names.
Json chainJson(const char* putCall = "CALL") {
    return Json{{"symbol", "SPY"},
                {"status", "SUCCESS"},
                {"callExpDateMap",
                 Json{{"2024-06-17:3",
                       Json{{"545.0", Json::array({Json{{"putCall", putCall}, {"symbol", "SPY   240617C00545000"},
                                                        {"bidPrice", 1.0}, {"askPrice", 1.2}}})}}}}}};
}

// First a good chain, to see the query the service builds, then four refusals, to see that each
// status becomes its own sentence and ends the fetch.
TEST_F(SchwabMarketDataTest, ChainsComeFromTheGeneratedClientWithoutFallingBackOnStatuses) {
    schwab.chains = [](const Testing::RecordedRequest&) { return correlated(QByteArray::fromStdString(chainJson().dump())); };
    auto service = chainService();
    // The symbol goes in as lower case and is expected on the wire as SPY, so the service has to
    // raise it to upper case itself.
    const auto chain = run(service->fetchOptionChain(QStringLiteral("spy"), SchwabKit::OptionContractType::call, 10, true,
                                                     QStringLiteral("NTM")));
    ASSERT_TRUE(chain.has_value()) << chain.error().text();
    // The answer carries this price under bidPrice, yet it has to arrive as bid. The live chain
    // below writes bid, so both spellings must be read.
    EXPECT_EQ(chain->callExpDateMap->at("2024-06-17:3").at("545.0").front().bid, 1.0);
    const auto request = schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).last();
    EXPECT_EQ(request.queryValue(QStringLiteral("symbol")), QStringLiteral("SPY"));
    EXPECT_EQ(request.queryValue(QStringLiteral("contractType")), QStringLiteral("CALL"));
    EXPECT_EQ(request.queryValue(QStringLiteral("includeUnderlyingQuote")), QStringLiteral("true"));

    struct Case {
        int status;
        QString description;
    };
    const Case cases[] = {{404, QStringLiteral("No option chain data available")},
                          {400, QStringLiteral("Invalid symbol")},
                          {401, QStringLiteral("Unauthorized - please re-authenticate")},
                          {500, QStringLiteral("API error 500: Internal server error")}};
    for (const auto& c : cases) {
        // Requests of earlier cases stay recorded, so the count is taken anew for each case and
        // compared as a difference.
        const auto before = schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).size();
        schwab.failNext(QStringLiteral("/marketdata/v1/chains"), c.status, 1, R"({"errors":[]})");
        const auto refused = run(service->fetchOptionChain(QStringLiteral("SPY"), SchwabKit::OptionContractType::all, {}, false));
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(typed<SchwabOptionChainError>(refused.error()).description(), c.description);
        // One more request and not two: a refused status is an answer in itself, and asking again
        // through the raw reading would only load the broker and hide the real error.
        EXPECT_EQ(schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).size(), before + 1);
    }
}

// The fallback is for answers that arrive but do not decode. The generated client asks first,
// fails on the body, and the service then asks again and reads the JSON leniently.
TEST_F(SchwabMarketDataTest, AChainTheClientCannotDecodeIsReadFromRawJson) {
    // An unknown putCall fails the generated chain, not the raw reading.
    schwab.chains = [](const Testing::RecordedRequest&) {
        // putCall is the one difference from the chain that decodes in the test above, so nothing
        // else can be the cause of the fallback.
        return correlated(QByteArray::fromStdString(chainJson("SOMETIMES").dump()));
    };
    const auto chain = run(chainService()->fetchOptionChain(QStringLiteral("spy"), SchwabKit::OptionContractType::call, 10, false));
    ASSERT_TRUE(chain.has_value()) << chain.error().text();
    EXPECT_EQ(chain->callExpDateMap->at("2024-06-17:3").at("545.0").front().putCall, "SOMETIMES");
    const auto requests = schwab.requestsTo(QStringLiteral("/marketdata/v1/chains"));
    // The raw reading fetches the chain afresh instead of reusing the body that failed, hence two
    // requests: index 0 is the generated client's, index 1 the raw one.
    ASSERT_EQ(requests.size(), 2);
    // The raw request has to carry the same upper-case symbol and token as the first one, and to
    // ask for JSON by its own Accept header.
    EXPECT_EQ(requests[1].queryValue(QStringLiteral("symbol")), QStringLiteral("SPY"));
    EXPECT_EQ(requests[1].header("Authorization"), "Bearer broker-token");
    EXPECT_EQ(requests[1].header("Accept"), "application/json");

    // A fetch that fails for want of a token is described as a network error. The comparison stops
    // at the prefix, so the wording after it may change freely.
    const auto withoutToken = run(chainService(false)->fetchOptionChain(QStringLiteral("SPY"), SchwabKit::OptionContractType::call, 10, false));
    ASSERT_FALSE(withoutToken.has_value());
    EXPECT_TRUE(typed<SchwabOptionChainError>(withoutToken.error()).description().startsWith(QStringLiteral("Network error: ")));

    // The raw request's own failure: the body's first 500 characters.
    const auto raw = run(chainService()->fetchChainRaw(
        [] {
            Corvak::SchwabChainQuery query;
            query.symbol = QStringLiteral("SPY");
            return query;
        }(),
        Corvak::tokenFunction(auth.get())));
    // The broker still answers with the chain the generated client cannot decode, so this success
    // shows the raw reading coping with it, and the failure below comes from the 503 alone.
    ASSERT_TRUE(raw.has_value());
    // 700 characters are 200 over the limit, so a message passed on whole would fail the
    // comparison below.
    schwab.failNext(QStringLiteral("/marketdata/v1/chains"), 503, 1, QByteArray(700, 'y'));
    Corvak::SchwabChainQuery query;
    query.symbol = QStringLiteral("SPY");
    const auto busy = run(chainService()->fetchChainRaw(query, Corvak::tokenFunction(auth.get())));
    ASSERT_FALSE(busy.has_value());
    // The status stays in code as it came, and the message holds nothing but the shortened body.
    EXPECT_EQ(typed<SchwabOptionChainError>(busy.error()).code, 503);
    EXPECT_EQ(typed<SchwabOptionChainError>(busy.error()).message, QString(500, QLatin1Char('y')));
}

// The caller gives a symbol, a side and a number of days. The strike count of 10, the NTM range
// and the absent underlying quote are the service's own choices, so they are checked on the wire.
TEST_F(SchwabMarketDataTest, NearTermCandidatesAskForTheSidesNearStrikes) {
    schwab.chains = [](const Testing::RecordedRequest&) { return correlated(R"({"symbol":"SPY","putExpDateMap":{}})"); };
    const auto symbols = run(chainService()->fetchNearTermCandidates(QStringLiteral("SPY"), OptionsExpressionKit::PutCallSide::put, 14));
    ASSERT_TRUE(symbols.has_value());
    // A put map without expirations is a successful answer with no candidates, not an error.
    EXPECT_TRUE(symbols->isEmpty());
    const auto request = schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).last();
    EXPECT_EQ(request.queryValue(QStringLiteral("contractType")), QStringLiteral("PUT"));
    EXPECT_EQ(request.queryValue(QStringLiteral("strikeCount")), QStringLiteral("10"));
    EXPECT_EQ(request.queryValue(QStringLiteral("includeUnderlyingQuote")), QStringLiteral("false"));
    EXPECT_EQ(request.queryValue(QStringLiteral("range")), QStringLiteral("NTM"));
    const auto from = QDate::fromString(request.queryValue(QStringLiteral("fromDate")), Qt::ISODate);
    const auto to = QDate::fromString(request.queryValue(QStringLiteral("toDate")), Qt::ISODate);
    // The distance between the dates is compared, not the dates themselves, so the test does not
    // fix which day the window starts on. 14 days apart means 15 calendar days with both ends
    // counted.
    EXPECT_EQ(from.daysTo(to), 14);
}

// A same-day call chain as the live broker writes it: prices under "bid",
// "ask", "last" and "mark", flags without "is", deliverable units as a number.
Json liveCallChain() {
    Json strikes = Json::object();
    // Each row is strike, bid and delta; the other prices are worked out from the bid. For 545 the
    // ask is 1.52 + 0.04 = 1.56, and last and mark are 1.54.
    const double prices[][3] = {{540, 6.41, 0.81}, {545, 1.52, 0.61}, {550, 0.12, 0.09}};
    for (const auto& [strike, bid, delta] : prices) {
        // The strike is spliced into text: 545 gives the key 545.0 and the symbol ending
        // C00545000. That needs whole strikes of three digits; 545.5 would be cut to 545 and
        // overwrite its neighbour in the map.
        const auto whole = static_cast<int>(strike);
        strikes[std::to_string(whole) + ".0"] = Json::array({Json{
            {"putCall", "CALL"},
            {"symbol", "SPY   240617C00" + std::to_string(whole) + "000"},
            {"description", "SPY 06/17/2024 " + std::to_string(whole) + ".00 C"},
            {"exchangeName", "OPR"},
            {"bid", bid},
            {"ask", bid + 0.04},
            {"last", bid + 0.02},
            {"mark", bid + 0.02},
            {"bidSize", 120},
            {"askSize", 95},
            {"bidAskSize", "120X95"},
            {"lastSize", 3},
            {"highPrice", bid + 0.5},
            {"lowPrice", bid - 0.1},
            {"openPrice", bid},
            {"closePrice", bid - 0.2},
            {"totalVolume", 48211},
            {"tradeTimeInLong", 1718640000000},
            {"quoteTimeInLong", 1718640001000},
            {"netChange", 0.2},
            {"volatility", 12.4},
            {"delta", delta},
            {"gamma", 0.09},
            {"theta", -0.52},
            {"vega", 0.04},
            {"rho", 0.01},
            {"openInterest", 1200},
            {"timeValue", 0.3},
            {"theoreticalOptionValue", bid + 0.02},
            {"theoreticalVolatility", 29},
            {"optionDeliverablesList", Json::array({Json{{"symbol", "SPY"}, {"assetType", "STOCK"},
                                                         {"deliverableUnits", 100}, {"currencyType", "USD"}}})},
            {"strikePrice", strike},
            {"expirationDate", "2024-06-17T20:00:00.000+00:00"},
            {"daysToExpiration", 0},
            {"expirationType", "W"},
            {"lastTradingDay", 1718668800000},
            {"multiplier", 100},
            {"settlementType", "P"},
            {"deliverableNote", ""},
            {"percentChange", 15.2},
            {"markChange", 0.2},
            {"markPercentChange", 15.2},
            {"intrinsicValue", std::max(0.0, 546.2 - strike)},
            {"extrinsicValue", 0.3},
            {"optionRoot", "SPY"},
            {"high52Week", 9.8},
            {"low52Week", 0.01},
            {"inTheMoney", strike < 546.2},
            {"mini", false},
            {"nonStandard", false},
            {"pennyPilot", true}}});
    }
    // The totals have to agree with the contracts above: three strikes, zero days in both the key
    // and the contracts, and an underlying price of 546.2, which makes 545 worth 1.2 in the money
    // and leaves 550 at 0.
    return Json{{"symbol", "SPY"},
                {"status", "SUCCESS"},
                {"underlying", Json{{"symbol", "SPY"}, {"bid", 546.19}, {"ask", 546.21}, {"last", 546.2},
                                    {"exchangeName", "PAC"}}},
                {"strategy", "SINGLE"},
                {"interval", 0},
                {"isDelayed", false},
                {"isIndex", false},
                {"interestRate", 4.5},
                {"underlyingPrice", 546.2},
                {"volatility", 29},
                {"daysToExpiration", 0},
                {"numberOfContracts", 3},
                {"assetMainType", "EQUITY"},
                {"assetSubType", "ETF"},
                {"isChainTruncated", false},
                {"callExpDateMap", Json{{"2024-06-17:0", strikes}}},
                {"putExpDateMap", Json::object()}};
}

// Takes a realistic answer the whole way from the wire to the adapter's quote, then repeats the
// reading and the choice through the raw path to show that both give the same contract.
TEST_F(SchwabMarketDataTest, ALiveChainReachesTheAdapterWithPricesAndAQualifyingContract) {
    schwab.chains = [](const Testing::RecordedRequest&) { return correlated(QByteArray::fromStdString(liveCallChain().dump())); };
    auto service = chainService();
    Corvak::SchwabOptionChainAdapter adapter(service);
    // Monday 17 June 2024, 12:00 in New York.
    const auto quote = run(adapter.fetchChainForExpiration(QStringLiteral("SPY"), SignalKit::TradeSide::long_,
                                                           iso("2024-06-17T16:00:00Z"), 546.2));
    ASSERT_TRUE(quote.has_value()) << quote.error().text();
    // Two layers are checked in turn: the outer result says whether the chain could be fetched,
    // the inner optional whether a contract in it qualified.
    ASSERT_TRUE(quote->has_value());
    // With the underlying at 546.2, strike 545 is 1.2 away, 550 is 3.8 and 540 is 6.2.
    EXPECT_EQ((*quote)->contractSymbol, "SPY   240617C00545000");
    EXPECT_EQ((*quote)->strike, 545.0);
    EXPECT_EQ((*quote)->bid, 1.52);
    // The ask was computed as 1.52 + 0.04 and may differ from 1.56 in the last bits, so it is
    // compared with a tolerance; the bid and delta come from plain literals.
    EXPECT_DOUBLE_EQ((*quote)->ask, 1.56);
    EXPECT_EQ((*quote)->delta, 0.61);
    EXPECT_EQ((*quote)->daysToExpiration, 0);
    // The generated client read it: no second request through the raw fallback.
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).size(), 1);

    // The raw fallback reads the same prices.
    Corvak::SchwabChainQuery query;
    query.symbol = QStringLiteral("SPY");
    // The same service and the same broker answer are used as above, so a different price here
    // could only come from the raw decoding.
    const auto raw = run(service->fetchChainRaw(query, Corvak::tokenFunction(auth.get())));
    ASSERT_TRUE(raw.has_value()) << raw.error().text();
    const auto& contract = raw->callExpDateMap->at("2024-06-17:0").at("545.0").front();
    EXPECT_EQ(contract.bid, 1.52);
    EXPECT_EQ(contract.inTheMoney, true);
    EXPECT_EQ(Corvak::SchwabOptionChainAdapter::nearestContract(*raw, SignalKit::TradeSide::long_,
                                                                iso("2024-06-17T16:00:00Z"), 546.2)
                  ->contractSymbol,
              "SPY   240617C00545000");
}

// Builds a contract for the choice alone, without any JSON. An empty delta or day count stands for
// a value missing from the chain.
SchwabKit::SchwabOptionContract contract(const char* symbol, double bid, double ask, std::optional<double> delta,
                                         std::optional<std::int64_t> days, double strike) {
    SchwabKit::SchwabOptionContract c;
    c.symbol = symbol;
    c.bid = bid;
    c.ask = ask;
    c.delta = delta;
    c.daysToExpiration = days;
    c.strikePrice = strike;
    return c;
}

// The underlying is at 546.2 and the winner C545 lies 1.2 away. Several nearer contracts each
// carry one flaw, so the test fails if that flaw is overlooked; A540 is sound but 6.2 away.
TEST(SchwabOptionChainAdapter, PicksTheQualifyingContractNearestTheUnderlying) {
    SchwabKit::SchwabOptionChainResponse chain;
    SchwabKit::SchwabExpirationMap calls;
    calls["2024-06-17:0"]["540.0"] = {contract("A540", 1, 1.1, 0.6, 0, 540)};
    // Two contracts share a strike and the first has no bid, so the choice has to look past the
    // front of the list. C545 has no day count, which does not rule it out and comes back as 0.
    calls["2024-06-17:0"]["545.0"] = {contract("B545-nobid", 0, 1.1, 0.5, 0, 545), contract("C545", 1, 1.1, 0.5, std::nullopt, 545.0)};
    // At 0.2 away this would beat C545, but it expires a day later than asked.
    calls["2024-06-17:0"]["546.0"] = {contract("D546-tomorrow", 1, 1.1, 0.5, 1, 546)};
    // The contract itself is sound and 0.3 away. It drops out because its map key starts with a
    // space, so the key has to read cleanly as a number whatever strikePrice says.
    calls["2024-06-17:0"][" 546.5"] = {contract("E-space", 1, 1.1, 0.5, 0, 546.5)};
    // The nearest of all at 0.1, ruled out by the letter after the number: a key that is a number
    // only at its start does not count.
    calls["2024-06-17:0"]["546.1x"] = {contract("F-letters", 1, 1.1, 0.5, 0, 546.1)};
    calls["2024-06-17:0"]["550.0"] = {contract("G550-nodelta", 1, 1.1, std::nullopt, 0, 550)};
    chain.callExpDateMap = calls;
    // Midnight in New York on 17 June, the day the map's key names.
    const auto expiration = iso("2024-06-17T04:00:00Z");
    const auto quote = Corvak::SchwabOptionChainAdapter::nearestContract(chain, SignalKit::TradeSide::long_, expiration, 546.2);
    ASSERT_TRUE(quote.has_value());
    EXPECT_EQ(quote->contractSymbol, "C545");
    EXPECT_EQ(quote->strike, 545.0);
    EXPECT_EQ(quote->daysToExpiration, 0);
    // The contracts carry no expiration date here; the quote hands back the one passed in.
    EXPECT_EQ(quote->expiration, expiration);
    // The short side looks for puts, and this chain has no put map at all, which gives an empty
    // result instead of a failure.
    EXPECT_FALSE(Corvak::SchwabOptionChainAdapter::nearestContract(chain, SignalKit::TradeSide::short_, expiration, 546.2));

    // The nearest qualifying contract without a symbol gives nothing.
    chain.callExpDateMap->at("2024-06-17:0")["545.0"][1].symbol.reset();
    // Index 1 is C545. A540 still qualifies and has a symbol, so the empty result shows that the
    // symbol is read after the choice is made and that no second-best contract takes its place.
    EXPECT_FALSE(Corvak::SchwabOptionChainAdapter::nearestContract(chain, SignalKit::TradeSide::long_, expiration, 546.2));
}

// Covers the request the adapter makes for the short side, and an answer that holds neither a call
// nor a put map.
TEST_F(SchwabMarketDataTest, TheAdapterAsksForTheSameDayInNewYork) {
    schwab.chains = [](const Testing::RecordedRequest&) { return correlated(R"({"symbol":"SPY"})"); };
    Corvak::SchwabOptionChainAdapter adapter(chainService());
    // 00:30 on 21 June in New York.
    const auto quote = run(adapter.fetchChainForExpiration(QStringLiteral("spy"), SignalKit::TradeSide::short_,
                                                           iso("2024-06-21T04:30:00Z"), 500));
    ASSERT_TRUE(quote.has_value());
    // The fetch worked but there was nothing to choose from, so the outer result has a value and
    // the inner one is empty.
    EXPECT_FALSE(quote->has_value());
    const auto request = schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).last();
    EXPECT_EQ(request.queryValue(QStringLiteral("contractType")), QStringLiteral("PUT"));
    // 04:30 UTC is 00:30 in New York under the summer offset of four hours. With the winter offset
    // of five it would be 23:30 on 20 June, and the wrong day would be asked for.
    EXPECT_EQ(request.queryValue(QStringLiteral("fromDate")), QStringLiteral("2024-06-21"));
    EXPECT_EQ(request.queryValue(QStringLiteral("toDate")), QStringLiteral("2024-06-21"));
    EXPECT_EQ(request.queryValue(QStringLiteral("includeUnderlyingQuote")), QStringLiteral("true"));
}

} // namespace
