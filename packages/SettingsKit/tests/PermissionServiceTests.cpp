#include "SettingsKit/PermissionService.h"

#include "platform/Concurrency/WaitFor.h"

#include <gtest/gtest.h>

namespace {

TEST(PermissionService, StartServesAUserAndResetReturnsToTheDefaultRole) {
    const auto matrix = [](const QString& role) {
        return role == QStringLiteral("user") ? QSet<QString>{QStringLiteral("view.dashboard")} : QSet<QString>{};
    };
    SettingsKit::PermissionService service(QStringLiteral("user"), matrix);
    int changes = 0;
    QObject::connect(&service, &SettingsKit::PermissionService::changed, [&] { ++changes; });
    EXPECT_TRUE(service.hasPermission(QStringLiteral("view.dashboard")));

    const auto user = QUuid::createUuid();
    ASSERT_TRUE(Concurrency::waitFor(service.start(user)));
    EXPECT_EQ(service.currentUserId(), user);

    ASSERT_TRUE(Concurrency::waitFor(service.reset()));
    EXPECT_FALSE(service.currentUserId().has_value());
    EXPECT_EQ(service.currentRole(), QStringLiteral("user"));
    EXPECT_EQ(service.effectivePermissions(), QSet<QString>{QStringLiteral("view.dashboard")});
    EXPECT_FALSE(service.lastSyncTime().has_value() || service.isUsingCachedData() || service.lastError().has_value());
    EXPECT_EQ(changes, 2);
}

} // namespace
