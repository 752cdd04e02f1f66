// The profile image state against a loopback server (loads, failures, the
// latest load winning, an empty address ending the load) and its editor round
// trips; the profile image cache's bound.
#include "SettingsKit/Parts/ProfileImageState.h"

#include "Pictures.h"

#include "testing/LoopbackHttpServer.h"
#include "testing/WaitUntil.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using SettingsKit::ProfileImageState;
using Testing::HttpResponse;
using namespace SettingsKitPartsTests;
using namespace std::chrono_literals;

// Runs the state against a local server. The network manager is declared before the state that
// receives it, so it is built first and destroyed last.
class ProfileImageStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isListening());
        server.route("GET", "/red.png").respond(HttpResponse{}.withBody(encoded(picture(Qt::red)), "image/png"));
        // A reply that arrives properly but holds no picture, so the failure comes from decoding
        // and not from the network.
        server.route("GET", "/page").respond(HttpResponse::text("<html>error page</html>"));
        // Held back for 300 ms, which leaves a test time to start or clear a load while this one
        // is running.
        server.route("GET", "/slow.png")
            .respond(HttpResponse{}.withBody(encoded(picture(Qt::green)), "image/png").delayedBy(300ms));
    }

    // Gives an invalid colour when there is no picture, which matches none of the colours the
    // tests use.
    QColor shown() const { return state.profileImage() ? QColor(centre(*state.profileImage())) : QColor(); }

    // Waits for the end of a load, whether it worked or not, so a test still has to check the
    // picture or the message itself.
    bool loaded() { return Testing::waitUntil([&] { return !state.isLoading(); }); }

    Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;
    ProfileImageState state{network};
};

TEST_F(ProfileImageStateTest, ALoadShowsThePictureAndAnErrorPageKeepsItWithAMessage) {
    state.loadImage(server.url("/red.png"));
    EXPECT_TRUE(state.isLoading());
    ASSERT_TRUE(loaded());
    EXPECT_EQ(shown(), QColor(Qt::red));

    state.loadImage(server.url("/page"));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(shown(), QColor(Qt::red));
    EXPECT_EQ(state.errorMessage(), QStringLiteral("Failed to decode image"));

    state.loadImage(server.url("/red.png"));
    // Read straight after the call, so the old message must go when a load starts, not when it
    // succeeds.
    EXPECT_FALSE(state.errorMessage().has_value()) << "each load starts without an error";
    ASSERT_TRUE(loaded());
}

TEST_F(ProfileImageStateTest, OnlyTheLatestLoadLands) {
    state.loadImage(server.url("/slow.png"));
    // Makes sure the slow request has reached the server before the next load replaces it.
    ASSERT_TRUE(server.waitForRequests(1));
    state.loadImage(server.url("/red.png"));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(shown(), QColor(Qt::red));
    // Expected to time out. At 600 ms it lasts twice the server's delay, so a green picture that
    // still got through would be seen.
    EXPECT_FALSE(Testing::waitUntil([&] { return shown() == QColor(Qt::green); }, 600ms));
}

TEST_F(ProfileImageStateTest, NoAddressClearsThePictureAndEndsARunningLoad) {
    state.loadImage(server.url("/red.png"));
    ASSERT_TRUE(loaded());
    // Red is on show and green is on its way, so clearing has to deal with both a picture and a
    // running load.
    state.loadImage(server.url("/slow.png"));
    EXPECT_TRUE(state.isLoading());
    state.loadImage(std::nullopt);
    EXPECT_FALSE(state.profileImage().has_value());
    EXPECT_FALSE(state.isLoading());
    EXPECT_FALSE(Testing::waitUntil([&] { return state.profileImage().has_value(); }, 600ms));
}

TEST_F(ProfileImageStateTest, EditorRoundTripsResetZoomAndPan) {
    state.editCurrentImage();
    EXPECT_FALSE(state.isEditorPresented()) << "nothing to edit without a picture";

    const QImage chosen = picture(Qt::blue);
    state.presentEditor(chosen);
    EXPECT_TRUE(state.isEditorPresented());
    // Zoom and pan are moved off their starting values so that the reset after cancelling can be
    // seen.
    state.setEditorScale(2.5);
    state.setEditorOffset({12, -4});
    state.cancelEditing();
    EXPECT_FALSE(state.isEditorPresented());
    EXPECT_FALSE(state.selectedImage().has_value());
    EXPECT_EQ(state.editorScale(), 1.0);
    EXPECT_EQ(state.editorOffset(), QPointF(0, 0));

    state.presentEditor(chosen);
    state.applyEditedImage(chosen);
    EXPECT_EQ(shown(), QColor(Qt::blue));
    EXPECT_FALSE(state.isEditorPresented());

    QSignalSpy changes(&state, &ProfileImageState::changed);
    state.presentEditor(chosen);
    // Drops the signals raised by opening the editor, so the count covers the apply step alone.
    changes.clear();
    state.applyEditedImage(*state.profileImage());
    // Only the editor's two flags changed; the picture is the same object.
    EXPECT_EQ(changes.count(), 2);

    // Opening the photo picker has to reset the zoom too, so that the next picture starts at 1.0.
    state.setEditorScale(3);
    state.showPhotoPicker();
    EXPECT_TRUE(state.isPhotoPickerPresented());
    EXPECT_EQ(state.editorScale(), 1.0);
    state.showRemoveConfirmation();
    EXPECT_TRUE(state.isConfirmationDialogPresented());
    state.removeImage();
    EXPECT_FALSE(state.profileImage().has_value());
}

TEST(ProfileImageCacheTest, StoringPastTheBoundRemovesThePictureUsedLongestAgo) {
    SettingsKit::ProfileImageCache cache;
    const auto url = [](int index) { return QUrl(QStringLiteral("https://cdn.example.com/%1.png").arg(index)); };
    for (int index = 0; index < SettingsKit::ProfileImageCache::maxCacheSize; ++index) {
        cache.store(picture(Qt::red), url(index));
    }
    // Reading counts as use. This moves picture 0 to the recent end and leaves picture 1 as the
    // one used longest ago.
    EXPECT_TRUE(cache.image(url(0)).has_value());
    // The number must lie outside the range filled above; an address already in the cache would
    // not push the count past the bound.
    cache.store(picture(Qt::red), url(1000));
    EXPECT_EQ(cache.count(), SettingsKit::ProfileImageCache::maxCacheSize);
    EXPECT_TRUE(cache.image(url(0)).has_value()) << "read just before, so not the oldest";
    EXPECT_FALSE(cache.image(url(1)).has_value());
    EXPECT_TRUE(cache.image(url(1000)).has_value());
}

} // namespace
