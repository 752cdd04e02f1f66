#include "SchwabKit/LevelOneFields.h"

#include "platform/Coding/NumberText.h"

namespace SchwabKit::LevelOne {

namespace {

std::optional<std::int32_t> narrow(std::optional<std::int64_t> value) {
    if (!value || *value < INT32_MIN || *value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

} // namespace

std::optional<OptionsExpressionKit::LevelOneEquityTick> equityTick(const StreamerContentItem& item) {
    auto key = item.key();
    if (!key) {
        return std::nullopt;
    }
    OptionsExpressionKit::LevelOneEquityTick tick;
    tick.symbol = std::move(*key);
    tick.bid = item.doubleField(1);
    tick.ask = item.doubleField(2);
    tick.last = item.doubleField(3);
    tick.totalVolume = item.longField(8);
    tick.quoteTime = item.longField(34);
    tick.tradeTime = item.longField(35);
    tick.delayed = item.delayed();
    return tick;
}

std::optional<OptionsExpressionKit::LevelOneOptionTick> optionTick(const StreamerContentItem& item) {
    auto key = item.key();
    if (!key) {
        return std::nullopt;
    }
    OptionsExpressionKit::LevelOneOptionTick tick;
    tick.symbol = std::move(*key);
    tick.bid = item.doubleField(2);
    tick.ask = item.doubleField(3);
    tick.last = item.doubleField(4);
    tick.volume = item.longField(8);
    tick.openInterest = item.intField(9);
    tick.impliedVol = item.doubleField(10);
    tick.strike = item.doubleField(20);
    tick.dte = narrow(item.intField(27));
    tick.delta = item.doubleField(28);
    tick.gamma = item.doubleField(29);
    tick.theta = item.doubleField(30);
    tick.vega = item.doubleField(31);
    tick.mark = item.doubleField(37);
    tick.underlyingPrice = item.doubleField(35);
    tick.delayed = item.delayed();
    return tick;
}

namespace {

template <typename T>
void take(std::optional<T>& held, const std::optional<T>& update) {
    if (update) {
        held = update;
    }
}

} // namespace

void merge(OptionsExpressionKit::LevelOneEquityTick& held, const OptionsExpressionKit::LevelOneEquityTick& update) {
    take(held.bid, update.bid);
    take(held.ask, update.ask);
    take(held.last, update.last);
    take(held.totalVolume, update.totalVolume);
    take(held.quoteTime, update.quoteTime);
    take(held.tradeTime, update.tradeTime);
    take(held.delayed, update.delayed);
}

void merge(OptionsExpressionKit::LevelOneOptionTick& held, const OptionsExpressionKit::LevelOneOptionTick& update) {
    take(held.bid, update.bid);
    take(held.ask, update.ask);
    take(held.last, update.last);
    take(held.volume, update.volume);
    take(held.openInterest, update.openInterest);
    take(held.impliedVol, update.impliedVol);
    take(held.strike, update.strike);
    take(held.dte, update.dte);
    take(held.delta, update.delta);
    take(held.gamma, update.gamma);
    take(held.theta, update.theta);
    take(held.vega, update.vega);
    take(held.mark, update.mark);
    take(held.underlyingPrice, update.underlyingPrice);
    take(held.delayed, update.delayed);
}

std::string logNumber(std::optional<double> value, double absent) {
    return Coding::formatDouble(value.value_or(absent), {.wholeNumberSuffix = true}).value_or("nan");
}

std::string equityLine(const OptionsExpressionKit::LevelOneEquityTick& tick) {
    return "  EQUITY " + tick.symbol + ": bid=" + logNumber(tick.bid) + " ask=" + logNumber(tick.ask) +
           " last=" + logNumber(tick.last);
}

std::string optionLine(const OptionsExpressionKit::LevelOneOptionTick& tick) {
    return "  OPTION " + tick.symbol + ": bid=" + logNumber(tick.bid) + " ask=" + logNumber(tick.ask) +
           " last=" + logNumber(tick.last) + " mark=" + logNumber(tick.mark) + " strike=" +
           logNumber(tick.strike) + " delta=" + logNumber(tick.delta, -999.0);
}

} // namespace SchwabKit::LevelOne
