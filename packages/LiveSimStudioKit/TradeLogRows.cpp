#include "LiveSimStudioKit/TradeLogRows.h"

#include <algorithm>

namespace LiveSimStudioKit {

std::vector<LiveSimKit::VirtualPosition> tradeLogOrder(const std::vector<LiveSimKit::VirtualPosition>& closedPositions) {
    auto sorted = closedPositions;
    // An absent close time ranks as the earliest possible, so it sorts last.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (!b.closedAt) {
            return a.closedAt.has_value();
        }
        return a.closedAt && *a.closedAt > *b.closedAt;
    });
    return sorted;
}

std::string tradeCountText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " trade" : " trades");
}

} // namespace LiveSimStudioKit
