#include "UserManagementFixture.h"

#include <QRegularExpression>

using namespace UserManagementTesting;
using BackendTesting::run;

namespace {

QStringList keysOf(const Coding::Json& object) {
    QStringList keys;
    for (const auto& item : object.items()) {
        keys << QString::fromStdString(item.key());
    }
    return keys;
}

bool isTimestamp(const Coding::Json& value) {
    static const QRegularExpression form(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)"));
    return value.is_string() && form.match(QString::fromStdString(value.get<std::string>())).hasMatch();
}

} // namespace

using GatewayUserTest = UserManagementTest;

TEST_F(GatewayUserTest, FetchesProfilesNewestFirstWithTheirColumns) {
    auto undated = profileRow(QUuid::createUuid(), "undated", "");
    undated["created_at"] = nullptr;
    fake.createTable("profiles", {undated, profileRow(annaId, "anna", "2026-01-01T09:00:00.000Z"),
                                  profileRow(borisId, "boris", "2026-01-02T09:00:00.000Z"), rootRow()});
    const auto users = run(gateway->fetchUsers());
    ASSERT_TRUE(users.has_value()) << users.error().message.toStdString();
    ASSERT_EQ(users->size(), 4u);
    EXPECT_EQ((*users)[0].username, "boris");
    EXPECT_EQ((*users)[3].username, "undated");
    const auto request = lastRequestTo("profiles");
    EXPECT_EQ(request.queryValue("select"),
              "id,username,first_name,last_name,email,avatar_url,system_role,district_id,is_active,created_at,updated_at");
    EXPECT_EQ(request.queryValue("order"), "created_at.desc.nullslast");
}

TEST_F(GatewayUserTest, CreatesAnActiveProfileWithoutAbsentFieldsAndReturnsTheSentId) {
    const auto created = run(gateway->createUser("carla", std::nullopt, std::nullopt, std::nullopt, "teacher",
                                                 std::nullopt));
    ASSERT_TRUE(created.has_value()) << created.error().message.toStdString();
    const auto request = lastRequestTo("profiles");
    EXPECT_EQ(request.method, "POST");
    EXPECT_TRUE(request.header("Prefer").contains("return=minimal")) << request.header("Prefer").toStdString();
    const auto body = bodyOf(request);
    EXPECT_EQ(keysOf(body), QStringList({"id", "username", "system_role", "is_active", "created_at", "updated_at"}));
    EXPECT_EQ(body["is_active"], true);
    EXPECT_TRUE(isTimestamp(body["created_at"]));
    EXPECT_EQ(body["created_at"], body["updated_at"]);
    const QString sentId = QString::fromStdString(body["id"].get<std::string>());
    EXPECT_EQ(sentId, sentId.toUpper());
    EXPECT_EQ(SettingsKit::uuidText(created->id), sentId);
    EXPECT_FALSE(created->createdAt || created->updatedAt || created->avatarUrl);

    const auto full = run(gateway->createUser("dan", "Dan", "Lee", "dan@example.com", "admin", districtId));
    ASSERT_TRUE(full.has_value());
    const auto fullBody = bodyOf(lastRequestTo("profiles"));
    EXPECT_EQ(fullBody["district_id"], SettingsKit::uuidText(districtId).toStdString());
    EXPECT_EQ(fullBody["email"], "dan@example.com");
    EXPECT_EQ(full->organizationId, districtId);
}

TEST_F(GatewayUserTest, PatchesOneProfileWithUpdatedAtAndUpperCaseIdFilter) {
    ASSERT_TRUE(run(gateway->updateUserOrganization(annaId, std::nullopt)).has_value());
    auto request = lastRequestTo("profiles");
    EXPECT_EQ(request.method, "PATCH");
    EXPECT_EQ(request.queryValue("id"), "eq." + SettingsKit::uuidText(annaId));
    auto body = bodyOf(request);
    EXPECT_EQ(keysOf(body), QStringList({"district_id", "updated_at"}));
    EXPECT_TRUE(body["district_id"].is_null());
    EXPECT_TRUE(isTimestamp(body["updated_at"]));

    ASSERT_TRUE(run(gateway->updateUserRole(annaId, "admin")).has_value());
    EXPECT_EQ(keysOf(bodyOf(lastRequestTo("profiles"))), QStringList({"system_role", "updated_at"}));
    ASSERT_TRUE(run(gateway->setUserActive(annaId, false)).has_value());
    body = bodyOf(lastRequestTo("profiles"));
    EXPECT_EQ(keysOf(body), QStringList({"is_active", "updated_at"}));
    EXPECT_EQ(body["is_active"], false);

    const auto rows = fake.rows("profiles");
    const auto anna = std::find_if(rows.begin(), rows.end(),
                                   [](const auto& row) { return row["username"] == "anna"; });
    ASSERT_NE(anna, rows.end());
    EXPECT_EQ((*anna)["system_role"], "admin");
    EXPECT_EQ((*anna)["is_active"], false);
}

TEST_F(GatewayUserTest, DeletesTheProfileById) {
    ASSERT_TRUE(run(gateway->deleteUser(borisId)).has_value());
    const auto request = lastRequestTo("profiles");
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_EQ(request.queryValue("id"), "eq." + SettingsKit::uuidText(borisId));
    EXPECT_EQ(fake.rows("profiles").size(), 2);
    // The back end keeps the deleted user among the deactivated accounts, so
    // signing in again gives the account no new profile.
    const auto ended = fake.rows("deactivated_accounts");
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(QUuid::fromString(QString::fromStdString(ended[0]["user_id"].get<std::string>())), borisId);
}

TEST_F(GatewayUserTest, FetchesOnlyActiveRoleTypesBySortOrder) {
    ASSERT_TRUE(run(gateway->fetchRoleTypes()).has_value());
    const auto request = lastRequestTo("role_type_lookup");
    EXPECT_EQ(request.queryValue("is_active"), "eq.true");
    EXPECT_EQ(request.queryValue("order"), "sort_order.asc.nullslast");
    EXPECT_EQ(request.queryValue("select"), "id,code,name,description,is_active,sort_order");
}

TEST_F(GatewayUserTest, RefusedRequestAndUndecodableAnswerFailTheOperation) {
    fake.failTable("profiles", 401, "42501", "JWT expired");
    const auto refused = run(gateway->fetchUsers());
    ASSERT_FALSE(refused.has_value());
    EXPECT_FALSE(refused.error().decoding);
    EXPECT_TRUE(refused.error().message.contains("JWT expired")) << refused.error().message.toStdString();

    fake.clearFailure("profiles");
    auto nameless = profileRow(QUuid::createUuid(), "x", "2026-01-05T00:00:00.000Z");
    nameless.erase("username");
    fake.createTable("profiles", {nameless, rootRow()});
    const auto broken = run(gateway->fetchUsers());
    ASSERT_FALSE(broken.has_value());
    ASSERT_TRUE(broken.error().decoding);
    EXPECT_EQ(broken.error().decoding->kind, Coding::DecodingError::Kind::valueNotFound);
}

TEST_F(GatewayUserTest, AWriteThatChangesNoRowIsAFailure) {
    // The back end answers a write it filtered out with no rows: a row it
    // does not hold, or one a row-level policy keeps from this user.
    const auto policy = [](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        if (request.method == "PATCH" || request.method == "DELETE") {
            return Testing::HttpResponse::json("[]");
        }
        return std::nullopt;
    };
    using Write = std::function<QCoro::Task<tl::expected<void, SettingsKit::UserManagementError>>(QUuid)>;
    const struct {
        const char* name;
        Write write;
        const char* table;
    } writes[] = {
        {"active flag", [&](QUuid id) { return gateway->setUserActive(id, false); }, "profiles"},
        {"role", [&](QUuid id) { return gateway->updateUserRole(id, "admin"); }, "profiles"},
        {"organization", [&](QUuid id) { return gateway->updateUserOrganization(id, districtId); }, "profiles"},
        {"deletion", [&](QUuid id) { return gateway->deleteUser(id); }, "profiles"},
        {"page switch", [&](QUuid) { return gateway->setPageEnabled("no.such.page", false); }, "permissions"},
    };
    for (const bool refusedByPolicy : {false, true}) {
        fake.interceptor = refusedByPolicy ? std::function(policy) : nullptr;
        for (const auto& w : writes) {
            const auto outcome = run(w.write(refusedByPolicy ? annaId : QUuid::createUuid()));
            ASSERT_FALSE(outcome.has_value()) << w.name << (refusedByPolicy ? " (policy)" : " (no row)");
            EXPECT_TRUE(outcome.error().message.contains("the back end")) << outcome.error().message.toStdString();
            EXPECT_TRUE(lastRequestTo(w.table).header("Prefer").contains("return=representation")) << w.name;
        }
    }
    fake.interceptor = nullptr;
    const auto rows = fake.rows("profiles");
    ASSERT_EQ(rows.size(), 3);
    const auto anna = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row["username"] == "anna"; });
    ASSERT_NE(anna, rows.end());
    EXPECT_EQ((*anna)["is_active"], true);
    EXPECT_EQ((*anna)["system_role"], "teacher");
}
