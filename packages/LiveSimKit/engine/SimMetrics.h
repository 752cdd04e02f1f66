// The account figures of one preset at one moment of a run, as metricsUpdated
// events carry them. winRate is stored, not derived on reading: whoever builds
// a value computes it (wins ÷ closed positions, exactly 0 with none closed),
// and a decoded value keeps whatever the JSON held. Money is unrounded.
//
// Equality compares all eleven fields (a NaN makes a value unequal to itself).
// JSON: the eleven fields as keys, all required.
#pragma once

#include "platform/Coding/Field.h"
#include "signals/signal/Uuid.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>

namespace LiveSimKit {

struct SimPortfolio;
struct VirtualPosition;

struct SimMetrics {
    double equity = 0;
    double cash = 0;
    double realizedPnL = 0;
    double unrealizedPnL = 0;
    double totalCommissions = 0;
    std::int64_t openPositions = 0;
    std::int64_t closedPositions = 0;
    // Completed trades: the number of closed positions.
    std::int64_t totalTrades = 0;
    // Closed positions with realized P&L above zero; zero or below is a loss.
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    double winRate = 0;

    // The figures of a portfolio: equity as the portfolio holds it, sums over
    // its closed and open positions.
    static SimMetrics of(const SimPortfolio& portfolio);
    // The same with the open positions held apart from the portfolio (the
    // portfolio's own are not looked at).
    static SimMetrics of(const SimPortfolio& portfolio,
                         const std::map<SignalKit::Uuid, VirtualPosition>& openPositions);

    bool operator==(const SimMetrics&) const = default;

    using Self = SimMetrics;
    static constexpr std::string_view codingTypeName = "SimMetrics";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("equity", &Self::equity), Coding::field("cash", &Self::cash),
        Coding::field("realizedPnL", &Self::realizedPnL), Coding::field("unrealizedPnL", &Self::unrealizedPnL),
        Coding::field("totalCommissions", &Self::totalCommissions),
        Coding::field("openPositions", &Self::openPositions), Coding::field("closedPositions", &Self::closedPositions),
        Coding::field("totalTrades", &Self::totalTrades), Coding::field("wins", &Self::wins),
        Coding::field("losses", &Self::losses), Coding::field("winRate", &Self::winRate));
};

} // namespace LiveSimKit
