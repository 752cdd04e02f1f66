// The premium-exit rules applied to one tracked option position: the state
// kept per position (entry premium and time, peak premium, whether the trail
// is armed and its level) and one evaluation at a current premium and time.
//
// An evaluation, in order: the peak rises to the current premium; at or below
// entry × (1 - premiumStopPct) the position exits on the premium stop;
// otherwise a peak gain of at least premiumTrailActivation arms the trail
// (for good) and lifts its level to peak × (1 - premiumTrailPct); an armed
// trail at or above the current premium exits on the trailing stop; otherwise
// the whole minutes since entry (cut toward zero, so 30 seconds before the
// entry are 0 minutes and 90 seconds before are -1) are held against
// maxHoldIfTrailing (armed) or maxHoldNoTrail (not armed), each falling back
// to maxHoldMinutes.
//
// The simulation's premium exit manager keeps one position per tracked
// option and evaluates it with the rules below, so both agree to the bit.
#pragma once

#include "platform/Clock/Instant.h"
#include "signals/config/PremiumExitConfig.h"

#include <cstdint>
#include <optional>

namespace SignalKit {

enum class PremiumExitReason { premiumStop, trailingStop, holdingTime };

// The exit fields of a PremiumExitConfig that an evaluation reads, with the
// holding limits as 64-bit minutes.
struct PremiumExitRules {
    double premiumStopPct = 0;
    double premiumTrailPct = 0;
    double premiumTrailActivation = 0;
    std::int64_t maxHoldMinutes = 0;
    std::optional<std::int64_t> maxHoldNoTrail;
    std::optional<std::int64_t> maxHoldIfTrailing;

    static PremiumExitRules of(const PremiumExitConfig& config);
};

struct PremiumExitPosition {
    double entryPremium = 0;
    Clock::Instant entryTime{};
    double peakPremium = 0;
    bool trailArmed = false;
    double trailLevel = 0;

    static PremiumExitPosition open(double entryPremium, Clock::Instant entryTime) {
        return PremiumExitPosition{entryPremium, entryTime, entryPremium, false, 0};
    }

    // Updates the peak and the trail and says whether, and why, to exit now.
    std::optional<PremiumExitReason> evaluate(const PremiumExitRules& rules, double currentPremium,
                                              Clock::Instant now);
    std::optional<PremiumExitReason> evaluate(const PremiumExitConfig& config, double currentPremium,
                                              Clock::Instant now) {
        return evaluate(PremiumExitRules::of(config), currentPremium, now);
    }

    // Whole minutes from the entry to `now`, cut toward zero.
    std::int64_t minutesHeld(Clock::Instant now) const;
};

} // namespace SignalKit
