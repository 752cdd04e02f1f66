#include "UserManagementFixture.h"

using namespace UserManagementTesting;
using BackendTesting::run;

using GatewayPermissionTest = UserManagementTest;

TEST_F(GatewayPermissionTest, OverrideIsUpsertedOnUserAndKeyWithMergeAndReplacesTheEarlierOne) {
    ASSERT_TRUE(run(gateway->setOverride(annaId, "reports.view", QStringLiteral("GRANT"))).has_value());
    auto request = lastRequestTo("user_permission_overrides");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.queryValue("on_conflict"), "user_id,permission_key");
    EXPECT_TRUE(request.header("Prefer").contains("resolution=merge-duplicates")) << request.header("Prefer").toStdString();
    const auto body = bodyOf(request);
    EXPECT_EQ(body["user_id"], SettingsKit::uuidText(annaId).toStdString());
    EXPECT_EQ(body["granted_by"], SettingsKit::uuidText(adminId).toStdString());
    EXPECT_EQ(body["mode"], "GRANT");
    EXPECT_TRUE(body.contains("expires_at") && body["expires_at"].is_null());
    EXPECT_TRUE(body["granted_at"].is_string());
    EXPECT_EQ(actorQuestions, 1);

    actor.reset();
    ASSERT_TRUE(run(gateway->setOverride(annaId, "reports.view", QStringLiteral("REVOKE"))).has_value())
        << "a second override of the same key replaces the first";
    EXPECT_TRUE(bodyOf(lastRequestTo("user_permission_overrides"))["granted_by"].is_null());
    ASSERT_EQ(fake.rows("user_permission_overrides").size(), 1);

    const auto overrides = run(gateway->fetchOverrides(annaId));
    ASSERT_TRUE(overrides.has_value());
    EXPECT_EQ(*overrides, (QHash<QString, QString>{{"reports.view", "REVOKE"}}));
    request = lastRequestTo("user_permission_overrides");
    EXPECT_EQ(request.queryValue("user_id"), "eq." + SettingsKit::uuidText(annaId));
    EXPECT_EQ(request.queryValue("select"), "permission_key,mode");
}

TEST_F(GatewayPermissionTest, OverrideWithoutModeDeletesByUserAndKeyWithoutAskingForTheActor) {
    ASSERT_TRUE(run(gateway->setOverride(annaId, "reports.view", QStringLiteral("GRANT"))).has_value());
    ASSERT_TRUE(run(gateway->setOverride(borisId, "reports.view", QStringLiteral("GRANT"))).has_value());
    actorQuestions = 0;
    ASSERT_TRUE(run(gateway->setOverride(annaId, "reports.view", std::nullopt)).has_value());
    const auto request = lastRequestTo("user_permission_overrides");
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_EQ(request.queryValue("user_id"), "eq." + SettingsKit::uuidText(annaId));
    EXPECT_EQ(request.queryValue("permission_key"), "eq.reports.view");
    EXPECT_EQ(actorQuestions, 0);
    ASSERT_EQ(fake.rows("user_permission_overrides").size(), 1);
}

TEST_F(GatewayPermissionTest, EnablingAPageClearsWhoDisabledItAndWhen) {
    fake.createTable("permissions", {definitionRow("reports.view", "Reports")});
    ASSERT_TRUE(run(gateway->setPageEnabled("reports.view", false)).has_value());
    auto request = lastRequestTo("permissions");
    EXPECT_EQ(request.method, "PATCH");
    EXPECT_EQ(request.queryValue("key"), "eq.reports.view");
    auto body = bodyOf(request);
    EXPECT_EQ(body["is_enabled"], false);
    EXPECT_EQ(body["disabled_by"], SettingsKit::uuidText(adminId).toStdString());
    EXPECT_EQ(body["disabled_at"], body["updated_at"]);
    EXPECT_EQ(fake.rows("permissions")[0]["disabled_by"], SettingsKit::uuidText(adminId).toStdString());
    const auto disabled = run(gateway->fetchPermissionDefinitions());
    ASSERT_TRUE(disabled.has_value()) << "the stored time text reads back: " << disabled.error().message.toStdString();
    EXPECT_EQ((*disabled)[0].disabledBy, adminId);
    EXPECT_EQ((*disabled)[0].disabledAt, clock.now());

    actorQuestions = 0;
    ASSERT_TRUE(run(gateway->setPageEnabled("reports.view", true)).has_value());
    body = bodyOf(lastRequestTo("permissions"));
    EXPECT_EQ(body["is_enabled"], true);
    EXPECT_TRUE(body["disabled_by"].is_null() && body["disabled_at"].is_null());
    EXPECT_EQ(actorQuestions, 0);
    const auto row = fake.rows("permissions")[0];
    EXPECT_TRUE(row["disabled_by"].is_null() && row["disabled_at"].is_null());
    EXPECT_EQ(row["is_enabled"], true);
}

TEST_F(GatewayPermissionTest, FetchesDefinitionsBySectionThenName) {
    fake.createTable("permissions", {definitionRow("b", "Reports"), definitionRow("a", "Billing")});
    const auto definitions = run(gateway->fetchPermissionDefinitions());
    ASSERT_TRUE(definitions.has_value()) << definitions.error().message.toStdString();
    ASSERT_EQ(definitions->size(), 2u);
    EXPECT_EQ((*definitions)[0].section, "Billing");
    EXPECT_EQ(lastRequestTo("permissions").queryValue("order"), "section.asc.nullslast,display_name.asc.nullslast");
}

TEST_F(GatewayPermissionTest, InsertsOnlyDefinitionsWhoseKeyIsNew) {
    fake.createTable("permissions", {definitionRow("reports.view", "Reports")});
    const auto none = run(gateway->createPermissionDefinition({{"reports.view", "Reports", "Reports"}}));
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(*none, 0);
    EXPECT_EQ(requestsTo("permissions").size(), 1);
    const auto empty = run(gateway->createPermissionDefinition({}));
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(requestsTo("permissions").size(), 2) << "an empty list still reads the catalogue";

    const auto two = run(gateway->createPermissionDefinition(
        {{"reports.view", "Reports", "Reports"}, {"billing.view", "Billing", "Billing"}, {"admin.x", "X", "Admin"}}));
    ASSERT_TRUE(two.has_value());
    EXPECT_EQ(*two, 2);
    const auto insert = lastRequestTo("permissions");
    EXPECT_EQ(insert.method, "POST");
    EXPECT_TRUE(insert.header("Prefer").contains("return=minimal"));
    EXPECT_EQ(fake.rows("permissions").size(), 3);
}

TEST_F(GatewayPermissionTest, DeletesStaleKeysThroughAQuotedInList) {
    const QString awkward = QString::fromUtf8(R"(odd,"key\(x))");
    fake.createTable("permissions", {definitionRow("reports.view", "Reports"), definitionRow(awkward, "Legacy"),
                                      definitionRow("old.page", "Legacy")});
    const auto none = run(gateway->deletePermissionDefinition({}));
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(*none, 0);
    EXPECT_TRUE(requestsTo("permissions").isEmpty()) << "an empty list sends nothing";

    const auto deleted = run(gateway->deletePermissionDefinition({"reports.view"}));
    ASSERT_TRUE(deleted.has_value()) << deleted.error().message.toStdString();
    EXPECT_EQ(*deleted, 2);
    const auto request = lastRequestTo("permissions");
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_EQ(request.queryValue("key"), QString::fromUtf8(R"x(in.("odd,\"key\\(x)","old.page"))x"));
    ASSERT_EQ(fake.rows("permissions").size(), 1);
    EXPECT_EQ(fake.rows("permissions")[0]["key"], "reports.view");

    const auto covered = run(gateway->deletePermissionDefinition({"reports.view"}));
    ASSERT_TRUE(covered.has_value());
    EXPECT_EQ(*covered, 0);
    EXPECT_EQ(lastRequestTo("permissions").method, "GET");
}

TEST(GatewayQuoting, QuotesAndEscapesEveryKey) {
    EXPECT_EQ(SettingsKit::SupabaseUserManagementGateway::quotedList({"a.b", R"(q"\)", ""}),
              QString::fromUtf8(R"(("a.b","q\"\\",""))"));
}
