#include "StraddleKit/StraddleBacktestEngine.h"

#include "signals/metrics/ProfitFactor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

namespace StraddleKit {

namespace {

using MeanReversionCore::Candle;

// A calendar year in seconds, counting the leap day a quarter of the time.
constexpr double secondsPerYear = 365.25 * 86400.0;

Clock::Instant barDate(const Candle& candle) {
    return Clock::fromEpochMilliseconds(candle.datetime);
}

struct LegState {
    bool open = true;
    ExitReason reason = ExitReason::endOfData;
    double exitClose = 0;
    std::int64_t exitBars = 0;
    std::optional<Clock::Instant> exitDate;
    std::int64_t invalidationCount = 0;
    std::int64_t trailCount = 0;

    void close(ExitReason why, double close, std::int64_t bars, Clock::Instant date) {
        open = false;
        reason = why;
        exitClose = close;
        exitBars = bars;
        exitDate = date;
    }
};

// Adds one to a counter and reports whether it reached the confirmation
// count; 0 and 1 both confirm on the first qualifying bar.
bool confirm(std::int64_t& counter, std::int64_t confirmBars) {
    ++counter;
    return counter >= confirmBars;
}

StraddleEquityPoint equityPoint(Clock::Instant date, double equity, double peak) {
    StraddleEquityPoint point;
    point.date = date;
    point.equity = equity;
    point.drawdown = peak - equity;
    point.drawdownPercent = peak > 0 ? point.drawdown / peak : 0;
    return point;
}

} // namespace

double StraddleBacktestEngine::wholeDollarStrike(double price) {
    return std::round(price);
}

double StraddleBacktestEngine::exitPremium(Leg leg, double premium, double strike, double exitClose,
                                           std::int64_t dteAtEntry, std::int64_t exitBars) {
    if (!(premium > 0 && strike > 0 && exitClose > 0)) {
        return 0;
    }
    const double diff = leg == Leg::call ? exitClose - strike : strike - exitClose;
    const double intrinsic = diff >= 0 ? diff : 0;
    const double moneyness = diff / strike;
    const double timeFactor =
        dteAtEntry < 1 ? 0
                       : std::sqrt(static_cast<double>(std::max<std::int64_t>(dteAtEntry - exitBars, 0)) /
                                   static_cast<double>(dteAtEntry));
    // Out-of-the-money time value fades twice as fast as in-the-money.
    const double k = moneyness < 0 ? -30.0 : -15.0;
    const double decay = std::exp(std::fabs(moneyness) * k);
    return intrinsic + decay * (premium * timeFactor);
}

std::vector<double> StraddleBacktestEngine::atrSeries(std::span<const Candle> candles, std::int64_t period) {
    std::vector<double> series(candles.size(), 0.0);
    double sum = 0;
    for (std::size_t k = 1; k < candles.size(); ++k) {
        const double trueRange = candles[k].trueRange(candles[k - 1].close);
        if (static_cast<std::int64_t>(k) <= period) {
            sum += trueRange;
            series[k] = sum / static_cast<double>(k);
        } else {
            series[k] = (trueRange + series[k - 1] * static_cast<double>(period - 1)) / static_cast<double>(period);
        }
    }
    return series;
}

StraddleBacktestResults StraddleBacktestEngine::run(std::span<const Candle> candles, std::string symbol,
                                                    const StraddleConfig& config, Clock::Instant now) {
    StraddleBacktestResults results;
    results.config = config;
    results.symbol = std::move(symbol);
    const auto n = static_cast<std::int64_t>(candles.size());
    if (config.atrLookback + 1 >= n) {
        results.metrics.finalEquity = config.initialCapital;
        results.startDate = now;
        results.endDate = now;
        return results;
    }

    const auto atr = atrSeries(candles, config.atrLookback);
    double equity = config.initialCapital;
    double peak = equity;
    std::int64_t i = config.atrLookback;
    while (i < n) {
        const Candle& entryBar = candles[static_cast<std::size_t>(i)];
        const double close = entryBar.close;
        const double a = atr[static_cast<std::size_t>(i)];
        const double volatility = close > 0 ? (a / close) * config.atrToIVMultiplier : 0;
        const double premium = close * volatility;
        const double cost = ((premium + premium) * 100.0) * static_cast<double>(config.contractsPerLeg);
        const double budget = config.maxPremiumPct * equity;
        if (budget < cost) {
            results.equityCurve.push_back(equityPoint(barDate(entryBar), equity, peak));
            ++i;
            continue;
        }

        StraddleTrade trade;
        trade.entryDate = barDate(entryBar);
        trade.entrySpot = close;
        if (config.mode == StraddleMode::straddle) {
            trade.callStrike = trade.putStrike = wholeDollarStrike(close);
        } else {
            trade.callStrike = wholeDollarStrike(close + config.strangleOffset);
            trade.putStrike = wholeDollarStrike(close - config.strangleOffset);
        }
        double lower = 0;
        double upper = 0;
        if (config.levelsMode == LevelsMode::percentBand) {
            lower = close * (1 - config.invalidationPct);
            upper = close * (1 + config.invalidationPct);
        } else {
            lower = close - config.atrMultInvalidation * a;
            upper = close + config.atrMultInvalidation * a;
        }
        const double bandLow = close * (1 - config.meanRevertBandPct);
        const double bandHigh = close * (1 + config.meanRevertBandPct);

        LegState call;
        LegState put;
        call.exitClose = put.exitClose = close;
        double peakClose = close;
        double troughClose = close;
        std::int64_t meanRevertCount = 0;

        std::int64_t j = i + 1;
        std::int64_t next = n;
        for (; j < n && (call.open || put.open); ++j) {
            const Candle& bar = candles[static_cast<std::size_t>(j)];
            const std::int64_t held = j - i;
            const auto date = barDate(bar);
            if (held >= config.dteAtEntry) {
                // Expiration: the expiring bar may open the next trade.
                for (LegState* leg : {&call, &put}) {
                    if (leg->open) {
                        leg->close(ExitReason::expiration, bar.close, held, date);
                    }
                }
                next = j;
                break;
            }
            const double p = bar.close;
            peakClose = std::max(peakClose, p);
            troughClose = std::min(troughClose, p);
            if (held > config.noExitFirstBars) {
                if (call.open && p <= lower) {
                    if (confirm(call.invalidationCount, config.confirmBars)) {
                        call.close(ExitReason::invalidation, p, held, date);
                    }
                } else {
                    call.invalidationCount = 0;
                }
                if (put.open && p >= upper) {
                    if (confirm(put.invalidationCount, config.confirmBars)) {
                        put.close(ExitReason::invalidation, p, held, date);
                    }
                } else {
                    put.invalidationCount = 0;
                }
                if (config.trailEnabled) {
                    // A trail counter only moves while its leg is open and the
                    // close has gone its way; otherwise it keeps its count.
                    if (call.open && peakClose > close) {
                        if (p <= peakClose * (1 - config.trailFromPeakPct)) {
                            if (confirm(call.trailCount, config.confirmBars)) {
                                call.close(ExitReason::trailFromPeak, p, held, date);
                            }
                        } else {
                            call.trailCount = 0;
                        }
                    }
                    if (put.open && troughClose < close) {
                        if (p >= troughClose * (1 + config.trailFromTroughPct)) {
                            if (confirm(put.trailCount, config.confirmBars)) {
                                put.close(ExitReason::trailFromTrough, p, held, date);
                            }
                        } else {
                            put.trailCount = 0;
                        }
                    }
                }
                if (config.meanRevertEnabled) {
                    if (bandLow <= p && p <= bandHigh) {
                        if (confirm(meanRevertCount, config.confirmBars)) {
                            for (LegState* leg : {&call, &put}) {
                                if (leg->open) {
                                    leg->close(ExitReason::meanRevertFlatten, p, held, date);
                                }
                            }
                        }
                    } else {
                        meanRevertCount = 0;
                    }
                }
            }
            if (!call.open && !put.open) {
                next = j + 1;
                break;
            }
        }

        // A leg still open when the candles run out is marked at the last
        // bar: its close, its bar count and its date, so that the trade's
        // period and its equity point reach the bar it was valued at.
        const double lastClose = candles.back().close;
        for (LegState* leg : {&call, &put}) {
            if (leg->open) {
                leg->exitClose = lastClose;
                leg->exitBars = n - 1 - i;
                leg->exitDate = barDate(candles.back());
            }
        }

        trade.estimatedCallPremium = premium;
        trade.estimatedPutPremium = premium;
        trade.estimatedCallExitPremium =
            exitPremium(Leg::call, premium, trade.callStrike, call.exitClose, config.dteAtEntry, call.exitBars);
        trade.estimatedPutExitPremium =
            exitPremium(Leg::put, premium, trade.putStrike, put.exitClose, config.dteAtEntry, put.exitBars);
        const double perPoint = static_cast<double>(config.contractsPerLeg) * 100.0;
        const bool priced = premium > 0;
        trade.callPnL = priced && trade.callStrike > 0 && call.exitClose > 0
                            ? (trade.estimatedCallExitPremium - premium) * perPoint
                            : 0;
        trade.putPnL = priced && trade.putStrike > 0 && put.exitClose > 0
                           ? (trade.estimatedPutExitPremium - premium) * perPoint
                           : 0;
        trade.totalPnL = trade.callPnL + trade.putPnL;
        trade.callExitSpot = call.exitClose;
        trade.putExitSpot = put.exitClose;
        trade.callExitDate = call.exitDate;
        trade.putExitDate = put.exitDate;
        trade.callExitReason = call.reason;
        trade.putExitReason = put.reason;
        trade.peakSpot = peakClose;
        trade.troughSpot = troughClose;
        trade.holdingBars = std::max(call.exitBars, put.exitBars);

        equity += trade.totalPnL;
        peak = std::max(peak, equity);
        // The trade's result is known once its last leg has closed.
        auto pointDate = trade.entryDate;
        for (const auto& exit : {call.exitDate, put.exitDate}) {
            if (exit) {
                pointDate = std::max(pointDate, *exit);
            }
        }
        results.trades.push_back(std::move(trade));
        results.equityCurve.push_back(equityPoint(pointDate, equity, peak));
        i = next;
    }

    results.metrics = computeMetrics(results.trades, results.equityCurve, config);
    results.startDate = barDate(candles.front());
    results.endDate = barDate(candles.back());
    return results;
}

double StraddleBacktestEngine::calendarYears(const std::vector<StraddleEquityPoint>& equityCurve) {
    if (equityCurve.size() < 2) {
        return 0;
    }
    const auto span = equityCurve.back().date - equityCurve.front().date;
    return std::chrono::duration<double>(span).count() / secondsPerYear;
}

StraddleMetrics StraddleBacktestEngine::computeMetrics(const std::vector<StraddleTrade>& trades,
                                                       const std::vector<StraddleEquityPoint>& equityCurve,
                                                       const StraddleConfig& config) {
    StraddleMetrics metrics;
    metrics.finalEquity = config.initialCapital;
    if (trades.empty()) {
        return metrics;
    }
    const auto count = static_cast<double>(trades.size());
    if (!equityCurve.empty()) {
        metrics.finalEquity = equityCurve.back().equity;
    }
    metrics.totalReturn = (metrics.finalEquity - config.initialCapital) / config.initialCapital;
    // The return per calendar year between the first and the last point; a
    // curve without elapsed time has no annual rate.
    const double years = calendarYears(equityCurve);
    metrics.annualizedReturn = years > 0 ? std::pow(1 + metrics.totalReturn, 1 / years) - 1 : 0;
    for (const auto& point : equityCurve) {
        metrics.maxDrawdown = std::max(metrics.maxDrawdown, point.drawdownPercent);
    }
    metrics.sharpeRatio = sharpeRatio(equityCurve);

    double grossProfit = 0;
    double grossLoss = 0;
    std::int64_t wins = 0;
    std::int64_t callWins = 0;
    std::int64_t putWins = 0;
    double callSum = 0;
    double putSum = 0;
    std::int64_t holdingSum = 0;
    for (const auto& trade : trades) {
        if (trade.totalPnL > 0) {
            ++wins;
            grossProfit += trade.totalPnL;
        } else if (trade.totalPnL < 0) {
            grossLoss += trade.totalPnL;
        }
        callWins += trade.callPnL > 0 ? 1 : 0;
        putWins += trade.putPnL > 0 ? 1 : 0;
        callSum += trade.callPnL;
        putSum += trade.putPnL;
        holdingSum += trade.holdingBars;
    }
    metrics.winRate = static_cast<double>(wins) / count;
    metrics.profitFactor = SignalKit::profitFactor(grossProfit, grossLoss);
    metrics.callWinRate = static_cast<double>(callWins) / count;
    metrics.putWinRate = static_cast<double>(putWins) / count;
    metrics.avgCallPnL = callSum / count;
    metrics.avgPutPnL = putSum / count;
    metrics.avgHoldingBars = static_cast<double>(holdingSum) / count;
    metrics.totalTrades = static_cast<std::int64_t>(trades.size());
    return metrics;
}

double StraddleBacktestEngine::sharpeRatio(const std::vector<StraddleEquityPoint>& equityCurve) {
    const double years = calendarYears(equityCurve);
    if (years <= 0) {
        return 0;
    }
    std::vector<double> returns;
    returns.reserve(equityCurve.size());
    // Logarithmic returns: they add up to the curve's own growth, so the
    // ratio's sign is that of the total return. Simple returns of a swinging
    // curve average above zero while it falls (+50 % then -40 % loses 10 %).
    for (std::size_t k = 0; k + 1 < equityCurve.size(); ++k) {
        if (equityCurve[k].equity > 0 && equityCurve[k + 1].equity > 0) {
            returns.push_back(std::log(equityCurve[k + 1].equity / equityCurve[k].equity));
        }
    }
    if (returns.size() < 2) {
        return 0;
    }
    double sum = 0;
    for (const double r : returns) {
        sum += r;
    }
    const double mean = sum / static_cast<double>(returns.size());
    double squares = 0;
    for (const double r : returns) {
        squares += (r - mean) * (r - mean);
    }
    const double deviation = std::sqrt(squares / static_cast<double>(returns.size() - 1));
    if (deviation <= 0) {
        return 0;
    }
    // Steps between consecutive points per calendar year: the points are bars
    // passed over and whole trades, not evenly spaced days.
    const double stepsPerYear = static_cast<double>(equityCurve.size() - 1) / years;
    return mean / deviation * std::sqrt(stepsPerYear);
}

} // namespace StraddleKit
