/*
 * Judges an option position against its exit rules. The position carries its peak and trail from
 * one call to the next, so a result depends on the premiums seen before, and calls belong in time
 * order.
 */
#include "signals/config/PremiumExitPosition.h"

#include <algorithm>
#include <chrono>

namespace SignalKit {

PremiumExitRules PremiumExitRules::of(const PremiumExitConfig& config) {
    PremiumExitRules rules;
    rules.premiumStopPct = config.premiumStopPct;
    rules.premiumTrailPct = config.premiumTrailPct;
    rules.premiumTrailActivation = config.premiumTrailActivation;
    rules.maxHoldMinutes = config.maxHoldMinutes;
    if (config.maxHoldNoTrail) {
        rules.maxHoldNoTrail = *config.maxHoldNoTrail;
    }
    if (config.maxHoldIfTrailing) {
        rules.maxHoldIfTrailing = *config.maxHoldIfTrailing;
    }
    return rules;
}

std::int64_t PremiumExitPosition::minutesHeld(Clock::Instant now) const {
    return std::chrono::duration_cast<std::chrono::minutes>(now - entryTime).count();
}

std::optional<PremiumExitReason> PremiumExitPosition::evaluate(const PremiumExitRules& rules, double currentPremium,
                                                               Clock::Instant now) {
    peakPremium = std::max(peakPremium, currentPremium);
    if (currentPremium <= entryPremium * (1 - rules.premiumStopPct)) {
        return PremiumExitReason::premiumStop;
    }
    // With the default settings and an entry of 2.00, a peak of 2.40 is a gain of 0.2 and arms the
    // trail at 1.92; a later 1.90 exits.
    if ((peakPremium - entryPremium) / entryPremium >= rules.premiumTrailActivation) {
        trailArmed = true;
        // The peak never falls, so the max matters when a later call passes a wider trail
        // percentage: the level already reached stays.
        trailLevel = std::max(trailLevel, peakPremium * (1 - rules.premiumTrailPct));
    }
    if (trailArmed && currentPremium <= trailLevel) {
        return PremiumExitReason::trailingStop;
    }
    // v15Champion allows 30 minutes once armed and 20 before.
    const auto limit = trailArmed ? rules.maxHoldIfTrailing.value_or(rules.maxHoldMinutes)
                                  : rules.maxHoldNoTrail.value_or(rules.maxHoldMinutes);
    if (minutesHeld(now) >= limit) {
        return PremiumExitReason::holdingTime;
    }
    return std::nullopt;
}

} // namespace SignalKit
