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

#include <functional>
#include <utility>

namespace PeloxComponents::Kit {

using KitAction = std::function<QCoro::Task<>()>;

// Lets `task` run to its end without anyone awaiting it.
inline void startDetached(QCoro::Task<> task) {
    QCoro::Task<> dropped = std::move(task);
}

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
