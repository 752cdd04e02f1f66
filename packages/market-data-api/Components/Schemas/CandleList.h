// The price history of one symbol: its bars in the server's order, with the
// previous close. Times are carried as received: numbers (milliseconds, as
// the broker sends them) and ISO 8601 texts that are never parsed, so a bar
// may carry either, both or neither and nothing checks that they agree.
#pragma once

#include "market-data-api/Components/Schemas/SchemaValue.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Components::Schemas {

struct Candle {
    std::optional<double> close;
    std::optional<std::int64_t> datetime;
    std::optional<std::string> datetimeISO8601;
    std::optional<double> high;
    std::optional<double> low;
    std::optional<double> open;
    std::optional<std::int64_t> volume;

    static constexpr std::string_view codingTypeName = "Candle";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("close", &Candle::close), Coding::field("datetime", &Candle::datetime),
                       Coding::field("datetimeISO8601", &Candle::datetimeISO8601),
                       Coding::field("high", &Candle::high), Coding::field("low", &Candle::low),
                       Coding::field("open", &Candle::open), Coding::field("volume", &Candle::volume));
};

struct CandleList {
    std::optional<std::vector<Candle>> candles;
    std::optional<bool> empty;
    std::optional<double> previousClose;
    std::optional<std::int64_t> previousCloseDate;
    std::optional<std::string> previousCloseDateISO8601;
    std::optional<std::string> symbol;

    static constexpr std::string_view codingTypeName = "CandleList";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("candles", &CandleList::candles), Coding::field("empty", &CandleList::empty),
                       Coding::field("previousClose", &CandleList::previousClose),
                       Coding::field("previousCloseDate", &CandleList::previousCloseDate),
                       Coding::field("previousCloseDateISO8601", &CandleList::previousCloseDateISO8601),
                       Coding::field("symbol", &CandleList::symbol));
};

} // namespace SchwabMarketDataAPI::Components::Schemas

CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::Candle);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::CandleList);
