// One point of a back-test's realized-equity curve, with its drawdown from
// the running peak (the highest equity so far, starting at the initial
// capital), in currency and as a fraction of the peak.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Uuid.h"

namespace MeanReversionCore {

struct EquityPoint {
    ObjectStore::Uuid id;
    Clock::Instant date{};
    double equity = 0;
    double drawdown = 0;
    // (peak − equity) / peak; 0 when the peak is not above 0.
    double drawdownPercent = 0;

    static EquityPoint make(Clock::Instant date, double equity, double peakEquity) {
        return EquityPoint{ObjectStore::Uuid::random(), date, equity, peakEquity - equity,
                           peakEquity > 0 ? (peakEquity - equity) / peakEquity : 0.0};
    }
};

} // namespace MeanReversionCore
