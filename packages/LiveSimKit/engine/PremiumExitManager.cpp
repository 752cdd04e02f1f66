#include "LiveSimKit/engine/PremiumExitManager.h"

namespace LiveSimKit {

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
    auto position = SignalKit::PremiumExitPosition{tracker.entryPremium, tracker.entryTime, tracker.peakPremium,
                                                   tracker.premiumTrailActive, tracker.premiumTrailLevel};
    const auto reason = position.evaluate(config, currentBid, now);
    tracker.peakPremium = position.peakPremium;
    tracker.premiumTrailActive = position.trailArmed;
    tracker.premiumTrailLevel = position.trailLevel;
    if (!reason) {
        return std::nullopt;
    }
    switch (*reason) {
    case SignalKit::PremiumExitReason::premiumStop:
        return ExitDecision{PremiumStop{currentBid, tracker.entryPremium}};
    case SignalKit::PremiumExitReason::trailingStop:
        return ExitDecision{PremiumTrail{currentBid, tracker.peakPremium, tracker.premiumTrailLevel}};
    case SignalKit::PremiumExitReason::holdingTime:
        break;
    }
    return ExitDecision{MaxHold{position.minutesHeld(now)}};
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
