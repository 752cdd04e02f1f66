// Plays a stored session back as a stream of its events: paced by the
// events' own time gaps divided by a speed factor, or, at a speed of 0 or
// less, one event per step(). Events are loaded from the session store in seq
// order; a session whose events cannot be loaded replays as one without
// events.
//
// Paced playback delivers the first event at once, then waits the gap to the
// next event ÷ max(speed, 0.0001) (nothing for an equal or earlier time; at
// most one day) before each following one. step() outside step mode does
// nothing. stop() ends the replay at once: the pacing wait ends, no further
// event is delivered and the stream finishes (events already delivered and
// not yet read still reach the reader). A new replay stops the earlier one
// completely before it starts, so nothing of the earlier one acts on it. A
// reader that merely stops reading does not end a paced replay; stop() does.
//
// A QObject of the main thread; the stream may be read from any task there.
#pragma once

#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimKit/engine/runtime/SimStream.h"
#include "LiveSimKit/store/LiveSimSessionStore.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>

#include <memory>
#include <vector>

namespace LiveSimKit {

class LiveSimReplayService final : public QObject {
    Q_OBJECT

public:
    // The time source paces the playback and must outlive the service.
    LiveSimReplayService(std::shared_ptr<LiveSimSessionStore> sessionStore, const Clock::TimeSource& time,
                         QObject* parent = nullptr);
    ~LiveSimReplayService() override;

    SimStream<SimEvent> replay(const LiveSimSession& session, double speed);
    void step();
    void stop();

    const std::shared_ptr<LiveSimSessionStore>& sessionStore() const { return sessionStore_; }
    bool isReplaying() const { return continuation_ && !continuation_->isClosed(); }
    double speed() const { return speed_; }
    std::size_t loadedEventCount() const { return events_ ? events_->size() : 0; }

private:
    static QCoro::Task<> play(std::shared_ptr<const std::vector<SimEvent>> events, double speed,
                              SimStream<SimEvent> stream, const Clock::TimeSource* time,
                              Concurrency::CancellationToken token);

    std::shared_ptr<LiveSimSessionStore> sessionStore_;
    const Clock::TimeSource* time_;
    SimStream<SimEvent> continuation_;
    std::shared_ptr<const std::vector<SimEvent>> events_;
    std::size_t index_ = 0;
    double speed_ = 1.0;
    Concurrency::TaskOwner replayTask_; // last: cancelled first on destruction
};

} // namespace LiveSimKit
