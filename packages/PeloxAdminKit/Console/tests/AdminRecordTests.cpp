/*
 * Checks how admin data crosses between text or JSON and the console's types: enumerations read
 * from raw strings, section search, profile rows and the column list used to select them. A
 * profile row is first parsed by SupabaseUserProfile and then mapped by adminUser() to the user
 * the console lists. Parsing is strict about kinds but lenient about absent fields, and the
 * mapping fills the gaps with defaults.
 */
#include "PeloxAdminKit/Console/AdminProfileRow.h"
#include "PeloxAdminKit/Console/AdminRecords.h"
#include "PeloxAdminKit/Console/PeloxAdminDashboard.h"

#include "PeloxAuth/AppConfig.h"

#include "platform/Coding/Iso8601.h"

#include <gtest/gtest.h>

using namespace PeloxAdminKit;
using Coding::Json;

// Raw values are matched letter for letter, with no folding of case and no shortened forms, and a
// mismatch gives nullopt and not a default. Changing a raw value therefore stops stored or
// received text from being read.
TEST(AdminRecords, EnumerationsReadBackOnlyFromTheirExactRawValues) {
    EXPECT_EQ(Coding::fromString<AdminSection>("System Overview"), AdminSection::overview);
    EXPECT_EQ(Coding::fromString<AdminSection>("system overview"), std::nullopt);
    EXPECT_EQ(Coding::fromString<AdminSection>("Overview"), std::nullopt);
    EXPECT_EQ(Coding::fromString<LogLevel>("ERROR"), LogLevel::error);
    EXPECT_EQ(Coding::fromString<LogLevel>("error"), std::nullopt);
    EXPECT_EQ(Coding::fromString<UserRole>("super_admin"), UserRole::superAdmin);
    EXPECT_EQ(Coding::fromString<UserRole>("Super Admin"), std::nullopt);
    EXPECT_EQ(Coding::fromString<DashboardSection>("Users"), DashboardSection::users);
    EXPECT_EQ(Coding::fromString<DashboardSection>("users"), std::nullopt);
    EXPECT_EQ(Coding::fromString<DashboardSection>("User"), std::nullopt);
    // Both the number and the order of sections are fixed here, so inserting one in the middle
    // breaks the index check.
    const auto sections = Coding::allCases<AdminSection>();
    ASSERT_EQ(sections.size(), 9u);
    EXPECT_EQ(sections.front(), AdminSection::overview);
    EXPECT_EQ(sections[3], AdminSection::aiModels);
    EXPECT_EQ(sections.back(), AdminSection::monitoring);
    EXPECT_EQ(color(APIStatus::disconnected), color(APIStatus::error));
    EXPECT_EQ(color(APIStatus::unknown), AdminColor::gray);
}

TEST(AdminRecords, SectionSearchIsCaseInsensitiveContainmentOverTheTitles) {
    struct Case {
        const char* search;
        std::vector<AdminSection> expected;
    };
    const auto all = Coding::allCases<AdminSection>();
    // The search is used as typed, without trimming: a leading space still matches because the
    // title has a space before Logs, while a trailing space matches nothing. An empty search
    // returns every section in its declared order.
    const Case cases[] = {
        {"", std::vector<AdminSection>(all.begin(), all.end())},
        {"system", {AdminSection::overview, AdminSection::logs}},
        {"SYSTEM", {AdminSection::overview, AdminSection::logs}},
        {"user", {AdminSection::users}},
        {"xyz", {}},
        {" Logs", {AdminSection::logs}},
        {"Logs ", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filteredSections(QString::fromLatin1(c.search)), c.expected) << c.search;
    }
}

TEST(AdminProfileRow, ReadsMissingAndNullAsAbsentAndRefusesWrongKinds) {
    const auto id = "0B7E3D1C-95A4-4F7E-9A37-1C1F0F6D2A11";
    auto only = SupabaseUserProfile::fromJson(Json{{"id", id}});
    ASSERT_TRUE(only.has_value());
    EXPECT_FALSE(only->email || only->username || only->isAdmin || only->isSuperAdmin || only->createdAt);
    // The id is read in either case but written in lower case, and absent fields are left out of
    // the output, not written as null.
    EXPECT_EQ(only->toJson(), (Json{{"id", "0b7e3d1c-95a4-4f7e-9a37-1c1f0f6d2a11"}}));

    // Null reads the same as a missing key, and a key the type does not know is ignored.
    auto nulls = SupabaseUserProfile::fromJson(Json{{"id", id}, {"is_admin", nullptr}, {"email", nullptr}, {"extra", 3}});
    ASSERT_TRUE(nulls.has_value());
    EXPECT_EQ(nulls->isAdmin, std::nullopt);

    // The date has a space in place of the T and a single fractional digit: .5 must be read as 500
    // milliseconds, not 5.
    auto dated = SupabaseUserProfile::fromJson(Json{{"id", id}, {"created_at", "2026-01-02 03:04:05.5+00:00"}});
    ASSERT_TRUE(dated.has_value());
    EXPECT_EQ(dated->createdAt, Coding::parseIso8601("2026-01-02T03:04:05.500Z", Coding::FractionalSeconds::required));

    // One bad field refuses the whole row: a missing or malformed id, a number as email, the text
    // "true" in place of a boolean, or a date that cannot be read.
    for (const auto& bad : {Json{{"email", "a@b.c"}}, Json{{"id", "not-a-uuid"}}, Json{{"id", id}, {"email", 4}},
                            Json{{"id", id}, {"is_admin", "true"}}, Json{{"id", id}, {"created_at", "yesterday"}}}) {
        EXPECT_FALSE(SupabaseUserProfile::fromJson(bad).has_value()) << bad.dump();
    }
}

TEST(AdminProfileRow, MapsToTheConsolesUserByTheSuperAdministratorFlagAlone) {
    const auto now = Coding::parseIso8601("2026-03-01T12:00:00Z", Coding::FractionalSeconds::forbidden).value();
    struct Case {
        Json row;
        QString email;
        UserRole role;
    };
    const auto id = std::string("0b7e3d1c-95a4-4f7e-9a37-1c1f0f6d2a11");
    // The user's email field holds a display label. A name wins over the username, the username
    // over the email address, and Unknown is the last resort. Names are trimmed and blank ones
    // skipped, so a first name of one space gives way to Byron. The is_admin flag alone leaves the
    // role at user.
    const Case cases[] = {
        {Json{{"id", id}}, "Unknown", UserRole::user},
        {Json{{"id", id}, {"first_name", "  Ada  "}}, "Ada", UserRole::user},
        {Json{{"id", id}, {"first_name", " "}, {"last_name", "Byron"}, {"username", "ada"}}, "Byron", UserRole::user},
        {Json{{"id", id}, {"username", ""}, {"email", "ada@example.com"}}, "ada@example.com", UserRole::user},
        {Json{{"id", id}, {"username", "ada"}}, "ada", UserRole::user},
        {Json{{"id", id}, {"email", "x@y.z"}, {"is_admin", true}, {"is_super_admin", false}}, "x@y.z", UserRole::user},
        {Json{{"id", id}, {"email", "x@y.z"}, {"is_super_admin", true}}, "x@y.z", UserRole::superAdmin},
    };
    for (const auto& c : cases) {
        const auto user = SupabaseUserProfile::fromJson(c.row).value().adminUser(now);
        EXPECT_EQ(user.email, c.email) << c.row.dump();
        EXPECT_EQ(user.role, c.role) << c.row.dump();
        EXPECT_EQ(user.isSuperAdmin, c.role == UserRole::superAdmin);
        // None of these rows has a creation date, so the instant passed in takes its place;
        // likewise a missing is_active counts as active.
        EXPECT_EQ(user.createdAt, now);
        EXPECT_TRUE(user.isActive);
        EXPECT_FALSE(user.lastSignIn);
    }
    // A deactivated user lists as inactive.
    EXPECT_FALSE(SupabaseUserProfile::fromJson(Json{{"id", id}, {"is_active", false}}).value().adminUser(now).isActive);
}

TEST(AdminProfileRow, AdminSelectsNeverNameTheGoogleTokenColumns) {
    // Even with every optional column disabled the select keeps its four leading columns, and no
    // schema may bring in the token columns.
    for (const auto& schema : {PeloxAuth::ProfileSchemaConfig::allEnabled(), PeloxAuth::ProfileSchemaConfig::allDisabled(),
                               PeloxAuth::ProfileSchemaConfig::displayOnly()}) {
        const auto select = adminProfileSelect(schema);
        EXPECT_FALSE(select.contains(QStringLiteral("google"))) << select.toStdString();
        EXPECT_TRUE(select.startsWith(QStringLiteral("id, email, created_at, updated_at")));
    }
    // The exact text is compared, so adding or reordering a column has to be matched here on
    // purpose.
    EXPECT_EQ(adminProfileSelect(PeloxAuth::ProfileSchemaConfig::allEnabled()),
              QStringLiteral("id, email, created_at, updated_at, username, first_name, last_name, avatar_url, is_admin, "
                             "is_super_admin, onboarding_completed, is_active"));
}
