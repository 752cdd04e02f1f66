// Stateless numeric routines over vectors of doubles for indicator and
// statistics code: means, sums, deviations, moving averages, returns,
// drawdowns, Sharpe ratios, ATR and VWAP. Inputs are left unchanged; array
// results are new vectors allocated once at their final length.
//
// The loops are written so the compiler vectorises them (several independent
// accumulators, no aliasing), standing in for a vector library; summation order
// therefore differs from a left-to-right loop in the last bits. Every routine
// gives a defined result on empty or unusable input (see each one) and never
// converts a not-a-number to an integer; a not-a-number input simply flows
// through the arithmetic.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace SignalKit::AcceleratedMath {

// Arithmetic mean; 0 for an empty array.
double mean(std::span<const double> values);
// Sum; 0 for an empty array.
double sum(std::span<const double> values);
// Sample standard deviation (divisor n - 1); 0 for fewer than 2 values.
double standardDeviation(std::span<const double> values);
// (minimum, maximum); (0, 0) for an empty array.
std::pair<double, double> minMax(std::span<const double> values);

// Simple moving averages, one per full window (count - window + 1 of them);
// empty when window <= 0 or window > count. A running sum, summed afresh once
// per window, makes this linear in the count and keeps it within a window's
// rounding of a per-window sum.
std::vector<double> sma(std::span<const double> values, std::ptrdiff_t window);
// Exponential moving average with alpha = 2 / (period + 1), seeded with the
// first value (no warm-up window); same length as the input. Empty for an
// empty array or period <= 0.
std::vector<double> ema(std::span<const double> values, std::ptrdiff_t period);

// Simple period returns (values[i+1] - values[i]) / values[i], count - 1 of
// them; empty for fewer than 2 values. A zero value gives an infinite or
// not-a-number return, unfiltered.
std::vector<double> returns(std::span<const double> values);
// Compounded growth factors of a return series (1.10 means +10 %).
std::vector<double> cumulativeReturns(std::span<const double> returns);
// Largest peak-to-trough drop of an equity series as a fraction of the peak;
// 0 for fewer than 2 values.
double maxDrawdown(std::span<const double> values);
// Annualised Sharpe ratio: (mean - riskFree / periods) / deviation × sqrt(periods);
// 0 for fewer than 2 returns or a deviation that is not positive.
double sharpeRatio(std::span<const double> returns, double riskFreeRate, double periodsPerYear);

// Element-wise product and sum; empty when the lengths differ.
std::vector<double> multiply(std::span<const double> a, std::span<const double> b);
std::vector<double> add(std::span<const double> a, std::span<const double> b);
// Every element times the factor; empty for an empty array.
std::vector<double> scale(std::span<const double> values, double factor);
// Min-max scaling into 0…1; all 0.5 when every value is equal; empty for an
// empty array.
std::vector<double> normalize(std::span<const double> values);

// Average true range: the EMA (as `ema`) of the true range, whose first
// element is high - low of the first bar. Same length as the input; empty when
// the lengths differ, the input is empty, period <= 0 or period >= count.
std::vector<double> atr(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
                        std::ptrdiff_t period);
// Volume-weighted average of the typical price (high + low + close) / 3; 0 when
// the lengths differ, the input is empty or the total volume is not positive.
double vwap(std::span<const double> highs, std::span<const double> lows, std::span<const double> closes,
            std::span<const double> volumes);

} // namespace SignalKit::AcceleratedMath
