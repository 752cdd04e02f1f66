// The simulation service's controls as the studio uses them, whatever the
// service offers: a forward session starts on the service's live stream (its
// own entry for forward sessions where it has one); a pause holds the run by
// the service's own status where the service keeps one, and otherwise holds
// the run's data source.
#pragma once

#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimKit/engine/runtime/MarketDataSource.h"
#include "LiveSimKit/engine/runtime/SimStream.h"

namespace Corvak::SimulationServiceCalls {

template <typename Service>
LiveSimKit::SimStream<LiveSimKit::SimEvent> startForward(Service& service, LiveSimKit::LiveSimSession session) {
    if constexpr (requires { service.events(session); }) {
        return service.events(std::move(session));
    } else {
        return service.start(std::move(session), nullptr);
    }
}

template <typename Service>
void setPaused(Service& service, bool paused, LiveSimKit::MarketDataSource* source) {
    if constexpr (requires {
                      service.pause();
                      service.resume();
                  }) {
        if (paused) {
            service.pause();
        } else {
            service.resume();
        }
    } else if (source != nullptr) {
        if (paused) {
            source->pause();
        } else {
            source->resume();
        }
    }
}

} // namespace Corvak::SimulationServiceCalls
