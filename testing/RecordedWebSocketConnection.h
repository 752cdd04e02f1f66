// One WebSocket connection as a loopback server saw it: the handshake the client
// sent and, once it has ended, how it ended.
#pragma once

#include "testing/HttpHeader.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocketProtocol>

namespace Testing {

struct RecordedWebSocketConnection {
    // Numbered from 0 in the order the server accepted the connections.
    int index = 0;
    // The URL the client asked for, for example ws://127.0.0.1:PORT/stream?v=2.
    QUrl url;
    QString path;
    QUrlQuery query;
    // The handshake's header fields as Qt reports them.
    HttpHeaders headers;
    QString origin;
    // The subprotocol agreed in the handshake, empty when none was.
    QString subprotocol;

    bool closed = false;
    // After `closed`: the code and reason of the closing handshake, whichever
    // side started it; an end without one (an abort by either side) reads as
    // CloseCodeAbnormalDisconnection (1006), as RFC 6455 section 7.1.5 prescribes.
    // The code is kept as its number: the codes applications define (4000 to
    // 4999, RFC 6455 section 7.4.2) lie outside Qt's CloseCode enumeration.
    int closeCode = QWebSocketProtocol::CloseCodeNormal;
    QString closeReason;

    QByteArray header(QByteArrayView name) const { return headerValue(headers, name); }
};

} // namespace Testing
