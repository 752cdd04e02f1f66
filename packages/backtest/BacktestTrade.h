// One closed position of a bar back-test: where and when it entered and left,
// the fills (slippage included), its size in units of the underlying, the stop
// and first target that were in force, why it closed and on which bar, its
// result in multiples of the initial risk, and its largest adverse and
// favourable excursions.
// Compared field by field; only ExitReason has a JSON form (its raw value).
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "signals/signal/SignalEnumerations.h"
#include "signals/signal/Uuid.h"

#include <cstdint>

namespace BacktestKit {

struct BacktestTrade {
    // sessionClose: the position of an intraday strategy was still open on
    // the bar before its session's last bar and closed at that last bar, so
    // that no position is held across a session's close. endOfData: still
    // open when the data ran out; valued at the last bar, it never closed.
    enum class ExitReason { targetHit, stopHit, timeStop, endOfData, sessionClose };

    SignalKit::Uuid id;
    SignalKit::StrategyType strategyType = SignalKit::StrategyType::breakoutAcceptance;
    SignalKit::TradeSide side = SignalKit::TradeSide::long_;
    std::int64_t entryIndex = 0;
    std::int64_t exitIndex = 0;
    Clock::Instant entryTime{};
    Clock::Instant exitTime{};
    double entryPrice = 0;
    double exitPrice = 0;
    // Units of the underlying; fractional, never rounded.
    double quantity = 0;
    // The risk budget would have bought more than the account's cash pays
    // for, so the size is what the cash buys.
    bool sizeCappedByBuyingPower = false;
    double stopPrice = 0;
    double targetPrice = 0;
    ExitReason exitReason = ExitReason::endOfData;
    double rMultiple = 0;
    // Price units, never negative.
    double mae = 0;
    double mfe = 0;
    // The bar whose high or low reached the stop or the target, or whose
    // index reached the time stop; the bar before its session's last bar for
    // a session close; the last bar for a trade still open at the end of the
    // data. The fill is the next bar's, except on the last bar, which fills
    // itself.
    std::int64_t triggerIndex = 0;

    // Still open when the data ran out: its exit is the value at the last
    // bar, not a close, and it stays out of the closed-trade figures.
    bool isOpen() const { return exitReason == ExitReason::endOfData; }

    // (exit - entry) × quantity for a long, the negative for a short.
    double pnl() const {
        const double move = (exitPrice - entryPrice) * quantity;
        return side == SignalKit::TradeSide::long_ ? move : -move;
    }

    bool operator==(const BacktestTrade&) const = default;
};

constexpr auto codingEnumeration(BacktestTrade::ExitReason) {
    using Reason = BacktestTrade::ExitReason;
    return Coding::stringEnumeration<Reason>("BacktestTrade.ExitReason", {{Reason::targetHit, "targetHit"},
                                                                          {Reason::stopHit, "stopHit"},
                                                                          {Reason::timeStop, "timeStop"},
                                                                          {Reason::endOfData, "endOfData"},
                                                                          {Reason::sessionClose, "sessionClose"}});
}

} // namespace BacktestKit
