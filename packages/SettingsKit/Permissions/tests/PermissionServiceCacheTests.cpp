/*
 * Exercises the permission service together with its local records, which serve as a cache for
 * what the gateway answers. A start loads the records for the user and then refreshes from the
 * gateway; a successful refresh rewrites them, and a reset clears the user from the service but
 * leaves the records. Tests set up roles, overrides and failures on the gateway before a start.
 * Raising its holding flag keeps a refresh pending until release(), which makes the cached state
 * in between visible.
 */
#include "ServiceFixture.h"

namespace {

using namespace SettingsKitTests;

const QStringList everyKey{QStringLiteral("view.dashboard"), QStringLiteral("pages.edit"),
                           QStringLiteral("admin.manage_users"), QStringLiteral("admin.manage_global_pages")};

TEST_F(ServiceFixture, SignedOutAnswersNoForEveryKey) {
    auto service = makeService();
    for (const auto& key : everyKey) {
        EXPECT_FALSE(service->hasPermission(key)) << key.toStdString();
    }
    // Signing in as an admin first shows that the refusals after the reset come from the reset and
    // not from a user who had no rights.
    gateway->roles[alice] = QStringLiteral("admin");
    ASSERT_TRUE(Concurrency::waitFor(service->start(alice)));
    EXPECT_TRUE(service->has(Permission::manageUsers));
    ASSERT_TRUE(Concurrency::waitFor(service->reset()));
    // The role reads "user" after a reset, yet even view.dashboard is refused below: without a
    // user id the default role grants nothing.
    EXPECT_EQ(service->currentRole(), QStringLiteral("user"));
    EXPECT_FALSE(service->currentUserId().has_value() || service->lastSyncedAt() || service->lastError());
    for (const auto& key : everyKey) {
        EXPECT_FALSE(service->isAllowed(key)) << key.toStdString();
    }
    EXPECT_EQ(gateway->unsubscribes, 1);
}

TEST_F(ServiceFixture, WithoutARecordStorePermissionsComeWithTheRefresh) {
    auto service = makeService(false);
    gateway->roles[alice] = QStringLiteral("editor");
    ASSERT_TRUE(Concurrency::waitFor(service->start(alice)));
    EXPECT_FALSE(service->isUsingCachedData());
    EXPECT_EQ(service->currentRoleAs<Role>(), Role::editor);
    EXPECT_EQ(service->effectivePermissions(), (QSet<QString>{"view.dashboard", "pages.edit"}));
    // Exact equality works because the service takes its time from the fixture's clock, which the
    // test does not advance.
    EXPECT_EQ(service->lastSyncedAt(), clock.now());
    EXPECT_TRUE(gateway->hasUserSubscription() && gateway->hasGlobalSubscription());
}

TEST_F(ServiceFixture, ARefreshWritesTheCacheAndAnOfflineStartResolvesItAgainstTheDefaultRole) {
    gateway->roles[alice] = QStringLiteral("editor");
    gateway->overrides[alice] = {grant(alice, "admin.manage_users")};
    gateway->overrides[bob] = {grant(bob, "pages.edit")};
    {
        // The first service ends with this scope, so the offline one can learn about Alice just
        // from the records.
        auto service = makeService();
        ASSERT_TRUE(Concurrency::waitFor(service->start(bob)));
        ASSERT_TRUE(Concurrency::waitFor(service->start(alice)));
        EXPECT_FALSE(service->lastError().has_value());
    }
    EXPECT_EQ(cachedKeys().size(), 4);
    // Starting Alice after Bob keeps Bob's row: one override for each of the two users.
    EXPECT_EQ(cachedOverrides().size(), 2u);

    gateway->fetchFailure = SettingsKit::PermissionError{QStringLiteral("The back end cannot be reached")};
    auto offline = makeService();
    ASSERT_TRUE(Concurrency::waitFor(offline->start(alice)));
    EXPECT_EQ(offline->permissionDefinitions().size(), 4u);
    ASSERT_EQ(offline->overrides().size(), 1u);
    EXPECT_EQ(offline->currentRole(), QStringLiteral("user"));
    // The editor role is not recovered from the records, so pages.edit is missing. What remains is
    // view.dashboard from the default role and Alice's own cached grant.
    EXPECT_EQ(offline->effectivePermissions(), (QSet<QString>{"view.dashboard", "admin.manage_users"}));
    EXPECT_EQ(offline->lastError(), gateway->fetchFailure);
    // The flag is down after a first refresh that fails, unlike after a failure that follows a
    // successful refresh.
    EXPECT_FALSE(offline->isUsingCachedData());
}

TEST_F(ServiceFixture, RecordsFollowTheCatalogueAndSurviveReset) {
    gateway->roles[alice] = QStringLiteral("admin");
    auto service = makeService();
    ASSERT_TRUE(Concurrency::waitFor(service->start(alice)));
    // Drops admin.manage_global_pages, the last definition; index 1 below is pages.edit.
    gateway->definitions.pop_back();
    gateway->definitions[1].isEnabled = false;
    gateway->definitions[1].disabledBy = bob;
    gateway->overrides[alice] = {grant(alice, "pages.edit")};
    ASSERT_TRUE(Concurrency::waitFor(service->refresh()));
    // Rows that left the catalogue are deleted, so a refresh does more than add and update.
    EXPECT_EQ(cachedKeys(), (QStringList{"admin.manage_users", "pages.edit", "view.dashboard"}));
    {
        // A separate context reads what was saved and not objects the service's own context may
        // still hold.
        ObjectStore::Context reader(*container);
        using ObjectStore::key;
        const auto edited = reader.fetchFirst(ObjectStore::FetchDescriptor<SettingsKit::PermissionDefinitionRecord>().where(
            key(&SettingsKit::PermissionDefinitionRecord::key) == std::string("pages.edit")));
        ASSERT_TRUE(edited.has_value() && edited->has_value());
        EXPECT_FALSE((**edited)->isEnabled);
        EXPECT_EQ((**edited)->disabledBy, SettingsKit::toStoreUuid(bob));
    }
    // A disabled definition wins over both the admin role and the explicit grant given above.
    EXPECT_FALSE(service->has(Permission::editPages));
    // Gone from the catalogue, yet protected and the admin role's own.
    EXPECT_TRUE(service->has(Permission::manageGlobalPages));
    EXPECT_EQ(service->permissionDefinitions().size(), 3u);

    ASSERT_TRUE(Concurrency::waitFor(service->reset()));
    EXPECT_EQ(cachedOverrides().size(), 1u);
    gateway->holding = true;
    // Nothing is awaited before the next checks, so the records must be loaded by the time start()
    // returns, while the refresh is still held back.
    auto start = service->start(alice);
    EXPECT_TRUE(service->isUsingCachedData());
    EXPECT_EQ(service->overrides().size(), 1u);
    EXPECT_EQ(service->permissionDefinitions().size(), 3u);
    gateway->holding = false;
    gateway->release();
    EXPECT_TRUE(Concurrency::waitFor(std::move(start)));
    EXPECT_FALSE(service->isUsingCachedData());
}

TEST_F(ServiceFixture, ACachedOverrideWithAnUnknownModeIsLeftOut) {
    // Both rows are written before a service exists, and the failing fetch below keeps the gateway
    // from replacing them. The lower-case mode does not convert, so that row is skipped and the
    // valid one still loads.
    SettingsKit::UserPermissionOverrideRecord odd =
        SettingsKit::UserPermissionOverrideRecord::fromOverride(grant(alice, "pages.edit"));
    odd.mode = "grant";
    context->insert(odd);
    context->insert(SettingsKit::UserPermissionOverrideRecord::fromOverride(grant(alice, "admin.manage_users")));
    ASSERT_TRUE(context->save().has_value());
    gateway->fetchFailure = SettingsKit::PermissionError{QStringLiteral("offline")};
    auto service = makeService();
    ASSERT_TRUE(Concurrency::waitFor(service->start(alice)));
    ASSERT_EQ(service->overrides().size(), 1u);
    EXPECT_EQ(service->overrides().front().permissionKey, QStringLiteral("admin.manage_users"));
}

class ReadOnlyStore : public ServiceFixture {
protected:
    void SetUp() override {
        // Must be set before the base SetUp runs, so that the fixture is prepared with saving
        // already disallowed.
        allowsSave = false;
        ServiceFixture::SetUp();
    }
};

TEST_F(ReadOnlyStore, ACacheWriteThatFailsStaysInLastError) {
    gateway->roles[alice] = QStringLiteral("editor");
    auto service = makeService();
    ASSERT_TRUE(Concurrency::waitFor(service->start(alice)));
    // A failed cache write does not undo the refresh: the role and the sync time stand, and the
    // failure shows up in lastError.
    EXPECT_TRUE(service->has(Permission::editPages));
    EXPECT_TRUE(service->lastSyncedAt().has_value());
    ASSERT_TRUE(service->lastError().has_value());
    EXPECT_TRUE(service->lastError()->message.contains(QStringLiteral("local permission records")));
    // Unsaved changes must not linger in the context, or a later save would try to write them
    // again.
    EXPECT_FALSE(context->hasChanges());
}

} // namespace
