// A scripted engine and series builders for the back-test tests: the engine
// answers a prepared signal at a prepared bar time, so fills, exits and
// metrics can be computed by hand.
#pragma once

#include "backtest/BacktestRunner.h"
#include "signals/tests/Fixtures.h"

#include <map>
#include <memory>

namespace BacktestFixtures {

using namespace SignalKitFixtures;
using namespace SignalKit;

class ScriptedEngine final : public SignalEngine {
public:
    explicit ScriptedEngine(std::map<Clock::Instant, TradeSignal> script, StrategyType type = StrategyType::breakoutAcceptance)
        : SignalEngine(nullptr), script_(std::move(script)), type_(type) {}

    StrategyType strategyType() const override { return type_; }
    std::optional<TradeSignal> evaluate(const MarketStateSnapshot& snapshot, const StrategyConfig&) const override {
        const auto found = script_.find(snapshot.timestamp);
        if (found == script_.end()) {
            return std::nullopt;
        }
        return found->second;
    }

private:
    std::map<Clock::Instant, TradeSignal> script_;
    StrategyType type_;
};

inline TradeSignal scriptedSignal(Clock::Instant time, TradeSide side, StopModel stop, std::vector<double> targets,
                                  StrategyType type = StrategyType::breakoutAcceptance,
                                  SignalState state = SignalState::confirmed) {
    TradeSignal signal;
    signal.strategyType = type;
    signal.side = side;
    signal.timestamp = time;
    signal.symbol = "SPY";
    signal.triggerLevel = KeyLevel{KeyLevelType::pdh, 100};
    signal.stopModel = stop;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        signal.targets.push_back(Target{std::string("T").append(std::to_string(i + 1)), targets[i], 1.0 + static_cast<double>(i)});
    }
    signal.confidence = 0.8;
    signal.state = state;
    return signal;
}

// One snapshot per candle, each viewing the shared candles up to its bar.
inline BacktestKit::BacktestSeries seriesOf(std::vector<Candle> candles, double atr = 0.5, double vwap = 102) {
    BacktestKit::BacktestSeries series;
    series.symbol = "SPY";
    series.timeframe = Timeframe::m1;
    series.candles = CandleSeries(std::move(candles));
    for (std::size_t i = 0; i < series.candles.size(); ++i) {
        MarketStateSnapshot snapshot;
        snapshot.symbol = "SPY";
        snapshot.timestamp = series.candles[i].timestamp;
        snapshot.candleSeries = series.candles.prefix(i + 1);
        snapshot.atr14 = atr;
        snapshot.vwap = vwap;
        series.snapshots.push_back(std::move(snapshot));
    }
    return series;
}

inline StrategyConfig backtestConfig() {
    auto config = StrategyConfig::defaultMVP();
    config.backtest.startingEquity = Coding::Decimal::fromInt64(10000);
    config.risk.maxRiskPctPerTrade = decimalLiteral("0.01");
    config.execution.slippageModel = SlippageModel::fixedBps(10);
    config.regimeRouting.enabled = false;
    return config;
}

inline BacktestKit::BacktestRunner runnerWith(std::map<Clock::Instant, TradeSignal> script,
                                              StrategyType type = StrategyType::breakoutAcceptance) {
    return BacktestKit::BacktestRunner({std::make_shared<ScriptedEngine>(std::move(script), type)},
                                       std::make_shared<SequentialUuidSource>());
}

} // namespace BacktestFixtures
