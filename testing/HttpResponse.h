// A scripted HTTP answer: status, header fields, body and an optional delay
// before the server writes it. Instead of a body, an answer can be a
// server-sent-event stream (`eventStream`), or no answer at all: the server
// closes the connection as a failing network would (`droppedConnection`).
//
// The server adds Content-Length when the fields given here have none, and
// leaves one given here alone, so a test can also send a wrong length on purpose.
//
//   HttpResponse::json(R"({"error":"expired"})", 401).withHeader("WWW-Authenticate", "Bearer")
//   HttpResponse::text("late").delayedBy(200ms)
#pragma once

#include "testing/EventStream.h"
#include "testing/HttpHeader.h"

#include <QByteArray>

#include <chrono>
#include <optional>

namespace Testing {

struct HttpResponse {
    int status = 200;
    HttpHeaders headers;
    QByteArray body;
    // Counted from the request's arrival.
    std::chrono::milliseconds delay{0};
    // When set, the answer is a text/event-stream with chunked transfer coding, and `body` is not sent.
    std::optional<EventStream> events;
    // When set, the server aborts the connection instead of answering.
    bool dropConnection = false;

    static HttpResponse withStatus(int status);
    static HttpResponse json(QByteArray body, int status = 200);
    static HttpResponse text(QByteArray body, int status = 200);
    static HttpResponse eventStream(EventStream stream);
    static HttpResponse droppedConnection();

    HttpResponse withHeader(QByteArray name, QByteArray value) const;
    HttpResponse withBody(QByteArray body, QByteArray contentType) const;
    HttpResponse delayedBy(std::chrono::milliseconds delay) const;
};

} // namespace Testing
