/*
 * Derives a snapshot with other candles while the original stays unchanged.
 */
#include "signals/market/MarketStateSnapshot.h"

namespace SignalKit {

MarketStateSnapshot MarketStateSnapshot::replacing(CandleSeries series,
                                                   std::optional<Clock::Instant> newTimestamp) const {
    MarketStateSnapshot copy = *this;
    copy.candleSeries = std::move(series);
    // Without a new timestamp, the copy keeps the original's.
    if (newTimestamp) {
        copy.timestamp = *newTimestamp;
    }
    return copy;
}

} // namespace SignalKit
