/*
 * Builds the strategy presets in layers: v10Quality starts from the member defaults, while
 * v10Volume and v12ReclaimChampion copy it and replace whole sub-configurations. An edit to
 * v10Quality therefore reaches both, except in the parts they overwrite.
 */
#include "signals/config/StrategyConfig.h"

namespace SignalKit {

const StrategyConfig& StrategyConfig::defaultMVP() {
    static const StrategyConfig value{};
    return value;
}

const StrategyConfig& StrategyConfig::v10Quality() {
    static const StrategyConfig value = [] {
        StrategyConfig config;
        config.allow0DTE = true;
        config.breakoutAcceptance = BreakoutAcceptanceConfig::v10Quality();
        // The values follow the member order of RiskConfig, so reordering its members changes what
        // they mean here. A fraction of 0.05 on 100000 is 5000 per trade.
        config.risk = RiskConfig{Coding::Decimal::fromInt64(100000), decimalLiteral("0.05"), 5, 75, 0.8, 1.5};
        config.execution = ExecutionConfig{Timeframe::m1, SlippageModel::fixedBps(3), true};
        // A day range of 0 to 0 fits same-day expiry alone, so it depends on allow0DTE above.
        config.optionExpression.breakout = OptionConstraintPreset{false, 0.20, 0.55, 0, 0};
        config.premiumExit = PremiumExitConfig::v10Default();
        return config;
    }();
    return value;
}

const StrategyConfig& StrategyConfig::v10Volume() {
    static const StrategyConfig value = [] {
        StrategyConfig config = v10Quality();
        config.breakoutAcceptance = BreakoutAcceptanceConfig::v10Volume();
        return config;
    }();
    return value;
}

const StrategyConfig& StrategyConfig::v12ReclaimChampion() {
    static const StrategyConfig value = [] {
        StrategyConfig config = v10Quality();
        config.breakoutAcceptance = BreakoutAcceptanceConfig::v12ReclaimChampion();
        config.premiumExit = PremiumExitConfig::v15Champion();
        return config;
    }();
    return value;
}

} // namespace SignalKit
