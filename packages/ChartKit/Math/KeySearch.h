// Look-ups over the ascending keys of a series (the bar times of a candle
// series, the x values of a line). Keys here are finite and sorted, as
// drawableOrder() leaves them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace ChartKit {

// The position of the key nearest to `key`; on equal distances the earlier
// one. None for no keys or a key that is not a finite number. A key left of
// the first gives the first, right of the last the last.
std::optional<std::size_t> nearestIndex(std::span<const double> keys, double key);

// The first position whose key equals `key` exactly; none when no key does.
std::optional<std::size_t> exactIndex(std::span<const double> keys, double key);

// The smallest positive gap between neighbouring keys; none with fewer than
// two distinct keys. Bars use it as the width of one category.
std::optional<double> minimumSpacing(std::span<const double> keys);

} // namespace ChartKit
