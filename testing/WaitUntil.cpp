#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace Testing {

bool waitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
    if (predicate()) {
        return true;
    }
    const QDeadlineTimer deadline(timeout);
    // The ticking timer bounds each blocking wait, so the deadline and changes
    // made by other threads are noticed even when no event arrives.
    QTimer tick;
    tick.setInterval(std::chrono::milliseconds(10));
    tick.start();
    while (true) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // processEvents() leaves deferred deletions posted at this loop level alone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (predicate()) {
            return true;
        }
        if (deadline.hasExpired()) {
            return false;
        }
    }
}

} // namespace Testing
