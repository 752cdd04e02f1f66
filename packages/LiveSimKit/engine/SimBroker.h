// The simulated broker: fills a virtual order against one market snapshot
// and re-prices an open position from one. It holds nothing but its
// execution model, so both operations depend only on their inputs (a fill
// also draws a new identifier) and may be called from any thread. The caller
// passes the snapshot of the underlying the order or position belongs to;
// symbols are not compared. The simulation service, not the broker, changes
// the order's status, opens and closes positions and charges commission.
//
// A fill, in order; the first failure ends it:
// 1. a pre-market or after-hours snapshot fails every order (marketClosed);
// 2. no candle: missingPrice;
// 3. base price: the order's premium when it has an option type and one,
//    else the last candle's open (nextBarOpen) or close (midWithSlippage);
// 4. limit and stop orders must be reached by the candle's high or low and
//    bound the base by their level (a buy limit fills at min(base, limit) when
//    low ≤ limit, a sell limit at max(base, limit) when high ≥ limit, a buy
//    stop at max(base, stop) when high ≥ stop, a sell stop at min(base, stop)
//    when low ≤ stop; a missing level never fills);
// 5. slippage from the model price is added for a buy, subtracted for a sell.
//
// Mark to market: an underlying position takes the close, without a
// multiplier. An option position is re-priced by an estimated delta (call:
// 0.5 + 2·(close − strike)/strike held to 0.3…1.0; put: that moneyness − 0.5
// held to −1.0…−0.3) times the underlying's move since entry, never below
// 0.01, with the multiplier of 100.
#pragma once

#include "LiveSimKit/engine/ExecutionModel.h"
#include "LiveSimKit/engine/VirtualFill.h"
#include "LiveSimKit/engine/VirtualPosition.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/signal/Uuid.h"

#include <tl/expected.hpp>

#include <memory>
#include <string_view>

namespace LiveSimKit {

enum class SimBrokerError { missingPrice, limitNotReached, stopNotReached, marketClosed };

// The sentence the simulation service shows for a failed fill.
std::string_view describe(SimBrokerError error);

class SimBroker {
public:
    virtual ~SimBroker() = default;
    virtual tl::expected<VirtualFill, SimBrokerError> fill(const VirtualOrder& order,
                                                           const SignalKit::MarketStateSnapshot& snapshot) const = 0;
    virtual VirtualPosition markToMarket(const VirtualPosition& position,
                                         const SignalKit::MarketStateSnapshot& snapshot) const = 0;
};

class DefaultSimBroker final : public SimBroker {
public:
    explicit DefaultSimBroker(SimExecutionModel execution, std::shared_ptr<SignalKit::UuidSource> ids = {});

    const SimExecutionModel& execution() const { return execution_; }

    tl::expected<VirtualFill, SimBrokerError> fill(const VirtualOrder& order,
                                                   const SignalKit::MarketStateSnapshot& snapshot) const override;
    VirtualPosition markToMarket(const VirtualPosition& position,
                                 const SignalKit::MarketStateSnapshot& snapshot) const override;

private:
    SimExecutionModel execution_;
    std::shared_ptr<SignalKit::UuidSource> ids_;
};

} // namespace LiveSimKit
