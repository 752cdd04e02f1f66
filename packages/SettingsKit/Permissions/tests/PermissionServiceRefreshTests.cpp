/*
 * Exercises when the permission service refreshes and which results it accepts. The gateway plays
 * the back end: tests change its roles, definitions and failures, then start or refresh the
 * service or send notifications from another thread. Lowering the gateway's holding flag lets new
 * requests through, while those already held wait for release(), which lets a test decide which
 * answer arrives last. Notifications take effect once the main thread runs its event loop, so the
 * tests pump events before they count refreshes.
 */
#include "ServiceFixture.h"

namespace {

using namespace SettingsKitTests;

TEST_F(ServiceFixture, AnEmptyCatalogueIsSeededAndTheSeedUsedEvenWhenTheUpsertFails) {
    for (const bool upsertFails : {false, true}) {
        // Cleared on each pass, so that the second one also starts from an empty catalogue.
        gateway->definitions.clear();
        gateway->upsertFailure = upsertFails ? std::optional(SettingsKit::PermissionError{QStringLiteral("denied")})
                                             : std::nullopt;
        gateway->roles[alice] = QStringLiteral("admin");
        auto service = makeService(true, [] {
            return std::vector{definition("view.dashboard"), definition("pages.edit", false)};
        });
        ASSERT_TRUE(Concurrency::waitFor(service->start(alice)));
        EXPECT_EQ(gateway->upserted.size(), 2u);
        EXPECT_EQ(service->permissionDefinitions().size(), 2u);
        // The seed disables page editing; the protected key stays with the admin role.
        EXPECT_EQ(service->effectivePermissions(), (QSet<QString>{"view.dashboard", "admin.manage_global_pages"}))
            << upsertFails;
        // A failed upsert is not reported here; the service goes on with the seed it has in hand.
        EXPECT_FALSE(service->lastError().has_value());
    }
}

TEST_F(ServiceFixture, AnEmptyCatalogueWithoutASeedFiltersNothing) {
    gateway->definitions.clear();
    gateway->roles[alice] = QStringLiteral("editor");
    gateway->overrides[alice] = {grant(alice, "admin.manage_users")};
    auto service = makeService();
    ASSERT_TRUE(Concurrency::waitFor(service->start(alice)));
    // With no definitions to check against, the editor's two keys and the granted one pass
    // unfiltered. Treating an empty catalogue as "nothing is defined" would lock out the user.
    EXPECT_EQ(service->effectivePermissions(), (QSet<QString>{"view.dashboard", "pages.edit", "admin.manage_users"}));
    EXPECT_EQ(gateway->upserts, 0);
}

TEST_F(ServiceFixture, AFailedRefreshAfterASuccessKeepsTheStateAndCountsAsCached) {
    gateway->roles[alice] = QStringLiteral("editor");
    auto service = makeService();
    ASSERT_TRUE(Concurrency::waitFor(service->start(alice)));
    const auto synced = service->lastSyncedAt();
    // The new role would show if part of the failing refresh were applied.
    gateway->roles[alice] = QStringLiteral("admin");
    gateway->fetchFailure = SettingsKit::PermissionError{QStringLiteral("timed out")};
    // Moves time on by a minute, so a sync time wrongly stamped by the failed refresh would differ
    // from the saved one.
    clock.advance(std::chrono::minutes(1));
    ASSERT_TRUE(Concurrency::waitFor(service->refresh()));
    EXPECT_EQ(service->currentRole(), QStringLiteral("editor"));
    EXPECT_EQ(service->lastSyncedAt(), synced);
    EXPECT_TRUE(service->isUsingCachedData());
    EXPECT_EQ(service->lastError()->message, QStringLiteral("timed out"));
}

TEST_F(ServiceFixture, AResultForAUserNoLongerServedIsDropped) {
    gateway->roles[alice] = QStringLiteral("admin");
    gateway->overrides[alice] = {grant(alice, "pages.edit")};
    gateway->roles[bob] = QStringLiteral("editor");
    auto service = makeService();

    // Reset while Alice's refresh is in flight.
    gateway->holding = true;
    auto first = service->start(alice);
    ASSERT_TRUE(Concurrency::waitFor(service->reset()));
    gateway->holding = false;
    gateway->release();
    ASSERT_TRUE(Concurrency::waitFor(std::move(first)));
    EXPECT_FALSE(service->currentUserId().has_value());
    EXPECT_EQ(service->currentRole(), QStringLiteral("user"));
    EXPECT_TRUE(service->effectivePermissions().isEmpty());
    // The dropped result must not reach the records either; Alice's pages.edit grant would
    // otherwise appear here.
    EXPECT_TRUE(cachedOverrides().empty());

    // Bob signs in while Alice's refresh is in flight: a reset comes first.
    gateway->holding = true;
    auto aliceStart = service->start(alice);
    // Bob's requests are answered at once from here on, while Alice's earlier ones stay held until
    // release().
    gateway->holding = false;
    ASSERT_TRUE(Concurrency::waitFor(service->start(bob)));
    EXPECT_EQ(service->currentRole(), QStringLiteral("editor"));
    // Alice's admin answer now arrives after Bob's. The service has to notice that it belongs to
    // another user, or Bob would end up with her role.
    gateway->release();
    ASSERT_TRUE(Concurrency::waitFor(std::move(aliceStart)));
    EXPECT_EQ(service->currentUserId(), bob);
    EXPECT_EQ(service->currentRole(), QStringLiteral("editor"));
    EXPECT_FALSE(service->has(Permission::manageUsers));
    for (const auto& row : cachedOverrides()) {
        EXPECT_NE(SettingsKit::toQUuid(row.userId), alice);
    }
}

TEST_F(ServiceFixture, ABurstOfNotificationsCostsOneRefreshOrOneMoreWhileOneIsInFlight) {
    gateway->roles[alice] = QStringLiteral("user");
    auto service = makeService();
    ASSERT_TRUE(Concurrency::waitFor(service->start(alice)));
    ASSERT_EQ(service->refreshesStarted(), 1);

    // A burst before the main thread gets to it: one refresh.
    gateway->roles[alice] = QStringLiteral("editor");
    // The fifty notifications wait for the main thread and merge into one refresh: one from the
    // start plus this one makes two.
    gateway->notifyFromAnotherThread(50);
    ASSERT_TRUE(Testing::waitUntil([&] { return service->has(Permission::editPages); }));
    // Gives a surplus refresh the chance to start before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(service->refreshesStarted(), 2);

    // A burst while a refresh waits for the back end: one more after it.
    gateway->holding = true;
    gateway->notifyFromAnotherThread();
    ASSERT_TRUE(Testing::waitUntil([&] { return service->refreshesStarted() == 3; }));
    // Changed while the third refresh is pending, so there is a newer role for a follow-up refresh
    // to pick up.
    gateway->roles[alice] = QStringLiteral("admin");
    for (int i = 0; i < 5; ++i) {
        gateway->notifyFromAnotherThread(10);
        // Delivers each batch while the third refresh is still in flight; left queued until after
        // release(), the fifty would not test that case.
        QCoreApplication::processEvents();
    }
    gateway->holding = false;
    gateway->release();
    ASSERT_TRUE(Testing::waitUntil([&] { return service->has(Permission::manageUsers); }));
    QCoreApplication::processEvents();
    // One from the start, one from the first burst, one held and one follow-up make four, and each
    // fetched the role once.
    EXPECT_EQ(service->refreshesStarted(), 4);
    EXPECT_EQ(gateway->roleFetches, 4);
}

TEST_F(ServiceFixture, AFailedUserSubscriptionIsReportedAndTheGlobalOneNotTried) {
    gateway->userSubscriptionFailure = SettingsKit::PermissionError{QStringLiteral("channel closed")};
    auto service = makeService();
    ASSERT_TRUE(Concurrency::waitFor(service->start(alice)));
    EXPECT_EQ(service->lastError()->message, QStringLiteral("channel closed"));
    // The user subscription comes first, and its failure ends the attempt before the global one.
    EXPECT_FALSE(gateway->hasGlobalSubscription());
}

TEST_F(ServiceFixture, NotificationsAfterTheServiceIsGoneDoNothing) {
    auto service = makeService();
    ASSERT_TRUE(Concurrency::waitFor(service->start(alice)));
    // This resets the pointer and destroys the service; it is not the service's own reset(). The
    // gateway lives on and can still notify, which must not reach the destroyed object, so the
    // single role fetch from the start remains the total.
    service.reset();
    gateway->notifyFromAnotherThread(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(gateway->roleFetches, 1);
}

} // namespace
