// The server speaks HTTP/1.1 as RFC 9112 describes it, over a plain QTcpServer.
// Qt's own QAbstractHttpServer (6.4) would do the parsing, but it keeps one value
// per header name and loses the order of fields, and a test must see exactly
// what a client sent; owning the parser also lets a route drop a connection or
// stream an answer in chunks.
//
// Each connection keeps a queue of exchanges (a request and its scripted
// answer). Answers leave in request order: an exchange whose delay has not
// elapsed, or an event stream that is still open, holds back the exchanges
// behind it on the same connection. Everything runs on the server's thread;
// timers take the socket as their context, so they die with it.
#include "testing/LoopbackHttpServer.h"

#include "testing/LoopbackWebSocketServer.h"
#include "testing/WaitUntil.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace Testing {

namespace detail {

// A request head larger than this is refused; no client under test sends one.
constexpr qsizetype maximumHeadSize = 64 * 1024;

// What one look at the front of a connection's buffer yielded. parseRequest keeps nothing between
// calls: on NeedMore the caller leaves the bytes in place and parses again from the start when
// more arrive, so the body in `request` counts only once the state is Complete.
struct ParseOutcome {
    enum class State { NeedMore, Complete, Malformed };
    State state = State::NeedMore;
    // Set once the whole head has arrived, even while the body is still missing.
    bool headComplete = false;
    // Lets the caller send the interim 100 answer to a client that holds back its body.
    bool expectsContinue = false;
    bool closeAfter = false;
    // Bytes to remove from the front of the buffer; stays 0 unless the state is Complete.
    qsizetype consumed = 0;
    RecordedRequest request;
};

// Takes each value as a comma-separated list and compares whole items: "keep-alive, Upgrade" has
// the token "upgrade", "upgrade-x" does not.
bool hasToken(const QList<QByteArray>& fieldValues, QByteArrayView token) {
    for (const QByteArray& value : fieldValues) {
        for (const QByteArray& part : value.split(',')) {
            if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
    }
    return false;
}

// Splits an origin-form target ("/a/b?x=1") or an absolute-form one
// ("http://host/a/b?x=1") into its decoded path and its query.
void splitTarget(const QByteArray& target, RecordedRequest& request) {
    QByteArray originForm = target;
    const qsizetype schemeEnd = target.indexOf("://");
    if (schemeEnd > 0 && !target.startsWith('/')) {
        const qsizetype pathStart = target.indexOf('/', schemeEnd + 3);
        originForm = pathStart < 0 ? QByteArray("/") : target.mid(pathStart);
    }
    const qsizetype queryStart = originForm.indexOf('?');
    const QByteArray encodedPath = queryStart < 0 ? originForm : originForm.left(queryStart);
    // Decoded only after the split, so an encoded question mark (%3F) stays part of the path.
    request.path = QUrl::fromPercentEncoding(encodedPath);
    if (queryStart >= 0) {
        request.query = QUrlQuery(QString::fromLatin1(originForm.mid(queryStart + 1)));
    }
}

// Decodes a chunked body that starts at `from`. Returns the offset just past the
// last chunk and its trailer section, or nothing when more bytes are needed;
// `malformed` is set when the bytes cannot be a chunked body.
std::optional<qsizetype> decodeChunked(const QByteArray& buffer, qsizetype from, QByteArray& body,
                                       bool& malformed) {
    qsizetype position = from;
    while (true) {
        const qsizetype lineEnd = buffer.indexOf("\r\n", position);
        if (lineEnd < 0) {
            return std::nullopt;
        }
        // The size is hexadecimal, so "1a" announces 26 bytes; what follows a semicolon is a chunk
        // extension and is dropped.
        QByteArray sizeText = buffer.mid(position, lineEnd - position);
        const qsizetype extension = sizeText.indexOf(';');
        if (extension >= 0) {
            sizeText.truncate(extension);
        }
        bool ok = false;
        const qlonglong size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0) {
            malformed = true;
            return std::nullopt;
        }
        position = lineEnd + 2;
        if (size == 0) {
            // Trailer fields, if any, end with an empty line; they are not recorded.
            if (buffer.mid(position, 2) == "\r\n") {
                return position + 2;
            }
            // The case without trailers is tested apart because only one line end follows the zero
            // chunk's line there, and this search needs two in a row.
            const qsizetype trailerEnd = buffer.indexOf("\r\n\r\n", position);
            if (trailerEnd < 0) {
                return std::nullopt;
            }
            return trailerEnd + 4;
        }
        // The data counts as arrived only together with the line end that closes it, hence the
        // extra 2.
        if (buffer.size() < position + size + 2) {
            return std::nullopt;
        }
        // The announced size must end exactly at a line end; otherwise the border to the next
        // chunk is lost.
        if (buffer.mid(position + size, 2) != "\r\n") {
            malformed = true;
            return std::nullopt;
        }
        body.append(buffer.constData() + position, size);
        position += size + 2;
    }
}

// Parses the request at the front of `buffer`, which holds no leading empty lines.
ParseOutcome parseRequest(const QByteArray& buffer) {
    using State = ParseOutcome::State;
    ParseOutcome outcome;
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        // Without this limit, a client that never ends its head would make the buffer grow and
        // grow.
        outcome.state = buffer.size() > maximumHeadSize ? State::Malformed : State::NeedMore;
        return outcome;
    }

    // Splitting at '\n' leaves a '\r' on the lines before the last; trimmed() takes it off the
    // request line, the loop below off the fields.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // Two spaces in a row fail here too: split() keeps the empty part between them, and the count
    // becomes 4.
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || requestLine[1].isEmpty()
        || !requestLine[2].startsWith("HTTP/1.")) {
        outcome.state = State::Malformed;
        return outcome;
    }
    RecordedRequest& request = outcome.request;
    request.method = requestLine[0];
    request.target = requestLine[1];
    splitTarget(request.target, request);

    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        // A colon at 0 means an empty name, and -1 a line that is no field. White space in the
        // name, as in "Host : x", is refused as well.
        const qsizetype colon = line.indexOf(':');
        // Folded lines (starting with white space) are obsolete and refused, as RFC 9112 allows.
        if (colon <= 0 || line.startsWith(' ') || line.startsWith('\t')
            || line.left(colon).contains(' ') || line.left(colon).contains('\t')) {
            outcome.state = State::Malformed;
            return outcome;
        }
        request.headers.append(HttpHeader{line.left(colon), line.mid(colon + 1).trimmed()});
    }
    // Set before the body is looked at, because read() (for the 100 answer) and
    // handOverWebSocket() act on the head alone.
    outcome.headComplete = true;
    outcome.expectsContinue = request.header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0;

    const QList<QByteArray> connectionOptions = request.headerValues("Connection");
    const bool http10 = requestLine[2] == "HTTP/1.0";
    // HTTP/1.1 connections stay open unless told to close; HTTP/1.0 ones close unless told to stay
    // open.
    outcome.closeAfter = hasToken(connectionOptions, "close") || (http10 && !hasToken(connectionOptions, "keep-alive"));

    const qsizetype bodyStart = headEnd + 4;
    // This branch returns on its own, so a Content-Length beside a Transfer-Encoding has no
    // effect.
    const QList<QByteArray> transferCodings = request.headerValues("Transfer-Encoding");
    if (!transferCodings.isEmpty()) {
        const QList<QByteArray> codings = transferCodings.last().split(',');
        // Only a final chunked coding marks where the body ends. "gzip, chunked" passes, and the
        // recorded body is then still gzip data; "chunked, gzip" is malformed.
        if (codings.last().trimmed().compare("chunked", Qt::CaseInsensitive) != 0) {
            outcome.state = State::Malformed;
            return outcome;
        }
        bool malformed = false;
        const std::optional<qsizetype> end = decodeChunked(buffer, bodyStart, request.body, malformed);
        // With neither an error nor an end, the state stays NeedMore and the partly filled body is
        // thrown away with the outcome.
        if (malformed) {
            outcome.state = State::Malformed;
        } else if (end) {
            outcome.state = State::Complete;
            outcome.consumed = *end;
        }
        return outcome;
    }

    // Without a length field the body is empty, so a plain GET is complete as soon as its head is.
    qlonglong contentLength = 0;
    const QList<QByteArray> lengths = request.headerValues("Content-Length");
    if (!lengths.isEmpty()) {
        bool ok = false;
        contentLength = lengths.first().toLongLong(&ok);
        // Repeated fields pass only when they are the same byte for byte: "5" and "5" give 5, "5"
        // and "05" are malformed.
        const bool allEqual = std::all_of(lengths.begin(), lengths.end(),
                                          [&](const QByteArray& value) { return value == lengths.first(); });
        if (!ok || contentLength < 0 || !allEqual) {
            outcome.state = State::Malformed;
            return outcome;
        }
    }
    if (buffer.size() - bodyStart < contentLength) {
        return outcome;
    }
    request.body = buffer.mid(bodyStart, contentLength);
    // With the head ending at 20 and a length of 5, the body covers offsets 24 to 28 and 29 bytes
    // are consumed; what follows belongs to the next request.
    outcome.consumed = bodyStart + contentLength;
    outcome.state = State::Complete;
    return outcome;
}

// Clients go by the number and the phrase is for human readers, so a code without an entry still
// gets a usable status line.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 412: return "Precondition Failed";
    case 413: return "Content Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Content";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

// pump() asks this both for the Content-Length field and for the body, so the two agree. Answers
// with 1xx, 204 or 304 end with their head; body bytes after it would be taken for the start of
// the next answer.
bool statusAllowsBody(int status) {
    return status >= 200 && status != 204 && status != 304;
}

// Ends after the last field; the caller adds the empty line that closes the head.
QByteArray statusLineAndFields(int status, const HttpHeaders& headers) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    for (const HttpHeader& header : headers) {
        out += header.name + ": " + header.value + "\r\n";
    }
    return out;
}

// 26 bytes go out as "1a", a line end, the bytes and a line end. Empty input gives the zero chunk,
// which ends the body for the client.
QByteArray chunk(const QByteArray& bytes) {
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

} // namespace detail

// The working state behind the server. Data goes from accept() through read() and enqueue() into a
// connection's queue, and pump() writes from the queue's front; delays and event streams pause
// that last step until a timer or finishStream() resumes it. `connections` owns the connections
// between events, so timers and handlers refer to them weakly and stop when one is gone.
struct LoopbackHttpServer::Private {
    // One request on a connection and the state of its answer.
    struct Exchange {
        // Index of the request in `records`, or -1 for a malformed one, which is not recorded.
        int sequence = 0;
        // A HEAD request gets the answer's fields, but neither its body nor its events.
        bool headRequest = false;
        bool closeAfter = false;
        HttpResponse response;
        // The delay has elapsed: the answer may be written once it reaches the front.
        bool ready = false;
        // An event stream whose head has been written.
        bool streaming = false;
        // Set when the stream has ended or its connection is discarded; a step timer that still
        // fires then writes nothing.
        bool finished = false;
        qsizetype nextStep = 0;
        // Set when the wait before `nextStep` starts, so the timer's call goes on to write instead
        // of waiting again.
        bool stepDelayElapsed = false;
    };

    struct Connection {
        int index = 0;
        // discard() schedules its deletion, or it passes to the WebSocket server; `gone` is set in
        // both cases and has to be checked before use.
        QTcpSocket* socket = nullptr;
        // Bytes read but not yet consumed: part of a request, or several requests in a row.
        QByteArray buffer;
        // Limits the interim answer to one per request, although the head is parsed again whenever
        // more of the body arrives.
        bool continueSent = false;
        // No further requests are read: the connection closes after the queued answers.
        bool closing = false;
        // The socket is closed or aborted; nothing more is written.
        bool gone = false;
        // The first request's head has been looked at for a WebSocket handshake.
        bool inspected = false;
        std::deque<std::shared_ptr<Exchange>> queue;
    };

    // A stream whose head is out and which has not ended. The weak reference keeps this list from
    // holding a discarded connection alive.
    struct OpenStream {
        std::weak_ptr<Connection> connection;
        std::shared_ptr<Exchange> exchange;
    };

    explicit Private(LoopbackHttpServer* owner) : q(owner) {}

    void accept();
    void read(std::shared_ptr<Connection> connection);
    // True when the connection went to the WebSocket server, or when its
    // first head has not fully arrived yet and nothing may be read.
    bool handOverWebSocket(const std::shared_ptr<Connection>& connection);
    void enqueue(std::shared_ptr<Connection> connection, std::shared_ptr<Exchange> exchange);
    void pump(std::shared_ptr<Connection> connection);
    void startStream(std::shared_ptr<Connection> connection, std::shared_ptr<Exchange> exchange);
    void runSteps(std::shared_ptr<Connection> connection, std::shared_ptr<Exchange> exchange);
    void finishStream(std::shared_ptr<Connection> connection, std::shared_ptr<Exchange> exchange);
    void closeAfterAnswer(const std::shared_ptr<Connection>& connection);
    void discard(std::shared_ptr<Connection> connection, bool abortSocket);
    Route* findRoute(const RecordedRequest& request);

    LoopbackHttpServer* q;
    QTcpServer listener;
    // Kept when the listener closes, so that baseUrl() stays the same and listenAgain() can ask
    // for the same port.
    quint16 port = 0;
    std::vector<std::unique_ptr<Route>> routes;
    QList<RecordedRequest> records;
    std::vector<std::shared_ptr<Connection>> connections;
    std::vector<OpenStream> openStreams;
    int acceptedConnections = 0;
    Predicate acceptsWebSocket;
    // Becomes null when that server is destroyed; upgrade requests are then handled as plain HTTP.
    QPointer<LoopbackWebSocketServer> webSockets;
};

bool LoopbackHttpServer::Private::handOverWebSocket(const std::shared_ptr<Connection>& connection) {
    if (connection->inspected || !webSockets) {
        return false;
    }
    // Peek, so the WebSocket server reads the handshake itself.
    const QByteArray head = connection->socket->peek(detail::maximumHeadSize);
    // Nothing has been consumed yet, so the next readyRead peeks at the same bytes plus the new
    // ones. A head that fills the limit goes on to the normal path instead of waiting here.
    if (!head.contains("\r\n\r\n") && head.size() < detail::maximumHeadSize) {
        return true;
    }
    connection->inspected = true;
    const detail::ParseOutcome outcome = detail::parseRequest(head);
    if (!outcome.headComplete) {
        return false;
    }
    const RecordedRequest& request = outcome.request;
    const bool upgrade = request.method == "GET" && detail::hasToken(request.headerValues("Upgrade"), "websocket") &&
                         detail::hasToken(request.headerValues("Connection"), "upgrade");
    if (!upgrade || !acceptsWebSocket || !acceptsWebSocket(request)) {
        return false;
    }
    QTcpSocket* socket = connection->socket;
    // Done by hand because discard() would also delete the socket, which lives on with its new
    // owner.
    connection->gone = true;
    connection->closing = true;
    std::erase(connections, connection);
    // Our handlers are cut first, so they cannot read from or discard a socket that has moved on.
    // The parent is cleared because the socket is a child of the listener and would be deleted
    // with it.
    QObject::disconnect(socket, nullptr, socket, nullptr);
    socket->setParent(nullptr);
    webSockets->adopt(socket);
    return true;
}

void LoopbackHttpServer::Private::accept() {
    // Several connections can be waiting behind one newConnection signal.
    while (listener.hasPendingConnections()) {
        QTcpSocket* socket = listener.nextPendingConnection();
        auto connection = std::make_shared<Connection>();
        connection->index = acceptedConnections++;
        connection->socket = socket;
        connections.push_back(connection);
        const std::weak_ptr<Connection> weak = connection;
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, weak] {
            if (auto alive = weak.lock()) {
                read(alive);
            }
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, weak] {
            if (auto alive = weak.lock()) {
                discard(alive, false);
            }
        });
        // Bytes that came in before the handlers were connected may have no further readyRead to
        // announce them.
        if (socket->bytesAvailable() > 0) {
            read(connection);
        }
    }
}

// Takes in what has arrived and answers the complete requests in it, so several sent in one go are
// handled in one call. enqueue() can drop or close the connection before it returns, which is why
// the loop tests both flags each round.
void LoopbackHttpServer::Private::read(std::shared_ptr<Connection> connection) {
    if (connection->gone) {
        return;
    }
    if (connection->closing) {
        // Whatever follows the last accepted request is thrown away, neither parsed nor recorded.
        connection->socket->readAll();
        return;
    }
    if (handOverWebSocket(connection)) {
        return;
    }
    connection->buffer += connection->socket->readAll();
    while (!connection->closing && !connection->gone) {
        // Empty lines before a request line are ignored (RFC 9112, section 2.2).
        while (connection->buffer.startsWith("\r\n")) {
            connection->buffer.remove(0, 2);
        }
        if (connection->buffer.isEmpty()) {
            return;
        }
        detail::ParseOutcome outcome = detail::parseRequest(connection->buffer);
        using State = detail::ParseOutcome::State;
        if (outcome.state == State::NeedMore) {
            // A client that sent this expectation may hold its body back until the interim answer
            // arrives.
            if (outcome.headComplete && outcome.expectsContinue && !connection->continueSent) {
                connection->socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                connection->continueSent = true;
            }
            return;
        }
        if (outcome.state == State::Malformed) {
            // Answered in turn after the requests already queued, then the connection closes.
            auto exchange = std::make_shared<Exchange>();
            exchange->sequence = -1;
            exchange->closeAfter = true;
            exchange->response = HttpResponse::text("malformed request", 400);
            connection->closing = true;
            connection->buffer.clear();
            enqueue(connection, exchange);
            return;
        }

        connection->buffer.remove(0, outcome.consumed);
        connection->continueSent = false;
        RecordedRequest request = std::move(outcome.request);
        // Taken before the append, so the first request gets 0 and the number is its index in
        // `records`.
        request.sequence = int(records.size());
        request.connection = connection->index;
        // Recorded before the route is asked, so a builder that calls requests() already finds
        // this one.
        records.append(request);

        auto exchange = std::make_shared<Exchange>();
        exchange->sequence = request.sequence;
        exchange->headRequest = request.method == "HEAD";
        exchange->closeAfter = outcome.closeAfter;
        if (Route* route = findRoute(request)) {
            exchange->response = route->answer(request);
        } else {
            exchange->response = HttpResponse::text("no route for " + request.method + ' ' + request.path.toUtf8(), 404);
        }
        if (exchange->closeAfter) {
            // Set here and not when the answer is written, so that reading stops even while the
            // answer still waits for its delay.
            connection->closing = true;
        }
        enqueue(connection, exchange);
        // Comes after enqueue(), so an answer without delay may already be written when a slot
        // runs.
        emit q->requestReceived(request.sequence);
    }
}

// The delay starts now, whatever the place in the queue: two requests that arrive together with
// 200 ms each are both due after 200 ms, not 400. One that is due early is only marked ready and
// waits until pump() reaches it.
void LoopbackHttpServer::Private::enqueue(std::shared_ptr<Connection> connection, std::shared_ptr<Exchange> exchange) {
    connection->queue.push_back(exchange);
    if (exchange->response.delay <= std::chrono::milliseconds::zero()) {
        exchange->ready = true;
        pump(connection);
        return;
    }
    const std::weak_ptr<Connection> weak = connection;
    QTimer::singleShot(exchange->response.delay, connection->socket, [this, weak, exchange] {
        auto alive = weak.lock();
        if (!alive || alive->gone) {
            return;
        }
        exchange->ready = true;
        pump(alive);
    });
}

// Writes every answer at the front of the queue that is ready, in order.
void LoopbackHttpServer::Private::pump(std::shared_ptr<Connection> connection) {
    while (!connection->gone && !connection->queue.empty()) {
        // A reference of its own, which keeps `response` valid after pop_front().
        std::shared_ptr<Exchange> exchange = connection->queue.front();
        // Not due yet, or a stream still open: nothing behind it may overtake. The delay timer or
        // finishStream() calls pump() again.
        if (!exchange->ready || exchange->streaming) {
            return;
        }
        const HttpResponse& response = exchange->response;
        if (response.dropConnection) {
            discard(connection, true);
            return;
        }
        if (response.events && !exchange->headRequest) {
            // The stream owns the connection until it ends; finishStream resumes the queue.
            startStream(connection, exchange);
            return;
        }

        HttpHeaders headers = response.headers;
        // A HEAD answer states the length of the body it leaves out. An empty body gets a length
        // of 0; without it the client would wait for the connection to close.
        if (detail::statusAllowsBody(response.status) && !hasHeader(headers, "Content-Length")) {
            headers.append(HttpHeader{"Content-Length", QByteArray::number(response.body.size())});
        }
        if (exchange->closeAfter && !hasHeader(headers, "Connection")) {
            headers.append(HttpHeader{"Connection", "close"});
        }
        QByteArray out = detail::statusLineAndFields(response.status, headers) + "\r\n";
        if (detail::statusAllowsBody(response.status) && !exchange->headRequest) {
            out += response.body;
        }
        connection->socket->write(out);
        connection->queue.pop_front();
        if (exchange->closeAfter) {
            closeAfterAnswer(connection);
            return;
        }
    }
}

void LoopbackHttpServer::Private::startStream(std::shared_ptr<Connection> connection,
                                              std::shared_ptr<Exchange> exchange) {
    // From here on pump() stops at this exchange until finishStream() removes it from the queue.
    exchange->streaming = true;
    HttpHeaders headers = exchange->response.headers;
    // The chunks mark the end of the body, and a message must not carry a length beside chunked
    // coding.
    headers.removeIf([](const HttpHeader& header) {
        return header.name.compare("Content-Length", Qt::CaseInsensitive) == 0;
    });
    headers.append(HttpHeader{"Transfer-Encoding", "chunked"});
    if (exchange->closeAfter && !hasHeader(headers, "Connection")) {
        headers.append(HttpHeader{"Connection", "close"});
    }
    connection->socket->write(detail::statusLineAndFields(exchange->response.status, headers) + "\r\n");
    // Listed before the steps run: a script that closes at its end reaches finishStream() from
    // within runSteps(), and the entry has to be there to be removed.
    openStreams.push_back({connection, exchange});
    runSteps(connection, exchange);
}

// Writes steps until one has to wait. For a step with a delay of 50 ms, the first pass sets the
// flag, starts the timer and leaves; the timer's call finds the flag set, clears it, moves on and
// writes. A delay therefore counts from the step before it, not from the start of the stream.
void LoopbackHttpServer::Private::runSteps(std::shared_ptr<Connection> connection,
                                           std::shared_ptr<Exchange> exchange) {
    const EventStream& stream = *exchange->response.events;
    while (!exchange->finished && exchange->nextStep < stream.steps.size()) {
        const EventStream::Step& step = stream.steps[exchange->nextStep];
        if (step.delay > std::chrono::milliseconds::zero() && !exchange->stepDelayElapsed) {
            exchange->stepDelayElapsed = true;
            const std::weak_ptr<Connection> weak = connection;
            QTimer::singleShot(step.delay, connection->socket, [this, weak, exchange] {
                auto alive = weak.lock();
                if (alive && !alive->gone && !exchange->finished) {
                    runSteps(alive, exchange);
                }
            });
            return;
        }
        exchange->stepDelayElapsed = false;
        ++exchange->nextStep;
        if (!step.bytes.isEmpty()) {
            // An empty chunk would end the body, so empty steps write nothing.
            connection->socket->write(detail::chunk(step.bytes));
        }
    }
    // Without closeAtEnd the stream stays open after its last step, so that pushEvent() can go on
    // writing to it until closeStreams() or the end of the connection.
    if (!exchange->finished && stream.closeAtEnd) {
        finishStream(connection, exchange);
    }
}

void LoopbackHttpServer::Private::finishStream(std::shared_ptr<Connection> connection,
                                               std::shared_ptr<Exchange> exchange) {
    if (exchange->finished) {
        return;
    }
    // Makes a second call do nothing and stops a step timer that is still pending.
    exchange->finished = true;
    std::erase_if(openStreams, [&](const OpenStream& open) { return open.exchange == exchange; });
    if (connection->gone) {
        return;
    }
    // The zero chunk tells the client that the body is complete. discard() does not send it, so a
    // dropped stream looks cut off to the client.
    connection->socket->write("0\r\n\r\n");
    if (!connection->queue.empty() && connection->queue.front() == exchange) {
        connection->queue.pop_front();
    }
    if (exchange->closeAfter) {
        closeAfterAnswer(connection);
        return;
    }
    // Answers that became ready meanwhile were held back by the stream and have no timer left to
    // send them.
    pump(connection);
}

// disconnectFromHost() may emit `disconnected` before it returns, and the connection is then
// already discarded; that is why callers return right after this.
void LoopbackHttpServer::Private::closeAfterAnswer(const std::shared_ptr<Connection>& connection) {
    connection->closing = true;
    connection->queue.clear();
    // Flushes what was written, then closes; `disconnected` discards the connection.
    connection->socket->disconnectFromHost();
}

// The way out for a connection that ends, whichever side ended it. `gone` is set first, so a
// repeated call does nothing and waiting timers give up. The parameter is a copy, because erasing
// the list's entry could otherwise destroy the connection while it is in use here.
void LoopbackHttpServer::Private::discard(std::shared_ptr<Connection> connection, bool abortSocket) {
    if (connection->gone) {
        return;
    }
    connection->gone = true;
    connection->closing = true;
    for (const std::shared_ptr<Exchange>& exchange : connection->queue) {
        exchange->finished = true;
    }
    connection->queue.clear();
    // Also sweeps out entries whose connection no longer exists.
    std::erase_if(openStreams, [&](const OpenStream& open) {
        const bool onThisConnection = open.connection.lock() == connection;
        if (onThisConnection) {
            open.exchange->finished = true;
        }
        return onThisConnection || open.connection.expired();
    });
    std::erase(connections, connection);
    // Our handlers use the socket as their context; cutting them first keeps
    // abort() from calling back into this half-finished discard.
    QObject::disconnect(connection->socket, nullptr, connection->socket, nullptr);
    if (abortSocket) {
        connection->socket->abort();
    }
    // Not deleted at once, because this can run inside a signal of that very socket.
    connection->socket->deleteLater();
}

LoopbackHttpServer::Route* LoopbackHttpServer::Private::findRoute(const RecordedRequest& request) {
    // Newest first: a route added later wins over earlier ones that match too, so a test can
    // override a general route for one case.
    for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
        if ((*route)->m_matches(request)) {
            return route->get();
        }
    }
    return nullptr;
}

// Starts with one default answer, an empty 200, so a route that is not told what to say still has
// something to send.
LoopbackHttpServer::Route::Route(Predicate matches)
    : m_matches(std::move(matches)), m_sequence{HttpResponse{}} {}

LoopbackHttpServer::Route& LoopbackHttpServer::Route::respond(HttpResponse response) {
    return respondInSequence({std::move(response)});
}

LoopbackHttpServer::Route& LoopbackHttpServer::Route::respondInSequence(QList<HttpResponse> responses) {
    // answer() indexes the list and needs at least one entry.
    if (responses.isEmpty()) {
        responses.append(HttpResponse{});
    }
    m_sequence = std::move(responses);
    // A builder takes precedence in answer(), so it has to go for the list to take effect.
    m_builder = nullptr;
    return *this;
}

LoopbackHttpServer::Route& LoopbackHttpServer::Route::respondWith(Builder builder) {
    m_builder = std::move(builder);
    return *this;
}

// With three answers, hits 0 to 4 give entries 0, 1, 2, 2, 2: the last one repeats. The count also
// runs while a builder answers, and setting new answers does not reset it.
HttpResponse LoopbackHttpServer::Route::answer(const RecordedRequest& request) {
    const int position = m_hits++;
    if (m_builder) {
        return m_builder(request);
    }
    return m_sequence[std::min<qsizetype>(position, m_sequence.size() - 1)];
}

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent), d(std::make_unique<Private>(this)) {
    connect(&d->listener, &QTcpServer::newConnection, this, [this] { d->accept(); });
    // Port 0 lets the system choose a free port, so servers can run side by side. On failure there
    // is only a warning and port() stays 0; isListening() tells.
    if (d->listener.listen(QHostAddress::LocalHost, 0)) {
        d->port = d->listener.serverPort();
    } else {
        qWarning("LoopbackHttpServer: cannot listen on 127.0.0.1: %s", qPrintable(d->listener.errorString()));
    }
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop();
}

bool LoopbackHttpServer::isListening() const {
    return d->listener.isListening();
}

quint16 LoopbackHttpServer::port() const {
    return d->port;
}

QUrl LoopbackHttpServer::baseUrl() const {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(d->port);
    return url;
}

// Plain concatenation, so the argument brings its own leading slash, as in "/a?x=1".
QUrl LoopbackHttpServer::url(const QString& pathAndQuery) const {
    return QUrl(baseUrl().toString() + pathAndQuery);
}

// An empty method matches any method. The path is compared decoded and without its query, so "/a
// b" matches a request for "/a%20b?x=1".
LoopbackHttpServer::Route& LoopbackHttpServer::route(const QByteArray& method, const QString& path) {
    return routeWhere([method, path](const RecordedRequest& request) {
        return (method.isEmpty() || request.method == method) && request.path == path;
    });
}

// A bare text prefix: "/api" also matches "/apis/x", while "/api/" does not.
LoopbackHttpServer::Route& LoopbackHttpServer::routePrefix(const QByteArray& method, const QString& pathPrefix) {
    return routeWhere([method, pathPrefix](const RecordedRequest& request) {
        return (method.isEmpty() || request.method == method) && request.path.startsWith(pathPrefix);
    });
}

LoopbackHttpServer::Route& LoopbackHttpServer::routeWhere(Predicate matches) {
    // Each route is its own heap object, so the returned reference stays valid when later routes
    // make the vector grow.
    d->routes.push_back(std::unique_ptr<Route>(new Route(std::move(matches))));
    return *d->routes.back();
}

QList<RecordedRequest> LoopbackHttpServer::requests() const {
    return d->records;
}

QList<RecordedRequest> LoopbackHttpServer::requestsTo(const QString& path) const {
    QList<RecordedRequest> matching;
    for (const RecordedRequest& request : d->records) {
        if (request.path == path) {
            matching.append(request);
        }
    }
    return matching;
}

int LoopbackHttpServer::requestCount() const {
    return int(d->records.size());
}

// Counts from the server's construction, not from this call: after two earlier requests, waiting
// for one more takes a count of 3.
bool LoopbackHttpServer::waitForRequests(int count, std::chrono::milliseconds timeout) {
    return waitUntil([&] { return requestCount() >= count; }, timeout);
}

int LoopbackHttpServer::openStreamCount() const {
    return int(d->openStreams.size());
}

bool LoopbackHttpServer::waitForOpenStreams(int count, std::chrono::milliseconds timeout) {
    return waitUntil([&] { return openStreamCount() >= count; }, timeout);
}

// Writes straight to the open streams, whatever steps their scripts still have pending. A stream
// whose head has not been written is not in the list and misses the event.
void LoopbackHttpServer::pushEvent(const ServerSentEvent& event) {
    const QByteArray bytes = detail::chunk(event.format());
    for (const Private::OpenStream& open : d->openStreams) {
        if (auto connection = open.connection.lock(); connection && !connection->gone) {
            connection->socket->write(bytes);
        }
    }
}

// Gives false when that request has no open stream: it got a plain answer, is still waiting for
// its turn, or its stream has ended.
bool LoopbackHttpServer::pushEventTo(int requestSequence, const ServerSentEvent& event) {
    for (const Private::OpenStream& open : d->openStreams) {
        auto connection = open.connection.lock();
        if (connection && !connection->gone && open.exchange->sequence == requestSequence) {
            connection->socket->write(detail::chunk(event.format()));
            return true;
        }
    }
    return false;
}

void LoopbackHttpServer::closeStreams() {
    // A copy, because finishStream() removes entries. It can also start the next stream in a
    // queue; that one is not in the copy and stays open.
    const std::vector<Private::OpenStream> open = d->openStreams;
    for (const Private::OpenStream& stream : open) {
        if (auto connection = stream.connection.lock()) {
            d->finishStream(connection, stream.exchange);
        }
    }
}

void LoopbackHttpServer::dropConnections() {
    // Copied because discard() erases from the list this would otherwise be walking.
    const std::vector<std::shared_ptr<Private::Connection>> open = d->connections;
    for (const auto& connection : open) {
        d->discard(connection, true);
    }
}

void LoopbackHttpServer::stop() {
    // Closed first, so that no client can connect again while the others are dropped. Routes,
    // records and the port are kept for listenAgain().
    d->listener.close();
    dropConnections();
}

// `accepts` is asked only about a GET with the WebSocket upgrade fields at the start of a
// connection. `sockets` is not owned.
void LoopbackHttpServer::forwardWebSockets(Predicate accepts, LoopbackWebSocketServer& sockets) {
    d->acceptsWebSocket = std::move(accepts);
    d->webSockets = &sockets;
}

// Asks for the earlier port again, so URLs handed out before stop() keep working; the result is
// false when that port cannot be had.
bool LoopbackHttpServer::listenAgain() {
    return d->listener.isListening() || d->listener.listen(QHostAddress::LocalHost, d->port);
}

} // namespace Testing

#include "moc_LoopbackHttpServer.cpp"
