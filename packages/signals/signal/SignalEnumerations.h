// The small vocabulary of a trade signal: the engine family, the side, the
// entry style and the lifecycle state. Each raw value equals its case name and
// is both the stored and the wire form, matched exactly and case-sensitively.
#pragma once

#include "platform/Coding/Enumeration.h"

namespace SignalKit {

enum class StrategyType { breakoutAcceptance, meanReversion };

constexpr auto codingEnumeration(StrategyType) {
    return Coding::stringEnumeration<StrategyType>(
        "StrategyType",
        {{StrategyType::breakoutAcceptance, "breakoutAcceptance"}, {StrategyType::meanReversion, "meanReversion"}});
}

enum class TradeSide { long_, short_ };

constexpr auto codingEnumeration(TradeSide) {
    return Coding::stringEnumeration<TradeSide>("TradeSide",
                                                {{TradeSide::long_, "long"}, {TradeSide::short_, "short"}});
}

// +1 for a long, -1 for a short.
constexpr double directionSign(TradeSide side) {
    return side == TradeSide::long_ ? 1.0 : -1.0;
}

enum class EntryModel { breakHold, reclaimHoldAfterPullback, rejectionBreakdown };

constexpr auto codingEnumeration(EntryModel) {
    return Coding::stringEnumeration<EntryModel>("EntryModel",
                                                 {{EntryModel::breakHold, "breakHold"},
                                                  {EntryModel::reclaimHoldAfterPullback, "reclaimHoldAfterPullback"},
                                                  {EntryModel::rejectionBreakdown, "rejectionBreakdown"}});
}

enum class SignalState { candidate, confirmed, invalidated };

constexpr auto codingEnumeration(SignalState) {
    return Coding::stringEnumeration<SignalState>("SignalState", {{SignalState::candidate, "candidate"},
                                                                  {SignalState::confirmed, "confirmed"},
                                                                  {SignalState::invalidated, "invalidated"}});
}

} // namespace SignalKit
