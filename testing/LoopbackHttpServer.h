// An HTTP/1.1 server on 127.0.0.1 that a test starts, scripts and stops, so the
// client code under test talks to a real socket in the real wire format.
//
// It listens on a free port from construction until stop() or destruction.
// Routes choose the answer: an exact path, a path prefix or a predicate, each
// optionally limited to one method; when several routes match, the one added
// last wins, so a test can override a route set up by a fixture. A request no
// route matches gets 404. Every request is recorded on arrival, matched or not.
//
// Connections are persistent (keep-alive) unless the client asks otherwise, any
// number may be open at once, and requests pipelined on one connection are
// answered in order, so a delayed answer holds back the answers behind it on the
// same connection but never those on other connections. Request bodies may come
// with Content-Length or chunked transfer coding.
//
// The server lives on the thread that created it and does all its work from
// that thread's event loop; the wait functions run that loop.
#pragma once

#include "testing/HttpResponse.h"
#include "testing/RecordedRequest.h"
#include "testing/ServerSentEvent.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace Testing {

class LoopbackWebSocketServer;

class LoopbackHttpServer : public QObject {
    Q_OBJECT
    struct Private;

public:
    using Predicate = std::function<bool(const RecordedRequest&)>;
    using Builder = std::function<HttpResponse(const RecordedRequest&)>;

    // Which requests a route takes and how it answers them. A new route answers
    // 200 with an empty body until it is told otherwise; each respond call
    // replaces the answer set before.
    class Route {
    public:
        // Answers every request the same way.
        Route& respond(HttpResponse response);
        // Answers the first request with the first response, the second with the
        // second, and every later one with the last (for example 401, then 200).
        Route& respondInSequence(QList<HttpResponse> responses);
        // Builds each answer from the recorded request.
        Route& respondWith(Builder builder);
        // How many requests this route has answered.
        int hitCount() const { return m_hits; }

    private:
        friend class LoopbackHttpServer;
        friend struct LoopbackHttpServer::Private;
        explicit Route(Predicate matches);
        HttpResponse answer(const RecordedRequest& request);

        Predicate m_matches;
        QList<HttpResponse> m_sequence;
        Builder m_builder;
        int m_hits = 0;
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    bool isListening() const;
    quint16 port() const;
    // "http://127.0.0.1:PORT", without a trailing slash.
    QUrl baseUrl() const;
    // The base URL joined with a path and optional query, for example url("/v1/quotes?symbols=SPY").
    QUrl url(const QString& pathAndQuery) const;

    // An empty method matches every method. The returned route lives as long as the server.
    Route& route(const QByteArray& method, const QString& path);
    Route& routePrefix(const QByteArray& method, const QString& pathPrefix);
    Route& routeWhere(Predicate matches);

    QList<RecordedRequest> requests() const;
    // Requests whose path equals `path`, whatever their method or query.
    QList<RecordedRequest> requestsTo(const QString& path) const;
    int requestCount() const;
    // Runs the event loop until at least `count` requests have arrived; false on time-out.
    bool waitForRequests(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Event streams whose head has been written and that have not ended.
    int openStreamCount() const;
    bool waitForOpenStreams(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Writes an event to every open stream.
    void pushEvent(const ServerSentEvent& event);
    // Writes an event to the stream answering the request with this sequence
    // number; false when that stream is not open.
    bool pushEventTo(int requestSequence, const ServerSentEvent& event);
    // Ends every open stream cleanly; the connections stay usable.
    void closeStreams();
    // Aborts every open connection, as a network failure would; the server keeps listening.
    void dropConnections();

    // Serves WebSockets on this server's own port, as a back end that serves
    // its socket on the same origin as its HTTP API does: a connection whose
    // first request is a WebSocket handshake (GET with "Upgrade: websocket")
    // that `accepts` takes is handed, unread, to `sockets`, which records it
    // and speaks to it from then on. The handshake is not recorded here. A
    // handshake `accepts` refuses is answered by the routes like any request.
    void forwardWebSockets(Predicate accepts, LoopbackWebSocketServer& sockets);

    // Stops listening and aborts every connection. The records stay readable.
    void stop();
    // After stop(), listens again on the same port, as a server that comes
    // back; false when the port is taken meanwhile.
    bool listenAgain();

signals:
    void requestReceived(int sequence);

private:
    std::unique_ptr<Private> d;
};

} // namespace Testing
