#include "LiveSimKit/engine/PremiumExitManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace LiveSimKit {

namespace {

// Whole minutes between two instants, cut toward zero. Microsecond instants
// keep the difference well inside 64 bits for any date a replay holds.
std::int64_t minutesBetween(Clock::Instant from, Clock::Instant to) {
    return std::chrono::duration_cast<std::chrono::minutes>(to - from).count();
}

} // namespace

std::string_view PremiumExitManager::ExitDecision::reason() const {
    switch (value.index()) {
    case 0:
        return "premium_stop";
    case 1:
        return "premium_trail";
    default:
        return "max_hold";
    }
}

void PremiumExitManager::registerPosition(const SignalKit::Uuid& positionID, double entryPremium,
                                          Clock::Instant entryTime, std::string optionSymbol) {
    const std::lock_guard lock(mutex_);
    trackers_[positionID] =
        PositionTracker{positionID, entryPremium, entryTime, std::move(optionSymbol), entryPremium, false, 0};
}

std::optional<PremiumExitManager::ExitDecision> PremiumExitManager::evaluate(const SignalKit::Uuid& positionID,
                                                                             double currentBid, Clock::Instant now,
                                                                             const ExitConfig& config) {
    const std::lock_guard lock(mutex_);
    const auto found = trackers_.find(positionID);
    if (found == trackers_.end()) {
        return std::nullopt;
    }
    auto& tracker = found->second;
    if (currentBid > tracker.peakPremium) {
        tracker.peakPremium = currentBid;
    }
    if (currentBid <= tracker.entryPremium * (1.0 - config.premiumStopPct)) {
        return ExitDecision{PremiumStop{currentBid, tracker.entryPremium}};
    }
    const double gain = (tracker.peakPremium - tracker.entryPremium) / tracker.entryPremium;
    if (gain >= config.premiumTrailActivation) {
        tracker.premiumTrailActive = true;
        tracker.premiumTrailLevel =
            std::max(tracker.premiumTrailLevel, tracker.peakPremium * (1.0 - config.premiumTrailPct));
    }
    if (tracker.premiumTrailActive && currentBid <= tracker.premiumTrailLevel) {
        return ExitDecision{PremiumTrail{currentBid, tracker.peakPremium, tracker.premiumTrailLevel}};
    }
    const std::int64_t minutesHeld = minutesBetween(tracker.entryTime, now);
    const auto chosen = tracker.premiumTrailActive ? config.maxHoldIfTrailing : config.maxHoldNoTrail;
    const std::int64_t limit = chosen.value_or(config.maxHoldMinutes);
    if (minutesHeld >= limit) {
        return ExitDecision{MaxHold{minutesHeld}};
    }
    return std::nullopt;
}

std::optional<PremiumExitManager::PositionTracker> PremiumExitManager::removePosition(
    const SignalKit::Uuid& positionID) {
    const std::lock_guard lock(mutex_);
    const auto found = trackers_.find(positionID);
    if (found == trackers_.end()) {
        return std::nullopt;
    }
    auto tracker = std::move(found->second);
    trackers_.erase(found);
    return tracker;
}

std::optional<PremiumExitManager::PositionTracker> PremiumExitManager::tracker(
    const SignalKit::Uuid& positionID) const {
    const std::lock_guard lock(mutex_);
    const auto found = trackers_.find(positionID);
    if (found == trackers_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::size_t PremiumExitManager::trackedCount() const {
    const std::lock_guard lock(mutex_);
    return trackers_.size();
}

} // namespace LiveSimKit
