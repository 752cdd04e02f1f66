/*
 * Checks the logic behind the user list without a back end or a widget. Rows are built in memory,
 * a search index is made over them, and its filter answers with positions into the same rows,
 * which a helper turns into usernames for comparison. Other tests cover which page the list shows,
 * the count text, the filter chips, the fallback of unknown roles and the entries of a role
 * control.
 */
#include "SettingsKit/UserManagement/UserListState.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

using namespace SettingsKit;

namespace {

const QUuid north = QUuid::fromString(QStringLiteral("d15d15d1-3333-4333-8333-333333333333"));

// Each call makes a fresh random id, so rows are told apart by username. The last name is not set,
// so no search hit can come from it.
UserProfileRow user(QString username, std::optional<QString> first, std::optional<QString> email,
                    QString role = "teacher", std::optional<QUuid> organization = std::nullopt) {
    UserProfileRow row;
    row.id = QUuid::createUuid();
    row.username = std::move(username);
    row.firstName = std::move(first);
    row.email = std::move(email);
    row.systemRole = std::move(role);
    row.organizationId = organization;
    return row;
}

// Takes positions, not rows: the vector passed here has to be the one that was filtered, or the
// positions point at other users. Their order is kept, so the comparisons also check the order.
QStringList usernames(const std::vector<UserProfileRow>& users, const std::vector<std::size_t>& kept) {
    QStringList names;
    for (const auto i : kept) {
        names << users[i].username;
    }
    return names;
}

RoleCatalogue roles() {
    return {{{"teacher", "Teacher", "person", Qt::blue}, {"admin", "Administrator", "shield", Qt::red}}, "teacher"};
}

} // namespace

TEST(UserListFiltering, SearchesNamesEmailsAndUsernamesFoldingCaseAndDiacritics) {
    const std::vector<UserProfileRow> users{
        user("u1", "Anna", std::nullopt),
        user("u2", std::nullopt, "joanne@example.com"),
        user("JOANN", std::nullopt, std::nullopt),
        user("u4", "  Ann ", std::nullopt),
        user("u5", "Bob", "bob@example.com"),
        user("u6", QString::fromUtf8("Ånnika"), std::nullopt),
        user("u7", "Mary ann", std::nullopt),
    };
    const UserSearchIndex index(users);
    struct Case {
        QString query;
        QStringList expected;
    };
    // The query keeps its spaces while the outer spaces of a name do not count: " ann" finds "Mary
    // ann" through the inner space but not "  Ann ". Three spaces are a real query that no row
    // contains, whereas the empty query lets all seven rows through.
    const Case cases[] = {
        {"ann", {"u1", "u2", "JOANN", "u4", "u6", "u7"}},
        {" ann", {"u7"}},
        {"ANN", {"u1", "u2", "JOANN", "u4", "u6", "u7"}},
        {QString::fromUtf8("ånn"), {"u1", "u2", "JOANN", "u4", "u6", "u7"}},
        {"   ", {}},
        {"", {"u1", "u2", "JOANN", "u4", "u5", "u6", "u7"}},
        {"example", {"u2", "u5"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(usernames(users, index.filter(users, {c.query, std::nullopt, std::nullopt})), c.expected)
            << c.query.toStdString();
    }
    EXPECT_EQ(foldedForSearch(QString::fromUtf8("Ångström ÉCOLE")), QStringLiteral("angstrom ecole"));
}

TEST(UserListFiltering, RoleFilterIsExactAndOrganizationFilterNeedsAnOrganization) {
    const std::vector<UserProfileRow> users{user("a", std::nullopt, std::nullopt, "admin", north),
                                            user("b", std::nullopt, std::nullopt, "Admin"),
                                            user("c", std::nullopt, std::nullopt, "teacher", north),
                                            user("d", std::nullopt, std::nullopt, "teacher")};
    const UserSearchIndex index(users);
    EXPECT_EQ(usernames(users, index.filter(users, {"", QString("admin"), std::nullopt})), QStringList({"a"}));
    EXPECT_EQ(usernames(users, index.filter(users, {"", std::nullopt, north})), QStringList({"a", "c"}));
    EXPECT_EQ(usernames(users, index.filter(users, {"", QString("teacher"), north})), QStringList({"c"}));
    // Without an index (a list it was not built from) the result is the same.
    EXPECT_EQ(usernames(users, UserSearchIndex().filter(users, {"C", QString("teacher"), north})), QStringList({"c"}));
}

TEST(UserListFiltering, ContentStateCountTextAndChips) {
    // Loading wins over an error and over three rows, and an error wins over three rows. With zero
    // rows the last flag decides, false giving noUsers and true noMatches.
    EXPECT_EQ(userListContent(true, QString("x"), 3, true), UserListContent::loading);
    EXPECT_EQ(userListContent(false, QString("x"), 3, false), UserListContent::error);
    EXPECT_EQ(userListContent(false, std::nullopt, 3, false), UserListContent::list);
    EXPECT_EQ(userListContent(false, std::nullopt, 0, false), UserListContent::noUsers);
    EXPECT_EQ(userListContent(false, std::nullopt, 0, true), UserListContent::noMatches);

    // Number formatting through the default locale then no longer depends on the machine's
    // settings. The default belongs to the process, so it stays in force for tests that run later
    // in it.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(userCountText(3, 10, true), QStringLiteral("3 of 10"));
    EXPECT_EQ(userCountText(3, 10, false), QStringLiteral("10 users"));
    EXPECT_EQ(userCountText(1, 1, false), QStringLiteral("1 users"));

    const std::vector<OrganizationOption> organizations{{north, "North"}};
    // The filter takes the search text first, yet the chips come as role, organization, search.
    // The key "admin" and the id are shown through their display names, the text in curly quotes.
    const auto chips = filterChips({"ann", QString("admin"), north}, roles(), organizations);
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_EQ(chips[0], (FilterChip{FilterChip::Kind::role, "Administrator", "person.3"}));
    EXPECT_EQ(chips[1].label, "North");
    EXPECT_EQ(chips[2].label, QString::fromUtf8("“ann”"));
    EXPECT_TRUE(filterChips({}, roles(), organizations).empty());
}

TEST(UserListFiltering, RolesResolveToTheDefaultAndInitialsAreGraphemes) {
    EXPECT_EQ(roles().resolve("admin").displayName, "Administrator");
    // Keys are compared with their case, so "ADMIN" names no role and gets the default, just as
    // the empty text does.
    EXPECT_EQ(roles().resolve("ADMIN").key, "teacher");
    EXPECT_EQ(roles().resolve("").key, "teacher");
    EXPECT_EQ(userInitial("ann"), "A");
    EXPECT_EQ(userInitial(""), "");
    // The letter is e followed by the combining accent U+0301, two code units but one grapheme;
    // taking the first code unit alone would lose the accent.
    EXPECT_EQ(userInitial(QString::fromUtf8("e\u0301mile")), QString::fromUtf8("E\u0301"));
    EXPECT_EQ(organizationName(user("a", std::nullopt, std::nullopt, "t", north), {{north, "North"}}), "North");
    EXPECT_EQ(organizationName(user("a", std::nullopt, std::nullopt, "t", QUuid::createUuid()), {{north, "North"}}),
              std::nullopt);
}

// The entries of a role control: the roles the signed-in user may give, and
// the user's current role wherever it stands, marked so a menu never offers
// it and a picker shows it without offering it back.
TEST(UserListFiltering, RoleControlsOfferTheGrantableRolesAndShowTheCurrentOne) {
    RoleCatalogue three{{{"owner", "Owner", "crown", Qt::red},
                         {"teacher", "Teacher", "person", Qt::blue},
                         {"pupil", "Pupil", "person", Qt::green}},
                        "pupil"};
    // Copies the three-role catalogue and limits which keys may be given. With grantableKeys left
    // unset, as in the first two rows, all three are on offer.
    const auto only = [three](std::optional<QStringList> grantable) {
        auto roles = three;
        roles.grantableKeys = std::move(grantable);
        return roles;
    };
    using Entry = std::tuple<QString, bool, bool>;
    // Each entry reads key, grantable, current, and the entries follow the catalogue's order, not
    // that of the grantable keys: a list of pupil, teacher still shows teacher first. For
    // "janitor" the default pupil counts as current, and since just teacher may be given, pupil
    // appears with false and true.
    const struct {
        const char* name;
        RoleCatalogue roles;
        std::optional<QString> current;
        std::vector<Entry> choices;
    } rows[] = {
        {"the host does not say: every role", three, QString("teacher"),
         {{"owner", true, false}, {"teacher", true, true}, {"pupil", true, false}}},
        {"a new user, every role", three, std::nullopt,
         {{"owner", true, false}, {"teacher", true, false}, {"pupil", true, false}}},
        {"all but the top role", only(QStringList{"teacher", "pupil"}), QString("pupil"),
         {{"teacher", true, false}, {"pupil", true, true}}},
        {"a current role that may not be given is shown, not offered", only(QStringList{"teacher", "pupil"}),
         QString("owner"), {{"owner", false, true}, {"teacher", true, false}, {"pupil", true, false}}},
        {"a text naming no role is the default role", only(QStringList{"teacher"}), QString("janitor"),
         {{"teacher", true, false}, {"pupil", false, true}}},
        {"a new user, all but the top role", only(QStringList{"pupil", "teacher"}), std::nullopt,
         {{"teacher", true, false}, {"pupil", true, false}}},
        {"nothing to give", only(QStringList{}), QString("teacher"), {{"teacher", false, true}}},
        {"nothing to give to a new user", only(QStringList{}), std::nullopt, {}},
        {"a key the host does not list is no role", only(QStringList{"janitor"}), std::nullopt, {}},
    };
    for (const auto& row : rows) {
        std::vector<Entry> shown;
        for (const auto& choice : roleChoices(row.roles, row.current)) {
            shown.emplace_back(choice.role.key, choice.grantable, choice.current);
        }
        EXPECT_EQ(shown, row.choices) << row.name;
    }
}
