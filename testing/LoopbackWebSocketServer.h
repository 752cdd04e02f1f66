// A WebSocket server (RFC 6455, no TLS) on 127.0.0.1 that a test starts,
// scripts and stops, so client code runs against real frames on a real socket.
//
// It listens on a free port from construction until stop() or destruction and
// accepts a connection on any path. It records every connection with its
// handshake, and every text and binary message clients send, in arrival order.
// Scripted behaviour: messages sent to each new connection, a connect handler,
// and message handlers chosen by predicate (the one added last that matches
// answers; a message no handler matches is only recorded). From the test it
// sends to one or all clients, closes a connection with a close code, or aborts
// it without a closing handshake, as a failing network would.
//
// The server lives on the thread that created it; the wait functions run that
// thread's event loop.
#pragma once

#include "testing/RecordedWebSocketConnection.h"
#include "testing/WebSocketMessage.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QWebSocketProtocol>

#include <chrono>
#include <functional>
#include <memory>

class QTcpSocket;

namespace Testing {

class LoopbackWebSocketServer : public QObject {
    Q_OBJECT
public:
    using MessagePredicate = std::function<bool(const WebSocketMessage&)>;
    using MessageHandler = std::function<void(const WebSocketMessage&, LoopbackWebSocketServer&)>;
    using ConnectHandler = std::function<void(const RecordedWebSocketConnection&, LoopbackWebSocketServer&)>;

    explicit LoopbackWebSocketServer(QObject* parent = nullptr);
    ~LoopbackWebSocketServer() override;

    bool isListening() const;
    quint16 port() const;
    // "ws://127.0.0.1:PORT", without a trailing slash.
    QUrl url() const;
    // The server URL joined with a path and optional query, for example url("/ws?v=2").
    QUrl url(const QString& pathAndQuery) const;

    // Subprotocols the server agrees to when a client offers them.
    void setSupportedSubprotocols(const QStringList& subprotocols);

    // Sent, in order, to every connection as soon as it opens, before the connect handler runs.
    void sendOnConnect(QList<WebSocketMessage> messages);
    void onConnect(ConnectHandler handler);
    void onMessage(MessagePredicate matches, MessageHandler handler);
    // Answers a matching message by sending `replies` to the connection that sent it.
    void replyTo(MessagePredicate matches, QList<WebSocketMessage> replies);

    static MessagePredicate textEquals(const QString& text);
    static MessagePredicate textContains(const QString& fragment);

    // False when the connection is not open.
    bool send(int connection, const WebSocketMessage& message);
    void sendToAll(const WebSocketMessage& message);
    // Starts the closing handshake with this code (one of Qt's CloseCode
    // values or an application's own, 4000 to 4999) and reason.
    void close(int connection, int code = QWebSocketProtocol::CloseCodeNormal, const QString& reason = {});
    // Cuts the TCP connection without a closing handshake.
    void abort(int connection);
    // Takes over a TCP connection whose WebSocket handshake has not been read
    // yet (one another server on this computer accepted), answers the
    // handshake and records the connection like one accepted here. It owns
    // the socket from then on.
    void adopt(QTcpSocket* socket);
    // Stops listening and aborts every connection. The records stay readable.
    void stop();

    QList<RecordedWebSocketConnection> connections() const;
    QList<WebSocketMessage> messages() const;
    int connectionCount() const;
    int openConnectionCount() const;
    bool isOpen(int connection) const;

    bool waitForConnections(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    bool waitForMessages(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    bool waitForClosed(int connection, std::chrono::milliseconds timeout = std::chrono::seconds(5));

signals:
    void connected(int connection);
    void messageReceived(int sequence);
    void disconnected(int connection);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Testing
