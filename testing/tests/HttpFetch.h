// A small synchronous HTTP client for the tests of the loopback server: it sends
// one request through QNetworkAccessManager, the client our own code uses, and
// runs the event loop until the answer is complete.
#pragma once

#include "testing/HttpHeader.h"
#include "testing/WaitUntil.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace TestingTests {

struct Answer {
    bool finished = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    Testing::HttpHeaders headers;

    QByteArray header(QByteArrayView name) const { return Testing::headerValue(headers, name); }
};

inline QNetworkReply* send(QNetworkAccessManager& network, const QByteArray& method, const QUrl& url,
                           const QByteArray& body = {}, const Testing::HttpHeaders& headers = {}) {
    QNetworkRequest request(url);
    for (const Testing::HttpHeader& header : headers) {
        request.setRawHeader(header.name, header.value);
    }
    // QNetworkAccessManager knows how HEAD and GET answers end only through its own operations.
    if (method == "HEAD") {
        return network.head(request);
    }
    if (method == "GET" && body.isEmpty()) {
        return network.get(request);
    }
    return network.sendCustomRequest(request, method, body);
}

// Waits for a reply that was already sent, and takes ownership of it.
inline Answer collect(QNetworkReply* reply, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    std::unique_ptr<QNetworkReply> owned(reply);
    Answer answer;
    answer.finished = Testing::waitUntil([&] { return reply->isFinished(); }, timeout);
    if (!answer.finished) {
        reply->abort();
    }
    answer.error = reply->error();
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    for (const QNetworkReply::RawHeaderPair& header : reply->rawHeaderPairs()) {
        answer.headers.append(Testing::HttpHeader{header.first, header.second});
    }
    return answer;
}

inline Answer fetch(QNetworkAccessManager& network, const QByteArray& method, const QUrl& url,
                    const QByteArray& body = {}, const Testing::HttpHeaders& headers = {}) {
    return collect(send(network, method, url, body, headers));
}

} // namespace TestingTests
