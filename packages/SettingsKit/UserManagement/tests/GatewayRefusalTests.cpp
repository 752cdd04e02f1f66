// The user-management gateway against the back end's refusals: a duplicate
// (409 on a unique key) when creating a user or page definitions, and
// answers that do not decode, each arriving as the operation's error.
#include "UserManagementFixture.h"

using namespace UserManagementTesting;

namespace {

class GatewayRefusalTest : public UserManagementTest {};

TEST_F(GatewayRefusalTest, ADuplicateUsernameIsRefusedWith409AndNothingIsAdded) {
    fake.addUniqueKey(QStringLiteral("profiles"), {QStringLiteral("username")});
    const auto created = BackendTesting::run(gateway->createUser(QStringLiteral("anna"), std::nullopt, std::nullopt,
                                                                 std::nullopt, QStringLiteral("teacher"), std::nullopt));
    ASSERT_FALSE(created.has_value());
    EXPECT_TRUE(created.error().message.contains(QStringLiteral("duplicate key")));
    EXPECT_EQ(fake.rows(QStringLiteral("profiles")).size(), 3);
    EXPECT_EQ(lastRequestTo(QStringLiteral("profiles")).method, "POST");
}

TEST_F(GatewayRefusalTest, TwoNewDefinitionsWithOneKeyAreRefusedWith409) {
    fake.addUniqueKey(QStringLiteral("permissions"), {QStringLiteral("key")});
    SettingsKit::PermissionDefinitionDTO first{QStringLiteral("alerts"), QStringLiteral("Alerts"), QStringLiteral("Main"),
                                               std::nullopt, true, std::nullopt, std::nullopt};
    auto second = first;
    second.displayName = QStringLiteral("Alerts again");
    const auto inserted = BackendTesting::run(gateway->createPermissionDefinition({first, second}));
    ASSERT_FALSE(inserted.has_value());
    EXPECT_TRUE(inserted.error().message.contains(QStringLiteral("duplicate key")));
    EXPECT_TRUE(fake.rows(QStringLiteral("permissions")).isEmpty());
}

TEST_F(GatewayRefusalTest, UndecodableRowsFailWithTheirPlace) {
    fake.upsertRow(QStringLiteral("role_type_lookup"),
                   Coding::Json{{"id", "not-a-uuid"}, {"code", "x"}, {"name", "X"}, {"is_active", true}},
                   {QStringLiteral("id")});
    const auto roles = BackendTesting::run(gateway->fetchRoleTypes());
    ASSERT_FALSE(roles.has_value());
    ASSERT_TRUE(roles.error().decoding.has_value());

    fake.upsertRow(QStringLiteral("user_permission_overrides"),
                   Coding::Json{{"user_id", SettingsKit::uuidText(annaId).toStdString()}, {"permission_key", 7}, {"mode", "GRANT"}},
                   {QStringLiteral("user_id")});
    const auto overrides = BackendTesting::run(gateway->fetchOverrides(annaId));
    ASSERT_FALSE(overrides.has_value());
    EXPECT_TRUE(overrides.error().message.contains(QStringLiteral("permission_key")));
}

} // namespace
