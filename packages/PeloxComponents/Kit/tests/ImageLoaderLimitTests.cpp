// The remote image loader's limits against a loopback server: the byte cap
// (announced at the header or reached while the answer arrives), the pixel
// limits checked before decoding, the stall time-out and the deadline for a
// slow drip, redirects, and a newer load winning over an older slow one.
#include "PeloxComponents/Kit/Images/RemoteImage.h"

#include "testing/EventStream.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/WaitUntil.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace PeloxComponents::Kit;
using namespace std::chrono_literals;
using Testing::HttpResponse;

// Encodes a picture of one flat colour as PNG in memory, so each test picks its own width and
// height without a file on disk. The buffer must be opened before save() can write to it. A flat
// colour packs very small, so the byte count says little about the pixel count, and the byte cap
// and the pixel limits can be tested apart.
QByteArray limitPng(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class RemoteImageLimitTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a server that could not listen is
    // reported as that and not as a string of failed loads.
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    // Waits for either outcome, so callers still have to check the phase. The 10 s bound is longer
    // than the 200 ms and 300 ms limits that are meant to fire, and shorter than the 30 s
    // time-outs that are meant not to.
    bool settled(const RemoteImageLoader& loader) {
        return Testing::waitUntil([&] { return loader.phase() != RemoteImageLoader::Phase::loading; }, 10s);
    }

    Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;
};

TEST_F(RemoteImageLimitTest, LoadsAPictureAtItsOwnSize) {
    server.route("GET", "/ok.png").respond(HttpResponse{}.withBody(limitPng(8, 6, Qt::red), "image/png"));
    RemoteImageLoader loader(&network);
    loader.load(server.url("/ok.png"));
    // Checked before waiting: if load() did not enter the loading phase before returning,
    // settled() would succeed at once on the old phase.
    EXPECT_EQ(loader.phase(), RemoteImageLoader::Phase::loading);
    ASSERT_TRUE(settled(loader));
    // Fatal, because the next line dereferences an image that is absent unless the load succeeded.
    ASSERT_EQ(loader.phase(), RemoteImageLoader::Phase::loaded);
    EXPECT_EQ(loader.image()->size(), QSize(8, 6));
}

TEST_F(RemoteImageLimitTest, EachLimitFailsItsLoadAsTooLargeOrTimedOut) {
    server.route("GET", "/big.png").respond(HttpResponse{}.withBody(limitPng(64, 64, Qt::blue), "image/png"));
    // Only 600 pixels in all, but 300 wide against a limit of 256, so the side length alone has to
    // stop it.
    server.route("GET", "/wide.png").respond(HttpResponse{}.withBody(limitPng(300, 2, Qt::blue), "image/png"));
    server.route("GET", "/many.png").respond(HttpResponse{}.withBody(limitPng(100, 100, Qt::blue), "image/png"));
    // Announces far more than it sends: dropped at the header, not after a wait.
    server.route("GET", "/announced.png")
        .respond(HttpResponse{}.withBody(limitPng(4, 4, Qt::blue), "image/png").withHeader("Content-Length", "900000000"));
    server.route("GET", "/slow.png")
        .respond(HttpResponse{}.withBody(limitPng(4, 4, Qt::blue), "image/png").delayedBy(3s));
    struct Case {
        const char* path;
        RemoteImageLimits limits;
        RemoteImageError error;
    };
    RemoteImageLimits fewBytes;
    fewBytes.maxBytes = 100;
    RemoteImageLimits narrow;
    narrow.maxPixelSize = {256, 256};
    RemoteImageLimits fewPixels;
    // One row short of the 100 by 100 picture: 9900 allowed against 10000 needed.
    fewPixels.maxPixels = 100 * 99;
    RemoteImageLimits patientButCapped;
    patientButCapped.maxBytes = 1000;
    // Longer than settled() waits. A loader that sat waiting for the announced bytes would fail
    // the test instead of passing with some later error.
    patientButCapped.timeout = 30s;
    RemoteImageLimits quick;
    quick.timeout = 200ms;
    const Case cases[] = {
        {"/big.png", fewBytes, RemoteImageError::tooLarge},
        {"/wide.png", narrow, RemoteImageError::tooLarge},
        {"/many.png", fewPixels, RemoteImageError::tooLarge},
        {"/announced.png", patientButCapped, RemoteImageError::tooLarge},
        {"/slow.png", quick, RemoteImageError::timedOut},
    };
    // Each case gets a fresh loader, so no phase, error or image carries over. The limits are set
    // before load() so that they govern that load.
    for (const Case& c : cases) {
        RemoteImageLoader loader(&network);
        loader.setLimits(c.limits);
        loader.load(server.url(QString::fromLatin1(c.path)));
        ASSERT_TRUE(settled(loader)) << c.path;
        EXPECT_EQ(loader.phase(), RemoteImageLoader::Phase::failed) << c.path;
        EXPECT_EQ(loader.error(), c.error) << c.path;
        EXPECT_FALSE(loader.image()) << c.path;
    }
}

TEST_F(RemoteImageLimitTest, ASlowDripThatNeverStallsEndsAtTheDeadline) {
    // A byte every 50 ms for five seconds: never quiet long enough for the
    // stall time-out, so only the deadline ends it (without one the stream
    // would end and fail as no image).
    Testing::EventStream drip;
    for (int step = 0; step < 100; ++step) {
        drip.sendRaw(QByteArrayLiteral(":\n"), 50ms);
    }
    server.route("GET", "/drip").respond(HttpResponse::eventStream(drip));
    RemoteImageLoader loader(&network);
    RemoteImageLimits limits;
    // A stall and a passed deadline both report timedOut, so the numbers have to tell them apart:
    // 30 s cannot run out within the 10 s wait, which leaves the 300 ms deadline as the cause.
    limits.timeout = 30s;
    limits.deadline = 300ms;
    loader.setLimits(limits);
    loader.load(server.url("/drip"));
    ASSERT_TRUE(settled(loader));
    EXPECT_EQ(loader.error(), RemoteImageError::timedOut);
}

TEST_F(RemoteImageLimitTest, ARedirectIsFollowedOnlyToAnAddressThatPassesTheSameRule) {
    // The first address is allowed and only the redirect target is not: plain http to a host that
    // is not loopback. The relative target of /home resolves against the loopback server and so
    // stays allowed.
    server.route("GET", "/away").respond(HttpResponse::withStatus(302).withHeader("Location", "http://example.com/a.png"));
    server.route("GET", "/home").respond(HttpResponse::withStatus(302).withHeader("Location", "/ok.png"));
    server.route("GET", "/ok.png").respond(HttpResponse{}.withBody(limitPng(5, 5, Qt::green), "image/png"));
    RemoteImageLoader loader(&network);
    loader.load(server.url("/away"));
    ASSERT_TRUE(settled(loader));
    EXPECT_EQ(loader.phase(), RemoteImageLoader::Phase::failed);
    EXPECT_EQ(loader.error(), RemoteImageError::refusedAddress);
    // The same loader is used again, which also shows that a refused load does not block the next
    // one.
    loader.load(server.url("/home"));
    ASSERT_TRUE(settled(loader));
    ASSERT_EQ(loader.phase(), RemoteImageLoader::Phase::loaded);
    EXPECT_EQ(loader.image()->size(), QSize(5, 5));
}

TEST_F(RemoteImageLimitTest, ANewerLoadWinsOverAnOlderSlowOne) {
    server.route("GET", "/old.png")
        .respond(HttpResponse{}.withBody(limitPng(10, 10, Qt::red), "image/png").delayedBy(400ms));
    server.route("GET", "/new.png").respond(HttpResponse{}.withBody(limitPng(20, 20, Qt::green), "image/png"));
    RemoteImageLoader loader(&network);
    loader.load(server.url("/old.png"));
    // The older request must have reached the server before the second load starts; otherwise
    // there might be no older answer on its way to compete with.
    ASSERT_TRUE(server.waitForRequests(1));
    loader.load(server.url("/new.png"));
    ASSERT_TRUE(settled(loader));
    ASSERT_EQ(loader.phase(), RemoteImageLoader::Phase::loaded);
    // The sizes differ, 10 by 10 against 20 by 20, so the size alone tells whose answer was kept.
    EXPECT_EQ(loader.image()->size(), QSize(20, 20));
    EXPECT_EQ(loader.url(), server.url("/new.png"));
}

} // namespace
