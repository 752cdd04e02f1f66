#include "LiveSimKit/engine/RunScorer.h"

#include "signals/math/AcceleratedMath.h"
#include "signals/metrics/ProfitFactor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LiveSimKit {

RunScorer::RunScorer(double startingCapital, double commissionPerContract)
    : startingCapital_(startingCapital), commissionPerContract_(commissionPerContract),
      equityCurve_{startingCapital} {}

void RunScorer::add(const SimEvent& event) {
    if (event.kind == SimEventKind::positionClosed && event.position) {
        closed_.push_back(*event.position);
    } else if (event.kind == SimEventKind::metricsUpdated && event.metrics) {
        equityCurve_.push_back(event.metrics->equity);
        latest_ = event.metrics;
    }
}

namespace {

void addTrade(double pnl, double& profit, double& loss, double& largestWin, double& largestLoss) {
    if (pnl > 0) {
        profit += pnl;
        largestWin = std::max(largestWin, pnl);
    } else {
        loss += pnl;
        largestLoss = std::max(largestLoss, -pnl);
    }
}

} // namespace

double RunScorer::tradeCosts(const VirtualPosition& position) const {
    // One fill opened the position and one closed it, each for all of its contracts.
    return 2.0 * commissionPerContract_ * static_cast<double>(position.contracts);
}

RunScorer::Gross RunScorer::net() const {
    Gross net;
    for (const auto& position : closed_) {
        addTrade(position.realizedPnL - tradeCosts(position), net.profit, net.loss, net.largestWin, net.largestLoss);
    }
    return net;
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

// Counts and win rate from the last metrics, total P&L its realized P&L, and
// the drawdown and Sharpe ratio of the equity curve.
template<typename Result>
bool RunScorer::setCommonFigures(Result& result) const {
    if (!latest_) {
        return false;
    }
    const auto& m = *latest_;
    result.totalTrades = m.totalTrades;
    result.wins = m.wins;
    result.losses = m.losses;
    result.winRate = m.winRate;
    result.totalPnL = m.realizedPnL;
    result.maxDrawdown = maxDrawdown();
    result.sharpeRatio = sharpeRatio();
    return true;
}

RunResult RunScorer::runResult() const {
    RunResult result;
    if (!setCommonFigures(result)) {
        return result;
    }
    const auto g = gross();
    result.grossProfit = g.profit;
    result.grossLoss = -g.loss;
    result.profitFactor = SignalKit::profitFactor(result.grossProfit, result.grossLoss);
    std::int64_t winners = 0;
    std::int64_t losers = 0;
    for (const auto& position : closed_) {
        (position.realizedPnL > 0 ? winners : losers) += 1;
    }
    result.avgWin = winners > 0 ? result.grossProfit / static_cast<double>(winners) : 0;
    result.avgLoss = losers > 0 ? result.grossLoss / static_cast<double>(losers) : 0;
    result.largestWin = g.largestWin;
    result.largestLoss = g.largestLoss;
    return result;
}

OptimizationResult RunScorer::optimizationResult() const {
    OptimizationResult result;
    if (!setCommonFigures(result)) {
        return result;
    }
    const double equity = latest_->equity;
    const auto n = net();
    result.returnPercent = equity > 0 ? (equity - startingCapital_) / startingCapital_ * 100.0 : 0.0;
    // The P&L the account keeps: the change of its equity, after every
    // commission; the gross figure adds the commissions back.
    result.totalPnL = equity - startingCapital_;
    result.costs = latest_->totalCommissions;
    result.grossPnL = result.totalPnL + result.costs;
    // A run that won without a loss has an unbounded factor, so it ranks
    // above every run that lost something.
    result.profitFactor = SignalKit::profitFactor(n.profit, n.loss);
    return result;
}

} // namespace LiveSimKit
