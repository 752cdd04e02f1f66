// The controls of a paced replay producer: pause, resume, step and stop, and
// the two waits the producer makes before releasing its next item.
//
// - waitWhilePaused() returns at once unless paused, then waits for resume()
//   or cancellation.
// - waitForStepOrResume() holds every item: a step asked for in advance is
//   taken at once (several count as one); otherwise it pauses and waits for
//   step(), resume() or cancellation.
// - halt() clears the pause and any pending step and ends a wait under way;
//   the owner cancels its producer first, so the wait does not begin again.
//
// The producer keeps the control alive across its waits (it is shared with
// the source's controls). Used on one thread, the thread of its owner.
#pragma once

#include "LiveSimKit/engine/runtime/SimStream.h"
#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>

namespace LiveSimKit {

class ReplayPacingControl final {
public:
    void step();
    void pause();
    void resume();
    void halt();

    bool isPaused() const { return isPaused_; }

    QCoro::Task<> waitWhilePaused(Concurrency::CancellationToken token);
    QCoro::Task<> waitForStepOrResume(Concurrency::CancellationToken token);

private:
    void release();
    QCoro::Task<> waitForWake(Concurrency::CancellationToken token);

    bool isPaused_ = false;
    bool stepRequested_ = false;
    // Present only while the producer waits for a step or a resume.
    SimStream<bool> wake_;
};

} // namespace LiveSimKit
