/*
 * Splits each change between closes into a gain or a loss, averages both with Wilder's smoothing
 * and turns their ratio into a reading per bar.
 */
#include "MeanReversionCore/indicators/RSI.h"

#include "MeanReversionCore/indicators/Closes.h"

namespace MeanReversionCore {

namespace {

// Average gain 3 and loss 1 give 75. The zero check avoids a division by zero and also catches
// closes that never moved.
double reading(double averageGain, double averageLoss) {
    if (averageLoss == 0) {
        return RSI::noLossValue;
    }
    return 100.0 - 100.0 / (averageGain / averageLoss + 1.0);
}

} // namespace

std::vector<double> RSI::calculate(std::span<const double> closes) const {
    std::vector<double> output;
    // A change needs two closes, so period 14 takes at least 15 of them.
    if (period < 1 || static_cast<std::size_t>(period) >= closes.size()) {
        return output;
    }
    const auto count = static_cast<std::size_t>(period);
    const double divisor = static_cast<double>(period);
    output.reserve(closes.size() - count);
    auto gainAndLoss = [&](std::size_t i, double& gain, double& loss) {
        const double change = closes[i] - closes[i - 1];
        gain = change >= 0 ? change : 0.0;
        loss = change <= 0 ? -change : 0.0;
    };
    double gainSum = 0;
    double lossSum = 0;
    for (std::size_t i = 1; i <= count; ++i) {
        double gain = 0;
        double loss = 0;
        gainAndLoss(i, gain, loss);
        gainSum += gain;
        lossSum += loss;
    }
    double averageGain = gainSum / divisor;
    double averageLoss = lossSum / divisor;
    // This first reading belongs to closes[count], the last close used by the seed sums.
    output.push_back(reading(averageGain, averageLoss));
    for (std::size_t i = count + 1; i < closes.size(); ++i) {
        double gain = 0;
        double loss = 0;
        gainAndLoss(i, gain, loss);
        // Each old average keeps the weight period − 1. With period 2, closes 10, 12, 11 seed gain
        // 1 and loss 0.5, about 66.7; a close of 14 moves them to 2 and 0.25, about 88.9.
        averageLoss = (averageLoss * (divisor - 1.0) + loss) / divisor;
        averageGain = (averageGain * (divisor - 1.0) + gain) / divisor;
        output.push_back(reading(averageGain, averageLoss));
    }
    return output;
}

std::vector<double> RSI::calculate(std::span<const Candle> candles) const {
    const auto values = closes(candles);
    return calculate(std::span<const double>(values));
}

} // namespace MeanReversionCore
