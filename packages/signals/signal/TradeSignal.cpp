#include "signals/signal/TradeSignal.h"

namespace SignalKit {

TradeSignal TradeSignal::withState(SignalState newState, std::optional<Clock::Instant> newTimestamp,
                                   std::optional<std::vector<std::string>> newReasons) const {
    TradeSignal copy = *this;
    copy.state = newState;
    if (newTimestamp) {
        copy.timestamp = *newTimestamp;
    }
    if (newReasons) {
        copy.reasons = std::move(*newReasons);
    }
    return copy;
}

} // namespace SignalKit
