// Every setting of one straddle or strangle back-test: how the strikes and the
// invalidation levels are placed, when each leg leaves, how premiums are
// estimated from the average true range and how large the trade is.
//
// A default-constructed configuration is the standard preset. The value holds
// no validation of its own; the configuration screen keeps each field in its
// range. Its JSON form is one object with all 19 keys, each required when read
// (a stored configuration never silently falls back to a default), and
// unknown keys ignored.
#pragma once

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

namespace StraddleKit {

// Call and put at the same whole-dollar strike, or each `strangleOffset` away
// from the entry close.
enum class StraddleMode { straddle, strangle };

// Invalidation band as a fraction of the entry close, or as multiples of the
// ATR at the entry bar.
enum class LevelsMode { percentBand, atrBand };

constexpr auto codingEnumeration(StraddleMode) {
    return Coding::stringEnumeration<StraddleMode>(
        "StraddleMode", {{StraddleMode::straddle, "straddle"}, {StraddleMode::strangle, "strangle"}});
}

constexpr auto codingEnumeration(LevelsMode) {
    return Coding::stringEnumeration<LevelsMode>(
        "LevelsMode", {{LevelsMode::percentBand, "percentBand"}, {LevelsMode::atrBand, "atrBand"}});
}

struct StraddleConfig {
    StraddleMode mode = StraddleMode::straddle;
    double strangleOffset = 5.0;
    std::int64_t confirmBars = 2;
    std::int64_t noExitFirstBars = 1;
    LevelsMode levelsMode = LevelsMode::percentBand;
    double invalidationPct = 0.006;
    double atrMultInvalidation = 0.8;
    std::int64_t atrLookback = 14;
    bool trailEnabled = true;
    double trailFromPeakPct = 0.006;
    double trailFromTroughPct = 0.006;
    bool meanRevertEnabled = true;
    double meanRevertBandPct = 0.002;
    double atrToIVMultiplier = 0.8;
    std::int64_t dteAtEntry = 30;
    double thetaDecayRate = 0.03;
    double initialCapital = 100000;
    std::int64_t contractsPerLeg = 10;
    double maxPremiumPct = 0.5;

    bool operator==(const StraddleConfig&) const = default;

    static constexpr std::string_view codingTypeName = "StraddleConfig";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("mode", &StraddleConfig::mode),
        Coding::field("strangleOffset", &StraddleConfig::strangleOffset),
        Coding::field("confirmBars", &StraddleConfig::confirmBars),
        Coding::field("noExitFirstBars", &StraddleConfig::noExitFirstBars),
        Coding::field("levelsMode", &StraddleConfig::levelsMode),
        Coding::field("invalidationPct", &StraddleConfig::invalidationPct),
        Coding::field("atrMultInvalidation", &StraddleConfig::atrMultInvalidation),
        Coding::field("atrLookback", &StraddleConfig::atrLookback),
        Coding::field("trailEnabled", &StraddleConfig::trailEnabled),
        Coding::field("trailFromPeakPct", &StraddleConfig::trailFromPeakPct),
        Coding::field("trailFromTroughPct", &StraddleConfig::trailFromTroughPct),
        Coding::field("meanRevertEnabled", &StraddleConfig::meanRevertEnabled),
        Coding::field("meanRevertBandPct", &StraddleConfig::meanRevertBandPct),
        Coding::field("atrToIVMultiplier", &StraddleConfig::atrToIVMultiplier),
        Coding::field("dteAtEntry", &StraddleConfig::dteAtEntry),
        Coding::field("thetaDecayRate", &StraddleConfig::thetaDecayRate),
        Coding::field("initialCapital", &StraddleConfig::initialCapital),
        Coding::field("contractsPerLeg", &StraddleConfig::contractsPerLeg),
        Coding::field("maxPremiumPct", &StraddleConfig::maxPremiumPct));
};

} // namespace StraddleKit
