// Texts that name an option contract in the simulation's orders and
// positions. The expiry is written as a New York calendar date, whatever the
// machine's zone, so a label reads the same on every machine; the strike is
// rounded to a whole number as "%.0f" writes it.
#pragma once

#include "LiveSimKit/engine/VirtualOrder.h"

#include <string>
#include <string_view>

namespace LiveSimKit::ContractLabels {

// "SPY 250117C600".
std::string compactCode(std::string_view root, Clock::Instant expiration, OptionType type, double strike);

// "SPY $600 CALL 1/17".
std::string readableLabel(std::string_view root, Clock::Instant expiration, OptionType type, double strike);

} // namespace LiveSimKit::ContractLabels
