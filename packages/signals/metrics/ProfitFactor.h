// The profit factor of a set of closed trades, one rule for every back-test,
// simulation and comparison: the gross profit over the size of the gross
// loss. Without any loss the factor is unbounded, so a run that only won
// reads "∞" and never 0; only a run with neither profit nor loss (no trades,
// or only break-even ones) has the factor 0.
#pragma once

#include "platform/Coding/NumberText.h"

#include <cmath>
#include <limits>
#include <string>

namespace SignalKit {

// `grossLoss` may be given with either sign; a loss that is not a number
// counts as no loss.
inline double profitFactor(double grossProfit, double grossLoss) {
    const double loss = std::fabs(grossLoss);
    if (loss > 0) {
        return grossProfit / loss;
    }
    return grossProfit > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// "∞" for an unbounded factor, else the value with `decimals` digits after
// a decimal point, whatever the process locale (for files and reports).
inline std::string profitFactorText(double factor, int decimals = 2) {
    return std::isinf(factor) && factor > 0 ? std::string("∞") : Coding::fixedText(factor, decimals);
}

} // namespace SignalKit
