/*
 * Slides a window over the closes one bar at a time and turns each window's mean and spread into a
 * band result, rated against the window's last close.
 */
#include "MeanReversionCore/indicators/BollingerBands.h"

#include "MeanReversionCore/indicators/Closes.h"

#include <cmath>

namespace MeanReversionCore {

BollingerBands::BandResult BollingerBands::BandResult::make(double upper, double middle, double lower, double price) {
    const double width = upper - lower;
    // Bands 110 and 90 around 100 with price 115 give bandwidth 0.2 and percentB 1.25: a price
    // outside the bands leaves the range 0 to 1.
    return BandResult{upper, middle, lower, middle == 0 ? 0.0 : width / middle,
                      width == 0 ? 0.5 : (price - lower) / width};
}

std::vector<BollingerBands::BandResult> BollingerBands::calculate(std::span<const double> closes) const {
    std::vector<BandResult> output;
    if (period < 1 || closes.size() < static_cast<std::size_t>(period)) {
        return output;
    }
    const auto window = static_cast<std::size_t>(period);
    const double divisor = static_cast<double>(period);
    output.reserve(closes.size() - window + 1);
    // end is one past the window, so it runs up to and including closes.size() to reach the last
    // close.
    for (std::size_t end = window; end <= closes.size(); ++end) {
        double sum = 0;
        for (std::size_t i = end - window; i < end; ++i) {
            sum += closes[i];
        }
        const double mean = sum / divisor;
        double squares = 0;
        for (std::size_t i = end - window; i < end; ++i) {
            const double difference = closes[i] - mean;
            squares += difference * difference;
        }
        // Closes 2, 4, 6 have mean 4 and squares 8; with 2 deviations the width is about 3.27.
        // Equal closes give width 0.
        const double width = standardDeviations * std::sqrt(squares / divisor);
        output.push_back(BandResult::make(mean + width, mean, mean - width, closes[end - 1]));
    }
    return output;
}

std::vector<BollingerBands::BandResult> BollingerBands::calculate(std::span<const Candle> candles) const {
    const auto values = closes(candles);
    return calculate(std::span<const double>(values));
}

} // namespace MeanReversionCore
