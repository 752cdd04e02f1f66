// The engine's proxy, spoken to as the engine speaks to it (SOCKS5 over a
// socket) on a clock the tests move: it lets through only what a request was
// admitted for, for as long as the admission lasts, carries what it lets
// through both ways whole, refuses what is not a SOCKS5 CONNECT, and tells the
// engine the switches that send it everything. Then over the real engine: a
// page from the web reaches its host through it.
#include "platform/WebHost/EngineProxy.h"
#include "platform/WebHost/tests/IceListener.h"
#include "platform/WebHost/tests/WebViewTest.h"

#include "platform/Clock/ManualClock.h"
#include "testing/ClosedLoopbackPort.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QHostAddress>
#include <QList>
#include <QProcess>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using WebHost::EngineProxy;

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray made;
    for (const int value : values) {
        made += static_cast<char>(value);
    }
    return made;
}

QByteArray portBytes(quint16 port) {
    return bytes({port >> 8, port & 0xff});
}

// The address part of a CONNECT request (ATYP and DST.ADDR).
QByteArray domainAddress(const QByteArray& name) {
    return bytes({0x03, static_cast<int>(name.size())}) + name;
}

QByteArray ipv4Address(const QHostAddress& address) {
    QByteArray made = bytes({0x01, 0, 0, 0, 0});
    qToBigEndian(address.toIPv4Address(), made.data() + 1);
    return made;
}

QByteArray ipv6Address(const QHostAddress& address) {
    const Q_IPV6ADDR value = address.toIPv6Address();
    return bytes({0x04}) + QByteArray(reinterpret_cast<const char*>(value.c), 16);
}

// A client of the proxy, as the engine is one.
class SocksClient {
public:
    explicit SocksClient(const EngineProxy& proxy) { m_socket.connectToHost(QHostAddress::LocalHost, proxy.port()); }

    // Sends `data` and waits for `size` bytes of answer; what came, however much.
    QByteArray exchange(const QByteArray& data, qsizetype size) {
        m_socket.write(data);
        Testing::waitUntil([&] { return m_received.size() + m_socket.bytesAvailable() >= size || closed(); }, 10s);
        m_received += m_socket.readAll();
        return std::exchange(m_received, m_received.mid(size)).left(size);
    }

    // The greeting that offers no authentication, then a CONNECT to `address`
    // and `port`: the reply code, or nothing when the proxy answered none.
    std::optional<int> connect(const QByteArray& address, quint16 port) {
        if (exchange(bytes({0x05, 0x01, 0x00}), 2) != bytes({0x05, 0x00})) {
            return std::nullopt;
        }
        const QByteArray reply = exchange(bytes({0x05, 0x01, 0x00}) + address + portBytes(port), 10);
        if (reply.size() != 10 || reply[0] != 0x05) {
            return std::nullopt;
        }
        return static_cast<unsigned char>(reply[1]);
    }

    bool closed() { return m_socket.state() == QAbstractSocket::UnconnectedState; }
    bool waitUntilClosed() { return Testing::waitUntil([&] { return closed(); }, 10s); }
    QTcpSocket& socket() { return m_socket; }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

// A server on 127.0.0.1 that sends back what it receives and counts its clients.
class EchoServer {
public:
    EchoServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* client = m_server.nextPendingConnection()) {
                ++connections;
                client->setParent(&m_server);
                last = client;
                QObject::connect(client, &QTcpSocket::readyRead, client, [client] { client->write(client->readAll()); });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }

    int connections = 0;
    QPointer<QTcpSocket> last;

private:
    QTcpServer m_server;
};

constexpr int succeeded = 0x00;
constexpr int notAllowed = 0x02;
constexpr int connectionRefused = 0x05;
constexpr int commandNotSupported = 0x07;
constexpr int addressTypeNotSupported = 0x08;

class EngineProxyTest : public ::testing::Test {
protected:
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'700'000'000'000)};
    EngineProxy proxy{clock};
    EchoServer echo;
};

TEST_F(EngineProxyTest, AdmitsTheHostAndPortOfARequestForAMinute) {
    struct Case {
        const char* admitted;
        const char* host;
        quint16 port;
        bool admits;
    };
    const Case cases[] = {
        {"https://legal.example.com/privacy", "legal.example.com", 443, true},
        {"https://legal.example.com/privacy", "legal.example.com", 80, false},
        {"https://legal.example.com/privacy", "cdn.example.com", 443, false},
        {"https://Legal.Example.COM/privacy", "LEGAL.example.com", 443, true},
        {"http://legal.example.com/terms", "legal.example.com", 80, true},
        {"wss://stream.example.com/socket", "stream.example.com", 443, true},
        {"ws://stream.example.com:8080/socket", "stream.example.com", 8080, true},
        {"https://legal.example.com:8443/", "legal.example.com", 8443, true},
        {"https://legal.example.com:8443/", "legal.example.com", 443, false},
        {"http://127.0.0.1:3478/", "127.0.0.1", 3478, true},
        {"http://127.0.0.1:3478/", "localhost", 3478, false},
        {"http://[::1]:3478/", "::1", 3478, true},
        {"http://[::1]:3478/", "[::1]", 3478, true},
        {"http://[0:0::1]:3478/", "::1", 3478, true},
        {"https://bücher.example/", "xn--bcher-kva.example", 443, true},
        // Addresses that reach no host admit nothing.
        {"data:text/html,<p>", "text", 443, false},
        {"corvak-log://0123abcd/experiment-log.html", "0123abcd", 443, false},
        {"file:///etc/passwd", "", 443, false},
    };
    for (const auto& c : cases) {
        EngineProxy fresh(clock);
        fresh.admit(QUrl(QString::fromUtf8(c.admitted)));
        EXPECT_EQ(fresh.admits(QString::fromUtf8(c.host), c.port), c.admits) << c.admitted << " -> " << c.host << ":" << c.port;
    }

    proxy.admit(QUrl(QStringLiteral("https://legal.example.com/privacy")));
    clock.advance(EngineProxy::admissionTime - 1ms);
    EXPECT_TRUE(proxy.admits(QStringLiteral("legal.example.com"), 443));
    // Each request starts its minute again.
    proxy.admit(QUrl(QStringLiteral("https://legal.example.com/styles.css")));
    clock.advance(EngineProxy::admissionTime - 1ms);
    EXPECT_TRUE(proxy.admits(QStringLiteral("legal.example.com"), 443));
    clock.advance(1ms);
    EXPECT_FALSE(proxy.admits(QStringLiteral("legal.example.com"), 443));
}

TEST_F(EngineProxyTest, RefusesAConnectionThatNoRequestWasAdmittedFor) {
    ASSERT_TRUE(proxy.isListening());
    SocksClient client(proxy);
    EXPECT_EQ(client.connect(ipv4Address(QHostAddress::LocalHost), echo.port()), notAllowed);
    EXPECT_TRUE(client.waitUntilClosed());
    EXPECT_EQ(echo.connections, 0);
    EXPECT_EQ(proxy.refused(), QStringList{QStringLiteral("127.0.0.1:%1").arg(echo.port())});

    // Admitted once, then refused again once the admission has run out.
    proxy.admit(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(echo.port())));
    SocksClient admitted(proxy);
    EXPECT_EQ(admitted.connect(ipv4Address(QHostAddress::LocalHost), echo.port()), succeeded);
    clock.advance(EngineProxy::admissionTime);
    SocksClient late(proxy);
    EXPECT_EQ(late.connect(ipv4Address(QHostAddress::LocalHost), echo.port()), notAllowed);
    EXPECT_TRUE(Testing::waitUntil([&] { return echo.connections == 1; }, 10s));
}

TEST_F(EngineProxyTest, LetsAnAdmittedConnectionThroughInEachFormOfItsAddress) {
    struct Case {
        const char* admitted;
        QByteArray address;
    };
    const QList<Case> cases{
        {"http://127.0.0.1:%1/", ipv4Address(QHostAddress::LocalHost)},
        {"http://127.0.0.1:%1/", domainAddress("127.0.0.1")},
        {"http://localhost:%1/", domainAddress("LocalHost")},
        {"http://[::ffff:127.0.0.1]:%1/", ipv6Address(QHostAddress(QStringLiteral("::ffff:127.0.0.1")))},
    };
    for (const auto& c : cases) {
        EngineProxy fresh(clock);
        fresh.admit(QUrl(QString::fromLatin1(c.admitted).arg(echo.port())));
        SocksClient client(fresh);
        EXPECT_EQ(client.connect(c.address, echo.port()), succeeded) << c.admitted;
        EXPECT_EQ(client.exchange("ping", 4), QByteArray("ping")) << c.admitted;
    }
}

TEST_F(EngineProxyTest, CarriesWhatItLetsThroughWholeBothWaysUntilOneSideCloses) {
    proxy.admit(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(echo.port())));
    SocksClient client(proxy);
    ASSERT_EQ(client.connect(ipv4Address(QHostAddress::LocalHost), echo.port()), succeeded);
    // More than either side buffers, so the proxy has to wait for each.
    QByteArray sent(3 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(12);
    generator.fillRange(reinterpret_cast<quint32*>(sent.data()), sent.size() / 4);
    client.socket().write(sent);
    QByteArray back;
    ASSERT_TRUE(Testing::waitUntil([&] {
        back += client.socket().readAll();
        return back.size() >= sent.size();
    }, 60s)) << back.size();
    EXPECT_TRUE(back == sent);

    // The server's close reaches the client, after what the server sent.
    ASSERT_TRUE(echo.last);
    echo.last->write("last words");
    echo.last->disconnectFromHost();
    QByteArray rest;
    EXPECT_TRUE(Testing::waitUntil([&] {
        rest += client.socket().readAll();
        return client.closed();
    }, 10s));
    EXPECT_EQ(rest + client.socket().readAll(), QByteArray("last words"));
}

// The engine hears only that the proxy could not connect; the proxy keeps
// why, for the host and port, for as long as an admission lasts.
TEST_F(EngineProxyTest, TellsWhyAnAdmittedConnectionFailed) {
    const auto closed = Testing::closedLoopbackPort();
    ASSERT_TRUE(closed);
    const QUrl page(QStringLiteral("http://127.0.0.1:%1/privacy").arg(*closed));
    EXPECT_EQ(proxy.engineError(page, EngineProxy::engineSocksFailure), EngineProxy::engineSocksFailure);
    proxy.admit(page);
    SocksClient client(proxy);
    EXPECT_EQ(client.connect(ipv4Address(QHostAddress::LocalHost), *closed), connectionRefused);
    EXPECT_TRUE(client.waitUntilClosed());

    const int refused = -102;
    EXPECT_EQ(proxy.engineError(page, EngineProxy::engineSocksFailure), refused);
    EXPECT_EQ(proxy.engineError(QUrl(QStringLiteral("http://127.0.0.1:%1/terms").arg(*closed)),
                                EngineProxy::engineSocksFailure),
              refused);
    // Another port, and another error, are not this failure's.
    EXPECT_EQ(proxy.engineError(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(echo.port())),
                                EngineProxy::engineSocksFailure),
              EngineProxy::engineSocksFailure);
    EXPECT_EQ(proxy.engineError(page, -3), -3);
    clock.advance(EngineProxy::admissionTime);
    EXPECT_EQ(proxy.engineError(page, EngineProxy::engineSocksFailure), EngineProxy::engineSocksFailure);
}

TEST_F(EngineProxyTest, RefusesWhatIsNotASocksConnect) {
    proxy.admit(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(echo.port())));
    const QByteArray greeting = bytes({0x05, 0x01, 0x00});
    const QByteArray target = ipv4Address(QHostAddress::LocalHost) + portBytes(echo.port());
    struct Case {
        const char* what;
        QByteArray sent;
        QByteArray answer;
    };
    const QList<Case> cases{
        {"another version of the protocol", bytes({0x04, 0x01}) + portBytes(echo.port()) + bytes({127, 0, 0, 1, 0}), {}},
        {"only a method with a password", bytes({0x05, 0x01, 0x02}), bytes({0x05, 0xff})},
        {"a BIND", greeting + bytes({0x05, 0x02, 0x00}) + target, bytes({0x05, 0x00, 0x05, commandNotSupported})},
        {"an unknown address type", greeting + bytes({0x05, 0x01, 0x00, 0x05, 1, 2, 3, 4, 0, 80}),
         bytes({0x05, 0x00, 0x05, addressTypeNotSupported})},
        {"data before the reply", greeting + bytes({0x05, 0x01, 0x00}) + target + "GET / HTTP/1.1\r\n",
         bytes({0x05, 0x00, 0x05, 0x01})},
        {"a handshake past any real one", bytes({0x05, 0xff}) + QByteArray(2000, '\0'), {}},
    };
    for (const auto& c : cases) {
        SocksClient client(proxy);
        const QByteArray answer = client.exchange(c.sent, c.answer.size() + 1);
        EXPECT_EQ(answer.left(c.answer.size()).toHex().toStdString(), c.answer.toHex().toStdString()) << c.what;
        EXPECT_TRUE(client.waitUntilClosed()) << c.what;
    }
    EXPECT_EQ(echo.connections, 0);
}

TEST_F(EngineProxyTest, SendsEveryConnectionOfTheEngineHereAndResolvesNoName) {
    const QByteArray ours = QByteArrayLiteral("--proxy-server=socks5://127.0.0.1:") + QByteArray::number(proxy.port()) +
                            " --proxy-bypass-list=<-loopback>"
                            " \"--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\""
                            " --force-webrtc-ip-handling-policy=disable_non_proxied_udp"
                            " --enforce-webrtc-ip-permission-check";
    struct Case {
        QByteArray inherited;
        QByteArray kept;
    };
    const QList<Case> cases{
        {"", ""},
        {"--disable-gpu", "--disable-gpu "},
        {"--no-sandbox  --disable-gpu ", "--no-sandbox --disable-gpu "},
        {"--proxy-server=http://corporate:3128 --disable-gpu", "--disable-gpu "},
        {"--no-proxy-server --proxy-pac-url=file:///proxy.pac --proxy-auto-detect", ""},
        {"--proxy-bypass-list=* --host-rules=\"MAP * 10.0.0.1\" --host-resolver-rules=\"MAP * 10.0.0.2\"", ""},
        {"--force-webrtc-ip-handling-policy=default --enforce-webrtc-ip-permission-check", ""},
        {"\"--user-agent=A B\" --proxy-servers-list", "\"--user-agent=A B\" --proxy-servers-list "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(proxy.engineFlags(c.inherited).toStdString(), (c.kept + ours).toStdString()) << c.inherited.constData();
    }
}

// Only the app's own engine may use the proxy: another program, here a shell
// this test starts, gets no answer and no tunnel to a host a page admitted.
TEST_F(EngineProxyTest, AnotherProgramCannotOpenATunnel) {
    proxy.admit(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(echo.port())));
    const QByteArray request = bytes({0x05, 0x01, 0x00, 0x05, 0x01, 0x00}) + ipv4Address(QHostAddress::LocalHost) +
                               portBytes(echo.port()) + "ping";
    QString escaped;
    for (const char c : request) {
        escaped += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
    }
    QProcess shell;
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("exec 3<>/dev/tcp/127.0.0.1/%1 || exit 9; printf '%2' >&3; "
                                "timeout 3 cat <&3 2>/dev/null | od -An -tx1")
                     .arg(proxy.port())
                     .arg(escaped)});
    ASSERT_TRUE(Testing::waitUntil([&] { return shell.state() == QProcess::NotRunning; }, 20s));
    EXPECT_EQ(shell.exitCode(), 0);
    EXPECT_EQ(shell.readAllStandardOutput().trimmed().toStdString(), "");
    EXPECT_EQ(echo.connections, 0);

    // The app's own connection still goes through.
    SocksClient own(proxy);
    EXPECT_EQ(own.connect(ipv4Address(QHostAddress::LocalHost), echo.port()), succeeded);
}

qsizetype openDescriptors() {
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
}

// Connections that never greet take no more than the greeting limit of the
// app's descriptors, and none once the greeting time has passed.
TEST_F(EngineProxyTest, ManyIdleConnectionsLeaveTheDescriptorsBounded) {
    const qsizetype before = openDescriptors();
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (qsizetype i = 0; i < 3 * EngineProxy::greetingLimit; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, proxy.port());
    }
    const auto closedCount = [&] {
        qsizetype closed = 0;
        for (const auto& socket : idle) {
            closed += socket->state() == QAbstractSocket::UnconnectedState ? 1 : 0;
        }
        return closed;
    };
    // Past the limit each is closed as it arrives.
    EXPECT_TRUE(Testing::waitUntil([&] { return closedCount() >= 2 * EngineProxy::greetingLimit; }, 20s))
        << closedCount();
    const qsizetype open = static_cast<qsizetype>(idle.size()) - closedCount();
    // The clients' own descriptors, the proxy's for those still greeting, and a few the test's event loop opens.
    EXPECT_LE(openDescriptors(), before + open + EngineProxy::greetingLimit + 8);
    // The rest go once their greeting time is up.
    EXPECT_TRUE(Testing::waitUntil([&] { return closedCount() == static_cast<qsizetype>(idle.size()); },
                                   EngineProxy::greetingTime + 15s))
        << closedCount();
    idle.clear();
    EXPECT_TRUE(Testing::waitUntil([&] { return openDescriptors() <= before + 8; }, 10s)) << openDescriptors() - before;
}

// Over the real engine: a page of the hosted pages' profile that comes from the
// web (here one on this computer) reaches the host it asks for through the
// proxy, which its request admitted.
class EngineProxyPageTest : public WebHostTesting::WebViewTest {};

TEST_F(EngineProxyPageTest, APageFromTheWebReachesTheHostsItRequests) {
    WebHostTesting::IceListener listener;
    ASSERT_TRUE(listener.isListening());
    Testing::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    const QString target = QStringLiteral("https://%1:%2/style.css").arg(listener.host()).arg(listener.tcpPort());
    server.route("GET", "/page.html")
        .respond(Testing::HttpResponse{}.withBody(
            QStringLiteral("<!doctype html><link rel=\"stylesheet\" href=\"%1\"><p>from the web</p>").arg(target).toUtf8(),
            "text/html"));
    view.hostedPage().load(server.url(QStringLiteral("/page.html")));
    EXPECT_TRUE(Testing::waitUntil([&] { return listener.heard(QStringLiteral("TCP")); }, 30s));
    const auto* proxy = EngineProxy::of(view.page()->profile());
    ASSERT_NE(proxy, nullptr);
    EXPECT_FALSE(proxy->refused().contains(QStringLiteral("%1:%2").arg(listener.host()).arg(listener.tcpPort())));
}

} // namespace
