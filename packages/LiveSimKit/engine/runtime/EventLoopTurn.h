// Letting the event loop of the current thread turn in the middle of a long
// piece of simulation work, and telling whether it has turned meanwhile.
//
// A run whose data is answered at once (candles from a cache, a source that
// hands over every snapshot from inside its own call) would otherwise do all
// of its work inside the call that started it: a Stop, a screen update or a
// second piece of work on the same thread would only get its turn at the end.
#pragma once

#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace LiveSimKit {

// Resumes from the next turn of the current thread's event loop; a cancelled
// token ends the wait at once.
QCoro::Task<> yieldToEventLoop(Concurrency::CancellationToken token = {});

// Tells whether the event loop of the current thread has turned since arm():
// arming posts a marker that the next turn delivers. Not armed, it says no.
class EventLoopTurnMarker {
public:
    void arm();
    bool turned() const { return turned_ && *turned_; }

private:
    std::shared_ptr<bool> turned_;
};

} // namespace LiveSimKit
