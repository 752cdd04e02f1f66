// The loopback picture services of the remote-image previews: which targets
// name a picture, what is drawn for them, that the service answers through
// the kit's image loader, that no client can hold its connections, and that
// the previews' samples go through their loading, success and failure phases.
#include "PeloxComponents/Kit/Images/RemoteImage.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/PreviewPictureService.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedAsyncImage.h"

#include "testing/WaitUntil.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace PeloxComponents::Kit;
using State = ThemedAsyncImageViewModel::LoadingState;

// Without the blank line that ends a request's header, the service cannot take this as complete,
// so a client that sent only this keeps its connection waiting.
const QByteArray halfRequest = QByteArrayLiteral("GET /photo/20 HTTP/1.1\r\nHost: 127.0.0.1\r\n");
// Built from the constant above, which must stay defined first: constants of one source file are
// initialised from top to bottom.
const QByteArray wholeRequest = halfRequest + "\r\n";

// A client of the service that has sent `bytes`: written while it connects,
// they are there when the service accepts it. It returns once the client is
// connected, or closed by the service already.
std::unique_ptr<QTcpSocket> clientSending(quint16 port, const QByteArray& bytes) {
    // Held by pointer because a socket can be neither copied nor moved, and the tests keep several
    // open in a vector.
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    socket->write(bytes);
    // The second alternative is needed for clients beyond the cap: the service may close them
    // before this loop ever sees them connected, and waiting for the connected state alone would
    // then run out. Nothing left to write means the bytes were handed to the system, not that the
    // service has read them.
    EXPECT_TRUE(Testing::waitUntil([&] {
        return (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() == 0) ||
               socket->state() == QAbstractSocket::UnconnectedState;
    }));
    return socket;
}

// The state changes only as the socket's events are processed, so a close by the service is
// awaited with waitUntil rather than asked once.
bool closed(const QTcpSocket& socket) { return socket.state() == QAbstractSocket::UnconnectedState; }

// What the service sent before it closed the connection.
QByteArray answerTo(QTcpSocket& socket) {
    QByteArray answer;
    // Each poll takes what has arrived and then asks for the close, which marks the end of the
    // answer. No content length is read, so this works only for a service that closes after
    // answering. A client closed without an answer yields an empty array.
    EXPECT_TRUE(Testing::waitUntil([&] {
        answer += socket.readAll();
        return closed(socket);
    }));
    return answer + socket.readAll();
}

// One number stands for both sides, two are width and height, and an absent variant reads as 0. A
// side that is too large is cut to 1200 rather than refused, so 5000 by 20 becomes 1200 by 20,
// while zero, negative or unreadable numbers give no request at all.
TEST(PreviewPictureService, ParsesTheTargetsOfTheSampleTables) {
    using Kind = PreviewPictureKind;
    struct Case {
        const char* target;
        std::optional<PreviewPictureRequest> expected;
    };
    const Case cases[] = {
        {"/photo/200", PreviewPictureRequest{Kind::photo, {200, 200}, 0}},
        {"/photo/200/150", PreviewPictureRequest{Kind::photo, {200, 150}, 0}},
        {"/photo/80?random=12", PreviewPictureRequest{Kind::photo, {80, 80}, 12}},
        {"/avatar/60", PreviewPictureRequest{Kind::avatar, {60, 60}, 0}},
        {"/photo/5000/20", PreviewPictureRequest{Kind::photo, {1200, 20}, 0}},
        {"/photo", std::nullopt},
        {"/photo/0", std::nullopt},
        {"/photo/-3", std::nullopt},
        {"/photo/abc", std::nullopt},
        {"/photo/1/2/3", std::nullopt},
        {"/video/200", std::nullopt},
        {"/photo/80?random=x", std::nullopt},
        {"http://elsewhere/photo/80", std::nullopt},
        {"invalid-url", std::nullopt},
    };
    for (const Case& sample : cases) {
        // Names the target in a failure message, since the loop goes on after a failed
        // expectation.
        SCOPED_TRACE(sample.target);
        EXPECT_EQ(parsePreviewPictureTarget(QString::fromLatin1(sample.target)), sample.expected);
    }
}

TEST(PreviewPictureService, DrawsEachPictureAtItsSizeAndVariantsDiffer) {
    const QImage photo = drawPreviewPicture({PreviewPictureKind::photo, {200, 150}, 0});
    EXPECT_EQ(photo.size(), QSize(200, 150));
    const QImage other = drawPreviewPicture({PreviewPictureKind::photo, {200, 150}, 1});
    // The same kind and size with variants 0 and 1 must differ at one and the same point near the
    // corner, so the variant changes the ground of the picture.
    EXPECT_NE(photo.pixelColor(5, 5), other.pixelColor(5, 5));
    const QImage avatar = drawPreviewPicture({PreviewPictureKind::avatar, {60, 60}, 0});
    EXPECT_EQ(avatar.size(), QSize(60, 60));
    // The point (30, 25) lies near the middle of the 60 pixel square and (2, 2) in its corner, so
    // a picture of one flat colour would fail here.
    EXPECT_NE(avatar.pixelColor(30, 25), avatar.pixelColor(2, 2)) << "a face on its ground";
}

TEST(PreviewPictureService, AnswersPicturesThroughTheImageLoaderAndRefusesOtherPaths) {
    PreviewPictureService service(std::chrono::milliseconds(0));
    // Later steps need a port to connect to, so the test stops here when there is none.
    ASSERT_NE(service.port(), 0);
    const std::optional<QUrl> address = service.address(PreviewPictureKind::photo, QStringLiteral("/200/150?random=2"));
    ASSERT_TRUE(address);
    EXPECT_EQ(address->host(), QStringLiteral("127.0.0.1"));
    // Declared before the loader that uses it, so that it is destroyed after the loader.
    QNetworkAccessManager network;
    RemoteImageLoader loader(&network);
    loader.load(*address);
    ASSERT_TRUE(Testing::waitUntil([&] { return loader.phase() == RemoteImageLoader::Phase::loaded; }));
    ASSERT_TRUE(loader.image());
    EXPECT_EQ(loader.image()->size(), QSize(200, 150));

    // The address is written by hand because address() takes a picture kind, and this path names
    // none. Using the same loader again also shows that a failure replaces an earlier success.
    loader.load(QUrl(QStringLiteral("http://127.0.0.1:%1/video/20").arg(service.port())));
    ASSERT_TRUE(Testing::waitUntil([&] { return loader.phase() == RemoteImageLoader::Phase::failed; }));
    // An HTTP status error means that the service did answer, with a refusal, rather than dropping
    // the connection.
    EXPECT_EQ(loader.error(), RemoteImageError::httpStatus);
}

TEST(PreviewPictureService, ConnectionsBeyondTheCapAreClosedAtOnceAndAFreedPlaceServesAgain) {
    // The read deadline of ten minutes lies far beyond the test's run, so that a close seen here
    // comes from the cap of 3 and not from the deadline.
    PreviewPictureService service(std::chrono::milliseconds(0), PreviewPictureLimits{std::chrono::minutes(10), 3});
    ASSERT_NE(service.port(), 0);
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int index = 0; index < 5; ++index) {
        // Each call returns only after its client has connected or been closed, so the clients
        // arrive in index order: 0 to 2 take the three places, and 3 and 4 find none. The vector
        // keeps them alive, as destroying a socket would free its place.
        clients.push_back(clientSending(service.port(), halfRequest));
    }
    ASSERT_TRUE(Testing::waitUntil([&] { return closed(*clients[3]) && closed(*clients[4]); }));
    EXPECT_EQ(service.openConnections(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_FALSE(closed(*clients[index])) << "client " << index;
    }
    // A whole request finds no place while the half-sent ones hold them all.
    auto refused = clientSending(service.port(), wholeRequest);
    // The refused client gets no bytes, not even an error status.
    EXPECT_EQ(answerTo(*refused), QByteArray());
    clients[0]->disconnectFromHost();
    // The service learns of the disconnect only later. Connecting before its count has gone from 3
    // to 2 could get the next client refused as well.
    ASSERT_TRUE(Testing::waitUntil([&] { return service.openConnections() == 2; }));
    auto served = clientSending(service.port(), wholeRequest);
    EXPECT_TRUE(answerTo(*served).startsWith("HTTP/1.1 200 OK\r\n"));
}

TEST(PreviewPictureService, HalfSentRequestsAreClosedAtTheReadDeadlineAndAWholeOneIsServedAfter) {
    // Two places and two stalled clients: the whole request at the end can be served only if the
    // deadline has freed a place.
    PreviewPictureService service(std::chrono::milliseconds(0), PreviewPictureLimits{std::chrono::seconds(1), 2});
    ASSERT_NE(service.port(), 0);
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    clients.push_back(clientSending(service.port(), halfRequest));
    // A single byte is not even a full request line, so the deadline must hold however little was
    // sent.
    clients.push_back(clientSending(service.port(), QByteArrayLiteral("G")));
    ASSERT_TRUE(Testing::waitUntil([&] {
        return std::all_of(clients.begin(), clients.end(), [](const auto& client) { return closed(*client); });
    }));
    // The clients may see the close before the service has dropped its own count, so the count is
    // awaited too.
    EXPECT_TRUE(Testing::waitUntil([&] { return service.openConnections() == 0; }));
    auto served = clientSending(service.port(), wholeRequest);
    const QByteArray answer = answerTo(*served);
    // The message is cut to 64 bytes because the picture's binary data follows the header.
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK\r\n")) << answer.left(64).toStdString();
    EXPECT_TRUE(answer.contains("Content-Type: image/png"));
}

TEST(PreviewPictureService, LoadingStatesPageLoadsFailsAndShowsNoAddress) {
    const ThemedPreviewEntry* entry = nullptr;
    for (const ThemedPreviewEntry& page : themedLayoutPreviewPages()) {
        if (page.id == QStringLiteral("themed-async-image.loading-states")) entry = &page;
    }
    // The entry is dereferenced next, so a page missing from the list must end the test here.
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<QWidget> page(entry->build());
    const QList<ThemedAsyncImage*> images = page->findChildren<ThemedAsyncImage*>();
    ASSERT_EQ(images.size(), 3);
    page->show();
    // The shared service answers after a moment, so the "Loading" sample is
    // first seen loading, then shows its picture.
    EXPECT_EQ(images[0]->shownState(), State::loading);
    // The view models are asked, not the loaders. A widget records its state there only while it
    // is visible, so this also relies on the page staying shown.
    ASSERT_TRUE(Testing::waitUntil([&] {
        return images[0]->viewModel()->loadingState() == State::success &&
               images[1]->viewModel()->loadingState() == State::failure &&
               images[2]->viewModel()->loadingState() == State::failure;
    })) << "loading " << int(images[0]->viewModel()->loadingState());
    EXPECT_EQ(images[0]->loader()->image()->size(), QSize(200, 200));
    // The second sample fails because its address is refused. For the third only the failure is
    // checked, not its reason.
    EXPECT_EQ(images[1]->loader()->error(), RemoteImageError::refusedAddress);
}

TEST(PreviewPictureService, EveryRemoteSampleOfTheMediaPagesLoadsItsPicture) {
    // Ids are struck off as their pages are found, so whatever is left at the end names a page
    // that the list lacks.
    QStringList ids{QStringLiteral("themed-async-image.sizes"), QStringLiteral("themed-async-image.avatars"),
                    QStringLiteral("themed-async-image.grid"), QStringLiteral("themed-async-image.thumbnail-list"),
                    QStringLiteral("themed-async-image.content-modes")};
    for (const ThemedPreviewEntry& entry : themedLayoutPreviewPages()) {
        if (!ids.contains(entry.id)) continue;
        ids.removeOne(entry.id);
        SCOPED_TRACE(entry.id.toStdString());
        std::unique_ptr<QWidget> page(entry.build());
        page->resize(900, 900);
        // Showing is what starts the loads: each image asks for its picture in its first show
        // event.
        page->show();
        const QList<ThemedAsyncImage*> images = page->findChildren<ThemedAsyncImage*>();
        ASSERT_FALSE(images.isEmpty());
        // The avatar page's last sample is the failed avatar.
        const qsizetype loading = entry.id.endsWith(QStringLiteral("avatars")) ? images.size() - 1 : images.size();
        EXPECT_TRUE(Testing::waitUntil([&] {
            // The failed avatar is left out of the count, since its loader would never reach the
            // loaded phase and the wait would run its full ten seconds. With four images on the
            // avatar page, indexes 0 to 2 are awaited.
            for (qsizetype index = 0; index < loading; ++index) {
                if (images[index]->loader()->phase() != RemoteImageLoader::Phase::loaded) return false;
            }
            return true;
        }, std::chrono::seconds(10)));
    }
    EXPECT_TRUE(ids.isEmpty()) << ids.join(QLatin1Char(' ')).toStdString();
}

} // namespace
