// The profile state over a test provider, a temporary avatar cache and a
// loopback server for the pictures: the guest state, re-reads that change
// nothing, the picture's road (cache, network, cancellation), the actions with
// their busy flags and failures, and signing out and in again.
#include "SettingsKit/Parts/AvatarImageCache.h"
#include "SettingsKit/Parts/ProfileState.h"

#include "Pictures.h"
#include "TestProfileProvider.h"

#include "platform/Concurrency/WaitFor.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using SettingsKit::ProfileState;
using SharedInterfaces::ProfileProviderError;
using Testing::HttpResponse;
using namespace SettingsKitPartsTests;
using namespace std::chrono_literals;

// Keeps the provider, the cache and the server for one test. The folder comes before the cache,
// whose path is taken from it, and the state is made in the test body, so it is destroyed before
// what it uses.
class ProfileStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isListening());
        server.route("GET", "/red.png").respond(HttpResponse{}.withBody(encoded(picture(Qt::red)), "image/png"));
        server.route("GET", "/blue.png").respond(HttpResponse{}.withBody(encoded(picture(Qt::blue)), "image/png"));
    }

    // The hour keeps the regular re-read out of a test that calls syncFromProvider itself. Tests
    // about the re-read pass 20 ms instead.
    std::unique_ptr<ProfileState> makeState(std::chrono::milliseconds interval = 1h) {
        return std::make_unique<ProfileState>(cache, network, interval);
    }

    // An invalid colour stands for no picture, so a comparison with a real colour fails instead of
    // reading through an empty value.
    static QColor shownColour(const ProfileState& state) {
        return state.profileImage() ? QColor(centre(*state.profileImage())) : QColor();
    }

    Testing::TemporaryFolder folder;
    SettingsKit::AvatarImageCache cache{folder.filePath(QStringLiteral("AvatarCache"))};
    Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;
    // Owned here and not by the state, so a test can make the provider vanish by resetting this
    // pointer.
    std::shared_ptr<TestProfileProvider> provider = std::make_shared<TestProfileProvider>();
};

TEST_F(ProfileStateTest, ANewStateIsAGuestWithNothingBusy) {
    const auto state = makeState();
    EXPECT_EQ(state->values().displayName, QStringLiteral("Guest"));
    // A name of one word gives its first two letters; "Ada Lovelace" below gives one letter from
    // each word.
    EXPECT_EQ(state->initials(), QStringLiteral("GU"));
    EXPECT_FALSE(state->profileImage().has_value());
    EXPECT_FALSE(state->isLoading() || state->isUploadingImage() || state->isUpdatingProfile() ||
                 state->isUpdatingEmail() || state->isChangingPassword() || state->isSendingPasswordReset());
    EXPECT_FALSE(state->errorMessage().has_value());
    EXPECT_FALSE(state->values().isAuthenticated);
}

TEST_F(ProfileStateTest, DatesShowInTheUsersLanguageAndAbsentDatesShowNothing) {
    const auto state = makeState();
    EXPECT_FALSE(state->memberSinceText().has_value());
    provider->createdValue = Clock::fromEpochMilliseconds(1'749'830'400'000);
    state->setProvider(provider);
    const auto english = state->memberSinceText(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto german = state->memberSinceText(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(english && german);
    // 13 June 2025 (the 14th east of UTC+8), in the abbreviated form every
    // screen shows: the month first in English, the day first in German.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Jun 1[34], 2025$")).match(*english).hasMatch()) << english->toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^1[34]\\. Juni 2025$")).match(*german).hasMatch()) << german->toStdString();
    // The provider has a creation date but no last sign-in, so one missing date must not depend on
    // the other.
    EXPECT_FALSE(state->lastSignInText().has_value());
}

TEST_F(ProfileStateTest, TheProviderIsMirroredAndReReadAndAnUnchangedReReadNotifiesNoOne) {
    const auto state = makeState(20ms);
    state->setProvider(provider);
    EXPECT_EQ(state->values().displayName, QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(state->values().email, QStringLiteral("ada@example.com"));
    EXPECT_EQ(state->initials(), QStringLiteral("AL"));
    EXPECT_TRUE(state->isRefreshing());

    // Attached after the provider is set, so the change from guest to Ada is not counted.
    QSignalSpy changes(state.get(), &ProfileState::changed);
    state->syncFromProvider();
    EXPECT_EQ(changes.count(), 0);
    // The provider has no picture address yet, so there is nothing to ask the server for.
    EXPECT_EQ(server.requestCount(), 0);

    provider->displayNameValue = QStringLiteral("Ada King");
    EXPECT_TRUE(Testing::waitUntil([&] { return state->values().displayName == QStringLiteral("Ada King"); }));
    // Several re-reads may have run during the wait, but one of them found a new name, so there is
    // one signal.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(ProfileStateTest, APictureComesFromTheCacheBeforeTheNetworkAndADownloadIsCached) {
    const auto state = makeState();
    // This path has no route on the server, so the green picture can come from nowhere but the
    // cache.
    const QUrl cached = server.url("/cached.png");
    cache.store(picture(Qt::green), cached);
    provider->avatarValue = cached;
    state->setProvider(provider);
    EXPECT_EQ(state->lastAvatarURL(), cached);
    // Checked without waiting: a cached picture has to be there as soon as the provider is set.
    EXPECT_EQ(shownColour(*state), QColor(Qt::green));
    EXPECT_FALSE(state->isLoading());
    EXPECT_EQ(server.requestCount(), 0);

    provider->avatarValue = server.url("/red.png");
    state->syncFromProvider();
    // The load is marked as running before syncFromProvider returns, which is what makes the wait
    // below meaningful.
    EXPECT_TRUE(state->isLoading());
    ASSERT_TRUE(Testing::waitUntil([&] { return !state->isLoading(); }));
    EXPECT_EQ(shownColour(*state), QColor(Qt::red));
    EXPECT_TRUE(cache.image(server.url("/red.png")).has_value());

    // Losing the address clears both the picture and the remembered address, not just one of them.
    provider->avatarValue.reset();
    state->syncFromProvider();
    EXPECT_FALSE(state->profileImage().has_value());
    EXPECT_FALSE(state->lastAvatarURL().has_value());
}

TEST_F(ProfileStateTest, ADownloadThatIsNoPictureOrIsRefusedKeepsThePictureAndCachesNothing) {
    server.route("GET", "/page").respond(HttpResponse::text("<html>oops</html>"));
    const auto state = makeState();
    provider->avatarValue = server.url("/red.png");
    state->setProvider(provider);
    // Red must be on show first, as the loop checks that a failed download leaves it in place.
    ASSERT_TRUE(Testing::waitUntil([&] { return !state->isLoading(); }));

    // The first address answers with text that does not decode. The second is plain http away from
    // the loopback server, the one expected to be refused.
    for (const QUrl& address : {server.url("/page"), QUrl(QStringLiteral("http://example.com/a.png"))}) {
        provider->avatarValue = address;
        state->syncFromProvider();
        ASSERT_TRUE(Testing::waitUntil([&] { return !state->isLoading(); }));
        EXPECT_EQ(shownColour(*state), QColor(Qt::red));
        EXPECT_FALSE(cache.image(address).has_value());
        // A picture that fails to load stays quiet here, whereas a failed upload or sign-out
        // further down does set a message.
        EXPECT_FALSE(state->errorMessage().has_value());
    }
}

TEST_F(ProfileStateTest, ANewerAddressCancelsTheDownloadBeforeAndItsLateDataIsDropped) {
    server.route("GET", "/slow.png")
        .respond(HttpResponse{}.withBody(encoded(picture(Qt::green)), "image/png").delayedBy(300ms));
    const auto state = makeState();
    provider->avatarValue = server.url("/slow.png");
    state->setProvider(provider);
    // The slow download has to be under way before the address changes; otherwise there would be
    // nothing to cancel.
    ASSERT_TRUE(server.waitForRequests(1));
    provider->avatarValue = server.url("/blue.png");
    state->syncFromProvider();
    ASSERT_TRUE(Testing::waitUntil([&] { return !state->isLoading(); }));
    EXPECT_EQ(shownColour(*state), QColor(Qt::blue));
    // Long enough for the slow answer to have arrived had it not been dropped.
    EXPECT_FALSE(Testing::waitUntil([&] { return shownColour(*state) == QColor(Qt::green); }, 600ms));
    // The dropped picture must not reach the cache either, where a later visit to that address
    // would find it.
    EXPECT_FALSE(cache.image(server.url("/slow.png")).has_value());
}

TEST_F(ProfileStateTest, AVanishedProviderTurnsTheStateIntoAGuestAtTheNextReRead) {
    const auto state = makeState(20ms);
    state->setProvider(provider);
    // Gives up the only owner the test has. The state must not keep the provider alive, or the
    // re-read would go on finding Ada.
    provider.reset();
    EXPECT_TRUE(Testing::waitUntil([&] { return state->values().displayName == QStringLiteral("Guest"); }));
    EXPECT_FALSE(state->hasProvider());
}

TEST_F(ProfileStateTest, WithoutAProviderActionsFailAsNotSignedInAndChangeNothing) {
    const auto state = makeState();
    // Counts changes across all the calls below, so a busy flag or an error message set on the way
    // would show up at the end.
    QSignalSpy changes(state.get(), &ProfileState::changed);
    const auto notSignedIn = ProfileProviderError::notAuthenticated();
    // The wait gives an optional around the action's own result, hence the arrow before error().
    EXPECT_EQ(Concurrency::waitFor(state->updateProfile({}, QStringLiteral("A"), {}, {}))->error(), notSignedIn);
    EXPECT_EQ(Concurrency::waitFor(state->uploadProfileImage(encoded(picture(Qt::red))))->error(), notSignedIn);
    EXPECT_EQ(Concurrency::waitFor(state->updateEmail(QStringLiteral("a@example.com")))->error(), notSignedIn);
    EXPECT_EQ(Concurrency::waitFor(state->changePassword(QStringLiteral("old"), QStringLiteral("new")))->error(),
              notSignedIn);
    EXPECT_EQ(Concurrency::waitFor(state->sendPasswordReset(QStringLiteral("a@example.com")))->error(), notSignedIn);
    EXPECT_EQ(notSignedIn.errorDescription(), QStringLiteral("You must be signed in to perform this action"));
    // Unlike the actions above, refreshing and signing out have nothing to refuse without a
    // provider: the first simply finishes and the second reports success.
    EXPECT_TRUE(Concurrency::waitFor(state->refreshProfile()));
    EXPECT_TRUE(Concurrency::waitFor(state->signOut())->has_value());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ProfileStateTest, AnActionIsBusyWhileItRunsAndPassesItsArgumentsOnInOrder) {
    const auto state = makeState();
    state->setProvider(provider);
    // The closed gate holds the provider's action midway, so the busy flag can be read before the
    // action ends.
    provider->gate.closed = true;
    // The call runs up to the gate by itself, before anything waits for it, so the flag is already
    // set on the next line.
    auto task = state->changePassword(QStringLiteral("old secret"), QStringLiteral("new secret"));
    EXPECT_TRUE(state->isChangingPassword());
    provider->gate.open();
    const auto result = Concurrency::waitFor(std::move(task));
    ASSERT_TRUE(result.has_value());
    // The outer value says that the task finished in time, the inner one that the action
    // succeeded.
    EXPECT_TRUE(result->has_value());
    EXPECT_FALSE(state->isChangingPassword());
    EXPECT_EQ(provider->passwords, std::make_pair(QStringLiteral("old secret"), QStringLiteral("new secret")));
}

TEST_F(ProfileStateTest, AFailedUploadShowsTheChosenPictureUntilItFailsThenThePreviousOne) {
    const auto state = makeState();
    provider->avatarValue = server.url("/red.png");
    state->setProvider(provider);
    // The red picture must have arrived first, since it is the one to return to after the failure.
    ASSERT_TRUE(Testing::waitUntil([&] { return !state->isLoading(); }));

    provider->gate.closed = true;
    provider->failure = ProfileProviderError::uploadFailed(QStringLiteral("storage is full"));
    auto task = state->uploadProfileImage(encoded(picture(Qt::yellow)));
    EXPECT_TRUE(state->isUploadingImage());
    // The chosen picture shows while the upload is still held at the gate, so the user does not
    // wait for the server to see it.
    EXPECT_EQ(shownColour(*state), QColor(Qt::yellow));
    provider->gate.open();
    const auto result = Concurrency::waitFor(std::move(task));
    ASSERT_TRUE(result.has_value());
    ASSERT_FALSE(result->has_value());
    EXPECT_EQ(state->errorMessage(), QStringLiteral("Failed to upload: storage is full"));
    EXPECT_FALSE(state->isUploadingImage());
    // The state has to keep the earlier picture until the upload is settled, or there would be
    // nothing to put back.
    EXPECT_EQ(shownColour(*state), QColor(Qt::red));
}

TEST_F(ProfileStateTest, ASuccessfulUploadTakesTheNewAddressWithoutLoadingItAgain) {
    const auto state = makeState();
    state->setProvider(provider);
    // The server would answer this address with blue, so a needless download would change the
    // colour as well as the request count.
    provider->uploadedAddress = server.url("/blue.png");
    const auto result = Concurrency::waitFor(state->uploadProfileImage(encoded(picture(Qt::yellow))));
    ASSERT_TRUE(result.has_value() && result->has_value());
    // One star opens the optional from the wait, the other the action's result.
    EXPECT_EQ(**result, server.url("/blue.png"));
    EXPECT_EQ(state->values().avatarURL, server.url("/blue.png"));
    // Remembering the new address is what keeps the next re-read from taking it for a change and
    // fetching the picture again.
    EXPECT_EQ(state->lastAvatarURL(), server.url("/blue.png"));
    EXPECT_EQ(shownColour(*state), QColor(Qt::yellow));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(ProfileStateTest, SigningOutLeavesAGuestAndSigningInAgainShowsThePictureAgain) {
    const auto state = makeState(20ms);
    provider->avatarValue = server.url("/red.png");
    state->setProvider(provider);
    ASSERT_TRUE(Testing::waitUntil([&] { return state->profileImage().has_value() && !state->isLoading(); }));

    // A sign-out that fails must leave the user signed in, with the provider still set and the
    // reason shown.
    provider->failure = ProfileProviderError::networkError(QStringLiteral("offline"));
    EXPECT_FALSE(Concurrency::waitFor(state->signOut())->has_value());
    EXPECT_EQ(state->errorMessage(), QStringLiteral("Network error: offline"));
    EXPECT_TRUE(state->hasProvider());

    provider->failure.reset();
    EXPECT_TRUE(Concurrency::waitFor(state->signOut())->has_value());
    EXPECT_FALSE(state->hasProvider());
    // The regular re-read has to stop along with the provider.
    EXPECT_FALSE(state->isRefreshing());
    EXPECT_EQ(state->values().displayName, QStringLiteral("Guest"));
    EXPECT_FALSE(state->profileImage().has_value());
    EXPECT_FALSE(state->isLoading());

    // The address is the one used before the sign-out. If the state still remembered it, setting
    // the provider would look like no change and no picture would appear. The picture is there
    // without a wait because the first download put it in the cache.
    state->setProvider(provider);
    EXPECT_EQ(shownColour(*state), QColor(Qt::red)) << "the same address is shown again after a sign-out";
}

} // namespace
