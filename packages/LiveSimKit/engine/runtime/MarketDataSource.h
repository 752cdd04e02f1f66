// A replayable source of market snapshots with pause and step controls. A
// caller makes a new source for every run and asks it for one stream; the
// stream finishes when the source has nothing more to give (also when it
// could not get its data) and never carries an error. Controls and stream
// belong to the source's thread.
#pragma once

#include "LiveSimKit/engine/MarketReplayRequest.h"
#include "LiveSimKit/engine/runtime/SimStream.h"
#include "signals/config/StrategyConfig.h"
#include "signals/market/MarketStateSnapshot.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace LiveSimKit {

class MarketDataSource {
public:
    virtual ~MarketDataSource() = default;

    // Returns at once; making the stream starts production.
    virtual SimStream<SignalKit::MarketStateSnapshot> snapshots(const MarketReplayRequest& request) = 0;
    // In step mode, lets the producer release one more snapshot.
    virtual void step() = 0;
    // Holds the producer before its next snapshot.
    virtual void pause() = 0;
    // Ends a pause and releases a producer that waits in it.
    virtual void resume() = 0;
    // Ends production: no further snapshot is released and the stream
    // finishes; a wait under way ends at once.
    virtual void stop() = 0;
};

// Makes the source of one run from its request and the configuration the run
// uses. Cannot fail. The experiment runner and the optimizer hold one.
using DataSourceFactory = std::function<QCoro::Task<std::shared_ptr<MarketDataSource>>(
    MarketReplayRequest request, SignalKit::StrategyConfig config)>;

} // namespace LiveSimKit
