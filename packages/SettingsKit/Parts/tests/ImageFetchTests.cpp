// Picture fetching against a loopback server: what is fetched and decoded, and
// what is refused before or after anything is sent (addresses, statuses,
// sizes, redirects, bodies that are no picture), and cancellation.
#include "SettingsKit/Parts/ImageFetch.h"

#include "Pictures.h"

#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/WaitFor.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/WaitUntil.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

namespace {

using SettingsKit::ImageFetchError;
using Testing::HttpResponse;
using namespace SettingsKitPartsTests;

// Each test gets its own server and network manager, so routes and request counts start empty.
class ImageFetchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    // Waits for the fetch and unwraps the outer optional, which is empty when the wait gave up.
    // That case is recorded as a failure and turned into a cancelled result, so callers can go on
    // to read error() without first checking for a missing result.
    SettingsKit::ImageFetchResult fetch(const QUrl& url, SettingsKit::ImageFetchLimits limits = {}) {
        auto result = Concurrency::waitFor(SettingsKit::fetchImage(network, url, limits));
        EXPECT_TRUE(result.has_value()) << "the fetch never finished";
        return result ? *result : tl::unexpected(ImageFetchError::cancelled);
    }

    Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;
};

TEST_F(ImageFetchTest, OnlyHttpsAnywhereOrHttpOnThisComputerMayBeFetched) {
    const std::vector<std::pair<QString, bool>> cases{
        {"https://cdn.example.com/a.png", true},  {"HTTPS://cdn.example.com/a.png", true},
        {"http://127.0.0.1:8080/a.png", true},    {"http://localhost/a.png", true},
        {"http://[::1]/a.png", true},             {"http://cdn.example.com/a.png", false},
        {"http://10.0.0.1/a.png", false},         {"file:///etc/passwd", false},
        {"data:image/png;base64,AAAA", false},    {"ftp://example.com/a.png", false},
        {"https:///a.png", false},                {"", false},
    };
    for (const auto& [text, allowed] : cases) {
        EXPECT_EQ(SettingsKit::isFetchableImageAddress(QUrl(text)), allowed) << text.toStdString();
    }
}

TEST_F(ImageFetchTest, APictureIsFetchedAndDecoded) {
    server.route("GET", "/a.png").respond(HttpResponse{}.withBody(encoded(picture(Qt::red)), "image/png"));
    const auto result = fetch(server.url("/a.png"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(QColor(centre(*result)), QColor(Qt::red));
}

TEST_F(ImageFetchTest, FailuresAreTypedAndNothingIsSentToARefusedAddress) {
    // The body is a valid picture, so the httpStatus error shows that the status decides before
    // the body is looked at.
    server.route("GET", "/missing.png").respond(HttpResponse::withStatus(404).withBody(encoded(picture(Qt::red)), "image/png"));
    server.route("GET", "/page").respond(HttpResponse::text("<html>not here</html>"));
    // 64 KiB of "x" is also no picture. Getting tooLarge rather than notAnImage shows that the
    // byte limit of 16 KiB is applied before decoding.
    server.route("GET", "/big.png").respond(HttpResponse{}.withBody(QByteArray(64 * 1024, 'x'), "image/png"));
    // Only the width, 300 against 256, is over the limit, and the encoded file is expected to stay
    // under the byte limit. Too many pixels are reported as notAnImage, unlike too many bytes.
    server.route("GET", "/huge.png").respond(HttpResponse{}.withBody(encoded(picture(Qt::blue, {300, 20})), "image/png"));
    // The first address is allowed but the redirect leads to plain http on another host, so the
    // address rule has to be applied to each hop and not just to the address passed in.
    server.route("GET", "/away")
        .respond(HttpResponse::withStatus(302).withHeader("Location", "http://example.com/a.png"));
    server.route("GET", "/drop").respond(HttpResponse::droppedConnection());

    SettingsKit::ImageFetchLimits limits;
    limits.maxBytes = 16 * 1024;
    limits.maxPixelSize = {256, 256};
    EXPECT_EQ(fetch(QUrl("http://example.com/a.png")).error(), ImageFetchError::refusedAddress);
    // This has to come before the fetches below, which do reach the server and raise the count.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(fetch(server.url("/missing.png")).error(), ImageFetchError::httpStatus);
    EXPECT_EQ(fetch(server.url("/page")).error(), ImageFetchError::notAnImage);
    EXPECT_EQ(fetch(server.url("/big.png"), limits).error(), ImageFetchError::tooLarge);
    EXPECT_EQ(fetch(server.url("/huge.png"), limits).error(), ImageFetchError::notAnImage);
    EXPECT_EQ(fetch(server.url("/away")).error(), ImageFetchError::refusedAddress);
    EXPECT_EQ(fetch(server.url("/drop")).error(), ImageFetchError::network);
}

TEST_F(ImageFetchTest, ARedirectOnThisComputerIsFollowed) {
    // The redirect target is plain http, but on the loopback server, so it passes the same address
    // rule that refuses the one above.
    server.route("GET", "/old.png").respond(HttpResponse::withStatus(302).withHeader("Location", server.url("/new.png").toEncoded()));
    server.route("GET", "/new.png").respond(HttpResponse{}.withBody(encoded(picture(Qt::green)), "image/png"));
    const auto result = fetch(server.url("/old.png"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(QColor(centre(*result)), QColor(Qt::green));
}

TEST_F(ImageFetchTest, AStalledTransferTimesOutAndACancelledOneEndsCancelled) {
    server.route("GET", "/slow.png")
        .respond(HttpResponse{}.withBody(encoded(picture(Qt::red)), "image/png").delayedBy(std::chrono::seconds(3)));
    SettingsKit::ImageFetchLimits limits;
    // 200 ms against an answer delayed by 3 s, so the timeout comes first. It is reported as
    // network, not as cancelled.
    limits.timeout = std::chrono::milliseconds(200);
    EXPECT_EQ(fetch(server.url("/slow.png"), limits).error(), ImageFetchError::network);

    Concurrency::CancellationSource source;
    auto task = SettingsKit::fetchImage(network, server.url("/slow.png"), {}, source.token());
    // The timed-out fetch was request 1, so waiting for 2 makes sure this one has reached the
    // server before it is cancelled. Without the wait, cancelling might happen before anything was
    // sent. The default limits are used here so that the short timeout does not end it first.
    ASSERT_TRUE(server.waitForRequests(2));
    source.cancel();
    const auto result = Concurrency::waitFor(std::move(task));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->error(), ImageFetchError::cancelled);
}

} // namespace
