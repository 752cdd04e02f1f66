// Runs the calling thread's event loop until a condition holds or a time-out
// passes. Tests use it instead of sleeping: it returns as soon as the condition
// holds, and while it waits, sockets, timers and queued calls keep working.
#pragma once

#include <chrono>
#include <functional>

namespace Testing {

// True as soon as `predicate` holds; false when it still does not hold after
// `timeout`. The predicate is checked before the first wait, after every batch of
// events and at least every 10 ms, so it may also watch state that other threads
// change without posting an event. Objects deleted with deleteLater() during the
// wait are deleted before it returns.
bool waitUntil(const std::function<bool()>& predicate,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

} // namespace Testing
