// One intraday bar: its start time and its open, high, low, close and volume.
// A plain value, compared field by field (a not-a-number price makes a candle
// unequal even to itself) and coded with the keys "timestamp", "open", "high",
// "low", "close" and "volume", all required. Dates follow the strategy of the
// encoder or decoder in use.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Field.h"

#include <string_view>
#include <tuple>

namespace SignalKit {

struct Candle {
    Clock::Instant timestamp{};
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    double volume = 0;

    bool operator==(const Candle&) const = default;

    static constexpr std::string_view codingTypeName = "Candle";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("timestamp", &Candle::timestamp), Coding::field("open", &Candle::open),
        Coding::field("high", &Candle::high), Coding::field("low", &Candle::low),
        Coding::field("close", &Candle::close), Coding::field("volume", &Candle::volume));
};

} // namespace SignalKit
