// The contract of every signal engine: given the market snapshot of one bar
// and a strategy configuration, propose a trade for that bar (the last candle
// of the snapshot's series) or propose nothing.
//
// Engines keep no state between calls, never fail (unusable input is simply
// no signal) and may be called concurrently from any thread. The same
// arguments always give the same answer except for a new signal's id, which
// comes from the engine's UuidSource (random unless one is injected, so a
// replay can be made reproducible).
#pragma once

#include "signals/config/StrategyConfig.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/signal/TradeSignal.h"
#include "signals/signal/Uuid.h"

#include <memory>
#include <optional>

namespace SignalKit {

class SignalEngine {
public:
    virtual ~SignalEngine() = default;

    // The engine family as stored in the engine; the strategy type written
    // into produced signals is fixed by each engine.
    virtual StrategyType strategyType() const = 0;

    virtual std::optional<TradeSignal> evaluate(const MarketStateSnapshot& snapshot,
                                                const StrategyConfig& config) const = 0;

protected:
    explicit SignalEngine(std::shared_ptr<UuidSource> ids)
        : ids_(ids ? std::move(ids) : RandomUuidSource::shared()) {}

    Uuid newId() const { return ids_->next(); }

private:
    std::shared_ptr<UuidSource> ids_;
};

} // namespace SignalKit
