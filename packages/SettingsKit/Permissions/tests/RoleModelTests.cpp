/*
 * Checks the pure part of permissions: how a matrix is built from roles, how stored strings become
 * roles and permissions, and how a role, its overrides and the enabled catalogue combine into one
 * effective set. No service or gateway takes part. The time is a fixed instant passed in by the
 * tests, so expiry can be checked right at its boundary. Results are compared as sets of key
 * strings, which keeps the table of cases readable.
 */
#include "PermissionTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace SettingsKitTests;
using SettingsKit::PermissionOverride;
using SettingsKit::PermissionOverrideMode;
namespace Effective = SettingsKit::EffectivePermissions;

const Clock::Instant now = *Clock::fromReferenceDateSeconds(700000000);

// The random ids do no harm, since resolve() is given no user to match them against; key, mode and
// expiry are what the cases vary. Without an expiry argument the override is open-ended.
PermissionOverride entry(const char* key, PermissionOverrideMode mode, std::optional<Clock::Instant> expiresAt = {}) {
    return PermissionOverride{QUuid::createUuid(), QUuid::createUuid(), QString::fromLatin1(key), mode, std::nullopt,
                              now - std::chrono::hours(1), expiresAt};
}

QSet<QString> keysOf(const std::set<Permission>& permissions) {
    QSet<QString> keys;
    for (const auto p : permissions) {
        keys.insert(SettingsKit::key(p));
    }
    return keys;
}

TEST(RolePermissionMatrix, BuilderAssignsInheritsAndGrantsAll) {
    const auto matrix = sampleMatrix();
    EXPECT_EQ(matrix.permissions(Role::editor), (std::set{Permission::viewDashboard, Permission::editPages}));
    EXPECT_EQ(matrix.permissions(Role::admin).size(), 4u);
    EXPECT_EQ(matrix.roles(Permission::editPages), (std::set{Role::editor, Role::admin}));
    EXPECT_TRUE(matrix.isSupersetOfAllRoles(Role::admin));
    EXPECT_FALSE(matrix.isSupersetOfAllRoles(Role::user));

    // Covers two odd parents. A role that inherits from itself keeps view.dashboard and gains
    // pages.edit, and a role that inherits from one without an entry gets just its own additions.
    // Being named as a parent gives admin no permissions.
    const Matrix selfInherit([](Matrix::Builder& b) {
        b.assign(Role::user, {Permission::viewDashboard});
        b.inherit(Role::user, Role::user, {Permission::editPages});
        b.inherit(Role::editor, Role::admin, {Permission::manageUsers});
    });
    EXPECT_EQ(selfInherit.permissions(Role::user), (std::set{Permission::viewDashboard, Permission::editPages}));
    EXPECT_EQ(selfInherit.permissions(Role::editor), std::set{Permission::manageUsers});
    EXPECT_TRUE(selfInherit.permissions(Role::admin).empty());
}

TEST(RoleNames, ExactKeysAndTheDefaultRole) {
    EXPECT_EQ(SettingsKit::roleFromRawValue<Role>(QStringLiteral("admin")), Role::admin);
    // Matching is by exact case, so a misspelt role ends as the default role and cannot gain
    // rights by resembling admin.
    EXPECT_EQ(SettingsKit::roleFromRawValue<Role>(QStringLiteral("Admin")), Role::user);
    EXPECT_EQ(SettingsKit::roleFromRawValue<Role>(std::nullopt), Role::user);
    EXPECT_EQ(SettingsKit::caseForKey<Permission>(QStringLiteral("pages.edit")), Permission::editPages);
    EXPECT_EQ(SettingsKit::allKeys<Role>(),
              (QSet<QString>{QStringLiteral("user"), QStringLiteral("editor"), QStringLiteral("admin")}));
    EXPECT_EQ(Effective::defaultProtectedKeys(), QSet<QString>{QStringLiteral("admin.manage_global_pages")});
}

TEST(EffectivePermissions, ResolutionTable) {
    // Only editor has an entry. This lets the admin rows below show what overrides do on their
    // own, and the user row what a role without an entry gets.
    const Matrix globalOwner([](Matrix::Builder& b) {
        b.assign(Role::editor, {Permission::viewDashboard, Permission::manageGlobalPages});
    });
    const QSet<QString> protectedKeys = Effective::defaultProtectedKeys();
    // An empty catalogue is not the same as std::nullopt: with std::nullopt nothing is filtered,
    // with an empty set every unprotected key is filtered out.
    const QSet<QString> none;
    const QSet<QString> dashboardOnly{QStringLiteral("view.dashboard")};
    using Mode = PermissionOverrideMode;
    struct Case {
        const char* what;
        Role role;
        std::vector<PermissionOverride> overrides;
        std::optional<QSet<QString>> enabled;
        QSet<QString> expected;
    };
    // Role keys and overrides are combined in list order, so the later of a grant and a revoke
    // wins. The catalogue then filters, sparing protected keys that come from the role. In the
    // last row editor starts with view.dashboard and admin.manage_global_pages, the catalogue
    // holds pages.edit alone, and the protected key is what remains: being enabled does not grant
    // pages.edit. A protected key that comes from a grant alone is filtered like the others.
    const Case cases[] = {
        {"a role without an entry", Role::user, {}, std::nullopt, {}},
        {"no catalogue: role and grants", Role::editor, {entry("admin.manage_users", Mode::grant)}, std::nullopt,
         {"view.dashboard", "admin.manage_global_pages", "admin.manage_users"}},
        {"empty catalogue keeps protected role keys", Role::editor, {}, none, {"admin.manage_global_pages"}},
        {"disabled protected key stays with the role", Role::editor, {}, dashboardOnly,
         {"view.dashboard", "admin.manage_global_pages"}},
        {"a revoke still removes a protected key", Role::editor, {entry("admin.manage_global_pages", Mode::revoke)},
         dashboardOnly, {"view.dashboard"}},
        {"a grant cannot bring back a disabled protected key", Role::admin,
         {entry("admin.manage_global_pages", Mode::grant)}, dashboardOnly, {}},
        {"expiry equal to now is ignored", Role::admin, {entry("view.dashboard", Mode::grant, now)}, std::nullopt, {}},
        {"expiry a second later applies", Role::admin,
         {entry("view.dashboard", Mode::grant, now + std::chrono::seconds(1))}, std::nullopt, {"view.dashboard"}},
        {"grant then revoke", Role::admin,
         {entry("pages.edit", Mode::grant), entry("pages.edit", Mode::revoke)}, std::nullopt, {}},
        {"revoke then grant", Role::admin,
         {entry("pages.edit", Mode::revoke), entry("pages.edit", Mode::grant)}, std::nullopt, {"pages.edit"}},
        {"unknown key spelling", Role::admin, {entry("Pages.Edit", Mode::grant)}, std::nullopt, {}},
        {"a key the catalogue lacks is dropped", Role::editor, {}, QSet<QString>{QStringLiteral("pages.edit")},
         {"admin.manage_global_pages"}},
    };
    for (const auto& c : cases) {
        // Role::admin has no entry in this matrix, so only overrides count for it.
        const auto result = Effective::resolve(c.role, globalOwner, c.overrides, c.enabled, protectedKeys, now);
        EXPECT_EQ(keysOf(result), c.expected) << c.what;
    }
}

TEST(PermissionOverride, IsActiveUntilItsExpiry) {
    auto open = entry("pages.edit", PermissionOverrideMode::grant);
    EXPECT_TRUE(open.isActive(now + std::chrono::hours(10000)));
    // The expiry instant itself is already outside: one microsecond earlier is active, the same
    // instant is not.
    open.expiresAt = now;
    EXPECT_FALSE(open.isActive(now));
    EXPECT_TRUE(open.isActive(now - std::chrono::microseconds(1)));
}

} // namespace
