// The permissions admin service over the permission gateway and the fake back
// end: loads, writes with their reloads, and what failures leave behind.
#include "AdminUsersFixture.h"

#include "PeloxAdminKit/Users/PermissionsAdminService.h"

#include <gtest/gtest.h>

namespace {

using namespace AdminUsersTesting;
using PeloxAdminKit::PermissionsAdminService;
using PeloxAdminKit::SupabasePermissionGateway;
using SettingsKit::PermissionOverrideMode;

// The fixture adds a counter to the service: changes goes up by one for each changed signal,
// starting from zero in every test. Tests compare differences in it to see how often listeners
// were told.
class PermissionsAdminServiceTest : public AdminUsersTest {
protected:
    void SetUp() override {
        AdminUsersTest::SetUp();
        service = std::make_unique<PermissionsAdminService>(*client, adminId, SupabasePermissionGateway::TableNames::standard());
        // The connection is made right after construction, so the signals of the very first load
        // are counted too.
        QObject::connect(service.get(), &PermissionsAdminService::changed, [this] { ++changes; });
    }
    std::unique_ptr<PermissionsAdminService> service;
    int changes = 0;
};

// Three loads run in a row: one that works, one that is refused and one that works again. The list
// must survive the middle one, and the error must not survive the last.
TEST_F(PermissionsAdminServiceTest, AFailedLoadKeepsTheListAndASuccessfulOneClearsTheError) {
    finish(service->loadDefinitions());
    ASSERT_EQ(service->definitions().size(), 2u);
    EXPECT_FALSE(service->isLoading());

    fake.failTable(QStringLiteral("permissions"), 503, QStringLiteral("PGRST000"), QStringLiteral("database unavailable"));
    finish(service->loadDefinitions());
    EXPECT_EQ(service->definitions().size(), 2u);
    // ASSERT keeps the next line from dereferencing an empty optional.
    ASSERT_TRUE(service->lastError().has_value());
    EXPECT_TRUE(service->lastError()->message.contains(QStringLiteral("database unavailable")));
    // The loading flag must drop after a failure as well, or anything waiting for isLoading() to
    // turn false would hang.
    EXPECT_FALSE(service->isLoading());

    fake.clearFailure(QStringLiteral("permissions"));
    finish(service->loadDefinitions());
    EXPECT_FALSE(service->lastError().has_value());
}

TEST_F(PermissionsAdminServiceTest, SwitchingAPageWritesTheActorAndReloadsTheCatalogue) {
    finish(service->loadDefinitions());
    finish(service->setPermissionEnabled(QStringLiteral("reports"), false));
    const auto patch = requestsTo(QStringLiteral("permissions"));
    // The requests are the first load's GET, the PATCH and the reload's GET, which makes three.
    // The write is therefore second from the end and the reload last.
    ASSERT_GE(patch.size(), 3);
    EXPECT_EQ(patch[patch.size() - 2].method, "PATCH");
    EXPECT_EQ(bodyOf(patch[patch.size() - 2])["disabled_by"], upper(adminId).toStdString());
    EXPECT_EQ(patch.last().method, "GET");
    // Position 0 is reports, and its new state is seen without another explicit load, because the
    // write's own reload brought it in.
    EXPECT_FALSE(service->definitions()[0].isEnabled);

    // Without an acting administrator the page is switched off without a disabler.
    service->setActorUserId(std::nullopt);
    finish(service->setPermissionEnabled(QStringLiteral("billing"), false));
    // The second switch added another PATCH and GET, so the write is again second from the end.
    EXPECT_TRUE(bodyOf(requestsTo(QStringLiteral("permissions")).at(requestsTo(QStringLiteral("permissions")).size() - 2))
                    ["disabled_by"]
                        .is_null());
}

TEST_F(PermissionsAdminServiceTest, AFailedWriteReloadsNothingAndALaterSuccessClearsTheError) {
    // Loading first gives a known empty list for Anna, which the refused write must then leave
    // empty.
    finish(service->loadOverrides(annaId));
    fake.failTable(QStringLiteral("user_permission_overrides"), 403, QStringLiteral("42501"),
                   QStringLiteral("permission denied for table user_permission_overrides"));
    const auto before = requestsTo(QStringLiteral("user_permission_overrides")).size();
    finish(service->setOverride(annaId, QStringLiteral("reports"), PermissionOverrideMode::grant, std::nullopt));
    // The one extra request is the refused write itself. A reload after it would make the
    // difference two.
    EXPECT_EQ(requestsTo(QStringLiteral("user_permission_overrides")).size(), before + 1);
    ASSERT_TRUE(service->lastError().has_value());
    EXPECT_TRUE(service->selectedUserOverrides().empty());

    fake.clearFailure(QStringLiteral("user_permission_overrides"));
    finish(service->setOverride(annaId, QStringLiteral("reports"), PermissionOverrideMode::grant, std::nullopt));
    EXPECT_FALSE(service->lastError().has_value());
    // The list now holds the override although the test asked for no load: a successful write
    // reads the user's overrides back.
    ASSERT_EQ(service->selectedUserOverrides().size(), 1u);
    EXPECT_EQ(service->selectedUserOverrides()[0].grantedBy, std::optional(adminId));

    finish(service->clearOverride(annaId, QStringLiteral("reports")));
    EXPECT_TRUE(service->selectedUserOverrides().empty());
    EXPECT_TRUE(fake.rows(QStringLiteral("user_permission_overrides")).isEmpty());
}

TEST_F(PermissionsAdminServiceTest, ResetAndRoleChangesReloadNothingAndKeepAnEarlierError) {
    // No loadOverrides() came before this, yet the list holds one entry afterwards, so the reload
    // that follows the write is enough to fill it.
    finish(service->setOverride(annaId, QStringLiteral("reports"), PermissionOverrideMode::revoke, std::nullopt));
    ASSERT_EQ(service->selectedUserOverrides().size(), 1u);
    // The error is raised through another table, so the requests on the overrides table can still
    // succeed while it stands.
    fake.failTable(QStringLiteral("permissions"), 500, QStringLiteral("XX000"), QStringLiteral("boom"));
    finish(service->loadDefinitions());
    ASSERT_TRUE(service->lastError().has_value());

    const auto reads = requestsTo(QStringLiteral("user_permission_overrides")).size();
    finish(service->resetOverrides(annaId));
    EXPECT_TRUE(service->selectedUserOverrides().empty());
    // The single extra request is the delete. The list was emptied without reading the table
    // again.
    EXPECT_EQ(requestsTo(QStringLiteral("user_permission_overrides")).size(), reads + 1);
    // This differs from setOverride(), whose success clears the error. A screen that shows
    // lastError() keeps showing it after a reset.
    EXPECT_TRUE(service->lastError().has_value());

    const int changesBefore = changes;
    EXPECT_TRUE(run(service->updateRole(borisId, QStringLiteral("moderator"))));
    // A successful role change sends no changed signal, so callers have to take the outcome from
    // the returned result.
    EXPECT_EQ(changes, changesBefore);
    EXPECT_EQ(storedRow(QStringLiteral("profiles"), "id", upper(borisId)).value()["system_role"], "moderator");

    fake.failTable(QStringLiteral("profiles"), 403, QStringLiteral("42501"), QStringLiteral("permission denied"));
    EXPECT_FALSE(run(service->updateRole(borisId, QStringLiteral("admin"))));
    // The message now comes from the profiles table: the refused role change has replaced the
    // earlier "boom".
    EXPECT_TRUE(service->lastError()->message.contains(QStringLiteral("permission denied")));
}

TEST_F(PermissionsAdminServiceTest, EqualReloadsNotifyOnlyForTheLoadingFlagAndTheError) {
    finish(service->loadDefinitions());
    // The first load also brings in a new list, so its signals are left out and the second load's
    // are counted from here.
    const int afterFirst = changes;
    finish(service->loadDefinitions());
    // Loading on, error cleared, loading off: the equal list itself is silent.
    EXPECT_EQ(changes - afterFirst, 3);
}

} // namespace
