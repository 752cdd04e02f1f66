// Asks whether one host answers: opens a TCP connection to the host and port
// of an address (443 for https, 80 otherwise when the address names none) and
// reports reachable when the connection is accepted, unreachable when it is
// refused, the name does not resolve or nothing answers within the time-out.
// The connection is closed again at once; nothing is sent over it.
//
// One probe runs at a time: asking again while one runs changes nothing, and
// the running probe's answer is the one reported. Main thread.
#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QTcpSocket;

namespace PeloxAuth {

class HostProbe : public QObject {
    Q_OBJECT
public:
    explicit HostProbe(QUrl address, std::chrono::milliseconds timeout = std::chrono::seconds(5),
                       QObject* parent = nullptr);
    ~HostProbe() override;

    const QUrl& address() const { return m_address; }
    bool isProbing() const { return m_socket != nullptr; }

    // Starts a probe unless one runs; finished() reports its answer.
    void probe();

signals:
    void finished(bool reachable);

private:
    void finish(bool reachable);

    QUrl m_address;
    QTimer m_timeout;
    QTcpSocket* m_socket = nullptr;
};

} // namespace PeloxAuth
