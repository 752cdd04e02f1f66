// The closing prices of a candle series, for the indicators that read closes.
#pragma once

#include "MeanReversionCore/market/Candle.h"

#include <span>
#include <vector>

namespace MeanReversionCore {

inline std::vector<double> closes(std::span<const Candle> candles) {
    std::vector<double> values;
    values.reserve(candles.size());
    for (const auto& candle : candles) {
        values.push_back(candle.close);
    }
    return values;
}

} // namespace MeanReversionCore
