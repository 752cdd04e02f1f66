// The summary of a bar back-test's closed trades: count, win rate, profit
// factor, the largest drawdown of the closed-trade equity curve (in currency),
// mean and median R multiple, mean excursions, a histogram of bars held and a
// per-strategy breakdown.
//
// A winner has a P&L above 0 and a loser below 0; a break-even trade is
// neither but still counts. With no losing trade the profit factor is
// unbounded (infinity) when there is a winner, 0 without one.
//
// A trade still open when the data ran out (valued at the last bar) has not
// closed: it stays out of every closed-trade figure, and is counted apart with
// its open P&L. The exits by reason count every trade, the open ones under
// end of data. Pure; compared by value.
#pragma once

#include "backtest/BacktestTrade.h"

#include <cstdint>
#include <map>
#include <span>

namespace BacktestKit {

struct BacktestMetrics {
    struct StrategyBreakdown {
        // Closed trades.
    std::int64_t totalTrades = 0;
        double winRate = 0;
        bool operator==(const StrategyBreakdown&) const = default;
    };

    // Closed trades.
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
    // Trades still open at the data's end, and their P&L at the last bar.
    std::int64_t openTrades = 0;
    double openPnL = 0;
    // Every trade by why it left (or, for an open one, end of data); only
    // reasons that occur appear.
    std::map<BacktestTrade::ExitReason, std::int64_t> exitsByReason;

    // The trades in closing order.
    static BacktestMetrics compute(std::span<const BacktestTrade> trades, double startingEquity);

    bool operator==(const BacktestMetrics&) const = default;
};

} // namespace BacktestKit
