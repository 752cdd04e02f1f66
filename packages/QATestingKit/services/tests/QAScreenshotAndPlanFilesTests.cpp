// Screenshots from the screenshots folder, newest first, and test plans from
// resource folders and a URL, whole or cut off.
#include "ServicesFixture.h"

#include "QATestingKit/services/QAScreenshotService.h"
#include "QATestingKit/services/QATestPlanResources.h"

#include "testing/WaitUntil.h"

#include <QDateTime>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace {

using namespace QAServicesTest;

// Checks how screenshots are picked from a folder and how test plans are read from a folder or
// fetched over HTTP. The screenshot test writes its files through touch, which sets their
// modification times, so the order does not depend on how fast they were written. The plan tests
// put small JSON plans in a temporary folder or behind a local server, and tell failures apart by
// the parser error's kind and message.
bool touch(const QString& path, const QByteArray& bytes, const QDateTime& modified) {
    QFile file(path);
    // The bytes are flushed before the time is set, because data still in the buffer would be
    // written on closing and move the modification time again. A short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        return false;
    }
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}

TEST(QAScreenshotService, TheNewestImageOfTheFolderComesFirst) {
    Testing::TemporaryFolder folder;
    const auto base = QDateTime::fromSecsSinceEpoch(1'767'225'600);
    ASSERT_TRUE(touch(folder.filePath(QStringLiteral("Screenshot-old.png")), "old", base));
    ASSERT_TRUE(touch(folder.filePath(QStringLiteral("Screenshot-new.png")), "new", base.addSecs(60)));
    // The newest file of all, at base + 120 seconds, is not an image. Picking by time alone would
    // return it instead of Screenshot-new.png at base + 60.
    ASSERT_TRUE(touch(folder.filePath(QStringLiteral("notes.txt")), "text", base.addSecs(120)));
    ASSERT_TRUE(touch(folder.filePath(QStringLiteral("Screenshot-mid.jpg")), "mid", base.addSecs(30)));
    QAScreenshotService service(folder.path());
    auto latest = run(service.fetchLatestScreenshot());
    ASSERT_TRUE(latest);
    EXPECT_EQ(*latest, QByteArray("new"));
    auto recent = run(service.fetchRecentScreenshots(2));
    ASSERT_TRUE(recent);
    ASSERT_EQ(recent->size(), 2);
    // With a limit of two, the images at +60 and +30 seconds remain and the one at +0 is cut off.
    EXPECT_TRUE(recent->at(1).endsWith(QStringLiteral("Screenshot-mid.jpg")));
    // A limit of zero means no limit: all three images come back.
    EXPECT_EQ(run(service.fetchRecentScreenshots(0))->size(), 3);

    // A folder that does not exist counts as one without screenshots. Asking for the latest gives
    // an error, while asking for recent ones gives an empty list.
    QAScreenshotService empty(folder.filePath(QStringLiteral("missing")));
    auto none = run(empty.fetchLatestScreenshot());
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().description(), QStringLiteral("No screenshot found in photo library"));
    EXPECT_TRUE(run(empty.fetchRecentScreenshots(5))->isEmpty());
    EXPECT_TRUE(QAScreenshotService::defaultFolder().endsWith(QStringLiteral("/Screenshots")));
}

class QATestPlanFilesTest : public QAServicesTestBase {};

TEST_F(QATestPlanFilesTest, PlansLoadFromFoldersAndUrls) {
    Testing::TemporaryFolder plans;
    const std::string sections = R"([{"id":"s","title":"S","items":[{"id":"a","description":"A","type":"checkbox"}]}])";
    // Only the id and the creation date differ between the plans, so their order in the results
    // can be put down to the date.
    auto planText = [&](const char* id, const char* created) {
        return QByteArray::fromStdString(std::string(R"({"id":")") + id +
                                         R"(","appIdentifier":"com.corvak.desktop","version":"1","title":"T","description":"D","createdAt":")" +
                                         created + R"(","sections":)" + sections + "}");
    };
    ASSERT_TRUE(plans.writeFile(QStringLiteral("release.json"), planText("release", "2025-01-01T00:00:00Z")));
    ASSERT_TRUE(plans.writeFile(QStringLiteral("hotfix.json"), planText("hotfix", "2025-03-01T00:00:00.500Z")));
    // This plan has the latest date and would come first if it were loaded. The expected order
    // below shows that the upper-case extension is not matched.
    ASSERT_TRUE(plans.writeFile(QStringLiteral("LOUD.JSON"), planText("loud", "2025-05-01T00:00:00Z")));
    ASSERT_TRUE(plans.writeFile(QStringLiteral("broken.json"), "{"));
    const auto all = QATestPlanResources::loadAllTestPlans(plans.path());
    // Four files give two plans: LOUD.JSON is not matched, and broken.json is dropped without
    // failing the others. The hotfix of March comes before the release of January, so the newest
    // is first.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, "hotfix");
    EXPECT_TRUE(QATestPlanResources::loadTestPlan(QStringLiteral("release"), plans.path()));
    auto missing = QATestPlanResources::loadTestPlan(QStringLiteral("nightly"), plans.path());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().errorDescription(), "Test plan file not found: nightly");
    // Asked for by name, the broken file reports its parse error, which loading the whole folder
    // passes over.
    EXPECT_EQ(QATestPlanResources::loadTestPlan(QStringLiteral("broken"), plans.path()).error().kind,
              QATestPlanParserError::Kind::invalidJSON);

    // A plan served with an error status still reads; an unreachable server is a network error.
    fake.http().route("GET", QStringLiteral("/plans/release.json"))
        .respond(Testing::HttpResponse::json(planText("served", "2025-01-01T00:00:00Z"), 500));
    QNetworkAccessManager network;
    auto served = run(QATestPlanResources::fetchTestPlan(network, fake.http().url(QStringLiteral("/plans/release.json"))));
    ASSERT_TRUE(served) << served.error().errorDescription();
    EXPECT_EQ(served->id, "served");
    auto unreachable = run(QATestPlanResources::fetchTestPlan(network, QUrl(QStringLiteral("http://127.0.0.1:1/plan.json"))));
    ASSERT_FALSE(unreachable);
    EXPECT_EQ(unreachable.error().kind, QATestPlanParserError::Kind::networkError);
}

TEST_F(QATestPlanFilesTest, AFetchCutOffAfterTheHeadOrStalledIsANetworkError) {
    // The text stops in the middle of the object, so it is not valid JSON either. Expecting a
    // network error below means that the failed transfer must be reported ahead of any parse
    // error.
    const QByteArray half = R"({"id":"cut","appIdentifier":"com.corvak.desktop","version":"1","title":"T",)";
    // The event stream serves only as a way to send raw bytes and keep the connection open. The
    // content type is set to JSON so that the answer looks like a plan.
    fake.http().route("GET", QStringLiteral("/plans/stalled.json"))
        .respond(Testing::HttpResponse::eventStream(Testing::EventStream().sendRaw(half).stayOpen())
                     .withHeader("Content-Type", "application/json"));
    const auto url = fake.http().url(QStringLiteral("/plans/stalled.json"));

    // The connection drops once the answer's head and part of its body have
    // arrived: a server on a plain socket announces the whole body's length,
    // sends half of it and closes, so the client knows the body was cut.
    QTcpServer cutter;
    // Port 0 lets the system choose a free port, which serverPort gives back for the URL below.
    ASSERT_TRUE(cutter.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&cutter, &QTcpServer::newConnection, &cutter, [&cutter, half] {
        QTcpSocket* socket = cutter.nextPendingConnection();
        // A request may arrive in several pieces, each with its own readyRead. The shared buffer
        // outlives this handler and collects the pieces until the blank line that ends the
        // request's head.
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, half, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n")) {
                return;
            }
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                          QByteArray::number(half.size() * 2) + "\r\n\r\n" + half);
            // Closes only after the pending bytes are written, so the head and the half body still
            // reach the client. An abort could throw them away and test a different failure.
            socket->disconnectFromHost();
        });
    });
    QNetworkAccessManager network;
    auto dropped = run(QATestPlanResources::fetchTestPlan(
        network, QUrl(QStringLiteral("http://127.0.0.1:%1/plans/cut.json").arg(cutter.serverPort()))));
    ASSERT_FALSE(dropped);
    EXPECT_EQ(dropped.error().kind, QATestPlanParserError::Kind::networkError) << dropped.error().errorDescription();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the message begins with this prefix. The rest is the network layer's wording and is
    // left open.
    EXPECT_EQ(dropped.error().errorDescription().rfind("Network error: ", 0), 0u);

    // A server that sends part of the plan and then nothing more is given up on.
    auto stalled = run(QATestPlanResources::fetchTestPlan(network, url, std::chrono::milliseconds(300)));
    ASSERT_FALSE(stalled);
    EXPECT_EQ(stalled.error().kind, QATestPlanParserError::Kind::networkError);
    EXPECT_EQ(stalled.error().errorDescription(), "Network error: The test plan did not arrive in time.");
}

} // namespace
