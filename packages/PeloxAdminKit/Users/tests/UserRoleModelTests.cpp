// Role-management values: reading and writing profile rows, the role and
// filter vocabularies, and the select list of the presets.
#include "PeloxAdminKit/Users/UserRoleModel.h"

#include "PeloxAuth/AppConfig.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/JsonParser.h"

#include <gtest/gtest.h>

namespace {

using namespace PeloxAdminKit;

// The text must be well-formed JSON: the parse result is dereferenced unchecked, so this helper
// suits decoding failures, which come back as the error side of the expected.
tl::expected<UserRoleItem, Coding::DecodingError> readItem(const char* json) {
    return Coding::decodeJson<UserRoleItem>(*Coding::parseJson(json));
}

// Absent columns fall back to defaults: no display name, no creation time, four false flags. The
// second row adds a null flag, padded names and columns the model does not read.
TEST(UserRoleItemTest, ReadsRowsWithAndWithoutOptionalColumns) {
    const auto minimal = readItem(R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":"anna"})");
    ASSERT_TRUE(minimal.has_value());
    EXPECT_EQ(minimal->username, QStringLiteral("anna"));
    EXPECT_FALSE(minimal->displayName.has_value());
    EXPECT_FALSE(minimal->isAdmin || minimal->isAdvertiser || minimal->isModerator || minimal->isSuperAdmin);
    EXPECT_FALSE(minimal->createdAt.has_value());

    const auto full = readItem(R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":"anna",
        "first_name":" Ann\n","last_name":"Lee","avatar_url":" https://x/a.png","email":"ann@example.com",
        "is_admin":true,"is_advertiser":null,"is_moderator":true,"is_super_admin":false,
        "created_at":"2026-01-01T09:00:00.000Z","google_access_token":"secret","extra":1})");
    ASSERT_TRUE(full.has_value());
    // The padding of " Ann\n" is trimmed before the names are joined with one space. The avatar
    // URL gets no such treatment and keeps its leading space.
    EXPECT_EQ(full->displayName, std::optional(QStringLiteral("Ann Lee")));
    EXPECT_EQ(full->avatarURL, std::optional(QStringLiteral(" https://x/a.png")));
    EXPECT_TRUE(full->isAdmin);
    EXPECT_FALSE(full->isAdvertiser);
    EXPECT_TRUE(full->isModerator);
    ASSERT_TRUE(full->createdAt.has_value());
}

// The display name is built from first_name and last_name. Comparing optionals matters here: three
// spaces must give no value, not an empty string, and " Lee " alone must not gain a separator in
// front.
TEST(UserRoleItemTest, NamesFormTheDisplayNameOnlyWhenNotBlank) {
    struct Case {
        const char* json;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":"u","first_name":"   "})", std::nullopt},
        {R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":"u","last_name":" Lee "})", QStringLiteral("Lee")},
        {R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":"u","first_name":"Ann","last_name":null})",
         QStringLiteral("Ann")},
    };
    for (const auto& entry : cases) {
        const auto item = readItem(entry.json);
        ASSERT_TRUE(item.has_value()) << entry.json;
        EXPECT_EQ(item->displayName, entry.expected) << entry.json;
    }
}

// A null username decodes to an empty string instead of failing the row, and both shownName and
// handle then fall through to the email.
TEST(UserRoleItemTest, ARowWithoutAUsernameReadsAndShowsItsEmailInstead) {
    const auto item = readItem(R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":null,"email":"x@y.z"})");
    ASSERT_TRUE(item.has_value());
    EXPECT_TRUE(item->username.isEmpty());
    EXPECT_EQ(item->shownName(), QStringLiteral("x@y.z"));
    EXPECT_EQ(item->handle(), QStringLiteral("x@y.z"));
    // With neither username nor email the id itself is shown, in upper case although the row
    // spelled it in lower case.
    const auto bare = readItem(R"({"id":"0c1d2e3f-1111-4111-8111-111111111111"})");
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare->shownName(), QStringLiteral("0C1D2E3F-1111-4111-8111-111111111111"));
}

// Leniency covers absent and null columns, not wrong types: a null flag reads as false, but the
// string "yes" fails, and a missing username is accepted while the number 7 is not. The id must be
// present and parse as a UUID.
TEST(UserRoleItemTest, WrongTypesAndBadIdsFailTheRow) {
    EXPECT_FALSE(readItem(R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":"u","is_moderator":"yes"})"));
    EXPECT_FALSE(readItem(R"({"id":"not-a-uuid","username":"u"})"));
    EXPECT_FALSE(readItem(R"({"username":"u"})"));
    EXPECT_FALSE(readItem(R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":7})"));
}

// A round trip loses the display name: it is derived on reading, the encoder writes no first_name,
// and decoding then finds nothing to build it from.
TEST(UserRoleItemTest, WritingLeavesTheNamesOutSoTheDisplayNameDoesNotSurvive) {
    UserRoleItem item;
    item.id = QUuid(QStringLiteral("0c1d2e3f-1111-4111-8111-111111111111"));
    item.username = QStringLiteral("anna");
    item.displayName = QStringLiteral("Anna Berg");
    item.isModerator = true;
    const auto json = Coding::encodeJson(item);
    ASSERT_TRUE(json.has_value());
    EXPECT_FALSE(json->contains("first_name"));
    EXPECT_FALSE(json->contains("avatar_url"));
    // Ids are written in upper case and false flags are written out explicitly, whereas an unset
    // avatar URL is omitted.
    EXPECT_EQ((*json)["id"], "0C1D2E3F-1111-4111-8111-111111111111");
    EXPECT_EQ((*json)["is_moderator"], true);
    EXPECT_EQ((*json)["is_admin"], false);
    const auto back = Coding::decodeJson<UserRoleItem>(*json);
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->displayName.has_value());
    EXPECT_TRUE(back->isModerator);
}

// Raw values match exactly, case included. A role has two spellings that must not be mixed up:
// superAdmin is its raw value, is_super_admin its column.
TEST(UserRoleVocabularyTest, RawValuesReadBackExactly) {
    EXPECT_EQ(UserRoleTypes::fromRawValue(QStringLiteral("superAdmin")), std::optional(UserRoleType::superAdmin));
    EXPECT_FALSE(UserRoleTypes::fromRawValue(QStringLiteral("super_admin")).has_value());
    EXPECT_EQ(UserRoleFilters::fromRawValue(QStringLiteral("All Users")), std::optional(UserRoleFilter::all));
    EXPECT_FALSE(UserRoleFilters::fromRawValue(QStringLiteral("all")).has_value());
    QStringList columns;
    // Going from a role to its filter and back must give the same role. Collecting the columns on
    // the way pins the order of allCases as well as the names.
    for (const auto role : UserRoleTypes::allCases()) {
        columns << UserRoleTypes::columnName(role);
        EXPECT_EQ(UserRoleFilters::role(UserRoleFilters::forRole(role)), std::optional(role));
        EXPECT_EQ(UserRoleFilters::icon(UserRoleFilters::forRole(role)), UserRoleTypes::icon(role));
    }
    EXPECT_EQ(columns, (QStringList{"is_admin", "is_advertiser", "is_moderator", "is_super_admin"}));
}

TEST(UserRoleVocabularyTest, FiltersKeepHoldersOfTheirFlagOnly) {
    UserRoleItem superAdmin;
    superAdmin.isAdmin = true;
    superAdmin.isSuperAdmin = true;
    const UserRoleItem plain;
    EXPECT_TRUE(UserRoleFilters::admits(UserRoleFilter::admins, superAdmin));
    EXPECT_TRUE(UserRoleFilters::admits(UserRoleFilter::superAdmins, superAdmin));
    // Super administrator status does not imply the other flags, so the moderators filter turns
    // this user away.
    EXPECT_FALSE(UserRoleFilters::admits(UserRoleFilter::moderators, superAdmin));
    for (const auto filter : UserRoleFilters::allCases()) {
        EXPECT_EQ(UserRoleFilters::admits(filter, plain), filter == UserRoleFilter::all);
    }
}

// The exact string fixes both the columns and their order. With the schema options off, the id,
// email and two timestamps remain.
TEST(UserRoleConfigurationTest, SelectListNamesEveryFlagAndNoTokenColumn) {
    const auto all = UserRoleConfiguration::roleSelectList(PeloxAuth::ProfileSchemaConfig::allEnabled());
    EXPECT_EQ(all, QStringLiteral("id, email, created_at, updated_at, username, first_name, last_name, avatar_url, "
                                  "is_admin, is_advertiser, is_moderator, is_super_admin, onboarding_completed"));
    EXPECT_FALSE(all.contains(QStringLiteral("google")));
    EXPECT_EQ(UserRoleConfiguration::roleSelectList(PeloxAuth::ProfileSchemaConfig::allDisabled()),
              QStringLiteral("id, email, created_at, updated_at"));

    // Table and select list are compared with the shared AppConfig, not with literals, so the test
    // does not depend on what that configuration contains.
    const auto standard = UserRoleConfiguration::standard();
    EXPECT_EQ(standard.availableRoles, (QList<UserRoleType>{UserRoleType::admin, UserRoleType::advertiser}));
    EXPECT_EQ(standard.tableName, PeloxAuth::AppConfig::shared().profileTableName);
    EXPECT_EQ(standard.selectFields, UserRoleConfiguration::roleSelectList(PeloxAuth::AppConfig::shared().profileSchema));
    // List comparison is order-sensitive, and this order differs from that of allCases, which
    // starts with admin.
    EXPECT_EQ(UserRoleConfiguration::allRoles().availableRoles,
              (QList<UserRoleType>{UserRoleType::superAdmin, UserRoleType::admin, UserRoleType::moderator,
                                   UserRoleType::advertiser}));
    EXPECT_EQ(UserRoleConfiguration::adminOnly().availableRoles, QList<UserRoleType>{UserRoleType::admin});
}

} // namespace
