// The loopback HTTP server driven by QNetworkAccessManager, and by a raw
// QTcpSocket where a test needs bytes that client never sends (pipelining,
// chunked bodies, repeated fields, malformed heads).
#include "testing/LoopbackHttpServer.h"

#include "HttpFetch.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSet>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;
using Testing::HttpResponse;
using Testing::LoopbackHttpServer;
using Testing::RecordedRequest;
using TestingTests::Answer;
using TestingTests::fetch;

// Each test gets a fresh server and a fresh client, so routes, request records, sequence numbers
// and kept-alive connections all start from nothing. The client is declared after the server and
// is therefore destroyed first, so its connections end while the server still exists.
class LoopbackHttpServerTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // without a port.
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    LoopbackHttpServer server;
    QNetworkAccessManager network;
};

// Sends raw bytes on a fresh connection and collects what comes back until
// `done` holds for it or the server closes the connection.
QByteArray exchangeRaw(quint16 port, const QByteArray& bytes, const std::function<bool(const QByteArray&)>& done) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // A failed connect gives empty bytes instead of a test failure. Callers notice because the
    // response text they look for is absent.
    if (!socket.waitForConnected(5000)) {
        return {};
    }
    socket.write(bytes);
    QByteArray received;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    // The flag ends the wait when the server hangs up before done is satisfied. The
    // malformed-request test depends on this, since its predicate never holds.
    bool disconnected = false;
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { disconnected = true; });
    // The result of the wait is dropped on purpose: after a timeout the caller still gets the
    // partial bytes and can print them in its own failure message.
    Testing::waitUntil([&] { return disconnected || done(received); });
    // Picks up bytes that are still in the socket's buffer when the wait ends, so the tail of an
    // answer is not lost.
    received += socket.readAll();
    return received;
}

TEST_F(LoopbackHttpServerTest, UrlsPointAtTheLoopbackPort) {
    EXPECT_NE(server.port(), 0);
    EXPECT_EQ(server.baseUrl().toString(), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    // The question mark has to survive as the query separator. Were it encoded as part of the
    // path, exact routes would not match URLs that carry a query.
    EXPECT_EQ(server.url(QStringLiteral("/v1/quotes?symbols=SPY")).toString(),
              QStringLiteral("http://127.0.0.1:%1/v1/quotes?symbols=SPY").arg(server.port()));
}

TEST_F(LoopbackHttpServerTest, RoutesByMethodAndExactPathAndRecordsUnmatchedRequests) {
    server.route("GET", QStringLiteral("/v1/quotes")).respond(HttpResponse::json(R"({"quotes":[]})"));
    server.route("POST", QStringLiteral("/v1/quotes")).respond(HttpResponse::text("created", 201));
    // An empty method matches any method, which is why both the PUT and the GET on this path
    // expect 204 below.
    server.route("", QStringLiteral("/v1/health")).respond(HttpResponse::withStatus(204));

    struct Case {
        QByteArray method;
        QString pathAndQuery;
        int status;
        QByteArray body;
    };
    // The order of the rows matters, because the loop after the fetches compares recorded request
    // i with row i. The rows for /v1/quotes/SPY and /v1 show that neither a longer nor a shorter
    // path matches, and the verbose row shows that the query takes no part in matching.
    const std::vector<Case> cases = {
        {"GET", "/v1/quotes", 200, R"({"quotes":[]})"},
        {"POST", "/v1/quotes", 201, "created"},
        {"DELETE", "/v1/quotes", 404, "no route for DELETE /v1/quotes"},
        {"GET", "/v1/quotes/SPY", 404, "no route for GET /v1/quotes/SPY"},
        {"GET", "/v1", 404, "no route for GET /v1"},
        {"PUT", "/v1/health", 204, ""},
        {"GET", "/v1/health?verbose=1", 204, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.method + ' ' + c.pathAndQuery.toUtf8()).constData());
        const Answer answer = fetch(network, c.method, server.url(c.pathAndQuery));
        // Without a finished answer the status and body say nothing, so the test stops here.
        ASSERT_TRUE(answer.finished);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.body);
    }

    const QList<RecordedRequest> recorded = server.requests();
    // The sizes must agree before the loop uses i to index both lists. All seven requests count,
    // including the three that were answered with 404.
    ASSERT_EQ(recorded.size(), qsizetype(cases.size()));
    for (qsizetype i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(recorded[i].sequence, i);
        EXPECT_EQ(recorded[i].method, cases[i].method);
        // The target is kept as sent, query included, so the last row is recorded as
        // /v1/health?verbose=1 and not just as its path.
        EXPECT_EQ(recorded[i].target, cases[i].pathAndQuery.toUtf8());
    }
    // The lookup goes by path alone: GET, POST and DELETE make three here. For /v1/health, the PUT
    // and the GET with a query make two.
    EXPECT_EQ(server.requestsTo(QStringLiteral("/v1/quotes")).size(), 3);
    EXPECT_EQ(server.requestsTo(QStringLiteral("/v1/health")).size(), 2);
}

TEST_F(LoopbackHttpServerTest, PrefixAndPredicateRoutesMatch) {
    // The prefix /storage/ is nine characters long, so mid(9) leaves the object name:
    // /storage/avatars/1.png becomes avatars/1.png, and /storage/ itself leaves an empty name.
    server.routePrefix("GET", QStringLiteral("/storage/")).respondWith([](const RecordedRequest& request) {
        return HttpResponse::text("object " + request.path.mid(9).toUtf8());
    });
    // This route is added last, so it is preferred wherever it matches: /storage/x with tenant
    // beta gets the tenant answer. When the header is absent or different, matching falls back to
    // the prefix route or to the 404.
    server.routeWhere([](const RecordedRequest& request) { return request.header("X-Tenant") == "beta"; })
        .respond(HttpResponse::text("tenant beta"));

    struct Case {
        QString path;
        QByteArray tenant;
        int status;
        QByteArray body;
    };
    // The row for /storage has no trailing slash, so it does not start with the prefix and ends in
    // a 404.
    const std::vector<Case> cases = {
        {"/storage/avatars/1.png", "", 200, "object avatars/1.png"},
        {"/storage/", "", 200, "object "},
        {"/storage", "", 404, "no route for GET /storage"},
        {"/anything", "beta", 200, "tenant beta"},
        {"/storage/x", "beta", 200, "tenant beta"},
        {"/anything", "alpha", 404, "no route for GET /anything"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " tenant " + c.tenant.toStdString());
        // An empty tenant means the header is not sent at all, rather than sent with an empty
        // value.
        const Testing::HttpHeaders headers =
            c.tenant.isEmpty() ? Testing::HttpHeaders{} : Testing::HttpHeaders{{"X-Tenant", c.tenant}};
        const Answer answer = fetch(network, "GET", server.url(c.path), {}, headers);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.body);
    }
}

TEST_F(LoopbackHttpServerTest, MostRecentlyAddedMatchingRouteWins) {
    // This reference is used again at the end, after two more routes have been added, so adding a
    // route must not move or replace the existing ones.
    LoopbackHttpServer::Route& first = server.route("GET", QStringLiteral("/a"));
    first.respond(HttpResponse::text("first"));
    EXPECT_EQ(fetch(network, "GET", server.url(QStringLiteral("/a"))).body, "first");

    LoopbackHttpServer::Route& second = server.route("GET", QStringLiteral("/a"));
    second.respond(HttpResponse::text("second"));
    EXPECT_EQ(fetch(network, "GET", server.url(QStringLiteral("/a"))).body, "second");

    // Any method together with the prefix / covers every path, so a single late route can simulate
    // a full outage without removing the others.
    LoopbackHttpServer::Route& outage = server.routePrefix("", QStringLiteral("/"));
    outage.respond(HttpResponse::text("down", 503));
    const Answer answer = fetch(network, "GET", server.url(QStringLiteral("/a")));
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.body, "down");

    // Three requests and one hit per route: only the route that answers counts a hit, not the
    // older ones that would also have matched.
    EXPECT_EQ(first.hitCount(), 1);
    EXPECT_EQ(second.hitCount(), 1);
    EXPECT_EQ(outage.hitCount(), 1);
}

TEST_F(LoopbackHttpServerTest, NewRouteAnswersOkWithAnEmptyBody) {
    // No response is set, so this shows the default of a route that was merely registered.
    server.route("DELETE", QStringLiteral("/v1/watchlist/SPY"));
    const Answer answer = fetch(network, "DELETE", server.url(QStringLiteral("/v1/watchlist/SPY")));
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body.isEmpty());
    // The explicit zero tells the client that the answer is complete, so it need not wait for the
    // connection to close.
    EXPECT_EQ(answer.header("Content-Length"), "0");
}

TEST_F(LoopbackHttpServerTest, RecordsMethodPathQueryHeadersAndBody) {
    // The route is given in decoded form, with a real space, while the request below sends %20.
    // Matching therefore works on the decoded path.
    server.route("POST", QStringLiteral("/v1/order preview")).respond(HttpResponse::json("{}", 202));
    const QByteArray body = R"({"symbol":"SPY","quantity":2})";
    const Answer answer =
        fetch(network, "POST", server.url(QStringLiteral("/v1/order%20preview?symbol=SPY&note=a%20b%26c&symbol=QQQ")),
              body, {{"Authorization", "Bearer abc"}, {"Content-Type", "application/json"}, {"X-Trace", "7"}});
    EXPECT_EQ(answer.status, 202);

    ASSERT_EQ(server.requestCount(), 1);
    const RecordedRequest request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    // The target stays percent-encoded exactly as it was sent, while path and query offer the
    // decoded view.
    EXPECT_EQ(request.target, "/v1/order%20preview?symbol=SPY&note=a%20b%26c&symbol=QQQ");
    EXPECT_EQ(request.path, QStringLiteral("/v1/order preview"));
    // The query has to be split before it is decoded. The value a%20b%26c then becomes "a b&c";
    // decoding first would turn %26 into a separator and cut the value after "a b".
    EXPECT_EQ(request.queryValue(QStringLiteral("note")), QStringLiteral("a b&c"));
    // A repeated key keeps all its values in the order sent, so reading only one value would hide
    // QQQ.
    EXPECT_EQ(request.query.allQueryItemValues(QStringLiteral("symbol")), QStringList({"SPY", "QQQ"}));
    // The word quantity occurs only in the JSON body, which must not leak into the query.
    EXPECT_FALSE(request.query.hasQueryItem(QStringLiteral("quantity")));
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.header("authorization"), "Bearer abc");
    EXPECT_EQ(request.header("AUTHORIZATION"), "Bearer abc");
    // The test never sets this header. The client adds it, and it has to equal the byte count of
    // the body.
    EXPECT_EQ(request.header("content-length"), QByteArray::number(body.size()));
    EXPECT_EQ(request.header("x-trace"), "7");
    EXPECT_TRUE(request.hasHeader("Host"));
    EXPECT_FALSE(request.hasHeader("X-Absent"));
    // An absent field reads as empty, so hasHeader is the way to tell a missing field from an
    // empty one.
    EXPECT_TRUE(request.header("X-Absent").isEmpty());
}

TEST_F(LoopbackHttpServerTest, RecordsLargeBodiesIntact) {
    // The server answers with a digest of what it received, so the content is checked end to end
    // without sending the whole body back.
    server.route("PUT", QStringLiteral("/upload")).respondWith([](const RecordedRequest& request) {
        return HttpResponse::text(QCryptographicHash::hash(request.body, QCryptographicHash::Sha256).toHex());
    });
    QByteArray body;
    // The numbers run from 0 to 9972 and then start over, each followed by a comma. One round
    // takes 48,755 bytes, so 30 rounds and 810 more entries give 1,465,780 bytes. Lost or
    // reordered pieces would change the digest.
    for (int i = 0; i < 300'000; ++i) {
        body += QByteArray::number(i % 9973) + ',';
    }
    // Guards the point of the test: if the loop is ever shortened, it fails here instead of
    // quietly testing a small body.
    ASSERT_GT(body.size(), 1'000'000);

    const Answer answer = fetch(network, "PUT", server.url(QStringLiteral("/upload")), body);
    EXPECT_EQ(answer.body, QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex());
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().first().body.size(), body.size());
}

TEST_F(LoopbackHttpServerTest, SequencedResponsesGoInOrderAndTheLastRepeats) {
    LoopbackHttpServer::Route& token = server.route("POST", QStringLiteral("/oauth/token"));
    token.respondInSequence({
        HttpResponse::json(R"({"error":"invalid_grant"})", 401),
        HttpResponse::json(R"({"access_token":"one"})"),
        HttpResponse::json(R"({"access_token":"two"})"),
    });

    // There are four expectations for three responses. The fourth request finds the sequence used
    // up and gets the last response again.
    const std::vector<std::pair<int, QByteArray>> expected = {
        {401, R"({"error":"invalid_grant"})"},
        {200, R"({"access_token":"one"})"},
        {200, R"({"access_token":"two"})"},
        {200, R"({"access_token":"two"})"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const Answer answer = fetch(network, "POST", server.url(QStringLiteral("/oauth/token")), "grant_type=refresh_token");
        EXPECT_EQ(answer.status, expected[i].first);
        EXPECT_EQ(answer.body, expected[i].second);
    }
    // Hits count requests, not distinct responses, so the repeated answer is included.
    EXPECT_EQ(token.hitCount(), 4);
}

TEST_F(LoopbackHttpServerTest, BuilderAnswersFromTheRecordedRequest) {
    // The builder runs once for each request and sees it fully recorded: body, query and sequence
    // number. The status comes from the query, so 418 in the URL becomes the status of that
    // answer.
    server.route("POST", QStringLiteral("/echo")).respondWith([](const RecordedRequest& request) {
        return HttpResponse::text(request.body.toUpper(), request.queryValue(QStringLiteral("status")).toInt())
            .withHeader("X-Echo-Sequence", QByteArray::number(request.sequence));
    });
    const Answer first = fetch(network, "POST", server.url(QStringLiteral("/echo?status=200")), "spy");
    const Answer second = fetch(network, "POST", server.url(QStringLiteral("/echo?status=418")), "qqq");
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, "SPY");
    EXPECT_EQ(first.header("X-Echo-Sequence"), "0");
    EXPECT_EQ(second.status, 418);
    EXPECT_EQ(second.body, "QQQ");
    EXPECT_EQ(second.header("X-Echo-Sequence"), "1");
}

TEST_F(LoopbackHttpServerTest, HeadAnswersCarryTheLengthButNoBody) {
    // The empty method lets the same route serve both HEAD and GET, so the two answers can be
    // compared.
    server.route("", QStringLiteral("/document")).respond(HttpResponse::text("document"));
    const Answer head = fetch(network, "HEAD", server.url(QStringLiteral("/document")));
    EXPECT_EQ(head.status, 200);
    // The length is that of the body a GET would return, the eight bytes of "document", although
    // none of them are sent.
    EXPECT_EQ(head.header("Content-Length"), "8");
    EXPECT_TRUE(head.body.isEmpty());
    // The connection is still in step: the next answer is read whole.
    EXPECT_EQ(fetch(network, "GET", server.url(QStringLiteral("/document"))).body, "document");
}

TEST_F(LoopbackHttpServerTest, DelayedAnswerIsRecordedAtOnceAndHoldsBackNoOtherConnection) {
    constexpr auto delay = 300ms;
    server.route("GET", QStringLiteral("/slow")).respond(HttpResponse::text("slow").delayedBy(delay));
    server.route("GET", QStringLiteral("/fast")).respond(HttpResponse::text("fast"));

    // The clock starts before the request is sent, so the total measured at the end cannot be
    // shorter than the server's delay.
    QElapsedTimer clock;
    clock.start();
    QNetworkReply* slow = TestingTests::send(network, "GET", server.url(QStringLiteral("/slow")));
    // The request is recorded on arrival and not when its answer leaves, so this wait ends while
    // the reply is still pending.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_FALSE(slow->isFinished());

    const Answer fast = fetch(network, "GET", server.url(QStringLiteral("/fast")));
    EXPECT_EQ(fast.body, "fast");
    EXPECT_FALSE(slow->isFinished());
    // Proves that the fast answer came inside the 300 ms window. Had it queued behind the slow
    // one, the elapsed time would have reached the delay.
    EXPECT_LT(clock.elapsed(), delay.count());

    const Answer slowAnswer = TestingTests::collect(slow);
    EXPECT_EQ(slowAnswer.body, "slow");
    EXPECT_GE(clock.elapsed(), delay.count());

    const QList<RecordedRequest> recorded = server.requests();
    ASSERT_EQ(recorded.size(), 2);
    // The independence shown here holds between connections. On a single connection, a delayed
    // answer does hold back the next one, as the pipelining test shows.
    EXPECT_NE(recorded[0].connection, recorded[1].connection);
}

TEST_F(LoopbackHttpServerTest, KeepsConnectionsAliveUntilTheClientAsksToClose) {
    server.route("GET", QStringLiteral("/ping")).respond(HttpResponse::text("pong"));
    const QUrl url = server.url(QStringLiteral("/ping"));
    EXPECT_EQ(fetch(network, "GET", url).body, "pong");
    EXPECT_EQ(fetch(network, "GET", url).body, "pong");
    // The client asks for the close, and the server has to repeat the field in its answer and
    // still deliver the body.
    const Answer closing = fetch(network, "GET", url, {}, {{"Connection", "close"}});
    EXPECT_EQ(closing.body, "pong");
    EXPECT_EQ(closing.header("Connection"), "close");
    EXPECT_EQ(fetch(network, "GET", url).body, "pong");

    QList<int> connections;
    for (const RecordedRequest& request : server.requests()) {
        connections.append(request.connection);
    }
    // Connections are numbered from 0 in the order they arrive. The three sequential fetches share
    // connection 0, and the one after the close has to open connection 1.
    EXPECT_EQ(connections, QList<int>({0, 0, 0, 1}));
}

TEST_F(LoopbackHttpServerTest, AnswersManyConcurrentRequests) {
    // The 20 ms delay keeps answers outstanding, which pushes the clients to open further
    // connections instead of reusing an idle one.
    server.route("GET", QStringLiteral("/item")).respondWith([](const RecordedRequest& request) {
        return HttpResponse::text("item " + request.queryValue(QStringLiteral("n")).toUtf8()).delayedBy(20ms);
    });
    // A second manager has its own connection pool, so the server faces two independent clients.
    // Even numbers go to one and odd numbers to the other, twelve requests each.
    QNetworkAccessManager secondNetwork;
    constexpr int count = 24;
    std::vector<QNetworkReply*> replies;
    for (int n = 0; n < count; ++n) {
        QNetworkAccessManager& client = n % 2 == 0 ? network : secondNetwork;
        replies.push_back(TestingTests::send(client, "GET", server.url(QStringLiteral("/item?n=%1").arg(n))));
    }
    for (int n = 0; n < count; ++n) {
        const Answer answer = TestingTests::collect(replies[n]);
        EXPECT_EQ(answer.error, QNetworkReply::NoError);
        // The number in the body ties each answer to its own request, so an answer sent to the
        // wrong connection would show up here.
        EXPECT_EQ(answer.body, "item " + QByteArray::number(n));
    }
    ASSERT_EQ(server.requestCount(), count);
    QSet<int> connections;
    for (const RecordedRequest& request : server.requests()) {
        connections.insert(request.connection);
    }
    // Each manager opens several connections to one host.
    EXPECT_GT(connections.size(), 2);
}

TEST_F(LoopbackHttpServerTest, DroppedConnectionFailsTheRequest) {
    server.route("GET", QStringLiteral("/flaky")).respond(HttpResponse::droppedConnection());
    const Answer answer = fetch(network, "GET", server.url(QStringLiteral("/flaky")));
    EXPECT_TRUE(answer.finished);
    EXPECT_EQ(answer.error, QNetworkReply::RemoteHostClosedError);
    // Not an exact count, because the client may send the GET again on a new connection after the
    // first one closes without an answer.
    EXPECT_GE(server.requestCount(), 1);
}

TEST_F(LoopbackHttpServerTest, StopRefusesNewRequestsAndKeepsTheRecords) {
    server.route("GET", QStringLiteral("/before")).respond(HttpResponse::text("ok"));
    ASSERT_EQ(fetch(network, "GET", server.url(QStringLiteral("/before"))).body, "ok");
    // Built while the server still listens, because the URL needs its port.
    const QUrl after = server.url(QStringLiteral("/after"));

    server.stop();
    EXPECT_FALSE(server.isListening());
    // The first fetch may have left a kept-alive connection behind, so stopping must end open
    // connections as well as listening. Otherwise this request could still be served over the old
    // one.
    const Answer refused = fetch(network, "GET", after);
    EXPECT_TRUE(refused.finished);
    // Which error appears depends on how the client notices the closed port, so the test only
    // requires that there is one.
    EXPECT_NE(refused.error, QNetworkReply::NoError);
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().first().path, QStringLiteral("/before"));
}

TEST_F(LoopbackHttpServerTest, PipelinedAnswersKeepRequestOrderBehindADelay) {
    server.route("GET", QStringLiteral("/first")).respond(HttpResponse::text("first").delayedBy(150ms));
    server.route("GET", QStringLiteral("/second")).respond(HttpResponse::text("second"));
    // Both requests go out in one write, so the second is already waiting while the first is
    // delayed. The exchange ends once the body of the second answer has arrived.
    const QByteArray received = exchangeRaw(server.port(),
                                            "GET /first HTTP/1.1\r\nHost: loopback\r\n\r\n"
                                            "GET /second HTTP/1.1\r\nHost: loopback\r\n\r\n",
                                            [](const QByteArray& bytes) { return bytes.endsWith("second"); });
    // Searching for the blank line together with the body finds the start of the body and not the
    // same word somewhere in the headers.
    const qsizetype first = received.indexOf("\r\n\r\nfirst");
    const qsizetype second = received.indexOf("\r\n\r\nsecond");
    // This must be fatal: a missing first answer gives -1, and the comparison below would then
    // pass for any second answer.
    ASSERT_GE(first, 0) << received.constData();
    EXPECT_GT(second, first) << received.constData();
    ASSERT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.requests()[0].connection, server.requests()[1].connection);
}

TEST_F(LoopbackHttpServerTest, DecodesChunkedBodiesAndKeepsRepeatedHeaderFields) {
    server.route("POST", QStringLiteral("/chunked")).respond(HttpResponse::text("done"));
    // The body comes as a chunk of 5 bytes and one of 6, ending with a chunk of size 0. The
    // decoder has to skip the extension after the semicolon and consume the trailer, leaving the
    // 11 bytes "hello world".
    const QByteArray received = exchangeRaw(server.port(),
                                            "POST /chunked HTTP/1.1\r\nHost: loopback\r\n"
                                            "X-Tag: alpha\r\nTransfer-Encoding: chunked\r\nx-tag: beta\r\n\r\n"
                                            "5\r\nhello\r\n6;name=value\r\n world\r\n0\r\nX-Trailer: t\r\n\r\n",
                                            [](const QByteArray& bytes) { return bytes.endsWith("done"); });
    EXPECT_TRUE(received.startsWith("HTTP/1.1 200 OK\r\n")) << received.constData();
    ASSERT_EQ(server.requestCount(), 1);
    const RecordedRequest request = server.requests().first();
    EXPECT_EQ(request.body, "hello world");
    // The two fields differ in case and have another field between them, yet both are found, in
    // the order sent.
    EXPECT_EQ(request.headerValues("X-TAG"), QList<QByteArray>({"alpha", "beta"}));
    EXPECT_EQ(request.headers.first(), (Testing::HttpHeader{"Host", "loopback"}));
}

TEST_F(LoopbackHttpServerTest, AnswersAMalformedRequestWithBadRequestAndCloses) {
    // Each entry breaks a different stage of parsing: the request line, a header field without a
    // colon, a length that is not a number, and a chunk size that is not hexadecimal.
    const std::vector<QByteArray> malformed = {
        "NOT-HTTP\r\n\r\n",
        "GET / HTTP/1.1\r\nNo colon here\r\n\r\n",
        "POST / HTTP/1.1\r\nContent-Length: ten\r\n\r\n",
        "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
    };
    for (const QByteArray& bytes : malformed) {
        SCOPED_TRACE(bytes.constData());
        // The predicate never holds, so the exchange normally ends when the server closes the
        // connection, which is part of what is being tested.
        const QByteArray received = exchangeRaw(server.port(), bytes, [](const QByteArray&) { return false; });
        EXPECT_TRUE(received.startsWith("HTTP/1.1 400 Bad Request\r\n")) << received.constData();
        EXPECT_TRUE(received.contains("Connection: close\r\n"));
    }
    // A request that cannot be parsed is answered but never recorded, so tests that count requests
    // do not see it.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(LoopbackHttpServerTest, AnswersExpectContinueBeforeTheBody) {
    server.route("POST", QStringLiteral("/upload")).respond(HttpResponse::withStatus(201));
    // The socket is driven by hand because exchangeRaw writes all its bytes at once, and here the
    // body must be held back until the interim answer arrives.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write("POST /upload HTTP/1.1\r\nHost: loopback\r\nContent-Length: 4\r\nExpect: 100-continue\r\n\r\n");
    QByteArray received;
    ASSERT_TRUE(Testing::waitUntil([&] {
        received += socket.readAll();
        return received.contains("\r\n\r\n");
    }));
    // An exact comparison: only the interim answer may be sent while the four body bytes are
    // outstanding.
    EXPECT_EQ(received, "HTTP/1.1 100 Continue\r\n\r\n");
    // A request is recorded once its body is complete, not when its head arrives.
    EXPECT_EQ(server.requestCount(), 0);

    socket.write("body");
    ASSERT_TRUE(Testing::waitUntil([&] {
        received += socket.readAll();
        // The buffer still holds the interim answer, which does not contain 201, so a match can
        // only come from the final one.
        return received.contains("201");
    }));
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().first().body, "body");
}

} // namespace
