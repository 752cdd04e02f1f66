// The script of a server-sent-event answer: what the server writes, in order,
// and how long it waits before each write. By default the server ends the
// stream after the last step; `stayOpen()` keeps it open so the test can push
// more events and close it when it chooses (LoopbackHttpServer::pushEvent,
// closeStreams).
//
//   EventStream()
//       .send({.event = "quote", .data = R"({"symbol":"SPY"})"})
//       .send({.event = "quote", .data = R"({"symbol":"QQQ"})"}, 50ms)
//       .stayOpen();
#pragma once

#include "testing/ServerSentEvent.h"

#include <QByteArray>
#include <QList>

#include <chrono>

namespace Testing {

struct EventStream {
    struct Step {
        std::chrono::milliseconds delay{0};
        QByteArray bytes;
    };

    QList<Step> steps;
    bool closeAtEnd = true;

    // Writes the event after waiting `delay` from the previous step (or from the
    // response head, for the first step).
    EventStream& send(const ServerSentEvent& event, std::chrono::milliseconds delay = {});
    // Writes bytes as they are: a comment, or half an event to test a client's buffering.
    EventStream& sendRaw(QByteArray bytes, std::chrono::milliseconds delay = {});
    EventStream& stayOpen();
};

} // namespace Testing
