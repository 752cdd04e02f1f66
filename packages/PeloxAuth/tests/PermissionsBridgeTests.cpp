/*
 * Checks that the bridge carries the signed-in user of the authentication manager over to a
 * permission service. The tests sign in and out through the manager, then move the test clock by
 * hand so the bridge's watcher looks again, and read what the service was told. A recording
 * service shows the exact calls and their order; a last bridge test uses the real settings service
 * to show that the same template fits it. The final test covers provider names and the
 * authentication state.
 */
#include "AuthFixture.h"

#include "PeloxAuth/PeloxAuthPackage.h"
#include "PeloxAuth/SupabasePermissionsBridge.h"

#include "SettingsKit/Permissions/PermissionService.h"
#include "SettingsKit/Permissions/tests/PermissionTestSupport.h"

namespace {

using namespace AuthTesting;

// Records the calls the bridge makes.
struct RecordingService {
    QStringList calls;
    // QCoro tasks start running at once and this one never suspends, so the call is in the list by
    // the time start() returns.
    QCoro::Task<> start(QUuid userId) {
        calls << QStringLiteral("start ") + userId.toString(QUuid::WithoutBraces);
        co_return;
    }
    QCoro::Task<> reset() {
        calls << QStringLiteral("reset");
        co_return;
    }
};

class PermissionsBridgeTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        makeManager();
        ASSERT_TRUE(settle());
        userId = fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("pw"));
        bridge = std::make_unique<PeloxAuth::SupabasePermissionsBridge<RecordingService>>(*manager, service, clock);
    }

    void signIn() {
        ASSERT_TRUE(run(manager->signIn(QStringLiteral("ada@example.com"), QStringLiteral("pw"))).has_value());
        // The sign-in call may return before the manager's state has followed, and the bridge
        // looks at that state; a poll before this would see the old one.
        ASSERT_TRUE(Testing::waitUntil([&] { return manager->isAuthenticated(); }));
    }

    void signOut() {
        ASSERT_TRUE(run(manager->signOut()).has_value());
        ASSERT_TRUE(Testing::waitUntil([&] { return !manager->isAuthenticated(); }));
    }

    // Moves the test clock on by 250 ms and lets the event loop run the watcher it wakes. No real
    // time passes.
    void poll() {
        clock.advance(250ms);
        QCoreApplication::processEvents();
    }

    QString started() const { return QStringLiteral("start ") + userId.toString(QUuid::WithoutBraces); }

    QUuid userId;
    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
    std::unique_ptr<PeloxAuth::SupabasePermissionsBridge<RecordingService>> bridge;
};

TEST_F(PermissionsBridgeTest, TheServiceFollowsTheSignedInUserOnePollAtATime) {
    bridge->start();
    // The second start must not add a second watcher, which would show up below as a doubled
    // "start" call.
    bridge->start();
    EXPECT_TRUE(bridge->isWatching());
    poll();
    EXPECT_TRUE(service->calls.isEmpty()) << "nobody signed in: nothing to do";

    signIn();
    poll();
    EXPECT_EQ(service->calls, QStringList{started()}) << "one watcher, one start";

    // The bridge compares users only when it polls, so leaving and returning as the same user in
    // between looks like no change.
    signOut();
    signIn();
    poll();
    EXPECT_EQ(service->calls.size(), 1) << "out and back in between two polls: no call";

    signOut();
    poll();
    // The second poll finds still nobody signed in and must not reset again.
    poll();
    EXPECT_EQ(service->calls, (QStringList{started(), QStringLiteral("reset")}));
    EXPECT_FALSE(bridge->lastUserId().has_value());
}

TEST_F(PermissionsBridgeTest, StopResetsAndALaterStartStartsTheSameUserAgain) {
    signIn();
    bridge->start();
    // Starting takes up the current user straight away, without waiting for a poll.
    EXPECT_EQ(bridge->lastUserId(), userId);

    // Stopping resets the service and forgets the user. That is why the later start calls it again
    // for the same id, while the poll in between adds nothing.
    run(bridge->stop());
    EXPECT_FALSE(bridge->isWatching());
    poll();
    bridge->start();

    EXPECT_EQ(service->calls, (QStringList{started(), QStringLiteral("reset"), started()}));
}

TEST_F(PermissionsBridgeTest, DrivesTheSettingsPermissionService) {
    auto gateway = std::make_shared<SettingsKitTests::FakePermissionGateway>();
    // The empty weak pointer means the service runs without an object store context.
    auto permissions = std::make_shared<SettingsKit::PermissionService>(
        SettingsKit::PermissionModel::of(SettingsKitTests::sampleMatrix()), gateway,
        std::weak_ptr<ObjectStore::Context>(), clock);
    PeloxAuth::SupabasePermissionsBridge<SettingsKit::PermissionService> real(*manager, permissions, clock);
    signIn();
    real.start();
    EXPECT_EQ(permissions->currentUserId(), userId);
    EXPECT_TRUE(permissions->hasPermission(QStringLiteral("view.dashboard")));
    signOut();
    poll();
    EXPECT_FALSE(permissions->currentUserId().has_value());
}

TEST(AuthProvider, RawValuesAreCapitalisedDisplayNames) {
    EXPECT_EQ(PeloxAuth::AuthProviders::fromRawValue(QStringLiteral("Email")), PeloxAuth::AuthProvider::email);
    // Raw values are case-sensitive: "Email" is known, "email" is not.
    EXPECT_FALSE(PeloxAuth::AuthProviders::fromRawValue(QStringLiteral("email")).has_value());
    EXPECT_EQ(PeloxAuth::AuthProviders::icon(PeloxAuth::AuthProvider::github),
              QStringLiteral("chevron.left.forwardslash.chevron.right"));
    EXPECT_EQ(PeloxAuth::version, QStringLiteral("4.5.0"));
    PeloxAuth::AuthState state{PeloxAuth::AuthState::Authenticating{}};
    EXPECT_FALSE(state.isAuthenticated());
}

} // namespace
