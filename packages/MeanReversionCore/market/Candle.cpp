/*
 * Measures how far a bar moved, counting a gap from the previous close when one is known.
 */
#include "MeanReversionCore/market/Candle.h"

#include <algorithm>
#include <cmath>

namespace MeanReversionCore {

double Candle::trueRange(std::optional<double> previousClose) const {
    if (!previousClose) {
        return high - low;
    }
    // A bar from 95 to 100 after a close of 90 reads 10, not 5.
    return std::max({high - low, std::fabs(high - *previousClose), std::fabs(low - *previousClose)});
}

} // namespace MeanReversionCore
