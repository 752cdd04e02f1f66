/*
 * Turns an event, or a comment, into event-stream bytes. Data and comment text are first split
 * into lines, then each line is written as a field of its own, so a line break in the text cannot
 * end a field early.
 */
#include "testing/ServerSentEvent.h"

#include <QList>

namespace Testing {

namespace detail {

// Splits on every line break the event-stream grammar accepts: CRLF, LF and CR.
QList<QByteArray> dataLines(const QByteArray& data) {
    QList<QByteArray> lines;
    QByteArray current;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(current);
            current.clear();
            // CRLF is one break, so its LF is skipped: "two\r\nthree" gives two lines, not three.
            if (c == '\r' && i + 1 < data.size() && data.at(i + 1) == '\n') {
                ++i;
            }
        } else {
            current.append(c);
        }
    }
    // What follows the last break is a line even when empty, so empty data still yields one line.
    lines.append(current);
    return lines;
}

void appendField(QByteArray& out, QByteArrayView name, QByteArrayView value) {
    out.append(name);
    out.append(':');
    if (!value.isEmpty()) {
        out.append(' ');
        out.append(value);
    }
    out.append('\n');
}

} // namespace detail

QByteArray ServerSentEvent::format() const {
    QByteArray out;
    if (!event.isEmpty()) {
        detail::appendField(out, "event", event);
    }
    for (const QByteArray& line : detail::dataLines(data)) {
        detail::appendField(out, "data", line);
    }
    if (!id.isEmpty()) {
        detail::appendField(out, "id", id);
    }
    if (retryMilliseconds) {
        detail::appendField(out, "retry", QByteArray::number(*retryMilliseconds));
    }
    out.append('\n');
    return out;
}

QByteArray ServerSentEvent::comment(QByteArrayView text) {
    QByteArray out;
    for (const QByteArray& line : detail::dataLines(text.toByteArray())) {
        // With an empty name the line starts with the colon, which marks a comment.
        detail::appendField(out, "", line);
    }
    return out;
}

} // namespace Testing
