// A port on 127.0.0.1 where nothing listens: one the system handed out and
// that was closed again, so a connection to it is refused at once (no network
// and no waiting needed). Another program may take it later; use it at once.
#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QtGlobal>

#include <optional>

namespace Testing {

inline std::optional<quint16> closedLoopbackPort() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        return std::nullopt;
    }
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace Testing
