/*
 * Turns closes into signed and absolute changes, passes both series through the same pair of EMAs,
 * and makes their ratio the TSI line. A further EMA over that line gives the signal, and the two
 * are joined from their common end. Candle input is reduced to its closes and takes the same path.
 */
#include "MeanReversionCore/indicators/TSI.h"

#include "MeanReversionCore/indicators/Closes.h"
#include "MeanReversionCore/indicators/EMA.h"

#include <algorithm>
#include <cmath>

namespace MeanReversionCore {

std::vector<TSI::TSIResult> TSI::calculate(std::span<const double> closes) const {
    std::vector<TSIResult> output;
    // With periods 25 and 13, 38 closes stop here; 39 closes give 38 changes, then 14 long and 2
    // double-smoothed values.
    if (longPeriod < 1 || shortPeriod < 1 || signalPeriod < 1 ||
        static_cast<std::size_t>(longPeriod + shortPeriod) >= closes.size()) {
        return output;
    }
    std::vector<double> momentum;
    std::vector<double> absoluteMomentum;
    momentum.reserve(closes.size() - 1);
    absoluteMomentum.reserve(closes.size() - 1);
    for (std::size_t i = 1; i < closes.size(); ++i) {
        const double change = closes[i] - closes[i - 1];
        momentum.push_back(change);
        absoluteMomentum.push_back(std::fabs(change));
    }
    const EMA longEma{longPeriod};
    const EMA shortEma{shortPeriod};
    const auto smoothed = shortEma.calculate(longEma.calculate(momentum));
    const auto absoluteSmoothed = shortEma.calculate(longEma.calculate(absoluteMomentum));
    const auto count = std::min(smoothed.size(), absoluteSmoothed.size());
    std::vector<double> line;
    line.reserve(count);
    for (std::size_t j = 0; j < count; ++j) {
        // A zero divisor means the closes did not move, so the line reads 0 instead of the NaN of
        // 0 / 0.
        line.push_back(absoluteSmoothed[j] == 0 ? 0.0 : (smoothed[j] / absoluteSmoothed[j]) * 100.0);
    }
    const auto signal = EMA{signalPeriod}.calculate(line);
    if (signal.empty()) {
        return output;
    }
    output.reserve(signal.size());
    // The signal starts later than the line, so its leading values are skipped: 7 line values with
    // signal period 7 give one signal and an offset of 6.
    const std::size_t offset = line.size() - signal.size();
    for (std::size_t k = 0; k < signal.size(); ++k) {
        output.push_back(TSIResult::make(line[offset + k], signal[k]));
    }
    return output;
}

std::vector<TSI::TSIResult> TSI::calculate(std::span<const Candle> candles) const {
    const auto values = closes(candles);
    return calculate(std::span<const double>(values));
}

} // namespace MeanReversionCore
