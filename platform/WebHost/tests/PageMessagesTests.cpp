/*
 * Checks how messages cross between a web page and the app, with no web engine running. The bridge
 * tests post raw text and watch through a signal spy whether it comes out as a decoded value or
 * not at all. The script test goes the other way, parsing the generated call's arguments back into
 * JSON. The page tests drive a fake page through loading, sending and the ready message, then
 * compare what it delivered with what was sent.
 */
#include "platform/WebHost/PageBridge.h"
#include "testing/FakeWebPage/FakeWebPage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Message = Testing::FakeWebPage::Message;

QJsonValue json(const char* text) {
    // The brackets let a bare value such as 42.5 be parsed as the one element of [42.5]. Text that
    // does not parse gives an undefined value, which differs from a JSON null.
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().first();
}

TEST(PageBridge, DecodesEveryKindOfJsonPayload) {
    WebHost::PageBridge bridge;
    QSignalSpy received(&bridge, &WebHost::PageBridge::messageReceived);
    const char* payloads[] = {R"({"symbol":"SPY","rows":[1,2]})", "[1,\"two\",null]", "42.5", "\"text\"", "true",
                              "null"};
    for (const char* payload : payloads) {
        bridge.post(QStringLiteral("data"), QString::fromUtf8(payload), QStringLiteral("document-1"));
        ASSERT_EQ(received.size(), 1) << payload;
        EXPECT_EQ(received.first()[0].toString(), QStringLiteral("data"));
        EXPECT_EQ(received.first()[1].value<QJsonValue>(), json(payload)) << payload;
        EXPECT_EQ(received.first()[2].toString(), QStringLiteral("document-1"));
        // Emptied each round, so that the size check counts one signal per payload.
        received.clear();
    }
}

TEST(PageBridge, DropsPayloadsThatAreNotJson) {
    WebHost::PageBridge bridge;
    QSignalSpy received(&bridge, &WebHost::PageBridge::messageReceived);
    // Inside brackets the empty text would become [], a valid array with no element, and the
    // fourth would become [1] , [2], two arrays in a row.
    for (const char* payload : {"", "{", "undefined", "1] , [2", "'single'"}) {
        bridge.post(QStringLiteral("data"), QString::fromUtf8(payload), QStringLiteral("document-1"));
        EXPECT_EQ(received.size(), 0) << payload;
    }
}

// The message script passes its values as JSON, so quotes, script end tags and
// line separators in a type or payload cannot change what the script does.
TEST(PageBridge, MessageScriptCarriesTypeAndPayloadAsJson) {
    const QString type = QStringLiteral("say\"); alert(1); (\"");
    const QJsonObject payload{{QStringLiteral("text"), QStringLiteral("O'Brien </script>\u2028 line\\")},
                              {QStringLiteral("count"), 3}};
    const QString script = WebHost::messageScript(type, payload);
    const QString prefix = QStringLiteral("window.corvak && window.corvak.receive(...");
    ASSERT_TRUE(script.startsWith(prefix)) << script.toStdString();
    ASSERT_TRUE(script.endsWith(QStringLiteral(");")));
    // The prefix ends in the spread dots, so what is left after cutting the closing ");" (2
    // characters) is one array literal holding type and payload.
    const QString arguments = script.mid(prefix.size(), script.size() - prefix.size() - 2);
    QJsonParseError error;
    const QJsonDocument decoded = QJsonDocument::fromJson(arguments.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << arguments.toStdString();
    EXPECT_EQ(decoded.array(), (QJsonArray{type, payload}));
}

TEST(WebPageMessages, KeepsMessagesUntilThePageIsReadyThenDeliversThemInOrder) {
    Testing::FakeWebPage page;
    QSignalSpy ready(&page, &WebHost::WebPage::ready);
    QSignalSpy received(&page, &WebHost::WebPage::messageReceived);
    page.setHtml(QStringLiteral("<p>chart</p>"));
    page.send(QStringLiteral("series"), QJsonArray{1, 2});
    page.send(QStringLiteral("title"), QStringLiteral("SPY"));
    EXPECT_FALSE(page.isReady());
    EXPECT_TRUE(page.delivered().isEmpty());

    page.post(QStringLiteral("log"), QStringLiteral("before ready"));
    EXPECT_TRUE(page.delivered().isEmpty()) << "only the ready message opens the page";

    page.postReady();
    EXPECT_TRUE(page.isReady());
    EXPECT_EQ(ready.size(), 1);
    page.send(QStringLiteral("after"));
    const QList<Message> expected{{QStringLiteral("series"), QJsonArray{1, 2}},
                                  {QStringLiteral("title"), QStringLiteral("SPY")},
                                  {QStringLiteral("after"), QJsonValue()}};
    EXPECT_EQ(page.delivered(), expected);
    // The log message and the ready message: the one that opens the page is also signalled like
    // any other.
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[1][0].toString(), WebHost::WebPage::readyMessage());

    page.postReady();
    EXPECT_EQ(ready.size(), 1) << "a second ready message changes nothing";
}

TEST(WebPageMessages, ShowingAnotherPageWaitsAgainAndDropsWhatWasKeptForTheOldOne) {
    Testing::FakeWebPage page;
    page.setHtml(QStringLiteral("<p>one</p>"));
    page.send(QStringLiteral("for the first page"));
    // The first page never became ready, so its message is still waiting here and goes with it.
    page.load(QUrl(QStringLiteral("qrc:/pages/two.html")));
    page.send(QStringLiteral("for the second page"));
    page.postReady();
    page.setHtml(QStringLiteral("<p>three</p>"));
    EXPECT_FALSE(page.isReady());
    page.send(QStringLiteral("for the third page"));
    EXPECT_EQ(page.delivered(), (QList<Message>{{QStringLiteral("for the second page"), QJsonValue()}}));
    // Two setHtml calls and one load: both ways of showing a page count.
    EXPECT_EQ(page.loads(), 3);
}

} // namespace
