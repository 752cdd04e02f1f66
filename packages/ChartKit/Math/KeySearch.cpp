/*
 * Finds positions in ascending keys by binary search, and the smallest step between neighbours in
 * one linear pass. Nothing here checks the order, so unsorted keys can give wrong positions.
 */
#include "ChartKit/Math/KeySearch.h"

#include <algorithm>
#include <cmath>

namespace ChartKit {

std::optional<std::size_t> nearestIndex(std::span<const double> keys, double key) {
    if (keys.empty() || !std::isfinite(key)) {
        return std::nullopt;
    }
    const auto after = std::lower_bound(keys.begin(), keys.end(), key);
    if (after == keys.begin()) {
        return 0;
    }
    if (after == keys.end()) {
        return keys.size() - 1;
    }
    // The run of equal keys before `after` starts at its first member, so a
    // tie goes to the earliest of them.
    const auto before = std::lower_bound(keys.begin(), after, *(after - 1));
    // For keys 1, 4, 4, 9 and a search for 6, `before` is index 1 and `after` index 3; the
    // distances are 2 and 3, so 1 is returned.
    const double distanceBefore = key - *before;
    const double distanceAfter = *after - key;
    const auto chosen = distanceAfter < distanceBefore ? after : before;
    return static_cast<std::size_t>(chosen - keys.begin());
}

std::optional<std::size_t> exactIndex(std::span<const double> keys, double key) {
    const auto found = std::lower_bound(keys.begin(), keys.end(), key);
    if (found == keys.end() || *found != key) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - keys.begin());
}

std::optional<double> minimumSpacing(std::span<const double> keys) {
    std::optional<double> smallest;
    for (std::size_t index = 1; index < keys.size(); ++index) {
        const double gap = keys[index] - keys[index - 1];
        // Equal neighbours have a gap of 0 and are passed over, so duplicates never produce a zero
        // width.
        if (gap > 0 && (!smallest || gap < *smallest)) {
            smallest = gap;
        }
    }
    return smallest;
}

} // namespace ChartKit
