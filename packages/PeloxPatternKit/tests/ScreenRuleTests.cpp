// The pure rules of the screens and shells: search matching, the table's
// filter and multi-key sort, selection repair, form validation messages,
// onboarding steps and the sidebar shell's rules.
#include "PeloxPatternKit/Data/FieldValidation.h"
#include "PeloxPatternKit/Data/OnboardingSteps.h"
#include "PeloxPatternKit/Data/SearchMatching.h"
#include "PeloxPatternKit/Data/SelectionRepair.h"
#include "PeloxPatternKit/Data/SidebarRules.h"
#include "PeloxPatternKit/Data/TableSortOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace PeloxPatternKit {
namespace {

TEST(SearchMatchingTest, MatchesAsOneRunIgnoringCaseAndDiacritics) {
    struct Case {
        const char* query;
        const char* text;
        bool matches;
    };
    // The trimmed query has to occur in the text as one unbroken run once case and diacritics are
    // folded: "red car" is found inside "Red Cars" but not in "car red". A query that is blank
    // after trimming matches everything, even an empty text.
    const Case cases[] = {
        {"", "anything", true},
        {" \n\t", "anything", true},
        {" \n", "", true},
        {" Bond ", "bond yield", true},
        {"ETF", "etf basket", true},
        {"cafe", "Café", true},
        {"CAFÉ", "cafe au lait", true},
        {"straße", "STRASSE", true},            // case folding expands ß
        {"red car", "Red Cars", true},
        {"red car", "the red car", true},
        {"red car", "car, red", false},
        {"red car", "car red", false},
        {"red  car", "red car", false},         // inner spaces stay as typed
        {"x", "", false},
        {"\u00a0spy\u3000", "SPY 0DTE", true},  // no-break and ideographic spaces trim too
        {"naive", "Naïve Bayes", true},
        {"Ångström", "angstrom units", true},
        {"put", "SPY 450 Call", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SearchMatching::matches(c.query, c.text), c.matches) << c.query << " in " << c.text;
    }
}

TEST(SearchMatchingTest, TrimKeepsInnerTextAndMalformedBytes) {
    EXPECT_EQ(SearchMatching::trimmed("  a b \r\n"), "a b");
    // Line and paragraph separators count as white space too, so a query made of them trims to
    // nothing.
    EXPECT_EQ(SearchMatching::trimmed("\u2028\u2029"), "");
    // A lone \xff byte is not valid UTF-8. It has to pass through trimming unchanged, neither
    // dropped nor replaced, and still match itself in a text.
    EXPECT_EQ(SearchMatching::trimmed(" \xff "), "\xff");
    EXPECT_TRUE(SearchMatching::matches("\xff", "a\xff"));
}

// A table row for the filter and sort tests. Sort keys refer to its fields by column number: 0 is
// the symbol, 1 the strike and 2 the delta.
struct Position {
    std::string symbol;
    int strike = 0;
    double delta = 0;
};

int compareColumn(const Position& a, const Position& b, int column) {
    // A three-way result built from < alone, so one lambda serves strings and numbers. Strings
    // compare by code unit without case folding, which puts "SPY" before "spx".
    const auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (column) {
    case 0: return order(a.symbol, b.symbol);
    case 1: return order(a.strike, b.strike);
    default: return order(a.delta, b.delta);
    }
}

// Runs the filter and sort and names the surviving rows in order. visibleRows returns indices into
// items, not rows, and searches just the symbol. The strike is added to each name because two rows
// share SPY and two share QQQ.
std::vector<std::string> shown(const std::vector<Position>& items, std::string_view query, const TableSortOrder& order) {
    std::vector<std::string> names;
    for (std::size_t row : visibleRows(items, query, [](const Position& p) { return p.symbol; }, order, compareColumn)) {
        names.push_back(items[row].symbol + "/" + std::to_string(items[row].strike));
    }
    return names;
}

TEST(TableRowsTest, FiltersThenSortsByEveryKeyInTurn) {
    // Both QQQ rows have delta 0.3, and SPY/450 and spx/4500 have 0.5, so sorting by delta leaves
    // ties that either the original order or a second key has to settle.
    const std::vector<Position> items{
        {"SPY", 450, 0.5}, {"QQQ", 380, 0.3}, {"SPY", 440, 0.6}, {"spx", 4500, 0.5}, {"QQQ", 390, 0.3}};
    struct Case {
        const char* name;
        const char* query;
        TableSortOrder order;
        std::vector<std::string> expected;
    };
    // A key is a column and an ascending flag. With delta ascending and then strike descending,
    // the 0.3 pair comes out as 390, 380, the 0.5 pair as 4500, 450, and 0.6 comes last. The query
    // " sp " is trimmed and keeps SPY and spx, which then sort by strike as 440, 450, 4500.
    const std::vector<Case> cases{
        {"no keys keeps the caller's order", "", {}, {"SPY/450", "QQQ/380", "SPY/440", "spx/4500", "QQQ/390"}},
        {"ties keep the caller's order", "", {{2, true}}, {"QQQ/380", "QQQ/390", "SPY/450", "spx/4500", "SPY/440"}},
        {"second key breaks ties of the first", "", {{2, true}, {1, false}},
         {"QQQ/390", "QQQ/380", "spx/4500", "SPY/450", "SPY/440"}},
        {"descending first key", "", {{1, false}}, {"spx/4500", "SPY/450", "SPY/440", "QQQ/390", "QQQ/380"}},
        {"filter ignores case, then sorts", " sp ", {{1, true}}, {"SPY/440", "SPY/450", "spx/4500"}},
        {"no hits", "iwm", {{1, true}}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown(items, c.query, c.order), c.expected) << c.name;
    }
}

TEST(TableRowsTest, RanksSortAnySubsetAsTheRowsThemselvesWouldSort) {
    const std::vector<Position> items{{"SPY", 450, 0.5}, {"QQQ", 380, 0.3}, {"SPY", 440, 0.6}, {"spx", 4500, 0.5},
                                      {"QQQ", 390, 0.3}, {"IWM", 200, 0.5}};
    struct Case {
        const char* name;
        TableSortOrder order;
        std::vector<int> ranks;
    };
    // Rows that tie share the lowest position of their run, and the next run skips the places
    // used. Ascending by delta, the two 0.3 rows take 0, the three 0.5 rows take 2, and the 0.6
    // row takes 5. With strike descending as the second key no ties remain, so the ranks are 0 to
    // 5 once each.
    const std::vector<Case> cases{
        {"no keys: every row ties", {}, {0, 0, 0, 0, 0, 0}},
        {"one key: equal values share the lowest position of their run", {{2, true}}, {2, 0, 5, 2, 0, 2}},
        {"descending key", {{2, false}}, {1, 4, 0, 1, 4, 1}},
        {"second key breaks ties", {{2, true}, {1, false}}, {3, 1, 5, 2, 0, 4}},
        {"texts by code point", {{0, true}}, {3, 1, 3, 5, 1, 0}},
    };
    for (const Case& c : cases) {
        // Compares rows by index, which is the form sortRanks asks for; the same lambda later
        // checks the ranks against a direct sort.
        const auto compare = [&](int a, int b) {
            return compareRows(items[static_cast<std::size_t>(a)], items[static_cast<std::size_t>(b)], c.order,
                               compareColumn);
        };
        const auto ranks = sortRanks(items.size(), compare);
        EXPECT_EQ(ranks, c.ranks) << c.name;
        // Any subset, sorted stably by rank either way, is the subset sorted stably by the rows themselves.
        for (const bool ascending : {true, false}) {
            // A subset without row 3, in reverse order, so the ranks have gaps and a tie that lost
            // its input order would be noticed. For delta ascending, the ranks 2, 0, 5, 0, 2 of
            // these rows give 4, 1, 5, 0, 2.
            std::vector<int> byRank{5, 4, 2, 1, 0};
            std::vector<int> byRows = byRank;
            std::stable_sort(byRank.begin(), byRank.end(), [&](int a, int b) {
                // Descending swaps the operands instead of reversing the sorted result. Reversing
                // would also turn round equal rows, while stable_sort with swapped operands keeps
                // them in input order both ways.
                return ascending ? ranks[a] < ranks[b] : ranks[b] < ranks[a];
            });
            std::stable_sort(byRows.begin(), byRows.end(), [&](int a, int b) {
                return ascending ? compare(a, b) < 0 : compare(b, a) < 0;
            });
            EXPECT_EQ(byRank, byRows) << c.name << (ascending ? ", ascending" : ", descending");
        }
    }
}

TEST(TableRowsTest, HeaderClickMovesColumnFirstAndKeepsTieBreakers) {
    struct Case {
        TableSortOrder before;
        int column;
        TableSortOrder after;
    };
    // Clicking the leading column flips its direction. Any other column moves to the front
    // ascending, even if it was a descending tie-breaker before, and the remaining keys keep their
    // order and direction behind it: {2 up, 0 down} with a click on 0 becomes {0 up, 2 up}.
    const Case cases[] = {
        {{}, 2, {{2, true}}},
        {{{2, true}}, 2, {{2, false}}},
        {{{2, false}, {0, true}}, 2, {{2, true}, {0, true}}},
        {{{2, true}, {0, false}}, 0, {{0, true}, {2, true}}},
        {{{1, true}, {2, false}}, 0, {{0, true}, {1, true}, {2, false}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sortOrderAfterHeaderClick(c.before, c.column), c.after) << "column " << c.column;
    }
}

TEST(SelectionRepairTest, ClearsOnlyASelectionWhoseIdIsGone) {
    struct Case {
        std::optional<int> selection;
        std::vector<int> ids;
        std::optional<int> expected;
    };
    // What counts is whether the id is still in the list, not where: 2 survives moving from the
    // middle to the end. An empty list clears any selection, and no selection stays none.
    const Case cases[] = {
        {std::nullopt, {1, 2}, std::nullopt},
        {2, {1, 2, 3}, 2},
        {2, {3, 1, 2}, 2},
        {2, {1, 3}, std::nullopt},
        {2, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(repairedSelection(c.selection, c.ids), c.expected);
    }
}

TEST(FieldValidationTest, RequiredTrimsWhiteSpaceAndKeepsTheNameVerbatim) {
    using Messages = std::vector<std::string>;
    EXPECT_EQ(FieldValidation::required("", "Title"), Messages{"Title is required."});
    EXPECT_EQ(FieldValidation::required(" \n\t ", "Ticker symbol"), Messages{"Ticker symbol is required."});
    // Text around which spaces are trimmed still counts as filled in, and a valid field gives an
    // empty list, not an empty message.
    EXPECT_EQ(FieldValidation::required(" a ", "Title"), Messages{});
    // The name is joined in as plain text, so characters that look like a format placeholder come
    // out unchanged.
    EXPECT_EQ(FieldValidation::required("", "%@ name"), Messages{"%@ name is required."});
}

TEST(FieldValidationTest, SaveErrorComesLastAndDuplicatesStay) {
    using Messages = std::vector<std::string>;
    // Equal field messages are not merged, and the save error follows them. Without a save error,
    // nothing is appended.
    EXPECT_EQ(FieldValidation::sheetMessages({"A is required.", "A is required."}, "Disk full"),
              (Messages{"A is required.", "A is required.", "Disk full"}));
    EXPECT_EQ(FieldValidation::sheetMessages({}, std::nullopt), Messages{});
    EXPECT_EQ(FieldValidation::sheetMessages({}, "Disk full"), Messages{"Disk full"});
}

TEST(OnboardingStepsTest, ButtonsAndLabelFollowThePosition) {
    struct Case {
        OnboardingSteps steps;
        bool canGoBack;
        std::string advanceTitle;
        std::string label;
        // The index the step moves to, and whether the flow is finished. On the last page the
        // index stays put and the flag turns true.
        OnboardingSteps::Advance advance;
    };
    // Steps are a zero-based index and a page count, so index 1 of 3 reads "Step 2 of 3". An empty
    // flow behaves like its last page: it offers the final title and finishes at once.
    const Case cases[] = {
        {{0, 3}, false, "Continue", "Step 1 of 3", {1, false}},
        {{1, 3}, true, "Continue", "Step 2 of 3", {2, false}},
        {{2, 3}, true, "Get started", "Step 3 of 3", {2, true}},
        {{0, 1}, false, "Get started", "Step 1 of 1", {0, true}},
        {{0, 0}, false, "Get started", "Step 1 of 0", {0, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.steps.canGoBack(), c.canGoBack) << c.label;
        EXPECT_EQ(c.steps.advanceTitle("Get started"), c.advanceTitle) << c.label;
        EXPECT_EQ(c.steps.stepLabel(), c.label);
        EXPECT_EQ(c.steps.advance(), c.advance) << c.label;
    }
    // With no pages the label would read "Step 1 of 0", but there is no page to show.
    EXPECT_FALSE((OnboardingSteps{0, 0}).showsPage());
    EXPECT_EQ((OnboardingSteps{2, 3}).back(), (OnboardingSteps{1, 3}));
    // Going back from the first page stays there instead of reaching index -1.
    EXPECT_EQ((OnboardingSteps{0, 3}).back(), (OnboardingSteps{0, 3}));
}

TEST(OnboardingStepsTest, PageListChangeKeepsOrClampsThePosition) {
    struct Case {
        OnboardingSteps before;
        int newCount;
        int index;
    };
    // Each row is the old state, the new page count and the expected index. Index 3 with 2 pages
    // left falls to 1, the new last page; with 8 or 4 pages it stays 3. With no pages it becomes
    // 0, not -1.
    const Case cases[] = {{{3, 5}, 2, 1}, {{3, 5}, 8, 3}, {{3, 5}, 4, 3}, {{3, 5}, 0, 0}, {{0, 0}, 3, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.before.withPageCount(c.newCount), (OnboardingSteps{c.index, c.newCount}));
    }
}

TEST(SidebarRulesTest, NativeSectionsListUngroupedFirstAndNeverRepeatAMember) {
    using Plans = std::vector<SidebarSectionPlan>;
    // "c" belongs to both groups on purpose.
    const std::vector<SidebarGroupMembers> groups{{"desk", "Desk", {"b", "c"}}, {"tools", "Tools", {"c", "d"}}};
    // "a" and "e" are in no group, so they lead under the given title. "c" is listed in both
    // groups that claim it; it is the ungrouped section that leaves out grouped destinations.
    EXPECT_EQ(SidebarRules::nativeSections("Corvak", {"a", "b", "c", "d", "e"}, groups),
              (Plans{{"sidebar-ungrouped", "Corvak", {"a", "e"}}, {"desk", "Desk", {"b", "c"}},
                     {"tools", "Tools", {"c", "d"}}}));
    // When each destination has a group, the ungrouped section is left out altogether instead of
    // appearing empty.
    EXPECT_EQ(SidebarRules::nativeSections("Corvak", {"b", "c", "d"}, groups),
              (Plans{{"desk", "Desk", {"b", "c"}}, {"tools", "Tools", {"c", "d"}}}));
}

TEST(SidebarRulesTest, SelectingOpensEveryGroupHoldingTheDestinationAndClosesNone) {
    using Ids = std::set<std::string>;
    const std::vector<SidebarGroupMembers> groups{
        {"desk", "Desk", {"b", "c"}, true}, {"tools", "Tools", {"c", "d"}}, {"misc", "Misc", {"e"}}};
    EXPECT_EQ(SidebarRules::initiallyExpanded(groups), Ids{"desk"});
    // "c" opens both groups that hold it, and "misc" stays open although it does not. A
    // destination without a group, or no selection, changes nothing.
    EXPECT_EQ(SidebarRules::expandedAfterSelecting({"misc"}, groups, "c"), (Ids{"desk", "misc", "tools"}));
    EXPECT_EQ(SidebarRules::expandedAfterSelecting({"misc"}, groups, "a"), Ids{"misc"});
    EXPECT_EQ(SidebarRules::expandedAfterSelecting({"misc"}, groups, std::nullopt), Ids{"misc"});
}

TEST(SidebarRulesTest, PathWritesPassOnlyUnderTheRecordedSelection) {
    using Id = std::optional<std::string>;
    EXPECT_TRUE(SidebarRules::pathWriteAllowed(Id{}, Id{}));
    EXPECT_TRUE(SidebarRules::pathWriteAllowed(Id{"a"}, Id{"a"}));
    // The two ids must be equal, and two empty ones count as equal. An id against none is refused
    // in either direction.
    EXPECT_FALSE(SidebarRules::pathWriteAllowed(Id{"a"}, Id{"b"}));
    EXPECT_FALSE(SidebarRules::pathWriteAllowed(Id{"a"}, Id{}));
    EXPECT_FALSE(SidebarRules::pathWriteAllowed(Id{}, Id{"a"}));
}

TEST(SidebarRulesTest, ColumnFollowsTextSizeAndPresentation) {
    // These two sizes sit on either side of the switch: the largest standard size keeps the
    // automatic column, and the first accessibility size leaves just the detail.
    EXPECT_EQ(SidebarRules::columnVisibility(TextSizeCategory::xxxLarge), SidebarColumnVisibility::automatic);
    EXPECT_EQ(SidebarRules::columnVisibility(TextSizeCategory::accessibility1), SidebarColumnVisibility::detailOnly);
    EXPECT_EQ(SidebarRules::columnLimits(SidebarPresentation::floating, true), (SidebarColumnLimits{240, 260, 300}));
    EXPECT_EQ(SidebarRules::columnLimits(SidebarPresentation::floating, false), (SidebarColumnLimits{344, 344, 420}));
    EXPECT_EQ(SidebarRules::columnLimits(SidebarPresentation::native, true), (SidebarColumnLimits{180, 220, 320}));
    // A tab shell needs a selected destination, so writing none keeps the old one.
    EXPECT_EQ(SidebarRules::tabSelectionAfterWrite("a", std::nullopt), "a");
    EXPECT_EQ(SidebarRules::tabSelectionAfterWrite("a", "b"), "b");
}

} // namespace
} // namespace PeloxPatternKit
