// The summary above the trades sheet's trade log: the total realized P&L,
// the win rate and the number of closed trades, with "<wins> wins · <losses>
// losses" as its hint. A trade whose P&L is exactly 0 counts as a trade but
// neither as a win nor as a loss; an empty list totals 0 with a 0 win rate.
// The hint's words stay plural for a count of one.
#pragma once

#include "CardGridKit/NumberLocale.h"
#include "LiveSimKit/engine/VirtualPosition.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace LiveSimStudioKit {

struct TradesSheetSummary {
    double totalPnL = 0;
    std::size_t trades = 0;
    std::size_t wins = 0;
    std::size_t losses = 0;

    static TradesSheetSummary of(const std::vector<LiveSimKit::VirtualPosition>& closedPositions);

    // Winning trades over all trades, as a fraction.
    double winRate() const;

    // ("Total P&L", signed currency), ("Win rate", whole percent), ("Trades", count).
    std::vector<std::pair<std::string, std::string>> stats(
        const CardGridKit::NumberLocale& locale = CardGridKit::NumberLocale::english()) const;
    std::string hint() const;
};

} // namespace LiveSimStudioKit
