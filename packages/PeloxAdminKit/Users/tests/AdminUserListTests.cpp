// The admin panel's user list over a record with the panel's user fields:
// search before role, the three stable sorts and counts over every user.
#include "PeloxAdminKit/Users/AdminUserList.h"

#include <QStringList>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using namespace PeloxAdminKit;

// Five hand-made users go through filteredAdminUsers, which answers with positions in the vector
// rather than copies, and shown turns those positions into e-mail addresses so that a whole order
// can be compared at once. The record and the role type are declared here, and the role's text
// reaches the list through listRoleKey. Each test builds its own users, so none depends on
// another.
enum class ListRole { superAdmin, admin, moderator, user };

// These strings decide the order of the sort by role: admin, moderator, super_admin, user is their
// alphabetical order, not the order of the enumerators.
QString listRoleKey(ListRole role) {
    switch (role) {
    case ListRole::superAdmin: return QStringLiteral("super_admin");
    case ListRole::admin: return QStringLiteral("admin");
    case ListRole::moderator: return QStringLiteral("moderator");
    case ListRole::user: return QStringLiteral("user");
    }
    return {};
}

struct ListUser {
    QUuid id;
    QString email;
    std::optional<QString> username;
    ListRole role = ListRole::user;
    long long createdAt = 0;
    bool isActive = true;
    bool isSuperAdmin = false;
};

// The order and the ties matter. "zoe" and "no name" share createdAt 5 and two users are admins,
// so an unstable sort would show in the expected lists.
std::vector<ListUser> listUsers() {
    return {{QUuid::createUuid(), "zoe@x.org", QStringLiteral("zoe"), ListRole::user, 5},
            {QUuid::createUuid(), "adam@x.org", QStringLiteral("Adam"), ListRole::superAdmin, 9},
            {QUuid::createUuid(), "no name@x.org", std::nullopt, ListRole::admin, 5},
            {QUuid::createUuid(), "empty@x.org", QStringLiteral(""), ListRole::moderator, 1},
            {QUuid::createUuid(), "mia@x.org", QStringLiteral("mia"), ListRole::admin, 7}};
}

// The positions must come from a call over this same vector, since they are used as indexes
// without a range check.
QStringList shown(const std::vector<ListUser>& users, const std::vector<std::size_t>& positions) {
    QStringList names;
    for (const auto position : positions) {
        names << users[position].email;
    }
    return names;
}

TEST(AdminUserListTest, SearchOverridesTheRoleChipAndMatchesEmailOrUsername) {
    const auto users = listUsers();
    struct Case {
        QString search;
        std::optional<ListRole> role;
        QStringList expected;
    };
    // "ZOE" finds a plain user although the admin chip is set. A single space is a real search
    // text and matches just the address that contains one. Only the empty search lets the role
    // decide.
    const Case cases[] = {
        {QStringLiteral("ZOE"), ListRole::admin, {"zoe@x.org"}},
        {QStringLiteral(" "), std::nullopt, {"no name@x.org"}},
        {QString(), ListRole::admin, {"mia@x.org", "no name@x.org"}},
        {QStringLiteral("adam"), std::nullopt, {"adam@x.org"}},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(shown(users, filteredAdminUsers(users, entry.search, entry.role, AdminUserSortOrder::recent, listRoleKey)),
                  entry.expected)
            << entry.search.toStdString();
    }
}

TEST(AdminUserListTest, SortsAreStableWithOneKeyEach) {
    const auto users = listUsers();
    const std::optional<ListRole> none;
    // By createdAt, newest first: 9, 7, 5, 5, 1. The two fives stay in list order, zoe before "no
    // name".
    EXPECT_EQ(shown(users, filteredAdminUsers(users, QString(), none, AdminUserSortOrder::recent, listRoleKey)),
              (QStringList{"adam@x.org", "mia@x.org", "zoe@x.org", "no name@x.org", "empty@x.org"}));
    // An empty username sorts first; upper case before lower case; no username sorts by e-mail.
    EXPECT_EQ(shown(users, filteredAdminUsers(users, QString(), none, AdminUserSortOrder::alphabetical, listRoleKey)),
              (QStringList{"empty@x.org", "adam@x.org", "mia@x.org", "no name@x.org", "zoe@x.org"}));
    // Both admins compare equal, so "no name" stays before mia as in the list, even though mia is
    // newer.
    EXPECT_EQ(shown(users, filteredAdminUsers(users, QString(), none, AdminUserSortOrder::role, listRoleKey)),
              (QStringList{"no name@x.org", "mia@x.org", "empty@x.org", "adam@x.org", "zoe@x.org"}));
}

TEST(AdminUserListTest, CountsNamesAndInitials) {
    const auto users = listUsers();
    EXPECT_EQ(adminUserCount(users, std::optional<ListRole>()), 5);
    EXPECT_EQ(adminUserCount(users, std::optional(ListRole::admin)), 2);
    EXPECT_EQ(adminUserCount(std::vector<ListUser>{}, std::optional(ListRole::admin)), 0);
    EXPECT_EQ(adminUserName(users[2]), QStringLiteral("no name@x.org"));
    EXPECT_EQ(adminUserInitial(users[1]), QStringLiteral("A"));
    // An empty username still counts as a username, so the initial is empty and does not fall back
    // to the e-mail.
    EXPECT_TRUE(adminUserInitial(users[3]).isEmpty());
    EXPECT_EQ(AdminUserSortOrders::title(AdminUserSortOrder::role), QStringLiteral("By Role"));
}

} // namespace
