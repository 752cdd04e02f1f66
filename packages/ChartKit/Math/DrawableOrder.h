// Which entries of a series a chart draws, and in which order. A chart takes
// its data as given by the screen and draws only the entries whose key and
// values are all finite: a not-a-number or infinite entry is skipped (a line
// joins its neighbours across it), never drawn and never turned into an axis
// bound. The entries kept are put in key order with a stable sort (entries
// with equal keys keep their input order); the sort runs only when the input
// is out of order, so a live series that arrives sorted costs one pass.
//
// The result holds positions into the input, so a read-out can name the
// screen's own index of the entry it shows.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ChartKit {

template <typename IsDrawable, typename KeyOf>
std::vector<std::size_t> drawableOrder(std::size_t count, IsDrawable isDrawable, KeyOf keyOf) {
    std::vector<std::size_t> order;
    order.reserve(count);
    bool sorted = true;
    for (std::size_t index = 0; index < count; ++index) {
        if (!isDrawable(index)) {
            continue;
        }
        if (!order.empty() && keyOf(index) < keyOf(order.back())) {
            sorted = false;
        }
        order.push_back(index);
    }
    if (!sorted) {
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return keyOf(a) < keyOf(b); });
    }
    return order;
}

} // namespace ChartKit
