#include "platform/WebHost/EngineProxy.h"

#include <QByteArrayList>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include <dirent.h>
#include <unistd.h>

namespace WebHost {

Q_DECLARE_LOGGING_CATEGORY(lcWebHost)

namespace {

// RFC 1928 values.
constexpr char socksVersion = 0x05;
constexpr char noAuthentication = 0x00;
constexpr char noAcceptableMethod = static_cast<char>(0xff);
constexpr char connectCommand = 0x01;
constexpr char ipv4Address = 0x01;
constexpr char domainName = 0x03;
constexpr char ipv6Address = 0x04;
enum class Reply : char {
    succeeded = 0x00,
    generalFailure = 0x01,
    notAllowed = 0x02,
    hostUnreachable = 0x04,
    connectionRefused = 0x05,
    commandNotSupported = 0x07,
    addressTypeNotSupported = 0x08,
};

// A handshake never needs more; a client that sends more is not one.
constexpr qsizetype handshakeLimit = 600;
// How much of one side's data waits for the other side to take it before
// the proxy stops reading.
constexpr qint64 bufferLimit = 256 * 1024;
// The engine greets as soon as it has connected; a connection that stays
// silent is no engine's.
constexpr int handshakeTimeoutMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       EngineProxy::greetingTime).count();
constexpr int connectTimeoutMs = 30'000;
constexpr qsizetype refusedKept = 100;

QByteArray bytes(std::initializer_list<char> values) {
    return QByteArray(values.begin(), static_cast<qsizetype>(values.size()));
}

// The switches engineFlags replaces, however the inherited flags set them.
constexpr std::array replacedSwitches{
    "--proxy-server",     "--proxy-bypass-list", "--proxy-pac-url",
    "--proxy-auto-detect", "--no-proxy-server",  "--host-resolver-rules",
    "--host-rules",        "--force-webrtc-ip-handling-policy", "--enforce-webrtc-ip-permission-check",
};

// The flags as the engine reads QTWEBENGINE_CHROMIUM_FLAGS: separated by
// spaces, a double-quoted part may hold spaces, the quotes are dropped.
QList<QByteArray> splitFlags(const QByteArray& flags) {
    QList<QByteArray> split;
    QByteArray flag;
    bool quoted = false;
    bool started = false;
    for (const char c : flags) {
        if (c == '"') {
            quoted = !quoted;
            started = true;
        } else if (c == ' ' && !quoted) {
            if (started) {
                split << std::exchange(flag, {});
                started = false;
            }
        } else {
            flag += c;
            started = true;
        }
    }
    if (started && !flag.isEmpty()) {
        split << flag;
    }
    return split;
}

bool isReplaced(const QByteArray& flag) {
    for (const char* name : replacedSwitches) {
        const QByteArray switchName(name);
        if (flag == switchName || flag.startsWith(switchName + '=')) {
            return true;
        }
    }
    return false;
}

QByteArray joinFlags(const QList<QByteArray>& flags) {
    QByteArray joined;
    for (const QByteArray& flag : flags) {
        if (!joined.isEmpty()) {
            joined += ' ';
        }
        joined += flag.contains(' ') ? '"' + flag + '"' : flag;
    }
    return joined;
}

// The form both sides of an admission compare: an address in its canonical
// text, a name in lower case.
QString canonicalHost(QString host) {
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']'))) {
        host = host.mid(1, host.size() - 2);
    }
    const QHostAddress address(host);
    return address.isNull() ? host.toLower() : address.toString();
}

QString admissionKey(const QString& host, quint16 port) {
    return canonicalHost(host) + QLatin1Char(':') + QString::number(port);
}

// The engine's codes (net/base/net_error_list.h) for why a connection failed.
int engineErrorFor(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return -105;
    case QAbstractSocket::ConnectionRefusedError:
        return -102;
    case QAbstractSocket::NetworkError:
        return -109;
    case QAbstractSocket::SocketTimeoutError:
        return -118;
    default:
        return -104;
    }
}

int defaultPort(const QString& scheme) {
    if (scheme == QLatin1String("http") || scheme == QLatin1String("ws")) {
        return 80;
    }
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss")) {
        return 443;
    }
    return -1;
}


// Which process holds the other end of an accepted connection, read from the
// kernel's tables: the socket's inode from /proc/net/tcp (or tcp6, for a
// client that connected from an IPv4-mapped address), then the process whose
// descriptors include that socket. Only this process, and the web engine's
// helper processes it started, may use the proxy: any other program of any
// account on this computer could otherwise reach a host that a page admitted.

// An address and port as the kernel's tables print them: each 32-bit word of
// the address as it lies in memory, in hexadecimal, then the port.
QByteArray procAddress(const QByteArray& addressBytes, quint16 port) {
    QByteArray text;
    for (qsizetype offset = 0; offset + 4 <= addressBytes.size(); offset += 4) {
        quint32 word = 0;
        std::memcpy(&word, addressBytes.constData() + offset, 4);
        text += QByteArray::number(word, 16).rightJustified(8, '0').toUpper();
    }
    return text + ':' + QByteArray::number(port, 16).rightJustified(4, '0').toUpper();
}

QByteArray ipv4Bytes(quint32 address) {
    QByteArray made(4, '\0');
    qToBigEndian(address, made.data());
    return made;
}

QByteArray ipv4MappedBytes(quint32 address) {
    return QByteArray(10, '\0') + QByteArray(2, '\xff') + ipv4Bytes(address);
}

QByteArray readProcFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// The inode of the client's socket: the table row whose local end is the
// client's address and port and whose remote end is the proxy's.
std::optional<QByteArray> clientSocketInode(quint32 clientAddress, quint16 clientPort, quint32 proxyAddress,
                                            quint16 proxyPort) {
    const std::array tables{
        std::pair{QStringLiteral("/proc/net/tcp"),
                  std::pair{procAddress(ipv4Bytes(clientAddress), clientPort), procAddress(ipv4Bytes(proxyAddress), proxyPort)}},
        std::pair{QStringLiteral("/proc/net/tcp6"),
                  std::pair{procAddress(ipv4MappedBytes(clientAddress), clientPort),
                            procAddress(ipv4MappedBytes(proxyAddress), proxyPort)}},
    };
    for (const auto& [table, ends] : tables) {
        const QByteArray rows = readProcFile(table);
        for (const QByteArray& row : rows.split('\n')) {
            const QByteArrayList fields = row.simplified().split(' ');
            // sl, local, remote, st, queues, timer, retransmits, uid, timeout, inode.
            if (fields.size() >= 10 && fields[1] == ends.first && fields[2] == ends.second && fields[9] != "0") {
                return fields[9];
            }
        }
    }
    return std::nullopt;
}

bool holdsSocket(const QByteArray& processFolder, const QByteArray& socketLink) {
    const QByteArray fdFolder = processFolder + "/fd";
    DIR* folder = ::opendir(fdFolder.constData());
    if (folder == nullptr) {
        return false;
    }
    bool found = false;
    std::array<char, 64> target{};
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        const QByteArray link = fdFolder + '/' + entry->d_name;
        const auto size = ::readlink(link.constData(), target.data(), target.size());
        if (size > 0 && QByteArray(target.data(), size) == socketLink) {
            found = true;
            break;
        }
    }
    ::closedir(folder);
    return found;
}

// The processes this one started, and theirs, that run the web engine's
// helper program.
std::vector<QByteArray> engineHelperProcesses() {
    QHash<QByteArray, QByteArrayList> children;
    if (DIR* proc = ::opendir("/proc")) {
        while (const dirent* entry = ::readdir(proc)) {
            const QByteArray pid(entry->d_name);
            bool numeric = false;
            pid.toLongLong(&numeric);
            if (!numeric) {
                continue;
            }
            // "pid (name) state ppid ...": the name may hold spaces and parentheses.
            const QByteArray stat = readProcFile(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
            const auto nameEnd = stat.lastIndexOf(')');
            const QByteArrayList rest = stat.mid(nameEnd + 2).split(' ');
            if (nameEnd > 0 && rest.size() >= 2) {
                children[rest[1]] << pid;
            }
        }
        ::closedir(proc);
    }
    std::vector<QByteArray> helpers;
    QByteArrayList pending = children.value(QByteArray::number(::getpid()));
    std::array<char, 4096> target{};
    while (!pending.isEmpty()) {
        const QByteArray pid = pending.takeFirst();
        pending += children.value(pid);
        const QByteArray exe = "/proc/" + pid + "/exe";
        const auto size = ::readlink(exe.constData(), target.data(), target.size());
        if (size > 0 && QByteArray(target.data(), size).endsWith("/QtWebEngineProcess")) {
            helpers.push_back("/proc/" + pid);
        }
    }
    return helpers;
}

bool isOwnEnginePeer(const QTcpSocket& client) {
    bool ipv4 = false;
    const quint32 clientAddress = client.peerAddress().toIPv4Address(&ipv4);
    const quint32 proxyAddress = client.localAddress().toIPv4Address();
    if (!ipv4) {
        return false;
    }
    const auto inode = clientSocketInode(clientAddress, client.peerPort(), proxyAddress, client.localPort());
    if (!inode) {
        return false;
    }
    const QByteArray socketLink = "socket:[" + *inode + ']';
    if (holdsSocket("/proc/self", socketLink)) {
        return true;
    }
    for (const QByteArray& helper : engineHelperProcesses()) {
        if (holdsSocket(helper, socketLink)) {
            return true;
        }
    }
    return false;
}

} // namespace

// One client of the proxy: its handshake (RFC 1928 sections 3 to 6, no
// authentication, CONNECT only), then the connection it asked for, carried in
// both directions. Lives on the proxy's thread and deletes itself once both
// sides are closed.
class EngineProxy::Tunnel final : public QObject {
public:
    Tunnel(qintptr descriptor, EngineProxy& proxy, QObject* parent)
        : QObject(parent), m_proxy(proxy), m_client(new QTcpSocket(this)) {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_state == State::connecting) {
                m_proxy.noteFailed(m_host, m_port, engineErrorFor(QAbstractSocket::SocketTimeoutError));
                answer(Reply::hostUnreachable);
            }
            close();
        });
        if (!m_client->setSocketDescriptor(descriptor)) {
            deleteLater();
            return;
        }
        if (!isOwnEnginePeer(*m_client)) {
            qCInfo(lcWebHost, "[WebHost] Closed a connection to the engine's proxy from another program");
            m_state = State::closing;
            m_client->abort();
            deleteLater();
            return;
        }
        m_client->setReadBufferSize(bufferLimit);
        connect(m_client, &QTcpSocket::readyRead, this, &Tunnel::clientReadable);
        connect(m_client, &QTcpSocket::bytesWritten, this, [this] { carry(m_upstream, m_client); });
        connect(m_client, &QTcpSocket::disconnected, this, &Tunnel::sideClosed);
        m_timer.setSingleShot(true);
        m_timer.start(handshakeTimeoutMs);
    }

    // Still saying what it wants: not yet let through, refused or closed.
    bool isGreeting() const { return m_state == State::greeting || m_state == State::request; }

private:
    enum class State { greeting, request, connecting, open, closing };

    void clientReadable() {
        switch (m_state) {
        case State::greeting:
        case State::request:
            m_handshake += m_client->read(handshakeLimit + 1 - m_handshake.size());
            if (m_handshake.size() > handshakeLimit) {
                close();
                return;
            }
            handshake();
            break;
        case State::connecting:
            // Kept in the socket until the connection stands.
            break;
        case State::open:
            carry(m_client, m_upstream);
            break;
        case State::closing:
            m_client->readAll();
            break;
        }
    }

    void handshake() {
        if (m_state == State::greeting) {
            // VER, NMETHODS, METHODS.
            if (m_handshake.size() < 2) {
                return;
            }
            const auto methods = static_cast<unsigned char>(m_handshake[1]);
            if (m_handshake[0] != socksVersion) {
                close();
                return;
            }
            if (m_handshake.size() < 2 + methods) {
                return;
            }
            const bool offered = m_handshake.mid(2, methods).contains(noAuthentication);
            m_handshake.remove(0, 2 + methods);
            if (!offered) {
                m_client->write(bytes({socksVersion, noAcceptableMethod}));
                close();
                return;
            }
            m_client->write(bytes({socksVersion, noAuthentication}));
            m_state = State::request;
        }
        // VER, CMD, RSV, ATYP, DST.ADDR, DST.PORT.
        if (m_handshake.size() < 5) {
            return;
        }
        if (m_handshake[0] != socksVersion) {
            close();
            return;
        }
        const char type = m_handshake[3];
        qsizetype addressSize = 0;
        qsizetype addressStart = 4;
        if (type == ipv4Address) {
            addressSize = 4;
        } else if (type == ipv6Address) {
            addressSize = 16;
        } else if (type == domainName) {
            addressSize = static_cast<unsigned char>(m_handshake[4]);
            addressStart = 5;
        } else {
            refuse(Reply::addressTypeNotSupported, {});
            return;
        }
        if (m_handshake.size() < addressStart + addressSize + 2) {
            return;
        }
        const QByteArray address = m_handshake.mid(addressStart, addressSize);
        const auto high = static_cast<unsigned char>(m_handshake[addressStart + addressSize]);
        const auto low = static_cast<unsigned char>(m_handshake[addressStart + addressSize + 1]);
        const auto port = static_cast<quint16>(high << 8 | low);
        QString host;
        if (type == ipv4Address) {
            host = QHostAddress(qFromBigEndian<quint32>(address.constData())).toString();
        } else if (type == ipv6Address) {
            host = QHostAddress(reinterpret_cast<const quint8*>(address.constData())).toString();
        } else {
            host = canonicalHost(QString::fromLatin1(address));
        }
        const QString target = host + QLatin1Char(':') + QString::number(port);
        if (m_handshake[1] != connectCommand) {
            refuse(Reply::commandNotSupported, target);
            return;
        }
        // Nothing may follow the request before the reply.
        if (m_handshake.size() != addressStart + addressSize + 2 || host.isEmpty() || port == 0) {
            refuse(Reply::generalFailure, target);
            return;
        }
        if (!m_proxy.admits(host, port)) {
            refuse(Reply::notAllowed, target);
            return;
        }
        m_state = State::connecting;
        m_host = host;
        m_port = port;
        m_upstream = new QTcpSocket(this);
        m_upstream->setReadBufferSize(bufferLimit);
        connect(m_upstream, &QTcpSocket::connected, this, &Tunnel::connected);
        connect(m_upstream, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (m_state == State::connecting) {
                // Noted before the engine hears of it.
                m_proxy.noteFailed(m_host, m_port, engineErrorFor(error));
                answer(error == QAbstractSocket::ConnectionRefusedError ? Reply::connectionRefused
                                                                        : Reply::hostUnreachable);
                close();
            }
        });
        connect(m_upstream, &QTcpSocket::readyRead, this, [this] { carry(m_upstream, m_client); });
        connect(m_upstream, &QTcpSocket::bytesWritten, this, [this] { carry(m_client, m_upstream); });
        connect(m_upstream, &QTcpSocket::disconnected, this, &Tunnel::sideClosed);
        m_timer.start(connectTimeoutMs);
        m_upstream->connectToHost(host, port);
    }

    void connected() {
        m_timer.stop();
        answer(Reply::succeeded);
        m_state = State::open;
        carry(m_client, m_upstream);
        carry(m_upstream, m_client);
    }

    // Moves what `from` has read to `to` while `to` takes it.
    void carry(QTcpSocket* from, QTcpSocket* to) {
        if (m_state != State::open || !from || !to) {
            return;
        }
        while (from->bytesAvailable() > 0 && to->bytesToWrite() < bufferLimit) {
            to->write(from->read(bufferLimit - to->bytesToWrite()));
        }
    }

    // Once either side is closed, what the other has yet to get goes out, then
    // it is closed too.
    void sideClosed() {
        if (m_state == State::open) {
            for (auto [from, to] : {std::pair{m_client, m_upstream}, std::pair{m_upstream, m_client}}) {
                if (to->state() == QAbstractSocket::ConnectedState) {
                    to->write(from->readAll());
                }
            }
        }
        close();
    }

    void answer(Reply reply) {
        // VER, REP, RSV, ATYP, BND.ADDR, BND.PORT: no bound address is told.
        m_client->write(bytes({socksVersion, static_cast<char>(reply), 0, ipv4Address, 0, 0, 0, 0, 0, 0}));
    }

    void refuse(Reply reply, const QString& target) {
        if (!target.isEmpty()) {
            m_proxy.noteRefused(target);
        }
        answer(reply);
        close();
    }

    void close() {
        m_state = State::closing;
        m_timer.stop();
        bool closed = true;
        for (QTcpSocket* socket : {m_client, m_upstream}) {
            if (socket && socket->state() != QAbstractSocket::UnconnectedState) {
                socket->disconnectFromHost();
                closed = closed && socket->state() == QAbstractSocket::UnconnectedState;
            }
        }
        if (closed) {
            deleteLater();
        }
    }

    EngineProxy& m_proxy;
    QTcpSocket* m_client;
    QTcpSocket* m_upstream = nullptr;
    QTimer m_timer;
    QByteArray m_handshake;
    State m_state = State::greeting;
    QString m_host;
    quint16 m_port = 0;
};

class EngineProxy::Listener final : public QTcpServer {
public:
    explicit Listener(EngineProxy& proxy) : m_proxy(proxy) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        // Connections that send nothing would otherwise take a descriptor each
        // for as long as they stay: past the limit a new one is closed at once.
        qsizetype greeting = 0;
        // A tunnel has no meta-object of its own, so qobject_cast (and
        // findChildren) would take the server's other children, its socket
        // engine among them, for tunnels: the type is checked with dynamic_cast.
        for (const QObject* child : children()) {
            const auto* tunnel = dynamic_cast<const Tunnel*>(child);
            greeting += tunnel && tunnel->isGreeting() ? 1 : 0;
        }
        if (greeting >= greetingLimit) {
            qCInfo(lcWebHost, "[WebHost] Closed a connection to the engine's proxy: %lld are still greeting",
                   static_cast<long long>(greeting));
            ::close(static_cast<int>(descriptor));
            return;
        }
        new Tunnel(descriptor, m_proxy, this);
    }

private:
    EngineProxy& m_proxy;
};

EngineProxy::EngineProxy(const Clock::TimeSource& clock, QObject* parent) : QObject(parent), m_clock(clock) {
    m_thread.setObjectName(QStringLiteral("WebHost engine proxy"));
    m_listener = new Listener(*this);
    m_listener->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_listener,
        [this] {
            if (m_listener->listen(QHostAddress::LocalHost, 0)) {
                m_port = m_listener->serverPort();
            }
        },
        Qt::BlockingQueuedConnection);
    if (!isListening()) {
        qCWarning(lcWebHost, "[WebHost] The engine's proxy cannot listen: web pages will load nothing");
    }
}

EngineProxy::~EngineProxy() {
    // The listener and its tunnels go with the thread.
    QMetaObject::invokeMethod(m_listener, [this] { m_listener->close(); }, Qt::BlockingQueuedConnection);
    m_listener->deleteLater();
    m_thread.quit();
    m_thread.wait();
}

QByteArray EngineProxy::engineFlags(const QByteArray& inherited) const {
    QList<QByteArray> flags;
    for (const QByteArray& flag : splitFlags(inherited)) {
        if (!isReplaced(flag)) {
            flags << flag;
        }
    }
    // A proxy that cannot listen leaves the engine one that refuses everything.
    flags << "--proxy-server=socks5://127.0.0.1:" + QByteArray::number(m_port)
          // Loopback addresses too, which the engine would otherwise reach directly.
          << "--proxy-bypass-list=<-loopback>"
          // The proxy's own address is the one the engine still resolves.
          << "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"
          // No UDP but through a proxy (this one carries none), and no local addresses.
          << "--force-webrtc-ip-handling-policy=disable_non_proxied_udp"
          << "--enforce-webrtc-ip-permission-check";
    return joinFlags(flags);
}

void EngineProxy::admit(const QUrl& url) {
    const int port = url.port(defaultPort(url.scheme()));
    const QString host = url.host(QUrl::FullyEncoded);
    if (port <= 0 || host.isEmpty()) {
        return;
    }
    const Clock::Instant now = m_clock.now();
    const QMutexLocker lock(&m_mutex);
    if (m_admitted.size() > 1000) {
        m_admitted.removeIf([&](const auto& admission) { return admission.value() <= now; });
    }
    m_admitted.insert(admissionKey(host, static_cast<quint16>(port)), now + admissionTime);
}

bool EngineProxy::admits(const QString& host, quint16 port) const {
    const QMutexLocker lock(&m_mutex);
    const auto admission = m_admitted.constFind(admissionKey(host, port));
    return admission != m_admitted.constEnd() && m_clock.now() < admission.value();
}

QStringList EngineProxy::refused() const {
    const QMutexLocker lock(&m_mutex);
    return m_refused;
}

int EngineProxy::engineError(const QUrl& url, int error) const {
    const int port = url.port(defaultPort(url.scheme()));
    const QString host = url.host(QUrl::FullyEncoded);
    if (error != engineSocksFailure || port <= 0 || host.isEmpty()) {
        return error;
    }
    const QMutexLocker lock(&m_mutex);
    const auto failure = m_failed.constFind(admissionKey(host, static_cast<quint16>(port)));
    if (failure == m_failed.constEnd() || m_clock.now() - failure->at >= admissionTime) {
        return error;
    }
    return failure->engineError;
}

EngineProxy* EngineProxy::of(const QObject* profile) {
    return profile ? profile->findChild<EngineProxy*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void EngineProxy::noteFailed(const QString& host, quint16 port, int engineError) {
    const Clock::Instant now = m_clock.now();
    const QMutexLocker lock(&m_mutex);
    if (m_failed.size() > 1000) {
        m_failed.removeIf([&](const auto& failure) { return now - failure.value().at >= admissionTime; });
    }
    m_failed.insert(admissionKey(host, port), Failure{engineError, now});
}

void EngineProxy::noteRefused(const QString& target) {
    // Without the host: a page that wanted out may have put what it read there.
    qCInfo(lcWebHost, "[WebHost] Refused a connection to port %s that no request of a page went to",
           qUtf8Printable(target.section(QLatin1Char(':'), -1)));
    const QMutexLocker lock(&m_mutex);
    m_refused << target;
    if (m_refused.size() > refusedKept) {
        m_refused.removeFirst();
    }
}

} // namespace WebHost

#include "moc_EngineProxy.cpp"
