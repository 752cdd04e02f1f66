// The phase of the trading day a bar belongs to, and which snapshot value the
// mean-reversion settings treat as the mean. Both are stored as their raw
// values, matched exactly.
#pragma once

#include "platform/Coding/Enumeration.h"

namespace SignalKit {

// New York bar times as the snapshot builders assign them: premarket 04:00 up
// to 09:30, open 09:30 up to 10:00, regular 10:00 up to 16:00, afterhours every
// other minute.
enum class SessionState { premarket, open, regular, afterhours };

constexpr auto codingEnumeration(SessionState) {
    return Coding::stringEnumeration<SessionState>("SessionState", {{SessionState::premarket, "premarket"},
                                                                    {SessionState::open, "open"},
                                                                    {SessionState::regular, "regular"},
                                                                    {SessionState::afterhours, "afterhours"}});
}

enum class MeanType { vwap, ema20, ema50 };

constexpr auto codingEnumeration(MeanType) {
    return Coding::stringEnumeration<MeanType>(
        "MeanType", {{MeanType::vwap, "vwap"}, {MeanType::ema20, "ema20"}, {MeanType::ema50, "ema50"}});
}

} // namespace SignalKit
