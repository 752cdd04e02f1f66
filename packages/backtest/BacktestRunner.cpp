#include "backtest/BacktestRunner.h"

#include "platform/Clock/SystemClock.h"
#include "signals/time/MarketCalendar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace BacktestKit {

using SignalKit::Candle;
using SignalKit::StopModel;
using SignalKit::TradeSide;

namespace {

struct OpenTrade {
    SignalKit::TradeSignal signal;
    std::int64_t entryIndex = 0;
    double entryPrice = 0;
    double stopPrice = 0;
    double target1 = 0;
    double quantity = 0;
    bool sizeCappedByBuyingPower = false;
    std::int64_t timeStopIndex = 0;
    double mae = 0;
    double mfe = 0;
};

bool isFinitePrice(const Candle& candle) {
    return std::isfinite(candle.open) && std::isfinite(candle.high) && std::isfinite(candle.low) &&
           std::isfinite(candle.close);
}

// a + b without overflow: a time stop too far away to count simply never fires.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return a + b;
}

// For each bar, whether it is the last bar of its session: the next bar
// belongs to another New York trading day. The data's own last bar is not
// counted here; the end of the data has its own rule.
std::vector<bool> sessionLastBars(std::span<const Candle> candles) {
    const SignalKit::MarketCalendar calendar;
    std::vector<bool> last(candles.size(), false);
    for (std::size_t i = 0; i + 1 < candles.size(); ++i) {
        last[i] = calendar.day(candles[i].timestamp) != calendar.day(candles[i + 1].timestamp);
    }
    return last;
}

} // namespace

std::optional<double> BacktestRunner::tradedStopPrice(const SignalKit::TradeSignal& signal,
                                                      const SignalKit::MarketStateSnapshot& snapshot, double rawEntry) {
    // A signal that prices its stop is traded at that price, also when the
    // fill comes a bar later at another price: the stop stays where the
    // signal (and its card) put it, beside the level it protects, as an order
    // resting there would, and the trade's risk is the distance from its own
    // fill to that price. Re-basing the distance instead would move the stop
    // off the structure the signal named, by however far the next bar opened.
    if (signal.stopPrice) {
        return std::isfinite(*signal.stopPrice) ? signal.stopPrice : std::nullopt;
    }
    const bool isLong = signal.side == TradeSide::long_;
    switch (signal.stopModel.kind) {
    case StopModel::Kind::atrBased: {
        const double offset = snapshot.atr14 * signal.stopModel.multiplier;
        return isLong ? rawEntry - offset : rawEntry + offset;
    }
    case StopModel::Kind::vwapInvalidation:
        return snapshot.vwap;
    case StopModel::Kind::levelInvalidation:
        return signal.triggerLevel.price;
    }
    return snapshot.vwap;
}

BacktestRunner::PositionSize BacktestRunner::positionSize(double equity, double riskFraction, double entryPrice,
                                                          double stopPrice) {
    // The risk is measured from the fill the trade pays (slippage included),
    // the same entry its R multiple is measured from, so that a trade closed
    // at its stop loses the risk budget and one R is that budget.
    const double distance = std::fabs(entryPrice - stopPrice);
    const double atRisk = equity * riskFraction / distance;
    // The account buys with its cash and nothing more: no position costs
    // more than the equity, whatever a tight stop would allow.
    const double affordable = equity / entryPrice;
    if (affordable < atRisk) {
        return {affordable, true};
    }
    return {atRisk, false};
}

BacktestRunner::BacktestRunner(Engines engines, std::shared_ptr<SignalKit::UuidSource> ids,
                               const Clock::TimeSource* clock)
    : engines_(std::move(engines)),
      ids_(ids ? std::move(ids) : SignalKit::RandomUuidSource::shared()),
      clock_(clock != nullptr ? clock : &Clock::SystemClock::shared()) {}

std::optional<BacktestInputError> BacktestRunner::validate(const BacktestSeries& series) {
    const auto candles = series.candles.candles();
    if (candles.empty()) {
        return BacktestInputError{"The series has no candles."};
    }
    if (series.snapshots.size() != candles.size()) {
        return BacktestInputError{"The series has " + std::to_string(candles.size()) + " candles but " +
                                  std::to_string(series.snapshots.size()) + " market snapshots."};
    }
    for (std::size_t i = 0; i < candles.size(); ++i) {
        if (!isFinitePrice(candles[i])) {
            return BacktestInputError{"Candle " + std::to_string(i) + " has a price that is not a finite number."};
        }
        if (i > 0 && candles[i].timestamp < candles[i - 1].timestamp) {
            return BacktestInputError{"Candle " + std::to_string(i) + " is earlier than the candle before it."};
        }
    }
    return std::nullopt;
}

tl::expected<BacktestRun, BacktestInputError> BacktestRunner::runChecked(const BacktestSeries& series,
                                                                         const SignalKit::StrategyConfig& config) const {
    if (auto problem = validate(series)) {
        return tl::unexpected(std::move(*problem));
    }
    return run(series, config);
}

BacktestRun BacktestRunner::emptyRun(const BacktestSeries& series, const SignalKit::StrategyConfig& config) const {
    const auto candles = series.candles.candles();
    const Clock::Instant now = candles.empty() ? clock_->now() : Clock::Instant{};
    BacktestRun run;
    run.id = ids_->next();
    run.symbol = series.symbol;
    run.timeframe = series.timeframe;
    run.startDate = candles.empty() ? now : candles.front().timestamp;
    run.endDate = candles.empty() ? now : candles.back().timestamp;
    run.startingEquity = config.backtest.startingEquity.toDouble();
    run.endingEquity = run.startingEquity;
    run.metrics = BacktestMetrics::compute({}, run.startingEquity);
    run.config = config;
    return run;
}

BacktestRun BacktestRunner::run(const BacktestSeries& series, const SignalKit::StrategyConfig& config) const {
    const auto candles = series.candles.candles();
    const auto count = static_cast<std::int64_t>(candles.size());
    if (count == 0 || series.snapshots.size() != candles.size() ||
        !std::all_of(candles.begin(), candles.end(), isFinitePrice)) {
        return emptyRun(series, config);
    }

    const double startingEquity = config.backtest.startingEquity.toDouble();
    const double riskFraction = config.risk.maxRiskPctPerTrade.toDouble();
    const double slippage = config.execution.slippageModel.fraction();
    const auto entryFill = config.backtest.entryFill;
    const auto exitFill = config.backtest.exitFill;
    auto entryFillPrice = [&](const Candle& candle) {
        return entryFill == SignalKit::EntryFillRule::mid ? (candle.open + candle.close) * 0.5 : candle.open;
    };
    auto exitFillPrice = [&](const Candle& candle) {
        return exitFill == SignalKit::ExitFillRule::mid ? (candle.open + candle.close) * 0.5 : candle.open;
    };

    // Both strategies trade intraday: a position closes with its session, and
    // no fill is taken across the gap to the next one.
    const std::vector<bool> sessionLast = sessionLastBars(candles);
    const auto isSessionLast = [&](std::int64_t i) { return i < count && sessionLast[static_cast<std::size_t>(i)]; };

    double equity = startingEquity;
    RegimeTracker tracker;
    std::optional<OpenTrade> open;
    std::vector<BacktestTrade> trades;
    std::int64_t signalsWithoutRoom = 0;

    auto close = [&](std::int64_t triggerIndex, std::int64_t exitIndex, double rawExit,
                     BacktestTrade::ExitReason reason) {
        const OpenTrade& trade = *open;
        const bool isLong = trade.signal.side == TradeSide::long_;
        const double exitPrice = isLong ? rawExit * (1 - slippage) : rawExit * (1 + slippage);
        const double risk = trade.entryPrice - trade.stopPrice;
        double rMultiple = 0;
        if (risk != 0 && !std::isnan(risk)) {
            rMultiple = isLong ? (exitPrice - trade.entryPrice) / std::fabs(risk)
                               : (trade.entryPrice - exitPrice) / std::fabs(risk);
        }
        BacktestTrade closed;
        closed.id = ids_->next();
        closed.strategyType = trade.signal.strategyType;
        closed.side = trade.signal.side;
        closed.entryIndex = trade.entryIndex;
        closed.exitIndex = exitIndex;
        closed.entryTime = candles[static_cast<std::size_t>(trade.entryIndex)].timestamp;
        closed.exitTime = candles[static_cast<std::size_t>(exitIndex)].timestamp;
        closed.entryPrice = trade.entryPrice;
        closed.exitPrice = exitPrice;
        closed.quantity = trade.quantity;
        closed.sizeCappedByBuyingPower = trade.sizeCappedByBuyingPower;
        closed.stopPrice = trade.stopPrice;
        closed.targetPrice = trade.target1;
        closed.exitReason = reason;
        closed.rMultiple = rMultiple;
        closed.mae = trade.mae;
        closed.mfe = trade.mfe;
        closed.triggerIndex = triggerIndex;
        equity += closed.pnl();
        trades.push_back(std::move(closed));
        open.reset();
    };

    for (std::int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (!open) {
            const auto& snapshot = series.snapshots[index];
            const Regime regime = tracker.update(snapshot, config.regimeRouting);
            for (const auto& engine : engines_) {
                auto signal = engine->evaluate(snapshot, config);
                if (!signal || signal->state != SignalKit::SignalState::confirmed) {
                    continue;
                }
                if (!SignalKit::regimeAllows(config.regimeRouting, regime, signal->strategyType, signal->side)) {
                    continue;
                }
                if (i + 1 == count) {
                    break;
                }
                // A signal on a session's last bar would fill in the next
                // session, after the gap; one whose fill is the session's
                // last bar would have to close on the bar it opened. Neither
                // opens a position.
                if (isSessionLast(i) || isSessionLast(i + 1)) {
                    break;
                }
                const bool isLong = signal->side == TradeSide::long_;
                const double rawEntry = entryFillPrice(candles[index + 1]);
                const std::optional<double> stopPrice = tradedStopPrice(*signal, snapshot, rawEntry);
                if (!stopPrice) {
                    continue;
                }
                const double stop = *stopPrice;
                const double offset = rawEntry - stop;
                // A zero distance cannot size a trade; neither can a distance
                // that is not a finite number (from a snapshot's indicators).
                if (offset == 0 || !std::isfinite(offset)) {
                    continue;
                }
                const double distance = std::fabs(offset);
                double target1 = isLong ? rawEntry + distance : rawEntry - distance;
                if (!signal->targets.empty()) {
                    target1 = signal->targets.front().price;
                }
                // The signal's levels come from its own bar, the fill from the
                // next one, and slippage moves both fills against the trade.
                // When an exit at the first target would not even pay that
                // slippage, reaching the target can only lose (the trade would
                // read "target hit" at a loss); when the stop is already
                // crossed at the fill, the trade is stopped on its first bar.
                // Such a signal opens nothing, and the next engine is asked.
                const double entryPrice = isLong ? rawEntry * (1 + slippage) : rawEntry * (1 - slippage);
                const bool hasRoom = isLong ? stop < entryPrice && entryPrice < target1 * (1 - slippage)
                                            : target1 * (1 + slippage) < entryPrice && entryPrice < stop;
                if (!hasRoom) {
                    ++signalsWithoutRoom;
                    continue;
                }
                const auto timeStopCandles = signal->strategyType == SignalKit::StrategyType::meanReversion
                                                 ? config.meanReversion.timeStopCandles
                                                 : config.breakoutAcceptance.timeStopCandles;
                const PositionSize size = positionSize(equity, riskFraction, entryPrice, stop);
                if (!(size.quantity > 0) || !std::isfinite(size.quantity)) {
                    continue;
                }
                OpenTrade trade;
                trade.entryIndex = i + 1;
                trade.entryPrice = entryPrice;
                trade.stopPrice = stop;
                trade.target1 = target1;
                trade.quantity = size.quantity;
                trade.sizeCappedByBuyingPower = size.cappedByBuyingPower;
                trade.timeStopIndex = saturatingAdd(i + 1, timeStopCandles);
                trade.signal = std::move(*signal);
                open = std::move(trade);
                break;
            }
            continue;
        }

        OpenTrade& trade = *open;
        // Still open once this bar has closed, with the next bar its
        // session's last: the position closes at that bar's fill, inside the
        // session, so that none is held overnight.
        const auto closeWithSession = [&] {
            if (!isSessionLast(i + 1)) {
                return false;
            }
            close(i, i + 1, exitFillPrice(candles[index + 1]), BacktestTrade::ExitReason::sessionClose);
            i += 1;
            return true;
        };
        if (trade.entryIndex >= i) {
            closeWithSession();
            continue;
        }
        const Candle& candle = candles[index];
        const bool isLong = trade.signal.side == TradeSide::long_;
        const double favourable = isLong ? candle.high - trade.entryPrice : trade.entryPrice - candle.low;
        const double adverse = isLong ? trade.entryPrice - candle.low : candle.high - trade.entryPrice;
        trade.mfe = std::max(trade.mfe, favourable);
        trade.mae = std::max(trade.mae, adverse);

        std::optional<BacktestTrade::ExitReason> reason;
        if (isLong ? candle.low <= trade.stopPrice : candle.high >= trade.stopPrice) {
            reason = BacktestTrade::ExitReason::stopHit;
        } else if (isLong ? candle.high >= trade.target1 : candle.low <= trade.target1) {
            reason = BacktestTrade::ExitReason::targetHit;
        } else if (i >= trade.timeStopIndex) {
            reason = BacktestTrade::ExitReason::timeStop;
        }
        if (!reason) {
            closeWithSession();
            continue;
        }
        const std::int64_t exitIndex = std::min(i + 1, count - 1);
        close(i, exitIndex, exitFillPrice(candles[static_cast<std::size_t>(exitIndex)]), *reason);
        i = exitIndex;
    }
    if (open) {
        close(count - 1, count - 1, exitFillPrice(candles.back()), BacktestTrade::ExitReason::endOfData);
    }

    BacktestRun run;
    run.id = ids_->next();
    run.symbol = series.symbol;
    run.timeframe = series.timeframe;
    run.startDate = candles.front().timestamp;
    run.endDate = candles.back().timestamp;
    run.startingEquity = startingEquity;
    run.endingEquity = equity;
    run.metrics = BacktestMetrics::compute(trades, startingEquity);
    run.trades = std::move(trades);
    run.config = config;
    run.signalsWithoutRoom = signalsWithoutRoom;
    return run;
}

} // namespace BacktestKit
