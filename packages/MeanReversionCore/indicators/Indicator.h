// The common shape of the indicators over closing prices: a value type with
// an Output element type and a calculate() that turns a series of closes into
// a series of outputs aligned to the end of its input (the last output
// belongs to the last close). Input too short for the periods yields an empty
// series, never an error.
//
// Periods below 1 are not meaningful for any indicator; every indicator
// answers them with an empty series.
#pragma once

#include <concepts>
#include <span>
#include <vector>

namespace MeanReversionCore {

template <typename T>
concept Indicator = requires(const T& indicator, std::span<const double> closes) {
    typename T::Output;
    { indicator.calculate(closes) } -> std::same_as<std::vector<typename T::Output>>;
};

} // namespace MeanReversionCore
