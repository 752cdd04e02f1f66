// Server-sent events: the event format, and streams answered by the loopback
// HTTP server and read by QNetworkAccessManager as they arrive.
#include "testing/EventStream.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/ServerSentEvent.h"

#include "HttpFetch.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Testing::EventStream;
using Testing::HttpResponse;
using Testing::LoopbackHttpServer;
using Testing::ServerSentEvent;

// Compares whole outputs, so field order, the space after the colon and the final blank line are
// all pinned. In the trailing break case "one\n" splits into "one" and an empty line, giving
// "data: one" and a bare "data:"; a client joins the two with LF and gets the break back.
TEST(ServerSentEvent, FormatsEachFieldOnItsOwnLine) {
    struct Case {
        const char* name;
        ServerSentEvent event;
        QByteArray expected;
    };
    const std::vector<Case> cases = {
        {"named", {.event = "quote", .data = "SPY"}, "event: quote\ndata: SPY\n\n"},
        {"unnamed", {.data = R"({"a":1})"}, "data: {\"a\":1}\n\n"},
        {"multi-line data", {.data = "one\ntwo\r\nthree\rfour"}, "data: one\ndata: two\ndata: three\ndata: four\n\n"},
        {"trailing line break", {.data = "one\n"}, "data: one\ndata:\n\n"},
        {"empty data still dispatches", {.event = "ping"}, "event: ping\ndata:\n\n"},
        {"id and retry",
         {.event = "quote", .data = "QQQ", .id = "42", .retryMilliseconds = 1500},
         "event: quote\ndata: QQQ\nid: 42\nretry: 1500\n\n"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since all cases share one assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.event.format(), c.expected);
    }
}

// Each line of the text needs its own colon: without it, "lines" would be read as a field name
// instead of a comment.
TEST(ServerSentEvent, FormatsCommentsThatClientsIgnore) {
    EXPECT_EQ(ServerSentEvent::comment("keep-alive"), ": keep-alive\n");
    EXPECT_EQ(ServerSentEvent::comment("two\nlines"), ": two\n: lines\n");
}

// Gives each test its own server, client and buffer. Replies made by open() drain into `received`
// as bytes arrive, so a test that wants the whole body must add what is still unread in the reply
// to what `received` already holds.
class EventStreamTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test waits on a server that
    // never listened.
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    // Starts a GET and appends whatever arrives to `received`.
    QNetworkReply* open(const QString& path) {
        QNetworkReply* reply = TestingTests::send(network, "GET", server.url(path));
        // The reply is also the context object, so the connection goes away with it. readAll()
        // removes what it returns, so no byte is appended twice.
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] { received += reply->readAll(); });
        return reply;
    }

    LoopbackHttpServer server;
    QNetworkAccessManager network;
    QByteArray received;
};

TEST_F(EventStreamTest, ScriptedEventsArriveInOrderAsTheyAreSentThenTheStreamEnds) {
    const ServerSentEvent first{.event = "quote", .data = R"({"symbol":"SPY"})", .id = "1"};
    const ServerSentEvent second{.event = "quote", .data = R"({"symbol":"QQQ"})", .id = "2"};
    const ServerSentEvent third{.event = "end", .data = "bye", .id = "3"};
    server.route("GET", QStringLiteral("/stream"))
        .respond(HttpResponse::eventStream(EventStream().send(first).send(second, 150ms).send(third, 50ms)));

    std::unique_ptr<QNetworkReply> reply(open(QStringLiteral("/stream")));
    // Waits for at least the first event's size, not for equality, so if more arrives at once the
    // wait still ends and the comparison below shows the surplus instead of a time-out.
    ASSERT_TRUE(Testing::waitUntil([&] { return received.size() >= first.format().size(); }));
    // The first event is readable while the server still holds the others back.
    EXPECT_EQ(received, first.format());
    EXPECT_FALSE(reply->isFinished());

    ASSERT_TRUE(Testing::waitUntil([&] { return reply->isFinished(); }));
    received += reply->readAll();
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_EQ(reply->rawHeader("Content-Type"), "text/event-stream");
    EXPECT_EQ(reply->rawHeader("Cache-Control"), "no-cache");
    EXPECT_EQ(received, first.format() + second.format() + third.format());
    // The script has no stayOpen(), so the stream is expected to end by itself after its last
    // step, without closeStreams().
    EXPECT_EQ(server.openStreamCount(), 0);
}

// The second and third steps split the field name "data" into "da" and "ta", so the expected text
// comes out only if the steps are joined with nothing added between them.
TEST_F(EventStreamTest, RawStepsMayCarryPartsOfAnEvent) {
    server.route("GET", QStringLiteral("/stream"))
        .respond(HttpResponse::eventStream(EventStream()
                                               .sendRaw(ServerSentEvent::comment("hello"))
                                               .sendRaw("event: quote\nda", 30ms)
                                               .sendRaw("ta: SPY\n\n", 30ms)));
    const TestingTests::Answer answer = TestingTests::collect(open(QStringLiteral("/stream")));
    EXPECT_EQ(answer.error, QNetworkReply::NoError);
    // The readyRead handler has already taken part or all of the body, and collect() returns only
    // the rest, so the two are joined in that order.
    EXPECT_EQ(received + answer.body, ": hello\nevent: quote\ndata: SPY\n\n");
}

TEST_F(EventStreamTest, OpenStreamTakesPushedEventsUntilTheTestClosesIt) {
    const ServerSentEvent greeting{.event = "ready"};
    server.route("GET", QStringLiteral("/stream"))
        .respond(HttpResponse::eventStream(EventStream().send(greeting).stayOpen()));

    std::unique_ptr<QNetworkReply> reply(open(QStringLiteral("/stream")));
    // Sending the request does not open the stream at once; a push made before this wait could
    // find no stream to go to.
    ASSERT_TRUE(server.waitForOpenStreams(1));
    ASSERT_TRUE(Testing::waitUntil([&] { return received == greeting.format(); }));

    const ServerSentEvent toAll{.event = "quote", .data = "SPY 501.20"};
    server.pushEvent(toAll);
    ASSERT_TRUE(Testing::waitUntil([&] { return received == greeting.format() + toAll.format(); }));

    // The sequence number of the only request so far names its stream. One higher belongs to no
    // request, so that push must report false.
    const int sequence = server.requests().first().sequence;
    const ServerSentEvent toOne{.event = "quote", .data = "SPY 501.25"};
    EXPECT_TRUE(server.pushEventTo(sequence, toOne));
    EXPECT_FALSE(server.pushEventTo(sequence + 1, toOne));
    // The price differs from the one in `toAll`, so this ending cannot match before the second
    // push arrives.
    ASSERT_TRUE(Testing::waitUntil([&] { return received.endsWith(toOne.format()); }));
    EXPECT_FALSE(reply->isFinished());

    server.closeStreams();
    ASSERT_TRUE(Testing::waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(received + reply->readAll(), greeting.format() + toAll.format() + toOne.format());
    EXPECT_EQ(server.openStreamCount(), 0);
}

TEST_F(EventStreamTest, PushedEventsReachEveryOpenStream) {
    server.route("GET", QStringLiteral("/stream")).respond(HttpResponse::eventStream(EventStream().stayOpen()));
    // The second reply comes from another manager and is not made by open(), so its bytes never
    // mix into `received` and its own readAll() returns the whole body.
    QNetworkAccessManager otherNetwork;
    std::unique_ptr<QNetworkReply> mine(open(QStringLiteral("/stream")));
    std::unique_ptr<QNetworkReply> other(TestingTests::send(otherNetwork, "GET", server.url(QStringLiteral("/stream"))));
    ASSERT_TRUE(server.waitForOpenStreams(2));

    const ServerSentEvent event{.event = "halt", .data = "SPY"};
    server.pushEvent(event);
    // Closing straight after the push, with no event loop run by the test in between, checks that
    // an event already pushed is still delivered before the stream ends.
    server.closeStreams();
    ASSERT_TRUE(Testing::waitUntil([&] { return mine->isFinished() && other->isFinished(); }));
    EXPECT_EQ(received + mine->readAll(), event.format());
    EXPECT_EQ(other->readAll(), event.format());
}

TEST_F(EventStreamTest, ConnectionStaysUsableAfterAStreamEnds) {
    // The answers are used in order: the first request gets the 401, the second the stream.
    server.route("GET", QStringLiteral("/stream"))
        .respondInSequence({
            HttpResponse::json(R"({"error":"expired"})", 401),
            HttpResponse::eventStream(EventStream().send({.data = "first"})),
        });
    server.route("GET", QStringLiteral("/after")).respond(HttpResponse::text("after"));

    // fetch() does not go through open(), so `received` stays empty and each answer's body is
    // complete.
    const TestingTests::Answer refused = TestingTests::fetch(network, "GET", server.url(QStringLiteral("/stream")));
    EXPECT_EQ(refused.status, 401);
    const TestingTests::Answer streamed = TestingTests::fetch(network, "GET", server.url(QStringLiteral("/stream")));
    EXPECT_EQ(streamed.status, 200);
    EXPECT_EQ(streamed.body, "data: first\n\n");
    const TestingTests::Answer after = TestingTests::fetch(network, "GET", server.url(QStringLiteral("/after")));
    EXPECT_EQ(after.body, "after");

    // All three went over one kept-alive connection: the stream's end was framed.
    const QList<Testing::RecordedRequest> recorded = server.requests();
    // Fatal, because the checks below index three entries. Comparing the first two with the third
    // proves all three connections equal.
    ASSERT_EQ(recorded.size(), 3);
    EXPECT_EQ(recorded[0].connection, recorded[2].connection);
    EXPECT_EQ(recorded[1].connection, recorded[2].connection);
}

TEST_F(EventStreamTest, DroppingConnectionsCutsAnOpenStreamWithoutItsLastChunk) {
    // Read with a plain socket: QNetworkAccessManager sends an idempotent request
    // again when its connection ends early, and on rare timing reports a cut
    // chunked body as complete, so it cannot tell a cut from a clean end reliably.
    const ServerSentEvent greeting{.event = "ready"};
    server.route("GET", QStringLiteral("/stream"))
        .respond(HttpResponse::eventStream(EventStream().send(greeting).stayOpen()));
    QTcpSocket socket;
    QByteArray bytes;
    bool disconnected = false;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { bytes += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { disconnected = true; });
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    socket.write("GET /stream HTTP/1.1\r\nHost: loopback\r\n\r\n");
    // A chunk is its size in hexadecimal, CRLF, the bytes, CRLF. The greeting is "event:
    // ready\ndata:\n\n", 20 bytes, so the chunk starts with "14".
    const QByteArray greetingChunk = QByteArray::number(greeting.format().size(), 16) + "\r\n" + greeting.format() + "\r\n";
    // The raw bytes also hold the status line and headers, so only the end is compared.
    ASSERT_TRUE(Testing::waitUntil([&] { return bytes.endsWith(greetingChunk); }));
    EXPECT_EQ(server.openStreamCount(), 1);

    server.dropConnections();
    EXPECT_EQ(server.openStreamCount(), 0);
    ASSERT_TRUE(Testing::waitUntil([&] { return disconnected; }));
    // Takes bytes that may still be buffered after the disconnect, so a terminating chunk could
    // not go unnoticed in the check below.
    bytes += socket.readAll();
    EXPECT_TRUE(bytes.startsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(bytes.endsWith(greetingChunk)) << "the stream must end without its terminating chunk";
    // Dropping connections must leave the server able to accept new ones.
    EXPECT_TRUE(server.isListening());
}

TEST_F(EventStreamTest, ClosingAStreamWritesTheTerminatingChunk) {
    server.route("GET", QStringLiteral("/stream")).respond(HttpResponse::eventStream(EventStream().stayOpen()));
    QTcpSocket socket;
    QByteArray bytes;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { bytes += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    socket.write("GET /stream HTTP/1.1\r\nHost: loopback\r\n\r\n");
    ASSERT_TRUE(server.waitForOpenStreams(1));

    server.closeStreams();
    // A chunk of size zero and an empty line end a chunked body. No event was sent, so the CRLF
    // before the zero is the end of the response headers.
    ASSERT_TRUE(Testing::waitUntil([&] { return bytes.endsWith("\r\n0\r\n\r\n"); }));
    EXPECT_TRUE(bytes.contains("\r\nTransfer-Encoding: chunked\r\n"));
    // The chunk alone marks the end of the body, so the connection must stay open for another
    // request.
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
}

} // namespace
