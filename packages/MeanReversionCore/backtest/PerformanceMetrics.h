// The scorecard of one mean-reversion back-test: 26 figures. Trade figures
// (counts, win rate, profit factor, payoff ratio, the average, best and worst
// trade return, holding days) come from the trades' own price returns and
// profits: before commission, position size ignored for the returns. Equity
// figures (total and annualized return, drawdowns, deviations, ratios,
// recovery factor, final and peak equity, months) come from the realized
// equity curve: after commission. Returns, rates and drawdowns are fractions.
// The payoff ratio averages the losses over the trades that lost (a
// break-even trade is none); the Sortino ratio is not a number when the
// downside has no deviation (fewer than two negative period returns).
//
// A trade still open at the data's end (valued at the last close) has not
// closed: it stays out of every trade figure and is counted apart, with its
// open P&L. The realized equity never holds it either.
//
// calculateMetrics is a pure function of its arguments; the calendar gives the
// holding days and month numbers.
#pragma once

#include "MeanReversionCore/backtest/EquityPoint.h"
#include "MeanReversionCore/backtest/Trade.h"
#include "MeanReversionCore/calendar/Calendar.h"

#include <cstdint>
#include <span>

namespace MeanReversionCore {

struct PerformanceMetrics {
    double totalReturn = 0;
    double annualizedReturn = 0;
    double averageReturn = 0;
    double bestReturn = 0;
    double worstReturn = 0;
    double maxDrawdown = 0;
    std::int64_t maxDrawdownDuration = 0;
    double annualizedVolatility = 0;
    double downsideDeviation = 0;
    double sharpeRatio = 0;
    double sortinoRatio = 0;
    double calmarRatio = 0;
    std::int64_t totalTrades = 0;
    std::int64_t winningTrades = 0;
    std::int64_t losingTrades = 0;
    double winRate = 0;
    double profitFactor = 0;
    double payoffRatio = 0;
    double recoveryFactor = 0;
    double averageHoldingDays = 0;
    double finalEquity = 0;
    double peakEquity = 0;
    double growthOf100 = 0;
    double largestMonthlyReturn = 0;
    double largestMonthlyLoss = 0;
    double averageMonthlyReturn = 0;
    // Trades still open at the data's end, and their P&L at the last close
    // (before commission, as every trade figure).
    std::int64_t openTrades = 0;
    double openPnL = 0;
};

// periodsPerYear is the number of curve points in a year (252 for daily bars).
PerformanceMetrics calculateMetrics(std::span<const Trade> trades, std::span<const EquityPoint> equityCurve,
                                    double initialCapital, double riskFreeRate, double periodsPerYear,
                                    const Calendar& calendar);

} // namespace MeanReversionCore
