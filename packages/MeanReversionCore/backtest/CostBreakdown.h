// What lies between a back-test's trade figures and its equity figures. The
// trades' profits leave commission out; the realized equity takes it off at
// each exit. Slippage is already in every fill price, so it is part of both.
// tradeProfit − commissions is the equity's net change over the run. A trade
// still open at the data's end is in neither (nor in the equity): its open
// P&L is counted apart, in the metrics.
#pragma once

#include "MeanReversionCore/backtest/BacktestResults.h"
#include "MeanReversionCore/backtest/Trade.h"

namespace MeanReversionCore {

struct CostBreakdown {
    // The sum of the closed trades' profits and losses, before commission.
    double tradeProfit = 0;
    // The commission charged on the closed trades, as a positive amount.
    double commissions = 0;
    // Final equity minus initial capital: the profit after commission.
    double netProfit = 0;
};

// The commission of one round trip: both legs priced on the entry notional
// at `commissionRate` (a fraction of the notional).
double tradeCommission(const Trade& trade, double commissionRate);

CostBreakdown costBreakdown(const BacktestResults& results);

} // namespace MeanReversionCore
