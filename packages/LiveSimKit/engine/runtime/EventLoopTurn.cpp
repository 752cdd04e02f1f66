/*
 * Suspends a coroutine until a zero-delay Qt timer wakes it through a channel, so the thread's
 * event loop gets a turn.
 */
#include "LiveSimKit/engine/runtime/EventLoopTurn.h"

#include "LiveSimKit/engine/runtime/SimStream.h"

#include <QTimer>

namespace LiveSimKit {

QCoro::Task<> yieldToEventLoop(Concurrency::CancellationToken token) {
    auto wake = makeSimStream<bool>();
    // Held weakly, so a timer firing after the coroutine has ended finds no channel and does
    // nothing.
    std::weak_ptr<Concurrency::AsyncChannel<bool>> weak = wake;
    QTimer::singleShot(0, [weak] {
        if (const auto channel = weak.lock()) {
            channel->push(true);
        }
    });
    const auto woken = co_await wake->next(token);
    static_cast<void>(woken);
}

} // namespace LiveSimKit
