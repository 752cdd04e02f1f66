/*
 * Splits a back-test's result into the closed trades' profit and their commission, both summed
 * from the trade list, and takes the net profit separately from the final equity.
 */
#include "MeanReversionCore/backtest/CostBreakdown.h"

namespace MeanReversionCore {

double tradeCommission(const Trade& trade, double commissionRate) {
    // Entry 50, quantity 10 and rate 0.001 give 1.
    return trade.entryPrice * trade.quantity * commissionRate * 2;
}

CostBreakdown costBreakdown(const BacktestResults& results) {
    CostBreakdown breakdown;
    for (const auto& trade : results.trades) {
        if (trade.isOpen()) {
            continue;
        }
        breakdown.tradeProfit += trade.pnl();
        breakdown.commissions += tradeCommission(trade, results.configuration.commission);
    }
    breakdown.netProfit = results.metrics.finalEquity - results.configuration.initialCapital;
    return breakdown;
}

} // namespace MeanReversionCore
