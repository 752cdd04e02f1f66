// A position of a mean-reversion back-test. Prices are fills (slippage
// included); the quantity is fractional and never rounded. pnl and
// returnPercent leave commission out and are reversed for a short.
//
// A position still open when the data ran out has the exit reason "End of
// Data": its exit is its value at the last close, not a fill, so it is open
// and stays out of the closed-trade figures and the realized equity.
#pragma once

#include "MeanReversionCore/calendar/Calendar.h"
#include "MeanReversionCore/index/MeanReversionIndex.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>

namespace MeanReversionCore {

struct Trade {
    enum class Side { long_, short_ };

    enum class ExitReason { targetReached, stopLoss, signalReversal, meanReversion, timeStop, endOfData };

    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    Clock::Instant entryDate{};
    Clock::Instant exitDate{};
    double entryPrice = 0;
    double exitPrice = 0;
    double quantity = 0;
    Side side = Side::long_;
    MeanReversionIndex::Signal signal = MeanReversionIndex::Signal::neutral;
    MeanReversionIndex::Zone entryZone = MeanReversionIndex::Zone::greenUpper;
    ExitReason exitReason = ExitReason::endOfData;

    double pnl() const {
        const double raw = (exitPrice - entryPrice) * quantity;
        return side == Side::long_ ? raw : -raw;
    }
    double returnPercent() const {
        const double raw = (exitPrice - entryPrice) / entryPrice;
        return side == Side::long_ ? raw : -raw;
    }
    bool isWinner() const { return pnl() > 0; }
    // Still open at the data's end, valued at the last close.
    bool isOpen() const { return exitReason == ExitReason::endOfData; }

    // Whole calendar days from entry to exit in `calendar`.
    std::int64_t holdingDays(const Calendar& calendar) const { return calendar.dayDifference(entryDate, exitDate); }
};

constexpr auto codingEnumeration(Trade::Side) {
    return Coding::stringEnumeration<Trade::Side>("Side", {{Trade::Side::long_, "Long"}, {Trade::Side::short_, "Short"}});
}

constexpr auto codingEnumeration(Trade::ExitReason) {
    using Reason = Trade::ExitReason;
    return Coding::stringEnumeration<Reason>("ExitReason", {{Reason::targetReached, "Target Reached"},
                                                            {Reason::stopLoss, "Stop Loss"},
                                                            {Reason::signalReversal, "Signal Reversal"},
                                                            {Reason::meanReversion, "Mean Reversion"},
                                                            {Reason::timeStop, "Time Stop"},
                                                            {Reason::endOfData, "End of Data"}});
}

} // namespace MeanReversionCore
