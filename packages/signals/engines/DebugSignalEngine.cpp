#include "signals/engines/DebugSignalEngine.h"

#include "signals/text/FixedText.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace SignalKit {

DebugSignalEngine::DebugSignalEngine(std::int64_t signalInterval, LineSink sink, std::shared_ptr<UuidSource> ids)
    : SignalEngine(std::move(ids)), signalInterval_(signalInterval), sink_(std::move(sink)) {
    if (!sink_) {
        sink_ = [](std::string_view line) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
        };
    }
}

std::optional<TradeSignal> DebugSignalEngine::evaluate(const MarketStateSnapshot& snapshot,
                                                       const StrategyConfig&) const {
    const auto candles = snapshot.candleSeries.candles();
    const auto count = static_cast<std::int64_t>(candles.size());
    if (count < 3) {
        return std::nullopt;
    }
    const double close = candles.back().close;
    const double vwap = snapshot.vwap;
    const double distance = std::fabs(close - vwap);
    const double deviation = distance / vwap;

    sink_("[DEBUG ENGINE] Bar " + std::to_string(count) + ": close=" + fixedText(close, 2) +
          " vwap=" + fixedText(vwap, 2) + " deviation=" + fixedText(deviation, 4) +
          " atr=" + fixedText(snapshot.atr14, 2));

    const bool onInterval = signalInterval_ != 0 && count % signalInterval_ == 0;
    if (!onInterval && !(deviation > 0.001)) {
        return std::nullopt;
    }
    if (!(distance > 0.01)) {
        return std::nullopt;
    }
    const TradeSide side = close > vwap ? TradeSide::long_ : TradeSide::short_;
    const double sign = directionSign(side);
    sink_("[DEBUG ENGINE] GENERATING SIGNAL: " + std::string(side == TradeSide::long_ ? "long" : "short") + " at " +
          fixedText(close, 2) + " stop=" + fixedText(vwap, 2));

    TradeSignal signal;
    signal.id = newId();
    signal.strategyType = StrategyType::meanReversion;
    signal.side = side;
    signal.timestamp = snapshot.timestamp;
    signal.symbol = snapshot.symbol;
    signal.triggerLevel = KeyLevel{KeyLevelType::lvn, vwap};
    signal.entryModel = EntryModel::rejectionBreakdown;
    signal.stopModel = StopModel::vwapInvalidation();
    signal.targets = {Target{"T1", close + sign * distance, 1.0}, Target{"T2", close + sign * 2 * distance, 2.0}};
    signal.reasons = {"Debug signal - bar " + std::to_string(count), "Deviation: " + fixedText(deviation * 100, 2) + "%"};
    signal.confidence = 0.8;
    signal.state = SignalState::confirmed;
    return signal;
}

} // namespace SignalKit
