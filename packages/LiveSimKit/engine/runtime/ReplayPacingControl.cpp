/*
 * Parks a replay producer on a one-use stream that release() pushes to; both waits test the flags
 * again after each wake, so a control must change its flags before it releases.
 */
#include "LiveSimKit/engine/runtime/ReplayPacingControl.h"

#include <utility>

namespace LiveSimKit {

void ReplayPacingControl::step() {
    stepRequested_ = true;
    release();
}

void ReplayPacingControl::pause() {
    isPaused_ = true;
}

void ReplayPacingControl::resume() {
    isPaused_ = false;
    release();
}

void ReplayPacingControl::halt() {
    isPaused_ = false;
    stepRequested_ = false;
    release();
}

void ReplayPacingControl::release() {
    if (wake_) {
        // Emptied before the push, so a second release finds nothing to wake.
        auto waiting = std::exchange(wake_, nullptr);
        waiting->push(true);
    }
}

QCoro::Task<> ReplayPacingControl::waitForWake(Concurrency::CancellationToken token) {
    auto wake = makeSimStream<bool>();
    wake_ = wake;
    const auto woken = co_await wake->next(token);
    static_cast<void>(woken);
}

QCoro::Task<> ReplayPacingControl::waitWhilePaused(Concurrency::CancellationToken token) {
    // A step wakes this wait too, but the pause still holds, so it parks again.
    while (isPaused_ && !token.isCancelled()) {
        co_await waitForWake(token);
    }
}

QCoro::Task<> ReplayPacingControl::waitForStepOrResume(Concurrency::CancellationToken token) {
    if (!isPaused_) {
        if (stepRequested_) {
            stepRequested_ = false;
            co_return;
        }
        // Stays set after a step, so the next item is held as well.
        isPaused_ = true;
    }
    while (isPaused_ && !stepRequested_ && !token.isCancelled()) {
        co_await waitForWake(token);
    }
    stepRequested_ = false;
}

} // namespace LiveSimKit
