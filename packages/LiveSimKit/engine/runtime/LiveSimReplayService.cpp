/*
 * Replays the stored events of a session in one of two ways, chosen by the speed when the replay
 * starts. With a positive speed a coroutine pushes the events and sleeps between them; otherwise
 * the reader's stream is fed by hand, one event per step. Both ways write to the same kind of
 * stream, and stopping closes it whichever way is in use.
 */
#include "LiveSimKit/engine/runtime/LiveSimReplayService.h"

#include "platform/Concurrency/Sleep.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace LiveSimKit {

namespace {

constexpr double smallestDivisor = 0.0001;
constexpr double longestWaitSeconds = 86'400;

} // namespace

LiveSimReplayService::LiveSimReplayService(std::shared_ptr<LiveSimSessionStore> sessionStore,
                                           const Clock::TimeSource& time, QObject* parent)
    : QObject(parent), sessionStore_(std::move(sessionStore)), time_(&time),
      events_(std::make_shared<const std::vector<SimEvent>>()) {}

LiveSimReplayService::~LiveSimReplayService() {
    stop();
}

SimStream<SimEvent> LiveSimReplayService::replay(const LiveSimSession& session, double speed) {
    // Must come before the members are overwritten, because it finishes the stream that
    // continuation_ still holds.
    stop();
    auto stream = makeSimStream<SimEvent>();
    continuation_ = stream;
    speed_ = speed;
    index_ = 0;
    auto loaded = sessionStore_->fetchEvents(session.id);
    events_ = std::make_shared<const std::vector<SimEvent>>(loaded ? std::move(*loaded) : std::vector<SimEvent>{});
    if (speed_ > 0) {
        // The coroutine shares ownership of the list, so a later replay can replace events_
        // without pulling it away.
        replayTask_.start([events = events_, speed, stream, time = time_](Concurrency::CancellationToken token) {
            return play(events, speed, stream, time, std::move(token));
        });
    }
    return stream;
}

QCoro::Task<> LiveSimReplayService::play(std::shared_ptr<const std::vector<SimEvent>> events, double speed,
                                         SimStream<SimEvent> stream, const Clock::TimeSource* time,
                                         Concurrency::CancellationToken token) {
    const double divisor = std::max(speed, smallestDivisor);
    for (std::size_t position = 0; position < events->size(); ++position) {
        if (token.isCancelled()) {
            break;
        }
        stream->push((*events)[position]);
        if (position + 1 == events->size()) {
            break;
        }
        const double gap =
            std::chrono::duration<double>((*events)[position + 1].timestamp - (*events)[position].timestamp).count();
        // Two events 10 s apart at speed 4 give 2.5 s, which becomes 2,500,000 below.
        const double wait = std::min(gap / divisor, longestWaitSeconds);
        if (wait > 0) {
            // Rounded up, so a positive wait shorter than one unit does not become zero.
            const auto micro = Clock::Duration(static_cast<std::int64_t>(std::ceil(wait * 1e6)));
            // The outcome can be ignored, as the loop checks the token before the next push.
            const bool slept = co_await Concurrency::sleep(*time, micro, token);
            static_cast<void>(slept);
        }
    }
    stream->finish();
}

void LiveSimReplayService::step() {
    if (speed_ > 0 || !continuation_) {
        return;
    }
    // The stream ends one step after the last event: with three events, the fourth call finishes
    // it.
    if (index_ >= events_->size()) {
        stop();
        return;
    }
    continuation_->push((*events_)[index_]);
    ++index_;
}

void LiveSimReplayService::stop() {
    replayTask_.cancel();
    if (continuation_) {
        // The member is emptied first, so a further stop() finds no stream to finish.
        auto stream = std::exchange(continuation_, nullptr);
        stream->finish();
    }
}

} // namespace LiveSimKit

#include "moc_LiveSimReplayService.cpp"
