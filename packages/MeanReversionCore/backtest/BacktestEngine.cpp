/*
 * Replays a series of mean-reversion results bar by bar, holding at most one position, and returns
 * the trades, curves and metrics. Each bar after the first is tried for an exit, then for an entry
 * if nothing is held, and then adds a point to both curves. Equity changes only when a trade is
 * booked, so an open position does not move the curve, and the next entry is sized from realized
 * equity. The engine keeps only its settings; the state of a run lives in local variables, which
 * is why run can be const.
 */
#include "MeanReversionCore/backtest/BacktestEngine.h"

#include "MeanReversionCore/backtest/CostBreakdown.h"

#include <algorithm>

namespace MeanReversionCore {

using Signal = MeanReversionIndex::Signal;
using Zone = MeanReversionIndex::Zone;
using MRIResult = MeanReversionIndex::MRIResult;

BacktestEngine::BacktestEngine(MeanReversionIndex::Configuration mriConfig, BacktestConfiguration backtestConfig,
                               TimeContext context)
    : m_mriConfig(mriConfig), m_backtestConfig(backtestConfig), m_mri(mriConfig), m_context(context) {}

// Computes the indicator and hands over to the other overload. The explicit span selects that
// overload, which callers can also use with results they already have.
BacktestResults BacktestEngine::run(std::span<const Candle> candles, const std::string& symbol) const {
    const auto results = m_mri.calculate(candles);
    return run(std::span<const MRIResult>(results), candles, symbol);
}

BacktestResults BacktestEngine::run(std::span<const MRIResult> results, std::span<const Candle> candles,
                                    const std::string& symbol) const {
    // Exits compare a bar with the one before it, so at least two results are needed. The check
    // also protects results[0] and the unsigned size() - 1 below.
    if (results.size() < 2) {
        return emptyResults(candles, symbol);
    }
    const auto& config = m_backtestConfig;
    BacktestResults output;
    output.equityCurve.reserve(results.size());
    output.priceCurve.reserve(results.size());

    double equity = config.initialCapital;
    double peak = equity;
    std::optional<OpenPosition> position;
    // The first bar only seeds the curves and is never traded; with one point per later bar, both
    // curves end up as long as the results.
    output.equityCurve.push_back(EquityPoint::make(results[0].timestamp, equity, peak));
    output.priceCurve.push_back(PricePoint{results[0].timestamp, results[0].close});

    // Here open refers to the object inside position, so the reset must come last; earlier, close
    // would read a destroyed value.
    auto book = [&](const OpenPosition& open, const MRIResult& bar, const Exit& exit) {
        auto trade = close(open, bar.timestamp, exit);
        equity += trade.pnl() - tradeCommission(trade, config.commission);
        output.trades.push_back(std::move(trade));
        position.reset();
    };

    const std::size_t last = results.size() - 1;
    for (std::size_t i = 1; i <= last; ++i) {
        const auto& current = results[i];
        // The exit comes before the entry, so a bar that closes one position can open the next,
        // while a new position first faces its exit rules on the following bar.
        if (position) {
            if (const auto exit = evaluateExit(*position, current, results[i - 1])) {
                book(*position, current, *exit);
            }
        }
        if (!position) {
            position = evaluateEntry(current, equity);
        }
        if (i == last && position) {
            // Never closed: listed as open at the last close, outside the
            // realized equity, with no commission charged for an exit that
            // did not happen.
            const Exit valuation{current.close, Trade::ExitReason::endOfData};
            output.trades.push_back(close(*position, current.timestamp, valuation));
            position.reset();
        }
        // Raised before the point is made, so a new high is measured against itself and not
        // against the older peak.
        peak = std::max(peak, equity);
        output.equityCurve.push_back(EquityPoint::make(current.timestamp, equity, peak));
        output.priceCurve.push_back(PricePoint{current.timestamp, current.close});
    }

    output.metrics = calculateMetrics(output.trades, output.equityCurve, config.initialCapital, riskFreeRate,
                                      periodsPerYear);
    output.configuration = config;
    output.mriConfiguration = m_mriConfig;
    output.startDate = results.front().timestamp;
    output.endDate = results.back().timestamp;
    output.symbol = symbol;
    return output;
}

std::optional<BacktestEngine::OpenPosition> BacktestEngine::evaluateEntry(const MRIResult& result,
                                                                          double equity) const {
    const auto& config = m_backtestConfig;
    const auto signal = MeanReversionIndex::signal(result);
    const double strength = MeanReversionIndex::strength(result.zone);
    // Written as a negated comparison so that a strength that is not a number is turned away too.
    // The RSI, ATR and quantity tests use the same form.
    if (!(strength >= config.minSignalStrength)) {
        return std::nullopt;
    }
    const bool sell = MeanReversionIndex::isSell(signal);
    const bool buy = MeanReversionIndex::isBuy(signal);
    // Both limits are strict: an RSI of exactly 60 does not confirm a sell, nor 40 a buy.
    if (config.requireRSIConfirmation) {
        if ((sell && !(result.rsi > 60)) || (buy && !(result.rsi < 40))) {
            return std::nullopt;
        }
    }
    // Applies only to bars that have a TSI value; one without it goes on to the next test.
    if (config.requireTSIConfirmation && result.tsi) {
        if ((sell && !(result.tsi->tsi > 0)) || (buy && !(result.tsi->tsi < 0))) {
            return std::nullopt;
        }
    }
    Trade::Side side = Trade::Side::long_;
    if (buy) {
        side = Trade::Side::long_;
    } else if (sell && config.allowShorts) {
        side = Trade::Side::short_;
    } else {
        return std::nullopt;
    }
    // An ATR that is not a positive number sizes nothing.
    if (!(result.atr > 0)) {
        return std::nullopt;
    }
    // Sizes the position so that reaching the stop loses the set share of equity. With equity
    // 100,000, risk 0.02, ATR 5 and a stop of 2 ATR, the distance is 10 and the quantity 2,000 /
    // 10 = 200. A zero distance, or equity of zero or less, gives no entry.
    const double stopDistance = result.atr * config.stopLossATR;
    const double quantity = stopDistance > 0 ? equity * config.riskPerTrade / stopDistance : 0.0;
    if (!(quantity > 0)) {
        return std::nullopt;
    }
    const bool isLong = side == Trade::Side::long_;
    OpenPosition position;
    position.entryDate = result.timestamp;
    // Slippage works against the trade: at a close of 100 and 0.0005, a long enters at 100.05 and
    // a short at 99.95. Stop and target are measured from this price, not from the close.
    position.entryPrice = isLong ? result.close * (1 + config.slippage) : result.close * (1 - config.slippage);
    position.quantity = quantity;
    position.side = side;
    position.signal = signal;
    position.entryZone = result.zone;
    position.stopLoss = isLong ? position.entryPrice - stopDistance : position.entryPrice + stopDistance;
    if (config.takeProfitATR > 0) {
        const double distance = result.atr * config.takeProfitATR;
        position.takeProfit = isLong ? position.entryPrice + distance : position.entryPrice - distance;
    }
    position.entryATR = result.atr;
    return position;
}

// The first rule that matches decides the price and the reason, so their order matters: stop,
// target, return to the mean, holding time, opposite signal. Only closes are compared, never a
// bar's high or low.
std::optional<BacktestEngine::Exit> BacktestEngine::evaluateExit(const OpenPosition& position,
                                                                 const MRIResult& current,
                                                                 const MRIResult& previous) const {
    const auto& config = m_backtestConfig;
    const bool isLong = position.side == Trade::Side::long_;
    const double close = current.close;
    // Leaving a long is a sale, so slippage lowers its price; buying back a short raises it.
    const double adverse = isLong ? 1 - config.slippage : 1 + config.slippage;

    if (isLong ? close <= position.stopLoss : close >= position.stopLoss) {
        return Exit{position.stopLoss, Trade::ExitReason::stopLoss};
    }
    if (position.takeProfit &&
        (isLong ? close >= *position.takeProfit : close <= *position.takeProfit)) {
        return Exit{*position.takeProfit, Trade::ExitReason::targetReached};
    }
    // Needs a crossing, each close against its own bar's mean: a long with 98 against 100, then
    // 101 against 99.5, has reverted. A long whose previous close was already at or above the mean
    // has not.
    const bool reverted = isLong ? previous.close < previous.mean && close >= current.mean
                                 : previous.close > previous.mean && close <= current.mean;
    if (reverted) {
        return Exit{current.mean * adverse, Trade::ExitReason::meanReversion};
    }
    // Counts calendar days between the two dates, not bars, so gaps in the data count towards the
    // limit.
    const auto days = m_context.calendar.dayDifference(position.entryDate, current.timestamp);
    if (days >= config.maxHoldingDays) {
        return Exit{close * adverse, Trade::ExitReason::timeStop};
    }
    const auto signal = MeanReversionIndex::signal(current);
    const bool reversal = MeanReversionIndex::isExtreme(current.zone) &&
                          (isLong ? MeanReversionIndex::isSell(signal) : MeanReversionIndex::isBuy(signal));
    if (reversal) {
        return Exit{close * adverse, Trade::ExitReason::signalReversal};
    }
    return std::nullopt;
}

// Gives a result without trades or curves, though with real metrics and both configurations. The
// dates come from the candles, or from the context's clock when there are none.
BacktestResults BacktestEngine::emptyResults(std::span<const Candle> candles, const std::string& symbol) const {
    BacktestResults output;
    output.metrics = calculateMetrics({}, {}, m_backtestConfig.initialCapital, riskFreeRate, periodsPerYear);
    output.configuration = m_backtestConfig;
    output.mriConfiguration = m_mriConfig;
    if (candles.empty()) {
        output.startDate = m_context.now();
        output.endDate = output.startDate;
    } else {
        output.startDate = candles.front().date();
        output.endDate = candles.back().date();
    }
    output.symbol = symbol;
    return output;
}

PerformanceMetrics BacktestEngine::calculateMetrics(std::span<const Trade> trades,
                                                    std::span<const EquityPoint> equityCurve,
                                                    double initialCapital, double riskFreeRate,
                                                    double periodsPerYear) const {
    // The namespace must be written out, because inside the class the plain name finds this member
    // and hides the free function.
    return MeanReversionCore::calculateMetrics(trades, equityCurve, initialCapital, riskFreeRate, periodsPerYear,
                                               m_context.calendar);
}

// Only builds the record; equity and the held position are the caller's to update. The exit price
// is taken as it stands, with any slippage already in it.
Trade BacktestEngine::close(const OpenPosition& position, Clock::Instant date, const Exit& exit) const {
    Trade trade;
    trade.entryDate = position.entryDate;
    trade.exitDate = date;
    trade.entryPrice = position.entryPrice;
    trade.exitPrice = exit.price;
    trade.quantity = position.quantity;
    trade.side = position.side;
    trade.signal = position.signal;
    trade.entryZone = position.entryZone;
    trade.exitReason = exit.reason;
    return trade;
}

} // namespace MeanReversionCore
