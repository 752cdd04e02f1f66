/*
 * Slides a window of `period` values over the input and emits one mean per position, oldest first.
 */
#include "MeanReversionCore/indicators/SMA.h"

namespace MeanReversionCore {

std::vector<double> SMA::calculate(std::span<const double> values) const {
    std::vector<double> output;
    // A period of 0 would pass the size test alone and then divide by zero.
    if (period < 1 || values.size() < static_cast<std::size_t>(period)) {
        return output;
    }
    const auto window = static_cast<std::size_t>(period);
    output.reserve(values.size() - window + 1);
    // `end` is one past the window: 5 values with period 3 take it through 3, 4 and 5, giving
    // three means.
    for (std::size_t end = window; end <= values.size(); ++end) {
        double sum = 0;
        for (std::size_t i = end - window; i < end; ++i) {
            sum += values[i];
        }
        output.push_back(sum / static_cast<double>(period));
    }
    return output;
}

} // namespace MeanReversionCore
