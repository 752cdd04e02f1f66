// The market-data addresses: each endpoint's path and ordered query, the three
// date forms, the parameter factories, escaping of hostile symbols, bases that
// cannot form an address, and the errors' user texts.
#include "KitFixtures.h"

#include "MeanReversionCore/marketdata/SchwabAPIError.h"
#include "MeanReversionCore/marketdata/SchwabEndpoint.h"
#include "platform/Coding/CivilTime.h"

#include <gtest/gtest.h>

namespace {

using namespace MeanReversionCore;
using Items = std::vector<SchwabEndpoint::QueryItem>;

// Builds endpoints from literal parameters and compares the path, the ordered query items and the
// finished address with exact text. Nothing is sent. The helper url() turns an address that could
// not be formed into a visible mark, so a mismatch prints both texts. Dates come from fixed
// instants and each test makes its own endpoints, so the tests do not depend on their order. The
// last test leaves addresses and checks the sentence made from each error.
constexpr std::string_view base = "https://api.example.test";

// Lets expectations name civil time beside epoch counts: utc(2019, 6, 14, 20, 30) is 1560544200000
// milliseconds.
Clock::Instant utc(std::int64_t year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Coding::CivilTime{year, month, day, hour, minute, second, 0}.toInstant().value();
}

// The by-value parameter lets callers pass a bare alternative such as Quotes, which converts to an
// endpoint. The mark cannot equal a real address, so a failed endpoint fails the comparison.
std::string url(SchwabEndpoint endpoint) {
    return endpoint.url(base).value_or("<none>");
}

TEST(EndpointTests, DailyPriceHistoryQueryInOrder) {
    Clock::ManualClock clock(utc(2024, 6, 14, 20, 30));
    // The context keeps a pointer to the clock, so the clock has to be declared first and outlive
    // it.
    const TimeContext context{Calendar::utc(), &clock};
    const auto params = PriceHistoryParams::dailyForYears(5, context);
    // Five calendar years, not 5 × 365 days: the two instants are 1827 days apart because 29
    // February falls in both 2020 and 2024.
    EXPECT_EQ(params.startDate, utc(2019, 6, 14, 20, 30));
    EXPECT_EQ(params.endDate, clock.now());
    // With explicit dates the period stays unset, and the query below therefore has no period
    // item.
    EXPECT_FALSE(params.period);

    const SchwabEndpoint endpoint(SchwabEndpoint::PriceHistory{"SPY", params});
    EXPECT_EQ(endpoint.path(), "/pricehistory");
    // Items are compared as a vector, so a changed order fails just as a changed value does.
    EXPECT_EQ(endpoint.queryItems().value(),
              (Items{{"symbol", "SPY"},
                     {"periodType", "year"},
                     {"frequencyType", "daily"},
                     {"frequency", "1"},
                     {"startDate", "1560544200000"},
                     {"endDate", "1718397000000"},
                     {"needPreviousClose", "true"}}));
    EXPECT_EQ(url(endpoint), "https://api.example.test/marketdata/v1/pricehistory?symbol=SPY&periodType=year&"
                             "frequencyType=daily&frequency=1&startDate=1560544200000&endDate=1718397000000&"
                             "needPreviousClose=true");
}

TEST(EndpointTests, PriceHistoryFlagsAndMilliseconds) {
    auto params = PriceHistoryParams::intradayForDays(2, 5);
    // Here the range is a count of days, so period=2 appears and both dates are absent.
    EXPECT_EQ(SchwabEndpoint(SchwabEndpoint::PriceHistory{"QQQ", params}).queryItems().value(),
              (Items{{"symbol", "QQQ"},
                     {"periodType", "day"},
                     {"frequencyType", "minute"},
                     {"frequency", "5"},
                     {"period", "2"},
                     {"needExtendedHoursData", "true"},
                     {"needPreviousClose", "true"}}));
    // A false flag removes its item from the history query; it is not sent as "false", unlike
    // includeUnderlyingQuote in the option chain.
    params.needExtendedHoursData = false;
    params.needPreviousClose = false;
    params.period.reset();
    // Before 1970 the count is negative; fractions of a millisecond are dropped toward zero.
    params.startDate = Clock::fromEpochMicroseconds(-1'500'900);
    // 1,999,900 µs is 1999.9 ms and becomes 1999. The start, −1500.9 ms, becomes −1500, where
    // rounding down would give −1501.
    params.endDate = Clock::fromEpochMicroseconds(1'999'900);
    EXPECT_EQ(SchwabEndpoint(SchwabEndpoint::PriceHistory{"QQQ", params}).queryItems().value(),
              (Items{{"symbol", "QQQ"},
                     {"periodType", "day"},
                     {"frequencyType", "minute"},
                     {"frequency", "5"},
                     {"startDate", "-1500"},
                     {"endDate", "1999"}}));
}

TEST(EndpointTests, OptionChainQuery) {
    OptionChainParams params;
    params.contractType = OptionChainParams::ContractType::put;
    params.includeUnderlyingQuote = false;
    // Unset optional fields leave no trace in the address, while contractType and
    // includeUnderlyingQuote are written even when the latter is false.
    EXPECT_EQ(url(SchwabEndpoint::OptionChain{"SPY", params}),
              "https://api.example.test/marketdata/v1/chains?symbol=SPY&contractType=PUT&includeUnderlyingQuote=false");
    params.contractType = OptionChainParams::ContractType::all;
    params.includeUnderlyingQuote = true;
    params.strikeCount = 10;
    // The 999 ms must vanish: the option chain's date form stops at whole seconds, giving
    // 14:30:05Z without rounding up to 14:30:06Z.
    params.fromDate = utc(2024, 1, 19, 14, 30, 5) + std::chrono::milliseconds(999);
    params.toDate = utc(2024, 2, 16);
    // A whole strike keeps one decimal, so 450 is written as 450.0.
    params.strikePrice = 450;
    EXPECT_EQ(url(SchwabEndpoint::OptionChain{"SPY", params}),
              "https://api.example.test/marketdata/v1/chains?symbol=SPY&contractType=ALL&includeUnderlyingQuote=true&"
              "strikeCount=10&fromDate=2024-01-19T14:30:05Z&toDate=2024-02-16T00:00:00Z&strike=450.0");
    params.strikePrice = 452.5;
    EXPECT_EQ(SchwabEndpoint(SchwabEndpoint::OptionChain{"SPY", params}).queryItems()->back().second, "452.5");
    // NaN has no usable number text, so the whole address is refused instead of leaving the strike
    // out.
    params.strikePrice = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(SchwabEndpoint(SchwabEndpoint::OptionChain{"SPY", params}).url(base));
}

TEST(EndpointTests, QuotesAndMarketHours) {
    EXPECT_EQ(url(SchwabEndpoint::Quotes{{"SPY", "QQQ"}}), "https://api.example.test/marketdata/v1/quotes?symbols=SPY,QQQ");
    // An empty list still sends its key with an empty value; the same holds for markets below.
    EXPECT_EQ(url(SchwabEndpoint::Quotes{{}}), "https://api.example.test/marketdata/v1/quotes?symbols=");
    EXPECT_EQ(url(SchwabEndpoint::MarketHours{{}, std::nullopt}),
              "https://api.example.test/marketdata/v1/markets?markets=");
    // 15:00 UTC is 11:00 in New York, so both calendars agree on the day here.
    EXPECT_EQ(url(SchwabEndpoint::MarketHours{{MarketType::equity, MarketType::option}, utc(2024, 7, 3, 15)}),
              "https://api.example.test/marketdata/v1/markets?markets=equity,option&date=2024-07-03");
    // The market moves from the query into the path, and without a date there is not even a
    // question mark.
    EXPECT_EQ(url(SchwabEndpoint::SingleMarketHours{MarketType::equity, std::nullopt}),
              "https://api.example.test/marketdata/v1/markets/equity");
    // The market's own day: 02:00 UTC on 4 July is still 3 July in New York.
    EXPECT_EQ(url(SchwabEndpoint::SingleMarketHours{MarketType::forex, utc(2024, 7, 4, 2)}),
              "https://api.example.test/marketdata/v1/markets/forex?date=2024-07-03");
    EXPECT_EQ(url(SchwabEndpoint::OptionExpiration{"SPY"}),
              "https://api.example.test/marketdata/v1/expirationchain?symbol=SPY");
}

TEST(EndpointTests, SymbolsCannotChangeTheRequest) {
    struct Case {
        const char* symbol;
        const char* quotePath;
        const char* historyQuery;
    };
    // Letters, digits and dots stay as they are; the other characters here become % and their hex
    // code, so $ (0x24) turns into %24. A slash or question mark in a symbol thus cannot start a
    // new segment or a query.
    const Case cases[] = {
        {"BRK.B", "/BRK.B/quotes", "symbol=BRK.B"},
        {"$SPX", "/%24SPX/quotes", "symbol=%24SPX"},
        {"../accounts", "/..%2Faccounts/quotes", "symbol=..%2Faccounts"},
        {"A?b=1#c", "/A%3Fb%3D1%23c/quotes", "symbol=A%3Fb%3D1%23c"},
        {"X&frequency=9", "/X%26frequency%3D9/quotes", "symbol=X%26frequency%3D9"},
        {"SP Y+", "/SP%20Y%2B/quotes", "symbol=SP%20Y%2B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(SchwabEndpoint(SchwabEndpoint::Quote{c.symbol}).path(), c.quotePath);
        EXPECT_EQ(url(SchwabEndpoint::Quote{c.symbol}), std::string(base) + "/marketdata/v1" + c.quotePath);
        const auto history = url(SchwabEndpoint::PriceHistory{c.symbol, PriceHistoryParams::intradayForDays(1, 1)});
        // Compares only as many characters after the question mark as the expected item has, since
        // further items follow it.
        EXPECT_EQ(history.substr(history.find('?') + 1, std::string(c.historyQuery).size()), c.historyQuery);
        // The requested frequency is 1. Finding frequency=9 would mean that the symbol had added
        // an item of its own.
        EXPECT_EQ(history.find("frequency=9"), std::string::npos);
    }
    // A comma inside a symbol is left unescaped, so it reads like the separator between symbols.
    EXPECT_EQ(url(SchwabEndpoint::Quotes{{"A,B", "C"}}), "https://api.example.test/marketdata/v1/quotes?symbols=A,B,C");
    // Dot segments and an empty segment would change the path once a URL
    // library normalises it, so they form no address.
    for (const char* symbol : {"..", ".", "", "..."}) {
        EXPECT_FALSE(SchwabEndpoint(SchwabEndpoint::Quote{symbol}).url(base)) << symbol;
    }
    // In a query dots are plain data, so the same symbol is accepted. The position check proves
    // that it is the first item, directly after the question mark.
    EXPECT_EQ(url(SchwabEndpoint::PriceHistory{"..", PriceHistoryParams::intradayForDays(1, 1)}).find("symbol=..&"),
              std::string(base).size() + std::string("/marketdata/v1/pricehistory?").size());
}

TEST(EndpointTests, BasesThatFormNoAddress) {
    const SchwabEndpoint endpoint(SchwabEndpoint::Quotes{{"SPY"}});
    // The base's trailing slash is absorbed, so the path does not begin with a double slash.
    EXPECT_EQ(endpoint.url("http://127.0.0.1:8080/"), "http://127.0.0.1:8080/marketdata/v1/quotes?symbols=SPY");
    // The scheme is matched without regard to case but written back unchanged, and a path in the
    // base stays in front of the endpoint's own.
    EXPECT_EQ(endpoint.url("HTTPS://api.example.test/proxy"),
              "HTTPS://api.example.test/proxy/marketdata/v1/quotes?symbols=SPY");
    // In turn: nothing, no scheme, two schemes other than HTTP, two addresses without a host, a
    // space, a query and a fragment. Text appended after a query or fragment would no longer be
    // part of the path.
    for (const char* bad : {"", "api.example.test", "ftp://api.example.test", "file:///etc", "https://",
                            "https:///path", "https://host/a b", "https://host/?x=1", "https://host#f"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(endpoint.url(bad));
    }
}

TEST(EndpointTests, ErrorTexts) {
    using Kind = SchwabAPIError::Kind;
    EXPECT_EQ(SchwabAPIError::serverError(300).errorDescription(), "Server error: 300");
    EXPECT_EQ(SchwabAPIError::serverError(500).errorDescription(), "Server error: 500");
    EXPECT_EQ(SchwabAPIError::networkError("Connection refused").errorDescription(), "Network error: Connection refused");
    EXPECT_EQ(SchwabAPIError::of(Kind::invalidURL).errorDescription(), "Invalid URL");
    EXPECT_EQ(SchwabAPIError::of(Kind::unauthorized).errorDescription(), "Unauthorized - token may be expired");
    EXPECT_EQ(SchwabAPIError::of(Kind::forbidden).errorDescription(), "Access forbidden");
    EXPECT_EQ(SchwabAPIError::of(Kind::notFound).errorDescription(), "Resource not found");
    EXPECT_EQ(SchwabAPIError::of(Kind::rateLimited).errorDescription(), "Rate limit exceeded");
    EXPECT_EQ(SchwabAPIError::of(Kind::noData).errorDescription(), "No data received");
    // The text joins a fixed prefix, the name of the kind and the description with colons.
    Coding::DecodingError decoding;
    decoding.kind = Coding::DecodingError::Kind::dataCorrupted;
    decoding.debugDescription = "The given data was not valid JSON.";
    EXPECT_EQ(SchwabAPIError::decodingError(decoding).errorDescription(),
              "Decoding error: dataCorrupted: The given data was not valid JSON.");
}

} // namespace
