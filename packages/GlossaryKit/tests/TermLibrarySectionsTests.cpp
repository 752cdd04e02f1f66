#include "GlossaryKit/TermLibrarySections.h"

#include <gtest/gtest.h>

namespace {

using namespace GlossaryKit;

// Each section as its category's name followed by its terms' display names.
std::vector<std::vector<std::string>> shown(const std::vector<CategorySection>& sections) {
    std::vector<std::vector<std::string>> result;
    for (const auto& section : sections) {
        std::vector<std::string> line{std::string(rawValue(section.category))};
        for (const auto& term : section.terms) line.push_back(term.displayName);
        result.push_back(line);
    }
    return result;
}

TEST(TermLibrarySections, GroupsEveryTermByCategoryInDeclarationOrder) {
    const auto sections = termLibrarySections("", std::nullopt);
    ASSERT_EQ(sections.size(), allTermCategories.size());
    for (std::size_t index = 0; index < sections.size(); ++index)
        EXPECT_EQ(sections[index].category, allTermCategories[index]);
    EXPECT_EQ(shown(sections)[3], (std::vector<std::string>{"Time", "Days to Expiration (DTE)",
                                                            "0DTE (Zero Days to Expiration)", "Time Decay",
                                                            "Expiration Cycle"}));
}

TEST(TermLibrarySections, NarrowsBySearchAndCategory) {
    struct Case {
        std::string searchText;
        std::optional<TermCategory> category;
        std::vector<std::vector<std::string>> sections;
    };
    const std::vector<Case> cases{
        {"decay", std::nullopt, {{"Greeks", "Theta"}, {"Time", "Time Decay"}}},
        {"  DECAY\n", std::nullopt, {{"Greeks", "Theta"}, {"Time", "Time Decay"}}},
        {"decay", TermCategory::time, {{"Time", "Time Decay"}}},
        {"decay", TermCategory::risk, {}},
        {"", TermCategory::risk, {{"Risk", "Risk Profile", "Maximum Loss"}}},
        {"nothing matches this", std::nullopt, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(termLibrarySections(c.searchText, c.category)), c.sections) << c.searchText;
}

TEST(TermLibrarySections, BlankSearchTextListsEveryTerm) {
    EXPECT_EQ(shown(termLibrarySections(" \n\t", std::nullopt)), shown(termLibrarySections("", std::nullopt)));
    EXPECT_EQ(trimmedSearchText("  delta \n"), "delta");
    EXPECT_EQ(trimmedSearchText(" \n "), "");
}

TEST(TermLibrarySections, EmptyStateDependsOnTheUntrimmedText) {
    const std::vector<CategorySection> none;
    const auto some = termLibrarySections("", std::nullopt);
    EXPECT_EQ(termLibraryEmptyState("", some), TermLibraryEmptyState::none);
    EXPECT_EQ(termLibraryEmptyState("zzz", none), TermLibraryEmptyState::searchUnavailable);
    EXPECT_EQ(termLibraryEmptyState("  ", none), TermLibraryEmptyState::searchUnavailable);
    EXPECT_EQ(termLibraryEmptyState("", none), TermLibraryEmptyState::noTerms);
}

} // namespace
