// The quote of one instrument in a quotes answer: every member optional. The
// quotes answer maps text keys to these.
//
// The live broker nests an entry's figures: prices, sizes, times and volume
// under "quote", descriptive texts under "reference". Each member is read
// from its nested place when the entry has it and from the top level (where
// this record writes it) otherwise: "bidPrice", "askPrice", "lastPrice",
// "openPrice", "highPrice", "lowPrice", "closePrice", "netChange",
// "totalVolume", "mark", "markChange", "markPercentChange" and "volatility"
// under the same keys of "quote"; tradeTimeInLong and quoteTimeInLong from
// its "tradeTime" and "quoteTime", fiftyTwoWeekHigh and fiftyTwoWeekLow from
// "52WeekHigh" and "52WeekLow", percentChange from "netPercentChange";
// description, exchange and exchangeName from "reference". A nested value of
// the wrong kind fails the answer like a top-level one.
#pragma once

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace MeanReversionCore {

struct QuoteResponse {
    std::optional<std::string> assetMainType;
    std::optional<std::string> assetSubType;
    std::optional<std::string> symbol;
    std::optional<std::string> description;
    std::optional<double> bidPrice;
    std::optional<double> askPrice;
    std::optional<double> lastPrice;
    std::optional<double> openPrice;
    std::optional<double> highPrice;
    std::optional<double> lowPrice;
    std::optional<double> closePrice;
    std::optional<double> netChange;
    std::optional<std::int64_t> totalVolume;
    std::optional<std::int64_t> tradeTimeInLong;
    std::optional<std::int64_t> quoteTimeInLong;
    std::optional<std::string> exchange;
    std::optional<std::string> exchangeName;
    std::optional<double> fiftyTwoWeekHigh;
    std::optional<double> fiftyTwoWeekLow;
    std::optional<double> mark;
    std::optional<double> markChange;
    std::optional<double> markPercentChange;
    std::optional<double> percentChange;
    std::optional<double> volatility;

    friend bool codingDecode(const Coding::Decoder& decoder, QuoteResponse& out);

    using C = QuoteResponse;
    static constexpr std::string_view codingTypeName = "QuoteResponse";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("assetMainType", &C::assetMainType), Coding::field("assetSubType", &C::assetSubType),
        Coding::field("symbol", &C::symbol), Coding::field("description", &C::description),
        Coding::field("bidPrice", &C::bidPrice), Coding::field("askPrice", &C::askPrice),
        Coding::field("lastPrice", &C::lastPrice), Coding::field("openPrice", &C::openPrice),
        Coding::field("highPrice", &C::highPrice), Coding::field("lowPrice", &C::lowPrice),
        Coding::field("closePrice", &C::closePrice), Coding::field("netChange", &C::netChange),
        Coding::field("totalVolume", &C::totalVolume), Coding::field("tradeTimeInLong", &C::tradeTimeInLong),
        Coding::field("quoteTimeInLong", &C::quoteTimeInLong), Coding::field("exchange", &C::exchange),
        Coding::field("exchangeName", &C::exchangeName), Coding::field("fiftyTwoWeekHigh", &C::fiftyTwoWeekHigh),
        Coding::field("fiftyTwoWeekLow", &C::fiftyTwoWeekLow), Coding::field("mark", &C::mark),
        Coding::field("markChange", &C::markChange), Coding::field("markPercentChange", &C::markPercentChange),
        Coding::field("percentChange", &C::percentChange), Coding::field("volatility", &C::volatility));
};

// The quotes answer: its keys exactly as the answer names them.
using QuoteMap = std::map<std::string, QuoteResponse>;

} // namespace MeanReversionCore
