// Actions of the component kit: coroutines without arguments, result or
// failure, run on the main thread. A tap starts the view model's
// performAction() with startDetached(): nobody keeps or cancels the task,
// which finishes on its own even when the view has gone.
//
// runWhileBusy() is the busy guard every button shares: the caller has
// checked its own conditions (disabled, already busy, no action); it then
// sets the busy flag before the first suspension, awaits the action and
// clears the flag again, unless the view model was destroyed meanwhile.
// Because the check and the set happen without a suspension between them on
// the one main thread, at most one action of a view model runs at a time,
// however many taps were queued.
#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace PeloxComponents::Kit {

using KitAction = std::function<QCoro::Task<>()>;

// Lets `task` run to its end without anyone awaiting it.
inline void startDetached(QCoro::Task<> task) {
    QCoro::Task<> dropped = std::move(task);
}

// Something an action waits for that another piece of code ends: co_await
// resumes once open() has been called (at once when it already was). Held
// shared between the waiting action and the work it waits for; an Opener
// opens it when the work's scope ends, however it ends.
class KitCompletion {
public:
    bool isOpen() const { return m_open; }
    void open() {
        if (m_open) {
            return;
        }
        m_open = true;
        auto waiters = std::move(m_waiters);
        for (auto waiter : waiters) {
            waiter.resume();
        }
    }

    auto operator co_await() {
        struct Awaiter {
            KitCompletion& completion;
            bool await_ready() const { return completion.m_open; }
            void await_suspend(std::coroutine_handle<> handle) { completion.m_waiters.push_back(handle); }
            void await_resume() const {}
        };
        return Awaiter{*this};
    }

    struct Opener {
        explicit Opener(std::shared_ptr<KitCompletion> opened) : completion(std::move(opened)) {}
        Opener(const Opener&) = delete;
        Opener& operator=(const Opener&) = delete;
        ~Opener() {
            if (completion) {
                completion->open();
            }
        }

        std::shared_ptr<KitCompletion> completion;
    };

private:
    bool m_open = false;
    std::vector<std::coroutine_handle<>> m_waiters;
};

template <typename ViewModel>
QCoro::Task<> runWhileBusy(ViewModel* viewModel, void (ViewModel::*setBusy)(bool), KitAction action) {
    QPointer<ViewModel> owner(viewModel);
    (viewModel->*setBusy)(true);
    co_await action();
    if (owner) {
        (owner.data()->*setBusy)(false);
    }
}

} // namespace PeloxComponents::Kit
