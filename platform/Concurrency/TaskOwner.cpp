#include "platform/Concurrency/TaskOwner.h"

#include "platform/Concurrency/CancellationSource.h"

#include <QDebug>

#include <exception>
#include <utility>

namespace Concurrency {

// The bookkeeping of one started task, shared between the owner and the
// coroutine that supervises the task.
struct TaskOwner::Run {
    CancellationSource source;
    bool finished = false;
};

// Runs the task to its end and marks the run finished. The returned task is
// dropped at once, so this coroutine lives on its own: its frame keeps the run
// and the factory (with any lambda captures) alive until the task returns.
QCoro::Task<> TaskOwner::supervise(std::shared_ptr<Run> run, Factory factory) {
    try {
        // Made first and awaited by name: no owning temporaries inside the
        // co_await expression (a g++ 12 pitfall).
        const auto token = run->source.token();
        auto task = factory(token);
        co_await task;
    } catch (const std::exception& error) {
        qWarning("TaskOwner: a task ended with an exception: %s", error.what());
    } catch (...) {
        qWarning("TaskOwner: a task ended with an unknown exception");
    }
    run->finished = true;
}

TaskOwner::~TaskOwner() {
    // Nothing may outlive the owner uncancelled, not even a successor a task
    // starts while it is being cancelled here.
    cancelAll();
}

void TaskOwner::start(Factory factory) {
    // The new task replaces whatever runs, including a successor the replaced
    // task starts while it is being cancelled: the owner holds one task, and an
    // overwritten one would run on with nobody left to cancel it.
    cancelAll();
    auto run = std::make_shared<Run>();
    m_current = run;
    supervise(std::move(run), std::move(factory));
}

void TaskOwner::cancel() {
    // The running task is taken out before it is cancelled: it resumes inside
    // this call and may start a successor on this owner, which is then the
    // owner's current task and is left running.
    if (const auto run = std::exchange(m_current, nullptr)) {
        run->source.cancel();
    }
}

void TaskOwner::cancelAll() {
    while (m_current) {
        cancel();
    }
}

bool TaskOwner::isRunning() const {
    return m_current && !m_current->finished;
}

} // namespace Concurrency
