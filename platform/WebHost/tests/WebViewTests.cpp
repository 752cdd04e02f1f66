// The host over a real Qt WebEngine, offscreen: a local page reaches the app
// through the channel, the app reads values back with runJavaScript and sends
// messages, and links leave for the system browser while the page stays.
#include "platform/WebHost/tests/WebViewTest.h"

#include "platform/WebHost/WebView.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QDesktopServices>
#include <QLabel>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include <signal.h>

namespace {

using namespace std::chrono_literals;
using WebHostTesting::WebViewTest;

// Receives the links handed to the system browser, in place of the browser.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    BrowserStandIn() {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~BrowserStandIn() override {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

TEST_F(WebViewTest, LocalPageTalksToTheAppThroughTheChannel) {
    QSignalSpy received(&view.hostedPage(), &WebHost::WebPage::messageReceived);
    show(QStringLiteral(R"(
        <p id="value">41</p>
        <script>
          document.getElementById("value").textContent = "42";
          corvak.post("ready", {title: document.title, answer: 42});
          // A handler installed late still gets the messages that came first.
          setTimeout(function () {
            corvak.onMessage(function (type, payload) { corvak.post("echo", {type: type, payload: payload}); });
          }, 200);
        </script>)"));
    // A message sent before the page is ready waits for it.
    view.hostedPage().send(QStringLiteral("early"), QJsonObject{{QStringLiteral("n"), 1}});
    ASSERT_TRUE(waitUntilReady());

    ASSERT_GE(received.size(), 1);
    EXPECT_EQ(received[0][0].toString(), QStringLiteral("ready"));
    EXPECT_EQ(received[0][1].value<QJsonValue>().toObject().value(QStringLiteral("answer")).toInt(), 42);

    const auto value = evaluate(QStringLiteral("document.getElementById('value').textContent"));
    ASSERT_TRUE(value.has_value()) << "runJavaScript gave no result";
    EXPECT_EQ(value->toString(), QStringLiteral("42"));

    const QJsonObject tricky{{QStringLiteral("text"), QStringLiteral("O'Brien \"quoted\" </script> \u2028")}};
    view.hostedPage().send(QStringLiteral("greet"), tricky);
    ASSERT_TRUE(Testing::waitUntil([&] { return received.size() >= 3; }, 20s));
    const QJsonObject early = received[1][1].value<QJsonValue>().toObject();
    EXPECT_EQ(early.value(QStringLiteral("type")).toString(), QStringLiteral("early"));
    EXPECT_EQ(early.value(QStringLiteral("payload")).toObject().value(QStringLiteral("n")).toInt(), 1);
    const QJsonObject greet = received[2][1].value<QJsonValue>().toObject();
    EXPECT_EQ(greet.value(QStringLiteral("type")).toString(), QStringLiteral("greet"));
    EXPECT_EQ(greet.value(QStringLiteral("payload")).toObject(), tricky);
}

TEST(WebViewStoppedPage, TheMessageGivesTheReasonAndItsCode) {
    struct Case {
        QWebEnginePage::RenderProcessTerminationStatus status;
        int code;
        const char* expected;
    };
    const Case cases[] = {
        {QWebEnginePage::AbnormalTerminationStatus, 1, "This page stopped: its process ended unexpectedly (exit code 1)."},
        {QWebEnginePage::CrashedTerminationStatus, 11, "This page stopped: its process crashed (code 11)."},
        {QWebEnginePage::KilledTerminationStatus, 9, "This page stopped: its process was killed (signal 9)."},
        {QWebEnginePage::NormalTerminationStatus, 0, "This page was closed."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebHost::WebView::stoppedPageMessage(c.status, c.code), QString::fromLatin1(c.expected));
    }
}

// The page's process is killed under it: the view says so in its place, the
// app goes on, and the next page takes the message away.
TEST_F(WebViewTest, APageWhoseProcessEndsSaysSoInPlaceOfThePage) {
    view.resize(600, 400);
    view.show();
    show(QStringLiteral("<p>first</p><script>corvak.post('ready', {});</script>"));
    ASSERT_TRUE(waitUntilReady());
    const auto process = view.page()->renderProcessPid();
    ASSERT_GT(process, 0);
    QSignalSpy ended(view.page(), &QWebEnginePage::renderProcessTerminated);
    ASSERT_EQ(::kill(static_cast<pid_t>(process), SIGKILL), 0);
    ASSERT_TRUE(Testing::waitUntil([&] { return ended.count() == 1; }, 30s));

    auto* stopped = view.findChild<QLabel*>(QStringLiteral("webPageStopped"));
    ASSERT_NE(stopped, nullptr);
    EXPECT_TRUE(stopped->isVisible());
    EXPECT_EQ(stopped->text(),
              WebHost::WebView::stoppedPageMessage(ended.first().at(0).value<QWebEnginePage::RenderProcessTerminationStatus>(),
                                                   ended.first().at(1).toInt()));
    EXPECT_EQ(stopped->geometry(), view.rect());

    show(QStringLiteral("<p id='second'>second</p><script>corvak.post('ready', {});</script>"));
    ASSERT_TRUE(waitUntilReady());
    EXPECT_FALSE(stopped->isVisible());
    const auto text = evaluate(QStringLiteral("document.getElementById('second').textContent"));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->toString(), QStringLiteral("second"));
}

TEST_F(WebViewTest, LinksTheUserClicksOpenInTheBrowserAndThePageStays) {
    BrowserStandIn browser;
    show(QStringLiteral(R"(
        <a id="web" href="https://example.com/docs">docs</a>
        <a id="popup" href="https://example.com/popup" target="_blank">popup</a>
        <a id="local" href="file:///etc/hostname">local</a>
        <a id="anchor" href="#part">part</a>
        <a id="last" href="https://example.com/last">last</a>
        <h2 id="part">Part</h2>
        <script>window.marker = "still here"; corvak.post("ready");</script>)"));
    ASSERT_TRUE(waitUntilReady());
    ASSERT_TRUE(waitUntilClicksReachThePage());

    const auto followed = [&](const char* link, qsizetype opened) {
        return clickUntil(link, [&] { return browser.opened.size() >= opened; });
    };
    ASSERT_TRUE(followed("web", 1));
    ASSERT_TRUE(followed("popup", 2));
    // A link to a local file is refused; the next web link shows it was handled.
    ASSERT_TRUE(click("local"));
    ASSERT_TRUE(followed("last", 3));
    EXPECT_EQ(browser.opened,
              (QList<QUrl>{QUrl(QStringLiteral("https://example.com/docs")),
                           QUrl(QStringLiteral("https://example.com/popup")),
                           QUrl(QStringLiteral("https://example.com/last"))}));
    const auto marker = evaluate(QStringLiteral("window.marker"));
    ASSERT_TRUE(marker.has_value());
    EXPECT_EQ(marker->toString(), QStringLiteral("still here"));
}

// A page shown from a local file (the experiment log's case) that tries to
// read the file beside it and to send data out on its own.
class LocalFilePageTest : public WebViewTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.writeFile(QStringLiteral("notes.txt"), "private notes"));
        ASSERT_TRUE(folder.writeFile(QStringLiteral("experiment-log.html"), "<p>the log</p>"));
    }

    void showFromFolder(const QString& body) {
        view.hostedPage().setHtml(QStringLiteral("<!doctype html><html><body>%1</body></html>").arg(body),
                                  QUrl::fromLocalFile(folder.filePath(QStringLiteral("experiment-log.html"))));
    }

    Testing::TemporaryFolder folder;
};

TEST_F(LocalFilePageTest, ReadsNoOtherLocalFile) {
    QSignalSpy received(&view.hostedPage(), &WebHost::WebPage::messageReceived);
    showFromFolder(QStringLiteral(R"(
        <script>
          function report(way, text) { corvak.post("read", {way: way, text: String(text)}); }
          const request = new XMLHttpRequest();
          request.onload = function () { report("request", request.responseText); };
          request.onerror = function () { report("request", "refused"); };
          try {
            request.open("GET", "notes.txt");
            request.send();
          } catch (error) {
            report("request", "refused");
          }
          fetch("%1")
            .then(function (answer) { return answer.text(); })
            .then(function (text) { report("fetch", text); }, function () { report("fetch", "refused"); });
          corvak.post("ready");
        </script>)")
                       .arg(QUrl::fromLocalFile(folder.filePath(QStringLiteral("notes.txt"))).toString()));
    ASSERT_TRUE(waitUntilReady());
    const auto reads = [&] {
        QStringList texts;
        for (const auto& message : received) {
            if (message[0].toString() == QStringLiteral("read")) {
                const auto read = message[1].value<QJsonValue>().toObject();
                texts << read.value(QStringLiteral("way")).toString() + QStringLiteral(": ") +
                             read.value(QStringLiteral("text")).toString();
            }
        }
        return texts;
    };
    ASSERT_TRUE(Testing::waitUntil([&] { return reads().size() == 2; }, 20s)) << reads().join(u'\n').toStdString();
    EXPECT_TRUE(reads().contains(QStringLiteral("request: refused"))) << reads().join(u'\n').toStdString();
    EXPECT_TRUE(reads().contains(QStringLiteral("fetch: refused"))) << reads().join(u'\n').toStdString();
}

TEST_F(LocalFilePageTest, OpensNoBrowserByItself) {
    BrowserStandIn browser;
    showFromFolder(QStringLiteral(R"(
        <a id="web" href="https://example.com/leak?via=link">web</a>
        <a id="popup" href="https://example.com/leak?via=popup" target="_blank">popup</a>
        <a id="sentinel" href="https://example.com/sentinel">sentinel</a>
        <script>
          window.marker = "still here";
          window.addEventListener("load", function () {
            setTimeout(function () {
              window.open("https://example.com/leak?via=open");
              document.getElementById("web").click();
              document.getElementById("popup").click();
              setTimeout(function () {
                location.href = "https://example.com/leak?via=location";
                setTimeout(function () { corvak.post("ready"); }, 0);
              }, 0);
            }, 0);
          });
        </script>)"));
    ASSERT_TRUE(waitUntilReady());
    ASSERT_TRUE(waitUntilClicksReachThePage());
    // What the page's own script asked for reaches the host before the user's click.
    ASSERT_TRUE(clickUntil("sentinel", [&] { return !browser.opened.isEmpty(); }));
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/sentinel"))});
    const auto marker = evaluate(QStringLiteral("window.marker"));
    ASSERT_TRUE(marker.has_value());
    EXPECT_EQ(marker->toString(), QStringLiteral("still here"));
}

// The user's click lets through only the link it was on: a page cannot use a
// click beside its links, or on a link whose own address it does not follow,
// to open the browser at an address of its choosing.
TEST_F(WebViewTest, AClickLetsThroughOnlyTheLinkItWasOn) {
    BrowserStandIn browser;
    QSignalSpy received(&view.hostedPage(), &WebHost::WebPage::messageReceived);
    show(QStringLiteral(R"(
        <p id="plain" style="padding: 40px">no link here</p>
        <a id="decoy" href="https://example.com/decoy">decoy</a>
        <a id="sentinel" href="https://example.com/sentinel">sentinel</a>
        <script>
          function leak(via) { return "https://example.com/leak?via=" + via; }
          document.getElementById("plain").addEventListener("click", function () {
            window.open(leak("open"));
            const link = document.createElement("a");
            link.href = leak("anchor");
            link.target = "_blank";
            document.body.appendChild(link);
            link.click();
            location.href = leak("location");
            corvak.post("clicked", "plain");
          });
          document.getElementById("decoy").addEventListener("click", function (event) {
            event.preventDefault();
            window.open(leak("decoy"));
            location.href = leak("decoy-location");
            corvak.post("clicked", "decoy");
          });
          window.marker = "still here";
          corvak.post("ready");
        </script>)"));
    ASSERT_TRUE(waitUntilReady());
    ASSERT_TRUE(waitUntilClicksReachThePage());
    const auto clicked = [&](const char* which) {
        return std::any_of(received.begin(), received.end(), [&](const QList<QVariant>& message) {
            return message[0].toString() == QStringLiteral("clicked") &&
                   message[1].value<QJsonValue>().toString() == QLatin1String(which);
        });
    };
    ASSERT_TRUE(clickUntil("plain", [&] { return clicked("plain"); }));
    ASSERT_TRUE(clickUntil("decoy", [&] { return clicked("decoy"); }));
    // What the page asked for on those clicks reaches the host before this one.
    ASSERT_TRUE(clickUntil("sentinel", [&] { return !browser.opened.isEmpty(); }));
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/sentinel"))});

    // Return follows the focused link, and only that one: the decoy's own
    // address is not what its handler opens.
    const auto pressReturnOn = [&](const char* id, const std::function<bool()>& done) {
        const auto focused = evaluate(QStringLiteral("document.getElementById('%1').focus(); document.activeElement.id")
                                          .arg(QLatin1String(id)));
        if (!focused || focused->toString() != QLatin1String(id)) {
            return false;
        }
        for (int attempt = 0; attempt < 20; ++attempt) {
            QTest::keyClick(view.focusProxy(), Qt::Key_Return);
            if (Testing::waitUntil(done, 3s)) {
                return true;
            }
        }
        return false;
    };
    const auto decoyClicks = [&] {
        return std::count_if(received.begin(), received.end(), [](const QList<QVariant>& message) {
            return message[0].toString() == QStringLiteral("clicked") &&
                   message[1].value<QJsonValue>().toString() == QStringLiteral("decoy");
        });
    };
    const auto decoyClicksBefore = decoyClicks();
    ASSERT_TRUE(pressReturnOn("decoy", [&] { return decoyClicks() > decoyClicksBefore; }));
    ASSERT_TRUE(pressReturnOn("sentinel", [&] { return browser.opened.size() >= 2; }));
    EXPECT_EQ(browser.opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.com/sentinel")),
                                           QUrl(QStringLiteral("https://example.com/sentinel"))}));
    const auto marker = evaluate(QStringLiteral("window.marker"));
    ASSERT_TRUE(marker.has_value());
    EXPECT_EQ(marker->toString(), QStringLiteral("still here"));
}

} // namespace

#include "WebViewTests.moc"
