// The complete setting of one strategy preset: the option picker's filters,
// expiry and delta preferences and score weights, and one sub-configuration
// each for breakout acceptance, mean reversion, risk, execution, the bar
// back-test, option expression, regime routing and premium exits. Engines, the
// picker, the back-test runner and the simulation receive it by value and each
// reads only its own part.
//
// The member initialisers are defaultMVP(); the presets v10Quality(),
// v10Volume() and v12ReclaimChampion() are built once, on first use, and
// callers copy them.
//
// JSON (a stored format; the simulation hashes its sorted-key encoding): all
// 16 members are always written. Decoding starts from defaultMVP: a missing or
// null member keeps its default, a missing sub-configuration takes that type's
// defaultMVP whole. A present breakout-acceptance, premium-exit or
// mean-reversion object fills its own missing members from its own defaults;
// the other sub-configurations require their members, so a present but
// incomplete one fails the whole decode. Unknown members are ignored; the
// first wrong-typed member ends decoding with the decoder's error.
#pragma once

#include "platform/Coding/Field.h"
#include "signals/config/BacktestConfig.h"
#include "signals/config/BreakoutAcceptanceConfig.h"
#include "signals/config/ExecutionConfig.h"
#include "signals/config/MeanReversionConfig.h"
#include "signals/config/OptionExpressionConfig.h"
#include "signals/config/PremiumExitConfig.h"
#include "signals/config/RegimeRoutingConfig.h"
#include "signals/config/RiskConfig.h"

#include <cstdint>
#include <string_view>
#include <tuple>

namespace SignalKit {

struct StrategyConfig {
    bool allow0DTE = false;
    // Largest bid-ask spread as a fraction of the mid.
    double maxSpreadPct = 0.08;
    // A contract passes the liquidity floor on volume or open interest.
    std::int32_t minVolume = 50;
    std::int32_t minOpenInterest = 200;
    // Largest strike distance as a fraction of the underlying's price.
    double maxStrikeDistancePct = 0.025;
    DTEPolicy dtePolicy;
    DeltaTargets deltaTargets;
    ScoringWeights weights;
    BreakoutAcceptanceConfig breakoutAcceptance;
    MeanReversionConfig meanReversion;
    RiskConfig risk;
    ExecutionConfig execution;
    BacktestConfig backtest;
    OptionExpressionConfig optionExpression;
    RegimeRoutingConfig regimeRouting;
    PremiumExitConfig premiumExit;

    static const StrategyConfig& defaultMVP();
    static const StrategyConfig& v10Quality();
    static const StrategyConfig& v10Volume();
    static const StrategyConfig& v12ReclaimChampion();

    bool operator==(const StrategyConfig&) const = default;

    using Self = StrategyConfig;
    static constexpr std::string_view codingTypeName = "StrategyConfig";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("allow0DTE", &Self::allow0DTE), Coding::defaulted("maxSpreadPct", &Self::maxSpreadPct),
        Coding::defaulted("minVolume", &Self::minVolume), Coding::defaulted("minOpenInterest", &Self::minOpenInterest),
        Coding::defaulted("maxStrikeDistancePct", &Self::maxStrikeDistancePct),
        Coding::defaulted("dtePolicy", &Self::dtePolicy), Coding::defaulted("deltaTargets", &Self::deltaTargets),
        Coding::defaulted("weights", &Self::weights),
        Coding::defaulted("breakoutAcceptance", &Self::breakoutAcceptance),
        Coding::defaulted("meanReversion", &Self::meanReversion), Coding::defaulted("risk", &Self::risk),
        Coding::defaulted("execution", &Self::execution), Coding::defaulted("backtest", &Self::backtest),
        Coding::defaulted("optionExpression", &Self::optionExpression),
        Coding::defaulted("regimeRouting", &Self::regimeRouting),
        Coding::defaulted("premiumExit", &Self::premiumExit));
};

} // namespace SignalKit
