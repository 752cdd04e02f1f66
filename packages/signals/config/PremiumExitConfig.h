// The exits the simulation applies to an option position by watching its
// premium (a stop, a trailing stop that arms after a gain, holding limits) and
// four entry limits; the V10 engine reads minConfidence as its confidence
// floor. PremiumExitPosition (PremiumExitPosition.h) applies the exit fields.
//
// The member initialisers are the values of defaultMVP(). JSON: the 11
// members named as the fields; each may be missing or null and then keeps its
// defaultMVP value; "maxHoldNoTrail" and "maxHoldIfTrailing" are left out when
// absent. No ranges are checked.
#pragma once

#include "platform/Coding/Field.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

namespace SignalKit {

struct PremiumExitConfig {
    bool usePremiumStops = false;
    // Exit when the premium falls to entry × (1 - this) or below.
    double premiumStopPct = 0.35;
    // Once armed, the trail level is peak × (1 - this) and only rises.
    double premiumTrailPct = 0.2;
    // The trail arms when the peak has gained this fraction over the entry.
    double premiumTrailActivation = 0.15;
    std::int32_t maxHoldMinutes = 30;
    std::optional<std::int32_t> maxHoldNoTrail;
    std::optional<std::int32_t> maxHoldIfTrailing;
    double minEntryDelta = 0.2;
    double maxEntrySpread = 0.1;
    double minConfidence = 0.65;
    std::int32_t dailyStopLossLimit = 2;

    static const PremiumExitConfig& defaultMVP();
    static const PremiumExitConfig& v10Default();
    static const PremiumExitConfig& v15Champion();

    bool operator==(const PremiumExitConfig&) const = default;

    using Self = PremiumExitConfig;
    static constexpr std::string_view codingTypeName = "PremiumExitConfig";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("usePremiumStops", &Self::usePremiumStops),
        Coding::defaulted("premiumStopPct", &Self::premiumStopPct),
        Coding::defaulted("premiumTrailPct", &Self::premiumTrailPct),
        Coding::defaulted("premiumTrailActivation", &Self::premiumTrailActivation),
        Coding::defaulted("maxHoldMinutes", &Self::maxHoldMinutes),
        Coding::defaulted("maxHoldNoTrail", &Self::maxHoldNoTrail),
        Coding::defaulted("maxHoldIfTrailing", &Self::maxHoldIfTrailing),
        Coding::defaulted("minEntryDelta", &Self::minEntryDelta),
        Coding::defaulted("maxEntrySpread", &Self::maxEntrySpread),
        Coding::defaulted("minConfidence", &Self::minConfidence),
        Coding::defaulted("dailyStopLossLimit", &Self::dailyStopLossLimit));
};

} // namespace SignalKit
