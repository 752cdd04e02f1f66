// What the user roles screen shows: chips and counts, search, filter and sort
// of the list, the empty state, the row's badges and the confirmation texts.
#include "PeloxAdminKit/Users/UserRoleList.h"

#include <gtest/gtest.h>

namespace {

using namespace PeloxAdminKit;

// Builds a user from plain text, with the given roles set as flags. Passing std::nullopt as the
// display name makes the username the shown name, which several tests rely on.
UserRoleItem person(const char* username, std::optional<QString> displayName, const char* id,
                    std::initializer_list<UserRoleType> roles = {}) {
    UserRoleItem item;
    // QUuid turns malformed text into a null id without an error, so the ids passed in must be
    // complete.
    item.id = QUuid(QString::fromUtf8(id));
    item.username = QString::fromUtf8(username);
    item.displayName = std::move(displayName);
    for (const auto role : roles) {
        UserRoleTypes::setFlag(item, role, true);
    }
    return item;
}

// The five users cover the cases the tests need, in an order that is not sorted: a display name
// that differs from the username, two users without one, one user with two roles, one with none,
// and a name with a space. Changing an entry shifts the expected counts, orders and search hits
// below.
std::vector<UserRoleItem> people() {
    return {person("bobby", QStringLiteral("bob"), "00000000-0000-4000-8000-000000000001", {UserRoleType::admin}),
            person("alice", QStringLiteral("Alice"), "00000000-0000-4000-8000-000000000002", {UserRoleType::advertiser}),
            person("Carl", std::nullopt, "3f2a0000-0000-4000-8000-000000000003",
                   {UserRoleType::admin, UserRoleType::superAdmin}),
            person("joanne", std::nullopt, "00000000-0000-4000-8000-000000000004"),
            person("ann lee", QStringLiteral("Ann Lee"), "00000000-0000-4000-8000-000000000005",
                   {UserRoleType::moderator})};
}

// The filter returns positions, not users, so they have to be read against the same vector that
// was filtered.
QStringList names(const std::vector<UserRoleItem>& users, const std::vector<std::size_t>& positions) {
    QStringList shown;
    for (const auto position : positions) {
        shown << users[position].shownName();
    }
    return shown;
}

// The chips keep the order of the configured roles, with all in front. The second configuration
// puts moderator before admin to show that there is no fixed order.
TEST(UserRoleListTest, ChipsFollowTheConfigurationAndCountAllLoadedUsers) {
    EXPECT_EQ(availableFilters(UserRoleConfiguration{{UserRoleType::admin, UserRoleType::advertiser}, {}, {}}),
              (QList<UserRoleFilter>{UserRoleFilter::all, UserRoleFilter::admins, UserRoleFilter::advertisers}));
    EXPECT_EQ(availableFilters(UserRoleConfiguration{{UserRoleType::moderator, UserRoleType::admin}, {}, {}}),
              (QList<UserRoleFilter>{UserRoleFilter::all, UserRoleFilter::moderators, UserRoleFilter::admins}));
    const auto users = people();
    EXPECT_EQ(userCount(users, UserRoleFilter::all), 5);
    // Bob and Carl make two admins. Carl is counted under superAdmins as well, so the counts of
    // the role chips need not add up to the total.
    EXPECT_EQ(userCount(users, UserRoleFilter::admins), 2);
    EXPECT_EQ(userCount(users, UserRoleFilter::superAdmins), 1);
    EXPECT_EQ(userCount({}, UserRoleFilter::all), 0);
}

// By code point, capitals come before small letters: C is 0x43 and b is 0x62, so Carl stands
// before bob. An order that ignored case would put bob third and Carl fourth.
TEST(UserRoleListTest, SortsByDisplayNameElseUsernameByCodePoint) {
    const auto users = people();
    const UserRoleSearchIndex index(users);
    EXPECT_EQ(names(users, index.filter(users, QString(), UserRoleFilter::all)),
              (QStringList{"Alice", "Ann Lee", "Carl", "bob", "joanne"}));
}

TEST(UserRoleListTest, SearchMatchesUsernameDisplayNameOrIdIgnoringCaseAndCombinesWithTheFilter) {
    const auto users = people();
    // The index is built from the users and then used together with them, so both must describe
    // the same list in the same order.
    const UserRoleSearchIndex index(users);
    struct Case {
        QString search;
        UserRoleFilter filter;
        QStringList expected;
    };
    // "ANN" finds joanne in the middle of the word, and "3f2a" matches Carl's id alone. A single
    // space is a real search text and is not trimmed, so it finds the one name that contains a
    // space. "b" with the admins filter leaves out Carl, who is an admin without a b in his name
    // or id. An empty text leaves the choice to the filter.
    const Case cases[] = {
        {QStringLiteral("ANN"), UserRoleFilter::all, {"Ann Lee", "joanne"}},
        {QStringLiteral("3f2a"), UserRoleFilter::all, {"Carl"}},
        {QStringLiteral(" "), UserRoleFilter::all, {"Ann Lee"}},
        {QStringLiteral("b"), UserRoleFilter::admins, {"bob"}},
        {QString(), UserRoleFilter::admins, {"Carl", "bob"}},
        {QString(), UserRoleFilter::moderators, {"Ann Lee"}},
        {QStringLiteral("zzz"), UserRoleFilter::all, {}},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(names(users, index.filter(users, entry.search, entry.filter)), entry.expected)
            << entry.search.toStdString();
    }
}

// The search text alone decides the wording: empty blames the filter, anything else blames the
// search.
TEST(UserRoleListTest, EmptyStateTellsFilterFromSearch) {
    EXPECT_EQ(emptyState(QString()).title, QStringLiteral("No Users Found"));
    EXPECT_EQ(emptyState(QString()).message, QStringLiteral("No users match the selected filter"));
    EXPECT_EQ(emptyState(QStringLiteral("x")).title, QStringLiteral("No Results"));
    EXPECT_EQ(emptyState(QStringLiteral("x")).message, QStringLiteral("Try a different search term"));
}

TEST(UserRoleListTest, RowsShowFlagsInTheirFixedOrder) {
    // The roles are passed in the exact reverse of the expected order, so a result that just
    // followed the input would fail.
    const auto all = person("u", std::nullopt, "0c1d2e3f-1111-4111-8111-111111111111",
                            {UserRoleType::advertiser, UserRoleType::moderator, UserRoleType::admin,
                             UserRoleType::superAdmin});
    EXPECT_EQ(roleIconOrder(all), (QList<UserRoleType>{UserRoleType::superAdmin, UserRoleType::admin,
                                                       UserRoleType::moderator, UserRoleType::advertiser}));
    QStringList badges;
    for (const auto& badge : roleBadges(all)) {
        badges << badge.text;
    }
    EXPECT_EQ(badges, (QStringList{"Super", "Admin", "Mod", "Advertiser"}));
    // A user without roles gets no badges at all, not a placeholder.
    EXPECT_TRUE(roleBadges(person("u", std::nullopt, "0c1d2e3f-1111-4111-8111-111111111111")).isEmpty());
    // The short id is the first eight digits in upper case followed by three dots.
    EXPECT_EQ(shortId(all.id), QStringLiteral("0C1D2E3F..."));
    // There is no display name, so the initial comes from the username "u" and is raised to upper
    // case.
    EXPECT_EQ(userRoleInitial(all), QStringLiteral("U"));
}

TEST(UserRoleListTest, ConfirmationTextsNameTheRoleAndTheUser) {
    const auto jdoe = person("jdoe", std::nullopt, "0c1d2e3f-1111-4111-8111-111111111111");
    // The second argument tells whether the user already holds the role: false asks to grant it,
    // true to remove it. Titles, message and the destructive flag all follow from that.
    const auto grant = confirmationFor(UserRoleType::advertiser, false, jdoe);
    EXPECT_EQ(grant.title, QStringLiteral("Grant Advertiser Role?"));
    EXPECT_EQ(grant.confirmTitle, QStringLiteral("Make Advertiser"));
    EXPECT_EQ(grant.message, QStringLiteral("This will grant @jdoe advertiser access."));
    EXPECT_FALSE(grant.destructive);
    const auto remove = confirmationFor(UserRoleType::superAdmin, true, jdoe);
    EXPECT_EQ(remove.title, QStringLiteral("Remove Super Admin Role?"));
    EXPECT_EQ(remove.confirmTitle, QStringLiteral("Remove Super Admin"));
    EXPECT_EQ(remove.message, QStringLiteral("This will revoke super admin privileges from @jdoe."));
    EXPECT_TRUE(remove.destructive);
    // Without a role there is nothing to name, so a general title is used.
    EXPECT_EQ(confirmationFor(std::nullopt, false, jdoe).title, QStringLiteral("Confirm Action"));
}

// Going through all cases means that a filter added to allCases() later is checked here too.
TEST(UserRoleListTest, TheCountOnASelectedChipStaysReadableOnEveryFilterColour) {
    const QColor primaryText(0x1c, 0x1c, 0x1e);
    const QColor background(0xf2, 0xf2, 0xf7);
    for (const auto filter : UserRoleFilters::allCases()) {
        const QColor fill = UserRoleFilters::color(filter);
        const auto selected = chipColors(fill, true, primaryText, background);
        // The selected chip keeps its colour's hue, deepened no further than its title needs to read.
        EXPECT_EQ(selected.fill.hue(), fill.hue()) << UserRoleFilters::rawValue(filter).toStdString();
        // 4.5 to 1 is the WCAG AA minimum for normal text. It is checked for two pairs, because
        // the count sits on a fill of its own while the title sits on the chip's fill.
        EXPECT_GE(contrastRatio(selected.countText, selected.countFill), 4.5) << UserRoleFilters::rawValue(filter).toStdString();
        EXPECT_GE(contrastRatio(selected.content, selected.fill), 4.5) << UserRoleFilters::rawValue(filter).toStdString();
        // An unselected chip takes nothing from the filter's colour: its text and fill are exactly
        // the two colours passed in.
        const auto plain = chipColors(fill, false, primaryText, background);
        EXPECT_EQ(plain.content, primaryText);
        EXPECT_EQ(plain.fill, background);
    }
}

} // namespace
