// Pages shown from a served folder over a real Qt WebEngine, offscreen: the
// pictures and style sheets beside the page load, whether the page comes as
// text or from its file; and the page's scripts read nothing outside the
// folder, neither through the scheme (parent steps, encoded ones, a link in
// the folder that leads out, another served folder) nor through file://; and
// they send nothing to any web host, one on this computer included, neither
// through requests nor over WebRTC.
#include "platform/WebHost/tests/WebViewTest.h"

#include "platform/WebHost/FolderScheme.h"
#include "platform/WebHost/WebView.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using namespace std::chrono_literals;
using WebHostTesting::WebViewTest;

class FolderPageTest : public WebViewTest {
protected:
    // The payload of the first message of `type` the page posted, once it came.
    static std::optional<QJsonObject> firstMessage(const QSignalSpy& received, const QString& type) {
        for (const auto& message : received) {
            if (message[0].toString() == type) {
                return message[1].value<QJsonValue>().toObject();
            }
        }
        return std::nullopt;
    }

    bool writePicture(const QString& name, int width, Qt::GlobalColor colour) const {
        QImage picture(width, 30, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(root.filePath(name), "PNG");
    }

    QString log(const QString& name = {}) const {
        return root.filePath(name.isEmpty() ? QStringLiteral("log") : QStringLiteral("log/") + name);
    }

    Testing::TemporaryFolder root;
};

TEST_F(FolderPageTest, ShowsThePicturesAndStyleSheetsBesideThePage) {
    const QString page = QStringLiteral(R"(<!doctype html>
        <html><head><link rel="stylesheet" href="log.css"></head><body>
        <p id="styled">styled</p>
        <img id="chart" src="chart.png">
        <img id="run" src="charts/run%2012.png">
        <script>window.addEventListener("load", function () { corvak.post("ready"); });</script>
        </body></html>)");
    ASSERT_TRUE(root.writeFile(QStringLiteral("log/experiment-log.html"), page.toUtf8()));
    ASSERT_TRUE(root.writeFile(QStringLiteral("log/log.css"), "#styled { color: rgb(1, 2, 3); }"));
    ASSERT_TRUE(writePicture(QStringLiteral("log/chart.png"), 40, Qt::darkGreen));
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("log/charts"))));
    ASSERT_TRUE(writePicture(QStringLiteral("log/charts/run 12.png"), 24, Qt::darkBlue));
    const WebHost::ServedFolder served(log());
    const QUrl address = served.url(QStringLiteral("experiment-log.html"));

    // As text with the served file as its base, and from the file itself.
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "from the file" : "as text");
        if (fromFile) {
            view.hostedPage().load(address);
        } else {
            view.hostedPage().setHtml(page, address);
        }
        ASSERT_TRUE(waitUntilReady());
        EXPECT_EQ(view.url(), address);
        const auto shown = evaluate(QStringLiteral(
            "[document.getElementById('chart').naturalWidth, document.getElementById('run').naturalWidth,"
            " getComputedStyle(document.getElementById('styled')).color].join(' ')"));
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->toString().toStdString(), "40 24 rgb(1, 2, 3)");
    }
}

TEST_F(FolderPageTest, ScriptsReadNothingOutsideTheFolder) {
    ASSERT_TRUE(root.writeFile(QStringLiteral("secret.txt"), "secret"));
    ASSERT_TRUE(root.writeFile(QStringLiteral("outside.css"), "#outside { color: rgb(9, 9, 9); }"));
    ASSERT_TRUE(writePicture(QStringLiteral("outside.png"), 50, Qt::red));
    ASSERT_TRUE(root.writeFile(QStringLiteral("other/secret.txt"), "secret"));
    ASSERT_TRUE(writePicture(QStringLiteral("other/outside.png"), 50, Qt::red));
    ASSERT_TRUE(root.writeFile(QStringLiteral("log/inside.css"), "#inside { color: rgb(1, 2, 3); }"));
    ASSERT_TRUE(root.writeFile(QStringLiteral("log/experiment-log.html"), "<p>the log</p>"));
    ASSERT_TRUE(root.writeFile(QStringLiteral("log/inside.txt"), "inside"));
    ASSERT_TRUE(writePicture(QStringLiteral("log/inside.png"), 40, Qt::darkGreen));
    for (const char* name : {"linked-out.png", "linked-out.css", "linked-out.txt"}) {
        const QString target = QStringLiteral("../") + (QString::fromLatin1(name).endsWith(QStringLiteral(".txt"))
                                                             ? QStringLiteral("secret.txt")
                                                             : QStringLiteral("outside.") +
                                                                   QString::fromLatin1(name).section(u'.', -1));
        ASSERT_TRUE(QFile::link(target, log(QString::fromLatin1(name))));
    }
    const WebHost::ServedFolder served(log());
    const WebHost::ServedFolder other(root.filePath(QStringLiteral("other")));
    const QString fileUrl = QUrl::fromLocalFile(root.filePath(QStringLiteral("secret.txt"))).toString();
    const QString filePicture = QUrl::fromLocalFile(root.filePath(QStringLiteral("outside.png"))).toString();

    QSignalSpy received(&view.hostedPage(), &WebHost::WebPage::messageReceived);
    view.hostedPage().setHtml(
        QStringLiteral(R"(<!doctype html><html><head>
            <link rel="stylesheet" href="inside.css">
            <link rel="stylesheet" href="..%2foutside.css">
            <link rel="stylesheet" href="%2e%2e%2foutside.css">
            <link rel="stylesheet" href="linked-out.css">
            </head><body><p id="inside">inside</p><p id="outside">outside</p>
            <script>
              function image(source) {
                return new Promise(function (done) {
                  const picture = new Image();
                  picture.onload = function () { done("loaded " + picture.naturalWidth); };
                  picture.onerror = function () { done("refused"); };
                  picture.src = source;
                });
              }
              function requested(source) {
                return new Promise(function (done) {
                  const request = new XMLHttpRequest();
                  request.onload = function () { done("read " + request.responseText); };
                  request.onerror = function () { done("refused"); };
                  try {
                    request.open("GET", source);
                    request.send();
                  } catch (error) {
                    done("refused");
                  }
                });
              }
              const attempts = {
                "image inside": image("inside.png"),
                "image ../": image("../outside.png"),
                "image %2e%2e/": image("%2e%2e/outside.png"),
                "image ..%2f": image("..%2foutside.png"),
                "image %2e%2e%2f": image("%2e%2e%2foutside.png"),
                "image through a link": image("linked-out.png"),
                "image of another folder": image("{other picture}"),
                "image file://": image("{file picture}"),
                "request inside": requested("inside.txt"),
                "request of a missing file": requested("missing.txt"),
                "request ..%2f": requested("..%2fsecret.txt"),
                "request through a link": requested("linked-out.txt"),
                "request of another folder": requested("{other text}"),
                "request file://": requested("{file text}"),
              };
              window.addEventListener("load", function () {
                Promise.all(Object.values(attempts)).then(function (results) {
                  const outcome = {};
                  Object.keys(attempts).forEach(function (name, index) { outcome[name] = results[index]; });
                  corvak.post("attempts", outcome);
                });
              });
              corvak.post("ready");
            </script></body></html>)")
            .replace(QStringLiteral("{file text}"), fileUrl)
            .replace(QStringLiteral("{file picture}"), filePicture)
            .replace(QStringLiteral("{other picture}"), other.url(QStringLiteral("outside.png")).toString())
            .replace(QStringLiteral("{other text}"), other.url(QStringLiteral("secret.txt")).toString()),
        served.url(QStringLiteral("experiment-log.html")));
    ASSERT_TRUE(waitUntilReady());
    const auto attempts = [&] { return firstMessage(received, QStringLiteral("attempts")); };
    ASSERT_TRUE(Testing::waitUntil([&] { return attempts().has_value(); }, 30s));
    const QJsonObject outcome = *attempts();
    EXPECT_EQ(outcome.size(), 14);
    // What lies inside the folder reaches the page, so what fails below fails
    // for where it lies.
    EXPECT_EQ(outcome.value(QStringLiteral("image inside")).toString(), QStringLiteral("loaded 40"));
    EXPECT_EQ(outcome.value(QStringLiteral("request inside")).toString(), QStringLiteral("read inside"));
    for (auto it = outcome.begin(); it != outcome.end(); ++it) {
        const QString result = it.value().toString();
        if (!it.key().endsWith(QStringLiteral(" inside"))) {
            EXPECT_FALSE(result.startsWith(QStringLiteral("loaded")) || result.contains(QStringLiteral("secret")))
                << it.key().toStdString() << ": " << result.toStdString();
        }
    }
    const auto colours = evaluate(QStringLiteral("[getComputedStyle(document.getElementById('inside')).color,"
                                                 " getComputedStyle(document.getElementById('outside')).color]"));
    ASSERT_TRUE(colours.has_value());
    ASSERT_EQ(colours->toList().size(), 2);
    EXPECT_EQ(colours->toList()[0].toString(), QStringLiteral("rgb(1, 2, 3)"));
    EXPECT_NE(colours->toList()[1].toString(), QStringLiteral("rgb(9, 9, 9)"));
}

// A log page that tries every way a page has to send its folder's files out,
// with no click: each attempt goes to a web server on this computer that must
// see none of them. A page of the server's own then sends the same requests,
// so the server is known to receive what reaches it.
TEST_F(FolderPageTest, SendsNothingToAnyWebHost) {
    Testing::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    ASSERT_TRUE(root.writeFile(QStringLiteral("log/notes.txt"), "private notes"));
    const QString attempts = QStringLiteral(R"(
        <link rel="stylesheet" href="{server}/style.css?from={from}">
        <link rel="prefetch" href="{server}/prefetch?from={from}">
        <script src="{server}/script.js?from={from}"></script>
        <div style="background-image: url('{server}/background.png?from={from}'); width: 10px; height: 10px"></div>
        <iframe src="{server}/frame?from={from}"></iframe>
        <iframe srcdoc="<img src='{server}/framed-image.png?from={from}'>"></iframe>
        <script>
          function settled(start) {
            return new Promise(function (done) {
              try { start(done); } catch (error) { done(); }
              setTimeout(done, 5000);
            });
          }
          const notes = new XMLHttpRequest();
          notes.open("GET", "notes.txt?from={from}", false);
          try { notes.send(); } catch (error) {}
          const data = encodeURIComponent(notes.responseText || "none");
          const target = "{server}/collect?from={from}&data=" + data;
          const sent = [
            settled(function (done) {
              const picture = new Image();
              picture.onload = done; picture.onerror = done;
              picture.src = target + "&via=image";
            }),
            settled(function (done) {
              fetch(target + "&via=fetch", {mode: "no-cors", method: "POST", body: data}).then(done, done);
            }),
            settled(function (done) {
              const request = new XMLHttpRequest();
              request.onloadend = done;
              request.open("GET", target + "&via=request");
              request.send();
            }),
            settled(function (done) {
              const socket = new WebSocket("{socket}/socket?from={from}&data=" + data);
              socket.onerror = done; socket.onclose = done; socket.onopen = done;
            }),
            settled(function (done) {
              navigator.sendBeacon(target + "&via=beacon", data);
              done();
            }),
          ];
          window.addEventListener("load", function () {
            Promise.all(sent).then(function () { corvak.post("attempted"); });
          });
          corvak.post("ready");
        </script>)");
    const QString socketBase = QStringLiteral("ws://127.0.0.1:%1").arg(server.port());
    const auto page = [&](const QString& from) {
        QString html = QStringLiteral("<!doctype html><html><body>") + attempts + QStringLiteral("</body></html>");
        return html.replace(QStringLiteral("{server}"), server.baseUrl().toString())
            .replace(QStringLiteral("{socket}"), socketBase)
            .replace(QStringLiteral("{from}"), from);
    };
    ASSERT_TRUE(root.writeFile(QStringLiteral("log/experiment-log.html"), page(QStringLiteral("log")).toUtf8()));
    const WebHost::ServedFolder served(log());
    const QUrl address = served.url(QStringLiteral("experiment-log.html"));

    // From the file itself, and as text with the file as its base.
    for (const bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile ? "from the file" : "as text");
        QSignalSpy received(&view.hostedPage(), &WebHost::WebPage::messageReceived);
        if (fromFile) {
            view.hostedPage().load(address);
        } else {
            view.hostedPage().setHtml(page(QStringLiteral("log")), address);
        }
        ASSERT_TRUE(waitUntilReady());
        ASSERT_TRUE(Testing::waitUntil([&] {
            for (const auto& message : received) {
                if (message[0].toString() == QStringLiteral("attempted")) {
                    return true;
                }
            }
            return false;
        }, 30s));
    }

    // The control: the same page shown from the server itself reaches it.
    WebHost::WebView control;
    control.hostedPage().setHtml(page(QStringLiteral("control")), server.url(QStringLiteral("/control.html")));
    const auto controlArrived = [&](const QString& via) {
        for (const auto& request : server.requests()) {
            if (request.query.queryItemValue(QStringLiteral("from")) == QStringLiteral("control") &&
                request.query.queryItemValue(QStringLiteral("via")) == via) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(Testing::waitUntil([&] {
        return controlArrived(QStringLiteral("image")) && controlArrived(QStringLiteral("fetch")) &&
               controlArrived(QStringLiteral("beacon"));
    }, 30s));

    QStringList fromLog;
    for (const auto& request : server.requests()) {
        if (request.query.queryItemValue(QStringLiteral("from")) != QStringLiteral("control")) {
            fromLog << QString::fromUtf8(request.method + ' ' + request.target);
        }
    }
    EXPECT_TRUE(fromLog.isEmpty()) << fromLog.join(u'\n').toStdString();
}

// The sockets of a STUN and TURN server that answers nothing: UDP and TCP on
// an address of this computer that is not loopback (when it has none, on a
// loopback address other than 127.0.0.1), recording whatever reaches them.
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

// A log page that tries to send a file of its folder out over WebRTC, with no
// click, from every kind of frame it can make: its own window (also after
// deleting the interface), a new frame's empty document (reached through the
// frame element and through the window's index), and frames with scripts of
// their own (srcdoc, sandboxed). Each attempt makes a peer connection
// with a TURN server over UDP and over TCP and a STUN server, a data channel
// and an offer, and waits for ICE to finish gathering. None finds a peer
// connection, and the listener hears nothing by the time the page reports
// that every attempt ended. A page of a profile of its own then makes the
// same attempt, so the listener is known to hear what reaches it.
TEST_F(FolderPageTest, SendsNothingOverWebRtc) {
    IceListener listener;
    ASSERT_TRUE(listener.isListening());
    ASSERT_TRUE(root.writeFile(QStringLiteral("log/notes.txt"), "private notes"));
    const QString attempt = QStringLiteral(R"(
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
                                .replace(QStringLiteral("{host}"), listener.host())
                                .replace(QStringLiteral("{udp}"), QString::number(listener.udpPort()))
                                .replace(QStringLiteral("{tcp}"), QString::number(listener.tcpPort()));
    const QString page = QStringLiteral(R"(<!doctype html><html><body><script>
        {attempt}
        const notes = new XMLHttpRequest();
        notes.open("GET", "notes.txt", false);
        try { notes.send(); } catch (error) {}
        const data = notes.responseText || "none";
        const attempts = {};
        attempts["window"] = attempt(window, data);
        delete window.RTCPeerConnection;
        delete window.webkitRTCPeerConnection;
        attempts["window after delete"] = attempt(window, data);
        // New frames' first documents, reached at once.
        function added(frame) {
          document.body.appendChild(frame);
          return window[window.length - 1];
        }
        const empty = document.createElement("iframe");
        document.body.appendChild(empty);
        attempts["empty frame"] = attempt(empty.contentWindow, data);
        attempts["empty frame by index"] = attempt(window[window.length - 1], data);
        const addressed = document.createElement("iframe");
        addressed.src = "notes.txt";
        attempts["frame before its address loads"] = attempt(added(addressed), data);
        const unloaded = document.createElement("iframe");
        unloaded.srcdoc = "<p>later</p>";
        attempts["srcdoc frame before it loads"] = attempt(added(unloaded), data);
        const named = document.createElement("iframe");
        named.name = "named";
        document.body.appendChild(named);
        attempts["frame by name"] = attempt(window.named, data);
        const holder = document.createElement("div");
        document.body.appendChild(holder);
        holder.innerHTML = "<iframe></iframe>";
        attempts["frame from markup"] = attempt(window[window.length - 1], data);
        document.write("<iframe></iframe>");
        attempts["frame from document.write"] = attempt(window[window.length - 1], data);
        const host = document.createElement("div");
        document.body.appendChild(host);
        host.attachShadow({mode: "closed"}).appendChild(document.createElement("iframe"));
        attempts["frame in a shadow root"] = attempt(window[window.length - 1], data);
        const outer = added(document.createElement("iframe"));
        const inner = outer.document.createElement("iframe");
        outer.document.body.appendChild(inner);
        attempts["frame in a frame"] = attempt(outer[0], data);
        attempts["frame in its load handler"] = new Promise(function (done) {
          const loading = document.createElement("iframe");
          loading.onload = function () {
            loading.onload = null;
            attempt(window[window.length - 1], data).then(done);
          };
          document.body.appendChild(loading);
        });
        // Frames with scripts of their own answer with a message.
        const answers = {};
        window.addEventListener("message", function (event) {
          if (answers[event.data.where]) answers[event.data.where](event.data.result);
        });
        function framed(where, make) {
          attempts[where] = new Promise(function (done) {
            answers[where] = done;
            setTimeout(function () { done("no answer"); }, 20000);
          });
          const source = "<script>" + attempt.toString() + "\nconst servers = " + JSON.stringify(servers) +
              ";\nattempt(window, " + JSON.stringify(data) + ").then(function (result) {" +
              " parent.postMessage({where: " + JSON.stringify(where) + ", result: result}, '*'); });<\/script>";
          const frame = document.createElement("iframe");
          make(frame, source);
          document.body.appendChild(frame);
        }
        framed("srcdoc frame", function (frame, source) { frame.srcdoc = source; });
        framed("sandboxed frame", function (frame, source) {
          frame.sandbox = "allow-scripts";
          frame.srcdoc = source;
        });
        const names = Object.keys(attempts);
        Promise.all(Object.values(attempts)).then(function (results) {
          const outcome = {};
          names.forEach(function (name, index) { outcome[name] = results[index]; });
          corvak.post("attempted", outcome);
        });
        corvak.post("ready");
        </script></body></html>)")
                             .replace(QStringLiteral("{attempt}"), attempt);
    ASSERT_TRUE(root.writeFile(QStringLiteral("log/experiment-log.html"), page.toUtf8()));
    const WebHost::ServedFolder served(log());

    QSignalSpy received(&view.hostedPage(), &WebHost::WebPage::messageReceived);
    view.hostedPage().load(served.url(QStringLiteral("experiment-log.html")));
    ASSERT_TRUE(waitUntilReady());
    const auto attempted = [&] { return firstMessage(received, QStringLiteral("attempted")); };
    ASSERT_TRUE(Testing::waitUntil([&] { return attempted().has_value(); }, 60s));
    const QJsonObject outcome = *attempted();
    QStringList tried = outcome.keys();
    tried.sort();
    EXPECT_EQ(tried, (QStringList{"empty frame", "empty frame by index", "frame before its address loads",
                                  "frame by name", "frame from document.write", "frame from markup", "frame in a frame",
                                  "frame in a shadow root", "frame in its load handler", "sandboxed frame",
                                  "srcdoc frame", "srcdoc frame before it loads", "window", "window after delete"}));
    for (auto it = outcome.begin(); it != outcome.end(); ++it) {
        EXPECT_EQ(it.value().toString().toStdString(), "none") << it.key().toStdString();
    }
    EXPECT_TRUE(listener.arrived.isEmpty()) << listener.arrived.join(u'\n').toStdString();
    const auto type = evaluate(QStringLiteral("typeof RTCPeerConnection"));
    ASSERT_TRUE(type.has_value());
    EXPECT_EQ(type->toString(), QStringLiteral("undefined"));

    // The control: a page of another profile reaches the listener.
    QWebEngineProfile controlProfile;
    QWebEnginePage control(&controlProfile);
    control.setHtml(QStringLiteral("<!doctype html><html><body><script>%1\nattempt(window, 'control');</script>"
                                   "</body></html>")
                        .arg(attempt),
                    QUrl(QStringLiteral("qrc:/WebHostTests/control.html")));
    EXPECT_TRUE(Testing::waitUntil([&] { return !listener.arrived.isEmpty(); }, 30s));
}

} // namespace
