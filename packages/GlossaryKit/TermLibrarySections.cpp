#include "GlossaryKit/TermLibrarySections.h"

#include "GlossaryKit/TermLibrary.h"

namespace GlossaryKit {

std::string_view trimmedSearchText(std::string_view searchText) {
    constexpr std::string_view whiteSpace = " \t\n\r\v\f";
    const auto first = searchText.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = searchText.find_last_not_of(whiteSpace);
    return searchText.substr(first, last - first + 1);
}

std::vector<CategorySection> termLibrarySections(std::string_view searchText,
                                                 std::optional<TermCategory> selectedCategory) {
    const auto found = TermLibrary::search(trimmedSearchText(searchText));
    std::vector<CategorySection> sections;
    for (const auto category : allTermCategories) {
        if (selectedCategory && *selectedCategory != category) continue;
        CategorySection section{category, {}};
        for (const auto& term : found) {
            if (term.category == category) section.terms.push_back(term);
        }
        if (!section.terms.empty()) sections.push_back(std::move(section));
    }
    return sections;
}

TermLibraryEmptyState termLibraryEmptyState(std::string_view searchText, const std::vector<CategorySection>& sections) {
    if (!sections.empty()) return TermLibraryEmptyState::none;
    return searchText.empty() ? TermLibraryEmptyState::noTerms : TermLibraryEmptyState::searchUnavailable;
}

} // namespace GlossaryKit
