/*
 * Trims the search text once, tests each catalog entry against it and copies the matches into
 * sections. A category with nothing left yields no section, so an empty vector is the signal that
 * libraryEmptyState reads; pass it the sections built from the same search text. Nothing is stored
 * between calls, and the two filter functions depend on the selected category alone.
 */
#include "AlgorithmStudioKit/AlgorithmLibraryListing.h"

#include "AlgorithmStudioKit/TextLines.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <algorithm>
#include <cctype>

namespace AlgorithmStudioKit {

using namespace Symbols::Literals;

namespace {

bool containsIgnoringCase(std::string_view text, std::string_view query) {
    // tolower is undefined for negative values other than EOF, so a char that may be signed goes
    // through unsigned char first. Folding works byte by byte.
    const auto folded = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return !std::ranges::search(text, query, {}, folded, folded).empty();
}

bool matches(const AlgorithmDefinition& algorithm, std::string_view query) {
    // The empty query is tested first because a search for an empty range returns an empty match,
    // which containsIgnoringCase would report as not found.
    return query.empty() || containsIgnoringCase(algorithm.name, query) ||
           containsIgnoringCase(algorithm.shortDescription, query);
}

} // namespace

std::vector<LibraryCategorySection> librarySections(const std::vector<AlgorithmDefinition>& catalog,
                                                    std::string_view searchText,
                                                    std::optional<AlgorithmCategory> selectedCategory) {
    const auto query = trimmed(searchText);
    std::vector<LibraryCategorySection> sections;
    // The outer loop sets the section order, whatever order the catalog has.
    for (auto category : allCategories()) {
        if (selectedCategory && *selectedCategory != category) continue;
        LibraryCategorySection section{category, {}};
        for (const auto& algorithm : catalog)
            if (algorithm.category == category && matches(algorithm, query)) section.algorithms.push_back(algorithm);
        if (!section.algorithms.empty()) sections.push_back(std::move(section));
    }
    return sections;
}

LibraryEmptyState libraryEmptyState(const std::vector<LibraryCategorySection>& sections, std::string_view searchText) {
    if (!sections.empty()) return LibraryEmptyState::none;
    return searchText.empty() ? LibraryEmptyState::noAlgorithms : LibraryEmptyState::noSearchResults;
}

std::string_view categoryFilterSymbol(std::optional<AlgorithmCategory> selectedCategory) {
    return selectedCategory ? "line.3.horizontal.decrease.circle.fill"_symbol
                            : "line.3.horizontal.decrease.circle"_symbol;
}

std::string_view categoryFilterValue(std::optional<AlgorithmCategory> selectedCategory) {
    return selectedCategory ? categoryTitle(*selectedCategory) : "All Categories";
}

} // namespace AlgorithmStudioKit
