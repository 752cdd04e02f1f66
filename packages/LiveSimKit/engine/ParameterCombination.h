// One point of the optimizer's parameter grid: fourteen strategy parameters
// and an identity. Equal when all fifteen fields are equal, the id included.
//
// apply() writes the point into a copy of a strategy configuration: the risk
// fraction and both reward-to-risk targets; breakout acceptance rebuilt whole
// (hold candles, volume acceleration and time stop from the point, volume
// look-back, pullback band, value rejection and allowed levels from the base,
// every other setting a fixed value); mean reversion rebuilt whole (extension,
// micro-structure look-back, wick-to-body ratio and time stop from the point,
// path clearance off at its defaults, the rest from the base); and the delta
// and expiry bounds of both option-constraint presets. Everything else is
// copied unchanged.
//
// JSON: the fifteen field names as keys, all required.
#pragma once

#include "platform/Coding/Field.h"
#include "signals/config/StrategyConfig.h"
#include "signals/signal/Uuid.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace LiveSimKit {

struct ParameterCombination {
    SignalKit::Uuid id;
    // A fraction of equity: 0.005 is half a per cent.
    double riskPerTrade = 0;
    double target1RR = 0;
    double target2RR = 0;
    double extensionATRMultiplier = 0;
    std::int64_t microStructureLookback = 0;
    double rejectionWickToBodyRatio = 0;
    std::int64_t mrTimeStopCandles = 0;
    std::int64_t holdCandlesRequired = 0;
    double volumeAccelMultiplier = 0;
    std::int64_t boTimeStopCandles = 0;
    double deltaMin = 0;
    double deltaMax = 0;
    std::int64_t dteMin = 0;
    std::int64_t dteMax = 0;

    // "Risk: 0.5% | RR: 1.0/2.0 | ATR: 1.0x | Delta: 45-60".
    std::string summary() const;

    SignalKit::StrategyConfig apply(const SignalKit::StrategyConfig& base) const;

    bool operator==(const ParameterCombination&) const = default;

    using Self = ParameterCombination;
    static constexpr std::string_view codingTypeName = "ParameterCombination";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &Self::id), Coding::field("riskPerTrade", &Self::riskPerTrade),
        Coding::field("target1RR", &Self::target1RR), Coding::field("target2RR", &Self::target2RR),
        Coding::field("extensionATRMultiplier", &Self::extensionATRMultiplier),
        Coding::field("microStructureLookback", &Self::microStructureLookback),
        Coding::field("rejectionWickToBodyRatio", &Self::rejectionWickToBodyRatio),
        Coding::field("mrTimeStopCandles", &Self::mrTimeStopCandles),
        Coding::field("holdCandlesRequired", &Self::holdCandlesRequired),
        Coding::field("volumeAccelMultiplier", &Self::volumeAccelMultiplier),
        Coding::field("boTimeStopCandles", &Self::boTimeStopCandles), Coding::field("deltaMin", &Self::deltaMin),
        Coding::field("deltaMax", &Self::deltaMax), Coding::field("dteMin", &Self::dteMin),
        Coding::field("dteMax", &Self::dteMax));
};

} // namespace LiveSimKit
