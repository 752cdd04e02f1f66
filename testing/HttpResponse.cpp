/*
 * Builds scripted answers by value: the static functions start one, and the const functions return
 * a changed copy, so calls can be chained and a shared base answer stays as it was.
 */
#include "testing/HttpResponse.h"

#include <utility>

namespace Testing {

HttpResponse HttpResponse::withStatus(int status) {
    HttpResponse response;
    response.status = status;
    return response;
}

HttpResponse HttpResponse::json(QByteArray body, int status) {
    return withStatus(status).withBody(std::move(body), "application/json");
}

HttpResponse HttpResponse::text(QByteArray body, int status) {
    return withStatus(status).withBody(std::move(body), "text/plain; charset=utf-8");
}

HttpResponse HttpResponse::eventStream(EventStream stream) {
    HttpResponse response;
    response.headers = {{"Content-Type", "text/event-stream"}, {"Cache-Control", "no-cache"}};
    response.events = std::move(stream);
    return response;
}

HttpResponse HttpResponse::droppedConnection() {
    HttpResponse response;
    response.dropConnection = true;
    return response;
}

HttpResponse HttpResponse::withHeader(QByteArray name, QByteArray value) const {
    HttpResponse response = *this;
    // Appends without replacing, so two calls with one name send the field twice, in call order.
    response.headers.append(HttpHeader{std::move(name), std::move(value)});
    return response;
}

HttpResponse HttpResponse::withBody(QByteArray body, QByteArray contentType) const {
    HttpResponse response = *this;
    // The type belongs to the body, so the old one goes with it: text("x").withBody(data,
    // "image/png") keeps only image/png.
    response.headers.removeIf([](const HttpHeader& header) {
        return header.name.compare("Content-Type", Qt::CaseInsensitive) == 0;
    });
    response.headers.append(HttpHeader{"Content-Type", std::move(contentType)});
    response.body = std::move(body);
    return response;
}

HttpResponse HttpResponse::delayedBy(std::chrono::milliseconds delay) const {
    HttpResponse response = *this;
    response.delay = delay;
    return response;
}

} // namespace Testing
