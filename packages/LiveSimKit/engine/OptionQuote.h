// The quote of the one option contract an option-chain provider picks for a
// trade: what the simulation service needs to price an option order. Lives
// only in memory (no JSON form, no equality). The simulation's own type;
// OptionsDataKit keeps its captured quotes separately.
#pragma once

#include "platform/Clock/Instant.h"

#include <cstdint>
#include <string>

namespace LiveSimKit {

struct OptionQuote {
    std::string contractSymbol;
    double strike = 0;
    Clock::Instant expiration{};
    double bid = 0;
    double ask = 0;
    // 0 when the chain gives none.
    double delta = 0;
    std::int64_t daysToExpiration = 0;

    double mid() const { return (bid + ask) * 0.5; }
    double spread() const { return ask - bid; }
};

} // namespace LiveSimKit
