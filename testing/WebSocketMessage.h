// One WebSocket data message, text or binary (RFC 6455, section 5.6): what a
// loopback server received from a client, or what a test scripts it to send.
// Text travels as UTF-8; `payload` holds those bytes for both kinds.
#pragma once

#include <QByteArray>
#include <QString>

namespace Testing {

struct WebSocketMessage {
    enum class Kind { Text, Binary };

    Kind kind = Kind::Text;
    QByteArray payload;
    // For a received message: the connection that sent it, numbered from 0 in
    // the order the server accepted them. Not used when sending.
    int connection = -1;

    static WebSocketMessage text(const QString& text) { return {Kind::Text, text.toUtf8()}; }
    static WebSocketMessage binary(const QByteArray& data) { return {Kind::Binary, data}; }

    bool isText() const { return kind == Kind::Text; }
    QString toText() const { return QString::fromUtf8(payload); }

    bool operator==(const WebSocketMessage&) const = default;
};

} // namespace Testing
