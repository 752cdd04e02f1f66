// The host over a real Qt WebEngine, offscreen: a local page reaches the app
// through the channel, the app reads values back with runJavaScript and sends
// messages, and links leave for the system browser while the page stays.
#include "platform/WebHost/WebView.h"
#include "testing/WaitUntil.h"

#include <QDesktopServices>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Chromium will not start its sandbox as root, and tests run as root.
class WebViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        }
    }

    // Runs a script and waits for its result.
    std::optional<QVariant> evaluate(const QString& script) {
        std::optional<QVariant> result;
        view.hostedPage().runJavaScript(script, [&](const QVariant& value) { result = value; });
        if (!Testing::waitUntil([&] { return result.has_value(); }, 20s)) {
            return std::nullopt;
        }
        return result;
    }

    void show(const QString& body) {
        view.hostedPage().setHtml(QStringLiteral("<!doctype html><html><body>%1</body></html>").arg(body),
                                  QUrl(QStringLiteral("qrc:/WebHostTests/page.html")));
    }

    bool waitUntilReady() {
        return Testing::waitUntil([&] { return view.hostedPage().isReady(); }, 30s);
    }

    WebHost::WebView view;
};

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

TEST_F(WebViewTest, WebLinksOpenInTheBrowserAndThePageStays) {
    BrowserStandIn browser;
    show(QStringLiteral(R"(
        <a id="web" href="https://example.com/docs">docs</a>
        <a id="popup" href="https://example.com/popup" target="_blank">popup</a>
        <a id="local" href="file:///etc/hostname">local</a>
        <a id="anchor" href="#part">part</a>
        <h2 id="part">Part</h2>
        <script>window.marker = "still here"; corvak.post("ready");</script>)"));
    ASSERT_TRUE(waitUntilReady());

    for (const char* link : {"web", "popup", "local", "anchor"}) {
        ASSERT_TRUE(evaluate(QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(link))))
            << link;
    }
    ASSERT_TRUE(Testing::waitUntil([&] { return browser.opened.size() >= 2; }, 20s));
    EXPECT_EQ(browser.opened,
              (QList<QUrl>{QUrl(QStringLiteral("https://example.com/docs")),
                           QUrl(QStringLiteral("https://example.com/popup"))}));
    // Give a wrongly allowed navigation the time to replace the document.
    Testing::waitUntil([] { return false; }, 500ms);
    const auto marker = evaluate(QStringLiteral("window.marker"));
    ASSERT_TRUE(marker.has_value());
    EXPECT_EQ(marker->toString(), QStringLiteral("still here"));
}

} // namespace

#include "WebViewTests.moc"
