// Angles of the chart layer's rings and donuts, in degrees measured from
// 3 o'clock and growing clockwise on screen (−90 is 12 o'clock).
#pragma once

#include <span>
#include <vector>

namespace ChartKit {

struct RingSweep {
    double start = 0;
    double sweep = 0;
};

// One sector per value, in order, clockwise from `start`, each sweeping its
// share of the sum of the positive values; values that are not positive
// numbers get an empty sector. All empty when nothing is positive.
std::vector<RingSweep> donutSweeps(std::span<const double> values, double start = -90);

// The sweep of a ring filled to `percent` (100 is one turn); bounded to ten
// turns either way, 0 for NaN.
double ringSweep(double percent);

} // namespace ChartKit
