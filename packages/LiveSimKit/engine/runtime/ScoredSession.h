// One historical session run on a simulation service only for its figures,
// as the experiment runner and the parameter optimizer run theirs: each event
// goes to a RunScorer as it happens (LiveSimService::start with an observer),
// so no event is queued, copied into a stream or awaited one by one, and the
// kinds the scorer passes over are not even made (without a recorder).
#pragma once

#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/RunScorer.h"
#include "LiveSimKit/engine/runtime/MarketDataSource.h"
#include "LiveSimKit/service/LiveSimService.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace LiveSimKit {

// Runs `session` over `source` to its end and returns the scorer that saw
// every event.
QCoro::Task<RunScorer> scoreSession(LiveSimService& service, LiveSimSession session,
                                    std::shared_ptr<MarketDataSource> source, double startingCapital);

} // namespace LiveSimKit
