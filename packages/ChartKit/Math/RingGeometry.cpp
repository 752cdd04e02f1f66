/*
 * Converts values into consecutive donut sectors and a percentage into a sweep, both in degrees.
 */
#include "ChartKit/Math/RingGeometry.h"

#include <algorithm>
#include <cmath>

namespace ChartKit {

std::vector<RingSweep> donutSweeps(std::span<const double> values, double start) {
    double total = 0;
    for (const double value : values) {
        if (std::isfinite(value) && value > 0) total += value;
    }
    std::vector<RingSweep> sweeps;
    sweeps.reserve(values.size());
    double angle = start;
    for (const double value : values) {
        // Values 1 and 3 from -90 give a sweep of 90 at -90 and one of 270 at 0.
        const double share = total > 0 && std::isfinite(value) && value > 0 ? value / total : 0;
        sweeps.push_back({angle, share * 360});
        angle += share * 360;
    }
    return sweeps;
}

double ringSweep(double percent) {
    // Tested first because clamping would let NaN through, while infinities end at ten turns.
    if (std::isnan(percent)) return 0;
    return std::clamp(percent, -1000.0, 1000.0) / 100 * 360;
}

} // namespace ChartKit
