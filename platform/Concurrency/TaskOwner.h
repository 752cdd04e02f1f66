// Owns one running task and its cancellation: the stand-in for a stored task
// handle that a state holder cancels and replaces.
//
// Rules it keeps:
// - start() cancels the current task before it starts the new one. The old task
//   is not destroyed (a coroutine cannot be stopped from outside); its token is
//   cancelled, and if it is suspended in one of the awaitables here it resumes
//   inside that cancel() call, sees the cancellation and returns.
// - The destructor cancels. A task may finish long after its owner is gone: its
//   bookkeeping is shared with the running coroutine, never a pointer back into
//   the owner, and the factory is kept alive until the task returns, so a lambda
//   coroutine may keep using its captures across awaits.
// - A task may call start() or cancel() on its own owner, for instance to start
//   its successor; its own token is then cancelled and it should return.
// - cancel() ends the task running when it is called. A task started on the
//   owner during that call (by the cancelled task reacting to its cancellation,
//   or by a reader reacting to the end of a stream) is kept and runs on.
//   start() and the destructor end that one as well: start() because its own
//   task replaces whatever runs, the destructor because nothing may outlive it.
// - One thread: the owner is used on the thread its tasks run on.
//
// The pattern for a QObject that owns background work:
//
//     class QuoteBoard : public QObject {
//         void refresh() {
//             m_refresh.start([self = QPointer(this)](Concurrency::CancellationToken token)
//                                 -> QCoro::Task<> {
//                 auto quotes = co_await self->m_client->fetchQuotes(token);
//                 // After every await: check the token first, then the pointer.
//                 if (token.isCancelled() || !self) co_return;
//                 self->apply(std::move(quotes));
//             });
//         }
//         Concurrency::TaskOwner m_refresh; // last member: destroyed (and cancelled) first
//     };
//
// Never capture a raw `this` across an await. The token check comes first
// because a cancelled task resumes inside cancel(), and cancel() runs in the
// owner's destructor, while a QPointer to the owner is still set.
#pragma once

#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace Concurrency {

class TaskOwner {
public:
    using Factory = std::function<QCoro::Task<>(CancellationToken)>;

    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;
    ~TaskOwner();

    // Cancels the current task, then calls `factory` with a fresh token. The new
    // task runs synchronously until its first suspension before start() returns.
    void start(Factory factory);

    // Cancels the current task, if any. A task started on this owner while that
    // one is being cancelled is left running.
    void cancel();

    // True from start() until the task returns or is cancelled.
    bool isRunning() const;

private:
    struct Run;

    static QCoro::Task<> supervise(std::shared_ptr<Run> run, Factory factory);

    // Cancels until nothing runs, successors started during a cancel included.
    void cancelAll();

    std::shared_ptr<Run> m_current;
};

} // namespace Concurrency
