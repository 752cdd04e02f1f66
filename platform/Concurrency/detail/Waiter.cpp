#include "platform/Concurrency/detail/Waiter.h"

#include <QMetaObject>
#include <QObject>

namespace Concurrency::detail {

void runOnThread(QThread* thread, std::function<void()> function) {
    if (thread == QThread::currentThread()) {
        function();
        return;
    }
    // A queued call needs a receiver living on the target thread. A fresh one
    // per call is cheap enough for the rare cross-thread wake-up and needs no
    // registry of per-thread objects.
    auto* receiver = new QObject;
    receiver->moveToThread(thread);
    QMetaObject::invokeMethod(
        receiver,
        [receiver, function = std::move(function)] {
            function();
            receiver->deleteLater();
        },
        Qt::QueuedConnection);
}

} // namespace Concurrency::detail
