// Corvak's roles and page catalogue by tables: the role texts the back end
// stores, the default pages of each role, the roles each role may give, an entry for every section and
// settings page, and agreement with the demonstration's catalogue.
#include "Corvak/Navigation/AppSection.h"
#include "Corvak/Shell/SettingsPages.h"
#include "Corvak/UserAdmin/CorvakAccess.h"

#include "SharedInterfaces/SettingsVisibility.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "testing/FakeBackend/AdminUsersFixture.h"
#include "testing/FakeBackend/FakeBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

namespace {

using Corvak::CorvakPage;
using Corvak::CorvakRole;

// Pins three texts for each role: the stored one, the shown one and, by the row's position, its
// place in the menu. Changing a stored text would break the reading of rows already written with
// it, so the table spells the texts out instead of deriving them from the enum.
TEST(CorvakAccessRoles, RawValuesAreTheStoredRoleTextsAndReadBack) {
    const struct {
        CorvakRole role;
        const char* raw;
        const char* name;
    } rows[] = {
        {CorvakRole::superAdmin, "super_admin", "Super Admin"},
        {CorvakRole::admin, "admin", "Administrator"},
        {CorvakRole::moderator, "moderator", "Moderator"},
        {CorvakRole::advertiser, "advertiser", "Advertiser"},
        {CorvakRole::user, "user", "User"},
    };
    const auto roles = Corvak::CorvakAccess::allRoles();
    // Asserted rather than expected, because the loop below indexes roles by the table's positions
    // and would read past the end of a shorter list.
    ASSERT_EQ(roles.size(), static_cast<qsizetype>(std::size(rows)));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].raw);
        EXPECT_EQ(roles[static_cast<qsizetype>(i)], rows[i].role) << "menu order";
        EXPECT_EQ(SettingsKit::key(rows[i].role), QString::fromLatin1(rows[i].raw));
        // With the line above this closes the round trip: superAdmin is written as "super_admin",
        // and "super_admin" is read back as superAdmin.
        EXPECT_EQ(SettingsKit::roleFromRawValue<CorvakRole>(QString::fromLatin1(rows[i].raw)), rows[i].role);
        EXPECT_EQ(Corvak::displayName(rows[i].role), QString::fromUtf8(rows[i].name));
        EXPECT_FALSE(Corvak::symbolName(rows[i].role).isEmpty());
        EXPECT_TRUE(Corvak::color(rows[i].role).isValid());
    }
}

TEST(CorvakAccessRoles, TextsThatNameNoRoleReadAsUser) {
    // The cases are a missing value, a null string, wrong capitals, the enumerator's own spelling
    // and a leading space. Matching is exact, with no trimming or case folding, so " admin" does
    // not become admin.
    for (const auto& text : {std::optional<QString>(), std::optional<QString>(QString()),
                             std::optional<QString>(QStringLiteral("Admin")),
                             std::optional<QString>(QStringLiteral("superAdmin")),
                             std::optional<QString>(QStringLiteral(" admin"))}) {
        EXPECT_EQ(SettingsKit::roleFromRawValue<CorvakRole>(text), CorvakRole::user) << text.value_or("<none>").toStdString();
    }
}

TEST(CorvakAccessRoles, ProfileFlagsMapToTheirHighestRole) {
    const struct {
        bool superAdmin, admin, moderator, advertiser;
        CorvakRole role;
    } rows[] = {
        {false, false, false, false, CorvakRole::user},
        {false, false, false, true, CorvakRole::advertiser},
        {false, false, true, true, CorvakRole::moderator},
        {false, true, true, true, CorvakRole::admin},
        {true, false, false, false, CorvakRole::superAdmin},
        {true, true, true, true, CorvakRole::superAdmin},
    };
    // The flags are ranked super administrator, administrator, moderator, advertiser, and the
    // highest one set decides. Moderator with advertiser gives moderator; the super administrator
    // flag is enough alone, without the administrator flag.
    for (const auto& row : rows) {
        EXPECT_EQ(Corvak::roleFromProfileFlags(row.superAdmin, row.admin, row.moderator, row.advertiser), row.role)
            << SettingsKit::key(row.role).toStdString();
    }
}

// The Users page is shown to administrators by the profile's flags; the
// roles whose defaults include user management must be exactly those.
TEST(CorvakAccessRoles, UserManagementRightAgreesWithTheAdministratorPageVisibility) {
    // Counts through the 16 combinations of four flags, one bit for each flag. For example, 6 is
    // binary 0110: admin and moderator are set, the role is admin, and both sides must answer
    // alike.
    for (int bits = 0; bits < 16; ++bits) {
        const bool superAdmin = bits & 1, admin = bits & 2, moderator = bits & 4, advertiser = bits & 8;
        const auto role = Corvak::roleFromProfileFlags(superAdmin, admin, moderator, advertiser);
        EXPECT_EQ(Corvak::CorvakAccess::canManageUsers(role),
                  SharedInterfaces::isVisible(SharedInterfaces::SettingsVisibility::adminOnly, admin, superAdmin))
            << bits;
    }
}

TEST(CorvakAccessMatrix, DefaultPagesOfEachRole) {
    // The table samples the catalogue: pages open to each role, pages for super administrators
    // alone, and user management, which starts at administrator. The checks after the loop deal
    // with the pages that have no row.
    const auto& matrix = Corvak::CorvakAccess::matrix();
    const struct {
        CorvakPage page;
        bool user, advertiser, moderator, admin, superAdmin;
    } rows[] = {
        {CorvakPage::optionsPicker, true, true, true, true, true},
        {CorvakPage::account, true, true, true, true, true},
        {CorvakPage::termLibrary, true, true, true, true, true},
        {CorvakPage::autoResearch, false, false, false, false, true},
        {CorvakPage::features, false, false, false, false, true},
        {CorvakPage::settingsThemes, true, true, true, true, true},
        {CorvakPage::manageUsers, false, false, false, true, true},
        {CorvakPage::manageGlobalPages, false, false, false, false, true},
        {CorvakPage::adminConsole, false, false, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(SettingsKit::key(row.page).toStdString());
        EXPECT_EQ(matrix.permissions(CorvakRole::user).contains(row.page), row.user);
        EXPECT_EQ(matrix.permissions(CorvakRole::advertiser).contains(row.page), row.advertiser);
        EXPECT_EQ(matrix.permissions(CorvakRole::moderator).contains(row.page), row.moderator);
        EXPECT_EQ(matrix.permissions(CorvakRole::admin).contains(row.page), row.admin);
        EXPECT_EQ(matrix.permissions(CorvakRole::superAdmin).contains(row.page), row.superAdmin);
    }
    EXPECT_TRUE(matrix.isSupersetOfAllRoles(CorvakRole::superAdmin));
    // Comparing with the number of enum cases catches a page added to CorvakPage but not given to
    // super administrators, even when the table above does not name it.
    EXPECT_EQ(matrix.permissions(CorvakRole::superAdmin).size(), Coding::allCases<CorvakPage>().size());
    // The two helpers' answers must follow the manageGlobalPages row: administrators manage users
    // but not the global pages.
    EXPECT_FALSE(Corvak::CorvakAccess::canManageGlobalPages(CorvakRole::admin));
    EXPECT_TRUE(Corvak::CorvakAccess::canManageGlobalPages(CorvakRole::superAdmin));
}

// What a signed-in user's role may give: nothing without user management,
// and never a role with pages the giver does not have.
TEST(CorvakAccessRoles, EachRoleMayGiveOnlyRolesWithinItsOwnPages) {
    using enum CorvakRole;
    // QList equality includes order, so the roles must also come in menu order. An administrator
    // may give its own role but not super administrator, whose pages include manageGlobalPages,
    // which administrators lack. Moderators get an empty list because they have no user
    // management.
    const struct {
        CorvakRole viewer;
        QList<CorvakRole> grantable;
    } rows[] = {
        {superAdmin, {superAdmin, admin, moderator, advertiser, user}},
        {admin, {admin, moderator, advertiser, user}},
        {moderator, {}},
        {advertiser, {}},
        {user, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Corvak::CorvakAccess::grantableRoles(row.viewer), row.grantable)
            << SettingsKit::key(row.viewer).toStdString();
    }
}

TEST(CorvakAccessCatalogue, EverySectionHasAPageEntryUnderItsSidebarGroup) {
    const auto& matrix = Corvak::CorvakAccess::matrix();
    // Walks the navigation's own list of sections, so a section added there without a matching
    // page in the access catalogue fails here.
    for (const auto appSection : Corvak::AppSections::allCases) {
        const auto raw = Corvak::AppSections::rawValue(appSection);
        SCOPED_TRACE(raw.toStdString());
        // A section is tied to its page by key alone: the raw value optionsPicker must be found as
        // "section.optionsPicker". Renaming one side breaks the link.
        const auto page = SettingsKit::caseForKey<CorvakPage>(QStringLiteral("section.") + raw);
        // Stops the test at the first section without a page, since the lines below dereference
        // the result.
        ASSERT_TRUE(page.has_value());
        EXPECT_EQ(Corvak::displayName(*page), Corvak::AppSections::title(appSection));
        // The page's group is the raw value of the sidebar group; the line above compares the
        // page's name with the section's title.
        EXPECT_EQ(Corvak::section(*page), Corvak::AppSections::groupRawValue(Corvak::AppSections::group(appSection)));
        // A plain user has exactly the sections not reserved for super administrators.
        EXPECT_EQ(matrix.permissions(CorvakRole::user).contains(*page),
                  !Corvak::AppSections::requiresSuperAdmin(appSection));
    }
}

TEST(CorvakAccessCatalogue, EverySettingsPageCorvakAddsHasAnEntry) {
    for (const char* id : {Corvak::accountPageID, Corvak::updatesPageID, Corvak::dataPageID, Corvak::themesPageID}) {
        const QString pageId = QString::fromLatin1(id);
        // Guards the cut two lines below, which drops seven characters without looking at them.
        ASSERT_TRUE(pageId.startsWith(QLatin1String("corvak.")));
        // "corvak." is seven characters long, so an id "corvak.x" is looked up as "settings.x".
        const auto page = SettingsKit::caseForKey<CorvakPage>(QStringLiteral("settings.") + pageId.mid(7));
        ASSERT_TRUE(page.has_value()) << id;
        EXPECT_EQ(Corvak::section(*page), QStringLiteral("Settings"));
    }
}

TEST(CorvakAccessCatalogue, DefinitionsAreUniqueEnabledAndGroupedInTheListedOrder) {
    const auto definitions = Corvak::CorvakAccess::pageDefinitions();
    const auto order = Corvak::CorvakAccess::sectionOrder();
    EXPECT_EQ(order, (QStringList{"Research", "Trading", "Reference", "Settings", "Administration"}));
    // This count and the unique keys checked in the loop together leave no room for a page listed
    // twice in place of another.
    ASSERT_EQ(definitions.size(), Coding::allCases<CorvakPage>().size());
    std::set<QString> keys;
    for (const auto& definition : definitions) {
        SCOPED_TRACE(definition.key.toStdString());
        // insert reports false in second when the key is already in the set, so a repeated key
        // fails at its second definition.
        EXPECT_TRUE(keys.insert(definition.key).second) << "duplicate key";
        EXPECT_TRUE(order.contains(definition.section));
        EXPECT_FALSE(definition.displayName.isEmpty());
        EXPECT_TRUE(definition.isEnabled);
    }
    // The key is pinned as literal text because permission evaluators are asked by text; the Users
    // page tests refuse this same key.
    EXPECT_TRUE(keys.contains(QStringLiteral("admin.manage_global_pages")));
}

// The demonstration's people joined before the day the demonstration runs on,
// whatever day that is.
TEST(CorvakAccessCatalogue, TheDemonstrationUsersJoinedBeforeItsToday) {
    // The two days lie about 598 days apart, more than the 366-day window checked below. Join
    // dates written as fixed days could therefore not pass for both; they have to be reckoned from
    // the given now.
    for (const char* today : {"2025-06-13T16:00:00Z", "2027-02-01T09:00:00Z"}) {
        const auto now = *Coding::parseIso8601(today, Coding::FractionalSeconds::forbidden);
        Clock::ManualClock clock(now);
        Testing::FakeBackend backend(clock);
        backend.createTable(QStringLiteral("profiles"));
        // The same now goes to the clock and to the seeding, so the bounds below are measured from
        // the moment the rows were made for.
        Testing::serveDemoAdminUsers(backend, now);
        const auto profiles = backend.rows(QStringLiteral("profiles"));
        // Without this an empty table would pass, as the loop would have nothing to check.
        ASSERT_GT(profiles.size(), 1);
        for (const auto& profile : profiles) {
            // Stored times may carry fractions of a second, while the literal days above are
            // parsed with fractions forbidden.
            const auto joined = Coding::parseIso8601(profile["created_at"].get<std::string>(),
                                                     Coding::FractionalSeconds::allowed);
            ASSERT_TRUE(joined) << profile.dump();
            EXPECT_LT(*joined, now) << today << ": " << profile["username"].dump();
            EXPECT_GT(*joined, now - std::chrono::days(366)) << today << ": " << profile["username"].dump();
        }
    }
}

// The demonstration's back end lists Corvak's own pages, so the page screens
// and the access grid show the same catalogue.
TEST(CorvakAccessCatalogue, TheDemonstrationCatalogueIsCorvaksCatalogue) {
    Clock::ManualClock clock;
    Testing::FakeBackend backend(clock);
    backend.createTable(QStringLiteral("profiles"));
    Testing::serveDemoAdminUsers(backend);
    const auto rows = backend.rows(QStringLiteral("permissions"));
    const auto definitions = Corvak::CorvakAccess::pageDefinitions();
    // Must hold before the loop, which uses one index for both lists. Comparing by position makes
    // the order part of the agreement as well as the content.
    ASSERT_EQ(static_cast<std::size_t>(rows.size()), definitions.size());
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const auto& row = rows[static_cast<qsizetype>(i)];
        EXPECT_EQ(QString::fromStdString(row["key"].get<std::string>()), definitions[i].key);
        EXPECT_EQ(QString::fromStdString(row["display_name"].get<std::string>()), definitions[i].displayName);
        EXPECT_EQ(QString::fromStdString(row["section"].get<std::string>()), definitions[i].section);
    }
    // Every stored role text reads back as the role it names.
    for (const auto& profile : backend.rows(QStringLiteral("profiles"))) {
        // Reading alone would not show a bad text, since unknown texts read as user. Writing the
        // role back does: "Admin" would come back as "user" and differ.
        const auto text = QString::fromStdString(profile["system_role"].get<std::string>());
        EXPECT_EQ(SettingsKit::key(SettingsKit::roleFromRawValue<CorvakRole>(text)), text);
    }
}

} // namespace
