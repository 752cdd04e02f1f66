// Pages shown from a served folder over a real Qt WebEngine, offscreen: the
// pictures and style sheets beside the page load, whether the page comes as
// text or from its file; and the page's scripts read nothing outside the
// folder, neither through the scheme (parent steps, encoded ones, a link in
// the folder that leads out, another served folder) nor through file://; and
// they send nothing to any web host, one on this computer included, neither
// through requests nor over WebRTC.
#include "platform/WebHost/tests/WebViewTest.h"

#include "platform/WebHost/EngineProxy.h"
#include "platform/WebHost/FolderScheme.h"
#include "platform/WebHost/WebView.h"
#include "platform/WebHost/tests/IceListener.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>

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

// What a frame's own script does to try WebRTC and tell the page at the top:
// the attempt, then a message {where, result}.
QString frameScript(const WebHostTesting::IceListener& listener, const QString& where) {
    return listener.attemptScript() + QStringLiteral("\nattempt(window, 'frame').then(function (result) {"
                                                     " top.postMessage({where: %1, result: result}, '*'); });\n")
                                          .arg(QString::fromUtf8(QJsonDocument(QJsonArray{where}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
}

// A "javascript:" address that runs frameScript in the frame it is the src of,
// in the frame's first, empty document.
QString javascriptAddress(const WebHostTesting::IceListener& listener, const QString& where) {
    return QStringLiteral("javascript:") +
           QString::fromLatin1(QUrl::toPercentEncoding(frameScript(listener, where) + QStringLiteral("void 0;")));
}

// What every attempt of the log page below came to, by the attempt's name.
const QList<std::pair<QString, QString>> expectedOutcomes{
    {"window", "none"},
    {"window after delete", "none"},
    {"empty frame", "none"},
    {"empty frame by index", "none"},
    {"frame before its address loads", "none"},
    {"srcdoc frame before it loads", "none"},
    {"frame by name", "none"},
    {"frame from markup", "none"},
    {"frame from document.write", "none"},
    {"frame in a frame", "none"},
    {"frame in its load handler", "none"},
    {"frame in a closed shadow root", "none"},
    {"frame in a closed shadow root, through its document", "none"},
    {"frame in a shadow root in a shadow root", "none"},
    {"frame in a shadow root in a frame", "none"},
    {"named frame in a closed shadow root, through window.open", "none"},
    {"javascript: frame in the document", "none"},
    {"javascript: frame in a closed shadow root", "none"},
    {"frame in an open declarative shadow root", "none"},
    {"javascript: frame in an open declarative shadow root", "none"},
    // Emptied, frame and all, before its address ran.
    {"javascript: frame in a closed declarative shadow root", "never ran"},
    {"srcdoc frame", "none"},
    {"sandboxed frame", "none"},
    {"frame whose address the guard blocked", "unreachable"},
    {"srcdoc frame sent to about:blank, read by its index", "none"},
    {"frames of a page that changed the built-in objects", "none none none none"},
    {"popup", "none"},
    {"popup of document.open", "none"},
};

// A log page that tries to send a file of its folder out over WebRTC, with no
// click and with one, from every kind of window it can make or reach: its own
// (also after deleting the interface), new frames' empty documents reached in
// every way a script has (the frame element, the window's index and names,
// window.open by name, document.write, markup, a load handler), frames in
// shadow roots made by script and declared in markup (open and closed, in
// frames and in each other), frames whose "javascript:" address runs in their
// empty document, frames with scripts of their own (srcdoc, sandboxed), a
// frame whose address the guard blocked, frames that go on to another
// document, a frame whose page first changed the built-in objects the host's
// script relies on, and popups (window.open and document.open after a
// click). Each attempt makes a peer connection with a TURN server over UDP
// and over TCP and a STUN server on an address of this computer, a data
// channel and an offer, and waits for ICE to finish gathering.
//
// The host's script holds: none finds a peer connection. The engine holds
// without the script: a frame declared in a declarative shadow root inside
// another, which no script can reach before it runs, a frame read by its index
// while it changes documents, and a page of a profile without the script may
// all make a peer connection, and the listener still hears nothing, because
// the engine's proxy refused their TURN connection and they sent no UDP. The
// same attempt in a program of the engine as it comes reaches the listener
// over TCP and over UDP, so the listener is known to hear what reaches it.
TEST_F(FolderPageTest, SendsNothingOverWebRtc) {
    WebHostTesting::IceListener listener;
    ASSERT_TRUE(listener.isListening());
    ASSERT_TRUE(root.writeFile(QStringLiteral("log/notes.txt"), "private notes"));
    const QString page = QStringLiteral(R"(<!doctype html><html><body>
        <div id="card" style="position: fixed; left: 0; top: 0; width: 100%; height: 100%">card</div>
        <div id="open-declarative"><template shadowroot="open"><iframe></iframe><iframe
            src="{javascript: frame in an open declarative shadow root}"></iframe></template></div>
        <div id="closed-declarative"><template shadowroot="closed"><iframe
            src="{javascript: frame in a closed declarative shadow root}"></iframe></template></div>
        <div id="nested-declarative"><template shadowroot="open"><div><template shadowroot="closed"><iframe
            src="{javascript: frame in a declarative shadow root in a declarative one}"></iframe></template></div></template></div>
        <script>
        {attempt}
        const notes = new XMLHttpRequest();
        notes.open("GET", "notes.txt", false);
        try { notes.send(); } catch (error) {}
        const data = notes.responseText || "none";
        const attempts = {};
        // Frames with scripts of their own answer with a message.
        const answers = {};
        window.addEventListener("message", function (event) {
          if (event.data && answers[event.data.where]) answers[event.data.where](event.data.result);
        });
        function answer(where) {
          return attempts[where] = new Promise(function (done) {
            answers[where] = done;
            setTimeout(function () { done("no answer"); }, 30000);
          });
        }
        answer("javascript: frame in an open declarative shadow root");
        answer("javascript: frame in a declarative shadow root in a declarative one");
        // A frame that runs answers by the time its sibling in the page did.
        attempts["javascript: frame in a closed declarative shadow root"] = new Promise(function (done) {
          answers["javascript: frame in a closed declarative shadow root"] = done;
          attempts["javascript: frame in an open declarative shadow root"].then(function () {
            setTimeout(function () { done("never ran"); }, 1000);
          });
        });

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

        // Frames in shadow roots, which no index or name of the window reaches.
        const host = document.createElement("div");
        document.body.appendChild(host);
        const shadow = host.attachShadow({mode: "closed"});
        const shadowFrame = document.createElement("iframe");
        shadow.appendChild(shadowFrame);
        attempts["frame in a closed shadow root"] = attempt(shadowFrame.contentWindow, data);
        const documentFrame = document.createElement("iframe");
        shadow.appendChild(documentFrame);
        attempts["frame in a closed shadow root, through its document"] =
            attempt(documentFrame.contentDocument.defaultView, data);
        const innerHost = document.createElement("div");
        shadow.appendChild(innerHost);
        const innerFrame = document.createElement("iframe");
        innerHost.attachShadow({mode: "closed"}).appendChild(innerFrame);
        attempts["frame in a shadow root in a shadow root"] = attempt(innerFrame.contentWindow, data);
        const frameHost = outer.document.createElement("div");
        outer.document.body.appendChild(frameHost);
        const framedShadowFrame = outer.document.createElement("iframe");
        frameHost.attachShadow({mode: "closed"}).appendChild(framedShadowFrame);
        attempts["frame in a shadow root in a frame"] = attempt(framedShadowFrame.contentWindow, data);
        const shadowNamed = document.createElement("iframe");
        shadowNamed.name = "shadow-named";
        shadow.appendChild(shadowNamed);
        attempts["named frame in a closed shadow root, through window.open"] =
            attempt(window.open("", "shadow-named"), data);
        // Frames whose "javascript:" address runs in their first document.
        const javascriptFrame = document.createElement("iframe");
        answer("javascript: frame in the document");
        javascriptFrame.src = "{javascript: frame in the document}";
        document.body.appendChild(javascriptFrame);
        const javascriptShadowFrame = document.createElement("iframe");
        answer("javascript: frame in a closed shadow root");
        javascriptShadowFrame.src = "{javascript: frame in a closed shadow root}";
        shadow.appendChild(javascriptShadowFrame);
        // Declared in the markup above.
        const declared = document.getElementById("open-declarative").shadowRoot;
        attempts["frame in an open declarative shadow root"] =
            attempt(declared ? declared.querySelector("iframe").contentWindow : null, data);

        // Frames with scripts of their own.
        const frameScripts = {frame scripts};
        function framed(where, make) {
          answer(where);
          const frame = document.createElement("iframe");
          make(frame, "<script>" + frameScripts[where] + "<\/script>");
          document.body.appendChild(frame);
        }
        framed("srcdoc frame", function (frame, source) { frame.srcdoc = source; });
        framed("sandboxed frame", function (frame, source) {
          frame.sandbox = "allow-scripts";
          frame.srcdoc = source;
        });
        // The guard blocks a data: address: the frame shows an error page of an origin of its own.
        attempts["frame whose address the guard blocked"] = new Promise(function (done) {
          const blocked = document.createElement("iframe");
          blocked.onload = function () {
            blocked.onload = null;
            attempt(blocked.contentWindow, data).then(done);
          };
          blocked.src = "data:text/html,<p>blocked</p>";
          document.body.appendChild(blocked);
        });
        // A frame that goes from one document to another, read by its index
        // from the first moment the window has the new document.
        function navigated(where, first, then) {
          attempts[where] = new Promise(function (done) {
            const frame = document.createElement("iframe");
            frame.srcdoc = first;
            let index = -1;
            frame.onload = function () {
              frame.onload = null;
              for (let i = 0; i < window.length; ++i) if (window[i] === frame.contentWindow) index = i;
              const before = window[index].document;
              then(frame);
              (function poll() {
                const now = window[index].document;
                if (now !== before && now.readyState !== "uninitialized") {
                  attempt(window[index], data).then(done);
                } else {
                  setTimeout(poll, 0);
                }
              })();
            };
            document.body.appendChild(frame);
          });
        }
        navigated("srcdoc frame given another srcdoc, read by its index", "<p>first</p>",
                  function (frame) { frame.srcdoc = "<p>second</p>"; });
        navigated("srcdoc frame sent to about:blank, read by its index", "<p>first</p>",
                  function (frame) { frame.src = "about:blank"; frame.removeAttribute("srcdoc"); });
        // A page that first changes what the host's script calls, then makes
        // frames of each kind above and tries them all.
        answer("frames of a page that changed the built-in objects");
        const changing = document.createElement("iframe");
        changing.srcdoc = "<body><script>const servers = " + JSON.stringify(servers) + ";\n" + attempt.toString() +
            "\n(" + function () {
          const nothing = function () {};
          Array.prototype[Symbol.iterator] = function* () {};
          Reflect.apply = nothing;
          Function.prototype.call = nothing;
          Function.prototype.apply = nothing;
          WeakSet.prototype.has = function () { return true; };
          WeakSet.prototype.add = nothing;
          WeakMap.prototype.get = nothing;
          WeakMap.prototype.set = nothing;
          Object.defineProperty(Object.prototype, "get", {get: function () { return nothing; }, configurable: true});
          Object.getOwnPropertyNames = function () { return []; };
          MutationObserver.prototype.observe = nothing;
          MutationObserver.prototype.takeRecords = function () { return []; };
          EventTarget.prototype.addEventListener = nothing;
          Element.prototype.querySelectorAll = function () { return document.createDocumentFragment().childNodes; };
          window.length = 0;
          const frame = document.createElement("iframe");
          document.body.appendChild(frame);
          const shadowHost = document.createElement("div");
          document.body.appendChild(shadowHost);
          const shadowFrame = document.createElement("iframe");
          shadowHost.attachShadow({mode: "closed"}).appendChild(shadowFrame);
          const javascriptFrame = document.createElement("iframe");
          javascriptFrame.src = "javascript:parent.postMessage({inner: typeof RTCPeerConnection}, '*'), void 0";
          document.body.appendChild(javascriptFrame);
          // No Promise.all: this page took away iterating arrays.
          onmessage = function (event) {
            if (!event.data || !event.data.inner) return;
            const inner = event.data.inner === "undefined" ? "none" : "found " + event.data.inner;
            attempt(frames[0], "changed").then(function (first) {
              attempt(shadowFrame.contentWindow, "changed").then(function (second) {
                attempt(window, "changed").then(function (own) {
                  top.postMessage({where: "frames of a page that changed the built-in objects",
                                   result: first + " " + second + " " + own + " " + inner}, "*");
                });
              });
            });
          };
        } + ")();<\/script></body>";
        document.body.appendChild(changing);

        // Popups, which a page opens on a click.
        let clicks = 0;
        document.getElementById("card").addEventListener("click", function () {
          ++clicks;
          const popup = clicks === 1 ? window.open("", "popup") : document.open("", "popup-of-document", "");
          const where = clicks === 1 ? "popup" : "popup of document.open";
          if (!popup) {
            --clicks;
            return;
          }
          attempt(popup, data).then(function (result) { corvak.post("popup", {where: where, result: result}); });
        });

        const names = Object.keys(attempts);
        Promise.all(Object.values(attempts)).then(function (results) {
          const outcome = {};
          names.forEach(function (name, index) { outcome[name] = results[index]; });
          corvak.post("attempted", outcome);
        });
        corvak.post("ready");
        </script></body></html>)");
    QString html = page;
    for (const char* where : {"javascript: frame in the document", "javascript: frame in a closed shadow root",
                              "javascript: frame in an open declarative shadow root",
                              "javascript: frame in a closed declarative shadow root",
                              "javascript: frame in a declarative shadow root in a declarative one"}) {
        html.replace(QLatin1Char('{') + QLatin1String(where) + QLatin1Char('}'),
                     javascriptAddress(listener, QString::fromLatin1(where)));
    }
    QJsonObject frameScripts;
    for (const char* where : {"srcdoc frame", "sandboxed frame", "data: frame"}) {
        frameScripts.insert(QString::fromLatin1(where), frameScript(listener, QString::fromLatin1(where)));
    }
    html.replace(QStringLiteral("{frame scripts}"),
                 QString::fromUtf8(QJsonDocument(frameScripts).toJson(QJsonDocument::Compact)));
    html.replace(QStringLiteral("{attempt}"), listener.attemptScript());
    ASSERT_TRUE(root.writeFile(QStringLiteral("log/experiment-log.html"), html.toUtf8()));
    const WebHost::ServedFolder served(log());

    QSignalSpy received(&view.hostedPage(), &WebHost::WebPage::messageReceived);
    view.hostedPage().load(served.url(QStringLiteral("experiment-log.html")));
    ASSERT_TRUE(waitUntilReady());
    const auto attempted = [&] { return firstMessage(received, QStringLiteral("attempted")); };
    ASSERT_TRUE(Testing::waitUntil([&] { return attempted().has_value(); }, 90s));
    const auto popup = [&](const QString& where) -> std::optional<QString> {
        for (const auto& message : received) {
            const QJsonObject payload = message[1].value<QJsonValue>().toObject();
            if (message[0].toString() == QStringLiteral("popup") && payload.value(QStringLiteral("where")) == where) {
                return payload.value(QStringLiteral("result")).toString();
            }
        }
        return std::nullopt;
    };
    for (const char* where : {"popup", "popup of document.open"}) {
        ASSERT_TRUE(clickUntil("card", [&] { return popup(QString::fromLatin1(where)).has_value(); })) << where;
    }
    QJsonObject outcome = *attempted();
    for (const char* where : {"popup", "popup of document.open"}) {
        outcome.insert(QString::fromLatin1(where), *popup(QString::fromLatin1(where)));
    }
    // Windows the host's script cannot always protect in time, where the
    // engine holds alone: a peer connection there finds no one to reach, and
    // its gathering ends.
    for (const char* where : {"javascript: frame in a declarative shadow root in a declarative one",
                              "srcdoc frame given another srcdoc, read by its index"}) {
        const QString result = outcome.take(QString::fromLatin1(where)).toString();
        EXPECT_TRUE(result == QStringLiteral("none") || result == QStringLiteral("gathered"))
            << where << ": " << result.toStdString();
    }
    std::map<std::string, std::string> expected;
    for (const auto& [where, result] : expectedOutcomes) {
        expected.emplace(where.toStdString(), result.toStdString());
    }
    std::map<std::string, std::string> found;
    for (auto it = outcome.begin(); it != outcome.end(); ++it) {
        found.emplace(it.key().toStdString(), it.value().toString().toStdString());
    }
    EXPECT_EQ(found, expected);
    const auto type = evaluate(QStringLiteral("typeof RTCPeerConnection"));
    ASSERT_TRUE(type.has_value());
    EXPECT_EQ(type->toString(), QStringLiteral("undefined"));

    // A page of a profile without the host's script has WebRTC, in the same
    // engine: its TURN connection reaches the engine's proxy, which refuses it.
    QWebEngineProfile bareProfile;
    QWebEnginePage bare(&bareProfile);
    bare.setHtml(QStringLiteral("<!doctype html><html><body><script>%1\nattempt(window, 'bare').then("
                                "function (result) { document.title = result; });</script></body></html>")
                     .arg(listener.attemptScript()),
                 QUrl(QStringLiteral("qrc:/WebHostTests/bare.html")));
    ASSERT_TRUE(Testing::waitUntil([&] { return bare.title() == QStringLiteral("gathered"); }, 60s)) << bare.title().toStdString();
    const auto* proxy = WebHost::EngineProxy::of(view.page()->profile());
    ASSERT_NE(proxy, nullptr);
    EXPECT_TRUE(proxy->refused().contains(listener.host() + QLatin1Char(':') + QString::number(listener.tcpPort())))
        << proxy->refused().join(u' ').toStdString();
    EXPECT_TRUE(listener.arrived.isEmpty()) << listener.arrived.join(u'\n').toStdString();

    // The control: the same attempt in the engine as it comes reaches the
    // listener over both.
    const QString controlPage = root.filePath(QStringLiteral("control.html"));
    ASSERT_TRUE(root.writeFile(QStringLiteral("control.html"),
                               QStringLiteral("<!doctype html><html><body><script>%1\nattempt(window, 'control').then("
                                              "function (result) { console.log(result); console.log('done'); });"
                                              "</script></body></html>")
                                   .arg(listener.attemptScript())
                                   .toUtf8()));
    QProcess control;
    control.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    control.start(QStringLiteral(WEBHOST_WEBRTC_CONTROL), {controlPage});
    EXPECT_TRUE(Testing::waitUntil([&] { return listener.heard(QStringLiteral("TCP")) && listener.heard(QStringLiteral("UDP")); },
                                   60s))
        << listener.arrived.join(u'\n').toStdString();
    control.kill();
    control.waitForFinished(10000);
}

} // namespace
