// The quote of an option chain's underlying, as the chain answer carries it.
// Every member is required except the two time stamps, which stay epoch
// milliseconds as received. The broker names the previous close "close" in a
// chain's underlying (its quotes call it "closePrice"); closePrice reads it.
#pragma once

#include "platform/Coding/Field.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace MeanReversionCore {

struct UnderlyingQuote {
    std::string symbol;
    std::string description;
    double bid = 0;
    double ask = 0;
    double last = 0;
    double mark = 0;
    double markChange = 0;
    double markPercentChange = 0;
    std::int64_t bidSize = 0;
    std::int64_t askSize = 0;
    double highPrice = 0;
    double lowPrice = 0;
    double openPrice = 0;
    double closePrice = 0;
    std::int64_t totalVolume = 0;
    std::optional<std::int64_t> quoteTime;
    std::optional<std::int64_t> tradeTime;
    std::string exchangeName;
    double fiftyTwoWeekHigh = 0;
    double fiftyTwoWeekLow = 0;
    double percentChange = 0;

    static constexpr std::string_view codingTypeName = "UnderlyingQuote";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("symbol", &UnderlyingQuote::symbol), Coding::field("description", &UnderlyingQuote::description),
        Coding::field("bid", &UnderlyingQuote::bid), Coding::field("ask", &UnderlyingQuote::ask),
        Coding::field("last", &UnderlyingQuote::last), Coding::field("mark", &UnderlyingQuote::mark),
        Coding::field("markChange", &UnderlyingQuote::markChange),
        Coding::field("markPercentChange", &UnderlyingQuote::markPercentChange),
        Coding::field("bidSize", &UnderlyingQuote::bidSize), Coding::field("askSize", &UnderlyingQuote::askSize),
        Coding::field("highPrice", &UnderlyingQuote::highPrice), Coding::field("lowPrice", &UnderlyingQuote::lowPrice),
        Coding::field("openPrice", &UnderlyingQuote::openPrice),
        Coding::field("close", &UnderlyingQuote::closePrice),
        Coding::field("totalVolume", &UnderlyingQuote::totalVolume),
        Coding::field("quoteTime", &UnderlyingQuote::quoteTime), Coding::field("tradeTime", &UnderlyingQuote::tradeTime),
        Coding::field("exchangeName", &UnderlyingQuote::exchangeName),
        Coding::field("fiftyTwoWeekHigh", &UnderlyingQuote::fiftyTwoWeekHigh),
        Coding::field("fiftyTwoWeekLow", &UnderlyingQuote::fiftyTwoWeekLow),
        Coding::field("percentChange", &UnderlyingQuote::percentChange));
};

} // namespace MeanReversionCore
