// The built-in algorithm catalog (its entries, shapes, ids and lookups) and
// the library list computed from it for a search text and a category filter.
#include "AlgorithmStudioKit/AlgorithmLibrary.h"
#include "AlgorithmStudioKit/AlgorithmLibraryListing.h"
#include "AlgorithmStudioKit/TextLines.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace AlgorithmStudioKit;
using Ids = std::vector<std::string>;

// Reduces definitions to their ids in the order given, so a comparison checks both membership and
// order and a failure prints short names.
Ids idsOf(const std::vector<AlgorithmDefinition>& definitions) {
    Ids ids;
    for (const auto& definition : definitions) ids.push_back(definition.id);
    return ids;
}

// Pins the catalog's order as well as its content: adding, moving or resizing an entry means
// changing the matching row here.
TEST(AlgorithmLibraryTests, CatalogHoldsTheNineEntriesInOrderWithTheirShapes) {
    struct Row {
        std::string id;
        std::string name;
        AlgorithmCategory category;
        std::size_t inputs, outputs, equations, steps, configFields;
    };
    const std::vector<Row> expected = {
        {"option-scoring", "Option Scoring Algorithm", AlgorithmCategory::scoring, 4, 2, 4, 6, 6},
        {"liquidity-filter", "Liquidity Filter", AlgorithmCategory::filtering, 3, 1, 1, 3, 3},
        {"delta-fit", "Delta Targeting", AlgorithmCategory::scoring, 2, 2, 3, 3, 2},
        {"dte-policy", "DTE Policy", AlgorithmCategory::filtering, 2, 1, 0, 3, 4},
        {"candidate-ranking", "Candidate Ranking", AlgorithmCategory::ranking, 1, 2, 0, 3, 0},
        {"mean-reversion-index", "Mean Reversion Index (MRI)", AlgorithmCategory::signalGeneration, 2, 2, 5, 6, 9},
        {"backtest-engine", "Backtest Engine", AlgorithmCategory::riskManagement, 3, 2, 3, 6, 7},
        {"breakout-acceptance", "Breakout Acceptance Signal", AlgorithmCategory::signalGeneration, 3, 2, 5, 7, 6},
        {"mean-reversion-signal", "Mean Reversion Signal", AlgorithmCategory::signalGeneration, 3, 2, 4, 7, 6},
    };
    const auto catalog = AlgorithmLibrary::allAlgorithms();
    // Stops the test on a different count, because the loop indexes the catalog by the expected
    // rows and would run past the end of a shorter one.
    ASSERT_EQ(catalog.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Adds the entry's id to each failure below, which would otherwise show only two numbers.
        SCOPED_TRACE(expected[i].id);
        const auto& entry = catalog[i];
        EXPECT_EQ(entry.id, expected[i].id);
        EXPECT_EQ(entry.name, expected[i].name);
        EXPECT_EQ(entry.category, expected[i].category);
        EXPECT_EQ(entry.inputs.size(), expected[i].inputs);
        EXPECT_EQ(entry.outputs.size(), expected[i].outputs);
        EXPECT_EQ(entry.equations.size(), expected[i].equations);
        EXPECT_EQ(entry.steps.size(), expected[i].steps);
        EXPECT_EQ(entry.configFields.size(), expected[i].configFields);
    }
}

TEST(AlgorithmLibraryTests, IdsAreUniqueAndEveryRelatedIdResolves) {
    const auto catalog = AlgorithmLibrary::allAlgorithms();
    std::set<std::string> ids;
    for (const auto& entry : catalog) {
        // insert() reports false in second when the id was already there, so a repeated id fails
        // at its second entry.
        EXPECT_TRUE(ids.insert(entry.id).second) << "duplicate id " << entry.id;
        EXPECT_FALSE(entry.relatedAlgorithms.empty()) << entry.id;
        for (const auto& related : entry.relatedAlgorithms) {
            // An entry may not list itself. The next check would not notice that, since an entry's
            // own id resolves too.
            EXPECT_NE(related, entry.id);
            EXPECT_TRUE(AlgorithmLibrary::algorithm(related).has_value()) << entry.id << " -> " << related;
        }
    }
}

// The lists inside an entry are keyed by their ids in the detail page, and the
// steps are shown with their numbers, so both must be well formed.
TEST(AlgorithmLibraryTests, EveryEntryHasWellFormedStepsAndUniqueInnerIds) {
    // Entries not listed here number their steps without a prefix: the third step of
    // "option-scoring" has the id "3", that of "backtest-engine" has "bt-3". Step ids are
    // therefore unique only within an entry.
    const std::map<std::string, std::string> stepPrefixes = {
        {"mean-reversion-index", "mri-"}, {"backtest-engine", "bt-"},
        {"breakout-acceptance", "ba-"},   {"mean-reversion-signal", "mr-"}};
    // Generic because the five lists hold different element types; each only needs an id that a
    // set of strings accepts. An empty list passes, as some entries have no equations or config
    // fields.
    const auto unique = [](const auto& items) {
        std::set<std::string> seen;
        for (const auto& item : items)
            if (!seen.insert(item.id).second) return false;
        return true;
    };
    for (const auto& entry : AlgorithmLibrary::allAlgorithms()) {
        SCOPED_TRACE(entry.id);
        EXPECT_TRUE(unique(entry.inputs));
        EXPECT_TRUE(unique(entry.outputs));
        EXPECT_TRUE(unique(entry.equations));
        EXPECT_TRUE(unique(entry.steps));
        EXPECT_TRUE(unique(entry.configFields));
        const auto prefix = stepPrefixes.contains(entry.id) ? stepPrefixes.at(entry.id) : std::string();
        for (std::size_t i = 0; i < entry.steps.size(); ++i) {
            const auto& step = entry.steps[i];
            // Numbers start at 1 and have no gaps, so a step inserted in the middle means
            // renumbering those after it, in the number and in the id.
            EXPECT_EQ(step.stepNumber, static_cast<int>(i + 1));
            EXPECT_EQ(step.id, prefix + std::to_string(i + 1));
            // Must stop the test when there is no pseudocode, since the next line reads through
            // the optional.
            ASSERT_TRUE(step.pseudocode.has_value()) << step.id;
            EXPECT_FALSE(step.pseudocode->empty()) << step.id;
        }
        for (const auto& field : entry.configFields) {
            EXPECT_TRUE(field.configPath.starts_with("config.")) << field.configPath;
            // The catalog describes fields without a current value; an entry that carries one
            // fails here.
            EXPECT_FALSE(field.currentValueDescription.has_value()) << field.id;
        }
    }
}

TEST(AlgorithmLibraryTests, ExamplesAreGivenOnlyWhereTheCatalogHasThem) {
    // Collects entry and parameter ids as pairs, because a parameter id such as "score" need not
    // be unique across entries. Inputs and outputs go into the same set, so the test does not tell
    // on which side an example stands.
    std::set<std::pair<std::string, std::string>> withExample;
    for (const auto& entry : AlgorithmLibrary::allAlgorithms()) {
        for (const auto* list : {&entry.inputs, &entry.outputs})
            for (const auto& parameter : *list)
                if (parameter.example) withExample.insert({entry.id, parameter.id});
    }
    const std::set<std::pair<std::string, std::string>> expected = {
        {"option-scoring", "score"}, {"delta-fit", "delta"}, {"mean-reversion-index", "candles"}};
    // Comparing whole sets catches an example that was added as well as one that was lost.
    EXPECT_EQ(withExample, expected);
}

// The built-in summary is read in lines: an opening line, an empty line, two
// to six bullets, an empty line and a closing paragraph.
TEST(AlgorithmLibraryTests, BuiltInExplanationsHaveTheSummaryShape) {
    for (const auto& entry : AlgorithmLibrary::allAlgorithms()) {
        SCOPED_TRACE(entry.id);
        // This splitter keeps empty lines, which the shape depends on; splitLines would drop the
        // separators. A carriage return and line feed pair would add an extra empty line and fail
        // the checks.
        const auto lines = splitAtEveryNewline(entry.staticExplanation);
        // Six is the smallest shape: opening, empty line, two bullets, empty line, closing.
        // Stopping here also keeps the indexes and the subtractions from the size below in range.
        ASSERT_GE(lines.size(), 6u);
        EXPECT_FALSE(lines.front().empty());
        EXPECT_TRUE(lines[1].empty());
        EXPECT_TRUE(lines[lines.size() - 2].empty());
        EXPECT_FALSE(lines.back().empty());
        EXPECT_FALSE(lines.back().starts_with("- "));
        // Takes away the opening, the closing and the two empty lines, so a text of 8 lines has 4
        // bullets.
        const std::size_t bullets = lines.size() - 4;
        EXPECT_GE(bullets, 2u);
        EXPECT_LE(bullets, 6u);
        // Covers index 2 up to the line before the second separator, so an empty line between
        // bullets fails too.
        for (std::size_t i = 2; i < lines.size() - 2; ++i) EXPECT_TRUE(lines[i].starts_with("- ")) << lines[i];
    }
}

TEST(AlgorithmLibraryTests, LookupByIdIsExact) {
    const auto found = AlgorithmLibrary::algorithm("option-scoring");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->name, "Option Scoring Algorithm");
    EXPECT_EQ(AlgorithmLibrary::algorithm("backtest-engine")->category, AlgorithmCategory::riskManagement);
    // Covers a change of case, a space at either end, the empty id and an unknown one: the lookup
    // neither folds case nor trims, unlike the library search tested below.
    for (const char* unknown : {"Option-Scoring", "OPTION-SCORING", "option-scoring ", " option-scoring", "", "nope"})
        EXPECT_FALSE(AlgorithmLibrary::algorithm(unknown).has_value()) << '"' << unknown << '"';
}

// The lists hold 2, 2, 1, 1, 0 and 3 ids, together the nine entries, so each entry is found under
// exactly one category. A category without entries gives an empty list.
TEST(AlgorithmLibraryTests, LookupByCategoryKeepsCatalogOrder) {
    const std::vector<std::pair<AlgorithmCategory, Ids>> cases = {
        {AlgorithmCategory::scoring, {"option-scoring", "delta-fit"}},
        {AlgorithmCategory::filtering, {"liquidity-filter", "dte-policy"}},
        {AlgorithmCategory::ranking, {"candidate-ranking"}},
        {AlgorithmCategory::riskManagement, {"backtest-engine"}},
        {AlgorithmCategory::dataProcessing, {}},
        {AlgorithmCategory::signalGeneration, {"mean-reversion-index", "breakout-acceptance", "mean-reversion-signal"}},
    };
    for (const auto& [category, ids] : cases)
        EXPECT_EQ(idsOf(AlgorithmLibrary::algorithms(category)), ids) << categoryTitle(category);
}

// Callers may change the list they get: renaming and removing entries in one copy must not show in
// a later call.
TEST(AlgorithmLibraryTests, EveryCallReturnsAFreshEqualCopy) {
    auto first = AlgorithmLibrary::allAlgorithms();
    const auto second = AlgorithmLibrary::allAlgorithms();
    EXPECT_EQ(idsOf(first), idsOf(second));
    first.front().name = "changed";
    first.pop_back();
    const auto third = AlgorithmLibrary::allAlgorithms();
    // Compared with the second copy, which was taken before the change and left alone. The name is
    // checked separately because the ids would not reveal a rename.
    EXPECT_EQ(idsOf(third), idsOf(second));
    EXPECT_EQ(third.front().name, "Option Scoring Algorithm");
}

TEST(AlgorithmLibraryTests, CategoryTitlesRoundTripExactly) {
    // Goes over the full category list, so a category whose title is not read back fails without a
    // new row here.
    for (auto category : allCategories()) EXPECT_EQ(categoryFromTitle(categoryTitle(category)), category);
    EXPECT_EQ(categoryFromTitle("Risk Management"), AlgorithmCategory::riskManagement);
    // Enumerator names, a doubled inner space, a trailing space and the empty text are all
    // refused; only the exact title is accepted.
    for (const char* other : {"riskManagement", "scoring", "Risk  Management", "Scoring ", ""})
        EXPECT_FALSE(categoryFromTitle(other).has_value()) << '"' << other << '"';
}

using Layout = std::vector<std::pair<std::string, Ids>>;

// Keeps each section's title and entry ids, so one comparison covers the order of sections, the
// order inside them and any section that is missing or extra.
Layout layoutOf(const std::vector<LibraryCategorySection>& sections) {
    Layout layout;
    for (const auto& section : sections)
        layout.emplace_back(std::string(categoryTitle(section.category)), idsOf(section.algorithms));
    return layout;
}

// Search and category filter apply together: "option" alone finds entries in three categories, and
// with the filtering category only "liquidity-filter" remains. The search ignores case and outer
// white space, so "  mri " finds what "MRI" does.
TEST(AlgorithmLibraryListingTests, SectionsFollowCategoryOrderAndSearchNamesAndDescriptionsOnly) {
    struct Case {
        const char* search;
        std::optional<AlgorithmCategory> category;
        Layout expected;
    };
    // Has no Data Processing section, because a category without matching entries is left out and
    // not shown empty. The signal generation case reuses the last section, so that one must stay
    // at the end.
    const Layout everything = {
        {"Scoring", {"option-scoring", "delta-fit"}},
        {"Filtering", {"liquidity-filter", "dte-policy"}},
        {"Ranking", {"candidate-ranking"}},
        {"Risk Management", {"backtest-engine"}},
        {"Signal Generation", {"mean-reversion-index", "breakout-acceptance", "mean-reversion-signal"}},
    };
    const std::vector<Case> cases = {
        {"", std::nullopt, everything},
        {"   \n", std::nullopt, everything},
        {"", AlgorithmCategory::dataProcessing, {}},
        {"", AlgorithmCategory::signalGeneration, {everything.back()}},
        // "backtest-engine" matches through its short description and comes
        // first, as its category comes first.
        {"MRI", std::nullopt, {{"Risk Management", {"backtest-engine"}}, {"Signal Generation", {"mean-reversion-index"}}}},
        {"  mri ", std::nullopt,
         {{"Risk Management", {"backtest-engine"}}, {"Signal Generation", {"mean-reversion-index"}}}},
        {"option", std::nullopt,
         {{"Scoring", {"option-scoring", "delta-fit"}}, {"Filtering", {"liquidity-filter"}}, {"Ranking", {"candidate-ranking"}}}},
        {"option", AlgorithmCategory::filtering, {{"Filtering", {"liquidity-filter"}}}},
        // Ids, overviews and steps are not searched.
        {"option-scoring", std::nullopt, {}},
        {"theta decay", std::nullopt, {}},
        {"log1p", std::nullopt, {}},
    };
    const auto catalog = AlgorithmLibrary::allAlgorithms();
    for (const auto& c : cases) {
        // Names the search and the filter in a failure, since the cases share one assertion.
        SCOPED_TRACE(std::string("search \"") + c.search + "\" category " +
                     std::string(c.category ? categoryTitle(*c.category) : "all"));
        EXPECT_EQ(layoutOf(librarySections(catalog, c.search, c.category)), c.expected);
    }
}

// Blank text lists everything, as the empty text does, yet still counts as a search when the list
// is empty. With the data processing category, "" gives noAlgorithms and three spaces give
// noSearchResults.
TEST(AlgorithmLibraryListingTests, EmptyStateTestsTheUntrimmedSearchText) {
    const auto catalog = AlgorithmLibrary::allAlgorithms();
    const auto state = [&](std::string_view search, std::optional<AlgorithmCategory> category) {
        // The same search text goes to both calls: the sections decide whether anything is empty,
        // the text decides which message applies.
        return libraryEmptyState(librarySections(catalog, search, category), search);
    };
    EXPECT_EQ(state("", std::nullopt), LibraryEmptyState::none);
    EXPECT_EQ(state("", AlgorithmCategory::dataProcessing), LibraryEmptyState::noAlgorithms);
    EXPECT_EQ(state("   ", AlgorithmCategory::dataProcessing), LibraryEmptyState::noSearchResults);
    EXPECT_EQ(state("zzz", std::nullopt), LibraryEmptyState::noSearchResults);
    // With entries to show there is no empty state, whatever the search text holds.
    EXPECT_EQ(state("   ", std::nullopt), LibraryEmptyState::none);
}

// No choice gives the outlined symbol and "All Categories"; a chosen category gives the filled
// symbol and its own title.
TEST(AlgorithmLibraryListingTests, FilterMenuShowsWhetherACategoryIsChosen) {
    EXPECT_EQ(categoryFilterSymbol(std::nullopt), "line.3.horizontal.decrease.circle");
    EXPECT_EQ(categoryFilterValue(std::nullopt), "All Categories");
    // Includes the category without entries, so the menu value does not depend on what the catalog
    // holds.
    for (auto category : allCategories()) {
        EXPECT_EQ(categoryFilterSymbol(category), "line.3.horizontal.decrease.circle.fill");
        EXPECT_EQ(categoryFilterValue(category), categoryTitle(category));
    }
}

} // namespace
