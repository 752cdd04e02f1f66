/*
 * Seeds the average with a plain mean, then folds in the remaining values one by one, each step
 * needing the one before.
 */
#include "MeanReversionCore/indicators/EMA.h"

namespace MeanReversionCore {

std::vector<double> EMA::calculate(std::span<const double> values) const {
    std::vector<double> output;
    if (period < 1 || values.size() < static_cast<std::size_t>(period)) {
        return output;
    }
    const auto seedCount = static_cast<std::size_t>(period);
    output.reserve(values.size() - seedCount + 1);
    double sum = 0;
    for (std::size_t i = 0; i < seedCount; ++i) {
        sum += values[i];
    }
    double ema = sum / static_cast<double>(period);
    output.push_back(ema);
    const double k = 2.0 / (static_cast<double>(period) + 1.0);
    for (std::size_t i = seedCount; i < values.size(); ++i) {
        // With period 3, values 1, 2, 3, 5 seed at 2; k is 0.5, so the next average is 3.5.
        ema = ema + k * (values[i] - ema);
        output.push_back(ema);
    }
    return output;
}

} // namespace MeanReversionCore
