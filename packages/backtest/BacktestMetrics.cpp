#include "backtest/BacktestMetrics.h"

#include "signals/metrics/ProfitFactor.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace BacktestKit {

BacktestMetrics BacktestMetrics::compute(std::span<const BacktestTrade> trades, double startingEquity) {
    BacktestMetrics metrics;
    std::vector<BacktestTrade> closedTrades;
    closedTrades.reserve(trades.size());
    for (const auto& trade : trades) {
        metrics.exitsByReason[trade.exitReason] += 1;
        if (trade.isOpen()) {
            metrics.openTrades += 1;
            metrics.openPnL += trade.pnl();
        } else {
            closedTrades.push_back(trade);
        }
    }
    const auto count = static_cast<std::int64_t>(closedTrades.size());
    metrics.totalTrades = count;
    if (count == 0) {
        return metrics;
    }
    const double n = static_cast<double>(count);

    std::int64_t winners = 0;
    double grossProfit = 0;
    double grossLoss = 0;
    double equity = startingEquity;
    double peak = startingEquity;
    double rSum = 0;
    double maeSum = 0;
    double mfeSum = 0;
    std::vector<double> rMultiples;
    rMultiples.reserve(closedTrades.size());
    std::map<SignalKit::StrategyType, std::int64_t> winnersByStrategy;

    for (const auto& trade : closedTrades) {
        const double pnl = trade.pnl();
        if (pnl > 0) {
            ++winners;
            grossProfit += pnl;
            ++winnersByStrategy[trade.strategyType];
        } else if (pnl < 0) {
            grossLoss += -pnl;
        }
        equity += pnl;
        peak = std::max(peak, equity);
        metrics.maxDrawdown = std::max(metrics.maxDrawdown, peak - equity);
        rSum += trade.rMultiple;
        maeSum += trade.mae;
        mfeSum += trade.mfe;
        rMultiples.push_back(trade.rMultiple);
        metrics.timeInTradeDistribution[trade.exitIndex - trade.entryIndex] += 1;
        metrics.byStrategy[trade.strategyType].totalTrades += 1;
    }

    metrics.winRate = static_cast<double>(winners) / n;
    metrics.profitFactor = SignalKit::profitFactor(grossProfit, grossLoss);
    metrics.averageR = rSum / n;
    metrics.averageMAE = maeSum / n;
    metrics.averageMFE = mfeSum / n;

    // A total order even with not-a-number values (they sort last), so the
    // sort is always well defined.
    std::sort(rMultiples.begin(), rMultiples.end(), [](double a, double b) {
        if (std::isnan(a) || std::isnan(b)) {
            return !std::isnan(a) && std::isnan(b);
        }
        return a < b;
    });
    const std::size_t middle = rMultiples.size() / 2;
    metrics.medianR = rMultiples.size() % 2 == 1 ? rMultiples[middle]
                                                 : (rMultiples[middle - 1] + rMultiples[middle]) * 0.5;

    for (auto& [strategy, breakdown] : metrics.byStrategy) {
        breakdown.winRate =
            static_cast<double>(winnersByStrategy[strategy]) / static_cast<double>(breakdown.totalTrades);
    }
    return metrics;
}

} // namespace BacktestKit
