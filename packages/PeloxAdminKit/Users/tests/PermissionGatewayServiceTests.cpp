// The signed-in user's permission service over the permission gateway and the
// fake back end's socket: a burst of changes on the user's channel costs at
// most two refreshes, and the last change is what the service ends up with.
#include "AdminUsersFixture.h"

#include "SettingsKit/Permissions/PermissionService.h"
#include "SettingsKit/Permissions/tests/PermissionTestSupport.h"

#include "testing/WaitUntil.h"

#include <gtest/gtest.h>

namespace {

using namespace AdminUsersTesting;

class PermissionGatewayServiceTest : public AdminUsersTest {};

TEST_F(PermissionGatewayServiceTest, ABurstOfChangesCostsAtMostTwoRefreshesAndEndsOnTheLastOne) {
    auto shared = std::shared_ptr<PeloxAdminKit::SupabasePermissionGateway>(std::move(gateway));
    SettingsKit::PermissionService service(SettingsKit::PermissionModel::of(SettingsKitTests::sampleMatrix()), shared,
                                           {}, clock);
    finish(service.start(borisId));
    ASSERT_TRUE(Testing::waitUntil([&] { return fake.joinedChannelCount() == 2; }));
    const int before = service.refreshesStarted();
    int events = 0;
    for (auto* channel : client->realtime().channels()) {
        QObject::connect(channel, &Backend::RealtimeChannel::changeReceived, [&] { ++events; });
    }
    for (int i = 0; i < 30; ++i) {
        Coding::Json row = Testing::adminProfileRow({borisId, QStringLiteral("boris")});
        row["system_role"] = i == 29 ? "editor" : "user";
        fake.upsertRow(QStringLiteral("profiles"), row, {QStringLiteral("id")});
    }
    ASSERT_TRUE(Testing::waitUntil([&] { return events == 30; }));
    ASSERT_TRUE(Testing::waitUntil([&] { return service.currentRole() == QStringLiteral("editor"); }));
    const int refreshes = service.refreshesStarted() - before;
    EXPECT_GE(refreshes, 1);
    EXPECT_LE(refreshes, 2);
    finish(service.reset());
    EXPECT_FALSE(shared->hasUserChannel());
}

} // namespace
