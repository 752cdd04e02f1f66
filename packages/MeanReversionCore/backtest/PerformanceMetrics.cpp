#include "MeanReversionCore/backtest/PerformanceMetrics.h"

#include "signals/metrics/ProfitFactor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace MeanReversionCore {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

double mean(std::span<const double> values) {
    if (values.empty()) {
        return 0;
    }
    double sum = 0;
    for (const double value : values) {
        sum += value;
    }
    return sum / static_cast<double>(values.size());
}

// The sample standard deviation; 0 for fewer than two values. A series of
// equal values whose mean does not round back to them (0.1 three times)
// leaves a deviation of a few units in the last place, which would turn a
// ratio over it into about 1e16: a deviation within the rounding of the
// mean's sum counts as none, as for the live simulation's Sharpe ratio.
double deviation(std::span<const double> values) {
    if (values.size() < 2) {
        return 0;
    }
    const double average = mean(values);
    double squares = 0;
    double largest = 0;
    for (const double value : values) {
        squares += (value - average) * (value - average);
        largest = std::max(largest, std::fabs(value));
    }
    const double spread = std::sqrt(squares / static_cast<double>(values.size() - 1));
    const double rounding = std::numeric_limits<double>::epsilon() * largest * static_cast<double>(values.size());
    return spread > rounding ? spread : 0;
}

void tradeFigures(std::span<const Trade> allTrades, const Calendar& calendar, PerformanceMetrics& metrics) {
    std::vector<Trade> trades;
    trades.reserve(allTrades.size());
    for (const auto& trade : allTrades) {
        if (trade.isOpen()) {
            metrics.openTrades += 1;
            metrics.openPnL += trade.pnl();
        } else {
            trades.push_back(trade);
        }
    }
    const auto count = static_cast<std::int64_t>(trades.size());
    metrics.totalTrades = count;
    if (count == 0) {
        return;
    }
    std::int64_t winners = 0;
    std::int64_t losers = 0;
    double returnSum = 0;
    double best = -infinity;
    double worst = infinity;
    double grossProfit = 0;
    double grossLoss = 0;
    std::int64_t holdingDays = 0;
    for (const auto& trade : trades) {
        const double pnl = trade.pnl();
        const double tradeReturn = trade.returnPercent();
        if (pnl > 0) {
            ++winners;
            grossProfit += pnl;
        } else if (pnl < 0) {
            ++losers;
            grossLoss += pnl;
        }
        returnSum += tradeReturn;
        best = std::max(best, tradeReturn);
        worst = std::min(worst, tradeReturn);
        holdingDays += trade.holdingDays(calendar);
    }
    metrics.winningTrades = winners;
    metrics.losingTrades = count - winners;
    metrics.winRate = static_cast<double>(winners) / static_cast<double>(count);
    metrics.averageReturn = returnSum / static_cast<double>(count);
    metrics.bestReturn = best;
    metrics.worstReturn = worst;

    metrics.profitFactor = SignalKit::profitFactor(grossProfit, grossLoss);
    const double averageWin = winners > 0 ? grossProfit / static_cast<double>(winners) : 0.0;
    // The average loss is over the trades that lost: a break-even trade lost
    // nothing and would only dilute it. The profit factor's rule: with no
    // loss some win makes the ratio infinite, not the average win in
    // currency.
    const double averageLoss = losers > 0 ? std::fabs(grossLoss) / static_cast<double>(losers) : 0.0;
    if (averageLoss > 0) {
        metrics.payoffRatio = averageWin / averageLoss;
    } else {
        metrics.payoffRatio = averageWin > 0 ? infinity : 0.0;
    }
    metrics.averageHoldingDays = static_cast<double>(holdingDays) / static_cast<double>(count);
}

void monthlyFigures(std::span<const EquityPoint> curve, const Calendar& calendar, PerformanceMetrics& metrics) {
    if (curve.size() < 21) {
        return;
    }
    std::vector<double> returns;
    int openMonth = calendar.month(curve.front().date);
    double startingEquity = curve.front().equity;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const int month = calendar.month(curve[i].date);
        if (month == openMonth) {
            continue;
        }
        if (startingEquity > 0) {
            returns.push_back((curve[i].equity - startingEquity) / startingEquity);
        }
        openMonth = month;
        startingEquity = curve[i].equity;
    }
    if (returns.empty()) {
        return;
    }
    metrics.largestMonthlyReturn = *std::max_element(returns.begin(), returns.end());
    metrics.largestMonthlyLoss = *std::min_element(returns.begin(), returns.end());
    metrics.averageMonthlyReturn = mean(returns);
}

} // namespace

PerformanceMetrics calculateMetrics(std::span<const Trade> trades, std::span<const EquityPoint> equityCurve,
                                    double initialCapital, double riskFreeRate, double periodsPerYear,
                                    const Calendar& calendar) {
    PerformanceMetrics metrics;
    tradeFigures(trades, calendar, metrics);

    const double finalEquity = equityCurve.empty() ? initialCapital : equityCurve.back().equity;
    double peak = initialCapital;
    if (!equityCurve.empty()) {
        peak = equityCurve.front().equity;
        for (const auto& point : equityCurve) {
            peak = std::max(peak, point.equity);
        }
    }
    const double ratio = finalEquity / initialCapital;
    metrics.finalEquity = finalEquity;
    metrics.peakEquity = peak;
    metrics.growthOf100 = ratio * 100;
    // The return of the curve, so it agrees with the final equity and the
    // annual growth beside it; the trades' own returns compound neither
    // their size nor their commission.
    if (initialCapital > 0) {
        metrics.totalReturn = ratio - 1;
    }

    const double years = static_cast<double>(equityCurve.size()) / periodsPerYear;
    if (years > 0 && finalEquity > 0 && initialCapital > 0) {
        metrics.annualizedReturn = std::pow(ratio, 1.0 / years) - 1;
    }

    std::int64_t run = 0;
    for (const auto& point : equityCurve) {
        metrics.maxDrawdown = std::max(metrics.maxDrawdown, point.drawdownPercent);
        run = point.drawdownPercent > 0 ? run + 1 : 0;
        metrics.maxDrawdownDuration = std::max(metrics.maxDrawdownDuration, run);
    }
    if (peak * metrics.maxDrawdown > 0) {
        metrics.recoveryFactor = (finalEquity - initialCapital) / (peak * metrics.maxDrawdown);
    }

    std::vector<double> periodReturns;
    std::vector<double> negativeReturns;
    if (equityCurve.size() >= 2) {
        periodReturns.reserve(equityCurve.size() - 1);
        for (std::size_t i = 1; i < equityCurve.size(); ++i) {
            const double earlier = equityCurve[i - 1].equity;
            if (earlier > 0) {
                const double periodReturn = (equityCurve[i].equity - earlier) / earlier;
                periodReturns.push_back(periodReturn);
                if (periodReturn < 0) {
                    negativeReturns.push_back(periodReturn);
                }
            }
        }
    }
    const double root = std::sqrt(periodsPerYear);
    const double volatility = deviation(periodReturns);
    metrics.annualizedVolatility = volatility * root;
    metrics.downsideDeviation = deviation(negativeReturns) * root;
    if (volatility > 0) {
        metrics.sharpeRatio = root * (mean(periodReturns) - riskFreeRate / periodsPerYear) / volatility;
    }
    // Without a deviation of the downside (fewer than two negative period
    // returns, or equal ones) the ratio is undefined, not 0.
    metrics.sortinoRatio = metrics.downsideDeviation > 0 ? metrics.annualizedReturn / metrics.downsideDeviation
                                                         : std::numeric_limits<double>::quiet_NaN();
    if (metrics.maxDrawdown > 0) {
        metrics.calmarRatio = metrics.annualizedReturn / metrics.maxDrawdown;
    }
    monthlyFigures(equityCurve, calendar, metrics);
    return metrics;
}

} // namespace MeanReversionCore
