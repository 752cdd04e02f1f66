// The cards' remote-image loader against a loopback HTTP server: loaded,
// failed (not a picture, too many bytes, too many pixels, too slow, refused
// address or redirect), and a newer load wins over an older slow one.
#include "PeloxComponents/Kit/Cards/CardImageLoader.h"

#include "testing/LoopbackHttpServer.h"
#include "testing/WaitUntil.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace PeloxComponents::Kit;
using namespace std::chrono_literals;

QByteArray loaderPng(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool loaderSettled(const CardImageLoader& loader) {
    return Testing::waitUntil([&] { return loader.phase() == CardImagePhase::loaded || loader.phase() == CardImagePhase::failed; },
                              10s);
}

TEST(CardImageLoader, OnlyHttpsOrLoopbackHttpIsFetched) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/a.png", true},     {"http://127.0.0.1:8080/a.png", true},
        {"http://[::1]/a.png", true},            {"http://localhost/a.png", true},
        {"http://example.com/a.png", false},     {"http://127.0.0.1.example.com/a.png", false},
        {"file:///etc/passwd", false},           {"ftp://example.com/a.png", false},
        {"data:image/png;base64,AAAA", false},   {"https:///nohost.png", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cardImageUrlAllowed(QUrl(QString::fromLatin1(c.url))), c.allowed) << c.url;
    }
    CardImageLoader loader;
    loader.load(QUrl(QStringLiteral("http://example.com/a.png")));
    EXPECT_EQ(loader.phase(), CardImagePhase::failed);
}

TEST(CardImageLoader, LoadsAPictureAndFailsOnWhatIsNotOne) {
    Testing::LoopbackHttpServer server;
    server.route("GET", QStringLiteral("/ok.png")).respond(Testing::HttpResponse::text({}).withBody(loaderPng(8, 6, Qt::red), "image/png"));
    server.route("GET", QStringLiteral("/text")).respond(Testing::HttpResponse::text("not a picture"));
    server.route("GET", QStringLiteral("/missing")).respond(Testing::HttpResponse::withStatus(404));
    CardImageLoader loader;
    loader.load(server.url(QStringLiteral("/ok.png")));
    EXPECT_EQ(loader.phase(), CardImagePhase::loading);
    ASSERT_TRUE(loaderSettled(loader));
    EXPECT_EQ(loader.phase(), CardImagePhase::loaded);
    EXPECT_EQ(loader.image().size(), QSize(8, 6));
    for (const QString path : {QStringLiteral("/text"), QStringLiteral("/missing")}) {
        loader.load(server.url(path));
        ASSERT_TRUE(loaderSettled(loader));
        EXPECT_EQ(loader.phase(), CardImagePhase::failed) << path.toStdString();
        EXPECT_TRUE(loader.image().isNull());
    }
}

TEST(CardImageLoader, EnforcesTheByteCapThePixelLimitAndTheTimeout) {
    Testing::LoopbackHttpServer server;
    server.route("GET", QStringLiteral("/big.png")).respond(Testing::HttpResponse::text({}).withBody(loaderPng(64, 64, Qt::blue), "image/png"));
    server.route("GET", QStringLiteral("/wide.png")).respond(Testing::HttpResponse::text({}).withBody(loaderPng(300, 2, Qt::blue), "image/png"));
    server.route("GET", QStringLiteral("/slow.png"))
        .respond(Testing::HttpResponse::text({}).withBody(loaderPng(4, 4, Qt::blue), "image/png").delayedBy(3s));
    CardImageLimits bytes;
    bytes.byteCap = 100;
    CardImageLoader small(nullptr, bytes);
    small.load(server.url(QStringLiteral("/big.png")));
    ASSERT_TRUE(loaderSettled(small));
    EXPECT_EQ(small.phase(), CardImagePhase::failed);
    EXPECT_TRUE(small.failure().contains(QStringLiteral("byte cap"))) << small.failure().toStdString();
    CardImageLimits pixels;
    pixels.maxPixelSide = 256;
    CardImageLoader narrow(nullptr, pixels);
    narrow.load(server.url(QStringLiteral("/wide.png")));
    ASSERT_TRUE(loaderSettled(narrow));
    EXPECT_EQ(narrow.phase(), CardImagePhase::failed);
    EXPECT_TRUE(narrow.failure().contains(QStringLiteral("too large"))) << narrow.failure().toStdString();
    CardImageLimits quick;
    quick.timeout = 200ms;
    CardImageLoader impatient(nullptr, quick);
    impatient.load(server.url(QStringLiteral("/slow.png")));
    ASSERT_TRUE(loaderSettled(impatient));
    EXPECT_EQ(impatient.phase(), CardImagePhase::failed);
    EXPECT_TRUE(impatient.failure().contains(QStringLiteral("timed out"))) << impatient.failure().toStdString();
}

TEST(CardImageLoader, ANewerLoadWinsOverAnOlderSlowOne) {
    Testing::LoopbackHttpServer server;
    server.route("GET", QStringLiteral("/old.png"))
        .respond(Testing::HttpResponse::text({}).withBody(loaderPng(10, 10, Qt::red), "image/png").delayedBy(400ms));
    server.route("GET", QStringLiteral("/new.png")).respond(Testing::HttpResponse::text({}).withBody(loaderPng(20, 20, Qt::green), "image/png"));
    CardImageLoader loader;
    loader.load(server.url(QStringLiteral("/old.png")));
    ASSERT_TRUE(server.waitForRequests(1));
    loader.load(server.url(QStringLiteral("/new.png")));
    ASSERT_TRUE(loaderSettled(loader));
    EXPECT_EQ(loader.image().size(), QSize(20, 20));
    EXPECT_EQ(loader.url(), server.url(QStringLiteral("/new.png")));
}

TEST(CardImageLoader, ARedirectToARefusedAddressFails) {
    Testing::LoopbackHttpServer server;
    server.route("GET", QStringLiteral("/hop"))
        .respond(Testing::HttpResponse::withStatus(302).withHeader("Location", "http://example.com/a.png"));
    CardImageLoader loader;
    loader.load(server.url(QStringLiteral("/hop")));
    ASSERT_TRUE(loaderSettled(loader));
    EXPECT_EQ(loader.phase(), CardImagePhase::failed);
}

} // namespace
