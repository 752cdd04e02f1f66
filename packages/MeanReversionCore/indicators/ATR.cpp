/*
 * Reduces candles to true ranges and hands them to EMA, whose length check also covers a period
 * that is too long.
 */
#include "MeanReversionCore/indicators/ATR.h"

#include "MeanReversionCore/indicators/EMA.h"

namespace MeanReversionCore {

std::vector<double> ATR::trueRanges(std::span<const Candle> candles) {
    std::vector<double> ranges;
    if (candles.size() < 2) {
        return ranges;
    }
    ranges.reserve(candles.size() - 1);
    for (std::size_t i = 1; i < candles.size(); ++i) {
        ranges.push_back(candles[i].trueRange(candles[i - 1].close));
    }
    return ranges;
}

std::vector<double> ATR::calculate(std::span<const Candle> candles) const {
    if (candles.size() < 2) {
        return {};
    }
    // Five candles give four ranges; period 3 then yields two averages, for candles[3] and
    // candles[4].
    return EMA{period}.calculate(trueRanges(candles));
}

} // namespace MeanReversionCore
