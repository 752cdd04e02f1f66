#include "signals/regime/RegimeTracker.h"

#include <cmath>
#include <limits>

namespace SignalKit {

MarketRegime classifyRegime(const MarketStateSnapshot& snapshot, const RegimeRoutingConfig& config) {
    const auto last = snapshot.candleSeries.latest();
    if (!last) {
        return MarketRegime::range;
    }
    const double close = last->close;
    const double slope = snapshot.vwapSlope;
    const double threshold = std::fabs(config.minAbsoluteVWAPSlope);
    const double ema20 = snapshot.ema20.value_or(close);
    const double ema50 = snapshot.ema50.value_or(close);

    const bool priceUp = !config.requirePriceVWAPAlignment || close > snapshot.vwap;
    const bool priceDown = !config.requirePriceVWAPAlignment || close < snapshot.vwap;
    const bool emaUp = !config.requireEMAAlignment || ema20 > ema50;
    const bool emaDown = !config.requireEMAAlignment || ema20 < ema50;

    if (slope > threshold && priceUp && emaUp) {
        return MarketRegime::trendUp;
    }
    if (slope < -threshold && priceDown && emaDown) {
        return MarketRegime::trendDown;
    }
    return MarketRegime::range;
}

bool regimeAllows(const RegimeRoutingConfig& config, MarketRegime regime, StrategyType strategy, TradeSide side) {
    if (!config.enabled) {
        return true;
    }
    const bool longInDowntrend = side == TradeSide::long_ && regime == MarketRegime::trendDown;
    const bool shortInUptrend = side == TradeSide::short_ && regime == MarketRegime::trendUp;
    if (strategy == StrategyType::meanReversion) {
        return !(longInDowntrend && !config.allowMeanReversionLongInDowntrend) &&
               !(shortInUptrend && !config.allowMeanReversionShortInUptrend);
    }
    return !(longInDowntrend && !config.allowBreakoutLongInDowntrend) &&
           !(shortInUptrend && !config.allowBreakoutShortInUptrend);
}

MarketRegime RegimeTracker::update(const MarketStateSnapshot& snapshot, const RegimeRoutingConfig& config) {
    if (!config.enabled) {
        return MarketRegime::range;
    }
    const MarketRegime raw = classifyRegime(snapshot, config);
    auto grow = [](std::int32_t& streak) {
        if (streak < std::numeric_limits<std::int32_t>::max()) {
            ++streak;
        }
    };
    std::int32_t streak = 0;
    switch (raw) {
    case MarketRegime::trendUp:
        grow(upStreak);
        downStreak = rangeStreak = 0;
        streak = upStreak;
        break;
    case MarketRegime::trendDown:
        grow(downStreak);
        upStreak = rangeStreak = 0;
        streak = downStreak;
        break;
    case MarketRegime::range:
        grow(rangeStreak);
        upStreak = downStreak = 0;
        streak = rangeStreak;
        break;
    }
    if (config.trendConfirmationBars < 2 || streak >= config.trendConfirmationBars) {
        confirmed = raw;
    }
    return confirmed;
}

MarketRegime RegimeTracker::updateOnce(const MarketStateSnapshot& snapshot, const RegimeRoutingConfig& config) {
    if (!config.enabled) {
        return MarketRegime::range;
    }
    if (lastCounted && *lastCounted == snapshot.timestamp) {
        return confirmed;
    }
    const auto regime = update(snapshot, config);
    lastCounted = snapshot.timestamp;
    return regime;
}

} // namespace SignalKit
