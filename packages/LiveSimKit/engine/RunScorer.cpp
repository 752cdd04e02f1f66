#include "LiveSimKit/engine/RunScorer.h"

#include "signals/math/AcceleratedMath.h"

#include <cmath>
#include <limits>

namespace LiveSimKit {

RunScorer::RunScorer(double startingCapital) : startingCapital_(startingCapital), equityCurve_{startingCapital} {}

void RunScorer::add(const SimEvent& event) {
    if (event.kind == SimEventKind::positionClosed && event.position) {
        closed_.push_back(*event.position);
    } else if (event.kind == SimEventKind::metricsUpdated && event.metrics) {
        equityCurve_.push_back(event.metrics->equity);
        latest_ = event.metrics;
    }
}

RunScorer::Gross RunScorer::gross() const {
    Gross gross;
    for (const auto& position : closed_) {
        const double pnl = position.realizedPnL;
        if (pnl > 0) {
            gross.profit += pnl;
            gross.largestWin = std::max(gross.largestWin, pnl);
        } else {
            gross.loss += pnl;
            gross.largestLoss = std::max(gross.largestLoss, -pnl);
        }
    }
    return gross;
}

double RunScorer::maxDrawdown() const {
    return SignalKit::AcceleratedMath::maxDrawdown(equityCurve_);
}

double RunScorer::sharpeRatio() const {
    const auto returns = SignalKit::AcceleratedMath::returns(equityCurve_);
    return SignalKit::AcceleratedMath::sharpeRatio(returns, 0.0, 252.0);
}

RunResult RunScorer::runResult() const {
    RunResult result;
    if (!latest_) {
        return result;
    }
    const auto& m = *latest_;
    const auto g = gross();
    result.totalTrades = m.totalTrades;
    result.wins = m.wins;
    result.losses = m.losses;
    result.winRate = m.winRate;
    result.totalPnL = m.realizedPnL;
    result.grossProfit = g.profit;
    result.grossLoss = -g.loss;
    if (result.grossLoss > 0) {
        result.profitFactor = result.grossProfit / result.grossLoss;
    } else if (result.grossProfit > 0) {
        result.profitFactor = std::numeric_limits<double>::infinity();
    }
    std::int64_t winners = 0;
    std::int64_t losers = 0;
    for (const auto& position : closed_) {
        (position.realizedPnL > 0 ? winners : losers) += 1;
    }
    result.avgWin = winners > 0 ? result.grossProfit / static_cast<double>(winners) : 0;
    result.avgLoss = losers > 0 ? result.grossLoss / static_cast<double>(losers) : 0;
    result.largestWin = g.largestWin;
    result.largestLoss = g.largestLoss;
    result.maxDrawdown = maxDrawdown();
    result.sharpeRatio = sharpeRatio();
    return result;
}

OptimizationResult RunScorer::optimizationResult() const {
    OptimizationResult result;
    if (!latest_) {
        return result;
    }
    const auto& m = *latest_;
    const auto g = gross();
    result.totalTrades = m.totalTrades;
    result.wins = m.wins;
    result.losses = m.losses;
    result.winRate = m.winRate;
    result.totalPnL = m.realizedPnL;
    result.returnPercent = m.equity > 0 ? (m.equity - startingCapital_) / startingCapital_ * 100.0 : 0.0;
    if (g.loss != 0 && !std::isnan(g.loss)) {
        result.profitFactor = g.profit / std::fabs(g.loss);
    } else {
        result.profitFactor = g.profit > 0 ? 99.0 : 0.0;
    }
    result.maxDrawdown = maxDrawdown();
    result.sharpeRatio = sharpeRatio();
    return result;
}

} // namespace LiveSimKit
