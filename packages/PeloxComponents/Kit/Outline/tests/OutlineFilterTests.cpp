/*
 * Runs OutlineFilterConfiguration over a small tree and compares the ids that remain with the
 * expected ones. A table sets the active filters, the logic, the search text and the hierarchy
 * flag straight into a new configuration for each row. A second test swaps in its own predicate
 * and search fields, to see which items they are handed and in what order. The last test checks
 * the case-folding text helpers on their own.
 */
#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"

#include <gtest/gtest.h>

namespace {

using namespace OutlineTests;

// The items differ in what can match: a is incomplete but has a completed child, b is a completed
// leaf, c carries a subtitle with accented letters, and x holds a type other than TestTask.
OutlineItems filterFixture() {
    return {task("a", "Alpha", false, {task("a1", "Child one", true)}),
            task("b", "Bravo", true),
            task("c", "Charlie", false, {}, std::string("Notes on Ünïcode")),
            AnyOutlineItem::make<OtherThing>("x")};
}

struct FilterCase {
    const char* name;
    std::set<std::string> active;
    OutlineFilterLogic logic;
    std::string search;
    bool preserveHierarchy;
    // Lists the top-level ids of the result, in order. A child kept inside its parent does not
    // show: "completed" expects a and b, although it is a1 that matches under a.
    std::vector<std::string> expected;
};

TEST(OutlineFilterTests, LogicSearchAndHierarchyTable) {
    // For leaf and incomplete, a fails because it has a child, a1 and b because they are
    // completed, which leaves c and x. For the search "a" with incomplete, Bravo contains the
    // letter but is completed, so a and c remain.
    const std::vector<FilterCase> cases = {
        {"nothing active keeps the list", {}, OutlineFilterLogic::and_, "", true, {"a", "b", "c", "x"}},
        {"completed keeps a parent of a completed child", {"completed"}, OutlineFilterLogic::and_, "", true, {"a", "b"}},
        {"and of completed and incomplete keeps nothing but matching trees",
         {"completed", "incomplete"}, OutlineFilterLogic::and_, "", true, {}},
        {"or of completed and incomplete keeps everything",
         {"completed", "incomplete"}, OutlineFilterLogic::or_, "", true, {"a", "b", "c", "x"}},
        {"and of leaf and incomplete", {"is_leaf", "incomplete"}, OutlineFilterLogic::and_, "", true, {"c", "x"}},
        {"or of has-children and completed", {"has_children", "completed"}, OutlineFilterLogic::or_, "", true,
         {"a", "b"}},
        {"unknown ids are ignored", {"no-such-filter"}, OutlineFilterLogic::and_, "", true, {"a", "b", "c", "x"}},
        {"search is case-insensitive", {}, OutlineFilterLogic::and_, "BRAV", true, {"b"}},
        {"search reads the subtitle with Unicode folding", {}, OutlineFilterLogic::and_, "ÜNÏ", true, {"c"}},
        {"search keeps the parent of a matching child", {}, OutlineFilterLogic::and_, "child", true, {"a"}},
        {"search and a filter both apply", {"incomplete"}, OutlineFilterLogic::and_, "a", true, {"a", "c"}},
        {"flat list in pre-order", {"completed"}, OutlineFilterLogic::and_, "", false, {"a1", "b"}},
        {"search matching nothing", {}, OutlineFilterLogic::and_, "zulu", true, {}},
    };
    for (const FilterCase& test : cases) {
        OutlineFilterConfiguration config = OutlineFilterConfiguration::standard();
        // The set is assigned whole instead of toggled, so a row states its filters outright and
        // an id that names no filter can go in as well.
        config.state.activeFilters = test.active;
        config.state.logic = test.logic;
        config.state.searchText = test.search;
        config.preserveHierarchy = test.preserveHierarchy;
        EXPECT_EQ(ids(config.applyToOutline(filterFixture())), test.expected) << test.name;
    }
}

TEST(OutlineFilterTests, PredicatesAndExtractorsReceiveTheItemItself) {
    OutlineFilterConfiguration config;
    std::vector<std::string> seen;
    // The predicate records each id it is asked about, which makes the order and the number of
    // calls visible, not just the result.
    config.availableFilters = {{"typed", "Typed", std::nullopt, std::nullopt, [&](const AnyOutlineItem& item) {
                                    seen.push_back(item.id());
                                    const auto* value = item.as<TestTask>();
                                    // Alpha and Bravo have five letters and pass, Charlie has
                                    // seven. The null test must come first, since x does not hold
                                    // a TestTask.
                                    return value && value->taskTitle.size() == 5;
                                }}};
    config.state.activeFilters = {"typed"};
    // Replaces the searched texts with the id, so the search further down can find x by it.
    config.searchFieldsExtractor = [](const AnyOutlineItem& item) {
        return std::vector<std::string>{item.id()};
    };
    // A typed predicate meets the foreign item and simply fails it.
    EXPECT_EQ(ids(config.applyToOutline(filterFixture())), (std::vector<std::string>{"a", "b"}));
    // A passing parent is kept without testing its children.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "x"}));
    // The typed filter has to go first: it would reject x whatever the search says.
    config.state.activeFilters.clear();
    config.state.searchText = "X";
    EXPECT_EQ(ids(config.applyToOutline(filterFixture())), (std::vector<std::string>{"x"}));
}

TEST(OutlineFilterTests, TextContainmentFoldsCase) {
    // Folding turns ß into two letters, so the match can't be made letter by letter on the
    // original texts.
    EXPECT_TRUE(outlineTextContains("Straße", "STRASSE"));
    // An empty search text is contained in any text, while an empty text contains no letter.
    EXPECT_TRUE(outlineTextContains("anything", ""));
    EXPECT_FALSE(outlineTextContains("", "a"));
    // Compared by bytes, "Banana" would come first, because capitals precede small letters.
    EXPECT_EQ(outlineCompareCaseInsensitive("apple", "Banana"), -1);
    EXPECT_EQ(outlineCompareCaseInsensitive("ABC", "abc"), 0);
}

} // namespace
