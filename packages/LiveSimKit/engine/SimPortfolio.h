// One preset's virtual account in a run: cash, equity, open positions by id,
// closed positions in closing order, and the commissions paid.
//
// cash starts at the starting capital, loses what opening a long (or closing
// a short) pays, gains what opening a short (or closing a long) receives, and
// loses every commission. equity is cash plus the market value of the open
// long positions minus that of the open short ones, as of the last
// recomputeEquity().
//
// JSON (nothing stores a whole portfolio; the form is for inspection):
// {"cash", "equity", "openPositions": {id text: position}, "closedPositions",
// "totalCommissions"}, all required.
#pragma once

#include "LiveSimKit/engine/VirtualPosition.h"

#include <map>
#include <vector>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace LiveSimKit {

struct SimPortfolio {
    double cash = 0;
    double equity = 0;
    std::map<Uuid, VirtualPosition> openPositions;
    std::vector<VirtualPosition> closedPositions;
    double totalCommissions = 0;

    SimPortfolio() = default;
    SimPortfolio(double cash, double equity) : cash(cash), equity(equity) {}

    void recomputeEquity();

    friend bool codingDecode(const Coding::Decoder& decoder, SimPortfolio& out);
    friend bool codingEncode(Coding::Encoder& encoder, const SimPortfolio& value);
};

} // namespace LiveSimKit
