#include "LiveSimKit/engine/SimBroker.h"

#include <algorithm>

namespace LiveSimKit {

std::string_view describe(SimBrokerError error) {
    switch (error) {
    case SimBrokerError::missingPrice:
        return "Missing price data";
    case SimBrokerError::limitNotReached:
        return "Limit price not reached";
    case SimBrokerError::stopNotReached:
        return "Stop price not reached";
    case SimBrokerError::marketClosed:
        return "Market closed (only trading 9:30 AM - 4:00 PM ET)";
    }
    return "Unknown broker error";
}

DefaultSimBroker::DefaultSimBroker(SimExecutionModel execution, std::shared_ptr<SignalKit::UuidSource> ids)
    : execution_(execution), ids_(ids ? std::move(ids) : SignalKit::RandomUuidSource::shared()) {}

tl::expected<VirtualFill, SimBrokerError> DefaultSimBroker::fill(const VirtualOrder& order,
                                                                 const SignalKit::MarketStateSnapshot& snapshot) const {
    using SignalKit::SessionState;
    if (snapshot.sessionState != SessionState::open && snapshot.sessionState != SessionState::regular) {
        return tl::unexpected(SimBrokerError::marketClosed);
    }
    const auto candles = snapshot.candleSeries.candles();
    if (candles.empty()) {
        return tl::unexpected(SimBrokerError::missingPrice);
    }
    const auto& candle = candles.back();

    double base = 0;
    if (order.optionType && order.premium) {
        base = *order.premium;
    } else {
        base = execution_.entryFill == EntryFillRule::nextBarOpen ? candle.open : candle.close;
    }

    const bool buy = order.side == VirtualOrderSide::buy;
    double modelPrice = base;
    switch (order.type) {
    case VirtualOrderType::market:
        break;
    case VirtualOrderType::limit:
        if (!order.limitPrice) {
            return tl::unexpected(SimBrokerError::limitNotReached);
        }
        if (buy) {
            if (candle.low > *order.limitPrice) {
                return tl::unexpected(SimBrokerError::limitNotReached);
            }
            modelPrice = std::min(base, *order.limitPrice);
        } else {
            if (*order.limitPrice > candle.high) {
                return tl::unexpected(SimBrokerError::limitNotReached);
            }
            modelPrice = std::max(base, *order.limitPrice);
        }
        break;
    case VirtualOrderType::stop:
        if (!order.stopPrice) {
            return tl::unexpected(SimBrokerError::stopNotReached);
        }
        if (buy) {
            if (*order.stopPrice > candle.high) {
                return tl::unexpected(SimBrokerError::stopNotReached);
            }
            modelPrice = std::max(base, *order.stopPrice);
        } else {
            if (candle.low > *order.stopPrice) {
                return tl::unexpected(SimBrokerError::stopNotReached);
            }
            modelPrice = std::min(base, *order.stopPrice);
        }
        break;
    }

    const double amount = execution_.slippage.amount(modelPrice);
    const double signedSlippage = buy ? amount : -amount;

    VirtualFill fill;
    fill.id = ids_->next();
    fill.orderID = order.id;
    fill.sessionID = order.sessionID;
    fill.presetID = order.presetID;
    fill.symbol = order.symbol;
    fill.timestamp = snapshot.timestamp;
    fill.price = modelPrice + signedSlippage;
    fill.contracts = order.contracts;
    fill.modelPrice = modelPrice;
    fill.slippage = signedSlippage;
    fill.optionType = order.optionType;
    fill.strike = order.strike;
    fill.expiration = order.expiration;
    fill.underlyingSymbol = order.underlyingSymbol;
    fill.underlyingPrice = candle.close;
    return fill;
}

VirtualPosition DefaultSimBroker::markToMarket(const VirtualPosition& position,
                                               const SignalKit::MarketStateSnapshot& snapshot) const {
    const auto latest = snapshot.candleSeries.latest();
    if (!latest) {
        return position;
    }
    const double close = latest->close;
    VirtualPosition marked = position;
    const double contracts = static_cast<double>(position.contracts);
    const bool isLong = position.side == PositionSide::long_;
    if (!position.optionType) {
        marked.lastPrice = close;
        marked.unrealizedPnL = (isLong ? close - position.entryPrice : position.entryPrice - close) * contracts;
        return marked;
    }
    marked.underlyingLastPrice = close;
    const double strike = position.strike.value_or(close);
    const double moneyness = 2.0 * (close - strike) / strike;
    const double delta = *position.optionType == OptionType::call ? std::clamp(moneyness + 0.5, 0.3, 1.0)
                                                                   : std::clamp(moneyness - 0.5, -1.0, -0.3);
    const double underlyingEntry = position.underlyingEntryPrice.value_or(close);
    marked.lastPrice = std::max(position.entryPrice + delta * (close - underlyingEntry), 0.01);
    marked.unrealizedPnL =
        (isLong ? marked.lastPrice - position.entryPrice : position.entryPrice - marked.lastPrice) * contracts * 100.0;
    return marked;
}

} // namespace LiveSimKit
