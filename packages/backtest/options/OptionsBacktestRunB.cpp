/*
 * Folds a list of option trades into summary figures and packs both into one run record. make
 * passes the trades to compute, which walks them once in the given order, so drawdown depends on
 * that order.
 */
#include "backtest/options/OptionsBacktestRunB.h"

#include "signals/metrics/ProfitFactor.h"

#include <algorithm>

namespace BacktestKit {

OptionsBacktestMetricsB OptionsBacktestMetricsB::compute(std::span<const OptionsTradeB> trades,
                                                         double startingEquity) {
    OptionsBacktestMetricsB metrics;
    std::int64_t closed = 0;
    std::int64_t winners = 0;
    double grossProfit = 0;
    double grossLoss = 0;
    double equity = startingEquity;
    double peak = startingEquity;
    for (const auto& trade : trades) {
        // Counted before the open check, so the counts by reason add up to closed plus open
        // trades.
        metrics.exitsByReason[trade.exitReason] += 1;
        const double pnl = trade.pnl();
        if (trade.isOpen()) {
            metrics.openTrades += 1;
            metrics.openPnL += pnl;
            continue;
        }
        ++closed;
        if (pnl > 0) {
            ++winners;
            grossProfit += pnl;
        } else if (pnl < 0) {
            grossLoss += -pnl;
        }
        metrics.totalPnL += pnl;
        equity += pnl;
        peak = std::max(peak, equity);
        // Starting at 1000, results of +200, -300 and +100 give equity 1200, 900 and 1000. The
        // peak stays at 1200, so the drawdown is 300.
        metrics.maxDrawdown = std::max(metrics.maxDrawdown, peak - equity);
    }
    metrics.totalTrades = closed;
    if (closed == 0) {
        return metrics;
    }
    metrics.winRate = static_cast<double>(winners) / static_cast<double>(closed);
    metrics.profitFactor = SignalKit::profitFactor(grossProfit, grossLoss);
    return metrics;
}

OptionsBacktestRunB OptionsBacktestRunB::make(std::string symbol, std::int64_t startTs, std::int64_t endTs,
                                              double startingEquity, std::vector<OptionsTradeB> trades) {
    OptionsBacktestRunB run;
    run.symbol = std::move(symbol);
    run.startTs = startTs;
    run.endTs = endTs;
    run.startingEquity = startingEquity;
    // Must come before the move below, which hands the trades' storage to the run.
    run.metrics = OptionsBacktestMetricsB::compute(trades, startingEquity);
    run.trades = std::move(trades);
    return run;
}

} // namespace BacktestKit
