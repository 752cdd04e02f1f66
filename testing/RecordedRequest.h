// One HTTP request as a loopback server received it. The server records a request
// the moment its last body byte arrives, before any scripted delay, so a test can
// see what a client sent while the client is still waiting for its answer.
#pragma once

#include "testing/HttpHeader.h"

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

namespace Testing {

struct RecordedRequest {
    // Arrival order across the whole server, from 0.
    int sequence = 0;
    // The TCP connection that carried the request, numbered from 0 in the order
    // the server accepted them; equal numbers mean a kept-alive connection.
    int connection = 0;
    QByteArray method;
    // The request target exactly as sent, for example "/v1/quotes?symbols=SPY%2CQQQ".
    QByteArray target;
    // The percent-decoded path of the target, without the query.
    QString path;
    QUrlQuery query;
    HttpHeaders headers;
    // The body with any chunked transfer coding removed.
    QByteArray body;

    QByteArray header(QByteArrayView name) const { return headerValue(headers, name); }
    QList<QByteArray> headerValues(QByteArrayView name) const { return Testing::headerValues(headers, name); }
    bool hasHeader(QByteArrayView name) const { return Testing::hasHeader(headers, name); }
    // The first value of a query item with percent-encoding removed.
    QString queryValue(const QString& key) const { return query.queryItemValue(key, QUrl::FullyDecoded); }
};

} // namespace Testing
