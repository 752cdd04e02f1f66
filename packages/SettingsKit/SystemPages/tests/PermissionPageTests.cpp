// The permissions page's choice and order of rows, the row's click rules and
// privacy address, and the wiring: rows check when shown, request once on a
// click while not set, open the privacy settings when denied.
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/SystemPages/PermissionRowView.h"
#include "SettingsKit/SystemPages/PermissionSettingsPage.h"

#include "SystemPagesTestSupport.h"

#include "testing/WaitUntil.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace SystemPagesTests;

std::vector<PermissionCheckerProvider> providersOf(const std::vector<AppPermission>& kinds) {
    std::vector<PermissionCheckerProvider> providers;
    for (const auto kind : kinds) {
        providers.push_back({kind, [kind] { return std::make_unique<UnavailablePermissionChecker>(kind); }});
    }
    return providers;
}

QStringList namesOf(const std::vector<PermissionCheckerProvider>& providers) {
    QStringList names;
    for (const auto& provider : providers) {
        names << AppPermissions::displayName(provider.permission);
    }
    return names;
}

TEST(PermissionListTest, KeepsSupportedKindsSortedByNameInAStableOrder) {
    using P = AppPermission;
    struct Case {
        std::vector<P> registered;
        QStringList listed;
    };
    const std::vector<Case> cases{
        {{}, {}},
        {{P::speechRecognition, P::tracking, P::motion}, {}},
        {{P::notifications, P::camera, P::bluetooth}, {"Bluetooth", "Camera", "Notifications"}},
        {{P::location, P::locationAlways}, {"Location (Always)", "Location (While Using)"}},
        {AppPermissions::allCases(),
         {"Bluetooth", "Calendar", "Camera", "Contacts", "Face ID / Touch ID", "Location (Always)",
          "Location (While Using)", "Microphone", "Notifications", "Photo Library"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(namesOf(listedPermissionProviders(providersOf(c.registered))), c.listed) << c.listed.join(",").toStdString();
    }
    // Equal names keep their registration order: tell the two camera providers apart by their checkers.
    auto twice = providersOf({P::camera, P::bluetooth});
    twice.push_back({P::camera, [] { return std::make_unique<NotificationPermissionChecker>(P::camera); }});
    const auto listed = listedPermissionProviders(twice);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(dynamic_cast<UnavailablePermissionChecker*>(listed[1].make().get()) != nullptr, true);
    EXPECT_EQ(dynamic_cast<NotificationPermissionChecker*>(listed[2].make().get()) != nullptr, true);
}

TEST(PermissionListTest, TheDesktopRegistersNotificationsAndTheKindsItGrantsToNoApplicationAsUnavailable) {
    const auto providers = desktopPermissionProviders();
    EXPECT_EQ(namesOf(listedPermissionProviders(providers)),
              (QStringList{"Bluetooth", "Calendar", "Camera", "Contacts", "Face ID / Touch ID", "Location (While Using)",
                           "Microphone", "Notifications"}));
    for (const auto& provider : providers) {
        auto checker = provider.make();
        EXPECT_EQ(checker->permissionType(), provider.permission);
        const bool unavailable = dynamic_cast<UnavailablePermissionChecker*>(checker.get()) != nullptr;
        EXPECT_EQ(unavailable, provider.permission != AppPermission::notifications);
    }
}

TEST(PermissionRowRulesTest, AClickRequestsWhileNotSetOpensSettingsWhenDeniedAndIsIgnoredOtherwise) {
    EXPECT_EQ(permissionTap(PermissionStatus::notDetermined), PermissionTap::requestAccess);
    EXPECT_EQ(permissionTap(PermissionStatus::denied), PermissionTap::openPrivacySettings);
    for (const auto status : {PermissionStatus::authorized, PermissionStatus::limited, PermissionStatus::restricted}) {
        EXPECT_EQ(permissionTap(status), PermissionTap::nothing);
    }
    const auto camera = privacySettingsURL(AppPermission::camera);
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->toString(), QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Camera"));
    const auto biometrics = privacySettingsURL(AppPermission::biometrics);
    ASSERT_TRUE(biometrics);
    EXPECT_TRUE(biometrics->toString(QUrl::PrettyDecoded).endsWith(QStringLiteral("Privacy_Face ID / Touch ID")));
}

TEST(PermissionRowWidgetTest, ShowsTheCheckedStatusRequestsOnceWhenNotSetAndOpensSettingsWhenDenied) {
    FakeDesktop desktop;
    auto script = std::make_shared<CheckerScript>();
    script->afterRequest = PermissionStatus::denied;
    script->holdRequests = true;
    PermissionRowView row(AppPermission::camera, std::make_shared<ScriptedChecker>(AppPermission::camera, script));
    EXPECT_EQ(row.status(), PermissionStatus::notDetermined);
    auto* badge = row.findChild<PermissionStatusBadge*>(QStringLiteral("permissionStatusBadge"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->accessibleName(), QStringLiteral("Not Set"));
    row.resize(500, 60);
    row.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return script->checks == 1; }));

    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(250, 30));
    EXPECT_EQ(script->requests, 1);
    script->release();
    ASSERT_TRUE(Testing::waitUntil([&] { return row.status() == PermissionStatus::denied; }));
    EXPECT_EQ(badge->accessibleName(), QStringLiteral("Denied"));
    EXPECT_TRUE(desktop.opened->empty());

    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(250, 30));
    EXPECT_EQ(script->requests, 1);
    ASSERT_EQ(desktop.opened->size(), 1u);
    EXPECT_TRUE(desktop.opened->front().toString().endsWith(QStringLiteral("Privacy_Camera")));
    EXPECT_EQ(row.status(), PermissionStatus::denied);
}

TEST(PermissionRowWidgetTest, ARestrictedRowShowsTheLockAndIgnoresClicks) {
    FakeDesktop desktop;
    PermissionRowView row(AppPermission::bluetooth, std::make_shared<UnavailablePermissionChecker>(AppPermission::bluetooth));
    row.resize(500, 60);
    row.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return row.status() == PermissionStatus::restricted; }));
    EXPECT_EQ(row.findChild<PermissionStatusBadge*>()->accessibleName(), QStringLiteral("Restricted"));
    QTest::keyClick(&row, Qt::Key_Space);
    EXPECT_EQ(row.status(), PermissionStatus::restricted);
    EXPECT_TRUE(desktop.opened->empty());
}

TEST(PermissionPageWidgetTest, ListsTheRegisteredRowsInNameOrderOrSaysNoneIsConfigured) {
    auto& configuration = SettingsConfiguration::shared();
    const auto saved = configuration.permissionProviders();
    configuration.assignPermissionProviders(providersOf({AppPermission::motion}));
    {
        PermissionSettingsPage page;
        EXPECT_NE(page.findChild<QWidget*>(QStringLiteral("permissionsEmpty")), nullptr);
        EXPECT_TRUE(page.findChildren<PermissionRowView*>().isEmpty());
    }
    configuration.assignPermissionProviders(
        providersOf({AppPermission::notifications, AppPermission::camera, AppPermission::bluetooth}));
    {
        PermissionSettingsPage page;
        QStringList order;
        for (auto* row : page.findChildren<PermissionRowView*>()) {
            order << row->objectName();
        }
        EXPECT_EQ(order, (QStringList{"permissionRow.bluetooth", "permissionRow.camera", "permissionRow.notifications"}));
        EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("permissionsEmpty")), nullptr);
    }
    configuration.assignPermissionProviders(saved);
}

} // namespace
