// The stateless rules of the simulation service: regime and entry gates,
// contract choice and sizing, exits on the underlying, account bookings and
// the session's end time.
#include "LiveSimKit/service/LiveSimService.h"

#include "signals/time/MarketTimeZone.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LiveSimKit {

namespace {

using SignalKit::StrategyType;
using SignalKit::TradeSide;

const SignalKit::MarketTimeZone& newYork() {
    static const auto zone = SignalKit::MarketTimeZone::newYork();
    return zone;
}

// A whole count from a real one: cut toward negative infinity, not-a-number
// as 0, and held inside the 64-bit range.
std::int64_t wholeCount(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double floored = std::floor(value);
    constexpr double top = 9.2e18;
    if (floored >= top) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (floored <= -top) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(floored);
}

std::int64_t applyBounds(std::int64_t count, const SignalKit::RiskConfig& risk) {
    count = std::max<std::int64_t>(count, 1);
    if (risk.minContracts) {
        count = std::max<std::int64_t>(count, *risk.minContracts);
    }
    if (risk.maxContracts) {
        count = std::min<std::int64_t>(count, *risk.maxContracts);
    }
    return count;
}

const SignalKit::OptionConstraintPreset& constraintsFor(const SignalKit::OptionExpressionConfig& optionExpression,
                                                        StrategyType strategyType) {
    return strategyType == StrategyType::breakoutAcceptance ? optionExpression.breakout
                                                            : optionExpression.meanReversion;
}

// The direction of the underlying that a position profits from: a long call,
// a long stock and a short put gain when it rises; a long put, a short stock
// and a short call when it falls. Stops and targets are watched that way.
bool gainsWhenUnderlyingRises(const VirtualPosition& position) {
    const bool isLong = position.side == PositionSide::long_;
    const bool isPut = position.optionType == OptionType::put;
    return isLong != isPut;
}

bool stopTouched(const VirtualPosition& position, const SignalKit::Candle& candle, bool rising) {
    if (!position.stopPrice) {
        return false;
    }
    return rising ? candle.low <= *position.stopPrice : candle.high >= *position.stopPrice;
}

// The one target that counts: the lowest for a rising trade, the highest for
// a falling one; absent when it was not reached.
std::optional<double> targetTouched(const VirtualPosition& position, const SignalKit::Candle& candle, bool rising) {
    if (position.targets.empty()) {
        return std::nullopt;
    }
    const auto [lowest, highest] = std::minmax_element(position.targets.begin(), position.targets.end());
    if (rising) {
        return *lowest <= candle.high ? std::optional<double>(*lowest) : std::nullopt;
    }
    return *highest >= candle.low ? std::optional<double>(*highest) : std::nullopt;
}

} // namespace

LiveSimService::MarketRegime LiveSimService::classifyRegime(const SignalKit::MarketStateSnapshot& snapshot,
                                                            const SignalKit::StrategyConfig& config) {
    return SignalKit::classifyRegime(snapshot, config.regimeRouting);
}

LiveSimService::MarketRegime LiveSimService::updateRegime(std::map<std::string, RegimeTracker>& trackersBySymbol,
                                                          const SignalKit::MarketStateSnapshot& snapshot,
                                                          const SignalKit::StrategyConfig& config) {
    if (!config.regimeRouting.enabled) {
        return MarketRegime::range;
    }
    return trackersBySymbol[snapshot.symbol].updateOnce(snapshot, config.regimeRouting);
}

std::optional<std::string> LiveSimService::regimeGateMessage(const SignalKit::TradeSignal& signal,
                                                             MarketRegime regime,
                                                             const SignalKit::StrategyConfig& config) {
    const auto& routing = config.regimeRouting;
    if (SignalKit::regimeAllows(routing, regime, signal.strategyType, signal.side)) {
        return std::nullopt;
    }
    const std::string strategy =
        signal.strategyType == StrategyType::meanReversion ? "Mean Reversion" : "Breakout Acceptance";
    const std::string side = signal.side == TradeSide::long_ ? "LONG" : "SHORT";
    const std::string trend = regime == MarketRegime::trendUp ? "trend-up" : "trend-down";
    return "Regime gate blocked " + strategy + " " + side + " in " + trend + ".";
}

LiveSimService::GateDecision LiveSimService::entryGates(const SignalKit::TradeSignal& signal, MarketRegime regime,
                                                        const SignalKit::StrategyConfig& config,
                                                        const std::map<Uuid, VirtualPosition>& presetOpenPositions,
                                                        LiveSimMode mode, std::int64_t tradeCount,
                                                        std::optional<std::int64_t> maxTrades) {
    if (auto text = regimeGateMessage(signal, regime, config)) {
        return GateDecision{true, std::move(text)};
    }
    for (const auto& [id, position] : presetOpenPositions) {
        if (position.symbol == signal.symbol && !position.closedAt) {
            if (mode != LiveSimMode::historical) {
                return GateDecision{true, std::nullopt};
            }
            const std::string strategy =
                signal.strategyType == StrategyType::meanReversion ? "meanReversion" : "breakoutAcceptance";
            const std::string side = signal.side == TradeSide::long_ ? "long" : "short";
            return GateDecision{true,
                                "Open-position gate blocked " + strategy + " " + side + " on " + signal.symbol + "."};
        }
    }
    if (maxTrades && tradeCount >= *maxTrades) {
        return GateDecision{true, "Trade limit reached (" + std::to_string(*maxTrades) + " trades)"};
    }
    return GateDecision{};
}

double LiveSimService::referencePrice(const SignalKit::MarketStateSnapshot& snapshot) {
    if (snapshot.candleSeries.empty()) {
        return snapshot.vwap;
    }
    return snapshot.candleSeries[snapshot.candleSeries.size() - 1].close;
}

std::optional<double> LiveSimService::signalStopPrice(const SignalKit::TradeSignal& signal,
                                                      const SignalKit::MarketStateSnapshot& snapshot) {
    // A signal that prices its stop is watched at that price: its targets
    // were measured from it, and the model alone (an ATR multiple from the
    // close) would put the stop somewhere the engine did not.
    if (signal.stopPrice && std::isfinite(*signal.stopPrice)) {
        return signal.stopPrice;
    }
    using Kind = SignalKit::StopModel::Kind;
    switch (signal.stopModel.kind) {
    case Kind::atrBased: {
        const double distance = snapshot.atr14 * signal.stopModel.multiplier;
        const double price = referencePrice(snapshot);
        return signal.side == TradeSide::long_ ? price - distance : price + distance;
    }
    case Kind::vwapInvalidation:
        return snapshot.vwap;
    case Kind::levelInvalidation:
        return signal.triggerLevel.price;
    }
    return snapshot.vwap;
}

std::int64_t LiveSimService::contractsForPremium(const SignalKit::RiskConfig& risk, double premium) {
    const double perContract = premium * 100;
    const double divisor = perContract <= 1 ? 1 : perContract;
    const double budget = risk.accountEquity.toDouble() * risk.maxRiskPctPerTrade.toDouble();
    return applyBounds(wholeCount(budget / divisor), risk);
}

std::int64_t LiveSimService::contractsForQuote(const SignalKit::RiskConfig& risk, const OptionQuote& quote,
                                               double referencePrice, std::optional<double> stopPrice) {
    const double distance = stopPrice ? referencePrice - *stopPrice : 0.0;
    if (quote.delta == 0 || std::isnan(quote.delta) || distance == 0 || std::isnan(distance)) {
        return contractsForPremium(risk, quote.ask);
    }
    const double equity = risk.accountEquity.toDouble();
    const double riskPerContract = std::fabs(distance * quote.delta) * 100;
    const double divisor = riskPerContract <= 1 ? 1 : riskPerContract;
    std::int64_t count = applyBounds(wholeCount(equity * risk.maxRiskPctPerTrade.toDouble() / divisor), risk);
    // One order never spends more than a tenth of the account on premium, but
    // keeps at least one contract.
    const double premiumPerContract = quote.ask * 100;
    if (premiumPerContract > 0) {
        const auto cap = std::max<std::int64_t>(wholeCount(equity * 0.1 / premiumPerContract), 1);
        count = std::min(count, cap);
    }
    return count;
}

Clock::Instant LiveSimService::expirationDate(Clock::Instant timestamp,
                                              const SignalKit::OptionExpressionConfig& optionExpression,
                                              SignalKit::StrategyType strategyType) {
    using Days = std::chrono::days;
    const auto& constraints = constraintsFor(optionExpression, strategyType);
    const std::int64_t days =
        std::max<std::int64_t>((std::int64_t{constraints.dteMin} + std::int64_t{constraints.dteMax}) / 2, 0);
    // Beyond this many days no calendar date can be formed.
    constexpr std::int64_t farthest = 1'000'000;
    if (days > farthest) {
        return timestamp;
    }
    const auto& zone = newYork();
    const auto local = zone.toLocal(timestamp) + Days(days);
    const int weekday = zone.weekday(zone.toInstant(local));
    const int toFriday = (13 - weekday) % 7;
    return zone.toInstant(local + Days(toFriday));
}

LiveSimService::EstimatedContract LiveSimService::estimateContract(
    const SignalKit::TradeSignal& signal, const SignalKit::MarketStateSnapshot& snapshot,
    const SignalKit::OptionExpressionConfig& optionExpression) {
    const double price = referencePrice(snapshot);
    const double increment = price < 100 ? 1.0 : 5.0;
    const bool isLong = signal.side == TradeSide::long_;
    const bool preferITM = constraintsFor(optionExpression, signal.strategyType).preferITM;
    const double offset = isLong != preferITM ? increment : -increment;

    EstimatedContract contract;
    contract.strike = increment * std::round((price + offset) / increment);
    contract.expiration = expirationDate(snapshot.timestamp, optionExpression, signal.strategyType);

    // Whole New York calendar days to expiry.
    const auto& zone = newYork();
    const auto days = std::chrono::floor<std::chrono::days>(zone.toLocal(contract.expiration) -
                                                            zone.toLocal(snapshot.timestamp))
                          .count();
    double intrinsic = isLong ? price - contract.strike : contract.strike - price;
    if (!(intrinsic > 0)) {
        intrinsic = 0;
    }
    const double timeValue =
        price * (snapshot.atr14 / price) * std::sqrt(static_cast<double>(days) / 30.0) * 0.5;
    contract.premium = std::fmax(intrinsic + timeValue, 0.10);
    return contract;
}

VirtualOrder LiveSimService::makeOrder(const SignalKit::TradeSignal& signal,
                                       const SignalKit::MarketStateSnapshot& snapshot, const LiveSimSession& session,
                                       const Uuid& presetID, const SignalKit::StrategyConfig& config,
                                       const std::optional<OptionQuote>& quote, const Uuid& orderID,
                                       Clock::Instant now) {
    const double price = referencePrice(snapshot);
    VirtualOrder order;
    order.id = orderID;
    order.sessionID = session.id;
    order.presetID = presetID;
    // Both sides buy: calls for a long signal, puts for a short one.
    order.side = VirtualOrderSide::buy;
    order.type = VirtualOrderType::market;
    order.status = VirtualOrderStatus::pending;
    order.createdAt = now;
    order.updatedAt = now;
    order.stopPrice = signalStopPrice(signal, snapshot);
    order.signalID = signal.id;
    order.optionType = signal.side == TradeSide::long_ ? OptionType::call : OptionType::put;
    order.underlyingSymbol = signal.symbol;
    if (quote) {
        order.symbol = quote->contractSymbol;
        order.strike = quote->strike;
        order.expiration = quote->expiration;
        order.premium = quote->ask;
        order.contracts = contractsForQuote(session.risk, *quote, price, order.stopPrice);
    } else {
        const auto estimate = estimateContract(signal, snapshot, config.optionExpression);
        order.symbol = signal.symbol;
        order.strike = estimate.strike;
        order.expiration = estimate.expiration;
        order.premium = estimate.premium;
        order.contracts = contractsForPremium(session.risk, estimate.premium);
    }
    return order;
}

bool LiveSimService::shouldExitPosition(const VirtualPosition& position,
                                        const SignalKit::MarketStateSnapshot& snapshot) {
    if (snapshot.candleSeries.empty()) {
        return false;
    }
    const auto& candle = snapshot.candleSeries[snapshot.candleSeries.size() - 1];
    const bool rising = gainsWhenUnderlyingRises(position);
    return stopTouched(position, candle, rising) || targetTouched(position, candle, rising).has_value();
}

double LiveSimService::exitPrice(const VirtualPosition& position, const SignalKit::MarketStateSnapshot& snapshot) {
    if (snapshot.candleSeries.empty()) {
        return position.lastPrice;
    }
    const auto& candle = snapshot.candleSeries[snapshot.candleSeries.size() - 1];
    const bool rising = gainsWhenUnderlyingRises(position);
    // A level the bar opened beyond was never traded at: the fill is the open.
    const auto beyond = [&](double level, bool below) { return below ? candle.open < level : candle.open > level; };
    if (stopTouched(position, candle, rising)) {
        return beyond(*position.stopPrice, rising) ? candle.open : *position.stopPrice;
    }
    if (const auto target = targetTouched(position, candle, rising)) {
        return beyond(*target, !rising) ? candle.open : *target;
    }
    return candle.close;
}

std::string LiveSimService::underlyingExitReason(const VirtualPosition& position,
                                                 const SignalKit::MarketStateSnapshot& snapshot) {
    if (!snapshot.candleSeries.empty() && position.stopPrice) {
        const auto& candle = snapshot.candleSeries[snapshot.candleSeries.size() - 1];
        const bool rising = gainsWhenUnderlyingRises(position);
        if (stopTouched(position, candle, rising) &&
            (rising ? candle.open < *position.stopPrice : candle.open > *position.stopPrice)) {
            return "gap_past_stop";
        }
    }
    return "underlying_exit";
}

Clock::Instant LiveSimService::newYorkClose(Clock::Instant barStart) {
    static const auto zone = SignalKit::MarketTimeZone::newYork();
    const auto local = zone.toLocal(barStart);
    const auto day = std::chrono::floor<std::chrono::days>(local);
    return zone.toInstant(day + std::chrono::hours(16));
}

bool LiveSimService::isSessionLastBar(const SignalKit::MarketStateSnapshot& snapshot, const SessionClose& close) {
    if (!close) {
        return false;
    }
    const auto latest = snapshot.candleSeries.latest();
    const Clock::Instant start = latest ? latest->timestamp : snapshot.timestamp;
    const Clock::Instant end = start + std::chrono::minutes(SignalKit::barMinutes(snapshot.timeframe));
    const Clock::Instant sessionClose = close(start);
    return start < sessionClose && end >= sessionClose;
}

void LiveSimService::updatePortfolio(SimPortfolio& portfolio, const VirtualPosition& position, bool opening,
                                     double price, double commissionPerContract) {
    const double contracts = static_cast<double>(position.contracts);
    const double commission = commissionPerContract * contracts;
    const double notional = position.multiplier() * price * contracts;
    const bool isLong = position.side == PositionSide::long_;
    const bool pays = opening == isLong;
    portfolio.cash = portfolio.cash - commission + (pays ? -notional : notional);
    portfolio.totalCommissions += commission;
}

VirtualPosition LiveSimService::closedPosition(VirtualPosition position, double exitPrice, Clock::Instant closedAt) {
    position.closedAt = closedAt;
    position.lastPrice = exitPrice;
    position.unrealizedPnL = 0;
    position.realizedPnL = position.pnlAt(exitPrice);
    return position;
}

SimMetrics LiveSimService::computeMetrics(SimPortfolio& portfolio,
                                          const std::map<Uuid, VirtualPosition>& openPositions) {
    double marketValue = 0;
    for (const auto& [id, position] : openPositions) {
        marketValue += position.side == PositionSide::long_ ? position.marketValue() : -position.marketValue();
    }
    portfolio.equity = portfolio.cash + marketValue;
    return SimMetrics::of(portfolio, openPositions);
}

Clock::Instant LiveSimService::sessionEndTime(const LiveSimSession& session,
                                              std::optional<Clock::Instant> lastSnapshot, Clock::Instant now) {
    if (lastSnapshot) {
        return *lastSnapshot;
    }
    if (session.replayRequest && session.replayRequest->endDate) {
        return *session.replayRequest->endDate;
    }
    if (session.dataWindowEnd) {
        return *session.dataWindowEnd;
    }
    return now;
}

} // namespace LiveSimKit
