// One server-sent event in the text/event-stream format of the WHATWG HTML
// standard ("Server-sent events"). `format()` writes the fields in a fixed order:
// "event:", one "data:" line per line of data, "id:", "retry:", then the blank
// line that dispatches the event. At least one "data:" line is always written,
// because a client drops an event whose data buffer stays empty.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace Testing {

struct ServerSentEvent {
    // The event type; empty writes no "event:" line and the client calls it "message".
    QByteArray event;
    // The payload; a line break (LF, CRLF or CR) starts a new "data:" line.
    QByteArray data;
    // The event id; empty writes no "id:" line.
    QByteArray id;
    // The reconnection time the client should use, in milliseconds.
    std::optional<int> retryMilliseconds;

    QByteArray format() const;

    // A comment line, which clients ignore; servers send them to keep a stream alive.
    static QByteArray comment(QByteArrayView text);

    bool operator==(const ServerSentEvent&) const = default;
};

} // namespace Testing
