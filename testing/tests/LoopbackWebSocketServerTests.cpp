// The loopback WebSocket server driven by QWebSocket clients.
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWebSocketServer.h"
#include "testing/WaitUntil.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Testing::LoopbackWebSocketServer;
using Testing::WebSocketMessage;

// A QWebSocket client that keeps everything it receives and how it was closed.
class Client {
public:
    // The handlers are attached before the socket is opened, so messages sent by the server right
    // after the handshake are not missed. Text and binary messages go into one list, which keeps
    // their relative order for the tests to compare.
    explicit Client(const QString& origin = {}) : socket(origin) {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            received.append(WebSocketMessage::text(text));
        });
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& data) {
            received.append(WebSocketMessage::binary(data));
        });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] { disconnected = true; });
        // The overload has to be picked by its argument type, because QWebSocket uses the name
        // error for both a getter and this signal.
        QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         [this](QAbstractSocket::SocketError error) { errors.append(error); });
    }

    // Returns true only if the connection stands when the wait ends. A disconnect ends the wait
    // early, and a timeout also gives false. The disconnected flag is never reset, so a Client is
    // good for one connection only.
    bool open(const QNetworkRequest& request, const QWebSocketHandshakeOptions& options = {}) {
        socket.open(request, options);
        return Testing::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState || disconnected; }) &&
               !disconnected;
    }

    // The count is the total since the client was created, not the number of messages still to
    // come. More messages than asked for also satisfy it.
    bool waitForReceived(qsizetype count) {
        return Testing::waitUntil([&] { return received.size() >= count; });
    }

    QWebSocket socket;
    QList<WebSocketMessage> received;
    // Stays empty when the connection ends with a closing handshake, which lets a test tell an
    // orderly close from an abort.
    QList<QAbstractSocket::SocketError> errors;
    bool disconnected = false;
};

class LoopbackWebSocketServerTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so the tests can rely on a bound port.
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    // The client lives on the heap because its handlers capture its address, which must not change
    // when it is handed to the caller. A failed open is reported but still returns a client, since
    // GoogleTest's fatal assertions cannot be used in a function that returns a value.
    std::unique_ptr<Client> connect(const QString& pathAndQuery = QStringLiteral("/")) {
        auto client = std::make_unique<Client>();
        EXPECT_TRUE(client->open(QNetworkRequest(server.url(pathAndQuery))));
        return client;
    }

    LoopbackWebSocketServer server;
};

TEST_F(LoopbackWebSocketServerTest, UrlsPointAtTheLoopbackPort) {
    EXPECT_NE(server.port(), 0);
    EXPECT_EQ(server.url().toString(), QStringLiteral("ws://127.0.0.1:%1").arg(server.port()));
    EXPECT_EQ(server.url(QStringLiteral("/ws?v=2")).toString(),
              QStringLiteral("ws://127.0.0.1:%1/ws?v=2").arg(server.port()));
}

TEST_F(LoopbackWebSocketServerTest, RecordsTheHandshakeOfEachConnection) {
    // The origin is fixed when the socket is constructed, whereas the custom header below belongs
    // to the request.
    Client first(QStringLiteral("https://corvak.test"));
    QNetworkRequest request(server.url(QStringLiteral("/realtime/v1/websocket?apikey=anon&vsn=1.0.0")));
    request.setRawHeader("X-Client-Info", "corvak/0.1");
    ASSERT_TRUE(first.open(request));
    // Opened only after the first client is connected, so the order of the indexes, 0 and then 1,
    // is certain.
    const std::unique_ptr<Client> second = connect(QStringLiteral("/other"));
    // A client can consider itself connected before the server has recorded it, so the test waits
    // for the server's side before reading the records.
    ASSERT_TRUE(server.waitForConnections(2));

    const QList<Testing::RecordedWebSocketConnection> connections = server.connections();
    ASSERT_EQ(connections.size(), 2);
    EXPECT_EQ(connections[0].index, 0);
    EXPECT_EQ(connections[0].path, QStringLiteral("/realtime/v1/websocket"));
    EXPECT_EQ(connections[0].query.queryItemValue(QStringLiteral("apikey")), QStringLiteral("anon"));
    EXPECT_EQ(connections[0].query.queryItemValue(QStringLiteral("vsn")), QStringLiteral("1.0.0"));
    // The header was sent as X-Client-Info, so this also shows that the lookup ignores case.
    EXPECT_EQ(connections[0].header("x-client-info"), "corvak/0.1");
    EXPECT_EQ(connections[0].origin, QStringLiteral("https://corvak.test"));
    EXPECT_FALSE(connections[0].closed);
    EXPECT_EQ(connections[1].index, 1);
    EXPECT_EQ(connections[1].path, QStringLiteral("/other"));
    EXPECT_EQ(server.openConnectionCount(), 2);
}

TEST_F(LoopbackWebSocketServerTest, AgreesToASupportedSubprotocol) {
    // Has to be set before the client opens, because the subprotocol is settled during the
    // handshake.
    server.setSupportedSubprotocols({QStringLiteral("corvak.v1")});
    Client client;
    QWebSocketHandshakeOptions options;
    // The client names v2 first, but the server supports only v1, so both sides have to settle on
    // the second choice.
    options.setSubprotocols({QStringLiteral("corvak.v2"), QStringLiteral("corvak.v1")});
    ASSERT_TRUE(client.open(QNetworkRequest(server.url()), options));
    ASSERT_TRUE(server.waitForConnections(1));
    EXPECT_EQ(client.socket.subprotocol(), QStringLiteral("corvak.v1"));
    EXPECT_EQ(server.connections().first().subprotocol, QStringLiteral("corvak.v1"));
}

TEST_F(LoopbackWebSocketServerTest, SendsScriptedMessagesOnConnectThenRunsTheConnectHandler) {
    // The script is sent to every new connection, not just to the first, so each client expects
    // these two messages plus the handler's one.
    server.sendOnConnect({WebSocketMessage::text(R"({"type":"welcome"})"), WebSocketMessage::binary("\x01\x02")});
    // The handler gets the server itself and answers through the connection's index, so one
    // handler can address each client separately.
    server.onConnect([](const Testing::RecordedWebSocketConnection& connection, LoopbackWebSocketServer& self) {
        self.send(connection.index, WebSocketMessage::text("you are " + QString::number(connection.index)));
    });

    const std::unique_ptr<Client> first = connect();
    const std::unique_ptr<Client> second = connect();
    ASSERT_TRUE(first->waitForReceived(3));
    ASSERT_TRUE(second->waitForReceived(3));
    // The whole list is compared because the order is the point: the scripted messages come first,
    // then what the handler sends.
    EXPECT_EQ(first->received, QList<WebSocketMessage>({WebSocketMessage::text(R"({"type":"welcome"})"),
                                                        WebSocketMessage::binary("\x01\x02"),
                                                        WebSocketMessage::text("you are 0")}));
    EXPECT_EQ(second->received.last(), WebSocketMessage::text("you are 1"));
}

TEST_F(LoopbackWebSocketServerTest, RecordsClientMessagesInOrderWithTheirConnection) {
    const std::unique_ptr<Client> first = connect();
    const std::unique_ptr<Client> second = connect();
    ASSERT_TRUE(server.waitForConnections(2));

    first->socket.sendTextMessage(QStringLiteral("a1"));
    // Nothing orders messages that travel on different connections, so each one has to be recorded
    // before the next is sent. Without these waits, b1 could be recorded ahead of a1.
    ASSERT_TRUE(server.waitForMessages(1));
    // The length is given explicitly because the data contains a zero byte. Without it the array
    // would end after b1, and the test would not show that binary data passes unchanged.
    second->socket.sendBinaryMessage(QByteArray("b1\0b1", 5));
    ASSERT_TRUE(server.waitForMessages(2));
    first->socket.sendTextMessage(QStringLiteral("a2 ünïcode"));
    ASSERT_TRUE(server.waitForMessages(3));

    using Kind = WebSocketMessage::Kind;
    // Each entry holds the kind, the payload bytes and the index of the sending connection. Text
    // is recorded as UTF-8, hence the conversion for the non-ASCII message.
    const QList<WebSocketMessage> expected = {
        {Kind::Text, "a1", 0},
        {Kind::Binary, QByteArray("b1\0b1", 5), 1},
        {Kind::Text, QStringLiteral("a2 ünïcode").toUtf8(), 0},
    };
    EXPECT_EQ(server.messages(), expected);
}

TEST_F(LoopbackWebSocketServerTest, HandlersAnswerMatchingMessagesAndTheLatestWins) {
    server.replyTo(LoopbackWebSocketServer::textContains(QStringLiteral("subscribe")),
                   {WebSocketMessage::text(QStringLiteral("ack"))});
    // Both matchers accept "subscribe QQQ", and the handler added later is the one that runs. The
    // older reply is not sent as well.
    server.onMessage(LoopbackWebSocketServer::textEquals(QStringLiteral("subscribe QQQ")),
                     [](const WebSocketMessage& message, LoopbackWebSocketServer& self) {
                         self.send(message.connection, WebSocketMessage::text(QStringLiteral("ack QQQ")));
                         self.send(message.connection, WebSocketMessage::binary("snapshot"));
                     });

    const std::unique_ptr<Client> client = connect();
    // The three messages get none, one and two answers: ping matches nothing, SPY gets the ack,
    // and QQQ gets a text and a binary message.
    for (const char* text : {"ping", "subscribe SPY", "subscribe QQQ"}) {
        client->socket.sendTextMessage(QString::fromUtf8(text));
    }
    // All three messages are recorded, including ping, which no handler answered.
    ASSERT_TRUE(server.waitForMessages(3));
    ASSERT_TRUE(client->waitForReceived(3));
    EXPECT_EQ(client->received, QList<WebSocketMessage>({WebSocketMessage::text(QStringLiteral("ack")),
                                                         WebSocketMessage::text(QStringLiteral("ack QQQ")),
                                                         WebSocketMessage::binary("snapshot")}));
}

TEST_F(LoopbackWebSocketServerTest, SendsToOneOrAllClientsOnDemand) {
    const std::unique_ptr<Client> first = connect();
    const std::unique_ptr<Client> second = connect();
    ASSERT_TRUE(server.waitForConnections(2));

    EXPECT_TRUE(server.send(1, WebSocketMessage::text(QStringLiteral("only you"))));
    server.sendToAll(WebSocketMessage::text(QStringLiteral("everyone")));
    // The valid indexes are 0 and 1. An index past the end or below zero returns false and
    // delivers nothing, as the received lists below confirm.
    EXPECT_FALSE(server.send(2, WebSocketMessage::text(QStringLiteral("nobody"))));
    EXPECT_FALSE(server.send(-1, WebSocketMessage::text(QStringLiteral("nobody"))));

    // The first client waits for one message and the second for two, because the targeted message
    // went only to index 1.
    ASSERT_TRUE(first->waitForReceived(1));
    ASSERT_TRUE(second->waitForReceived(2));
    EXPECT_EQ(first->received, QList<WebSocketMessage>({WebSocketMessage::text(QStringLiteral("everyone"))}));
    EXPECT_EQ(second->received, QList<WebSocketMessage>({WebSocketMessage::text(QStringLiteral("only you")),
                                                         WebSocketMessage::text(QStringLiteral("everyone"))}));
}

// This test uses no fixture because each case ends its connection, and one stops the server
// altogether. A new server for each case also means that the connection under test always has
// index 0.
TEST(LoopbackWebSocketServer, EndsConnectionsTheWayTheTestAsks) {
    using Code = QWebSocketProtocol::CloseCode;
    struct Case {
        const char* name;
        std::function<void(LoopbackWebSocketServer&)> end;
        // A closing handshake gives the client its code and reason; an abort
        // gives it a socket error and no close frame.
        bool handshake;
        // The code's number: an application's code lies outside Qt's enumeration.
        int code;
        QString reason;
    };
    // The first two cases send a close frame, so code and reason reach the client. The last two
    // cut the connection, and the server records the abnormal code with an empty reason. That code
    // is never sent in a close frame; it only marks that none was exchanged.
    const std::vector<Case> cases = {
        {"close with an application code",
         [](LoopbackWebSocketServer& server) { server.close(0, 4001, QStringLiteral("session replaced")); },
         true, 4001, QStringLiteral("session replaced")},
        {"close going away", [](LoopbackWebSocketServer& server) { server.close(0, Code::CloseCodeGoingAway); }, true,
         Code::CloseCodeGoingAway, QString()},
        {"abort", [](LoopbackWebSocketServer& server) { server.abort(0); }, false,
         Code::CloseCodeAbnormalDisconnection, QString()},
        {"stop", [](LoopbackWebSocketServer& server) { server.stop(); }, false, Code::CloseCodeAbnormalDisconnection,
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackWebSocketServer server;
        Client client;
        ASSERT_TRUE(client.open(QNetworkRequest(server.url())));
        // The scripted end addresses connection 0, so the server must know that connection before
        // the case runs.
        ASSERT_TRUE(server.waitForConnections(1));

        c.end(server);
        ASSERT_TRUE(Testing::waitUntil([&] { return client.disconnected; }));
        if (c.handshake) {
            EXPECT_TRUE(client.errors.isEmpty());
            EXPECT_EQ(static_cast<int>(client.socket.closeCode()), c.code);
            EXPECT_EQ(client.socket.closeReason(), c.reason);
        } else {
            // Exactly one error is expected, so a second report for the same loss would fail the
            // test too.
            EXPECT_EQ(client.errors, QList({QAbstractSocket::RemoteHostClosedError}));
        }
        // The two sides learn of the end separately. The client being disconnected does not mean
        // that the server has completed its record, so the test waits for that as well.
        ASSERT_TRUE(server.waitForClosed(0));
        const Testing::RecordedWebSocketConnection record = server.connections().first();
        EXPECT_TRUE(record.closed);
        EXPECT_EQ(record.closeCode, c.code);
        EXPECT_EQ(record.closeReason, c.reason);
        EXPECT_EQ(server.openConnectionCount(), 0);
        // The record remains after the connection has ended, but its index no longer accepts
        // messages, so a late send returns false.
        EXPECT_FALSE(server.send(0, WebSocketMessage::text(QStringLiteral("late"))));
    }
}

TEST_F(LoopbackWebSocketServerTest, RecordsHowTheClientEndedTheConnection) {
    using Code = QWebSocketProtocol::CloseCode;
    const std::unique_ptr<Client> closing = connect();
    const std::unique_ptr<Client> aborting = connect();
    // Both connections must be on record before they end. They were opened in turn, so the closing
    // client is index 0 and the aborting one index 1.
    ASSERT_TRUE(server.waitForConnections(2));

    closing->socket.close(Code::CloseCodeGoingAway, QStringLiteral("window closed"));
    aborting->socket.abort();
    ASSERT_TRUE(server.waitForClosed(0));
    ASSERT_TRUE(server.waitForClosed(1));

    const QList<Testing::RecordedWebSocketConnection> records = server.connections();
    EXPECT_EQ(records[0].closeCode, Code::CloseCodeGoingAway);
    EXPECT_EQ(records[0].closeReason, QStringLiteral("window closed"));
    // An abort sends no close frame, so the server has no code or reason from the client and
    // records the abnormal code with an empty reason.
    EXPECT_EQ(records[1].closeCode, Code::CloseCodeAbnormalDisconnection);
    EXPECT_TRUE(records[1].closeReason.isEmpty());
}

TEST_F(LoopbackWebSocketServerTest, StopRefusesNewConnectionsAndKeepsTheRecords) {
    const std::unique_ptr<Client> before = connect();
    before->socket.sendTextMessage(QStringLiteral("hello"));
    // The message has to be recorded before the server stops, otherwise the count below would
    // depend on timing.
    ASSERT_TRUE(server.waitForMessages(1));
    // Taken while the server still listens, since the URL contains its port.
    const QUrl url = server.url();

    server.stop();
    EXPECT_FALSE(server.isListening());
    Client after;
    EXPECT_FALSE(after.open(QNetworkRequest(url)));
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_EQ(server.messages().size(), 1);
    // Stopping also ends the connections that are still open and marks their records as closed,
    // without the client doing anything.
    EXPECT_TRUE(server.connections().first().closed);
}

// A back end serves its socket on the same origin as its HTTP API: the HTTP
// server hands the handshakes it accepts to the socket server, unread.
TEST(LoopbackWebSocketForwarding, HandshakesTheHttpServerAcceptsReachTheSocketServerOnItsPort) {
    Testing::LoopbackHttpServer http;
    LoopbackWebSocketServer sockets;
    http.route("GET", QStringLiteral("/plain")).respond(Testing::HttpResponse::text("plain"));
    // The predicate sees the parsed request, so comparing the path is enough and the query in
    // /ws?key=1 does not get in the way. Handshakes it rejects are left to the ordinary routes.
    http.forwardWebSockets([](const Testing::RecordedRequest& request) { return request.path == QStringLiteral("/ws"); },
                           sockets);
    sockets.replyTo(LoopbackWebSocketServer::textEquals(QStringLiteral("ping")), {WebSocketMessage::text(QStringLiteral("pong"))});
    // Only the scheme is changed, so the WebSocket client connects to the HTTP server's port and
    // not to the socket server's own.
    auto address = [&](const QString& pathAndQuery) {
        QUrl url = http.url(pathAndQuery);
        url.setScheme(QStringLiteral("ws"));
        return QNetworkRequest(url);
    };

    Client accepted;
    ASSERT_TRUE(accepted.open(address(QStringLiteral("/ws?key=1"))));
    accepted.socket.sendTextMessage(QStringLiteral("ping"));
    ASSERT_TRUE(accepted.waitForReceived(1));
    EXPECT_EQ(accepted.received.first().toText(), QStringLiteral("pong"));
    ASSERT_EQ(sockets.connectionCount(), 1);
    // The path and query come from the handshake itself, which shows that the socket server
    // received the original request head after the connection changed hands.
    EXPECT_EQ(sockets.connections().first().path, QStringLiteral("/ws"));
    EXPECT_EQ(sockets.connections().first().query.queryItemValue(QStringLiteral("key")), QStringLiteral("1"));
    EXPECT_EQ(http.requestCount(), 0) << "a handed-over handshake is not an HTTP request here";

    Client refused;
    // Opened directly and not through Client::open, because that helper does not watch for errors.
    // A refused handshake may show up as an error or as a disconnect, and the wait below accepts
    // either.
    refused.socket.open(address(QStringLiteral("/elsewhere")));
    ASSERT_TRUE(Testing::waitUntil([&] { return !refused.errors.isEmpty() || refused.disconnected; }));
    EXPECT_NE(refused.socket.state(), QAbstractSocket::ConnectedState);
    // Still only the accepted client: a refused handshake never reaches the socket server.
    EXPECT_EQ(sockets.connectionCount(), 1);
    ASSERT_EQ(http.requestCount(), 1) << "the routes answered the refused handshake";
    EXPECT_EQ(http.requests().first().path, QStringLiteral("/elsewhere"));

    // Plain requests on the same port still reach the routes.
    QNetworkAccessManager network;
    // The caller owns a reply from the manager. As it is declared after the manager, it is deleted
    // first.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(http.url(QStringLiteral("/plain")))));
    ASSERT_TRUE(Testing::waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->readAll(), "plain");
    // The WebSocket stayed open during the plain request, so the port served both kinds of traffic
    // at the same time.
    accepted.socket.close();
}

} // namespace
