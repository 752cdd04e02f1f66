// The proxy that every connection of the web engine goes through: a SOCKS5
// server (RFC 1928) of the app's own on 127.0.0.1 that lets a connection
// through only to a host and port that a request the request guard let pass
// went to shortly before.
//
// It exists for what no request guard sees. A page that gets hold of a WebRTC
// peer connection makes its ICE traffic below the engine's requests: TURN over
// TCP, TURN and STUN over UDP, and the name lookups of their hosts. The
// engine's switches (engineFlags below) send all of it here or nowhere: every
// connection of every scheme, loopback ones included, goes to this proxy, which
// carries TCP only, so WebRTC, asked to send no UDP that bypasses a proxy, sends
// no UDP at all; the engine resolves no name itself (the proxy resolves the
// names it lets through), so a TURN host's name is looked up by no one; and a
// TURN connection asks the proxy for a host and port that no request went to,
// which it refuses. What the pages load still arrives: the request guard
// (FolderScheme.h) calls admit() for each request it lets through, before the
// engine connects, so a page from the web (the in-app web view's) reaches its
// hosts as before, while a page of a served folder, whose requests the guard
// blocks, admits nothing.
//
// Only this process and the web engine's helper processes it started may use
// the proxy: a connection from any other program, of this account or another,
// is closed before it is read, since an admission is for whoever asks. At
// most greetingLimit connections may be greeting at once, each for at most
// greetingTime, so idle connections cannot take the app's descriptors.
//
// An admission is for one host and port and lasts admissionTime from the last
// request that went there. Anything else reaching the proxy, a connection of
// another profile or a request that is not SOCKS5 CONNECT included, is refused
// and closed. A connection it lets through goes out as the app's own do (a
// QTcpSocket with the application's proxy setting) and is carried byte for
// byte until either side closes; while one side does not read, the proxy stops
// reading the other. Why one could not be made, the engine does not learn
// (engineError below tells it).
//
// The proxy runs on a thread of its own, so a busy main thread does not stall
// pages; its functions may be called from any thread. The engine takes
// its proxy from its switches only while the application sets no proxy of its
// own (QNetworkProxy::setApplicationProxy), which the engine would use instead.
#pragma once

#include "platform/Clock/TimeSource.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <chrono>

namespace WebHost {

class EngineProxy final : public QObject {
    Q_OBJECT

public:
    // How long a request keeps its host and port open to new connections.
    static constexpr Clock::Duration admissionTime = std::chrono::seconds(60);
    // How long a new connection has to say what it wants before it is closed.
    static constexpr std::chrono::seconds greetingTime{5};
    // How many connections may be saying what they want at once; more are
    // closed as they arrive.
    static constexpr qsizetype greetingLimit = 32;

    // Listens at once; see isListening().
    explicit EngineProxy(const Clock::TimeSource& clock, QObject* parent = nullptr);
    ~EngineProxy() override;
    EngineProxy(const EngineProxy&) = delete;
    EngineProxy& operator=(const EngineProxy&) = delete;

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }

    // QTWEBENGINE_CHROMIUM_FLAGS for an engine that uses this proxy: `inherited`
    // without the switches that would change where connections go, how names
    // are resolved or what WebRTC may send, then this proxy's switches last
    // (where a switch comes twice, the engine takes the last).
    QByteArray engineFlags(const QByteArray& inherited) const;

    // Lets new connections to the host and port of `url` through for
    // admissionTime. Addresses without a host (data:, the app's own schemes)
    // admit nothing.
    void admit(const QUrl& url);
    // Whether a connection to `host` (a name or an address, without brackets)
    // and `port` may go through now.
    bool admits(const QString& host, quint16 port) const;

    // The "host:port" of the connections refused so far, oldest first (the
    // last hundred), so a test can see what the proxy kept out.
    QStringList refused() const;

    // The engine reports every connection that the proxy could not make as
    // "SOCKS connection failed" (engineSocksFailure), whatever kept it from
    // being made. For that error this gives the engine's own code for what
    // did, for the last connection to the host and port of `url` that failed
    // within admissionTime: -105 (the name was not found), -102 (refused),
    // -109 (unreachable), -118 (timed out) or -104 (any other failure). Any
    // other error, and that one for an address with no such failure, comes
    // back as it is.
    int engineError(const QUrl& url, int error) const;
    static constexpr int engineSocksFailure = -120;

    // The proxy of the engine the pages of `profile` run in, when it has one:
    // the hosted pages' profile keeps its proxy as a child.
    static EngineProxy* of(const QObject* profile);

private:
    class Listener;
    class Tunnel;
    friend class Tunnel;

    void noteRefused(const QString& target);
    void noteFailed(const QString& host, quint16 port, int engineError);

    const Clock::TimeSource& m_clock;
    QThread m_thread;
    Listener* m_listener = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    // The end of each admission by "host:port", the host in lower case.
    QHash<QString, Clock::Instant> m_admitted;
    QStringList m_refused;
    struct Failure {
        int engineError;
        Clock::Instant at;
    };
    // The last failed connection by "host:port", as m_admitted.
    QHash<QString, Failure> m_failed;
};

} // namespace WebHost
