// A position Schwab no longer returns, with the values of its last sighting;
// `id` is the position row's record key. `quantity` is the long quantity, or
// the short quantity negated when there was no long one.
#pragma once

#include "platform/Clock/Instant.h"

#include <string>

namespace Corvak {

struct AccountClosedPosition {
    std::string id;
    std::string accountNumberMasked;
    std::string symbol;
    std::string assetType;
    std::string instrumentDescription;
    double quantity = 0;
    double averagePrice = 0;
    double marketValue = 0;
    double openProfitLoss = 0;
    Clock::Instant firstSeenAt{};
    Clock::Instant closedAt{};

    bool operator==(const AccountClosedPosition&) const = default;
};

} // namespace Corvak
