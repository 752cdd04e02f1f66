// The price-history answer of the market-data API: the symbol, its candles in
// time order and, when asked for, the previous close.
//
// JSON: "symbol" and "candles" are required; "empty", "previousClose" and
// "previousCloseDate" (epoch milliseconds) may be missing. Other keys, such as
// "previousCloseDateISO8601", are ignored.
#pragma once

#include "MeanReversionCore/market/Candle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace MeanReversionCore {

struct CandleList {
    std::string symbol;
    std::optional<bool> empty;
    std::vector<Candle> candles;
    std::optional<double> previousClose;
    std::optional<std::int64_t> previousCloseDate;

    // A list made in code says whether it is empty and has no previous-close date.
    static CandleList make(std::string symbol, std::vector<Candle> candles,
                           std::optional<double> previousClose = std::nullopt) {
        CandleList list;
        list.symbol = std::move(symbol);
        list.empty = candles.empty();
        list.candles = std::move(candles);
        list.previousClose = previousClose;
        return list;
    }

    static constexpr std::string_view codingTypeName = "CandleList";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("symbol", &CandleList::symbol), Coding::field("empty", &CandleList::empty),
        Coding::field("candles", &CandleList::candles), Coding::field("previousClose", &CandleList::previousClose),
        Coding::field("previousCloseDate", &CandleList::previousCloseDate));
};

} // namespace MeanReversionCore
