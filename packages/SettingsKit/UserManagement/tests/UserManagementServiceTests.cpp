/*
 * Drives the user service against the fixture's loopback back end and checks what it leaves
 * behind: its own state, the recorded requests, the stored rows and the collected log lines. A
 * full load fetches the users first and the role types after them, and a failed load keeps its
 * message in the service. Changes to a user go to the gateway first, then the profile list is read
 * again; a refused change is handed back to the caller instead. Failures are staged either for a
 * whole table or by an interceptor that picks single requests.
 */
#include "UserManagementFixture.h"

using namespace UserManagementTesting;
using BackendTesting::run;

namespace {

Coding::Json roleRow(const QString& code, bool active, std::optional<int> sortOrder) {
    Coding::Json row = Coding::Json::object();
    row["id"] = SettingsKit::uuidText(QUuid::createUuid()).toStdString();
    row["code"] = code.toStdString();
    row["name"] = code.toStdString();
    row["description"] = nullptr;
    row["is_active"] = active;
    // An empty sortOrder is stored as JSON null. Both arms of the conditional are wrapped in Json
    // because an int and nullptr have no common type.
    row["sort_order"] = sortOrder ? Coding::Json(*sortOrder) : Coding::Json(nullptr);
    return row;
}

QStringList usernames(const std::vector<SettingsKit::UserProfileRow>& users) {
    QStringList names;
    for (const auto& user : users) {
        names << user.username;
    }
    return names;
}

} // namespace

using UserManagementServiceTest = UserManagementTest;

TEST_F(UserManagementServiceTest, StartsEmptyAndLoadsNothingByItself) {
    EXPECT_TRUE(service->users().empty());
    EXPECT_FALSE(service->isLoading());
    EXPECT_FALSE(service->errorMessage());
    EXPECT_TRUE(requestsTo("profiles").isEmpty());
}

TEST_F(UserManagementServiceTest, LoadAllGivesUsersNewestFirstAndActiveRoleTypesInOrder) {
    // The rows are laid down out of order. "off" has the lowest sort order, 0, and would lead the
    // list if inactive types were not dropped; "late" has none and goes last.
    fake.createTable("role_type_lookup", {roleRow("late", true, std::nullopt), roleRow("off", false, 0),
                                           roleRow("second", true, 2), roleRow("first", true, 1)});
    // Collects the state at each signal. One true followed by one false means that the two fetches
    // of loadAll count as a single loading period.
    QList<bool> loading;
    QObject::connect(service.get(), &SettingsKit::UserManagementService::isLoadingChanged,
                     [&] { loading << service->isLoading(); });
    finish(service->loadAll());
    // The fixture stores anna, boris, root; sorting by creation time with the newest first turns
    // that into boris, anna, root.
    EXPECT_EQ(usernames(service->users()), QStringList({"boris", "anna", "root"}));
    QStringList codes;
    for (const auto& role : service->roleTypes()) {
        codes << role.code;
    }
    EXPECT_EQ(codes, QStringList({"first", "second", "late"}));
    EXPECT_EQ(loading, QList<bool>({true, false}));
    EXPECT_FALSE(service->errorMessage());
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(UserManagementServiceTest, FailedUserFetchStopsTheLoadAndIsLoggedAndShown) {
    fake.failTable("profiles", 500, "XX000", "database is down");
    finish(service->loadAll());
    EXPECT_TRUE(requestsTo("role_type_lookup").isEmpty());
    EXPECT_FALSE(service->isLoading());
    ASSERT_TRUE(service->errorMessage());
    EXPECT_TRUE(service->errorMessage()->startsWith("Failed to load users: ")) << service->errorMessage()->toStdString();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("⚠️ UserManagementService.fetchUsers failed: "));
    // Both texts carry the same cause: the log line is cut after its first colon and space, the
    // message after the 22 characters of its prefix.
    EXPECT_EQ(lines[0].mid(lines[0].indexOf(": ") + 2), service->errorMessage()->mid(22));
}

TEST_F(UserManagementServiceTest, FailedRoleTypeFetchKeepsTheFreshUsers) {
    fake.failTable("role_type_lookup", 503, "", "unavailable");
    finish(service->loadAll());
    EXPECT_EQ(service->users().size(), 3u);
    ASSERT_TRUE(service->errorMessage());
    EXPECT_TRUE(service->errorMessage()->startsWith("Failed to load role types: "));
    EXPECT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("⚠️ UserManagementService.fetchRoleTypes failed: "));
}

TEST_F(UserManagementServiceTest, UndecodableRowFailsTheListAndNamesThePlace) {
    // The select names the column, so the back end answers null for it.
    auto broken = profileRow(QUuid::createUuid(), "carla", "2026-01-03T00:00:00.000Z");
    broken.erase("is_active");
    // The carla row is newer than root's, so it comes first in the answer, which is why the
    // message names index 0. One unreadable row fails the whole list.
    fake.createTable("profiles", {broken, rootRow()});
    finish(service->loadAll());
    ASSERT_TRUE(service->errorMessage());
    EXPECT_TRUE(service->errorMessage()->startsWith("Failed to load users: null value where Bool was required at Index 0.is_active — "))
        << service->errorMessage()->toStdString();
}

TEST_F(UserManagementServiceTest, ReloadFailureKeepsTheListAndASuccessfulReloadClearsTheMessage) {
    finish(service->loadAll());
    fake.failTable("profiles", 500, "XX000", "gone");
    finish(service->reloadUsers());
    // A failed reload leaves the three rows of the earlier load in place.
    EXPECT_EQ(service->users().size(), 3u);
    ASSERT_TRUE(service->errorMessage());
    EXPECT_TRUE(service->errorMessage()->startsWith("Failed to reload users: "));
    EXPECT_TRUE(lines.last().startsWith("⚠️ UserManagementService.reloadUsers failed: "));
    fake.clearFailure("profiles");
    finish(service->reloadUsers());
    EXPECT_FALSE(service->errorMessage());
    EXPECT_FALSE(service->isLoading());
}

TEST_F(UserManagementServiceTest, StaleRoleTypesKeepTheirMessageUntilAReloadBringsThemBack) {
    fake.failTable("role_type_lookup", 503, "", "unavailable");
    finish(service->loadAll());
    ASSERT_TRUE(service->errorMessage());
    ASSERT_TRUE(service->roleTypes().empty());

    // The users come back, the role types still do not: their failure stays shown.
    finish(service->reloadUsers());
    ASSERT_TRUE(service->errorMessage());
    EXPECT_TRUE(service->errorMessage()->startsWith("Failed to load role types: ")) << service->errorMessage()->toStdString();
    // One request comes from loadAll, the second from this reload, which tries again because the
    // role types have not loaded yet.
    EXPECT_EQ(requestsTo("role_type_lookup").size(), 2) << "the reload asks for the stale role types again";

    // Once they load, the message goes and the list is current.
    fake.clearFailure("role_type_lookup");
    fake.createTable("role_type_lookup", {roleRow("teacher", true, 1)});
    finish(service->reloadUsers());
    EXPECT_FALSE(service->errorMessage());
    ASSERT_EQ(service->roleTypes().size(), 1u);
    EXPECT_EQ(service->roleTypes()[0].code, "teacher");

    // Current role types are not fetched again by a reload.
    const auto asked = requestsTo("role_type_lookup").size();
    finish(service->reloadUsers());
    EXPECT_EQ(requestsTo("role_type_lookup").size(), asked);
}

TEST_F(UserManagementServiceTest, ChangesReloadAfterTheGatewayConfirmsAndNeverPatchTheList) {
    finish(service->loadAll());
    const auto before = requestsTo("profiles").size();
    auto changed = run(service->updateUserRole(annaId, "admin"));
    ASSERT_TRUE(changed.has_value());
    const auto after = requestsTo("profiles");
    // Exactly two new requests belong to the change: the PATCH at index before, and right after it
    // the GET that rereads the list. The new role checked below therefore comes from the back end.
    ASSERT_EQ(after.size(), before + 2);
    EXPECT_EQ(after[before].method, "PATCH");
    EXPECT_EQ(after[before + 1].method, "GET");
    const auto anna = std::find_if(service->users().begin(), service->users().end(),
                                   [](const auto& user) { return user.id == annaId; });
    ASSERT_NE(anna, service->users().end());
    EXPECT_EQ(anna->systemRole, "admin");

    ASSERT_TRUE(run(service->setUserActive(borisId, false)).has_value());
    ASSERT_TRUE(run(service->updateUserOrganization(borisId, districtId)).has_value());
    ASSERT_TRUE(run(service->deleteUser(annaId)).has_value());
    // Each change waits for its own reload. With anna deleted, boris is still the newest and stays
    // at index 0, where the next checks read his row.
    EXPECT_EQ(usernames(service->users()), QStringList({"boris", "root"}));
    EXPECT_FALSE(service->users()[0].isActive);
    EXPECT_EQ(service->users()[0].organizationId, districtId);
}

TEST_F(UserManagementServiceTest, FailedChangeIsReturnedWithoutReloadOrMessage) {
    finish(service->loadAll());
    // Returning nullopt passes a request on to the fake back end, so a reload would still succeed
    // and just the PATCH is refused with 403.
    fake.interceptor = [](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        if (request.method == "PATCH") {
            return Testing::HttpResponse::json(R"({"code":"42501","message":"permission denied"})", 403);
        }
        return std::nullopt;
    };
    const auto before = requestsTo("profiles").size();
    const auto changed = run(service->updateUserRole(annaId, "admin"));
    ASSERT_FALSE(changed.has_value());
    EXPECT_TRUE(changed.error().message.contains("permission denied")) << changed.error().message.toStdString();
    // The one new request is the PATCH itself, as a refused change triggers no reload. Its error
    // travels in the result, leaving the service's message and the log empty.
    EXPECT_EQ(requestsTo("profiles").size(), before + 1);
    EXPECT_FALSE(service->errorMessage());
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(UserManagementServiceTest, CreateReturnsTheGatewaysRowEvenWhenTheReloadFails) {
    // Fails the reads of profiles but lets the POST through, so the insert succeeds and the reload
    // after it does not.
    fake.interceptor = [](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        if (request.method == "GET" && request.path.endsWith("/profiles")) {
            return Testing::HttpResponse::json(R"({"code":"XX000","message":"read failed"})", 500);
        }
        return std::nullopt;
    };
    const auto created = run(service->createUser("carla", "Carla", std::nullopt, "c@example.com", "teacher",
                                                 std::nullopt));
    ASSERT_TRUE(created.has_value());
    // With the reads failing, the returned row cannot have come from the reloaded list.
    EXPECT_EQ(created->username, "carla");
    EXPECT_FALSE(created->id.isNull());
    EXPECT_TRUE(created->isActive);
    EXPECT_FALSE(created->createdAt);
    ASSERT_TRUE(service->errorMessage());
    EXPECT_TRUE(service->errorMessage()->startsWith("Failed to reload users: "));
    EXPECT_EQ(fake.rows("profiles").size(), 4);
}

TEST_F(UserManagementServiceTest, SyncInsertsNewDefinitionsThenDeletesStaleOnes) {
    fake.createTable("permissions", {definitionRow("reports.view", "Reports"), definitionRow("old.page", "Legacy"),
                                      definitionRow("billing.view", "Billing")});
    SettingsKit::PermissionDefinitionDTO reports{"reports.view", "Reports", "Reports"};
    SettingsKit::PermissionDefinitionDTO billing{"billing.view", "Billing", "Billing"};
    const auto stored = run(service->syncPermissionDefinitions({reports, billing}));
    ASSERT_TRUE(stored.has_value());
    // The pair counts insertions and deletions. Here both wanted keys exist and just old.page is
    // stale, giving 0 and 1; the next call adds admin.users and drops billing.view, giving 1 and
    // 1.
    EXPECT_EQ(*stored, std::pair(0, 1));

    SettingsKit::PermissionDefinitionDTO fresh{"admin.users", "Users", "Admin"};
    const auto again = run(service->syncPermissionDefinitions({reports, fresh}));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, std::pair(1, 1));
    QStringList keys;
    for (const auto& row : fake.rows("permissions")) {
        keys << QString::fromStdString(row["key"].get<std::string>());
    }
    keys.sort();
    EXPECT_EQ(keys, QStringList({"admin.users", "reports.view"}));

    // An empty list deletes nothing. Taken literally it would make both stored keys stale, but the
    // result is 0 and 0 and the two rows remain.
    const auto empty = run(service->syncPermissionDefinitions({}));
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, std::pair(0, 0));
    EXPECT_EQ(fake.rows("permissions").size(), 2);
}

TEST_F(UserManagementServiceTest, SyncKeepsInsertionsWhenTheDeletionFails) {
    fake.createTable("permissions", {definitionRow("old.page", "Legacy")});
    fake.interceptor = [](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        if (request.method == "DELETE") {
            return Testing::HttpResponse::json(R"({"code":"XX000","message":"no"})", 500);
        }
        return std::nullopt;
    };
    const auto outcome = run(service->syncPermissionDefinitions({{"new.page", "New", "Main"}}));
    EXPECT_FALSE(outcome.has_value());
    // new.page was inserted before the deletion of old.page was refused, hence two rows. The error
    // does not undo the insertion.
    EXPECT_EQ(fake.rows("permissions").size(), 2);
}
