#include "LiveSimKit/engine/runtime/ScoredSession.h"

namespace LiveSimKit {

QCoro::Task<RunScorer> scoreSession(LiveSimService& service, LiveSimSession session,
                                    std::shared_ptr<MarketDataSource> source, double startingCapital) {
    // Shared with the observer: the session may outlive this coroutine by a
    // moment when the coroutine is destroyed mid-run.
    auto scorer = std::make_shared<RunScorer>(startingCapital, session.execution.commissionPerContract);
    auto events = service.start(std::move(session), std::move(source),
                                [scorer](const SimEvent& event) { scorer->add(event); }, RunScorer::kindsRead);
    // The stream carries no events; it finishes when the session has ended.
    for (;;) {
        auto next = events->next();
        auto event = co_await next;
        if (!event) {
            break;
        }
    }
    co_return std::move(*scorer);
}

} // namespace LiveSimKit
