// The path-clearance A/B evaluation, an operation of the studio's state
// holder kept apart from it: the first selected preset (by id text) runs
// twice over the trading days of the historical range on the studio's
// simulation service, first with the mean-reversion path-clearance stage off
// (Baseline), then on (Treatment), each side with a session and data source
// of its own and no pacing, its events counted into a funnel
// (PathClearanceFunnel). The studio's chart, tape and metrics stay untouched.
//
// The runner keeps the handle of its task so that leaving the studio stops a
// running evaluation: cancel() ends the task before it returns and stops the
// side's source and session, so no later run shares the simulation service
// with an evaluation still reading its stream.
#pragma once

#include "LiveSimKit/engine/runtime/MarketDataSource.h"
#include "LiveSimStudioKit/HistoricalTradeExport.h"
#include "LiveSimStudioKit/PathClearanceABResult.h"
#include "platform/Concurrency/TaskOwner.h"
#include "signals/config/StrategyConfig.h"
#include "signals/signal/Uuid.h"

#include <QPointer>

#include <tl/expected.hpp>

#include <memory>

namespace Corvak {

class LiveSimulationStudioViewModel;

class PathClearanceABRunner {
public:
    explicit PathClearanceABRunner(LiveSimulationStudioViewModel& studio);

    // Checks the preconditions and starts the evaluation; returns before any
    // simulation work.
    void run();
    void cancel();

private:
    using Side = tl::expected<LiveSimStudioKit::PathClearanceABVariantResult, LiveSimStudioKit::PathClearanceABError>;

    static QCoro::Task<> evaluate(QPointer<LiveSimulationStudioViewModel> studio, Concurrency::CancellationToken token);
    static QCoro::Task<Side> runSide(QPointer<LiveSimulationStudioViewModel> studio, std::string label,
                                     SignalKit::StrategyConfig config, SignalKit::Uuid presetID, Clock::Instant start,
                                     Clock::Instant end, Concurrency::CancellationToken token);

    LiveSimulationStudioViewModel& m_studio;
    // The running side's source, stopped by cancel().
    std::shared_ptr<LiveSimKit::MarketDataSource> m_source;
    Concurrency::TaskOwner m_task;
};

} // namespace Corvak
