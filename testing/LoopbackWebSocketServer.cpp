// Built on QWebSocketServer in non-secure mode. Each accepted QWebSocket stays
// in `peers` at its connection index for the server's lifetime; its pointer is
// cleared once the connection has ended, so indices given to the test never
// change meaning.
#include "testing/LoopbackWebSocketServer.h"

#include "testing/WaitUntil.h"

#include <QHostAddress>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <utility>
#include <vector>

namespace Testing {

// Accepts WebSocket connections, records their handshakes, messages and endings, and plays the
// answers a test has scripted. A connection is known everywhere by its index in `peers`: accept()
// assigns it, received() stamps it on each message, and send(), close() and abort() look the
// socket up by it through openSocket(). Incoming messages go to a matching handler, which answers
// through the owner `q`. Endings, whether from the client or from abort(), meet in ended(), which
// closes the record.
struct LoopbackWebSocketServer::Private {
    struct Peer {
        QWebSocket* socket = nullptr;
        // QWebSocket announces a closing handshake, sent or answered, with
        // aboutToClose(); a connection that ends without one ended abnormally.
        // abort() announces itself the same way, hence the second flag.
        bool closingHandshake = false;
        bool aborted = false;
        RecordedWebSocketConnection record;
    };

    struct Handler {
        MessagePredicate matches;
        MessageHandler handle;
    };

    explicit Private(LoopbackWebSocketServer* owner)
        : q(owner), server(QStringLiteral("Corvak loopback"), QWebSocketServer::NonSecureMode) {}

    void accept();
    void received(int connection, WebSocketMessage message);
    void ended(int connection);
    QWebSocket* openSocket(int connection) const;

    LoopbackWebSocketServer* q;
    QWebSocketServer server;
    // Set once, when listening succeeds, and kept after stop(), so url() still names the same port
    // then; 0 if listening failed.
    quint16 port = 0;
    // Only grows. Appending may move the elements, so hold an index rather than a reference across
    // anything that can accept a connection.
    std::vector<Peer> peers;
    QList<WebSocketMessage> messages;
    QList<WebSocketMessage> greeting;
    ConnectHandler connectHandler;
    std::vector<Handler> handlers;
};

void LoopbackWebSocketServer::Private::accept() {
    // One newConnection signal may find several connections waiting, so the queue is drained.
    while (server.hasPendingConnections()) {
        QWebSocket* socket = server.nextPendingConnection();
        const int index = int(peers.size());
        RecordedWebSocketConnection record;
        record.index = index;
        record.url = socket->requestUrl();
        record.path = record.url.path();
        record.query = QUrlQuery(record.url);
        const QNetworkRequest handshake = socket->request();
        for (const QByteArray& name : handshake.rawHeaderList()) {
            record.headers.append(HttpHeader{name, handshake.rawHeader(name)});
        }
        record.origin = socket->origin();
        record.subprotocol = socket->subprotocol();
        // The peer must be stored before the greeting goes out, because send() finds the socket
        // through `peers`.
        peers.push_back({socket, false, false, record});

        // The socket is also the context object, which lets ended() remove all four of these
        // connections with a single disconnect. The lambdas capture the index because a reference
        // into `peers` could dangle.
        QObject::connect(socket, &QWebSocket::textMessageReceived, socket, [this, index](const QString& text) {
            received(index, WebSocketMessage::text(text));
        });
        QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket, [this, index](const QByteArray& data) {
            received(index, WebSocketMessage::binary(data));
        });
        QObject::connect(socket, &QWebSocket::aboutToClose, socket,
                         [this, index] { peers[index].closingHandshake = true; });
        QObject::connect(socket, &QWebSocket::disconnected, socket, [this, index] { ended(index); });

        // A new client gets the greeting first, then whatever the connect handler sends;
        // `connected` is emitted after both.
        for (const WebSocketMessage& message : std::as_const(greeting)) {
            q->send(index, message);
        }
        if (connectHandler) {
            connectHandler(record, *q);
        }
        emit q->connected(index);
    }
}

void LoopbackWebSocketServer::Private::received(int connection, WebSocketMessage message) {
    message.connection = connection;
    messages.append(message);
    // Taken before a handler runs, since a handler that runs the event loop could let further
    // messages in. The first message gets sequence 0.
    const int sequence = int(messages.size()) - 1;
    // Searches from the newest handler back and stops at the first match: with handlers A then B
    // both matching, only B runs. A test can thus override an earlier rule.
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
        if (handler->matches(message)) {
            // A copy, so a handler may add handlers while it runs.
            const MessageHandler handle = handler->handle;
            handle(message, *q);
            break;
        }
    }
    // Emitted whether or not a handler matched, and after its replies were handed to the socket.
    emit q->messageReceived(sequence);
}

// Closes the record of a connection exactly once. The first call takes the socket pointer and
// leaves null, so a second call, as abort() may cause, returns early.
void LoopbackWebSocketServer::Private::ended(int connection) {
    Peer& peer = peers[connection];
    if (!peer.socket) {
        return;
    }
    QWebSocket* socket = std::exchange(peer.socket, nullptr);
    // Drops the lambdas set up in accept(), so nothing the socket still reports reaches this
    // object.
    QObject::disconnect(socket, nullptr, socket, nullptr);
    peer.record.closed = true;
    // An abort after a closing handshake has begun still counts as abnormal, so both flags are
    // needed: with both set, the recorded code is 1006 and the reason is left alone.
    if (peer.closingHandshake && !peer.aborted) {
        peer.record.closeCode = static_cast<int>(socket->closeCode());
        peer.record.closeReason = socket->closeReason();
    } else {
        peer.record.closeCode = QWebSocketProtocol::CloseCodeAbnormalDisconnection;
    }
    // This can run inside the socket's own `disconnected` signal, so deletion has to wait for the
    // event loop.
    socket->deleteLater();
    emit q->disconnected(connection);
}

// Gives null both for an index that was never assigned and for a connection that has ended, so
// callers need one check only.
QWebSocket* LoopbackWebSocketServer::Private::openSocket(int connection) const {
    if (connection < 0 || connection >= int(peers.size())) {
        return nullptr;
    }
    return peers[connection].socket;
}

LoopbackWebSocketServer::LoopbackWebSocketServer(QObject* parent)
    : QObject(parent), d(std::make_unique<Private>(this)) {
    connect(&d->server, &QWebSocketServer::newConnection, this, [this] { d->accept(); });
    // Port 0 lets the system pick a free port, which is then read back.
    if (d->server.listen(QHostAddress::LocalHost, 0)) {
        d->port = d->server.serverPort();
    } else {
        qWarning("LoopbackWebSocketServer: cannot listen on 127.0.0.1: %s", qPrintable(d->server.errorString()));
    }
}

LoopbackWebSocketServer::~LoopbackWebSocketServer() {
    // Must run while `d` still exists, because aborting the connections goes through it.
    stop();
}

bool LoopbackWebSocketServer::isListening() const {
    return d->server.isListening();
}

quint16 LoopbackWebSocketServer::port() const {
    return d->port;
}

QUrl LoopbackWebSocketServer::url() const {
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(d->port);
    return url;
}

QUrl LoopbackWebSocketServer::url(const QString& pathAndQuery) const {
    return QUrl(url().toString() + pathAndQuery);
}

void LoopbackWebSocketServer::setSupportedSubprotocols(const QStringList& subprotocols) {
    d->server.setSupportedSubprotocols(subprotocols);
}

void LoopbackWebSocketServer::sendOnConnect(QList<WebSocketMessage> messages) {
    // Replaces the earlier greeting; connections already accepted are not sent the new one.
    d->greeting = std::move(messages);
}

void LoopbackWebSocketServer::onConnect(ConnectHandler handler) {
    d->connectHandler = std::move(handler);
}

void LoopbackWebSocketServer::onMessage(MessagePredicate matches, MessageHandler handler) {
    d->handlers.push_back({std::move(matches), std::move(handler)});
}

// Replies go only to the connection the message came from, in list order. An empty list still
// counts as a match, so it silences older handlers for those messages.
void LoopbackWebSocketServer::replyTo(MessagePredicate matches, QList<WebSocketMessage> replies) {
    onMessage(std::move(matches), [replies = std::move(replies)](const WebSocketMessage& message,
                                                                  LoopbackWebSocketServer& server) {
        for (const WebSocketMessage& reply : replies) {
            server.send(message.connection, reply);
        }
    });
}

LoopbackWebSocketServer::MessagePredicate LoopbackWebSocketServer::textEquals(const QString& text) {
    // The type is tested first, so a binary message with the same bytes does not match.
    return [text](const WebSocketMessage& message) { return message.isText() && message.toText() == text; };
}

LoopbackWebSocketServer::MessagePredicate LoopbackWebSocketServer::textContains(const QString& fragment) {
    return [fragment](const WebSocketMessage& message) {
        return message.isText() && message.toText().contains(fragment);
    };
}

bool LoopbackWebSocketServer::send(int connection, const WebSocketMessage& message) {
    QWebSocket* socket = d->openSocket(connection);
    if (!socket) {
        return false;
    }
    if (message.isText()) {
        socket->sendTextMessage(message.toText());
    } else {
        socket->sendBinaryMessage(message.payload);
    }
    // True means the message was handed to an open socket, not that the client has received it.
    return true;
}

void LoopbackWebSocketServer::sendToAll(const WebSocketMessage& message) {
    for (int connection = 0; connection < int(d->peers.size()); ++connection) {
        // Ended connections keep their index, and send() skips them by returning false.
        send(connection, message);
    }
}

void LoopbackWebSocketServer::close(int connection, int code, const QString& reason) {
    if (QWebSocket* socket = d->openSocket(connection)) {
        // Qt takes every code, an application's too, through its enumeration type.
        socket->close(static_cast<QWebSocketProtocol::CloseCode>(code), reason);
    }
}

void LoopbackWebSocketServer::abort(int connection) {
    if (QWebSocket* socket = d->openSocket(connection)) {
        // Set before the call below, which may run ended() at once, and ended() reads this flag.
        d->peers[connection].aborted = true;
        socket->abort();
        // abort() may or may not report the disconnection itself; ending twice is harmless.
        d->ended(connection);
    }
}

void LoopbackWebSocketServer::adopt(QTcpSocket* socket) {
    // The handshake must still be unread in the socket, as the WebSocket server parses it itself.
    // The connection then arrives through accept() like one made to this server's own port, with
    // the next free index.
    d->server.handleConnection(socket);
}

void LoopbackWebSocketServer::stop() {
    // Listening ends before the loop, so no new client connects while the others are aborted.
    // Peers and messages are kept, so the records stay readable.
    d->server.close();
    for (int connection = 0; connection < int(d->peers.size()); ++connection) {
        abort(connection);
    }
}

QList<RecordedWebSocketConnection> LoopbackWebSocketServer::connections() const {
    QList<RecordedWebSocketConnection> records;
    // Ended connections are included, so a record's position in the list equals its index.
    for (const Private::Peer& peer : d->peers) {
        records.append(peer.record);
    }
    return records;
}

QList<WebSocketMessage> LoopbackWebSocketServer::messages() const {
    return d->messages;
}

int LoopbackWebSocketServer::connectionCount() const {
    return int(d->peers.size());
}

int LoopbackWebSocketServer::openConnectionCount() const {
    int open = 0;
    for (const Private::Peer& peer : d->peers) {
        open += peer.socket ? 1 : 0;
    }
    return open;
}

bool LoopbackWebSocketServer::isOpen(int connection) const {
    return d->openSocket(connection) != nullptr;
}

bool LoopbackWebSocketServer::waitForConnections(int count, std::chrono::milliseconds timeout) {
    // Counts connections ever accepted, including those that have ended since.
    return waitUntil([&] { return connectionCount() >= count; }, timeout);
}

bool LoopbackWebSocketServer::waitForMessages(int count, std::chrono::milliseconds timeout) {
    // The count is a total since construction: after three messages, waiting for one more takes a
    // count of 4.
    return waitUntil([&] { return d->messages.size() >= count; }, timeout);
}

bool LoopbackWebSocketServer::waitForClosed(int connection, std::chrono::milliseconds timeout) {
    // The first test matters because isOpen() is also false for an index not yet assigned; without
    // it, waiting on connection 0 before any client arrives would succeed at once.
    return waitUntil([&] { return connection < connectionCount() && !isOpen(connection); }, timeout);
}

} // namespace Testing

#include "moc_LoopbackWebSocketServer.cpp"
