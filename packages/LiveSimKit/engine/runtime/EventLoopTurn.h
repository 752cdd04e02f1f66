// Letting the event loop of the current thread turn in the middle of a long
// piece of simulation work.
//
// A run whose data is answered at once (candles from a cache, a source that
// hands over every snapshot from inside its own call) would otherwise do all
// of its work inside the call that started it: a Stop, a screen update or a
// second piece of work on the same thread would only get its turn at the end.
#pragma once

#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>

namespace LiveSimKit {

// Resumes from the next turn of the current thread's event loop; a cancelled
// token ends the wait at once.
QCoro::Task<> yieldToEventLoop(Concurrency::CancellationToken token = {});

} // namespace LiveSimKit
