// The permission gateway's realtime channels against the fake back end's
// socket: which changes reach which handler, one call per event, and how
// subscriptions replace and end each other.
#include "AdminUsersFixture.h"

#include "testing/WaitUntil.h"

#include <gtest/gtest.h>

namespace {

using namespace AdminUsersTesting;
using PeloxAdminKit::SupabasePermissionGateway;

// Changes are written straight into the fake back end's tables, travel over its socket to the
// channels the gateway has joined, and end as calls of the handlers, which only count. A
// subscription has to be complete before a row is touched, so each is run to its end first. Since
// a missing call cannot be awaited, silence is shown by a later event that does arrive. The
// gateway has at most one user channel in these tests, and a global channel can stand beside it.
class PermissionGatewayRealtimeTest : public AdminUsersTest {
protected:
    // Upserts a row that holds just the id and one column, matched on the id. The id is written in
    // upper case, as the fixture's other rows and the gateway's filters have it.
    void touchProfile(const QUuid& id, const char* column, Coding::Json value) {
        Coding::Json row = Coding::Json::object();
        row["id"] = upper(id).toStdString();
        row[column] = std::move(value);
        fake.upsertRow(QStringLiteral("profiles"), row, {QStringLiteral("id")});
    }
};

TEST_F(PermissionGatewayRealtimeTest, TheUserChannelHearsTheUsersProfileAndOverridesOnly) {
    int calls = 0;
    // The handler captures a local counter by reference, so calls has to outlive the
    // subscription's last event.
    ASSERT_TRUE(run(gateway->subscribeToUser(annaId, [&] { ++calls; })).has_value());
    EXPECT_TRUE(gateway->hasUserChannel());
    // One channel covers both tables, profiles and overrides; the two changes below each add one
    // call through it.
    EXPECT_EQ(fake.joinedChannelCount(), 1);

    // Any column of the user's row counts, not only the role.
    touchProfile(annaId, "first_name", "Annika");
    ASSERT_TRUE(Testing::waitUntil([&] { return calls == 1; }));
    fake.upsertRow(QStringLiteral("user_permission_overrides"), overrideRow(annaId, QStringLiteral("reports"), "GRANT"),
                   {QStringLiteral("id")});
    ASSERT_TRUE(Testing::waitUntil([&] { return calls == 2; }));

    // Another user's rows and the catalogue stay silent; a later change of
    // the user's own row shows the silence was not a delay.
    touchProfile(borisId, "first_name", "Boris");
    fake.upsertRow(QStringLiteral("user_permission_overrides"), overrideRow(borisId, QStringLiteral("reports"), "GRANT"),
                   {QStringLiteral("id")});
    fake.upsertRow(QStringLiteral("permissions"),
                   Testing::permissionDefinitionRow(QStringLiteral("reports"), QStringLiteral("R"), QStringLiteral("S")),
                   {QStringLiteral("key")});
    touchProfile(annaId, "system_role", "user");
    // The count stood at 2 before the silent changes, so 3 is reached by Anna's own change alone.
    ASSERT_TRUE(Testing::waitUntil([&] { return calls == 3; }));
    EXPECT_EQ(calls, 3);
}

TEST_F(PermissionGatewayRealtimeTest, TheGlobalChannelCallsOncePerCatalogueEvent) {
    int calls = 0;
    ASSERT_TRUE(run(gateway->subscribeToGlobal([&] { ++calls; })).has_value());
    // The three writes follow each other without a pause and must still give three calls, so
    // events are not merged. "alerts" is new while the other two are in the catalogue already:
    // inserts and updates both count.
    for (const auto* key : {"reports", "billing", "alerts"}) {
        fake.upsertRow(QStringLiteral("permissions"),
                       Testing::permissionDefinitionRow(QString::fromUtf8(key), QStringLiteral("Name"), QStringLiteral("S")),
                       {QStringLiteral("key")});
    }
    ASSERT_TRUE(Testing::waitUntil([&] { return calls == 3; }));
    // A profile change is no business of the global channel. It is made before the next catalogue
    // write, so a wrong call for it would take the count past 4.
    touchProfile(annaId, "first_name", "Annika");
    // This write goes through the gateway itself, which shows that a client hears its own changes
    // too.
    ASSERT_TRUE(run(gateway->setPermissionEnabled(QStringLiteral("reports"), false, adminId)).has_value());
    ASSERT_TRUE(Testing::waitUntil([&] { return calls == 4; }));
    EXPECT_EQ(calls, 4);
}

TEST_F(PermissionGatewayRealtimeTest, ASecondSubscriptionReplacesTheFirstAndUnsubscribeEndsBoth) {
    int annaCalls = 0;
    int borisCalls = 0;
    ASSERT_TRUE(run(gateway->subscribeToUser(annaId, [&] { ++annaCalls; })).has_value());
    ASSERT_TRUE(run(gateway->subscribeToUser(borisId, [&] { ++borisCalls; })).has_value());
    // Still one channel after two subscriptions: the second user's channel took the place of the
    // first.
    EXPECT_EQ(fake.joinedChannelCount(), 1);
    // The client's own list is checked besides the back end's count, since a replaced channel left
    // in it would not show in the number of joined channels.
    const auto channels = client->realtime().channels();
    ASSERT_EQ(channels.size(), 1);
    EXPECT_EQ(channels.front()->topic(), QStringLiteral("realtime:") + SupabasePermissionGateway::userChannelName(borisId));
    EXPECT_EQ(SupabasePermissionGateway::userChannelName(borisId), QStringLiteral("rbac:user:") + upper(borisId));

    touchProfile(annaId, "first_name", "Annika");
    touchProfile(borisId, "first_name", "Bo");
    // Anna's row was changed first, so by the time Boris's event has arrived hers would have been
    // delivered as well.
    ASSERT_TRUE(Testing::waitUntil([&] { return borisCalls == 1; }));
    EXPECT_EQ(annaCalls, 0);

    int globalCalls = 0;
    ASSERT_TRUE(run(gateway->subscribeToGlobal([&] { ++globalCalls; })).has_value());
    // The global channel adds to the user channel and does not replace it.
    EXPECT_EQ(fake.joinedChannelCount(), 2);
    finish(gateway->unsubscribe());
    EXPECT_FALSE(gateway->hasUserChannel());
    EXPECT_FALSE(gateway->hasGlobalChannel());
    EXPECT_TRUE(client->realtime().channels().isEmpty());
    // The client's list is empty as soon as the task ends, but the back end learns of the leaving
    // over the socket, so its count is awaited.
    ASSERT_TRUE(Testing::waitUntil([&] { return fake.joinedChannelCount() == 0; }));

    // Unsubscribing again, with nothing joined, does nothing.
    finish(gateway->unsubscribe());
    EXPECT_TRUE(client->realtime().channels().isEmpty());
}

TEST_F(PermissionGatewayRealtimeTest, HandlersStopWhenTheGatewayIsGone) {
    int calls = 0;
    ASSERT_TRUE(run(gateway->subscribeToUser(annaId, [&] { ++calls; })).has_value());
    // Destroys the gateway without unsubscribing, so the channel stays joined and only the
    // handler's owner is gone.
    gateway.reset();
    touchProfile(annaId, "first_name", "Annika");
    // The channel still belongs to the client and hears the change; the
    // handler is not called for it.
    bool heard = false;
    // This listener proves that an event really arrived. Without it, a count of 0 could simply
    // mean that the check came too early.
    QObject::connect(client->realtime().channels().front(), &Backend::RealtimeChannel::changeReceived,
                     [&] { heard = true; });
    touchProfile(annaId, "first_name", "Anna");
    ASSERT_TRUE(Testing::waitUntil([&] { return heard; }));
    EXPECT_EQ(calls, 0);
}

} // namespace
