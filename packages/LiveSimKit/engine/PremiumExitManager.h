// Decides when an open simulated option position is to be closed on its
// premium alone: a stop below the entry premium, a trailing stop that arms
// once the peak has gained enough and then only rises, and holding limits.
// One tracker per registered position; it closes nothing itself.
//
// evaluate(b, t), the first decision ending it:
// 1. no tracker: nothing, no change;
// 2. the peak rises to b;
// 3. b ≤ entry × (1 − premiumStopPct): premiumStop (the trail is not touched);
// 4. a peak gain over the entry of at least premiumTrailActivation arms the
//    trail and lifts its level to peak × (1 − premiumTrailPct), never lower;
// 5. an armed trail with b ≤ level: premiumTrail;
// 6. whole minutes since entry (cut toward zero) ≥ the limit (maxHoldIfTrailing
//    when armed, maxHoldNoTrail otherwise, each falling back to
//    maxHoldMinutes): maxHold.
// The tracker keeps the changes of steps 2 and 4 whatever the decision; only
// removePosition drops it. Steps 2 to 6 are the signal kit's premium-exit
// rules (SignalKit::PremiumExitPosition), applied to the tracker's state.
//
// Serialised: every call takes the manager's lock, so calls from several
// threads see each other's changes one at a time.
#pragma once

#include "platform/Clock/Instant.h"
#include "signals/config/PremiumExitPosition.h"
#include "signals/signal/Uuid.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace LiveSimKit {

class PremiumExitManager {
public:
    struct PositionTracker {
        SignalKit::Uuid positionID;
        double entryPremium = 0;
        Clock::Instant entryTime{};
        std::string optionSymbol;
        double peakPremium = 0;
        bool premiumTrailActive = false;
        double premiumTrailLevel = 0;

        bool operator==(const PositionTracker&) const = default;
    };

    // premiumStopPct, premiumTrailPct, premiumTrailActivation, maxHoldMinutes,
    // maxHoldNoTrail, maxHoldIfTrailing.
    using ExitConfig = SignalKit::PremiumExitRules;

    struct PremiumStop {
        double currentBid = 0;
        double entryPremium = 0;
        bool operator==(const PremiumStop&) const = default;
    };
    struct PremiumTrail {
        double currentBid = 0;
        double peakPremium = 0;
        double trailLevel = 0;
        bool operator==(const PremiumTrail&) const = default;
    };
    struct MaxHold {
        std::int64_t minutesHeld = 0;
        bool operator==(const MaxHold&) const = default;
    };

    struct ExitDecision {
        std::variant<PremiumStop, PremiumTrail, MaxHold> value;

        // "premium_stop", "premium_trail" or "max_hold".
        std::string_view reason() const;
        bool operator==(const ExitDecision&) const = default;
    };

    PremiumExitManager() = default;
    PremiumExitManager(const PremiumExitManager&) = delete;
    PremiumExitManager& operator=(const PremiumExitManager&) = delete;

    // A fresh tracker (peak = entry, trail off); replaces one of the same id.
    void registerPosition(const SignalKit::Uuid& positionID, double entryPremium, Clock::Instant entryTime,
                          std::string optionSymbol);
    std::optional<ExitDecision> evaluate(const SignalKit::Uuid& positionID, double currentBid, Clock::Instant now,
                                         const ExitConfig& config);
    std::optional<PositionTracker> removePosition(const SignalKit::Uuid& positionID);
    std::optional<PositionTracker> tracker(const SignalKit::Uuid& positionID) const;
    std::size_t trackedCount() const;

private:
    mutable std::mutex mutex_;
    std::map<SignalKit::Uuid, PositionTracker> trackers_;
};

} // namespace LiveSimKit
