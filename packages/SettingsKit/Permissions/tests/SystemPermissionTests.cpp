/*
 * Checks how system permissions are described, asked for and looked up. A scripted authorizer
 * stands in for the platform's notification service, so its status numbers and answers can be set
 * and the checker's translation into PermissionStatus observed. Coroutines are run to their end
 * with waitFor(), which lets the tests read like ordinary calls. The last test changes the shared
 * configuration, on which the provider lookup depends, and puts it back afterwards.
 */
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/Permissions/SystemPermissions.h"

#include "platform/Concurrency/WaitFor.h"

#include <gtest/gtest.h>

namespace {

using SettingsKit::AppPermission;
using SettingsKit::PermissionStatus;
namespace AppPermissions = SettingsKit::AppPermissions;
namespace PermissionStatuses = SettingsKit::PermissionStatuses;

// The notification service as a platform hands it over: a status value and
// an answer to a request.
class ScriptedAuthorizer final : public SettingsKit::NotificationAuthorizer {
public:
    QCoro::Task<int> authorizationStatus() override { co_return status; }
    QCoro::Task<Answer> requestAuthorization(int options) override {
        // Kept so that a test can see which options the checker asked for; the answer itself does
        // not depend on them.
        requestedOptions = options;
        co_return answer;
    }
    int status = 0;
    Answer answer;
    int requestedOptions = 0;
};

TEST(AppPermission, TablesHoldThirteenKindsWithTheirTexts) {
    ASSERT_EQ(AppPermissions::allCases().size(), 13u);
    for (const auto permission : AppPermissions::allCases()) {
        // The round trip requires a distinct raw value for each kind; two kinds with the same text
        // could not both come back as themselves.
        EXPECT_EQ(AppPermissions::fromRawValue(AppPermissions::rawValue(permission)), permission);
        EXPECT_FALSE(AppPermissions::displayName(permission).isEmpty());
        EXPECT_TRUE(AppPermissions::usageDescription(permission).startsWith(QStringLiteral("Used ")));
    }
    EXPECT_EQ(AppPermissions::displayName(AppPermission::location), QStringLiteral("Location (While Using)"));
    EXPECT_EQ(AppPermissions::systemImage(AppPermission::bluetooth),
              QStringLiteral("antenna.radiowaves.left.and.right"));
    EXPECT_EQ(AppPermissions::color(AppPermission::contacts), SettingsKit::NamedColor::cyan);
    EXPECT_EQ(AppPermissions::rawValue(AppPermission::photoLibrary), QStringLiteral("photoLibrary"));
    // The lookup is by exact case: "photoLibrary" is the stored form and a capital P finds
    // nothing.
    EXPECT_FALSE(AppPermissions::fromRawValue(QStringLiteral("PhotoLibrary")).has_value());
    EXPECT_FALSE(AppPermissions::isCommonKind(AppPermission::motion));
    EXPECT_TRUE(AppPermissions::isCommonKind(AppPermission::camera));
    EXPECT_EQ(PermissionStatuses::displayName(PermissionStatus::notDetermined), QStringLiteral("Not Set"));
    EXPECT_EQ(PermissionStatuses::fromRawValue(QStringLiteral("limited")), PermissionStatus::limited);
}

TEST(NotificationPermissionChecker, MapsThePlatformStatus) {
    // Values 3 and 4 both become limited. Numbers outside 0 to 4, here 5 and -1, become
    // notDetermined, so a status the checker does not know is treated as not yet asked.
    const std::pair<int, PermissionStatus> cases[] = {
        {0, PermissionStatus::notDetermined}, {1, PermissionStatus::denied},       {2, PermissionStatus::authorized},
        {3, PermissionStatus::limited},       {4, PermissionStatus::limited},      {5, PermissionStatus::notDetermined},
        {-1, PermissionStatus::notDetermined},
    };
    auto authorizer = std::make_shared<ScriptedAuthorizer>();
    // One checker serves all rows while the test changes the authorizer they share, so a checker
    // that remembered its first status would fail from the second row on.
    SettingsKit::NotificationPermissionChecker checker(AppPermission::notifications, authorizer);
    for (const auto& [platform, expected] : cases) {
        authorizer->status = platform;
        const auto status = Concurrency::waitFor(checker.checkStatus());
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(*status, expected) << platform;
    }
}

TEST(NotificationPermissionChecker, RequestAsksForAlertsBadgesAndSoundsAndTurnsErrorsIntoDenied) {
    struct Case {
        SettingsKit::NotificationAuthorizer::Answer answer;
        PermissionStatus expected;
    };
    // The third row has the granted flag set together with an error text, and the error decides:
    // the result is denied, not authorized. The caller gets a status in either case and no error
    // of its own.
    const Case cases[] = {
        {{true, std::nullopt}, PermissionStatus::authorized},
        {{false, std::nullopt}, PermissionStatus::denied},
        {{true, QStringLiteral("service went away")}, PermissionStatus::denied},
    };
    auto authorizer = std::make_shared<ScriptedAuthorizer>();
    SettingsKit::NotificationPermissionChecker checker(AppPermission::notifications, authorizer);
    for (const auto& c : cases) {
        authorizer->answer = c.answer;
        const auto status = Concurrency::waitFor(checker.requestAccess());
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(*status, c.expected);
        // 7 is 1 + 2 + 4, one bit for each of the three options in the test's name, so leaving one
        // out changes the sum.
        EXPECT_EQ(authorizer->requestedOptions, 7);
    }
}

TEST(PermissionCheckerLookup, RegisteredProvidersComeFirstThenTheBuiltInThenUnavailable) {
    auto& configuration = SettingsKit::SettingsConfiguration::shared();
    // A copy of the shared list, put back at the end so that later tests in the process find it
    // unchanged. The checks below are EXPECT and not ASSERT, since a fatal one would return before
    // that last step.
    const auto before = configuration.permissionProviders();

    auto camera = SettingsKit::PermissionCheckerProvider::checker(AppPermission::camera);
    EXPECT_EQ(camera->permissionType(), AppPermission::camera);
    // Camera has neither a registered provider nor a built-in checker here, so the lookup still
    // returns an object, and that object answers restricted both to a status query and to a
    // request.
    EXPECT_EQ(Concurrency::waitFor(camera->checkStatus()), PermissionStatus::restricted);
    EXPECT_EQ(Concurrency::waitFor(camera->requestAccess()), PermissionStatus::restricted);
    // The checker is a temporary that lives until the end of this statement, long enough for the
    // cast to look at its type.
    EXPECT_NE(dynamic_cast<SettingsKit::NotificationPermissionChecker*>(
                  SettingsKit::PermissionCheckerProvider::checker(AppPermission::notifications).get()),
              nullptr);

    int made = 0;
    // Both factories make the same type for the same kind, so the number each leaves in made is
    // what tells them apart.
    const auto first = SettingsKit::PermissionCheckerProvider{AppPermission::notifications, [&made] {
        made = 1;
        return std::make_unique<SettingsKit::UnavailablePermissionChecker>(AppPermission::notifications);
    }};
    const auto second = SettingsKit::PermissionCheckerProvider{AppPermission::notifications, [&made] {
        made = 2;
        return std::make_unique<SettingsKit::UnavailablePermissionChecker>(AppPermission::notifications);
    }};
    configuration.assignPermissionProviders({first, second});
    auto registered = SettingsKit::PermissionCheckerProvider::checker(AppPermission::notifications);
    // The first provider of the kind is used, and the second factory does not run, as it would
    // have left 2.
    EXPECT_EQ(made, 1);
    // Notifications have a built-in checker, seen above, so getting the unavailable one here shows
    // that a registered provider goes before it.
    EXPECT_NE(dynamic_cast<SettingsKit::UnavailablePermissionChecker*>(registered.get()), nullptr);
    configuration.assignPermissionProviders(before);
}

} // namespace
