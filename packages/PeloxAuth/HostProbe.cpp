/*
 * Races one connection attempt against a timer. Connection, error and time-out all lead to
 * finish(), where the first to arrive gives the answer; m_socket marks a probe as running and
 * makes later arrivals do nothing.
 */
#include "PeloxAuth/HostProbe.h"

#include <QTcpSocket>

namespace PeloxAuth {

HostProbe::HostProbe(QUrl address, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent), m_address(std::move(address)) {
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(timeout);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(false); });
}

HostProbe::~HostProbe() {
    delete m_socket;
}

void HostProbe::probe() {
    if (m_socket) {
        return;
    }
    const auto host = m_address.host();
    if (host.isEmpty()) {
        // An address without a host cannot be reached; say so on the next turn
        // of the event loop, like every other answer.
        QTimer::singleShot(0, this, [this] { emit finished(false); });
        return;
    }
    const auto port = static_cast<quint16>(m_address.port(m_address.scheme() == QLatin1String("https") ? 443 : 80));
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, [this] { finish(true); });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] { finish(false); });
    // Started before connecting, so that a failure reported from within connectToHost() still
    // stops it.
    m_timeout.start();
    m_socket->connectToHost(host, port);
}

void HostProbe::finish(bool reachable) {
    if (!m_socket) {
        return;
    }
    m_timeout.stop();
    auto* socket = m_socket;
    // Cleared before the signal goes out, so a slot may call probe() again at once.
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    // Deletion is deferred because this may run inside one of the socket's own signals.
    socket->deleteLater();
    emit finished(reachable);
}

} // namespace PeloxAuth

#include "moc_HostProbe.cpp"
