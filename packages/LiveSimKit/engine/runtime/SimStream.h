// The simulation's asynchronous streams (snapshots, events, progress): a
// channel shared between its producer and its reader. Buffering is unbounded
// and a stream never carries an error; it simply finishes. Producer and
// reader use it on one thread, the thread of the object that made it.
#pragma once

#include "platform/Concurrency/AsyncChannel.h"

#include <memory>

namespace LiveSimKit {

template <typename T>
using SimStream = std::shared_ptr<Concurrency::AsyncChannel<T>>;

template <typename T>
SimStream<T> makeSimStream() {
    return std::make_shared<Concurrency::AsyncChannel<T>>();
}

} // namespace LiveSimKit
