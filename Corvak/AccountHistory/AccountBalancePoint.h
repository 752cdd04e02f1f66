// One day of balance history: the sum of the saved snapshots of one stored
// day (the start of a calendar day) over the accounts asked for.
#pragma once

#include "platform/Clock/Instant.h"

namespace Corvak {

struct AccountBalancePoint {
    Clock::Instant day{};
    double liquidationValue = 0;
    double cashBalance = 0;
    double buyingPower = 0;

    bool operator==(const AccountBalancePoint&) const = default;
};

} // namespace Corvak
