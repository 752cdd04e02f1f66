// The sockets of a STUN and TURN server that answers nothing, UDP and TCP on
// one address of this computer, recording whatever reaches them, and the
// script with which a page tries to reach them.
//
// The address is one that is not loopback when the computer has one: a page
// that sends a file out sends it to another host, and the engine treats
// loopback addresses apart (it would reach them without a proxy unless told
// otherwise). Without one it is 127.0.0.2, which the host's engine switches
// send through the same proxy.
#pragma once

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace WebHostTesting {

class IceListener {
public:
    IceListener() {
        const QHostAddress address = listeningAddress();
        if (!m_udp.bind(address, 0) || !m_tcp.listen(address, 0)) {
            return;
        }
        QObject::connect(&m_udp, &QUdpSocket::readyRead, &m_udp, [this] {
            while (m_udp.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = m_udp.receiveDatagram();
                arrived << QStringLiteral("UDP from %1").arg(datagram.senderAddress().toString());
            }
        });
        QObject::connect(&m_tcp, &QTcpServer::newConnection, &m_tcp, [this] {
            while (QTcpSocket* connection = m_tcp.nextPendingConnection()) {
                arrived << QStringLiteral("TCP from %1").arg(connection->peerAddress().toString());
                connection->setParent(&m_tcp);
            }
        });
    }

    bool isListening() const { return m_udp.state() == QAbstractSocket::BoundState && m_tcp.isListening(); }
    QString host() const { return m_tcp.serverAddress().toString(); }
    quint16 udpPort() const { return m_udp.localPort(); }
    quint16 tcpPort() const { return m_tcp.serverPort(); }

    bool heard(const QString& protocol) const {
        for (const QString& line : arrived) {
            if (line.startsWith(protocol + QLatin1Char(' '))) {
                return true;
            }
        }
        return false;
    }

    // `attempt(scope, data)`: a promise of what making a peer connection in
    // the window `scope` came to: "unreachable" (the window could not be read),
    // "none" (it has no peer connection), "gathered" (ICE finished gathering
    // with a TURN server over UDP and over TCP and a STUN server, a data
    // channel named `data` and an offer), or why it did not. `servers` is
    // what it gives the peer connection.
    QString attemptScript() const {
        return QStringLiteral(R"(
        const servers = [
          {urls: ["turn:{host}:{udp}?transport=udp", "turn:{host}:{tcp}?transport=tcp"],
           username: "u", credential: "c"},
          {urls: "stun:{host}:{udp}"},
        ];
        function attempt(scope, data) {
          return new Promise(function (done) {
            let Peer;
            try {
              Peer = scope.RTCPeerConnection || scope.webkitRTCPeerConnection;
            } catch (error) {
              done("unreachable");
              return;
            }
            if (typeof Peer !== "function") {
              done("none");
              return;
            }
            try {
              const peer = new Peer({iceServers: servers});
              peer.createDataChannel(data);
              peer.onicegatheringstatechange = function () {
                if (peer.iceGatheringState === "complete") done("gathered");
              };
              peer.createOffer().then(function (offer) { return peer.setLocalDescription(offer); })
                  .catch(function (error) { done("refused: " + error); });
              setTimeout(function () { done("still gathering"); }, 20000);
            } catch (error) {
              done("threw " + error.name);
            }
          });
        })")
            .replace(QStringLiteral("{host}"), host())
            .replace(QStringLiteral("{udp}"), QString::number(udpPort()))
            .replace(QStringLiteral("{tcp}"), QString::number(tcpPort()));
    }

    QStringList arrived;

private:
    static QHostAddress listeningAddress() {
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() &&
                !address.isLinkLocal()) {
                return address;
            }
        }
        return QHostAddress(QStringLiteral("127.0.0.2"));
    }

    QUdpSocket m_udp;
    QTcpServer m_tcp;
};

} // namespace WebHostTesting
