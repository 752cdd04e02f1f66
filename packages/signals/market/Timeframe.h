// The bar size of a candle series. Stored and exchanged as its raw value
// ("m1", "m5", "m15"), matched exactly and case-sensitively.
#pragma once

#include "platform/Coding/Enumeration.h"

namespace SignalKit {

enum class Timeframe { m1, m5, m15 };

constexpr auto codingEnumeration(Timeframe) {
    return Coding::stringEnumeration<Timeframe>(
        "Timeframe", {{Timeframe::m1, "m1"}, {Timeframe::m5, "m5"}, {Timeframe::m15, "m15"}});
}

// Minutes per bar: 1, 5 or 15.
constexpr int barMinutes(Timeframe timeframe) {
    switch (timeframe) {
    case Timeframe::m1:
        return 1;
    case Timeframe::m5:
        return 5;
    case Timeframe::m15:
        return 15;
    }
    return 1;
}

} // namespace SignalKit
