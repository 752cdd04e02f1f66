// The kit's remote image loading against a loopback server: which addresses
// are fetched, the byte cap, the time-out, statuses and bodies that are no
// image, and that an older load never replaces a newer one; then the
// timeout async image's states.
#include "PeloxComponents/Kit/Images/ImageViews.h"
#include "PeloxComponents/Kit/Images/RemoteImage.h"

#include "testing/LoopbackHttpServer.h"
#include "testing/WaitUntil.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents::Kit;
using Testing::HttpResponse;

// Encodes a flat picture as PNG in memory. PNG is lossless, so tests can compare a pixel with the
// exact colour they asked for, and the default 8 by 8 leaves room for the samples they take at (2,
// 2) and (4, 4).
QByteArray loaderPng(const QColor& colour, QSize size = {8, 8}) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class RemoteImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    // Starts a load and returns the phase it ends in, be it loaded or failed. A wait that runs out
    // is recorded as a non-fatal failure, since a fatal assertion cannot be used in a function
    // that returns a value. Using one loader for several calls relies on load() leaving the
    // previous phase before it returns; otherwise the wait would end on the earlier result.
    RemoteImageLoader::Phase loadAndWait(RemoteImageLoader& loader, const QUrl& url) {
        loader.load(url);
        EXPECT_TRUE(Testing::waitUntil([&] { return loader.phase() != RemoteImageLoader::Phase::loading; }));
        return loader.phase();
    }

    Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;
};

TEST_F(RemoteImageLoaderTest, OnlyHttpsOrLoopbackHttpIsFetched) {
    // Scheme and host are judged together: https needs a host, and plain http needs a loopback
    // one. The name 127.0.0.1.example.com only begins like a loopback address, so the host must be
    // compared as a whole and not by prefix. The upper-case scheme passes because QUrl lower-cases
    // schemes when parsing.
    const std::pair<const char*, bool> cases[] = {
        {"https://cdn.example.com/a.png", true}, {"http://127.0.0.1:9/a.png", true}, {"http://localhost/a.png", true},
        {"http://cdn.example.com/a.png", false}, {"file:///etc/passwd", false},     {"ftp://example.com/a", false},
        {"data:image/png;base64,AAAA", false},   {"https:///a.png", false},         {"", false},
        {"http://[::1]/a.png", true},            {"http://127.0.0.1.example.com/a.png", false},
        {"HTTPS://cdn.example.com/a.png", true},
    };
    for (const auto& [text, allowed] : cases) {
        EXPECT_EQ(isFetchableImageAddress(QUrl(QString::fromUtf8(text))), allowed) << text;
    }
    // The same rule seen through the loader. A host under .invalid never resolves, so a network
    // attempt would fail as well; it is the refusedAddress error that shows the rule stopped the
    // load.
    RemoteImageLoader loader(&network);
    EXPECT_EQ(loadAndWait(loader, QUrl(QStringLiteral("http://example.invalid/a.png"))),
              RemoteImageLoader::Phase::failed);
    EXPECT_EQ(loader.error(), RemoteImageError::refusedAddress);
}

TEST_F(RemoteImageLoaderTest, LoadsAnImageAndTypesEachFailure) {
    server.route("GET", "/red.png").respond(HttpResponse{}.withBody(loaderPng(Qt::red), "image/png"));
    // The 404 carries a perfectly good PNG, so the status has to decide the outcome and not
    // whether the body decodes.
    server.route("GET", "/missing.png").respond(HttpResponse::withStatus(404).withBody(loaderPng(Qt::red), "image/png"));
    server.route("GET", "/page").respond(HttpResponse::text("<html>not an image</html>"));
    server.route("GET", "/big.png").respond(HttpResponse{}.withBody(loaderPng(Qt::blue, {400, 400}), "image/png"));
    server.route("GET", "/huge.png").respond(HttpResponse{}.withBody(loaderPng(Qt::blue, {64, 64}), "image/png"));
    RemoteImageLoader loader(&network);
    // The successful load comes first on purpose: the loader now holds a picture, and the failures
    // below must leave it without one.
    ASSERT_EQ(loadAndWait(loader, server.url("/red.png")), RemoteImageLoader::Phase::loaded);
    EXPECT_EQ(loader.image()->pixelColor(4, 4), QColor(Qt::red));

    const std::pair<const char*, RemoteImageError> failures[] = {
        {"/missing.png", RemoteImageError::httpStatus},
        {"/page", RemoteImageError::notAnImage},
    };
    for (const auto& [path, error] : failures) {
        EXPECT_EQ(loadAndWait(loader, server.url(QString::fromUtf8(path))), RemoteImageLoader::Phase::failed) << path;
        EXPECT_EQ(loader.error(), error) << path;
        EXPECT_FALSE(loader.image()) << path;
    }
    RemoteImageLimits capped;
    capped.maxBytes = 300;
    loader.setLimits(capped);
    EXPECT_EQ(loadAndWait(loader, server.url("/big.png")), RemoteImageLoader::Phase::failed);
    EXPECT_EQ(loader.error(), RemoteImageError::tooLarge);
    // A new limits object starts from the defaults, so the 300-byte cap is not part of it. The 64
    // by 64 picture then fails for its sides, which are over 32.
    RemoteImageLimits small;
    small.maxPixelSize = {32, 32};
    loader.setLimits(small);
    EXPECT_EQ(loadAndWait(loader, server.url("/huge.png")), RemoteImageLoader::Phase::failed);
    EXPECT_EQ(loader.error(), RemoteImageError::tooLarge);
}

TEST_F(RemoteImageLoaderTest, AStalledTransferTimesOut) {
    server.route("GET", "/slow.png")
        .respond(HttpResponse{}.withBody(loaderPng(Qt::red), "image/png").delayedBy(std::chrono::seconds(5)));
    RemoteImageLoader loader(&network);
    RemoteImageLimits limits;
    // The answer is held back for five seconds, so 200 ms without data pass long before it could
    // arrive.
    limits.timeout = std::chrono::milliseconds(200);
    loader.setLimits(limits);
    EXPECT_EQ(loadAndWait(loader, server.url("/slow.png")), RemoteImageLoader::Phase::failed);
    EXPECT_EQ(loader.error(), RemoteImageError::timedOut);
}

TEST_F(RemoteImageLoaderTest, AnOlderLoadNeverReplacesANewerOne) {
    server.route("GET", "/old.png")
        .respond(HttpResponse{}.withBody(loaderPng(Qt::red), "image/png").delayedBy(std::chrono::milliseconds(600)));
    server.route("GET", "/new.png").respond(HttpResponse{}.withBody(loaderPng(Qt::green), "image/png"));
    // A separate manager for the second loader below, so that its request does not share
    // connections with the loader under test.
    QNetworkAccessManager otherNetwork;
    RemoteImageLoader loader(&network);
    QList<quint64> finished;
    // Records the generation number of each load that reports its end, so the test can later tell
    // not only how many loads finished but which.
    QObject::connect(&loader, &RemoteImageLoader::finished, [&finished](quint64 generation) { finished.append(generation); });
    loader.load(server.url("/old.png"));
    // Makes sure the old request is really under way; without this the newer load could replace it
    // before it was sent.
    ASSERT_TRUE(server.waitForRequests(1));
    loader.load(server.url("/new.png"));
    ASSERT_TRUE(Testing::waitUntil([&] { return loader.phase() == RemoteImageLoader::Phase::loaded; }));
    EXPECT_EQ(loader.image()->pixelColor(4, 4), QColor(Qt::green));
    // Give the old answer the time to arrive: it must change nothing.
    QNetworkAccessManager probe;
    // This loader asks for the same slow route after the first one did, and waits out the same 600
    // ms delay. Once it has its picture, the old answer has had its time too, without a fixed
    // sleep.
    RemoteImageLoader waiter(&otherNetwork);
    EXPECT_EQ(loadAndWait(waiter, server.url("/old.png")), RemoteImageLoader::Phase::loaded);
    EXPECT_EQ(loader.image()->pixelColor(4, 4), QColor(Qt::green));
    EXPECT_EQ(loader.url(), server.url("/new.png"));
    // Exactly one entry, that of the newest load: the replaced load must not report an end of its
    // own, not even as a failure.
    EXPECT_EQ(finished, QList<quint64>{loader.generation()});
}

TEST_F(RemoteImageLoaderTest, TimeoutAsyncImageShowsContentOnlyForALoadedImage) {
    server.route("GET", "/red.png").respond(HttpResponse{}.withBody(loaderPng(Qt::red), "image/png"));
    server.route("GET", "/page").respond(HttpResponse::text("no image"));
    // Counts calls of the placeholder builder. Both builders name the widget they return, which is
    // how the test recognises what the view shows.
    int placeholders = 0;
    TimeoutAsyncImage view(
        std::nullopt, 5,
        [](const QImage& image, QWidget* parent) {
            auto* label = new QLabel(parent);
            label->setObjectName(QStringLiteral("content"));
            label->setPixmap(QPixmap::fromImage(image));
            return label;
        },
        [&placeholders](QWidget* parent) {
            ++placeholders;
            auto* label = new QLabel(QStringLiteral("…"), parent);
            label->setObjectName(QStringLiteral("placeholder"));
            return label;
        },
        nullptr, &network);
    view.show();
    EXPECT_EQ(server.requestCount(), 0) << "no address, no request";
    EXPECT_EQ(view.shown()->objectName(), QStringLiteral("placeholder"));
    view.setUrl(server.url("/red.png"));
    ASSERT_TRUE(Testing::waitUntil([&] { return view.shown() && view.shown()->objectName() == QLatin1String("content"); }));
    // Taking the address away starts nothing and clears nothing, unlike a new address, which swaps
    // in the placeholder before setUrl() returns.
    view.setUrl(std::nullopt);
    EXPECT_EQ(view.shown()->objectName(), QStringLiteral("content")) << "no address leaves the image";
    // Taken just before the failing load, so the later check counts only what that load adds: one
    // placeholder while loading and another once it has failed.
    const int before = placeholders;
    view.setUrl(server.url("/page"));
    EXPECT_EQ(view.shown()->objectName(), QStringLiteral("placeholder")) << "a new address clears the image at once";
    ASSERT_TRUE(Testing::waitUntil([&] { return view.loader()->phase() == RemoteImageLoader::Phase::failed; }));
    EXPECT_EQ(placeholders, before + 2) << "loading and failed each make their own placeholder";
}

TEST_F(RemoteImageLoaderTest, AnAvatarShowsItsPhotoAndFallsBackWhenTheAddressIsRefused) {
    server.route("GET", "/me.png").respond(HttpResponse{}.withBody(loaderPng(Qt::blue), "image/png"));
    // The view models are declared before the avatars that hold pointers to them, so they are
    // destroyed after them.
    AvatarViewModel photo({server.url("/me.png"), QStringLiteral("AL"), 40});
    Avatar withPhoto(&photo, std::nullopt, nullptr, &network);
    // The avatar is never shown, so its load has to start without a show event.
    ASSERT_TRUE(Testing::waitUntil([&] { return withPhoto.loader()->phase() == RemoteImageLoader::Phase::loaded; }));
    EXPECT_EQ(withPhoto.loader()->image()->pixelColor(2, 2), QColor(Qt::blue));
    // Plain http to a host that is not loopback, which the address rule refuses.
    AvatarViewModel refused({QUrl(QStringLiteral("http://photos.example.com/me.png")), QStringLiteral("AL"), 40});
    Avatar fallback(&refused, std::nullopt, nullptr, &network);
    ASSERT_TRUE(Testing::waitUntil([&] { return fallback.loader()->phase() == RemoteImageLoader::Phase::failed; }));
    EXPECT_EQ(server.requestCount(), 1) << "nothing is sent to a refused address";
    // The initials contain no full stop, so they appear as text and not as a symbol name.
    EXPECT_EQ(fallback.look().text, QStringLiteral("AL"));
}

} // namespace
