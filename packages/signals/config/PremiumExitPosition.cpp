#include "signals/config/PremiumExitPosition.h"

#include <algorithm>
#include <chrono>

namespace SignalKit {

std::optional<PremiumExitReason> PremiumExitPosition::evaluate(const PremiumExitConfig& config,
                                                               double currentPremium, Clock::Instant now) {
    peakPremium = std::max(peakPremium, currentPremium);
    if (currentPremium <= entryPremium * (1 - config.premiumStopPct)) {
        return PremiumExitReason::premiumStop;
    }
    if ((peakPremium - entryPremium) / entryPremium >= config.premiumTrailActivation) {
        trailArmed = true;
        trailLevel = std::max(trailLevel, peakPremium * (1 - config.premiumTrailPct));
    }
    if (trailArmed && currentPremium <= trailLevel) {
        return PremiumExitReason::trailingStop;
    }
    const auto limit = trailArmed ? config.maxHoldIfTrailing.value_or(config.maxHoldMinutes)
                                  : config.maxHoldNoTrail.value_or(config.maxHoldMinutes);
    const auto minutesHeld = std::chrono::floor<std::chrono::minutes>(now - entryTime).count();
    if (minutesHeld >= limit) {
        return PremiumExitReason::holdingTime;
    }
    return std::nullopt;
}

} // namespace SignalKit
