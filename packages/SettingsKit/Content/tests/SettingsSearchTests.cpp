// The settings search over hand-built node trees: normalisation, the match
// rules of leaf and other groups, scores, one hit per group and the order.
#include "SettingsKit/Content/SettingsSearch.h"

#include <gtest/gtest.h>

namespace SettingsKit {
namespace {

using P = SettingsGroupPresentation;

QUuid idFor(const QString& title) {
    return SettingsContentIdentity().text(title).text(QStringLiteral("search-test")).id();
}

SettingsNode group(const QString& title, P presentation, std::vector<SettingsNode> children = {},
                   QStringList tags = {}) {
    return SettingsNode::group(idFor(title), title, std::nullopt, std::nullopt, std::move(tags), presentation,
                               std::move(children));
}

SettingsNode item(const QString& title, bool searchable = true, QStringList tags = {}) {
    return SettingsNode::item(idFor(title), title, std::nullopt, std::move(tags), searchable);
}

struct Hit {
    QString title;
    int orderIndex;
    bool isNavigation;
    qsizetype matchedItems;
    bool operator==(const Hit&) const = default;
};

void PrintTo(const Hit& hit, std::ostream* out) {
    *out << hit.title.toStdString() << "@" << hit.orderIndex << (hit.isNavigation ? " link" : " group") << " items "
         << hit.matchedItems;
}

std::vector<Hit> hits(const std::vector<SettingsNode>& nodes, const QString& query) {
    std::vector<Hit> result;
    for (const auto& r : DefaultSettingsSearch().search(nodes, query)) {
        result.push_back({r.group.title(), r.orderIndex, r.isNavigation, static_cast<qsizetype>(r.matchedItems.size())});
    }
    return result;
}

TEST(SettingsSearchTest, NormalisationFoldsCaseSpacesAmpersandsHyphensAndUnderscoresOnly) {
    struct Row {
        QString text;
        QString normalized;
    };
    const std::vector<Row> rows = {
        {"Dark Mode", "darkmode"},
        {"dark-mode", "darkmode"},
        {"Privacy & Legal", "privacylegal"},
        {"API_KEYS", "apikeys"},
        {"Tab\tStop", "tab\tstop"},
        {QString::fromUtf8("Caf\u00e9"), QString::fromUtf8("caf\u00e9")},
        // The decomposed form composes, so both spellings of é compare equal.
        {QString::fromUtf8("Cafe\u0301"), QString::fromUtf8("caf\u00e9")},
        {QString::fromUtf8("\u00c9CRAN"), QString::fromUtf8("\u00e9cran")},
        {" & - _ ", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DefaultSettingsSearch::normalized(row.text), row.normalized) << row.text.toStdString();
    }
}

TEST(SettingsSearchTest, ScoresFromTheFirstRuleThatHolds) {
    struct Row {
        const char* title;
        QStringList tags;
        const char* query;
        int score;
    };
    const std::vector<Row> rows = {
        {"Dark Mode", {}, "dark-mode", 1000},
        {"Dark Mode", {}, "dark mode", 1000},
        {"Dark Mode", {}, "DARKMODE", 1000},
        {"DarkMode", {}, "dark mode", 1000},
        {"Dark Mode", {}, "dark", 500},
        {"Dark Mode", {}, "mode", 300},
        {"Dark & Light", {}, "k & l", 300},
        {"General", {"preferences", "settings"}, "prefer", 100},
        {"General", {"dark mode"}, "dark-mode", 100},
        {"General", {}, "sound", 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DefaultSettingsSearch::score(row.title, row.tags, row.query), row.score)
            << row.title << " / " << row.query;
    }
}

TEST(SettingsSearchTest, AccentedLettersAndFoldedOnlyQueriesFindNothing) {
    const std::vector<SettingsNode> nodes{group("Cafe", P::navigation), group("Dark Mode", P::navigation)};
    EXPECT_TRUE(hits(nodes, QString::fromUtf8("Caf\u00e9")).empty());
    for (const char* query : {" ", "&", "-", "_", " - "}) {
        EXPECT_TRUE(hits(nodes, query).empty()) << query;
    }
    EXPECT_EQ(hits(nodes, "dark-mode"), (std::vector<Hit>{{"Dark Mode", 1, true, 0}}));
}

TEST(SettingsSearchTest, LeafGroupsMatchThroughTheirSearchableItems) {
    const std::vector<SettingsNode> nodes{
        group("Sound", P::navigation, {item("Volume"), item("Alerts", false), item("Chimes", true, {"bells"})}),
        group("Quiet", P::navigation, {item("Muted volume", false)}),
        group("Inline leaf", P::inline_, {item("Volume level")}),
    };
    // A navigation leaf whose item matches: all its children listed, not a link, score 0.
    EXPECT_EQ(hits(nodes, "volume"), (std::vector<Hit>{{"Sound", 0, false, 3}}));
    EXPECT_EQ(hits(nodes, "bells"), (std::vector<Hit>{{"Sound", 0, false, 3}}));
    // An item that is not searchable never makes a hit.
    EXPECT_TRUE(hits(nodes, "alerts").empty());
    // A matching inline leaf makes no hit of its own, and its items take no place in the walk.
    EXPECT_EQ(hits(nodes, "inline"), std::vector<Hit>{});
    EXPECT_EQ(hits(nodes, "quiet"), (std::vector<Hit>{{"Quiet", 1, false, 1}}));
}

TEST(SettingsSearchTest, AMatchingGroupListsItsNavigationChildrenRightAfterItself) {
    const std::vector<SettingsNode> nodes{
        group("Account", P::navigation,
              {group("Account Profile", P::navigation, {item("Name")}), item("Loose item"),
               group("Account Devices", P::navigation, {group("Laptop", P::navigation)}),
               group("Account Inline", P::inline_, {group("Nested page", P::navigation)})}),
    };
    // Account at 0; its children provisionally at 1..4. The descent meets
    // Profile and Devices again (at 5 and 7); the first hits are kept. A child
    // page of a matching group is listed even when it does not match itself.
    EXPECT_EQ(hits(nodes, "account"), (std::vector<Hit>{{"Account", 0, true, 0},
                                                        {"Account Profile", 1, false, 1},
                                                        {"Account Devices", 3, true, 0},
                                                        {"Laptop", 8, false, 0},
                                                        {"Nested page", 11, false, 0}}));
}

TEST(SettingsSearchTest, AMatchingInlineGroupWithGroupChildrenYieldsOnlyItsNavigationChildren) {
    const std::vector<SettingsNode> nodes{
        group("Preferences", P::inline_, {group("General", P::navigation), group("Appearance", P::navigation),
                                          group("Sub section", P::inline_, {group("Deep", P::navigation)})}),
    };
    EXPECT_EQ(hits(nodes, "preferences"),
              (std::vector<Hit>{{"General", 1, false, 0}, {"Appearance", 2, false, 0}}));
}

TEST(SettingsSearchTest, HigherScoresComeFirstThenTheWalkThenTheTitle) {
    const std::vector<SettingsNode> nodes{
        group("Privacy Matters", P::inline_,
              {group("Data Privacy", P::navigation), group("Privacy Policy", P::navigation),
               group("Legal", P::navigation, {}, {"privacy"}), group("Privacy", P::navigation)}),
    };
    // The inline group matches, so its navigation children all come from its pass
    // (places 1..4): Privacy 1000, Privacy Policy 500, Data Privacy 300, Legal 100 (tag).
    const auto found = hits(nodes, "privacy");
    std::vector<QString> order;
    for (const auto& hit : found) {
        order.push_back(hit.title);
    }
    EXPECT_EQ(order, (std::vector<QString>{"Privacy", "Privacy Policy", "Data Privacy", "Legal"}));
}

TEST(SettingsSearchTest, AmongEqualScoresThePlaceInTheTreeDecidesBeforeTheTitle) {
    const std::vector<SettingsNode> nodes{group("Beta tools", P::navigation), group("Alpha tools", P::navigation)};
    const auto found = hits(nodes, "tools");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].title, "Beta tools");
    EXPECT_EQ(found[1].title, "Alpha tools");
}

TEST(SettingsSearchTest, ResultsGetFreshIdsAndAnEmptyQueryFindsNothing) {
    const std::vector<SettingsNode> nodes{group("General", P::navigation)};
    const auto first = DefaultSettingsSearch().search(nodes, "general");
    const auto second = DefaultSettingsSearch().search(nodes, "general");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first[0].id, second[0].id);
    EXPECT_TRUE(DefaultSettingsSearch().search(nodes, "").empty());
    EXPECT_EQ(defaultSettingsSearch(), defaultSettingsSearch());
}

} // namespace
} // namespace SettingsKit
