// The summary of a bar back-test's closed trades: count, win rate, profit
// factor, the largest drawdown of the closed-trade equity curve (in currency),
// mean and median R multiple, mean excursions, a histogram of bars held and a
// per-strategy breakdown.
//
// A winner has a P&L above 0 and a loser below 0; a break-even trade is
// neither but still counts. With no losing trade the profit factor is 0, so
// every figure is a finite number for finite trades. Pure; compared by value.
#pragma once

#include "backtest/BacktestTrade.h"

#include <cstdint>
#include <map>
#include <span>

namespace BacktestKit {

struct BacktestMetrics {
    struct StrategyBreakdown {
        std::int64_t totalTrades = 0;
        double winRate = 0;
        bool operator==(const StrategyBreakdown&) const = default;
    };

    std::int64_t totalTrades = 0;
    double winRate = 0;
    double profitFactor = 0;
    double maxDrawdown = 0;
    double averageR = 0;
    double medianR = 0;
    double averageMAE = 0;
    double averageMFE = 0;
    // Bars held (exit index - entry index) to the number of trades.
    std::map<std::int64_t, std::int64_t> timeInTradeDistribution;
    std::map<SignalKit::StrategyType, StrategyBreakdown> byStrategy;

    // The trades in closing order.
    static BacktestMetrics compute(std::span<const BacktestTrade> trades, double startingEquity);

    bool operator==(const BacktestMetrics&) const = default;
};

} // namespace BacktestKit
