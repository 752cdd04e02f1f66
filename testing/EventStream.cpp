/*
 * Builds the script by appending steps in call order. Each builder returns the same object for
 * chaining, and `stayOpen` only clears a flag, so its place does not matter.
 */
#include "testing/EventStream.h"

#include <utility>

namespace Testing {

EventStream& EventStream::send(const ServerSentEvent& event, std::chrono::milliseconds delay) {
    return sendRaw(event.format(), delay);
}

EventStream& EventStream::sendRaw(QByteArray bytes, std::chrono::milliseconds delay) {
    steps.append(Step{delay, std::move(bytes)});
    return *this;
}

EventStream& EventStream::stayOpen() {
    closeAtEnd = false;
    return *this;
}

} // namespace Testing
