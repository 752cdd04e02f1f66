// The equity curve of one attempt's trades: the running total of their P&L in
// session order (equal sessions by sequence number), one point per trade.
#pragma once

#include "AutoResearchKit/AutoResearchRecords.h"

#include <cstdint>
#include <span>
#include <vector>

namespace AutoResearchKit {

struct EquityPoint {
    // Position of the trade in the sorted list, counted from 1.
    std::int64_t id = 0;
    Clock::Instant session{};
    double cumulative = 0;

    bool operator==(const EquityPoint&) const = default;
};

// Each trade's pnl times the multiplier (1 keeps the recorded amounts).
std::vector<EquityPoint> equityCurve(std::span<const AutoResearchTrade> trades, std::int64_t multiplier = 1);

// Each trade scaled to ten contracts: pnl / contracts * 10, so a trade of
// several contracts is not overstated. A trade without a positive contract
// count keeps its recorded pnl.
std::vector<EquityPoint> tenContractEquityCurve(std::span<const AutoResearchTrade> trades);

} // namespace AutoResearchKit
