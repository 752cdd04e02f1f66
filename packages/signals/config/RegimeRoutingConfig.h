// Which signals may be traded in which market regime: the raw trend
// classification of a bar (VWAP slope beyond a threshold, optionally with the
// close and the EMAs aligned), how many bars confirm a change, and the four
// counter-trend permissions. RegimeTracker (regime/RegimeTracker.h) applies it.
//
// With the defaults, mean-reversion signals against a confirmed trend are
// blocked and breakout signals pass in every regime. JSON: all nine members
// are required (a missing or null one fails the decode).
#pragma once

#include "platform/Coding/Field.h"

#include <cstdint>
#include <string_view>
#include <tuple>

namespace SignalKit {

struct RegimeRoutingConfig {
    bool enabled = true;
    std::int32_t trendConfirmationBars = 3;
    // Its absolute value is the threshold.
    double minAbsoluteVWAPSlope = 0.0;
    bool requirePriceVWAPAlignment = true;
    bool requireEMAAlignment = true;
    bool allowMeanReversionLongInDowntrend = false;
    bool allowMeanReversionShortInUptrend = false;
    bool allowBreakoutLongInDowntrend = true;
    bool allowBreakoutShortInUptrend = true;

    static const RegimeRoutingConfig& defaultMVP();

    bool operator==(const RegimeRoutingConfig&) const = default;

    using Self = RegimeRoutingConfig;
    static constexpr std::string_view codingTypeName = "RegimeRoutingConfig";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("enabled", &Self::enabled), Coding::field("trendConfirmationBars", &Self::trendConfirmationBars),
        Coding::field("minAbsoluteVWAPSlope", &Self::minAbsoluteVWAPSlope),
        Coding::field("requirePriceVWAPAlignment", &Self::requirePriceVWAPAlignment),
        Coding::field("requireEMAAlignment", &Self::requireEMAAlignment),
        Coding::field("allowMeanReversionLongInDowntrend", &Self::allowMeanReversionLongInDowntrend),
        Coding::field("allowMeanReversionShortInUptrend", &Self::allowMeanReversionShortInUptrend),
        Coding::field("allowBreakoutLongInDowntrend", &Self::allowBreakoutLongInDowntrend),
        Coding::field("allowBreakoutShortInUptrend", &Self::allowBreakoutShortInUptrend));
};

} // namespace SignalKit
